#pragma once

#include "rules/core/Operation.h"
#include "rules/engine/Arg.h"

namespace Trovane::OperationRunner {

/// Combines two numbers in the widest of their kinds: big, else float, else int, which wraps around.
/// Beside a big number or a float, nothing counts as 0.
Arg DoOperation(const Arg& original, const Arg& value, Operation operation);

}  // namespace Trovane::OperationRunner
