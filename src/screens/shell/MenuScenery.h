#pragma once

#include <string>

#include "stage/Node.h"

namespace Trovane {

/// The invasion that goes on behind the main menu: a flagship lobs dice and invaders at the Earth.
class MenuScenery : public Node {
 public:
  MenuScenery();

 private:
  Routine Bombard();
  Routine Throw(std::string picture);

  Node& _earth;
  Node& _volley;
  Node& _flagship;
};

}  // namespace Trovane
