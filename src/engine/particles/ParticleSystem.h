#pragma once

#include "engine/math/Random.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/renderers/Renderer.h"

namespace smudgery {

/// Emits and draws particles. Play, Stop and Clear reach the systems below this one's object too. Deactivating the
/// object stops and clears it. The material's "_Color" tints every particle.
///
/// A particle is only a birth time, a place and a seed: the rest is worked out when it is drawn.
class ParticleSystem : public Renderer, public ParticleSettings {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    ParticleSystem() : Renderer("Particle") {}

    /// Starts emitting in this frame's late step, from wherever the object is by then. A looping system that is
    /// already emitting goes on; any other starts over, and its live particles stay.
    void Play();
    /// Emits no more; live particles finish.
    void Stop();
    /// Removes the live particles.
    void Clear();

    /// From Play until Stop, or until it and the systems below it have run out and lost their last particle.
    bool IsPlaying() const;
    bool IsStopped() const { return !IsPlaying(); }
    /// Whether this system or one below it is emitting or has live particles.
    bool IsEmittingOrVisible() const;
    /// Of this system alone.
    int ParticleCount() const;

    Geometry GeometryFor(const View& view) override;
    Bounds WorldBounds() const override;

private:
    struct Particle {
        float birth = 0;
        float lifetime = 0;
        uint64_t seed = 0;
        /// The emitter's pose at birth.
        Vec3 origin;
        Quat rotation;
        float scale = 1;
    };
    /// A particle at this moment, in world space.
    struct Sample;

    /// After whatever moves the object in its late step.
    int StepOrder() const override { return 1000; }
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void Start();
    void EmitFor(float seconds);
    void Emit(int count, const Vec3& from, const Vec3& to);
    Sample SampleOf(const Particle& particle) const;
    void AddBillboard(const Sample& sample, const View& view);

    std::vector<Particle> m_particles;
    RandomStream m_random;
    Mesh m_mesh;
    Vec3 m_lastPosition;
    /// Since Play; negative during the delay.
    float m_time = 0;
    /// The fraction of a particle that the rates still owe.
    float m_owed = 0;
    float m_nextBurst = 0;
    bool m_playing = false;
    bool m_emitting = false;
    bool m_justStarted = false;
    /// False from the object's deactivation until it is active again.
    bool m_awake = false;
};

}  // namespace smudgery
