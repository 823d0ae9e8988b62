#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/FolderLock.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/World.h"

namespace smudgery {
namespace {

struct Run {
    EngineOptions options;
    std::filesystem::path dataFolder;
    std::unique_ptr<FolderLock> dataFolderLock;
    std::vector<std::function<void()>> serviceReleases;
    std::vector<System*> systems;
    /// Game time that no physics step has covered yet.
    double physicsBacklog = 0;
    bool paused = false;
    /// The first failed write of each thing that a run keeps, by what it is named ("progress").
    std::map<std::string, std::error_code, std::less<>> firstFailedWrites;
    /// Those of which a failure that was no file's (the telemetry library's, say) has been logged.
    std::set<std::string, std::less<>> otherFailuresLogged;
};

std::optional<Run> s_run;
std::atomic<bool> s_quitRequested;

Run& CurrentRun() {
    if (!s_run) throw std::logic_error("no engine is running");
    return *s_run;
}

template <class... Args>
void CallSystems(void (System::*call)(Args...), Args... args) {
    // A copy, since a system may bring another to life.
    for (System* system : std::vector(CurrentRun().systems)) {
        try {
            (system->*call)(args...);
        } catch (...) {
            Log::CurrentException();
        }
    }
}

void AdvanceClocks(float seconds) {
    Clocks& clocks = Clocks::Current();
    clocks.unscaledDelta = seconds;
    clocks.delta = std::min(seconds, Time::kLongestFrame) * clocks.scale;
    clocks.game += clocks.delta;
    ++clocks.frame;
}

void RunPhysics(World& world) {
    constexpr double kRoundingSlack = 1e-6;
    Clocks& clocks = Clocks::Current();
    double& backlog = CurrentRun().physicsBacklog;

    CallSystems(&System::BeforePhysics);
    clocks.inPhysicsStep = true;
    for (backlog += clocks.delta; backlog + kRoundingSlack >= Time::kPhysicsStep; backlog -= Time::kPhysicsStep) {
        world.Steps().Run(Step::Physics);
        world.Steps().RunFirstFrames();  // What that step spawned is set up before its first contact.
        CallSystems(&System::StepPhysics);
    }
    clocks.inPhysicsStep = false;
    CallSystems(&System::AfterPhysics, Clamp01(static_cast<float>(backlog / Time::kPhysicsStep)));
}

/// Whether the path names the folder or something in it. Only the path's words count, as what they lead to may be gone.
bool LiesIn(const std::filesystem::path& path, std::filesystem::path folder) {
    if (folder.empty()) return false;
    folder = folder.lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();  // Without a trailing separator.
    const std::filesystem::path relative = path.lexically_normal().lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

void ReleaseServices(Run& run) {
    run.systems.clear();
    // One at a time, since a destructor may ask for a service.
    while (!run.serviceReleases.empty()) {
        const std::function<void()> release = std::move(run.serviceReleases.back());
        run.serviceReleases.pop_back();
        release();
    }
}

}  // namespace

void detail::KeepService(System* system, std::function<void()> release) {
    Run& run = CurrentRun();
    run.serviceReleases.push_back(std::move(release));
    if (!system) return;
    run.systems.insert(std::ranges::upper_bound(run.systems, system->Order(), {}, &System::Order), system);
}

const std::filesystem::path& DataFolder() { return CurrentRun().dataFolder; }

void HoldFolderFor(const std::filesystem::path& path) {
    if (s_run && LiesIn(path, s_run->dataFolder)) s_run->dataFolderLock->Follow();
}

void WarnOfFailedWrite(const std::exception& error, std::string_view notKept) {
    Run& run = CurrentRun();
    // Only a file that the system refused tells of the disk; whatever else failed on the way (a library, say) is logged
    // alone, and not as the data folder's.
    if (const auto* cause = dynamic_cast<const std::system_error*>(&error)) {
        if (!run.firstFailedWrites.try_emplace(std::string(notKept), cause->code()).second) return;
        Log::Warning("The data folder can't be written, so {} can't be kept until it can: {}", notKept, error.what());
    } else if (run.otherFailuresLogged.emplace(notKept).second) {
        Log::Warning("Storing {} failed: {}", notKept, error.what());
    }
}

Engine::Engine(EngineOptions options) {
    if (s_run) throw std::logic_error("an engine is already running");
    // Before anything of the run reads the folder, so that a second copy leaves it alone.
    auto lock = std::make_unique<FolderLock>(options.dataFolder);
    ResetLog(options.printLog);
    Clocks::Reset(options.simulatedUnixTime);
    Random::Stream() = RandomStream(options.seed);
    s_quitRequested = false;
    s_run.emplace(Run{.options = options, .dataFolder = options.dataFolder, .dataFolderLock = std::move(lock)});
    Service<World>().OnUnloaded([] { CallSystems(&System::OnSceneUnloaded); });
}

Engine::~Engine() {
    Service<World>().Quit();
    AnnounceQueuedLog();
    ResetLog(s_run->options.printLog);  // Its listeners may belong to services.
    ReleaseServices(*s_run);
    s_run.reset();
}

void Engine::RunFrame(float seconds) {
    Clocks::Current().simulatedReal += seconds;
    AnnounceQueuedLog();
    if (!IsPaused()) AdvanceClocks(seconds);
    CallSystems(&System::BeginFrame);
    if (IsPaused()) return;

    World& world = Service<World>();
    world.Steps().RunFirstFrames();
    RunPhysics(world);
    world.Steps().Run(Step::Frame);
    world.Routines().Resume(RoutinePhase::Frame);
    CallSystems(&System::Animate);
    world.Steps().Run(Step::Late);
    CallSystems(&System::PrepareDraw);
    CallSystems(&System::Draw);
    world.Routines().Resume(RoutinePhase::EndOfFrame);
    world.DestroyDue();
    world.LoadRequestedScene();
}

std::optional<std::error_code> FirstFailedWrite(std::string_view notKept) {
    const auto& failures = CurrentRun().firstFailedWrites;
    const auto found = failures.find(notKept);
    return found == failures.end() ? std::nullopt : std::optional(found->second);
}

const EngineOptions& Engine::Options() { return CurrentRun().options; }

bool Engine::IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(CurrentRun().paused, paused) == paused) return;
    CallSystems(&System::OnPause, paused);
    Service<World>().AnnouncePause(paused);
}

bool Engine::IsPaused() { return CurrentRun().paused; }
void Engine::RequestQuit() { s_quitRequested = true; }
bool Engine::QuitRequested() { return s_quitRequested; }
void Engine::SkipTime(double seconds) { Clocks::Current().simulatedReal += seconds; }

}  // namespace smudgery
