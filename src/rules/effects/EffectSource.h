#pragma once

#include <optional>

#include "rules/core/Ids.h"

namespace Trovane {

class ATask;

/// Where a task's bullet or floating text starts, by its `SourceCoord`: a cell or an artifact, if anywhere.
/// An invader stands for its cell, or for the cell on which it died.
std::optional<ID> GetEffectSource(const ATask& task);

}  // namespace Trovane
