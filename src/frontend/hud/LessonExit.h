#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

/// The way out of a lesson while it is played: there only for a player who opened the lessons from the main menu, and
/// leads back there.
class LessonExit : public Component {
public:
    static void Describe(Schema<LessonExit>& schema);

    void OnLeave();

private:
    void OnCreate() override;
};

}  // namespace smudgery
