#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

/// The ears, on a camera: a sound is loudest in the middle of its view. The one enabled last counts; without any, all
/// sounds are equally loud.
class AudioListener : public Component {
public:
    struct Placement {
        float volume = 1;
        /// From -1, left, to 1, right.
        float pan = 0;
    };

    static void Describe(Schema<AudioListener>& schema);

    static Placement Place(const Vec3& source);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Distances from the middle of the view between which sounds fade.
    float m_near = 7;
    float m_far = 24;
};

}  // namespace smudgery
