/*
 * Runs the entry of one line of text. Open makes it from a template and captures the keyboard,
 * UiSystem passes typed input to whatever Current returns, and closing hides the entry and lets
 * the keyboard go. The latest entry is kept after it closes, so that its text and status can still
 * be read, until the next Open destroys it.
 */
#include "engine/ui/controls/TextEntry.h"

#include <utf8.h>

#include "engine/assets/Assets.h"
#include "engine/core/TextRules.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/TextLayout.h"

namespace smudgery {
namespace {

const Registration<TextEntry> registration;

constexpr float kBlinkPeriod = 1;

struct LatestEntry {
    Ref<TextEntry> entry;
};

}  // namespace

void TextEntry::Describe(Schema<TextEntry>& schema) {
    schema.Field("label", &TextEntry::m_label)
        .Field("caret", &TextEntry::m_caret)
        .Field("selection", &TextEntry::m_selection);
    schema.Action("Confirm", &TextEntry::Confirm).Action("Cancel", &TextEntry::Cancel);
}

Ref<TextEntry> TextEntry::Open(std::string text, int limit, std::u32string refused) {
    Ref<TextEntry>& latest = Service<LatestEntry>().entry;
    if (latest) {
        // Tells whoever still reads the old entry that it was cut off. One that had already
        // finished keeps its status.
        latest->Close(Status::LostFocus);
        latest->Object().Destroy();
    }
    const Ref<SceneObject> entry = Assets::Template("UI/TextEntry");
    // Its failure to load has been reported; the text then can't be changed.
    latest = entry ? entry->Instantiate().Get<TextEntry>() : nullptr;
    if (!latest) return nullptr;
    latest->m_limit = limit;
    latest->m_refused = std::move(refused);
    // Passing through Type applies the limit and the refused characters to the opening text too.
    // Type also drops the selection, so it has to be set afterwards and shown again.
    latest->Type(text);
    latest->m_selected = true;
    latest->Show();
    // Must follow the closing of the previous entry, whose OnDisable releases the keyboard.
    Service<InputSystem>().CaptureKeyboard(true);
    return latest;
}

Ref<TextEntry> TextEntry::Current() {
    const Ref<TextEntry> latest = Service<LatestEntry>().entry;
    return latest && latest->m_status == Status::Visible ? latest : nullptr;
}

void TextEntry::Type(std::string_view characters) {
    // The first input after opening replaces the whole text; `exchange` makes sure that the next
    // one adds to it.
    if (std::exchange(m_selected, false)) m_text.clear();
    m_text = TypedLine(m_text + std::string(characters), m_limit, m_refused);
    Show();
}

void TextEntry::Erase() {
    if (std::exchange(m_selected, false)) m_text.clear();
    auto end = m_text.end();
    // Steps back over a whole code point, so erasing from "aé" removes two bytes and leaves "a".
    // An empty text is skipped because `prior` throws when there is nothing before the iterator.
    if (!m_text.empty()) utf8::prior(end, m_text.begin());
    m_text.erase(end, m_text.end());
    Show();
}

void TextEntry::OnFrame() {
    // Shown in the first half of every second of real time, and hidden while the text is selected.
    m_caret->Object().SetActive(!m_selected && Repeat(Time::Real(), kBlinkPeriod) < kBlinkPeriod / 2);
}

void TextEntry::OnPause(bool paused) {
    if (paused) Close(Status::LostFocus);
}

void TextEntry::OnDisable() {
    if (m_status == Status::Visible) m_status = Status::LostFocus;
    Service<InputSystem>().CaptureKeyboard(false);
}

void TextEntry::Close(Status status) {
    if (m_status != Status::Visible) return;
    // Set before the object is hidden, because OnDisable turns an entry that is still Visible into
    // LostFocus.
    m_status = status;
    Object().SetActive(false);
}

void TextEntry::Show() {
    m_label->SetText(m_text);
    const Vec2 box = RectTransform::RectOf(m_label->Object()).Size();
    // Measured without wrapping and with shrinking, as a Text is drawn by default. A label set up
    // otherwise would put the caret and the selection off its text.
    const float width = TextLayout({m_text, m_label->fontSize(), box, false, true}).Extent().x;
    // Half the width from the anchor is the right end of centred text: 60 for a text 120 wide.
    m_caret->SetAnchoredPosition({width / 2, 0});
    m_selection->SetWidth(width);
    m_selection->Object().SetActive(m_selected && !m_text.empty());
}

}  // namespace smudgery
