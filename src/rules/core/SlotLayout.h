#pragma once

#include <array>

// What the artifact slots between the six columns and the star cards are for. Slots count from 0; the tasks that
// create an artifact take its position, which is one more.

namespace Trovane::SlotLayout {

/// Where the powers won from pilots go, in the order in which they fill.
inline constexpr std::array Legendaries{6, 7, 8};
/// The commander's own artifact.
inline constexpr int Starter = 9;
/// The ability of the tribute's pilot.
inline constexpr int Pilot = 10;
/// The artifacts of the two commanders who serve the Overseer.
inline constexpr std::array OverseerStarters{11, 12};
inline constexpr int FirstConstellation = 13;

}  // namespace Trovane::SlotLayout
