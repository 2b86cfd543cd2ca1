#pragma once

#include <functional>
#include <iterator>
#include <span>
#include <string>

#include "kit/SceneSounds.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/view/Text.h"

class AudioManager;
class DeathMenu;
class MusicClass;
class ShopController;

// The shell as every scene holds it: the sound-effect player, the navigation and, in the
// mini-games, the end panel; and the music player, which lives in the start menu.
namespace shellkit {

// The build's scenes by name, in its order.
inline constexpr const char* kStartMenu = "Start Menu";
inline constexpr const char* kMainScene = "Main Scene";
inline constexpr const char* kFoodShop = "Food Shop";
inline constexpr const char* kPetShop = "Pet Shop";
inline constexpr const char* kClinic = "Clinic";
inline constexpr const char* kGameSelect = "Game Select";
inline constexpr const char* kMatch3 = "Match3";
inline constexpr const char* kRunner = "Runner";
inline constexpr const char* kMemory = "Memory";

// One entry of a scene's sound-effect list: a clip of the clip library and the pitch it is
// played at (a lower voice for the pet's refusals).
struct Sound {
  const char* clip;
  float pitch = 1.0f;
};

// The lists by scene kind, entry i serving the events kit/SceneSounds.h names for entry i.
// The pet's voice for a refusal is its happy voice a fourth lower and slower.
inline constexpr float kRefusalPitch = 0.75f;
// The room (and the start menu), in RoomSounds' order.
// clang-format off
inline constexpr Sound kRoomSounds[] = {
    {"click"},                  // kClick
    {"pop"},                    // kFed
    {"splash"},                 // kBowlFilled
    {"splash"},                 // kToilet
    {"chime"},                  // kCheered
    {"bark"},                   // kDogHappy
    {"bark", kRefusalPitch},    // kDogRefuses
    {"meow", kRefusalPitch},    // kCatRefuses
    {"meow"},                   // kCatHappy
};
// clang-format on
static_assert(std::size(kRoomSounds) == RoomSounds::kCount);
// The food shop, the pet shop and the clinic: click, paid, too poor, menu closed, menu opened.
inline constexpr Sound kShopSounds[] = {{"click"}, {"coin"}, {"error"}, {"pop"}, {"chime"}};
static_assert(std::size(kShopSounds) == ShopSounds::kCount);
// The mini-game selection and the match-3 board: the click only.
inline constexpr Sound kClickOnly[] = {{"click"}};
static_assert(std::size(kClickOnly) == ClickOnlySounds::kCount);
// The memory game: click, card turned, pair found.
inline constexpr Sound kMemorySounds[] = {{"click"}, {"pop"}, {"chime"}};
static_assert(std::size(kMemorySounds) == MemorySounds::kCount);
// The runner: click, coin, jump.
inline constexpr Sound kRunnerSounds[] = {{"click"}, {"coin"}, {"jump"}};
static_assert(std::size(kRunnerSounds) == RunnerSounds::kCount);
// The match-3 board's clearing sounds.
inline constexpr const char* kClearingSounds[] = {"clear1", "clear2", "clear3"};

// A sound beyond the numbered list: the moment it marks (AudioManager::cues) and its clip.
struct Cue {
  const char* cue;
  const char* clip;
};
// The room's pantry toggle.
inline constexpr Cue kRoomCues[] = {{"toggle", "toggle"}};
// Each mini-game's end panel: the game over, and a new best.
inline constexpr Cue kMatch3Cues[] = {{"end", "end_match3"}, {"best", "best"}};
inline constexpr Cue kMemoryCues[] = {{"end", "end_memory"}, {"best", "best"}};
inline constexpr Cue kRunnerCues[] = {{"end", "end_runner"}, {"best", "best"}};

// The music under the effects, 0..1.
inline constexpr float kMusicVolume = 1.0f;
// A change of track fades one out and the other in over this long.
inline constexpr float kMusicCrossfadeSeconds = 0.4f;

}  // namespace shellkit

// "AudioManager" with one child audio source per entry: "sfx0", "sfx1" ... for `effects`,
// "clear0" ... for the clearing sounds.
AudioManager& AddAudioManager(engine::World& w, std::span<const shellkit::Sound> effects,
                              std::span<const char* const> clearing = {});

// Adds a child audio source to `audio` for each cue.
void AddCues(engine::World& w, AudioManager& audio, std::span<const shellkit::Cue> cues);

// "ShopController" configured with the build's scene names (the match-3 board is playScene,
// the runner playScene2, the memory game playScene3). In the start menu it forwards a
// returning player to the room.
ShopController& AddNavigation(engine::World& w);

// "MusicClass", the music player with the room's and the mini-games' tracks. Put it in the
// start menu: it is the first scene, so the player exists before any navigation switches
// the music, and coming back to it (after a death) keeps the music going.
MusicClass& AddMusicPlayer(engine::World& w);

// What a mini-game's end panel shows and does.
struct DeathMenuDef {
  std::string title = "Game Over";
  // The result label, which the game fills with its points followed by "$".
  std::string resultName = "pointsText";
  // What the restart button "RestartGame" does. Empty: the panel's own RestartGame (the
  // runner, which then sets the panel's restartRun).
  std::function<void()> restart;
  // The preferences key of the game's best score (DeathMenu::bestKey).
  std::string bestKey;
};

// The panel's parts: the card carries the title, the result and the buttons.
struct DeathMenuParts {
  DeathMenu& menu;
  engine::SceneObject& card;
  engine::Text& result;
};

// The end panel "theDeathScreen" on `canvas`: a shade over the whole screen, hidden until the
// game ends, with the title, the result label, the lines "scoreLine" ("Score N") and
// "coinsLine" ("+M coins") kept by "EndPanelTally", and the buttons "RestartGame" and "QuitGame"
// (back to the mini-game selection). Add it after the game's own UI so it draws on top.
DeathMenuParts AddDeathMenu(engine::World& w, engine::SceneObject& canvas, DeathMenuDef def = {});
