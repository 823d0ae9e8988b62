#pragma once

#include <string>

#include "engine/math/Color.h"
#include "foundation/TimedDisablers.h"

namespace smudgery {

class Image;
class Player;
class Text;

/// The banner that tells who is out of a battle royale.
class EliminatedMessage : public DisableInSeconds {
public:
    static void Describe(Schema<EliminatedMessage>& schema);

    void SetUpMessage(const std::string& text, const Color& color, const Player& player);

private:
    Ref<Text> m_text;
    Ref<Image> m_iconBack;
    Ref<Image> m_skillIcon;
};

}  // namespace smudgery
