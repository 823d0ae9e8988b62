/*
 * Renders an event's attributes as JSON text, visiting each variant so that json.Add receives the
 * held type itself.
 */
#include "telemetry/Attributes.h"

#include "platform/Json.h"

namespace smudgery::Analytics {

std::string ToJson(const Attributes& attributes) {
    JsonObject json;
    for (const Attributes::Entry& attribute : attributes) {
        std::visit([&](const auto& value) { json.Add(attribute.first, value); }, attribute.second);
    }
    return json.Text();
}

}  // namespace smudgery::Analytics
