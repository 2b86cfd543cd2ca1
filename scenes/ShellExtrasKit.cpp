/*
 * Sets up the shell's extras as named world objects, gives each the component that drives it, and
 * returns that component, or the label in the title's case. The functions do not depend on one
 * another. Where a component has to reach another object, such as the cloud's end marker or the
 * countdown's bar and label, it is given a handle to it.
 */
#include "scenes/ShellExtrasKit.h"

#include <utility>

#include "platform/view/SpriteRenderer.h"
#include "scenes/UiKit.h"
#include "scenes/WorldArt.h"
#include "shell/AdsController.h"
#include "shell/CloudController.h"
#include "shell/FillImageTimer.h"
#include "shell/Notification.h"
#include "shell/TextColorRandom.h"

namespace {

constexpr const char* kCloudEmoji = "\xE2\x98\x81\xEF\xB8\x8F";  // ☁️

}  // namespace

Notification& AddNotification(engine::World& w) {
  return *w.CreateObject("Notification").AddComponent<Notification>();
}

AdsController& AddAdsController(engine::World& w) {
  return *w.CreateObject("AdsController").AddComponent<AdsController>();
}

CloudController& AddCloud(engine::World& w, const CloudDef& def) {
  engine::SceneObject& end = w.CreateObject("CloudEnd");
  // The marker keeps the start's height, so the two differ in x alone: the default start at x -2.2
  // puts it at x 2.2.
  end.transform().SetPosition({def.start.x + extras::kCloudTravel, def.start.y});

  engine::SceneObject& cloud = w.CreateObject("Cloud");
  cloud.transform().SetPosition(def.start);
  // Its drift, an eighth of a pixel now and then, is no reason to draw play faster.
  art::AddLook(cloud, art::Emoji(kCloudEmoji, "Cloud"), {def.size, def.size}, def.sortingOrder)
      .decoration = true;
  auto* controller = cloud.AddComponent<CloudController>();
  controller->endPosition = end.handle();
  return *controller;
}

engine::Text& AddColorTitle(engine::World& w, engine::SceneObject& parent, std::string name,
                            std::string text, engine::Vec2 center, engine::Vec2 size,
                            float fontSize) {
  engine::Text& title =
      ui::AddLabel(w, parent, std::move(name), std::move(text), center, size, fontSize);
  title.bold = true;
  title.gameObject().AddComponent<TextColorRandom>();
  return title;
}

FillImageTimer& AddCountdown(engine::World& w, engine::SceneObject& parent, engine::Vec2 center,
                             engine::Vec2 size, int minutes, int seconds) {
  engine::SceneObject& holder = ui::AddRect(w, parent, "FillImageTimer", center, size);
  // Bar and label are children of the holder, so {0, 0} centres both on it. The label is added
  // second so that the time draws over the bar.
  engine::Image& bar = ui::AddBar(w, holder, "loading", {0.0f, 0.0f}, size, ui::palette::kGood);
  engine::Text& label =
      ui::AddLabel(w, holder, "timeText", "", {0.0f, 0.0f}, size, size.y * 0.7f, ui::palette::kInk);
  label.bold = true;
  auto* timer = holder.AddComponent<FillImageTimer>();
  timer->loading = engine::HandleTo(&bar);
  timer->timeText = engine::HandleTo(&label);
  timer->minutes = minutes;
  timer->sec = seconds;
  return *timer;
}
