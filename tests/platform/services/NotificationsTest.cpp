/*
 * Checks that reminders are recorded, timed and handed to the desktop as commands. A manual clock
 * decides whether a recorded reminder is still pending or already delivered. The desktop service
 * reaches the system through two functions, one that looks up a program and one that runs a
 * command, so several tests swap in a fake that writes down the command lines. Another puts its
 * own scripts on PATH, and the last runs real programs through the child process helper.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/ChildProcess.h"
#include "platform/services/Clock.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/RecordingNotifications.h"
#include "platform/services/ServiceCallLog.h"
#include "platform/services/Services.h"
#include "tests/platform/services/TimeZone.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using Argv = std::vector<std::string>;

class NotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
    Services::Reset();
    clock.Set(*LocalDateTime::Parse("2026-12-22 22:30:00"));
    Clock::Install(&clock);
  }
  void TearDown() override {
    Clock::Install(nullptr);
    Log::SetEcho(true);
  }

  // The fire time is counted from the clock at the moment of the call: at 22:30 it gives 03:30 the
  // next day, and after the clock moves it moves too. The name goes into the text as it stands, so
  // an empty name leaves a text that begins with a space.
  Notification Reminder(const std::string& name) {
    return Notification{name, name + " precisa da sua atenção.", clock.Now().AddSeconds(5 * 3600),
                        "", ""};
  }

  ManualClock clock;
};

// Gives a marker for a missing key or a value of another type, so the comparison fails readably
// where a plain std::get would throw on the wrong type.
std::string Text(const ServiceCall& call, const char* key) {
  const ServiceValue* v = call.Find(key);
  return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "<none>";
}
int Int(const ServiceCall& call, const char* key) {
  const ServiceValue* v = call.Find(key);
  return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : -99;
}

TEST_F(NotificationsTest, EveryCallIsRecordedInOrderWithArgumentsAndAnswer) {
  NotificationService& service = Services::notifications();
  service.CancelAll();
  service.RegisterChannel({"channel_id", "Default Channel", 4, "Generic notifications"});
  const int id = service.Send(Reminder("Mimi"), "channel_id");
  EXPECT_EQ(service.Status(id), NotificationStatus::Scheduled);
  clock.Advance(60);
  service.Update(id, Reminder("Mimi"), "channel_id");
  service.Cancel(id);

  const std::vector<ServiceCall>& calls = ServiceCallLog::Notifications().calls();
  std::vector<std::string> names;
  for (const ServiceCall& c : calls) names.push_back(c.call);
  EXPECT_EQ(names, (Argv{"cancelAll", "registerChannel", "send", "status", "update", "cancel"}));
  ASSERT_EQ(calls.size(), 6u);

  EXPECT_EQ(calls[0].at, "2026-12-22 22:30:00");
  EXPECT_EQ(Text(calls[1], "channel"), "channel_id");
  EXPECT_EQ(Int(calls[1], "importance"), 4);
  EXPECT_EQ(Text(calls[2], "title"), "Mimi");
  EXPECT_EQ(Text(calls[2], "text"), "Mimi precisa da sua atenção.");
  EXPECT_EQ(Text(calls[2], "fire"), "2026-12-23 03:30:00");
  EXPECT_EQ(Text(calls[2], "channel"), "channel_id");
  EXPECT_EQ(Int(calls[2], "result"), id);
  EXPECT_EQ(Int(calls[3], "id"), id);
  // The status is logged as its number, and Scheduled is 1.
  EXPECT_EQ(Int(calls[3], "result"), 1);
  EXPECT_EQ(calls[4].at, "2026-12-22 22:31:00");
  // The second reminder was built a minute after the first, so both its log time and its fire time
  // are a minute later.
  EXPECT_EQ(Text(calls[4], "fire"), "2026-12-23 03:31:00");
  EXPECT_EQ(Int(calls[5], "id"), id);
  EXPECT_EQ(ServiceCallLog::Ads().calls().size(), 0u);
}

TEST_F(NotificationsTest, DumpListsEachServicesCallsWithTheirFields) {
  const int id = Services::notifications().Send(Reminder("Mimi"), "channel_id");
  Services::notifications().Status(id);
  Services::ads().Initialise("1234567", false);
  Services::ads().IsReady();

  const Json dump = Services::Dump();
  ASSERT_EQ(dump.members().size(), 2u);
  EXPECT_EQ(dump.members()[0].first, "notifications");
  EXPECT_EQ(dump.members()[1].first, "ads");
  const Json& send = dump.Find("notifications")->items().at(0);
  std::vector<std::string> keys;
  for (const auto& [key, value] : send.members()) keys.push_back(key);
  EXPECT_EQ(keys, (Argv{"call", "at", "gameTime", "channel", "title", "text", "fire", "result"}));
  EXPECT_EQ(send.Find("fire")->AsString(), "2026-12-23 03:30:00");
  EXPECT_EQ(send.Find("result")->AsInt(), id);
  EXPECT_TRUE(send.Find("gameTime")->IsNumber());
  EXPECT_EQ(dump.Find("notifications")->items().at(1).Find("result")->AsInt(), 1);

  const Json& ads = *dump.Find("ads");
  ASSERT_EQ(ads.size(), 1u);
  EXPECT_EQ(ads.items()[0].Find("call")->AsString(), "initialise");
  EXPECT_EQ(ads.items()[0].Find("gameId")->AsString(), "1234567");
  EXPECT_TRUE(ads.items()[0].Find("testMode")->IsBool());

  Services::Reset();
  EXPECT_EQ(Services::Dump().Find("notifications")->size(), 0u);
}

TEST_F(NotificationsTest, StatusFollowsTheClockAndWithdrawals) {
  RecordingNotifications service;
  const int first = service.Send(Reminder(""), "channel_id");
  const int second = service.Send(Reminder("Rex"), "channel_id");
  EXPECT_NE(first, second);
  EXPECT_EQ(service.scheduled().at(first).notification.text, " precisa da sua atenção.");

  // Delivery begins at the fire time itself: one second before it the reminder is still scheduled,
  // and at exactly five hours it is delivered.
  clock.Advance(5 * 3600 - 1);
  EXPECT_EQ(service.Status(first), NotificationStatus::Scheduled);
  clock.Advance(1);
  EXPECT_EQ(service.Status(first), NotificationStatus::Delivered);

  service.Cancel(second);
  EXPECT_EQ(service.Status(second), NotificationStatus::Unknown);
  EXPECT_EQ(service.Status(12345), NotificationStatus::Unknown);
  // A withdrawn reminder is not brought back by an update.
  service.Update(second, Reminder("Rex"), "channel_id");
  EXPECT_EQ(service.Status(second), NotificationStatus::Unknown);

  // Starting the app withdraws the shown one and any still pending.
  const int pending = service.Send(Reminder("Rex"), "channel_id");
  service.CancelAll();
  EXPECT_EQ(service.Status(first), NotificationStatus::Unknown);
  EXPECT_EQ(service.Status(pending), NotificationStatus::Unknown);
  EXPECT_TRUE(service.scheduled().empty());
}

// Each title and text is one argument as it stands, but for what systemd and notify-send would
// read in it: systemd's `$` expansion and the body's markup.
TEST_F(NotificationsTest, DesktopCommandKeepsTitleAndTextAsSingleArguments) {
  testing::TimeZone utc("UTC0");
  struct Case {
    const char* title;
    const char* text;
    const char* sentTitle;
    const char* sentText;
  };
  // A dollar sign is doubled in both title and text, so two become four. The characters &, < and >
  // are replaced only in the text, while a title keeps them. Quotes, backslashes, line breaks and
  // percent signs pass unchanged, and an empty title is sent as "My Little Pet".
  const Case hostile[] = {
      {"Mimi \"the cat\"", "it's $(rm -rf ~); echo `id` > /tmp/x", "Mimi \"the cat\"",
       "it's $$(rm -rf ~); echo `id` &gt; /tmp/x"},
      {"-u critical", "--help", "-u critical", "--help"},
      {"", " precisa da sua atenção.", "My Little Pet", " precisa da sua atenção."},
      {"a'b\"c\\d", "line one\nline two; $HOME && true | cat", "a'b\"c\\d",
       "line one\nline two; $$HOME &amp;&amp; true | cat"},
      {"$HOME ${USER} $$ 100% <b>&", "<i>%n</i>", "$$HOME $${USER} $$$$ 100% <b>&",
       "&lt;i&gt;%n&lt;/i&gt;"},
  };
  for (const Case& c : hostile) {
    SCOPED_TRACE(c.title);
    Notification n{c.title, c.text, *LocalDateTime::Parse("2026-12-23 03:30:00"), "", ""};
    // The -- ends notify-send's options, so a title such as -u critical or a text such as --help
    // is shown and not obeyed. AccuracySec is set because systemd may otherwise fire a timer up to
    // a minute late.
    EXPECT_EQ(DesktopNotifications::ScheduleCommand(7, n),
              (Argv{"systemd-run", "--user", "--unit=petgame-reminder-7", "--collect",
                    "--on-calendar=2026-12-23 03:30:00 UTC", "--timer-property=AccuracySec=1s",
                    "notify-send", "--", c.sentTitle, c.sentText}));
  }
  Notification withIcon{"Mimi", "hi", *LocalDateTime::Parse("2026-12-23 03:30:00"), "pet", ""};
  const Argv argv = DesktopNotifications::ScheduleCommand(1, withIcon);
  EXPECT_EQ(Argv(argv.end() - 4, argv.end()), (Argv{"--icon=pet", "--", "Mimi", "hi"}));
  EXPECT_EQ(DesktopNotifications::StopCommand(3),
            (Argv{"systemctl", "--user", "stop", "petgame-reminder-3.timer"}));
}

// Runs nothing: answers as the system would and writes down every command line.
struct FakeSystem {
  std::vector<Argv> ran;
  std::string missing;
  int systemdAnswer = 0;
  int scheduleAnswer = 0;

  // Both functions hold a pointer to this object, so it must stay in place and outlive the service
  // that uses them; the tests declare it before the service, which is then destroyed first.
  DesktopCommands Commands() {
    return DesktopCommands{
        [this](std::string_view program) { return program != missing; },
        [this](const Argv& argv) {
          ran.push_back(argv);
          if (argv[0] == "systemd-run") return scheduleAnswer;
          if (argv.size() > 2 && argv[2] == "show-environment") return systemdAnswer;
          return 0;
        },
    };
  }
  std::vector<std::string> Heads() const {
    std::vector<std::string> heads;
    // Leaves out the second argument, the --user that both tools are given, and reads the third
    // directly, so each recorded command must have at least three.
    for (const Argv& a : ran) heads.push_back(a[0] + " " + a[2] + (a.size() > 3 ? " " + a[3] : ""));
    return heads;
  }
};

// systemd reads a calendar time in its own zone, which need not be the game's: the game's local
// fire time goes as the same moment in UTC.
TEST_F(NotificationsTest, TheFireTimeGoesToSystemdAsTheSameMomentInUtc) {
  struct Case {
    const char* zone;
    const char* fire;
    const char* calendar;
  };
  // In these zone strings the number is what must be added to local time to reach UTC, so JST-9
  // lies nine hours ahead: 03:30 less nine hours is 18:30 the day before. The CET zone takes off
  // one hour in December but two in July, when summer time applies, and 22:00 on 31 December in
  // EST5EDT plus five hours falls in the next year.
  for (const Case& c :
       {Case{"UTC0", "2026-12-23 03:30:00", "2026-12-23 03:30:00 UTC"},
        Case{"JST-9", "2026-12-23 03:30:00", "2026-12-22 18:30:00 UTC"},
        Case{"CET-1CEST,M3.5.0,M10.5.0/3", "2026-12-23 03:30:00", "2026-12-23 02:30:00 UTC"},
        Case{"CET-1CEST,M3.5.0,M10.5.0/3", "2026-07-01 12:00:00", "2026-07-01 10:00:00 UTC"},
        Case{"EST5EDT,M3.2.0,M11.1.0", "2026-12-31 22:00:00", "2027-01-01 03:00:00 UTC"}}) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.fire);
    testing::TimeZone zone(c.zone);
    Notification n{"Mimi", "hi", *LocalDateTime::Parse(c.fire), "", ""};
    const Argv argv = DesktopNotifications::ScheduleCommand(1, n);
    EXPECT_EQ(argv[4], std::string("--on-calendar=") + c.calendar);
  }
}

// The real command path, with a systemd-run of our own first on PATH that writes down the
// arguments it was given, one to a NUL.
TEST_F(NotificationsTest, AFakeSystemdRunOnPathReceivesTheEscapedName) {
  testing::TimeZone utc("UTC0");
  const testing::TempDir folder("fake-systemd");
  const std::string& bin = folder.path();
  auto tool = [&](const char* name, const std::string& body) {
    const std::string path = bin + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_TRUE(f);
    std::fputs(("#!/bin/sh\n" + body + "\n").c_str(), f);
    std::fclose(f);
    ::chmod(path.c_str(), 0755);
  };
  // The shell sees an octal escape, so printf ends each argument with a NUL, a byte no argument
  // can contain, whereas a line break could be part of one. The file is rewritten on each run and
  // so holds the last call.
  tool("systemd-run", "printf '%s\\000' \"$@\" > \"" + bin + "/argv\"");
  tool("systemctl", "exit 0");
  tool("notify-send", "exit 0");
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", bin.c_str(), 1);
  {
    DesktopNotifications service;
    service.Send(Reminder("$HOME ${USER} $$ 50% <b>&amp;"), "channel_id");
  }
  ::setenv("PATH", oldPath.c_str(), 1);

  std::FILE* f = std::fopen((bin + "/argv").c_str(), "rb");
  ASSERT_TRUE(f);
  std::string recorded;
  for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) recorded += static_cast<char>(c);
  std::fclose(f);
  Argv argv;
  for (size_t at = 0, end; (end = recorded.find('\0', at)) != std::string::npos; at = end + 1) {
    argv.push_back(recorded.substr(at, end - at));
  }
  ASSERT_GE(argv.size(), 3u);
  // The script's $@ leaves out the program name, so the calendar argument is at 3 here and at 4 in
  // the built command.
  EXPECT_EQ(argv[3], "--on-calendar=2026-12-23 03:30:00 UTC");
  // Text that already looks escaped is escaped once more: &amp; in the body becomes &amp;amp; so
  // that it is shown as written, while the title keeps it.
  EXPECT_EQ(Argv(argv.end() - 2, argv.end()),
            (Argv{"$$HOME $${USER} $$$$ 50% <b>&amp;",
                  "$$HOME $${USER} $$$$ 50% &lt;b&gt;&amp;amp; precisa da sua atenção."}));
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(NotificationsTest, DesktopSchedulesStopsAndWithdrawsItsTimers) {
  FakeSystem system;
  DesktopNotifications service(system.Commands());
  service.CancelAll();
  const int id = service.Send(Reminder("Mimi"), "channel_id");
  EXPECT_EQ(service.Status(id), NotificationStatus::Scheduled);
  service.Update(id, Reminder("Mimi"), "channel_id");
  service.Cancel(id);
  service.Cancel(id);

  // The first call asks once whether systemd answers. Send and Update both stop the timer of that
  // name before they make it, and the second Cancel runs nothing, its timer having been stopped
  // already.
  EXPECT_EQ(system.Heads(), (Argv{
                                "systemctl show-environment",
                                "systemctl stop petgame-reminder-*.timer",
                                "systemctl stop petgame-reminder-1.timer",
                                "systemd-run --unit=petgame-reminder-1 --collect",
                                "systemctl stop petgame-reminder-1.timer",
                                "systemd-run --unit=petgame-reminder-1 --collect",
                                "systemctl stop petgame-reminder-1.timer",
                            }));
  EXPECT_EQ(system.ran[3].back(), "Mimi precisa da sua atenção.");
  EXPECT_EQ(Log::Lines().size(), 0u);
}

// The game's start does not wait for the system's answer: the first CancelAll returns while it
// is still being asked, and the next call waits for it, keeping the order of the commands.
TEST_F(NotificationsTest, DesktopAsksTheSystemBesideTheStart) {
  FakeSystem system;
  std::promise<void> answer;
  std::shared_future<void> answered = answer.get_future().share();
  bool waitedInVain = false;
  DesktopCommands commands = system.Commands();
  // The copy in run is taken before the assignment, so the wrapper calls the fake's function and
  // not itself. It holds the question back until the promise is kept, at most two seconds, so a
  // CancelAll that blocked would fail the check and not hang the test.
  commands.run = [run = commands.run, answered, &waitedInVain](const Argv& argv) {
    if (argv.size() > 2 && argv[2] == "show-environment") {
      waitedInVain = answered.wait_for(std::chrono::seconds(2)) != std::future_status::ready;
    }
    return run(argv);
  };
  DesktopNotifications service(commands);
  service.CancelAll();
  answer.set_value();
  // Send has to wait for the pending answer, so waitedInVain and the recorded commands are settled
  // by the time they are read below.
  service.Send(Reminder("Mimi"), "channel_id");
  EXPECT_FALSE(waitedInVain) << "CancelAll waited for the system's answer";
  ASSERT_GE(system.Heads().size(), 3u);
  EXPECT_EQ(system.Heads()[0], "systemctl show-environment");
  EXPECT_EQ(system.Heads()[1], "systemctl stop petgame-reminder-*.timer");
  EXPECT_EQ(system.Heads()[2], "systemctl stop petgame-reminder-1.timer");
}

TEST_F(NotificationsTest, DesktopWithoutSystemdOnlyRecordsAfterOneLine) {
  struct Case {
    std::string missing;
    int systemdAnswer;
    const char* why;
  };
  for (const Case& c : {Case{"notify-send", 0, "notify-send is not on PATH"},
                        Case{"", 1, "the user's systemd does not answer"}}) {
    SCOPED_TRACE(c.why);
    Log::Clear();
    FakeSystem system;
    system.missing = c.missing;
    system.systemdAnswer = c.systemdAnswer;
    DesktopNotifications service(system.Commands());
    const int id = service.Send(Reminder("Mimi"), "channel_id");
    service.Send(Reminder("Mimi"), "channel_id");
    service.CancelAll();
    EXPECT_TRUE(service.scheduled().empty());
    EXPECT_EQ(service.Status(id), NotificationStatus::Unknown);

    // At most the one question to systemd is run; no timer is started or stopped, and the calls
    // together log a single line.
    EXPECT_LE(system.ran.size(), 1u);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, LogLevel::Info);
    EXPECT_NE(Log::Lines()[0].text.find(c.why), std::string::npos) << Log::Lines()[0].text;
  }
}

TEST_F(NotificationsTest, DesktopReportsAReminderThatCouldNotBeScheduled) {
  FakeSystem system;
  system.scheduleAnswer = 1;
  DesktopNotifications service(system.Commands());
  const int id = service.Send(Reminder("Mimi"), "channel_id");
  EXPECT_TRUE(Log::Contains("could not schedule desktop reminder 1", LogLevel::Error));
  // The reminder stays recorded as scheduled although its command failed; the failure shows as a
  // logged error.
  EXPECT_EQ(service.Status(id), NotificationStatus::Scheduled);
  // No timer was made, so there is none to stop.
  const size_t before = system.ran.size();
  service.Cancel(id);
  EXPECT_EQ(system.ran.size(), before);
}

TEST(ChildProcessTest, RunsWithoutAShellAndReapsItsChildren) {
  // The answer is the program's exit code, or -1 when it cannot be started, is not named at all or
  // runs out of time.
  EXPECT_EQ(RunProcess({"true"}, 5.0), 0);
  EXPECT_EQ(RunProcess({"false"}, 5.0), 1);
  // `test A = A` holds only if each argument arrived exactly as written.
  EXPECT_EQ(RunProcess({"test", "$(false); \"x\" `y`", "=", "$(false); \"x\" `y`"}, 5.0), 0);
  EXPECT_EQ(RunProcess({"no-such-program-petgame"}, 5.0), -1);
  EXPECT_EQ(RunProcess({}, 5.0), -1);

  const auto start = std::chrono::steady_clock::now();
  // The sleep is cut off after 0.1 seconds; the three-second bound leaves room for a slow machine
  // but is far below the ten it would take to finish.
  EXPECT_EQ(RunProcess({"sleep", "10"}, 0.1), -1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));

  // waitpid fails with ECHILD only if the process has no children left, so a child not yet reaped,
  // even the one cut off, would show here as 0 or its id.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);

  EXPECT_TRUE(FindOnPath("sh"));
  EXPECT_FALSE(FindOnPath("no-such-program-petgame"));
  EXPECT_FALSE(FindOnPath(""));
}

}  // namespace
}  // namespace engine
