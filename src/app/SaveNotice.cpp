/*
 * Tells the player when the saved progress can't be read or written, in a panel that outlives
 * scene changes. OnCreate deals with trouble found while loading, and OnFrame watches for the
 * first failed write and counts down the time shown. While the panel is up, each late step moves
 * it to the best free NoticePlace of the scene. A place that is taken makes its listed parts and
 * cameras give way by a share from 0 to 1, and gives the room back when released.
 */
#include "app/SaveNotice.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/Schema.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/touch/TouchControls.h"
#include "profile/ProfileManager.h"

namespace smudgery {

static const Registration<SaveNotice> registration;
static const Registration<NoticePlace> placeRegistration;

void NoticePlace::Describe(Schema<NoticePlace>& schema) {
    schema.Field("m_rank", &NoticePlace::m_rank)
        .Field("m_underControls", &NoticePlace::m_underControls)
        .Field("m_givesWay", &NoticePlace::m_givesWay)
        .Field("m_easing", &NoticePlace::m_easing);
}

void NoticePlace::GiveWay::Describe(Schema<GiveWay>& schema) {
    schema.Field("part", &GiveWay::part).Field("camera", &GiveWay::camera);
    schema.Field("wide", &GiveWay::wide).Field("upright", &GiveWay::upright);
}

void NoticePlace::GiveWay::Shape::Describe(Schema<Shape>& schema) {
    schema.Field("move", &Shape::move).Field("scale", &Shape::scale).Field("trim", &Shape::trim);
    schema.Field("turn", &Shape::turn).Field("fieldOfView", &Shape::fieldOfView);
}

// A place marked as under the controls is free only while the touch controls are off.
bool NoticePlace::IsFree() const { return !m_underControls || !TouchControls::IsOn(); }

// Without easing the share jumps to 1 here; otherwise the late steps bring it there.
void NoticePlace::Take() {
    m_taken = true;
    if (m_easing <= 0) m_share = 1;
    Fit();
}

void NoticePlace::Release() {
    m_taken = false;
    // A place that has been hidden has no frames to ease back in.
    if (m_easing <= 0 || !IsActiveAndEnabled()) m_share = 0;
    Fit();
}

void NoticePlace::OnLateFrame() {
    // Real seconds, as the notice's own.
    if (m_easing > 0) m_share = std::clamp(m_share + (m_taken ? 1 : -1) * Time::UnscaledDelta() / m_easing, 0.0f, 1.0f);
    Fit();
}

// The eased share stays within 0 and 1: 0.25 becomes 0.0625 * 2.5 = 0.156, while 0, 0.5 and 1 stay
// as they are. It can run any number of times, since the steps below apply only what has changed
// since the last call.
void NoticePlace::Fit() {
    const bool upright = Screen::IsPortrait();
    // Slow at both ends.
    const float share = m_share * m_share * (3 - 2 * m_share);
    for (GiveWay& way : m_givesWay) {
        const GiveWay::Shape& full = upright ? way.upright : way.wide;
        if (way.camera) way.FitCamera(full, share);
        if (way.part) way.FitPart(full, share, upright);
    }
}

// Only the difference from what was applied before is added, so changes that other code makes to
// the camera are kept. With a full turn of 10, going from a share of 0.5 to 0.6 turns it by 1
// more, and a share of 0 takes the whole turn back.
void NoticePlace::GiveWay::FitCamera(const Shape& full, float share) {
    if (const float turn = full.turn * share; turn != turned) {
        SceneObject& object = camera->Object();
        object.SetLocalRotation(object.LocalRotation() * Euler(turn - turned, 0, 0));
        turned = turn;
    }
    const float widen = full.fieldOfView * share;
    // std::exchange stores the new widening and hands back the old one: from 4 to 6 adds 2.
    camera->fieldOfView += widen - std::exchange(widened, widen);
}

// Trim and move are recorded separately for each orientation, and only the record of the present
// one is touched; the scale has one record for both. As in FitCamera, differences are applied, so
// a part keeps what else has moved it.
void NoticePlace::GiveWay::FitPart(const Shape& full, float share, bool upright) {
    RectTransform& area = *part;
    if (Vec2& trim = trimmed[upright]; trim != full.trim * share) {
        area.SetOffsetMax(area.offsetMax() - (full.trim * share - trim));
        trim = full.trim * share;
    }
    if (Vec2& move = moved[upright]; move != full.move * share) {
        area.SetAnchoredPosition(area.anchoredPosition() + (full.move * share - move));
        move = full.move * share;
    }
    // Scales multiply, so the step is a ratio: with a full scale of 0.8, half the share gives 0.9,
    // and the rest multiplies by 0.8 / 0.9. A scale of 0 is passed over, as it could not be
    // divided out again.
    if (const float scale = 1 + (full.scale - 1) * share; scale != scaled && scale > 0) {
        SceneObject& object = area.Object();
        object.SetLocalScale(object.LocalScale() * (scale / scaled));
        scaled = scale;
    }
}

void SaveNotice::Describe(Schema<SaveNotice>& schema) {
    schema.Field("m_panel", &SaveNotice::m_panel)
        .Field("m_title", &SaveNotice::m_title)
        .Field("m_cause", &SaveNotice::m_cause);
}

void SaveNotice::Open() {
    // Without its template, which has been reported as it failed to load, the log alone tells of it.
    if (const Ref<SceneObject> notice = Assets::Template(kTemplate)) notice->Instantiate().MakePersistent();
}

std::string SaveNotice::ReadCause(const std::error_code& code) {
    if (code == std::errc::invalid_argument) return "Something that isn't a save file is in its place.";
    if (code == std::errc::file_too_large) return "The save file is far too large to be the game's.";
    if (code == std::errc::permission_denied) return "The game may not read its save file.";
    return "The save file can't be read.";
}

std::string SaveNotice::WriteCause(const std::error_code& code) {
    // std::errc has no name for a used-up disk quota, so that one is compared by its number.
    if (code == std::errc::no_space_on_device || code == std::errc::file_too_large || code.value() == EDQUOT) {
        return "The disk is full.";
    }
    if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted ||
        code == std::errc::read_only_file_system) {
        return "The game may not write in its folder.";
    }
    // These come from a file where a folder is needed, or the other way round.
    if (code == std::errc::not_a_directory || code == std::errc::file_exists || code == std::errc::is_a_directory ||
        code == std::errc::directory_not_empty) {
        return "Something else is in the place of its files.";
    }
    if (code == std::errc::resource_unavailable_try_again) return "Another copy of the game now uses its folder.";
    return "The disk won't take what it writes.";
}

// The panel's own position and size are noted before a place can change them, for scenes that
// offer no free place. A refused save file already tells that nothing will be kept, so it also
// counts as the notice of a failed write; an unreadable file that was copied doesn't, and a later
// write failure is still told.
void SaveNotice::OnCreate() {
    if (m_panel) {
        const RectTransform& area = *m_panel->Get<RectTransform>();
        m_usualPosition = area.anchoredPosition();
        m_usualSize = area.size();
    }
    Hide();
    const ProfileManager& profiles = ProfileManager::Instance();
    if (const std::optional<std::error_code>& refusal = profiles.Refusal()) {
        m_writeFailureTold = true;
        ShowNotKept(ReadCause(*refusal));
    } else if (const std::optional<std::string>& copy = profiles.UnreadableCopy()) {
        Show("Your saved progress couldn't be read",
             "A copy of it is kept as " + *copy + ", and the game starts afresh.");
    }
}

// A write failure is told once, and after that the writes are no longer asked about. The countdown
// runs only while the panel is shown.
void SaveNotice::OnFrame() {
    // A failure waits for the notice of an unreadable save file to go, so that the player reads both.
    if (!m_writeFailureTold && !IsShown()) {
        if (const std::optional<std::error_code> failure = FirstFailedWrite(ProfileManager::kProgress)) {
            m_writeFailureTold = true;
            ShowNotKept(WriteCause(*failure));
        }
    }
    // Real seconds, so that it goes away in a paused match too.
    if (IsShown() && (m_secondsLeft -= Time::UnscaledDelta()) <= 0) Hide();
}

void SaveNotice::ShowNotKept(const std::string& cause) {
    Show("Your progress can't be saved right now", cause + " You can play on, but what you do now won't be kept.");
}

void SaveNotice::Show(const std::string& title, const std::string& words) {
    if (m_title) m_title->SetText(title);
    if (m_cause) m_cause->SetText(words);
    if (m_panel) {
        m_panel->SetActive(true);
        Place();
    }
    m_secondsLeft = kShownSeconds;
}

// The place is released before the reference to it is dropped, or its parts would never get their
// room back.
void SaveNotice::Hide() {
    if (m_place) m_place->Release();
    m_place = {};
    if (m_panel) m_panel->SetActive(false);
    m_secondsLeft = 0;
}

// Chosen anew each time, as the scene, the screen's orientation or the touch controls may have
// changed since.
void SaveNotice::OnLateFrame() {
    if (IsShown()) Place();
}

// Needs the panel, which both callers have checked. The highest rank wins, and among equals the
// one found last. Take and Release are called only when the choice changes.
void SaveNotice::Place() {
    Ref<NoticePlace> best;
    for (const Ref<NoticePlace>& place : Scene::FindAll<NoticePlace>()) {
        if (place->IsFree() && (!best || place->rank() >= best->rank())) best = place;
    }
    if (m_place != best) {
        if (m_place) m_place->Release();
        if (best) best->Take();
        m_place = best;
    }
    RectTransform& area = *m_panel->Get<RectTransform>();
    if (!best) {
        area.SetAnchoredPosition(m_usualPosition);
        area.SetSize(m_usualSize);
        return;
    }
    // The panel hangs from the middle of the canvas's top edge, and the canvas covers the screen.
    const Rect room = best->Get<RectTransform>()->ScreenRect();
    // Screen pixels are turned into canvas units. On a 1920 x 1080 screen with a factor of 2, a
    // place from (760, 900) to (1160, 1040) gives a size of 200 x 70 and a position of (0, -20):
    // centred, 20 units below the top edge.
    const float scale = Canvas::scaleFactor();
    area.SetSize(Vec2(room.width, room.height) / scale);
    area.SetAnchoredPosition(Vec2(room.Center().x - Screen::Width() / 2.0f, room.Max().y - Screen::Height()) / scale);
}

bool SaveNotice::IsShown() const { return m_panel && m_panel->IsActive(); }

}  // namespace smudgery
