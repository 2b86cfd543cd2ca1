#include "app/GameApp.h"

#include <random>

#include "app/Ledger.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/sdl/SdlPrefPath.h"
#include "platform/services/HouseAds.h"
#include "platform/services/RecordingAds.h"
#include "platform/services/RecordingNotifications.h"
#include "platform/services/Services.h"
#include "platform/services/SystemNotifications.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Files.h"
#include "platform/store/LogFile.h"
#include "platform/store/PreferencesStore.h"
#include "platform/store/Settings.h"
#include "platform/view/Input.h"
#include "platform/view/InputDispatch.h"
#include "shell/AdsController.h"

namespace {

constexpr const char* kStoreFileName = "/prefs.db";
constexpr const char* kLogFileName = "/log.txt";

}  // namespace

// Members are destroyed bottom up: the world goes first, while the store, the services and
// the log it may still write to are alive.
struct GameApp::Parts {
  AppOptions options;
  std::string dataFolder;
  std::unique_ptr<engine::LogFile> logFile;
  std::unique_ptr<engine::PreferencesStore> store;
  std::unique_ptr<engine::NotificationService> notifications;
  std::unique_ptr<engine::AdService> ads;
  engine::PhysicsWorld physics;
  engine::InputDispatch input;
  std::unique_ptr<Ledger> ledger;
  std::unique_ptr<engine::World> world;
};

GameApp::GameApp(AppOptions options, engine::SceneList scenes) : parts_(std::make_unique<Parts>()) {
  Parts& p = *parts_;
  p.options = std::move(options);

  const std::string folder = DataFolderFor(p.options);
  std::string whyNot = "no data folder was found";
  const engine::DataFolder::Access access = folder.empty()
                                                ? engine::DataFolder::Access::Unusable
                                                : engine::DataFolder::Claim(folder, &whyNot);
  if (access == engine::DataFolder::Access::Writable) {
    // Only the per-user folder had a place before; a folder the player chose is left as it is.
    if (!p.options.headless && folder == engine::SdlPrefPath()) {
      engine::DataFolder::MoveOldSaveIn(engine::OldSdlPrefPath(folder), folder, kStoreFileName);
    }
    p.dataFolder = folder;
    engine::DataFolder::SetCurrent(folder);
    p.logFile = std::make_unique<engine::LogFile>(folder + kLogFileName);
    engine::Log::SetSink(p.logFile.get());
    // With the folder's lock held no other copy is mid-write: what a killed write left is stale.
    if (const int removed = engine::Files::RemoveLeftoverTemporaries(folder); removed > 0) {
      engine::Log::Info("data folder: removed " + std::to_string(removed) +
                        " unfinished temporary file(s) of an earlier run");
    }
    p.store = engine::PreferencesStore::Open(folder + kStoreFileName);
  } else if (access == engine::DataFolder::Access::ReadOnly) {
    p.dataFolder = folder;
    engine::DataFolder::SetCurrent(folder, true);
    p.store = engine::PreferencesStore::OpenReadOnly(folder + kStoreFileName);
    engine::Log::Error("data folder \"" + folder + "\" is read-only (" + whyNot +
                       "); the saved game is played, but progress will not be saved");
  } else {
    engine::Log::Error("data folder \"" + folder + "\" cannot be used (" + whyNot +
                       "); the game runs on an in-memory store and nothing it saves will last");
    p.store = engine::PreferencesStore::OpenInMemory();
    engine::DataFolder::SetCurrent("");
  }
  // The ad timer changes every frame; losing a second of it to a crash costs nothing.
  p.store->LetWait(AdsController::kTimerKey);
  p.store->MakeCurrent();
  // A fresh start of the app reads the player's settings afresh from its folder; the mixer
  // follows them from now on.
  engine::Settings::Forget();
  auto applyVolumes = [](const engine::Settings& s) {
    engine::Mixer::SetBusGain(engine::AudioBus::Music, s.musicGain());
    engine::Mixer::SetBusGain(engine::AudioBus::Effects, s.effectsGain());
  };
  applyVolumes(engine::Settings::Current());
  engine::Settings::Current().SetOnChange(applyVolumes);

  if (p.options.headless) {
    p.notifications = std::make_unique<engine::RecordingNotifications>();
    p.ads = std::make_unique<engine::RecordingAds>();
  } else {
    p.notifications = engine::MakeSystemNotifications();
    p.ads = std::make_unique<engine::HouseAds>();
  }
  engine::Services::InstallNotifications(p.notifications.get());
  engine::Services::InstallAds(p.ads.get());

  // Headless runs replay exactly; the desktop game draws a new game each time.
  engine::Random::Seed(p.options.seeded     ? p.options.seed
                       : p.options.headless ? 0u
                                            : std::random_device{}());
  engine::Input::Reset();
  p.world = std::make_unique<engine::World>(std::move(scenes));
  p.world->AddSubsystem(&p.physics);
  p.world->AddSubsystem(&p.input);
  // Before the store, so a frame's line is written before its commit: whatever a line says
  // was owned by the end of an earlier frame is in the store.
  if (!p.options.ledger.empty()) {
    p.ledger = std::make_unique<Ledger>(p.options.ledger);
    p.world->AddSubsystem(p.ledger.get());
  }
  p.world->AddSubsystem(p.store.get());
}

GameApp::~GameApp() {
  Parts& p = *parts_;
  if (p.world->running()) Quit();
  p.world.reset();
  engine::Services::InstallNotifications(nullptr);
  engine::Services::InstallAds(nullptr);
  engine::Log::SetSink(nullptr);
}

std::string GameApp::DataFolderFor(const AppOptions& options) {
  return engine::DataFolder::Resolve(options.dataDir,
                                     options.headless ? "" : engine::SdlPrefPath());
}

bool GameApp::FolderInUse(const AppOptions& options, std::string* folder) {
  *folder = DataFolderFor(options);
  return engine::DataFolder::InUseElsewhere(*folder);
}

engine::World& GameApp::world() { return *parts_->world; }
const std::string& GameApp::dataFolder() const { return parts_->dataFolder; }
void GameApp::Start() { parts_->world->StartGame(); }
void GameApp::Frame(float deltaSeconds) { parts_->world->Frame(deltaSeconds); }

void GameApp::Pause() {
  engine::World& world = *parts_->world;
  world.Pause(true);
  // A paused game does not run in the background: a quit asked for now happens now.
  if (world.quitRequested()) Quit();
}

void GameApp::Quit() { parts_->world->Shutdown(); }
bool GameApp::running() const { return parts_->world->running(); }
void GameApp::CommitStore() { parts_->store->Flush(); }
uint64_t GameApp::storeCommits() const { return parts_->store->commits(); }
