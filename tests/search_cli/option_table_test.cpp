// The option table against what describes it: the man page lists the same
// options in the same order, and --help shows each within 79 columns.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/search/help_text.h"
#include "app/search/option_table.h"

namespace vowlix::search {
namespace {

// A roff line with a font macro (".BI \-\-left " FILE"") as it reads:
// "--left FILE". The macros set their arguments side by side.
std::string Rendered(const std::string& line)
{
    std::string text;
    bool quoted = false;
    for (std::size_t i = line.find(' ') + 1; i < line.size(); ++i) {
        if (line.compare(i, 2, "\\-") == 0) {
            text += '-';
            ++i;
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] != ' ' || quoted) {
            text += line[i];
        }
    }
    return text;
}

// The heading line of each option in the man page's OPTIONS section.
std::vector<std::string> ManPageOptions()
{
    std::ifstream page(VOWLIX_SEARCH_MAN_PAGE);
    std::vector<std::string> options;
    bool inOptions = false;
    bool heading = false;
    for (std::string line; std::getline(page, line);) {
        if (line.starts_with(".SH")) inOptions = line == ".SH OPTIONS";
        if (!inOptions) continue;
        if (heading) options.push_back(Rendered(line));
        heading = line == ".TP";
    }
    return options;
}

TEST(OptionTable, ManPageListsEveryOptionInTableOrder)
{
    std::vector<std::string> table;
    for (const OptionSpec& option : kOptions) table.push_back(OptionUsage(option));
    EXPECT_EQ(ManPageOptions(), table);
}

TEST(OptionTable, HelpShowsEveryOptionWithinTheTerminalWidth)
{
    const std::string help = HelpText();
    for (const OptionSpec& option : kOptions) {
        EXPECT_NE(help.find("\n  " + OptionUsage(option) + " "), std::string::npos) << option.name;
    }
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 79u) << line;
        EXPECT_FALSE(line.ends_with(" ")) << line;
    }
}

}  // namespace
}  // namespace vowlix::search
