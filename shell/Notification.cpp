/*
 * Clears old notifications and registers the channel at start, then builds and sends one reminder
 * as the app quits. Channel and Reminder only build values, while Start, OnAppQuit and
 * ScheduleReminder talk to the notification service.
 */
#include "shell/Notification.h"

#include "pet/PetController.h"
#include "platform/services/Clock.h"
#include "platform/services/Services.h"
#include "shell/KeepFirst.h"

engine::NotificationChannel Notification::Channel() {
  return {.id = kChannelId,
          .name = "Default Channel",
          .importance = 4,
          .description = "Generic notifications"};
}

engine::Notification Notification::Reminder(const std::string& petName,
                                            const engine::LocalDateTime& now) {
  engine::Notification reminder;
  reminder.title = petName;
  reminder.text = petName + " precisa da sua atenção.";
  // Quitting at 22:00 sets the reminder for 03:00 the next day.
  reminder.fireTime = now.AddSeconds(kReminderDelaySeconds);
  return reminder;
}

// A duplicate is disabled here, before its Start could withdraw notifications a second time.
void Notification::Awake() { KeepFirst(instance, *this); }

void Notification::Start() {
  engine::NotificationService& service = engine::Services::notifications();
  service.CancelAll();
  service.RegisterChannel(Channel());
}

void Notification::OnAppQuit() {
  // The pet is looked up at quit, not kept from Start, because this object outlives the scenes
  // that hold the pets.
  const PetController* pet = PetController::instance.get();
  if (!pet) return;
  ScheduleReminder(Reminder(pet->_name, engine::Clock::Now()));
}

void Notification::ScheduleReminder(const engine::Notification& reminder) {
  engine::NotificationService& service = engine::Services::notifications();
  const int id = service.Send(reminder, kChannelId);
  if (service.Status(id) == engine::NotificationStatus::Scheduled) {
    // Uses the id that Send returned, so the update applies to the reminder just sent.
    service.Update(id, reminder, kChannelId);
    return;
  }
  if (service.Status(id) == engine::NotificationStatus::Delivered) {
    service.Cancel(id);
    return;
  }
  if (service.Status(id) == engine::NotificationStatus::Unknown) service.Send(reminder, kChannelId);
}
