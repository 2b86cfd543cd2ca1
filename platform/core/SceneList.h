#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class World;

// One entry of the build's scene list: a name and the code that creates its objects.
struct SceneDef {
  std::string name;
  std::function<void(World&)> build;
};

// The build's scene list; index 0 is the scene the game starts with.
using SceneList = std::vector<SceneDef>;

}  // namespace engine
