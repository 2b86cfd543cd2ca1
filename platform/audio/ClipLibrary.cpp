#include "platform/audio/ClipLibrary.h"

#include "platform/audio/MusicTracks.h"
#include "platform/audio/SoundEffects.h"
#include "platform/audio/Stings.h"
#include "platform/core/HeapPolicy.h"
#include "platform/core/Log.h"
#include "platform/store/CacheFolder.h"

namespace engine {

namespace {

// The recipes are the program's own code, so the program's file stands for their parameters:
// a new build or install makes the effects afresh.
std::string RecipesStamp() { return "clips-1/" + FileStamp("/proc/self/exe"); }

std::vector<int16_t> MadeOrKept(const ClipCache& cache, const EffectRecipe& recipe) {
  if (std::optional<std::vector<int16_t>> kept = cache.Load(recipe.name)) return std::move(*kept);
  std::vector<int16_t> pcm = AudioClip::ToPcm(recipe.make());
  cache.Store(recipe.name, pcm);
  return pcm;
}

}  // namespace

ClipLibrary& ClipLibrary::Get() {
  static ClipLibrary library;
  return library;
}

ClipLibrary::ClipLibrary() {
  std::vector<EffectRecipe> recipes = SoundEffectRecipes();
  for (EffectRecipe& sting : StingRecipes()) recipes.push_back(std::move(sting));
  for (EffectRecipe& r : recipes) {
    const std::string name = r.name, group = r.group;
    // The cache is shared with the clips, which may outlive a library of one's own.
    auto make = [cache = cache_, recipe = std::move(r)] { return MadeOrKept(*cache, recipe); };
    clips_.push_back(std::make_shared<const AudioClip>(name, std::move(make), group));
  }
  clips_.push_back(MakeRoomMusic());
  clips_.push_back(MakeGamesMusic());
}

void ClipLibrary::KeepIn(std::string folder) {
  *cache_ = ClipCache(std::move(folder), RecipesStamp());
}

bool ClipLibrary::MakeOne() {
  if (allMade_) return false;
  const auto skipMade = [this] {
    while (nextToMake_ < clips_.size() && clips_[nextToMake_]->made()) ++nextToMake_;
  };
  skipMade();
  const bool making = nextToMake_ < clips_.size();
  if (making) clips_[nextToMake_++]->Make();
  skipMade();
  if (nextToMake_ == clips_.size()) {
    allMade_ = true;
    // The synthesis leaves freed scratch buffers in the heap, resident until given back.
    GiveBackFreeHeap();
    std::vector<std::string> effects;
    for (const auto& clip : clips_) {
      if (!clip->streamed()) effects.push_back(clip->name());
    }
    cache_->ForgetAllBut(effects);
  }
  return making;
}

std::shared_ptr<const AudioClip> ClipLibrary::Find(std::string_view name) const {
  for (const auto& clip : clips_) {
    if (clip->name() == name) return clip;
  }
  Log::Error("audio: no clip named \"" + std::string(name) + "\"; playing nothing");
  return nullptr;
}

std::vector<std::string> ClipLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& clip : clips_) names.push_back(clip->name());
  return names;
}

}  // namespace engine
