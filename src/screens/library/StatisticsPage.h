#pragma once

namespace Trovane {

class Node;

/// The compendium's first page: the profile's counters, and a medal for each commander, chapter and challenge.
void AddStatistics(Node& page);

}  // namespace Trovane
