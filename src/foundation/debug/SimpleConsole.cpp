/*
 * Draws a scrollable message console with channel filters in immediate mode. While it is active,
 * each pass wraps the waiting messages into lines, picks those that the filter lets through, draws
 * a window of them and then handles buttons and keys. Input therefore changes the state that the
 * next pass draws. Channels hold indices into the common list of lines, so the two must be filled
 * and cleared together.
 */
#include "foundation/debug/SimpleConsole.h"

#include <numeric>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Gui.h"
#include "foundation/text/Parse.h"

namespace smudgery {
namespace {

constexpr int kSmallestFont = 16;
constexpr int kFontSizesPerScreen = 32;
constexpr size_t kLastChannelBracket = 31;
constexpr int kLinesPerWheelNotch = 10;
constexpr float kSecondPressSeconds = 1;

float ButtonWidth() { return static_cast<float>(Screen::Width() / 10); }
// At least 1, because the channel list divides by it.
float ButtonHeight() { return static_cast<float>(std::max(Screen::Height() / 12, 1)); }

/// A button whose left edge is `column` button widths from the right of the screen.
Rect ButtonAt(int column, float y, int widths = 1) {
    return {Screen::Width() - column * ButtonWidth(), y, widths * ButtonWidth(), ButtonHeight()};
}

// "[Net] lost" gives "Net". A missing bracket is found at npos, which is past the limit too, so
// one comparison covers both cases. Names can have up to 30 characters.
std::optional<std::string> ChannelOf(const std::string& message) {
    const size_t close = message.find(']');
    if (!message.starts_with('[') || close > kLastChannelBracket) return std::nullopt;
    return message.substr(1, close - 1);
}

}  // namespace

void SimpleConsole::OnGUI(int topHeight) {
    Gui::SetFontSize(std::max(kSmallestFont, Screen::Height() / kFontSizesPerScreen));
    if (debugActive) RenderConsoleDebug(topHeight);
}

std::vector<std::string> SimpleConsole::SplitAtWordWrap(const Rect& area, std::string_view text) {
    return Gui::WrapLines(text, area.width);
}

void SimpleConsole::RenderConsoleDebug(int topHeight) {
    // The area must be set before messages are taken in, since they are wrapped to its width.
    // Lines wrapped earlier keep their old breaks.
    SetRect(0, topHeight, Screen::Width(), Screen::Height() - topHeight);
    TakeInMessages();

    const std::vector<int> offer = LinesOnOffer();
    const int offered = static_cast<int>(offer.size());
    const int rows = std::max(FloorToInt((rect.height - Gui::BoxBorder()) / Gui::LineHeight()), 0);
    if (consoleScrollAuto) consoleStartingLine = std::max(offered - rows, 0);
    DrawLines(offer, rows);

    const int byButton = DrawScrollButtons(rows);
    DrawChannelButtons();
    // A scroll button takes precedence: the keys aren't read at all in that pass.
    Scroll(byButton != 0 ? byButton : ReadKeys(rows), offered, rows);
    if (!consoleScrollAuto) consoleScrollAuto = Gui::Button(ButtonAt(1, Screen::Height() - ButtonHeight()), "BOTTOM");
}

void SimpleConsole::TakeInMessages() {
    // The channel is read from the whole message, so every line that it is split into belongs to
    // it. The size before the push is the index of the new line.
    for (const std::string& message : std::exchange(consoleTextNewLines, {})) {
        const std::optional<std::string> channel = ChannelOf(message);
        for (const std::string_view part : Split(message, '\n')) {
            for (std::string& line : SplitAtWordWrap(rect, part)) {
                if (channel) consoleChannelLines[*channel].push_back(static_cast<int>(consoleTextLines.size()));
                consoleTextLines.push_back(std::move(line));
            }
        }
    }
}

std::vector<int> SimpleConsole::LinesOnOffer() const {
    std::vector<int> offer;
    if (channelNameSelected.empty()) {
        offer.resize(consoleTextLines.size());
        std::iota(offer.begin(), offer.end(), 0);
        return offer;
    }
    for (const auto& [channel, lines] : consoleChannelLines) {
        if (channelNameSelected.contains(channel)) offer.insert(offer.end(), lines.begin(), lines.end());
    }
    // Joining the channels' lists breaks the order of arrival: {0, 3} and {1} give 0, 3, 1.
    // Sorting the indices restores it. Lines without a channel are left out while a filter is on.
    std::ranges::sort(offer);
    return offer;
}

void SimpleConsole::DrawLines(const std::vector<int>& offer, int rows) {
    m_shownText.clear();
    const int end = std::min(consoleStartingLine + rows, static_cast<int>(offer.size()));
    for (int i = consoleStartingLine; i < end; ++i) m_shownText += consoleTextLines[offer[i]] + '\n';
    Gui::Box(rect, m_shownText);
}

int SimpleConsole::DrawScrollButtons(int rows) {
    if (consoleStartingLine > 0 && Gui::Button(ButtonAt(1, rect.y), "TOP")) ScrollToTop();
    const bool up = Gui::Button(ButtonAt(1, rect.y + 2 * ButtonHeight()), "UP");
    const bool down = Gui::Button(ButtonAt(1, rect.y + 4 * ButtonHeight()), "DOWN");
    // The difference of the two flags is -1, 0 or 1, so a press moves by a full page.
    return (down - up) * rows;
}

void SimpleConsole::DrawChannelButtons() {
    const bool filtering = !channelNameSelected.empty();
    if (Gui::Button(ButtonAt(4, rect.y, 2), "CHANNELS", filtering ? kGreen : kWhite)) showChannelList ^= true;
    if (!showChannelList) return;

    // The first row belongs to the button above.
    const int perColumn = std::max(FloorToInt(rect.height / ButtonHeight()) - 1, 1);
    int index = 0;
    for (const auto& [channel, lines] : consoleChannelLines) {
        // Fills columns from top to bottom, then moves two button widths to the left. With 5 per
        // column, index 7 lands in the second column, third place.
        const Rect place = ButtonAt(3 + 2 * (index / perColumn), rect.y + (1 + index % perColumn) * ButtonHeight(), 2);
        const Color stateColor = channelNameSelected.contains(channel) ? kGreen : kRed;
        // Toggles the channel: erase returns 0 when it wasn't selected, and only then is it
        // inserted.
        if (Gui::Button(place, channel, filtering ? stateColor : kWhite) && channelNameSelected.erase(channel) == 0) {
            channelNameSelected.insert(channel);
        }
        ++index;
    }
}

int SimpleConsole::ReadKeys(int rows) {
    if (Input::KeyPressed(Key::Home)) ScrollToTop();
    if (Input::KeyPressed(Key::End)) consoleScrollAuto = true;
    if (Input::KeyPressed(Key::Delete)) ClearOnSecondPress();
    const int lines = Input::KeyPressed(Key::Down) - Input::KeyPressed(Key::Up);
    const int pages = Input::KeyPressed(Key::PageDown) - Input::KeyPressed(Key::PageUp);
    // Positive amounts go down. Home, End and Delete have already acted on the state directly and
    // add nothing here.
    return lines + pages * rows - TruncateToInt(Input::Wheel() * kLinesPerWheelNotch);
}

void SimpleConsole::ClearOnSecondPress() {
    // Each press replaces the stored time, so a late second press counts as a new first one.
    // Presses at 10.0 and 10.8 clear the console; presses at 10.0 and 11.5 don't.
    const std::optional<float> firstPress = std::exchange(lastCleanConsoleTime, Time::Real());
    if (!firstPress || Time::Real() - *firstPress > kSecondPressSeconds) return;
    consoleTextLines.clear();
    consoleChannelLines = {};
    channelNameSelected.clear();
    consoleStartingLine = 0;
}

void SimpleConsole::ScrollToTop() {
    consoleStartingLine = 0;
    // Otherwise the next pass would jump back to the end.
    consoleScrollAuto = false;
}

void SimpleConsole::Scroll(int amount, int offered, int rows) {
    if (amount < 0) {
        consoleScrollAuto = offered < rows;
        consoleStartingLine = std::max(consoleStartingLine + amount, 0);
    } else if (amount > 0 && amount < offered) {
        consoleStartingLine += amount;
        consoleScrollAuto = consoleStartingLine > offered - rows;
        if (consoleScrollAuto) consoleStartingLine = std::max(offered - rows, 0);
    }
}

}  // namespace smudgery
