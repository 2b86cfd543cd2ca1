#include "platform/services/DesktopNotifications.h"

#include "platform/core/Log.h"
#include "platform/services/ChildProcess.h"
#include "platform/services/Clock.h"

namespace engine {
namespace {

constexpr const char* kUnitPrefix = "petgame-reminder-";

// The service manager replaces $VAR, ${VAR} and $$ in a service's command line when it starts
// it, and "$$" is its literal dollar. Its "%" specifiers are resolved only when a unit file is
// loaded, never in a command handed over as a transient unit's argv, so "%" goes as it is.
std::string ForCommandLine(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

// notify-send's body is markup: a name with "<b>" or "&" is shown as typed, not read as a tag.
std::string AsMarkupText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      default: out += c;
    }
  }
  return out;
}

// Without a zone systemd would read the time in its own zone, which need not be the game's.
std::string CalendarTime(const LocalDateTime& local) {
  const std::optional<LocalDateTime> utc = LocalToUtc(local);
  return utc ? utc->Format() + " UTC" : local.Format();
}

}  // namespace

DesktopCommands DesktopCommands::System() {
  return DesktopCommands{
      FindOnPath,
      [](const std::vector<std::string>& argv) {
        return RunProcess(argv, DesktopNotifications::kCommandTimeoutSeconds);
      },
  };
}

DesktopNotifications::DesktopNotifications() : commands_(DesktopCommands::System()) {}

DesktopNotifications::DesktopNotifications(DesktopCommands commands)
    : commands_(std::move(commands)) {}

std::string DesktopNotifications::UnitName(int id) { return kUnitPrefix + std::to_string(id); }

std::vector<std::string> DesktopNotifications::ScheduleCommand(int id, const Notification& n) {
  std::vector<std::string> argv = {
      "systemd-run",
      "--user",
      "--unit=" + UnitName(id),
      // A finished or failed reminder is unloaded, so its name is free for a later run.
      "--collect",
      "--on-calendar=" + CalendarTime(n.fireTime),
      "--timer-property=AccuracySec=1s",
      "notify-send",
  };
  const std::string& icon = n.smallIcon.empty() ? n.largeIcon : n.smallIcon;
  if (!icon.empty()) argv.push_back("--icon=" + ForCommandLine(icon));
  argv.push_back("--");
  // A desktop notification needs a summary line: a pet without a name still gets one.
  argv.push_back(ForCommandLine(n.title.empty() ? kUntitledSummary : n.title));
  argv.push_back(ForCommandLine(AsMarkupText(n.text)));
  return argv;
}

std::vector<std::string> DesktopNotifications::StopCommand(int id) {
  return {"systemctl", "--user", "stop", UnitName(id) + ".timer"};
}

std::vector<std::string> DesktopNotifications::StopAllCommand() {
  // systemctl matches the pattern itself against loaded units; no shell sees it.
  return {"systemctl", "--user", "stop", std::string(kUnitPrefix) + "*.timer"};
}

std::string DesktopNotifications::WhyUnavailable() {
  for (const char* program : {"systemd-run", "systemctl", "notify-send"}) {
    if (!commands_.onPath(program)) return std::string(program) + " is not on PATH";
  }
  if (commands_.run({"systemctl", "--user", "show-environment"}) != 0) {
    return "the user's systemd does not answer";
  }
  return {};
}

DesktopNotifications::~DesktopNotifications() { Settle(); }

void DesktopNotifications::SetAvailability(const std::string& whyNot) {
  available_ = whyNot.empty();
  if (!*available_) {
    Log::Info("Notifications: desktop delivery is not available (" + whyNot +
              "); reminders are only recorded");
  }
}

void DesktopNotifications::Settle() {
  if (pending_.valid()) SetAvailability(pending_.get());
}

bool DesktopNotifications::desktopAvailable() {
  Settle();
  if (!available_) SetAvailability(WhyUnavailable());
  return *available_;
}

void DesktopNotifications::Schedule(int id, const Notification& n) {
  // A unit of that name may be left from an earlier run whose ids began at 1 as well.
  commands_.run(StopCommand(id));
  const int status = commands_.run(ScheduleCommand(id, n));
  if (status != 0) {
    Log::Error("Notifications: could not schedule desktop reminder " + std::to_string(id) +
               " (systemd-run gave " + std::to_string(status) + "); it is only recorded");
    units_.erase(id);
    return;
  }
  units_.insert(id);
}

void DesktopNotifications::DoCancelAll() {
  RecordingNotifications::DoCancelAll();
  Settle();
  units_.clear();
  if (available_) {
    if (*available_) commands_.run(StopAllCommand());
    return;
  }
  // The first call comes as the game starts: asking the system, then stopping an earlier run's
  // timers, takes child processes tens of milliseconds, so they run beside the first frame.
  pending_ = std::async(std::launch::async, [this] {
    std::string whyNot = WhyUnavailable();
    if (whyNot.empty()) commands_.run(StopAllCommand());
    return whyNot;
  });
}

int DesktopNotifications::DoSend(const Notification& n, const std::string& channelId) {
  const int id = RecordingNotifications::DoSend(n, channelId);
  if (desktopAvailable()) Schedule(id, n);
  return id;
}

void DesktopNotifications::DoUpdate(int id, const Notification& n, const std::string& channelId) {
  const bool known = scheduled().contains(id);
  RecordingNotifications::DoUpdate(id, n, channelId);
  if (known && desktopAvailable()) Schedule(id, n);
}

void DesktopNotifications::DoCancel(int id) {
  RecordingNotifications::DoCancel(id);
  Settle();
  if (units_.erase(id) > 0) commands_.run(StopCommand(id));
}

}  // namespace engine
