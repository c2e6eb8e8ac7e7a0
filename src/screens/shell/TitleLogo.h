#pragma once

#include <vector>

#include "stage/Node.h"

namespace Trovane {

/// The game's name, about 800 units wide. Its letters drop in one after another, and then ride a slow wave.
class TitleLogo : public Node {
 public:
  TitleLogo();

 protected:
  void Update(float deltaTime) override;

 private:
  std::vector<Node*> _letters;
};

}  // namespace Trovane
