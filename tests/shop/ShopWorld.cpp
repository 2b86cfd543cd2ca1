/*
 * Builds the small world that the shop tests share: a camera, a canvas, quiet sounds, an
 * inventory, an item database and a pet, all on a private data folder. SetUp() points the global
 * stores at that folder before any object exists, and TearDown() takes everything down in an order
 * that still lets the world use them. The remaining helpers create foods and savers, turn taps
 * into pointer input, and read back sounds and files.
 */
#include "tests/shop/ShopWorld.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "kit/AudioManager.h"
#include "pet/PetController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/DataFolder.h"
#include "platform/view/Button.h"
#include "platform/view/Camera.h"
#include "platform/view/Canvas.h"
#include "platform/view/Image.h"
#include "platform/view/Input.h"
#include "platform/view/RectTransform.h"
#include "platform/view/Text.h"
#include "shop/InventoryController.h"
#include "shop/InventorySaver.h"
#include "shop/ItemDatabase.h"
#include "shop/ShopItem.h"
#include "tests/shell/QuietSoundList.h"

namespace shoptest {
namespace {

// The centre is relative to the parent, because it is set as a local position.
engine::SceneObject& AddUi(engine::World& w, engine::SceneObject& parent, const std::string& name,
                           engine::Vec2 center, engine::Vec2 size) {
  engine::SceneObject& o = w.CreateObject(name, &parent);
  o.transform().SetLocalPosition(center);
  o.AddComponent<engine::RectTransform>()->size = size;
  return o;
}

}  // namespace

// Gives slots in their stored order, such as "A:5 B:1", and an empty string for no slots. An item
// without a name prints as "?".
std::string Slots(const InventoryController& inventory) {
  std::string text;
  for (const InventorySlot& slot : inventory.Container) {
    if (!text.empty()) text += ' ';
    text += slot.item->name.value_or("?") + ":" + std::to_string(slot.amount);
  }
  return text;
}

void ShopWorld::SetUp() {
  HeadlessTest::SetUp();

  folder = dir.path();
  store = engine::PreferencesStore::Open(folder + "/prefs.db");
  // Made current before the world is created, so that Prefs calls from the scene go to this test's
  // own file.
  store->MakeCurrent();
  engine::DataFolder::SetCurrent(folder);

  world = std::make_unique<engine::World>();
  world->AddSubsystem(&physics);
  world->AddSubsystem(&dispatch);
  world->StartGame();
  world->CreateObject("Main Camera").AddComponent<engine::Camera>()->orthographicSize = 5.0f;
  canvas = &world->CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  testing_sounds::AddQuietSoundList(*world);

  assets = &world->CreateTemplate("Food Assets");
  inventory = world->CreateObject("Inventory", assets).AddComponent<InventoryController>();
  database = world->CreateObject("Item Database", assets).AddComponent<ItemDatabase>();

  pet = world->CreateObject("Pet").AddComponent<PetController>();
  // Frames run during the tests, which compare exact coins, hunger and weight, so the pet
  // component is kept out of them. Direct calls to it still work.
  pet->SetEnabled(false);
  pet->inventory = inventory->self();
}

void ShopWorld::TearDown() {
  // The subsystems belong to the fixture, not the world, so they are detached while the world
  // still exists.
  world->RemoveSubsystem(&dispatch);
  world->RemoveSubsystem(&physics);
  // The world goes before the store and the data folder are reset, since a saver writes when its
  // scene ends.
  world.reset();
  store.reset();
  engine::DataFolder::SetCurrent("");
  // Input, log and data folder settings are global and would otherwise carry over into the next
  // test.
  engine::Input::Reset();
  engine::Log::SetEcho(true);
}

engine::Handle<ShopItem> ShopWorld::AddFood(const std::string& name, const std::string& cost,
                                            int hungerRecover) {
  // The object's name differs from the item's name, so searching the world for "Apple" does not
  // stop at the record.
  auto* item = world->CreateObject(name + " record", assets).AddComponent<ShopItem>();
  item->name = name;
  item->sprite = engine::Sprite{.name = name, .emoji = "x"};
  item->cost = cost;
  item->hungerRecover = hungerRecover;

  // The children's order is fixed: picture 0, Feed 1, count 2. The panel tests reach the button
  // and the label by these numbers.
  engine::SceneObject& row = AddUi(*world, *assets, name + " row", {}, {200.0f, 200.0f});
  AddUi(*world, row, "picture", {}, {100.0f, 100.0f}).AddComponent<engine::Image>();
  engine::SceneObject& feed = AddUi(*world, row, "Feed", {}, {200.0f, 200.0f});
  feed.AddComponent<engine::Image>();
  feed.AddComponent<engine::Button>();
  AddUi(*world, row, "count", {0.0f, 80.0f}, {200.0f, 40.0f}).AddComponent<engine::Text>();
  item->rowTemplate = row.handle();

  // Call order becomes database order, which decides which of two equal names a lookup returns.
  database->items.push_back(item->self());
  return item->self();
}

InventorySaver& ShopWorld::AddSaver() {
  // Hidden while its fields are set: a shown object's new component is enabled at once.
  engine::SceneObject& o = world->CreateObject("InventorySaver");
  o.SetActive(false);
  auto* saver = o.AddComponent<InventorySaver>();
  saver->inventory = inventory->self();
  saver->itemDB = database->self();
  o.SetActive(true);
  return *saver;
}

void ShopWorld::TapCanvas(engine::Vec2 px) {
  // Press and release are fed in separate frames so that each is seen on its own. A tap therefore
  // advances the world by two frames.
  engine::Input::FeedPointerButton(0, true, px);
  Frame();
  engine::Input::FeedPointerButton(0, false, px);
  Frame();
}

void ShopWorld::TapWorld(engine::Vec2 point) {
  TapCanvas(engine::Camera::main()->WorldToScreen(point));
}

void ShopWorld::TapNamed(const std::string& name) {
  engine::SceneObject* o = world->Find(name);
  // A failed ASSERT leaves only this function; the calling test goes on.
  ASSERT_NE(o, nullptr) << name;
  TapCanvas(o->GetComponent<engine::RectTransform>()->rect().center());
}

bool ShopWorld::Played(int index) const {
  const AudioManager* audio = AudioManager::instance.get();
  // Without an audio manager the answer is false. The index itself is not checked, so it must lie
  // within the list of effects.
  return audio && audio->soundEffects[static_cast<size_t>(index)]->isPlaying();
}

void ShopWorld::StopSounds() {
  for (auto& source : AudioManager::instance->soundEffects) source->Stop();
}

std::string ShopWorld::SavePath() const { return folder + "/newsave.json"; }

void ShopWorld::WriteSaveFile(const std::string& bytes) const {
  // The temporary stream closes at the end of the statement, so the file is complete on return.
  // Binary mode keeps the bytes as given.
  std::ofstream(SavePath(), std::ios::binary) << bytes;
}

std::optional<std::string> ShopWorld::ReadFile(const std::string& path) const {
  std::ifstream in(path, std::ios::binary);
  // A missing file gives no value, while an empty one gives an empty string; the saver tests
  // depend on the difference.
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace shoptest
