#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace smudgery {

class RectTransform;
class Text;

/// The on-screen keyboard: a panel over everything else in which the player types one line.
class TextEntry : public Component {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };

    static void Describe(Schema<TextEntry>& schema);

    /// Opens the template "UI/TextEntry" with `text` selected, so that typing replaces it. The entry can be read until
    /// the next one opens or the scene ends. `limit` counts characters; 0 sets none. Null when the template is broken.
    static Ref<TextEntry> Open(std::string text, int limit, std::u32string refused = {});
    /// The entry that is visible, if any.
    static Ref<TextEntry> Current();

    Status status() const { return m_status; }
    const std::string& text() const { return m_text; }

    /// Drops control characters, the refused ones, and whatever goes past the limit.
    void Type(std::string_view characters);
    void Erase();
    void Confirm() { Close(Status::Done); }
    void Cancel() { Close(Status::Canceled); }

private:
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnDisable() override;
    void Close(Status status);
    void Show();

    Ref<Text> m_label;
    Ref<RectTransform> m_caret;
    Ref<RectTransform> m_selection;
    std::string m_text;
    int m_limit = 0;
    std::u32string m_refused;
    bool m_selected = true;
    Status m_status = Status::Visible;
};

}  // namespace smudgery
