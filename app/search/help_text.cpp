// The help text: a fixed opening and close around the option table, each
// option's words wrapped to fit a terminal of 80 columns.
#include "app/search/help_text.h"

#include <algorithm>

namespace vowlix::search {
namespace {

// Builds the --help text by walking kOptions once, between a fixed opening and close. For each
// option HelpText writes a heading if the group changed, then the usage from OptionUsage, then the
// description through AppendWrapped. The string being built is the only shared state:
// AppendWrapped measures how far its last line has come and carries on from there, so the usage
// must be appended first. The opening and close are copied as they stand, so their line breaks are
// set by hand.
constexpr std::string_view kOpening =
    "Usage: vowlix-search --left FILE (--right FILE | --dictionary LIST) [OPTION]...\n"
    "  or:  vowlix-search --discover --left FILE [--right FILE | --dictionary LIST]\n"
    "         [--base FILE] [--categories FILE] [--misses N | --group N] [--all]\n"
    "Finds the phrases of a right column that share what every phrase of a left\n"
    "column shares: as many letters of a set, or letters of the set and other\n"
    "letters in turn. Each file holds one phrase per line. The output is the\n"
    "report the Vowlix window shows, without its message boxes.\n";

constexpr std::string_view kClose =
    "\n"
    "Lines end in LF or CR LF; a line break at the very end adds no phrase, every\n"
    "other empty line is a phrase. Blanks in a phrase are ignored, and a to z\n"
    "match A to Z.\n"
    "\n"
    "With --discover nothing needs to be guessed: vowlix-search looks for what the\n"
    "left phrases share (letter sets, the sets puzzle setters use such as vowels\n"
    "or Roman numerals, and other features of letters and words) and lists the\n"
    "rarest first, each with the right phrases that share it. How rare a feature\n"
    "is: how often random phrases drawn from a word list (--base) hold it too.\n"
    "\n"
#ifdef _WIN32
    "Dic.ini, which names the word lists, is read from the program's folder.\n"
#else
    "Dic.ini, which names the word lists, is read from the first of these that\n"
    "exists: the program's folder, $XDG_CONFIG_HOME/vowlix (by default\n"
    "~/.config/vowlix), /etc/vowlix.\n"
#endif
    "A Dic.ini longer than 1 MiB is not read: every list then has its default name.\n"
    "\n"
    "Exit status: 0 when there is a solution, 1 when there is none, 2 on an error.\n"
    "With --discover and no right column: 0 when some feature stands out (fewer\n"
    "than 1 in 1,000 random columns would share it), else 1.\n";

// Where an option's description starts, and the last column it may fill.
constexpr std::size_t kDescriptionColumn = 22;
// Holds for descriptions only. From column 22 this leaves 57 characters a line, less for indented
// text.
constexpr std::size_t kLineWidth = 79;

// Appends `line` from the description column on, its words wrapped; the
// blanks it starts with indent every line it takes, and blanks between two
// words on one line stay as they are.
void AppendWrapped(std::string& out, std::string_view line)
{
    // For an empty or all-blank line the search gives npos, which min turns into the line's size;
    // the loop is then skipped and only the line break is added.
    const std::size_t first = std::min(line.find_first_not_of(' '), line.size());
    const std::size_t indent = kDescriptionColumn + first;
    // Characters already on the last line of out. After "  --left FILE" it is 13, so 9 blanks
    // follow to reach column 22.
    std::size_t column = out.size() - out.rfind('\n') - 1;
    bool lineStart = true;
    for (std::size_t start = first, gapStart = first; start < line.size();) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        const std::string_view gap = line.substr(gapStart, start - gapStart);
        const std::string_view word = line.substr(start, end - start);
        // The gap counts too: at column 70 a gap of 1 and a word of 8 make 79 and fit, a word of 9
        // wraps. The first word on a line is not tested, so one longer than the line goes out
        // whole instead of looping.
        if (!lineStart && column + gap.size() + word.size() > kLineWidth) {
            out += '\n';
            column = 0;
            lineStart = true;
        }
        if (lineStart) {
            // The subtraction is unsigned, so column must not be past indent. HelpText sees to
            // this by breaking the line after a long usage.
            out.append(indent - column, ' ');
            column = indent;
        } else {
            out += gap;
            column += gap.size();
        }
        out += word;
        column += word.size();
        lineStart = false;
        // The blanks after this word are kept aside as the next gap: written if the next word
        // stays on the line, dropped if it wraps or if no word follows.
        gapStart = end;
        start = std::min(line.find_first_not_of(' ', end), line.size());
    }
    out += '\n';
}

}  // namespace

std::string OptionUsage(const OptionSpec& option)
{
    std::string usage;
    if (!option.shortName.empty()) usage.append(option.shortName).append(", ");
    usage += option.name;
    if (!option.valueName.empty()) usage.append(" ").append(option.valueName);
    return usage;
}

std::string HelpText()
{
    std::string out(kOpening);
    std::string_view group;
    for (const OptionSpec& option : kOptions) {
        // Compares with the previous option only, so a group whose rows are not adjacent in
        // kOptions would get its heading twice.
        if (option.group != group) {
            group = option.group;
            out.append("\n").append(group).append(":\n");
        }
        out.append("  ").append(OptionUsage(option));
        // A usage that reaches the description column puts it on a line of its own.
        if (out.size() - out.rfind('\n') - 1 + 1 >= kDescriptionColumn) out += '\n';
        std::string_view help = option.help;
        for (;;) {
            // Each part between line breaks is wrapped by itself with its own indent. Without a
            // further break, substr with npos takes all the rest.
            const std::size_t lineEnd = help.find('\n');
            AppendWrapped(out, help.substr(0, lineEnd));
            if (lineEnd == std::string_view::npos) break;
            help.remove_prefix(lineEnd + 1);
        }
    }
    return out.append(kClose);
}

}  // namespace vowlix::search
