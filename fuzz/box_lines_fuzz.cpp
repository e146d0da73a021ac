// Fuzzes the splitting of a box's text into lines against a plain splitter
// written here: BoxLines and ForEachBoxLine give the same lines, as views
// into the text; a visit that says stop is the last; the word-at-a-time
// line-break scans agree with a byte-by-byte count.
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "puzzle/box_lines.h"

namespace {

// Lines end at LF; a CR just before the LF is not part of the line; a final
// LF adds no line; an empty text has none.
std::vector<std::string_view> PlainLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') continue;
        std::size_t end = i;
        if (end > start && text[end - 1] == '\r') --end;
        lines.push_back(text.substr(start, end - start));
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

bool SameViews(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].data() != b[i].data() || a[i].size() != b[i].size()) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    // Breaks are rare in random bytes: the first byte, when odd, makes every
    // byte below 4 a line break and every byte from 4 to 7 a CR.
    std::vector<char> buffer(bytes, bytes + size);
    if (size > 0 && (bytes[0] & 1) != 0) {
        for (char& c : buffer) {
            const auto b = static_cast<unsigned char>(c);
            if (b < 4)
                c = '\n';
            else if (b < 8)
                c = '\r';
        }
    }
    const std::string_view text(buffer.data(), buffer.size());
    const std::vector<std::string_view> expected = PlainLines(text);

    FUZZ_CHECK(SameViews(vowlix::BoxLines(text), expected));

    std::vector<std::string_view> visited;
    FUZZ_CHECK(vowlix::ForEachBoxLine(text, [&](std::string_view line) {
        visited.push_back(line);
        return true;
    }));
    FUZZ_CHECK(SameViews(visited, expected));

    // Stopping after some line: nothing after it is visited.
    if (!expected.empty()) {
        const std::size_t stopAt = size % expected.size();
        std::size_t count = 0;
        FUZZ_CHECK(!vowlix::ForEachBoxLine(text, [&](std::string_view) { return count++ != stopAt; }));
        FUZZ_CHECK(count == stopAt + 1);
    }

    // The scans, from every start: the first LF and the number of LFs.
    const char* const end = text.data() + text.size();
    for (std::size_t from = 0; from <= text.size(); ++from) {
        const char* const p = text.data() + from;
        std::size_t breaks = 0;
        const char* first = end;
        for (const char* q = end; q != p;) {
            if (*--q == '\n') {
                ++breaks;
                first = q;
            }
        }
        FUZZ_CHECK(vowlix::FindNewline(p, end) == first);
        FUZZ_CHECK(vowlix::CountNewlines(p, end) == breaks);
    }
    return 0;
}
