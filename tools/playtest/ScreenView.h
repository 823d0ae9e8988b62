#pragma once

#include <string>
#include <vector>

#include "engine/ui/CanvasItem.h"

namespace smudgery {

/// The interface as a player sees it in this frame.
class ScreenView {
public:
    struct Target {
        Vec2 point;
        /// Why it can't be touched there; empty when it can.
        std::string obstacle;
        bool interactable = false;
    };

    ScreenView();

    std::vector<std::string> Texts() const;
    /// The object names of the controls that would answer a tap.
    std::vector<std::string> Controls() const;

    /// The first control of that object name, or else of that label, that can be touched; failing that, the first.
    Target FindControl(const std::string& name) const;
    bool CanUse(const std::string& name) const;
    /// The middle of what shows of the first object of that name.
    Target FindElement(const std::string& name) const;

private:
    Target Aim(const CanvasItem& control) const;

    std::vector<CanvasItem> m_items;
};

}  // namespace smudgery
