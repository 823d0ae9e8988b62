// How a particle system works out where its particles are, and turns them into triangles.

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleTextures.h"
#include "engine/render/View.h"

namespace smudgery {
namespace {

struct Launch {
    Vec3 position;
    Vec3 direction;
};

// Picks a starting point and a direction in the emitter's own space; SampleOf applies rotation,
// scale and position. How many numbers are drawn depends on the shape, so changing the emitter
// also changes the later picks of living particles.
Launch LaunchFrom(const ParticleSettings& settings, RandomStream& random) {
    switch (settings.emitter) {
        case EmitterShape::Box: {
            const Vec3 share{random.Value(), random.Value(), random.Value()};
            return {(share - 0.5f) * settings.box, kUp};
        }
        case EmitterShape::Circle: {
            const Vec3 outward = Euler(0, random.Range(0.0f, 360.0f), 0) * kForward;
            return {outward * settings.radius, outward};
        }
        case EmitterShape::Cone: {
            const Vec2 point = random.InsideUnitCircle();
            const Vec3 offset(point.x, 0, point.y);
            // The lean grows from the middle to the rim: with an angle of 30, a point halfway out
            // leans by 15 degrees. At the very middle it is 0 and the launch goes straight up.
            const float lean = Length(point) * settings.angle * kDegToRad;
            return {offset * settings.radius, Normalized(offset) * std::sin(lean) + kUp * std::cos(lean)};
        }
        default: {
            Vec3 point = random.InsideUnitSphere();
            // Folding the lower half up keeps the points evenly spread and takes no further draws.
            if (settings.emitter == EmitterShape::Hemisphere) point.y = std::abs(point.y);
            return {point * settings.radius, Normalized(point)};
        }
    }
}

}  // namespace

struct ParticleSystem::Sample {
    Vec3 position;
    Vec3 velocity;
    float size = 0;
    float angle = 0;
    /// What a model tumbles about.
    Vec3 axis;
    Color color;
};

// Works out a particle from its seed and age alone, without stepping it from frame to frame. The
// stream starts anew from the seed on each call, so the same picks return as long as the draws
// keep their order. A draw added in the middle would change all those after it.
ParticleSystem::Sample ParticleSystem::SampleOf(const Particle& particle) const {
    RandomStream random(particle.seed);
    const float age = Time::Now() - particle.birth;
    const float life = InverseLerp(0, particle.lifetime, age);
    const Vec3 origin = worldSpace ? particle.origin : Object().Position();
    // The orbit turns the whole flight about the emitter's up axis: at 90 degrees a second, the
    // particle is on the opposite side after 2 seconds.
    const Quat frame = (worldSpace ? particle.rotation : Object().Rotation()) * AngleAxis(orbit * age, kUp);
    const float scale = worldSpace ? particle.scale : Object().Scale().x;

    // Drag slows the launch alone; the fall is free.
    const Launch launch = LaunchFrom(*this, random);
    const Vec3 start = launch.direction * speed.Pick(random) + velocity;
    const float slowed = std::exp(-drag * age);
    // The time the launch would have needed without drag, from summing exp(-drag * t) up to this
    // age. With a drag of 2, one second carries the particle as far as 0.43 seconds of free
    // flight. Zero drag needs its own case, as it would divide 0 by 0.
    const float flight = drag > 0 ? (1 - slowed) / drag : age;
    Vec3 offset = frame * (launch.position + start * flight) - kUp * (gravity * age * age / 2);
    // `floor` is a height relative to the origin and is applied before the scale: at -1 with a
    // scale of 2, particles stop 2 units below the origin.
    if (floor) offset.y = std::max(offset.y, *floor);

    Sample sample{.position = origin + offset * scale, .velocity = frame * start * slowed - kUp * (gravity * age)};
    sample.size = size.Pick(random) * scale * (sizeOverLife.Keys().empty() ? 1 : sizeOverLife.Evaluate(life));
    sample.angle = rotation.Pick(random);
    // A statement of its own, because within one expression the compiler could draw the spin
    // before the rotation.
    sample.angle += spin.Pick(random) * age;
    sample.axis = random.OnUnitSphere();
    sample.color = colors.Evaluate(random.Value()) * colorOverLife.Evaluate(life);
    return sample;
}

Renderer::Geometry ParticleSystem::GeometryFor(const View& view) {
    if (m_particles.empty()) return {};
    const Sprite* picture = std::get_if<Sprite>(material.Find("_MainTex"));
    // The built-in texture only fills in for a missing picture; a model keeps its material as it
    // is.
    if (!model && !(picture && *picture)) material.SetTexture("_MainTex", ParticleTexture(look));

    // Billboards depend on the view, so the mesh is rebuilt for each call.
    m_mesh.Clear();
    for (const Particle& particle : m_particles) {
        const Sample sample = SampleOf(particle);
        if (sample.size <= 0) continue;
        if (model) {
            const Mat4 pose = Compose(sample.position, AngleAxis(sample.angle, sample.axis), Vec3(sample.size));
            m_mesh.Edit().Append(model->Data(), pose, sample.color);
        } else {
            AddBillboard(sample, view);
        }
    }
    return {&m_mesh};
}

void ParticleSystem::AddBillboard(const Sample& sample, const View& view) {
    const Quat plane = facing == ParticleFacing::Ground ? Euler(90, 0, 0) : view.rotation;
    float turn = sample.angle;
    if (facing == ParticleFacing::Velocity) {
        const Vec3 seen = Inverse(plane) * sample.velocity;
        // A positive turn about forward takes up toward the left, hence the minus. A particle
        // flying right on the screen gets -90, which points the picture's top to the right.
        turn = std::atan2(-seen.x, seen.y) * kRadToDeg;
    }
    const Quat turned = plane * AngleAxis(turn, kForward);
    const Vec3 right = turned * kRight * sample.size;
    // `stretch` lengthens the picture along its own up, which for ParticleFacing::Velocity is the
    // direction of flight.
    const Vec3 up = turned * kUp * (sample.size * stretch);
    // Leaning back toward a camera that looks down, the picture would be cut off by the floor.
    const float lift = facing == ParticleFacing::Ground ? 0 : std::max(-view.Forward().y, 0.0f) * sample.size / 2;
    const Vec3 center = sample.position - view.Forward() * lift;

    MeshData& data = m_mesh.Edit();
    // Corners are numbered across the whole mesh, so the triangles start after the particles
    // already added: the second billboard uses 4, 5, 6 and 4, 6, 7.
    const int first = static_cast<int>(data.positions.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        data.positions.push_back(center + right * (corner.x - 0.5f) + up * (corner.y - 0.5f));
        data.uvs.push_back(corner);
        data.colors.push_back(sample.color);
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) data.triangles.push_back(first + corner);
}

Bounds ParticleSystem::WorldBounds() const {
    std::optional<Bounds> bounds;
    for (const Particle& particle : m_particles) {
        const Sample sample = SampleOf(particle);
        const Bounds box = Bounds::FromCenter(sample.position, Vec3(sample.size));
        if (!bounds) bounds = box;
        bounds->Include(box);
    }
    // Without particles, the bounds shrink to the object's position.
    return bounds.value_or(Bounds::FromCenter(Object().Position(), Vec3(0)));
}

}  // namespace smudgery
