#pragma once

#include <string>
#include <variant>

#include "foundation/OrderedMap.h"

namespace smudgery::Analytics {

using AttributeValue = std::variant<std::string, int, float>;
/// What an event carries, in the order added.
using Attributes = OrderedMap<std::string, AttributeValue>;

/// One JSON object, valid whatever the values are: broken UTF-8 is replaced, and a non-finite float is null.
std::string ToJson(const Attributes& attributes);

}  // namespace smudgery::Analytics
