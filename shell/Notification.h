#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/services/NotificationService.h"

// Reminds the player of the pet five hours after the app quits, through the phone's local
// notifications.
//
// At start: every notification of the app, pending or shown, is withdrawn (a reminder is only
// for while the app is away), and the app's one channel is registered.
// At quit: the reminder (title the pet's name, text the name and " precisa da sua atenção.",
// firing five hours from now on the local clock) is sent, then the service's answer decides:
// still scheduled → replaced by the same reminder; already delivered → withdrawn; undetermined
// → sent once more; unavailable → left. The status is asked anew before each test.
// The name is the pet's of the scene the app quits in (every scene holds the pet); a scene
// without one leaves no reminder.
//
// The channel "channel_id" is "Default Channel", "Generic notifications", importance 4 (high).
// The engine's channel has no settings for do-not-disturb, badges, lights, vibration or the
// lock screen; the app leaves them all off, so there is nothing more to register.
//
// One lives for the whole run: the first one made keeps its object across scene loads, and
// any later one (its scene entered again) removes itself before it starts, so each quit
// schedules one reminder. Put it in every scene that may be the first (AddNotification in
// scenes/ShellExtrasKit.h).
class Notification : public engine::Behaviour<Notification> {
 public:
  static inline engine::Handle<Notification> instance;

  static constexpr const char* kChannelId = "channel_id";
  // How long after quitting the reminder fires.
  static constexpr double kReminderDelaySeconds = 5.0 * 60.0 * 60.0;

  static engine::NotificationChannel Channel();
  // The reminder for a pet of that name, firing five hours after `now`.
  static engine::Notification Reminder(const std::string& petName,
                                       const engine::LocalDateTime& now);

  void Awake() override;
  void Start() override;
  void OnAppQuit() override;

 private:
  void ScheduleReminder(const engine::Notification& reminder);
};
