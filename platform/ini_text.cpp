// One pass over the INI text, line by line, stopping at the first answer.
#include "platform/ini_text.h"

namespace vowlix {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Only A to Z change, whatever the locale. The bytes of a multi-byte UTF-8 character all lie above
// 0x7F and pass through untouched, so non-ASCII letters must match exactly.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

std::string_view Unquoted(std::string_view value)
{
    // The size test keeps a lone quote from serving as both opening and closing mark. A pair with
    // nothing inside gives an empty value, and unlike marks at the two ends stay as they are.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Yields the lines of the text without their LF or CR LF.
class Lines {
public:
    explicit Lines(std::string_view text) : rest_(text) {}

    bool Next(std::string_view& line)
    {
        // done_ tells an empty last line from the end of the text: "a\n" yields "a", then "", then
        // false.
        if (done_) return false;
        const std::size_t end = rest_.find('\n');
        if (end == std::string_view::npos) {
            line = rest_;
            done_ = true;
        } else {
            line = rest_.substr(0, end);
            rest_.remove_prefix(end + 1);
        }
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return true;
    }

private:
    std::string_view rest_;
    bool done_ = false;
};

}  // namespace

std::optional<std::string_view> FindIniValue(std::string_view text, std::string_view section, std::string_view key)
{
    // substr clamps its length, so a text shorter than the mark is compared without reading past
    // its end.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());

    Lines lines(text);
    std::string_view line;
    bool inSection = false;
    while (lines.Next(line)) {
        line = Trimmed(line);
        if (line.empty() || line.front() == ';') continue;

        if (line.front() == '[') {
            const std::size_t close = line.rfind(']');
            if (close != std::string_view::npos) {
                // Leaving the first section of that name ends the search.
                if (inSection) return std::nullopt;
                // The line starts with '[', so `close` is at least 1 and the length cannot wrap
                // below zero. For "[ Ab ]", `close` is 5 and the four characters " Ab " are
                // trimmed to "Ab".
                inSection = SameName(Trimmed(line.substr(1, close - 1)), section);
                continue;
            }
            // Without a closing bracket the line is read as a key line.
        }
        if (!inSection) continue;

        const std::size_t equals = line.find('=');
        // Without '=', `equals` is npos and substr takes the whole line, so a bare key name is
        // still compared and can match.
        if (!SameName(Trimmed(line.substr(0, equals)), key)) continue;
        if (equals == std::string_view::npos) return std::nullopt;
        // Trimming comes before unquoting, so blanks outside the quotes go and those inside stay:
        // key = " a " gives a value of three characters.
        return Unquoted(Trimmed(line.substr(equals + 1)));
    }
    return std::nullopt;
}

}  // namespace vowlix
