// Cutting a message box's text to what it can show.
#include "platform/notice_text.h"

namespace vowlix {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// The length of the UTF-8 character at `pos`; 1 for a byte that does not
// start a valid sequence. Only the shape is checked: a cut after a
// well-formed lead and its continuation bytes splits no character.
std::size_t CharLength(std::string_view text, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    if (length == 1 || text.size() - pos < length) return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[pos + i]))) return 1;
    }
    return length;
}

}  // namespace

std::string NoticeText(std::string_view text, const NoticeLimits& limits)
{
    std::size_t characters = 0;
    std::size_t lines = 1;
    std::size_t run = 0;
    std::size_t lastBreak = 0;  // where the last line break starts
    std::size_t lineStart = 0;  // and where the line after it starts
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        const bool lineBreak = c == '\r' || c == '\n';
        if (lineBreak && lines == limits.lines) break;
        if (!lineBreak && (characters == limits.characters || run == limits.unbrokenRun)) break;
        std::size_t length = CharLength(text, pos);
        if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') length = 2;
        run = lineBreak || c == ' ' || c == '\t' ? 0 : run + 1;
        ++characters;
        if (lineBreak) {
            ++lines;
            lastBreak = pos;
            lineStart = pos + length;
        }
        pos += length;
    }
    if (pos == text.size()) return std::string(text);
    // A mark alone on a line of its own would read as a line of the text.
    const std::size_t shown = pos == lineStart && pos > 0 ? lastBreak : pos;
    std::string result(text.substr(0, shown));
    result += kNoticeGoesOn;
    return result;
}

}  // namespace vowlix
