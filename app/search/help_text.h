// What --help and --version print.
#pragma once

#include <string_view>

namespace vowlix::search {

inline constexpr std::string_view kHelpText =
    "Usage: vowlix-search --left FILE (--right FILE | --dictionary LIST) [OPTION]...\n"
    "Tests letter rules on the phrases of a left column, one phrase per line, and\n"
    "prints which phrases of a right column share what the whole left column\n"
    "shares: the report the Vowlix window shows, with no message boxes.\n"
    "\n"
    "Columns:\n"
    "  --left FILE         the phrases that share the hidden property (- reads\n"
    "                      standard input)\n"
    "  --right FILE        the candidates (- reads standard input)\n"
    "  --dictionary LIST   the candidates from the word list that Dic.ini beside\n"
    "                      the program names: small, medium or large\n"
    "  --dic-ini FILE      read the word lists' names from FILE instead\n"
    "\n"
    "Rules and letter sets:\n"
    "  --set TEXT          a letter set; repeat for more (default: aeiou, aeiouy)\n"
    "  --sets FILE         letter sets, one per line; may be repeated\n"
    "  --rule N            try rule N; repeat for both (default: both)\n"
    "                        1  the same number of letters of the set\n"
    "                        2  letters of the set and other letters alternate\n"
    "\n"
    "Output:\n"
    "  --solutions         only the solution phrases, each once, in report order\n"
    "  --json              one JSON object per rule and letter set\n"
    "  --help              show this help and exit\n"
    "  --version           show the version and exit\n"
    "\n"
    "Lines end in LF or CR LF; a line break at the very end adds no phrase, every\n"
    "other empty line is a phrase. Blanks in a phrase are ignored, and a to z\n"
    "match A to Z.\n"
    "\n"
    "Exit status: 0 when there is a solution, 1 when there is none, 2 on an error.\n";

inline constexpr std::string_view kVersionText = "vowlix-search (Vowlix) " VOWLIX_VERSION "\n";

}  // namespace vowlix::search
