// The texts of finding the shared property, the same in both windows.
#pragma once

#include <string_view>

namespace vowlix {

// The command, as its menu item names it, and the same item while it runs.
inline constexpr std::string_view kFindSharedPropertyText = "Find the shared property";
inline constexpr std::string_view kStopFindingText = "Stop finding the shared property";

// The results box while the work runs, and once it is stopped.
inline constexpr std::string_view kFindingText = "Finding the shared property...";
inline constexpr std::string_view kFindingStoppedText = "Finding the shared property was stopped.";

// Said to a screen reader once the report is in the results box: the first
// feature found (or the report's first line) and the number of the report's
// lines.
inline constexpr std::string_view kFoundAnnouncement = "Found %s; %d lines in the results";

inline constexpr std::string_view kNoLeftPhraseText =
    "No phrase in the left column: type there the phrases that share a property.";
inline constexpr std::string_view kNoBaseListText =
    "No base word list (Dic.ini's Large Dictionary, words.txt beside the program): features ranked by fewest "
    "solutions.";
// The base word list's name, then why it cannot be used.
inline constexpr std::string_view kBaseListErrorText = "Base word list %s: %s.";
inline constexpr std::string_view kOutOfMemoryText =
    "Out of memory: the columns or the base word list are too large for this system.";

}  // namespace vowlix
