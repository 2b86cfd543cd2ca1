/*
 * Builds the welcome-back summary from the pet's record of its last time away. Start hides the
 * card, and the first LateUpdate decides once whether to fill and show it; Close hides it again.
 * The card is activated after its texts are set, so it appears complete.
 */
#include "pet/AwayCard.h"

#include <cmath>

#include "pet/PetController.h"

namespace {

std::string Need(const char* name, float before, float after) {
  return std::string(name) + "  " + std::to_string(std::lround(before)) + " \xE2\x86\x92 " +
         std::to_string(std::lround(after));
}

void SetText(const engine::Handle<engine::Text>& label, std::string text) {
  if (engine::Text* l = label.get()) l->text = std::move(text);
}

}  // namespace

std::string AwayCard::Span(double hours) {
  // Rounding to whole minutes first keeps the parts consistent: 1.999 h becomes 120 minutes and
  // reads "2 h 0 min". From a day up the minutes are dropped, so 51.5 h reads "2 d 3 h".
  const long minutes = std::lround(hours * 60.0);
  const long days = minutes / (24 * 60);
  const long h = minutes / 60 % 24;
  const long m = minutes % 60;
  if (days > 0) return std::to_string(days) + " d " + std::to_string(h) + " h";
  if (h > 0) return std::to_string(h) + " h " + std::to_string(m) + " min";
  return std::to_string(m) + " min";
}

void AwayCard::Start() {
  if (engine::SceneObject* c = card.get()) c->SetActive(false);
}

void AwayCard::LateUpdate() {
  if (shownOnce_) return;
  // Set before the checks, so a missing or inactive pet in the first frame means no card later
  // either.
  shownOnce_ = true;
  const PetController* pet = PetController::instance.get();
  if (!pet || !pet->gameObject().activeInHierarchy()) return;
  const PetController::TimeAway& away = pet->lastTimeAway();
  if (away.hours < kMinimumHours) return;

  const std::string name = pet->_name.empty() ? "Your pet" : pet->_name;
  SetText(awayText, "You were away " + Span(away.hours));
  const PetController::Needs& b = away.before;
  const PetController::Needs& a = away.after;
  SetText(needsText,
          Need("Food", b.hunger, a.hunger) + "\n" + Need("Happiness", b.happiness, a.happiness) +
              "\n" +
              Need("Bathroom", static_cast<float>(b.bathroom), static_cast<float>(a.bathroom)) +
              "\n" + Need("Energy", b.energy, a.energy));
  std::string news;
  if (a.bathroom <= PetController::kSoilBathroom) news += name + " made a poop.\n";
  if (!pet->sickSince().empty()) {
    // Keeps the text up to the first space; with no space, find returns npos and substr keeps it
    // all.
    const std::string since = pet->sickSince().substr(0, pet->sickSince().find(' '));
    const int left = pet->DaysLeftToHeal();
    news += name + " has been ill since " + since + ": heal it at the clinic within " +
            std::to_string(left) + (left == 1 ? " day." : " days.");
  }
  SetText(newsText, news);
  if (engine::SceneObject* c = card.get()) c->SetActive(true);
}

void AwayCard::Close() {
  if (engine::SceneObject* c = card.get()) c->SetActive(false);
}
