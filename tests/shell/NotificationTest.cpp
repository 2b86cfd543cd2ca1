#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "pet/PetController.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/RecordingNotifications.h"
#include "platform/services/ServiceCallLog.h"
#include "shell/Notification.h"
#include "tests/platform/services/TimeZone.h"
#include "tests/shell/ExtrasFixture.h"

namespace {

using engine::NotificationStatus;

// Answers the status questions from a list, one answer per question.
class ScriptedNotifications : public engine::RecordingNotifications {
 public:
  std::deque<NotificationStatus> answers;

 protected:
  NotificationStatus DoStatus(int id) override {
    if (answers.empty()) return RecordingNotifications::DoStatus(id);
    const NotificationStatus answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

const std::vector<engine::ServiceCall>& Calls() {
  return engine::ServiceCallLog::Notifications().calls();
}
std::vector<std::string> CallNames() {
  std::vector<std::string> names;
  for (const engine::ServiceCall& c : Calls()) names.push_back(c.call);
  return names;
}
std::string Field(const engine::ServiceCall& call, const char* key) {
  const engine::ServiceValue* v = call.Find(key);
  return v ? std::get<std::string>(*v) : "<none>";
}

// A scene with the notification component and a pet named `name` that does nothing but hold
// its name (it never starts, so the test is only about the reminder).
auto SceneWithPet(std::string name) {
  return [name](engine::World& w) {
    w.CreateObject("Notification").AddComponent<Notification>();
    auto* pet = w.CreateObject("Pet").AddComponent<PetController>();
    pet->SetEnabled(false);
    pet->_name = name;
  };
}

class NotificationTest : public ExtrasFixture {
 protected:
  void SetUp() override {
    ExtrasFixture::SetUp();
    engine::Services::InstallNotifications(&service);
  }
  // Starts the app in a scene with a pet of that name, runs a frame, and quits at `quitAt`.
  void PlayAndQuit(const std::string& name, const char* quitAt) {
    mainScene = SceneWithPet(name);
    StartGame();
    Frame();
    clock.Set(*engine::LocalDateTime::Parse(quitAt));
    engine::ServiceCallLog::Notifications().Clear();
    world->Shutdown();
  }

  ScriptedNotifications service;
};

TEST_F(NotificationTest, StartWithdrawsEverythingAndRegistersTheChannel) {
  engine::Notification old;
  old.fireTime = *engine::LocalDateTime::Parse("2026-12-22 07:00:00");
  service.Send(old, Notification::kChannelId);  // already shown
  old.fireTime = *engine::LocalDateTime::Parse("2026-12-22 11:00:00");
  service.Send(old, Notification::kChannelId);  // still pending
  engine::ServiceCallLog::Notifications().Clear();

  mainScene = SceneWithPet("Mimi");
  StartGame();
  Frame();

  EXPECT_TRUE(service.scheduled().empty());
  EXPECT_EQ(CallNames(), (std::vector<std::string>{"cancelAll", "registerChannel"}));
  const engine::NotificationChannel& channel = service.channels().at("channel_id");
  EXPECT_EQ(channel.name, "Default Channel");
  EXPECT_EQ(channel.description, "Generic notifications");
  EXPECT_EQ(channel.importance, 4);
}

TEST_F(NotificationTest, QuitSchedulesTheReminderFiveHoursLater) {
  struct Case {
    const char* name;
    const char* quitAt;
    const char* text;
    const char* fire;
  };
  const Case cases[] = {
      {"Mimi", "2026-12-22 08:30:00", "Mimi precisa da sua atenção.", "2026-12-22 13:30:00"},
      {"", "2026-12-22 08:30:00", " precisa da sua atenção.", "2026-12-22 13:30:00"},
      {"Rex", "2026-12-22 22:30:00", "Rex precisa da sua atenção.", "2026-12-23 03:30:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("pet \"") + c.name + "\" quitting at " + c.quitAt);
    PlayAndQuit(c.name, c.quitAt);
    ASSERT_FALSE(Calls().empty());
    const engine::ServiceCall& send = Calls().front();
    EXPECT_EQ(send.call, "send");
    EXPECT_EQ(Field(send, "title"), c.name);
    EXPECT_EQ(Field(send, "text"), c.text);
    EXPECT_EQ(Field(send, "fire"), c.fire);
    EXPECT_EQ(Field(send, "channel"), "channel_id");
    world.reset();
  }
}

TEST_F(NotificationTest, TheServiceAnswerDecidesWhatFollowsTheSend) {
  struct Case {
    const char* what;
    std::deque<NotificationStatus> answers;
    std::vector<std::string> calls;
  };
  using S = NotificationStatus;
  const std::vector<Case> cases = {
      {"scheduled: replaced", {S::Scheduled}, {"send", "status", "update"}},
      {"delivered: withdrawn",
       {S::Delivered, S::Delivered},
       {"send", "status", "status", "cancel"}},
      {"asked anew: delivered on the second question",
       {S::Unknown, S::Delivered},
       {"send", "status", "status", "cancel"}},
      {"undetermined: sent again",
       {S::Unknown, S::Unknown, S::Unknown},
       {"send", "status", "status", "status", "send"}},
      {"unavailable: left",
       {S::Unavailable, S::Unavailable, S::Unavailable},
       {"send", "status", "status", "status"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    service.answers = c.answers;
    PlayAndQuit("Mimi", "2026-12-22 22:30:00");
    EXPECT_EQ(CallNames(), c.calls);
    const int id = std::get<int>(*Calls().front().Find("result"));
    for (const engine::ServiceCall& call : Calls()) {
      if (call.call == "update" || call.call == "cancel") {
        EXPECT_EQ(std::get<int>(*call.Find("id")), id);
      }
      if (call.call == "update") {
        EXPECT_EQ(Field(call, "fire"), "2026-12-23 03:30:00");
      }
    }
    world.reset();
  }
}

TEST_F(NotificationTest, NoPetInThisRunMeansNoReminder) {
  mainScene = [](engine::World& w) { w.CreateObject("Notification").AddComponent<Notification>(); };
  StartGame();
  Frame();
  world->Shutdown();
  EXPECT_EQ(CallNames(), (std::vector<std::string>{"cancelAll", "registerChannel"}));
}

// Every scene holds the component, and the player comes back to the room twice.
TEST_F(NotificationTest, OneComponentLivesSoEachQuitSchedulesOnce) {
  mainScene = SceneWithPet("Mimi");
  gameSelect = SceneWithPet("Mimi");
  StartGame();
  Frame();
  Enter("Game Select");
  Enter("Main Scene");
  Enter("Main Scene");
  world->Shutdown();

  int sends = 0, cancelAlls = 0;
  for (const std::string& call : CallNames()) {
    sends += call == "send";
    cancelAlls += call == "cancelAll";
  }
  EXPECT_EQ(sends, 1);
  EXPECT_EQ(cancelAlls, 1);
  EXPECT_EQ(service.scheduled().size(), 1u);
}

// The desktop game's service, with a system that only writes down the commands it is given.
// The player's zone is Tokyo while the user's systemd keeps UTC: the timer is five hours after
// the quit all the same.
TEST_F(NotificationTest, OnTheDesktopTheReminderIsLeftAsOneTimerFiveHoursOn) {
  using Argv = std::vector<std::string>;
  engine::testing::TimeZone tokyo("JST-9");
  std::vector<Argv> ran;
  engine::DesktopNotifications desktop(engine::DesktopCommands{
      [](std::string_view) { return true; },
      [&ran](const Argv& argv) {
        ran.push_back(argv);
        return 0;
      },
  });
  engine::Services::InstallNotifications(&desktop);
  mainScene = SceneWithPet("Mimi");
  StartGame();
  Frame();
  // The start asks the system beside the first frames; this waits for it to have answered.
  EXPECT_TRUE(desktop.desktopAvailable());
  ASSERT_FALSE(ran.empty());
  EXPECT_EQ(ran.back(), engine::DesktopNotifications::StopAllCommand());

  ran.clear();
  const engine::LocalDateTime quitAt = *engine::LocalDateTime::Parse("2026-12-22 22:30:00");
  clock.Set(quitAt);
  world->Shutdown();

  // Whatever the status dance did on the way, the last word on each reminder is what stays.
  ASSERT_FALSE(ran.empty());
  const Argv& last = ran.back();
  EXPECT_EQ(last, engine::DesktopNotifications::ScheduleCommand(
                      1, Notification::Reminder("Mimi", quitAt)));
  EXPECT_NE(std::find(last.begin(), last.end(), "--on-calendar=2026-12-22 18:30:00 UTC"),
            last.end());
  EXPECT_EQ(Argv(last.end() - 2, last.end()), (Argv{"Mimi", "Mimi precisa da sua atenção."}));
  for (const Argv& argv : ran) {
    if (argv[0] == "systemd-run") {
      EXPECT_EQ(argv[2], "--unit=petgame-reminder-1");
    }
  }
  world.reset();
  engine::Services::InstallNotifications(nullptr);
}

}  // namespace
