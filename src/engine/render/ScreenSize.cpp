/*
 * Splits the text at its first "x" and reads each half as a whole number, with one message for
 * whatever is wrong.
 */
#include "engine/render/ScreenSize.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace smudgery {
namespace {

constexpr int kShortestSide = 16;
constexpr int kLongestSide = 8192;

bool ReadSide(std::string_view text, int& side) {
    const char* end = text.data() + text.size();
    // The number must use up the whole text, so "720p" and "720x2" are refused.
    return std::from_chars(text.data(), end, side).ptr == end && side >= kShortestSide && side <= kLongestSide;
}

}  // namespace

Vec2i ParseScreenSize(std::string_view text) {
    const size_t cross = text.find('x');
    Vec2i size;
    if (cross != text.npos && ReadSide(text.substr(0, cross), size.x) && ReadSide(text.substr(cross + 1), size.y))
        return size;
    throw std::invalid_argument(
        fmt::format("'{}' is no size like 1280x720, with sides from {} to {}", text, kShortestSide, kLongestSide));
}

}  // namespace smudgery
