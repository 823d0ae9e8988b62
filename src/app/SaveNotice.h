#pragma once

#include <string>
#include <system_error>

#include "engine/scene/Component.h"

namespace smudgery {

class NoticePlace;
class RectTransform;
class Text;

/// Tells the player for a few seconds that their progress can't be kept, and why: at start when the save file can't be
/// read, and when a write first fails. At start it also tells them when their save file held nothing that the game
/// could read, so that they start afresh. It lies in the place that the open screen keeps for it, and takes no touch,
/// so that it never keeps the player from a control below it.
class SaveNotice : public Component {
public:
    static void Describe(Schema<SaveNotice>& schema);

    static constexpr float kShownSeconds = 6;
    static constexpr const char* kTemplate = "UI/PF_SaveNotice";

    /// Puts the notice in the run, hidden until it has something to say; once is enough.
    static void Open();

    /// Why the save file can't be read, or why a write failed, in the player's words.
    static std::string ReadCause(const std::error_code& code);
    static std::string WriteCause(const std::error_code& code);

    bool IsShown() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    /// Over the place that the open screen keeps for it, or where the template puts it.
    void Place();
    void Show(const std::string& title, const std::string& words);
    void ShowNotKept(const std::string& cause);
    void Hide();

    Ref<SceneObject> m_panel;
    Ref<NoticePlace> m_place;
    Vec2 m_usualPosition;
    Vec2 m_usualSize;
    Ref<Text> m_title;
    Ref<Text> m_cause;
    float m_secondsLeft = 0;
    /// A failed write is told of once; a refused save file counts as one.
    bool m_writeFailureTold = false;
};

/// Keeps a part of its screen free for the save notice, clear of every heading, banner, figure and control there at
/// each size; the notice takes its rectangle.
class NoticePlace : public Component {
public:
    static void Describe(Schema<NoticePlace>& schema);

    int rank() const { return m_rank; }
    /// Whether it is free now: a place where the on-screen controls lie in play is free only while they are away.
    bool IsFree() const;
    /// The notice lies here, or no longer: the part of the screen that gives way for it moves aside only meanwhile.
    void Take();
    void Release();

private:
    void OnLateFrame() override;
    void UndoShift();

    /// Of the places shown at once, as those of a panel and of the screen under it, the notice takes the highest.
    int m_rank = 0;
    bool m_underControls = false;
    /// While the notice lies here, the top of this rectangle comes down by so much, wide or upright. One that stretches
    /// gets shorter; one of a fixed size shrinks, with its bottom where it was.
    Ref<RectTransform> m_givesWay;
    float m_room = 0;
    float m_uprightRoom = 0;
    bool m_taken = false;
    /// What was given way by, while it is taken; undone as it was done.
    float m_given = 0;
    float m_shrunk = 1;
    float m_shift = 0;
    bool m_shiftUpright = false;
};

}  // namespace smudgery
