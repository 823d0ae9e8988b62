// The automaton and the ground renderers, on square grids that are about two thirds painted.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <filesystem>

#include "arena/GrassManager.h"
#include "arena/ground/GrassBlocks.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace {
std::atomic<int64_t> s_allocations;
}

// Counted, to show that a step makes none.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(size_t size) {
    ++s_allocations;
    if (void* memory = malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { free(memory); }
#endif

namespace smudgery {
namespace {

constexpr float kFrame = 1.0f / 30;

class PaintedGrid {
public:
    explicit PaintedGrid(int side)
        : m_engine({.assetFolders = {SMUDGERY_SOURCE_DIR "/tests/fixtures", SMUDGERY_SOURCE_DIR "/assets"},
                    .dataFolder = std::filesystem::temp_directory_path() / "smudgery-bench",
                    .simulatedUnixTime = 0,
                    .printLog = false}) {
        Scene::LoadNow("BareGrid");
        GrassManager& grid = *GrassManager::instance;
        grid.m_mapSizeX = grid.m_mapSizeY = side;
        RunFrame();
        for (int blot = 0; blot < side * side / 24; ++blot) {
            grid.PlantPatch(Vec2i(Random::Range(0, side), Random::Range(0, side)), blot % 2, 3, -1);
        }
    }

    void RunFrame() { m_engine.RunFrame(kFrame); }

private:
    Engine m_engine;
};

template <class Step>
void Measure(benchmark::State& state, const Step& step) {
    step();
    int64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const int64_t before = s_allocations;
        step();
        allocations += s_allocations - before;
    }
    const int64_t tiles = state.range(0) * state.range(0);
    state.SetComplexityN(tiles);
    state.counters["allocations"] = static_cast<double>(allocations);
}

void StepAndEasing(benchmark::State& state) {
    const PaintedGrid scene(static_cast<int>(state.range(0)));
    // A step of no time does all the work of one and leaves the picture as it is.
    Measure(state, [] {
        GrassManager::instance->CellularAutomata(0);
        GrassManager::instance->EaseDisplay(kFrame);
    });
}

template <class Renderer>
void Refresh(benchmark::State& state) {
    PaintedGrid scene(static_cast<int>(state.range(0)));
    SceneObject& ground = SceneObject::Create("Paint");
    ground.Add<MeshRenderer>();
    Renderer& renderer = ground.Add<Renderer>();
    scene.RunFrame();
    Measure(state, [&] { renderer.Refresh(); });
}

void OverGridSizes(benchmark::internal::Benchmark* benchmark) {
    for (const int side : {60, 120, 240, 480}) benchmark->Arg(side);
    benchmark->Unit(benchmark::kMicrosecond)->UseRealTime()->Complexity(benchmark::oN);
}

BENCHMARK(StepAndEasing)->Apply(OverGridSizes);
BENCHMARK(Refresh<GrassGround>)->Apply(OverGridSizes);
BENCHMARK(Refresh<GrassGround2>)->Apply(OverGridSizes);
BENCHMARK(Refresh<GrassTesselation>)->Apply(OverGridSizes);
BENCHMARK(Refresh<GrassMarchingCubes>)->Apply(OverGridSizes);

}  // namespace
}  // namespace smudgery
