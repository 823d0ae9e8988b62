#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

/// A developer's menu.
class MainMenu : public Component {
public:
    static void Describe(Schema<MainMenu>& schema);

    /// Opens tutorial map 1, 2 or 3 without the scene flow; any other index does nothing.
    void LoadTest(int index);
};

}  // namespace smudgery
