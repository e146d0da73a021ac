// Fuzzes BoxLines: the lines, with the breaks between them, give back the
// text; a final break adds no line.
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "puzzle/box_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const auto lines = vowlix::BoxLines(text);

    std::size_t breaks = 0;
    for (const char c : text) breaks += c == '\n';
    const bool endsWithBreak = !text.empty() && text.back() == '\n';
    FUZZ_CHECK(lines.size() == breaks + (text.empty() || endsWithBreak ? 0 : 1));

    // Walk the text: each line sits where the last one's break ended, and is
    // followed by LF, by CR LF, or by the end of the text.
    std::size_t pos = 0;
    for (const std::string_view line : lines) {
        FUZZ_CHECK(line.data() == text.data() + pos);
        FUZZ_CHECK(line.find('\n') == std::string_view::npos);
        pos += line.size();
        const std::string_view rest = text.substr(pos);
        if (rest.empty()) break;
        if (rest.substr(0, 2) == "\r\n") {
            pos += 2;
        } else {
            FUZZ_CHECK(rest[0] == '\n');
            FUZZ_CHECK(line.empty() || line.back() != '\r');
            pos += 1;
        }
    }
    FUZZ_CHECK(pos == text.size());
    return 0;
}
