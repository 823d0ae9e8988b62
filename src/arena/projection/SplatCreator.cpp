/*
 * Turns the marker's transform into a splat and queues it with SplatManagerSystem. Authored data
 * reaches the same path through the "AddSplat" action, with a colour as the mask. SetPlayer ties
 * later splats to a player's id and scale; without a player the id is 0.
 */
#include "arena/projection/SplatCreator.h"

#include "arena/projection/SplatManagerSystem.h"
#include "characters/Player.h"
#include "engine/assets/Schema.h"

namespace smudgery {

static const Registration<SplatCreator> registration;

void SplatCreator::Describe(Schema<SplatCreator>& schema) {
    schema.Field("m_splatScale", &SplatCreator::m_splatScale)
        .Field("m_splattype", &SplatCreator::m_splattype)
        .Field("m_splatObject", &SplatCreator::m_splatObject)
        .Field("m_splatsX", &SplatCreator::m_splatsX)
        .Field("m_splatsY", &SplatCreator::m_splatsY)
        .Action("AddSplat", &SplatCreator::AddSplatOfColor);
}

void SplatCreator::SetPlayer(Ref<Player> player) {
    m_player = player;
    m_splatScale = player->GetPaintAreaScale();
}

void SplatCreator::AddSplat(const Vec4& color) {
    // Comes first because the matrices below are read from the marker after scaling.
    m_splatObject->SetLocalScale(Vec3(m_splatScale));
    // A splat without a size has no inverse matrix, and would spoil every texel.
    if (glm::determinant(m_splatObject->LocalToWorld()) == 0) return;
    // The size of one atlas cell in texture coordinates. With a 4 by 4 grid it is 0.25, so cell
    // (0, 4) gets the offset (0, 1), a whole repeat of the atlas.
    const Vec2 cell = 1.0f / Vec2(m_splatsX, m_splatsY);
    SplatManagerSystem::instance().AddSplat({.splatMatrix = glm::inverse(m_splatObject->LocalToWorld()),
                                             .channelMask = color,
                                             .scaleBias = Vec4(cell, m_splattype * cell),
                                             .playerId = m_player ? m_player->id() : 0});
}

}  // namespace smudgery
