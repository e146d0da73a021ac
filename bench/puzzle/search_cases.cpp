// The whole-search cases.
#include "bench/puzzle/search_cases.h"

#include <cstring>
#include <map>

#include "bench/puzzle/corpus.h"
#include "puzzle/box_lines.h"
#include "puzzle/search.h"
#include "ui/form1_texts.h"

namespace vowlix::bench {
namespace {

// Supplies the texts and runs the searches that the benchmarks time. Both searches report into a
// counter that stores no lines: Append counts report lines, while the sink's callback counts
// notices in the same SearchCount. Texts are cached for the life of the process, so callers may
// hold references to them.
class CountingReport final : public Report {
public:
    void Clear() override { count = {}; }
    void Append(const std::string&) override { ++count.lines; }
    SearchCount count;
};

const std::vector<bool> kBothRules{true, true};

}  // namespace

const std::string& RealisticText(std::size_t lines)
{
    static std::map<std::size_t, std::string> texts;
    // A new size gets an empty string that is filled just once. Map nodes don't move, so
    // references handed out earlier stay valid when another size is added.
    auto [it, made] = texts.try_emplace(lines);
    if (made) it->second = RealisticBox(lines, 11);
    return it->second;
}

const std::string& NonQualifyingText(std::size_t lines)
{
    static std::map<std::size_t, std::string> texts;
    auto [it, made] = texts.try_emplace(lines);
    if (made) it->second = BoxText(NonQualifyingPhrases(lines, 3, 2));
    return it->second;
}

std::string_view SampleLeft() { return kTestList1Text; }
std::string_view SampleLetters() { return kLettersMemoText; }

const std::string& LongLetterSet()
{
    static const std::string set = [] {
        std::string text = "aeiou";
        // Each ideograph takes three UTF-8 bytes, so the loop ends at 5 + 3 x 99,995 = 299,990
        // bytes.
        for (unsigned c = 0x4E00; text.size() < 5 + 3 * 99'995; c = c == 0x9FFF ? 0x4E00 : c + 1) {
            // U+4E00, for example, becomes E4 B8 80.
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
        return text;
    }();
    return set;
}

std::size_t MemchrLineScan(std::string_view text)
{
    std::size_t lines = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    // A last line without a line end still counts: "a\nb" gives 2, "a\n" gives 1 and an empty text
    // 0.
    while (p != end) {
        const void* found = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        ++lines;
        p = found == nullptr ? end : static_cast<const char*>(found) + 1;
    }
    return lines;
}

SearchCount CoreSearch(std::string_view letters, std::string_view left, std::string_view right)
{
    CountingReport report;
    ReportSink sink(report, [&](const std::string&) { ++report.count.notices; });
    RunSearchOnBoxes({kBothRules, BoxLines(letters), left, right}, sink);
    return report.count;
}

SearchCount SearchThroughLines(std::string_view letters, std::string_view left, std::string_view right)
{
    CountingReport report;
    ReportSink sink(report, [&](const std::string&) { ++report.count.notices; });
    // Splitting both columns into lines is part of the measured work here; CoreSearch passes them
    // on as plain text.
    RunSearch({kBothRules, BoxLines(letters), BoxLines(left), BoxLines(right)}, sink);
    return report.count;
}

}  // namespace vowlix::bench
