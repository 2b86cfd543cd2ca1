/*
 * Builds the sound-effect player with its child sources, the scene navigation, the music player
 * and a mini-game's end panel. Clips are looked up by name in the clip library while the scene is
 * being built, and the components then keep handles to their audio sources. AddAudioManager has to
 * run before AddCues, which hangs further sources under the manager's object. AddDeathMenu leaves
 * its panel inactive for the game to show.
 */
#include "scenes/ShellKit.h"

#include <string>
#include <utility>

#include "kit/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/Handle.h"
#include "scenes/UiKit.h"
#include "shell/DeathMenu.h"
#include "shell/EndPanelTally.h"
#include "shell/MusicClass.h"
#include "shell/ShopController.h"

namespace {

using engine::Vec2;

const char* const kRestartEmoji = "\xF0\x9F\x94\x84";  // 🔄
const char* const kGamesEmoji = "\xF0\x9F\x8E\xAE";    // 🎮

// One object per sound lets each source keep its own clip and pitch, so a clip may be listed
// twice: the room has "bark" at 1.0 and at 0.75.
engine::Handle<engine::AudioSource> AddSource(engine::World& w, engine::SceneObject& player,
                                              std::string name, const char* clip, float pitch) {
  auto* source = w.CreateObject(std::move(name), &player).AddComponent<engine::AudioSource>();
  source->clip = engine::ClipLibrary::Get().Find(clip);
  source->pitch = pitch;
  return source->self();
}

// The panel's layout on the 1080 x 1920 canvas; the card's parts are relative to its centre.
constexpr Vec2 kCardSize{880.0f, 1000.0f};
constexpr Vec2 kTitleAt{0.0f, -380.0f};
constexpr Vec2 kResultAt{0.0f, -210.0f};
constexpr Vec2 kLineSize{800.0f, 140.0f};
// The two lines stand side by side: 380 wide and centred 200 either way, they cover x -390 to -10
// and 10 to 390, leaving 20 between them.
constexpr Vec2 kScoreAt{-200.0f, -60.0f};
constexpr Vec2 kCoinsAt{200.0f, -60.0f};
constexpr Vec2 kTallySize{380.0f, 90.0f};
// With y growing downwards and a height of 190, the buttons cover y 25 to 215 and 255 to 445,
// above the card's lower edge at 500.
constexpr Vec2 kRestartAt{0.0f, 120.0f};
constexpr Vec2 kQuitAt{0.0f, 350.0f};
constexpr Vec2 kButtonSize{720.0f, 190.0f};

}  // namespace

AudioManager& AddAudioManager(engine::World& w, std::span<const shellkit::Sound> effects,
                              std::span<const char* const> clearing) {
  engine::SceneObject& player = w.CreateObject("AudioManager");
  auto* audio = player.AddComponent<AudioManager>();
  // Sources are appended in list order, so entry i of `effects` becomes soundEffects[i];
  // reordering a list changes which event plays which clip.
  for (size_t i = 0; i < effects.size(); ++i) {
    audio->soundEffects.push_back(
        AddSource(w, player, "sfx" + std::to_string(i), effects[i].clip, effects[i].pitch));
  }
  for (size_t i = 0; i < clearing.size(); ++i) {
    audio->destroyDotSound.push_back(
        AddSource(w, player, "clear" + std::to_string(i), clearing[i], 1.0f));
  }
  return *audio;
}

void AddCues(engine::World& w, AudioManager& audio, std::span<const shellkit::Cue> cues) {
  for (const shellkit::Cue& cue : cues) {
    // Appends without looking for an equal cue already there. The cue "end" gets a child named
    // "cue_end".
    audio.cues.emplace_back(
        cue.cue, AddSource(w, audio.gameObject(), std::string("cue_") + cue.cue, cue.clip, 1.0f));
  }
}

ShopController& AddNavigation(engine::World& w) {
  auto* nav = w.CreateObject("ShopController").AddComponent<ShopController>();
  nav->startScene = shellkit::kStartMenu;
  nav->mainScene = shellkit::kMainScene;
  nav->shopScene = shellkit::kFoodShop;
  nav->petShopScene = shellkit::kPetShop;
  nav->clinicScene = shellkit::kClinic;
  nav->gameSelect = shellkit::kGameSelect;
  nav->playScene = shellkit::kMatch3;
  nav->playScene2 = shellkit::kRunner;
  nav->playScene3 = shellkit::kMemory;
  return *nav;
}

MusicClass& AddMusicPlayer(engine::World& w) {
  engine::SceneObject& o = w.CreateObject("MusicClass");
  auto* source = o.AddComponent<engine::AudioSource>();
  source->volume = shellkit::kMusicVolume;
  source->bus = engine::AudioBus::Music;
  source->crossfadeSeconds = shellkit::kMusicCrossfadeSeconds;
  auto* music = o.AddComponent<MusicClass>();
  music->mainMusic = engine::ClipLibrary::Get().Find("music_room");
  music->gameSelectMusic = engine::ClipLibrary::Get().Find("music_games");
  music->source = source->self();
  return *music;
}

DeathMenuParts AddDeathMenu(engine::World& w, engine::SceneObject& canvas, DeathMenuDef def) {
  engine::Image& shade = ui::AddShade(w, canvas, "theDeathScreen");
  engine::SceneObject& panel = shade.gameObject();
  auto* menu = panel.AddComponent<DeathMenu>();
  menu->gameSelect = shellkit::kGameSelect;
  // The key must be in place before NoteBest is called for this game.
  menu->bestKey = std::move(def.bestKey);
  menu->NoteBest();

  engine::SceneObject& card = ui::AddPanel(w, panel, "card", {0.0f, 0.0f}, kCardSize).gameObject();
  engine::Text& title =
      ui::AddLabel(w, card, "title", std::move(def.title), kTitleAt, kLineSize, ui::type::kTitle);
  title.bold = true;
  engine::Text& result =
      ui::AddLabel(w, card, std::move(def.resultName), "", kResultAt, kLineSize, ui::type::kTitle);
  result.bold = true;
  // The tally sits on an object of its own, outside the panel, so switching the panel off at the
  // end of this function leaves the tally's object active.
  auto* tally = w.CreateObject("EndPanelTally").AddComponent<EndPanelTally>();
  tally->panel = panel.handle();
  tally->resultLine = result.self();
  tally->scoreLine = ui::AddLabel(w, card, "scoreLine", "", kScoreAt, kTallySize).self();
  tally->coinsLine =
      ui::AddLabel(w, card, "coinsLine", "", kCoinsAt, kTallySize, ui::type::kBody).self();

  // The buttons capture a handle instead of a pointer and check it on each click, so a click after
  // the menu is gone does nothing.
  const engine::Handle<DeathMenu> handle = menu->self();
  // An empty std::function tests false, which selects the panel's own RestartGame. A callback from
  // the caller replaces it entirely.
  std::function<void()> restart = def.restart ? std::move(def.restart) : [handle] {
    if (DeathMenu* m = handle.get()) m->RestartGame();
  };
  ui::AddButton(w, card, "RestartGame", {kRestartEmoji, "Play again"}, kRestartAt, kButtonSize,
                std::move(restart));
  ui::AddButton(w, card, "QuitGame", {kGamesEmoji, "Back to games", ui::palette::kButtonCool},
                kQuitAt, kButtonSize,
                [handle] {
                  if (DeathMenu* m = handle.get()) m->QuitGame();
                })
      .isCancel = true;
  // Done last, once the card is complete; it hides everything built under the panel.
  panel.SetActive(false);
  return {*menu, card, result};
}
