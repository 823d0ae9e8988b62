#pragma once

#include "engine/math/Curve.h"
#include "engine/render/Gradient.h"
#include "engine/render/Mesh.h"

namespace smudgery {

class RandomStream;

/// Authored as one number or as `[min, max]`.
struct FloatRange {
    float min = 0;
    float max = 0;

    float Pick(RandomStream& random) const;
};

void Read(const DataNode& node, FloatRange& range, const ReadContext& context);

/// Where particles start and which way they fly. Cone and Box send them up the y axis; Circle sends them outward
/// from a ring in the xz plane.
enum class EmitterShape { Sphere, Hemisphere, Cone, Circle, Box };
enum class ParticleLook { Soft, Disc, Ring, Star, Sparkle, Square, Splat };
/// Ground lies flat; Velocity faces the camera and points along the flight.
enum class ParticleFacing { Camera, Ground, Velocity };

/// What is authored of a particle system; docs/authoring/graphics.md explains each field.
struct ParticleSettings {
    static void Describe(Schema<ParticleSettings>& schema);

    bool playOnEnable = true;
    bool loop = false;
    float delay = 0;
    float duration = 1;
    int burst = 0;
    float rate = 0;
    float ratePerUnit = 0;
    int maxParticles = 200;

    EmitterShape emitter = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 box{1};
    bool worldSpace = true;

    FloatRange lifetime{1, 1};
    FloatRange speed;
    FloatRange size{0.3f, 0.3f};
    FloatRange rotation;
    FloatRange spin;
    Vec3 velocity;
    float gravity = 0;
    float drag = 0;
    float orbit = 0;
    std::optional<float> floor;

    Gradient colors;
    Gradient colorOverLife;
    Curve sizeOverLife;
    ParticleLook look = ParticleLook::Disc;
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 1;
    MeshPtr model;
};

}  // namespace smudgery
