#pragma once

#include <functional>
#include <future>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AppInfo.h"
#include "platform/services/RecordingNotifications.h"

namespace engine {

// How the desktop notifications reach the system. Tests put in their own so nothing runs.
struct DesktopCommands {
  // Whether a program is on PATH.
  std::function<bool(std::string_view program)> onPath;
  // Runs a command line (argv, no shell) and gives its exit status, -1 on failure.
  std::function<int(const std::vector<std::string>& argv)> run;

  // The real PATH and RunProcess with kCommandTimeoutSeconds.
  static DesktopCommands System();
};

// The desktop's notification service: records like RecordingNotifications (ids, status and the
// call log come from that record) and also hands each reminder to the user's systemd as a
// one-shot timer that runs notify-send at the fire time, so it shows even after the game has
// quit. The timer names an absolute calendar time, so a suspended laptop does not push it back,
// in UTC, since the user's systemd need not keep the game's time zone.
//
// Needs systemd-run, systemctl and notify-send on PATH and a reachable user systemd; that is
// found out once. The first CancelAll (the game's start) asks, and stops the timers an earlier
// run left, on a thread of its own so that the first frame does not wait for child processes;
// every later call waits for that to be done first. Without them it only records, after one
// info line saying why. A reminder already shown stays on the desktop: only pending timers
// can be withdrawn.
class DesktopNotifications : public RecordingNotifications {
 public:
  // The summary shown for a notification whose title is empty.
  static constexpr const char* kUntitledSummary = app_info::kDisplayName;

  // Each helper command is given this long before it is killed.
  static constexpr double kCommandTimeoutSeconds = 2.0;

  DesktopNotifications();
  explicit DesktopNotifications(DesktopCommands commands);
  ~DesktopNotifications() override;

  // "petgame-reminder-<id>": the systemd unit of that reminder.
  static std::string UnitName(int id);
  // systemd-run ... notify-send -- TITLE TEXT: the title and text are single argv entries,
  // whatever quotes, `$(...)` or `;` they hold, and "--" keeps a title that starts with '-'
  // from being read as an option. The service manager expands `$` in a unit's command line,
  // so each `$` goes as `$$`; the text is markup to notify-send, so its <, > and & go as
  // entities. What the desktop shows is the title and text as they were.
  static std::vector<std::string> ScheduleCommand(int id, const Notification& n);
  static std::vector<std::string> StopCommand(int id);
  // Stops every reminder timer of the game, those left by earlier runs included.
  static std::vector<std::string> StopAllCommand();

  // Whether reminders reach the desktop; asks the system once (or waits for the start's
  // asking).
  bool desktopAvailable();

 protected:
  void DoCancelAll() override;
  int DoSend(const Notification& n, const std::string& channelId) override;
  void DoUpdate(int id, const Notification& n, const std::string& channelId) override;
  void DoCancel(int id) override;

 private:
  std::string WhyUnavailable();
  void SetAvailability(const std::string& whyNot);
  // Waits for the start's asking and stopping, if it is under way, and takes its answer.
  void Settle();
  void Schedule(int id, const Notification& n);

  DesktopCommands commands_;
  std::optional<bool> available_;
  // Why the desktop cannot be reached ("" when it can), asked off the main thread.
  std::future<std::string> pending_;
  // Reminders of this run that have a timer.
  std::set<int> units_;
};

}  // namespace engine
