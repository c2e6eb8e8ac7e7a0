#pragma once

#include <span>
#include <string>

#include "rules/core/CommanderName.h"
#include "stage/Node.h"

namespace Trovane {

/// The tag on something that the player has not yet looked at. Above 0, `widest` bounds its width, so that the tags on
/// a row of pictures keep within them and apart.
Node& AddNewBadge(Node& parent, float widest = 0);

/// One step of a goal: a picture with a tick or a cross.
Node& AddGoalMark(Node& parent, const std::string& picture, bool isMet, float side);
/// A mark for each of `required` winners; those still missing are question marks.
void AddWinnerMarks(Node& row, std::span<const CommanderName> winners, std::size_t required, float side);

/// What earns the commander, with the player's count so far.
std::string UnlockConditionOf(CommanderName commander);
/// A row of what has been collected towards the commander, for the two whose condition is a collection.
void AddUnlockMarks(Node& parent, CommanderName commander, float side);

}  // namespace Trovane
