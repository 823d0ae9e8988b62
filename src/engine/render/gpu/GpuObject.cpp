/*
 * Creates and deletes graphics objects of six kinds behind one shared handle. A GpuObject holds a
 * shared pointer straight to the number inside an OwnedName, so copies of it share one object and
 * the last copy to go deletes it. OwnedName also watches the context's lifetime, without
 * prolonging it.
 */
#include "engine/render/gpu/GpuObject.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/Gpu.h"

namespace smudgery {
namespace {

using Kind = GpuObject::Kind;

GLuint Create(Kind kind) {
    GLuint name = 0;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

struct OwnedName {
    OwnedName(Kind ofKind, std::weak_ptr<void> inContext)
        : kind(ofKind), context(std::move(inContext)), name(Create(ofKind)) {}
    OwnedName(const OwnedName&) = delete;

    ~OwnedName() {
        // A context takes its objects with it, so their names mean nothing once it is gone and
        // must not reach a delete call.
        if (context.expired()) return;
        switch (kind) {
            case Kind::Buffer: glDeleteBuffers(1, &name); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
            case Kind::Texture: glDeleteTextures(1, &name); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
            case Kind::Program: glDeleteProgram(name); break;
        }
    }

    Kind kind;
    std::weak_ptr<void> context;
    GLuint name;
};

}  // namespace

GpuObject::GpuObject(Kind kind) {
    const auto owned = std::make_shared<OwnedName>(kind, Gpu::Get().Lifetime());
    m_name = {owned, &owned->name};
}

}  // namespace smudgery
