#pragma once

#include <string>

#include "engine/assets/Codec.h"
#include "engine/render/Texture.h"

namespace smudgery {

/// Names a picture, `icons/NAME.svg`, or none. Authored as that name. Cheap to copy.
class Sprite {
public:
    Sprite() = default;
    /// A picture that is missing or broken is reported once, when first needed, and shows as nothing.
    explicit Sprite(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    explicit operator bool() const { return !m_name.empty(); }
    bool operator==(const Sprite&) const = default;

    /// The width and height that the file states; zero for none.
    Vec2 Size() const;

    /// The picture, upright (its top at v = 1) and in its own proportions, with enough pixels to be shown `pixels`
    /// large. Sizes go in steps and are kept for the run, so this may be asked every frame. Null for none.
    TexturePtr TextureFor(Vec2 pixels, bool repeat = false) const;

private:
    std::string m_name;
};

void Read(const DataNode& node, Sprite& sprite, const ReadContext& context);

}  // namespace smudgery
