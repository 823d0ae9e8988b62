#pragma once

#include <string>
#include <system_error>
#include <vector>

#include "engine/scene/Component.h"

namespace smudgery {

class Camera;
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
    /// The notice lies here, or no longer: the parts of the screen that give way for it move aside only meanwhile.
    void Take();
    void Release();

private:
    /// A part of the screen, or a camera, that makes room while the notice lies here, in one way wide and in another
    /// upright.
    struct GiveWay {
        /// A part moves by `move`, grows by `scale` about its pivot, and its upper right corner comes in by `trim`. A
        /// camera tips up by `turn` degrees and sees `fieldOfView` degrees more.
        struct Shape {
            static void Describe(Schema<Shape>& schema);

            Vec2 move{0};
            float scale = 1;
            Vec2 trim{0};
            float turn = 0;
            float fieldOfView = 0;
        };

        static void Describe(Schema<GiveWay>& schema);

        /// Gives what the shape asks for in this share of it, from 0 to 1, less what is given already.
        void FitCamera(const Shape& full, float share);
        void FitPart(const Shape& full, float share, bool upright);

        Ref<RectTransform> part;
        Ref<Camera> camera;
        Shape wide;
        Shape upright;
        /// What it has given now. A rectangle keeps its place and size for each way the screen is turned, so a move or
        /// trim made in one is undone only once the screen is turned so again; the scale is one for both. So a part
        /// that moves or trims has a position, and where it trims an inset or size, of its own upright.
        Vec2 moved[2] = {Vec2(0), Vec2(0)};
        Vec2 trimmed[2] = {Vec2(0), Vec2(0)};
        float scaled = 1;
        float turned = 0;
        float widened = 0;
    };

    void OnLateFrame() override;
    /// Brings every part in line with whether the notice lies here, for the way the screen is turned now.
    void Fit();

    /// Of the places shown at once, as those of a panel and of the screen under it, the notice takes the highest.
    int m_rank = 0;
    bool m_underControls = false;
    std::vector<GiveWay> m_givesWay;
    /// Real seconds over which they give way and come back, so that a camera doesn't jump; at once where it is 0.
    float m_easing = 0;
    bool m_taken = false;
    /// How far they have given way, from 0 to 1.
    float m_share = 0;
};

}  // namespace smudgery
