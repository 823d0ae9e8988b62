/*
 * Maps the authored keys of a particle system onto the members of its settings. Describe names
 * each pair for the schema, and Read fills a range from a node. Ranges are kept as ranges after
 * loading; a number is drawn only when Pick is called with a random stream.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/assets/Schema.h"
#include "engine/math/Random.h"
#include "engine/render/shapes/MeshBuilder.h"

namespace smudgery {

float FloatRange::Pick(RandomStream& random) const { return random.Range(min, max); }

void Read(const DataNode& node, FloatRange& range, const ReadContext&) {
    // The node is read as a vector, whose x becomes min and y max, in the order written: [0.5, 2]
    // gives min 0.5 and max 2.
    const Vec2 ends = ReadAs<Vec2>(node);
    range = {ends.x, ends.y};
}

void ParticleSettings::Describe(Schema<ParticleSettings>& schema) {
    using S = ParticleSettings;
    schema.Field("playOnEnable", &S::playOnEnable).Field("loop", &S::loop).Field("delay", &S::delay);
    schema.Field("duration", &S::duration).Field("burst", &S::burst).Field("rate", &S::rate);
    schema.Field("ratePerUnit", &S::ratePerUnit).Field("maxParticles", &S::maxParticles);

    schema.Field("emitter", &S::emitter).Field("radius", &S::radius).Field("angle", &S::angle).Field("box", &S::box);
    schema.Field("worldSpace", &S::worldSpace);

    schema.Field("lifetime", &S::lifetime).Field("speed", &S::speed).Field("size", &S::size);
    schema.Field("rotation", &S::rotation).Field("spin", &S::spin).Field("velocity", &S::velocity);
    schema.Field("gravity", &S::gravity).Field("drag", &S::drag).Field("orbit", &S::orbit).Field("floor", &S::floor);

    schema.Field("colors", &S::colors).Field("colorOverLife", &S::colorOverLife);
    schema.Field("sizeOverLife", &S::sizeOverLife).Field("look", &S::look).Field("facing", &S::facing);
    schema.Field("stretch", &S::stretch).Field("model", &S::model);
}

}  // namespace smudgery
