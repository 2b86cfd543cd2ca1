#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/ChildProcess.h"
#include "platform/services/Clock.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/RecordingNotifications.h"
#include "platform/services/ServiceCallLog.h"
#include "platform/services/Services.h"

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

  Notification Reminder(const std::string& name) {
    return Notification{name, name + " precisa da sua atenção.", clock.Now().AddSeconds(5 * 3600),
                        "", ""};
  }

  ManualClock clock;
};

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
  EXPECT_EQ(Int(calls[3], "result"), 1);
  EXPECT_EQ(calls[4].at, "2026-12-22 22:31:00");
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

TEST_F(NotificationsTest, DesktopCommandKeepsTitleAndTextAsSingleArguments) {
  const char* hostile[][2] = {
      {"Mimi \"the cat\"", "it's $(rm -rf ~); echo `id` > /tmp/x"},
      {"-u critical", "--help"},
      {"", " precisa da sua atenção."},
      {"a'b\"c\\d", "line one\nline two; $HOME && true | cat"},
  };
  for (const auto& [title, text] : hostile) {
    SCOPED_TRACE(title);
    Notification n{title, text, *LocalDateTime::Parse("2026-12-23 03:30:00"), "", ""};
    EXPECT_EQ(DesktopNotifications::ScheduleCommand(7, n),
              (Argv{"systemd-run", "--user", "--unit=petgame-reminder-7", "--collect",
                    "--on-calendar=2026-12-23 03:30:00", "--timer-property=AccuracySec=1s",
                    "notify-send", "--", *title ? title : "My Little Pet", text}));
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
    for (const Argv& a : ran) heads.push_back(a[0] + " " + a[2] + (a.size() > 3 ? " " + a[3] : ""));
    return heads;
  }
};

TEST_F(NotificationsTest, DesktopSchedulesStopsAndWithdrawsItsTimers) {
  FakeSystem system;
  DesktopNotifications service(system.Commands());
  service.CancelAll();
  const int id = service.Send(Reminder("Mimi"), "channel_id");
  EXPECT_EQ(service.Status(id), NotificationStatus::Scheduled);
  service.Update(id, Reminder("Mimi"), "channel_id");
  service.Cancel(id);
  service.Cancel(id);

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
  EXPECT_EQ(service.Status(id), NotificationStatus::Scheduled);
  // No timer was made, so there is none to stop.
  const size_t before = system.ran.size();
  service.Cancel(id);
  EXPECT_EQ(system.ran.size(), before);
}

TEST(ChildProcessTest, RunsWithoutAShellAndReapsItsChildren) {
  EXPECT_EQ(RunProcess({"true"}, 5.0), 0);
  EXPECT_EQ(RunProcess({"false"}, 5.0), 1);
  // `test A = A` holds only if each argument arrived exactly as written.
  EXPECT_EQ(RunProcess({"test", "$(false); \"x\" `y`", "=", "$(false); \"x\" `y`"}, 5.0), 0);
  EXPECT_EQ(RunProcess({"no-such-program-petgame"}, 5.0), -1);
  EXPECT_EQ(RunProcess({}, 5.0), -1);

  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(RunProcess({"sleep", "10"}, 0.1), -1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));

  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);

  EXPECT_TRUE(FindOnPath("sh"));
  EXPECT_FALSE(FindOnPath("no-such-program-petgame"));
  EXPECT_FALSE(FindOnPath(""));
}

}  // namespace
}  // namespace engine
