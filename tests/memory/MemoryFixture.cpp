/*
 * Builds the scene that Open() hands to the world: sounds, pet, floating note, card template,
 * board, labels and game objects, wired to each other by handles. Open() stores the table
 * definition in def_ first, because the faces and the timer length are read from it here. The
 * audio, timer and death screen pointers are kept in the fixture for the tests to use.
 */
#include "tests/memory/MemoryFixture.h"

#include <memory>
#include <vector>

#include "pet/FloatingNote.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"

namespace {

// Long enough to read as playing for the whole of a try.
std::shared_ptr<const engine::AudioClip> LongClip(const char* name) {
  // Silent samples, ten seconds' worth for one channel, against a try of about 1.5 s.
  return std::make_shared<const engine::AudioClip>(
      name, std::vector<float>(engine::AudioClip::kSampleRate * 10, 0.0f));
}

}  // namespace

void MemoryTest::Build(engine::World& w) {
  engine::SceneObject& canvas = w.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();

  engine::SceneObject& sounds = w.CreateObject("AudioManager");
  audio = sounds.AddComponent<AudioManager>();
  // The order of adding sets the index Sound() takes. Each effect has its own source, so stopping
  // one leaves the others playing.
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& entry = w.CreateObject("sfx" + std::to_string(i), &sounds);
    auto* source = entry.AddComponent<engine::AudioSource>();
    source->clip = LongClip("sfx");
    audio->soundEffects.push_back(engine::HandleTo(source));
  }

  w.CreateObject("Pet").AddComponent<PetController>();
  engine::SceneObject& note = w.CreateObject("floatingNote", &canvas);
  note.AddComponent<engine::RectTransform>()->size = {600.0f, 90.0f};
  // Two objects differ only in the case of their first letter: this one holds the component, while
  // the tests look up "floatingNote", the text on the canvas.
  w.CreateObject("FloatingNote").AddComponent<FloatingNote>()->line =
      note.AddComponent<engine::Text>()->self();

  engine::SceneObject& card = w.CreateTemplate("card");
  card.tag = "PuzzleButton";
  card.AddComponent<engine::RectTransform>()->size = {200.0f, 200.0f};
  card.AddComponent<engine::Image>();
  card.AddComponent<engine::Button>();

  engine::SceneObject& field = w.CreateObject("puzzleField", &canvas);
  field.transform().SetLocalPosition({540.0f, 900.0f});
  field.AddComponent<engine::RectTransform>()->size = {900.0f, 900.0f};
  auto* grid = field.AddComponent<engine::GridLayout>();
  // Four columns take 4 × 200 + 3 × 20 = 860, which fits the field's 900; sixteen cards make four
  // rows of the same height.
  grid->columns = 4;
  grid->cellSize = {200.0f, 200.0f};
  grid->spacing = {20.0f, 20.0f};

  // The object name is what Label() searches for, so it must match the tests' spelling letter for
  // letter.
  auto label = [&](const char* name) {
    engine::SceneObject& o = w.CreateObject(name, &canvas);
    o.AddComponent<engine::RectTransform>();
    return engine::HandleTo(o.AddComponent<engine::Text>());
  };

  engine::SceneObject& manager = w.CreateObject("GameManager");
  auto* layout = manager.AddComponent<AddButtons>();
  layout->puzzleField = field.handle();
  layout->btn = card.handle();
  auto* controller = manager.AddComponent<GameController>();
  // Shows() returns this name for a card lying face down.
  controller->bgImage = {.name = kBack};
  controller->cards = def_.faces;
  controller->memogryGameScoreText = label("memogryGameScoreText");
  controller->highscoreText = label("highscoreText");

  // Without a timer both pointers stay null from Open(), so PointsText() may be called only on a
  // table with a timer length.
  if (def_.timerSeconds > 0) {
    deathScreen = &w.CreateObject("theDeathScreen", &canvas);
    deathScreen->SetActive(false);
    timer = w.CreateObject("EndGameManager").AddComponent<EndGameManager>();
    timer->counterValue = def_.timerSeconds;
    timer->theDeathScreen = deathScreen->handle();
    timer->pointsText = label("pointsText");
  }
}
