/*
 * Forwards debug requests to the engine. Assertions throw in every build, while pausing and line
 * drawing do nothing outside debug builds.
 */
#include "foundation/debug/Debug.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/render/renderers/LineRenderer.h"

namespace smudgery::Debug {

constexpr float kLineWidth = 0.04f;

bool isDebugBuild() { return Engine::IsDebugBuild(); }

void Assert(bool condition) {
    if (!condition) throw std::logic_error("assertion failed");
}

void Break() {
    if (isDebugBuild()) Engine::SetPaused(true);
}

void DrawLine(const Vec3& start, const Vec3& end, const Color& color, float duration) {
    if (!isDebugBuild()) return;
    auto& line = SceneObject::Create("Debug Line").Add<LineRenderer>();
    line.width = kLineWidth;
    line.material.SetColor(color);
    line.SetPoint(0, start);
    line.SetPoint(1, end);
    // Each call makes its own scene object, so this delayed destruction keeps lines from piling
    // up.
    line.Object().Destroy(duration);
}

}  // namespace smudgery::Debug
