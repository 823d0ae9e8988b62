#pragma once

#include <string>
#include <utility>
#include <vector>

namespace smudgery {

/// Stands in for the install-attribution SDK. Once it is started, events go to the journal "attribution".
class AttributionSdk {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    /// The key is a secret: it is neither kept nor written anywhere.
    void Init(const std::string& developerKey, const std::string& applicationId) {
        m_initialised = !developerKey.empty() && !applicationId.empty();
    }
    void Start() { m_started = m_initialised; }
    void SendEvent(const std::string& name, const Parameters& parameters) const;

    std::string customerUserId;
    std::string currencyCode;

private:
    bool m_initialised = false;
    bool m_started = false;
};

}  // namespace smudgery
