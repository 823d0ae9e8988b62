#include "Report.h"

#include <nlohmann/json.hpp>

#include "ScreenView.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace smudgery {
namespace {

/// Outside a match there are no tiles and no characters to hash.
constexpr const char* kEmptyHash = "00000000";

double Rounded(double value) { return std::round(value * 1000) / 1000; }

}  // namespace

std::string Report(const Playthrough&) {
    const ScreenView screen;
    nlohmann::ordered_json report;
    report["scene"] = Scene::Name();
    report["time"] = Rounded(Time::Now());
    report["hash"] = kEmptyHash;
    report["texts"] = screen.Texts();
    report["controls"] = screen.Controls();
    report["sounds"] = Audio::PlayedInScene();
    return report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace smudgery
