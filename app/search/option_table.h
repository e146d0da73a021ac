// vowlix-search's options as data: the parser takes them from here and
// --help is written from here, so each option is described in one place.
#pragma once

#include <string_view>

namespace vowlix::search {

// Ties the spelling and description of each command-line option to an identifier that code can
// switch on. A row of kOptions is one OptionSpec, and its id names the option whatever the row's
// position, so rows can move without changing what an option means. Row order does matter to the
// help, which lists options in that order and starts a heading whenever the group differs from the
// row before. A new option therefore needs both an enumerator here and a row placed among those of
// its group.
enum class OptionId {
    Left,
    // May be given several times; the lists are read one after another as one column of
    // candidates.
    Right,
    Dictionary,
    // Changes where the names behind Dictionary come from, not which of the lists is chosen.
    DicIni,
    Encoding,
    Text,
    Set,
    // Names a file of letter sets, where Set gives a single set on the command line itself.
    Sets,
    Rule,
    Property,
    // Base, Categories, Misses, Group and All are described as going with this option.
    Discover,
    Base,
    Categories,
    // The usage line in the help offers this and Group as alternatives, not together.
    Misses,
    Group,
    All,
    Solutions,
    Json,
    Threads,
    Help,
    Version
};

// Holds views and owns no text, so what they point at must outlive the table; string literals do.
// Rows are filled by position, and the first five members have the same type, so two swapped texts
// would still compile and only show up as a wrong name or heading.
struct OptionSpec {
    std::string_view name;       // "--left"
    std::string_view shortName;  // "-h", or empty
    // Also decides the usage shown: "--left" with "FILE" gives "--left FILE", while an empty value
    // name adds nothing, not even a blank.
    std::string_view valueName;  // "FILE"; empty when the option takes no value
    std::string_view group;      // the heading --help lists it under
    // What --help says of it; each '\n' starts a line of its own, and
    // blanks at a line's start are kept (for lists under the option).
    std::string_view help;
    OptionId id;
};

// A usage of up to 18 characters, such as "--dictionary LIST" with 17, keeps its description
// beginning on the same line; a longer one pushes it to the next. Adjacent literals in a
// description are joined with nothing between them, so the blank at a seam must be inside one of
// them. Only '\n' breaks a line for certain, as in the list under --rule; the rest is wrapped when
// the help is built.
inline constexpr OptionSpec kOptions[] = {
    {"--left", "", "FILE", "Columns", "the phrases that share the hidden property (- reads standard input)",
     OptionId::Left},
    {"--right", "", "FILE", "Columns",
     "the candidates (- reads standard input); repeat to search several lists, read one after another",
     OptionId::Right},
    {"--dictionary", "", "LIST", "Columns",
     "the candidates from the word list that Dic.ini names (see below): small, medium or large", OptionId::Dictionary},
    {"--dic-ini", "", "FILE", "Columns", "take the word lists' names from FILE instead of the Dic.ini found",
     OptionId::DicIni},
    {"--encoding", "", "NAME", "Columns",
     "read every list as utf-8, windows-1252 or utf-16; without it a list is UTF-8, or UTF-16 when it starts "
     "with a byte order mark, and one that is not UTF-8 is read as Windows-1252, with a note",
     OptionId::Encoding},
    {"--text", "", "", "Columns", "read a list that holds NUL bytes as text, without the note that it looks binary",
     OptionId::Text},
    {"--set", "", "TEXT", "Rules and letter sets", "a letter set; repeat for more (default: aeiou, aeiouy)",
     OptionId::Set},
    {"--sets", "", "FILE", "Rules and letter sets", "letter sets, one per line; may be repeated", OptionId::Sets},
    {"--rule", "", "N", "Rules and letter sets",
     "try rule N; repeat for more (default: 1 and 2)\n"
     "  1  the same number of letters of the set\n"
     "  2  letters of the set and other letters alternate\n"
     "  3  the same number of different letters of the set\n"
     "  4  as many letters of the set as other letters",
     OptionId::Rule},
    {"--property", "", "NAME", "Rules and letter sets",
     "try the phrase property NAME (palindrome, isogram, ...), which needs no letter set; repeat for more; "
     "--property list shows every name",
     OptionId::Property},
    {"--discover", "", "", "Rules and letter sets",
     "find what every left phrase has in common instead of testing given letter sets: the letter sets that "
     "make a rule hold, the sets puzzle setters use, and other features of the letters and words, the rarest "
     "first, each with the right phrases that share it (the right column may be left out; --rule and "
     "--property limit what is tried)",
     OptionId::Discover},
    {"--base", "", "FILE", "Rules and letter sets",
     "with --discover: the word list random phrases are drawn from to judge how rare each feature is "
     "(default: the large word list Dic.ini names, else words.txt beside the program, else /usr/share/dict/words)",
     OptionId::Base},
    {"--categories", "", "FILE", "Rules and letter sets",
     "with --discover: the word categories file the hidden-word features read (default: WordNet's nouns when "
     "installed, else categories.txt beside the program)",
     OptionId::Categories},
    {"--misses", "", "N", "Rules and letter sets",
     "with --discover: also the features that all but at most N left phrases hold, naming those that miss",
     OptionId::Misses},
    {"--group", "", "N", "Rules and letter sets",
     "with --discover: the groups of N left phrases that share a feature, best group first", OptionId::Group},
    {"--all", "", "", "Output", "with --discover: every feature found, not only the first 20", OptionId::All},
    {"--solutions", "", "", "Output", "only the solution phrases, each once, in report order", OptionId::Solutions},
    {"--json", "", "", "Output", "one JSON object per rule and letter set, and per property", OptionId::Json},
    {"--threads", "", "N", "Output",
     "search on N threads (default: one for each processor it may use); the output is the same whatever N is",
     OptionId::Threads},
    {"--help", "-h", "", "Output", "show this help and exit", OptionId::Help},
    {"--version", "", "", "Output", "show the version and exit", OptionId::Version},
};

}  // namespace vowlix::search
