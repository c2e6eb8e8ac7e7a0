#pragma once

namespace Trovane {

/// Where the player goes when a run is over.
enum class RunExit { CharacterSelection, Credits };

}  // namespace Trovane
