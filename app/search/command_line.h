// The command line of vowlix-search: what it asks for, checked before any
// file is opened.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_encoding.h"

namespace vowlix::search {

// The name that stands for standard input.
inline constexpr std::string_view kStandardInput = "-";

enum class OutputFormat { Report, Solutions, Json };
enum class Action { Search, Help, Version, PropertyList };

// One source of letter sets, in command-line order: a --set text, or the
// lines of a --sets file.
struct LetterSetSource {
    bool isFile = false;
    std::string text;  // the letter set, or the file's name
};

struct Options {
    Action action = Action::Search;
    std::string left;
    // The right column's files in the order given, read one after another;
    // empty for --dictionary.
    std::vector<std::string> right;
    // Index into the word lists of Dic.ini: 0 small, 1 medium, 2 large.
    std::optional<int> dictionary;
    std::optional<std::string> dicIni;
    // How the lists are read: found from each file's bytes, or named.
    EncodingChoice encoding = EncodingChoice::Detect;
    // A list that holds NUL bytes is read without a note.
    bool text = false;
    // Empty: the window's letter sets.
    std::vector<LetterSetSource> letterSets;
    // One flag per rule, rule 1 first. Without --rule: rules 1 and 2, or
    // none when only properties are asked for.
    std::vector<bool> ruleFlags;
    // Indices into kPhraseProperties, in the order given, each once.
    std::vector<std::size_t> properties;
    // Whether --rule or --property was given at all.
    bool rulesGiven = false;
    bool propertiesGiven = false;
    OutputFormat format = OutputFormat::Report;
    // Threads for rules 1 and 2; 0: as many as the processors it may use.
    std::size_t threads = 0;
    // Find the shared features instead of testing given letter sets.
    bool discover = false;
    // Discovery's base word list, misses allowed, group size and whether
    // every feature is shown.
    std::optional<std::string> base;
    std::optional<std::string> categories;
    std::size_t misses = 0;
    std::size_t group = 0;
    bool all = false;
};

struct ParsedCommandLine {
    Options options;
    // One line, without the program's name; empty when the command line is good.
    std::string error;
};

// `args` are the arguments after the program's name, UTF-8.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace vowlix::search
