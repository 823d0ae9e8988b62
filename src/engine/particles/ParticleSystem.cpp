/*
 * Decides when particles are born and when they are dropped. Start resets the clock; each late
 * frame then removes expired particles and, while emitting, lets EmitFor turn elapsed time and
 * distance moved into a number of births, which Emit places. Playing and emitting are separate
 * flags, because a system that has finished emitting still plays until its last particle dies.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/assets/Schema.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"

namespace smudgery {
namespace {

const Registration<ParticleSystem> registration;

constexpr float kShortestCycle = 0.01f;
/// A longer move within one frame is a jump, and leaves no trail.
constexpr float kLongestStride = 5;

/// Seeds the systems, apart from the game's own randomness.
struct Seeds {
    RandomStream stream;
};

}  // namespace

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Base<Renderer>().Base<ParticleSettings>();
    schema.Action("Play", &ParticleSystem::Play).Action("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>()) {
        // Leaving an emitting loop alone keeps its clock and burst rhythm when Play is called
        // repeatedly.
        if (!(system->loop && system->m_emitting)) system->Start();
    }
}

void ParticleSystem::Stop() {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>()) {
        system->m_playing = false;
        system->m_emitting = false;
    }
}

void ParticleSystem::Clear() {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>()) system->m_particles.clear();
}

bool ParticleSystem::IsPlaying() const { return m_playing && IsEmittingOrVisible(); }

bool ParticleSystem::IsEmittingOrVisible() const {
    if (m_emitting || !m_particles.empty()) return true;
    return std::ranges::any_of(Object().GetAllInChildren<ParticleSystem>(),
                               [](const auto& system) { return system->m_emitting || !system->m_particles.empty(); });
}

int ParticleSystem::ParticleCount() const { return static_cast<int>(m_particles.size()); }

// Each system draws its own seed from the shared stream, so two systems with equal settings don't
// run in step.
void ParticleSystem::OnCreate() { m_random = RandomStream(Service<Seeds>().stream.Bits()); }

// A system that is only switched off and on, as in a blink, carries on where it was.
void ParticleSystem::OnEnable() {
    if (!std::exchange(m_awake, true) && playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    // An object that is still active means that just this component was switched off, so its
    // particles and clock are kept for OnEnable.
    if (Object().IsActive()) return;
    m_awake = m_playing = m_emitting = false;
    m_particles.clear();
}

void ParticleSystem::OnLateFrame() {
    if (!m_particles.empty()) {
        const float now = Time::Now();
        std::erase_if(m_particles,
                      [now](const Particle& particle) { return now - particle.birth >= particle.lifetime; });
    }
    if (m_emitting) EmitFor(Time::Delta());
}

void ParticleSystem::Start() {
    m_playing = m_emitting = m_justStarted = true;
    // Starting below zero makes the delay part of the same clock: a delay of 2 gives -2, and
    // nothing is emitted until it reaches 0.
    m_time = -delay;
    m_nextBurst = 0;
    m_owed = 0;
}

void ParticleSystem::EmitFor(float seconds) {
    const Vec3 position = Object().Position();
    Vec3 from = std::exchange(m_lastPosition, position);
    // The last position is updated only while emitting, so after a start it may be stale and would
    // draw a trail from the old place.
    if (std::exchange(m_justStarted, false) || Distance(from, position) > kLongestStride * Object().Scale().x) {
        from = position;
    }

    // Time spent in the delay earns nothing: a frame that goes from -0.1 to 0.2 counts 0.2
    // seconds.
    const float before = std::max(m_time, 0.0f);
    m_time += seconds;
    if (m_time < 0) return;
    if (m_time >= m_nextBurst) {
        Emit(burst, position, position);
        // Adding to the planned time, not to the current one, keeps late frames from shifting
        // later bursts. The minimum makes the plan advance even with a duration of 0.
        m_nextBurst = loop ? m_nextBurst + std::max(duration, kShortestCycle) : INFINITY;
    }

    const float until = loop ? m_time : std::min(m_time, duration);
    m_owed += rate * std::max(until - before, 0.0f) + ratePerUnit * Distance(from, position);
    // Whole particles are emitted and the rest is carried over: at a rate of 50, a frame of 0.03
    // seconds owes 1.5, so 1 is born and 0.5 waits.
    const int due = FloorToInt(m_owed);
    m_owed -= static_cast<float>(due);
    Emit(due, from, position);

    const bool hasRate = rate > 0 || ratePerUnit > 0;
    if (!loop && (m_time >= duration || !hasRate)) m_emitting = false;
}

void ParticleSystem::Emit(int count, const Vec3& from, const Vec3& to) {
    // With 195 of 200 alive, a request for 20 yields 5. The other 15 are dropped, not owed.
    count = std::min(count, maxParticles - ParticleCount());
    if (count <= 0) return;
    const Quat turn = Object().Rotation();
    const float scale = Object().Scale().x;
    for (int i = 1; i <= count; ++i) {
        // Counting from 1 ends the row exactly at the new position and leaves out the old one,
        // where the previous frame's row ended. Four particles sit at 1/4, 1/2, 3/4 and 1 of the
        // way.
        const Vec3 origin = Lerp(from, to, static_cast<float>(i) / static_cast<float>(count));
        m_particles.push_back({Time::Now(), lifetime.Pick(m_random), m_random.Bits(), origin, turn, scale});
    }
}

}  // namespace smudgery
