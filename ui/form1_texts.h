// The texts the main window opens with: the sample puzzle, its statement,
// the instructions, the letter sets and the rules.
#pragma once

#include <string_view>

namespace vowlix {

// Puzzle statement, five lines.
inline constexpr std::string_view kMemo1Text =
    "Six of a Kind: a sample puzzle\n"
    "\n"
    "Which one of the four famous names on the right\n"
    "belongs with the six famous names on the left?\n"
    "You need no knowledge of the persons to solve it.";

// The left column: six names that share the hidden property.
inline constexpr std::string_view kTestList1Text =
    "Nina Simone\n"
    "Jude Law\n"
    "Pele\n"
    "Lady Gaga\n"
    "Mike Tyson\n"
    "Bela Lugosi";

// The right column: four candidates, one of which shares it.
inline constexpr std::string_view kTestList2Text =
    "Tina Turner\n"
    "Demi Lovato\n"
    "Bob Dylan\n"
    "Kate Moss";

// Letter set 1 and letter set 2.
inline constexpr std::string_view kLettersMemoText =
    "aeiou\n"
    "aeiouy";

// The first line and four empty ones, each ending in a line break.
inline constexpr std::string_view kResultsMemoText = "Results display here\n\n\n\n\n";

// Instructions: three paragraphs of sixteen lines. Lines 3, 4 and 5 end in
// blanks, and "phrae" is the text as it has always read.
inline constexpr std::string_view kMemo4Text =
    "The \"Search\" button will search the left hand list looking for\n"
    "rules which apply to all phrases using the given \"Letter\n"
    "Sets\".  Use the checkboxes to select rules to use in the search.  \n"
    "If successfully found, check if any of the qualified rules also apply \n"
    "to a single phrae in the right hand column.  If so, we have a \n"
    "unique solution!  If not, we probably need more rules :>).\n"
    "\n"
    "The sample puzzle was made up for Vowlix in the style of the\n"
    "weekly name puzzles.  Vowlix was written after one of them\n"
    "took an evening of counting vowels by hand: a few letter\n"
    "rules, tried by a program, settle such a puzzle in a moment.\n"
    "\n"
    "Other letter sets to try: letters of like shape (straight\n"
    "lines only, or curves), or letters by alphabetical rank or\n"
    "sequence, instead of vowels only.  More rules could look at\n"
    "letters in other positions, or test for anagrams.";

inline constexpr std::string_view kLabel3Text = "Letter sets to test";
inline constexpr std::string_view kLabel2Text = "Rules";
inline constexpr std::string_view kSearchBtnText = "Search";

// RulesBox items; two blanks after "1:".
inline constexpr std::string_view kRule1Caption = "1:  Vowel counts per word (total and by letter)";
inline constexpr std::string_view kRule2Caption =
    "2: Vowel and non-vowels (consonants) alternate in de-blanked phrase.";

}  // namespace vowlix
