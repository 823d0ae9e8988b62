#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Service.h"

namespace smudgery {

/// Stands in for the app-analytics and crash-reporting SDK. Events go to the journal "app".
class AppAnalyticsSdk : public System {
public:
    enum class DependencyStatus { Available, Missing };

    struct Parameter {
        std::string name;
        std::variant<std::string, int64_t, double> value;
    };

    /// The continuation runs at the start of the next frame.
    void CheckDependencies(std::function<void(DependencyStatus)> continuation);
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {}) const;

    DependencyStatus dependencies = DependencyStatus::Available;
    bool analyticsCollection = true;
    bool crashCollection = false;
    bool debugLogging = false;

private:
    void BeginFrame() override;

    std::vector<std::function<void(DependencyStatus)>> m_continuations;
};

}  // namespace smudgery
