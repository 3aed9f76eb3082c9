#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// A scene is data: the objects placed in it, created in this order when it starts.
struct Placement {
  std::string kind;
  double x = 0;
  double y = 0;
  std::optional<int> depth;  // the kind's own depth when not given
};

struct SceneDef {
  std::string name;
  std::vector<Placement> objects;
};

using SceneList = std::vector<SceneDef>;

}  // namespace engine
