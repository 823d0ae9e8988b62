#include "arena/projection/SplatCreator.h"

#include "characters/Player.h"
#include "engine/assets/Schema.h"

namespace smudgery {

static const Registration<SplatCreator> registration;

void SplatCreator::Describe(Schema<SplatCreator>& schema) { schema.Field("m_splatScale", &SplatCreator::m_splatScale); }

void SplatCreator::SetPlayer(Ref<Player> player) {
    m_player = player;
    m_splatScale = player->GetPaintAreaScale();
}

}  // namespace smudgery
