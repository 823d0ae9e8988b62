#pragma once

#include <memory>

namespace smudgery {

/// Owns the name of a buffer, texture or the like in the graphics context, and may outlive that context.
class GpuObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    GpuObject() = default;
    /// Creates the object, and a context first if there is none.
    explicit GpuObject(Kind kind);

    unsigned Name() const { return m_name ? *m_name : 0; }
    explicit operator bool() const { return m_name != nullptr; }

private:
    std::shared_ptr<const unsigned> m_name;
};

}  // namespace smudgery
