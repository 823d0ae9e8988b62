/*
 * Makes an object burst into its rigid bodies and fade. OnCreate records the pose and the outward
 * push of each piece, Explode applies the pushes and starts the timer, and OnLateFrame turns the
 * time left into alpha until the object is switched off. OnDisable then puts the pieces back, so
 * that the next burst starts whole.
 */
#include "characters/projectiles/Corpse.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/renderers/Renderer.h"

namespace smudgery {

static const Registration<Corpse> registration;

void Corpse::Describe(Schema<Corpse>& schema) {
    schema.Field("m_explosionPosition", &Corpse::m_explosionPosition)
        .Field("m_explosionForce", &Corpse::m_explosionForce)
        .Field("m_duration", &Corpse::m_duration);
}

void Corpse::OnCreate() {
    for (const Ref<RigidBody>& body : Object().GetAllInChildren<RigidBody>()) {
        const SceneObject& piece = body->Object();
        const Vec3 force = Normalized(piece.Position() - m_explosionPosition->Position()) * m_explosionForce;
        m_pieces.push_back({body, force, piece.LocalPosition(), piece.LocalRotation()});
    }
    m_renderers = Object().GetAllInChildren<Renderer>();
    for (const Ref<Renderer>& renderer : m_renderers) {
        // The fade works through alpha, which an opaque material would not show.
        renderer->material.MakeTransparent();
        if (renderer->material.Has("_OutlineColor")) renderer->material.SetColor("_OutlineColor", kBlack);
    }
}

void Corpse::Explode() {
    m_timer = m_duration;
    for (const Piece& piece : m_pieces) piece.body->AddImpulseAt(piece.force, m_explosionPosition->Position());
}

void Corpse::OnLateFrame() {
    m_timer -= Time::Delta();
    // Runs from 1 down to 0: with a duration of 1 and 0.25 s left, alpha is 0.25.
    const float alpha = InverseLerp(0, m_duration, m_timer);
    for (const Ref<Renderer>& renderer : m_renderers) {
        renderer->material.SetColor(renderer->material.GetColor().WithAlpha(alpha));
    }
    if (m_timer <= 0) Object().SetActive(false);
}

void Corpse::OnDisable() {
    for (const Piece& piece : m_pieces) {
        // A body may be destroyed before its corpse is disabled.
        if (!piece.body) continue;
        piece.body->Object().SetLocalPosition(piece.startPosition);
        piece.body->Object().SetLocalRotation(piece.startRotation);
    }
}

}  // namespace smudgery
