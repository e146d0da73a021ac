// Canonically equivalent texts that every build must treat alike: plain data
// (no test framework), so the core's tests and those of each front end can
// run the same table.
//
// Each case gives a letter set (one line of the letters box) and one phrase
// in two canonically equivalent spellings, typically one with precomposed
// letters and one with combining marks. Through ApplyRule both spellings give
// the same record: Counts has setLength + 1 elements, Counts[0] is `total`
// (rule 1), and Passed is `alternates` (rule 2). So in a search with the
// letter set, `first` as the one left phrase and `second` as the one right
// phrase, rule 1 passes the left column and finds `second` as a solution,
// and rule 2 does the same when `alternates` holds and fails at word 1
// otherwise. Report lines and notices show each phrase as it is spelt here.
#pragma once

#include <cstddef>

namespace vowlix::nfc_cases {

struct NfcCase {
    const char* name;
    const char* letterSet;
    const char* first;      // one spelling of the phrase
    const char* second;     // a canonically equivalent spelling
    std::size_t setLength;  // L: characters of the set once normalised
    int total;              // rule 1: Counts[0]
    bool alternates;        // rule 2: Passed
};

inline constexpr NfcCase kCases[] = {
    // U+00E9 against "e" + U+0301: with "aeiou" the accented letter is a
    // non-set character either way, so L and the É stand side by side.
    {"PeleWithVowels", "aeiou", "Pel\xC3\xA9", "Pele\xCC\x81", 5, 1, false},
    // With é in the set the word alternates, however it is spelt.
    {"PeleWithAccentInSet", "aeiou\xC3\xA9", "Pele\xCC\x81", "Pel\xC3\xA9", 6, 2, true},
    // A set typed with a combining mark holds one letter for it (L = 6).
    {"DecomposedSet", "aeioue\xCC\x81", "caf\xC3\xA9", "cafe\xCC\x81", 6, 2, true},
    // NFC comes before upper-casing: "e" + U+0301 is the lower-case é the
    // set lists, while "E" + U+0301 would be É.
    {"NfcBeforeUpperCase", "\xC3\xA9", "e\xCC\x81t\xC3\xA9", "\xC3\xA9te\xCC\x81", 1, 2, true},
    // Upper-case É (U+00C9) is not the é of the set in either spelling.
    {"UpperCaseAccentIsOther", "\xC3\xA9", "CAF\xC3\x89", "CAFE\xCC\x81", 1, 0, false},
    // Two marks in either order: U+1EC7 (e with circumflex and dot below).
    {"MarksInEitherOrder", "\xE1\xBB\x87", "te\xCC\x82\xCC\xA3t", "te\xCC\xA3\xCC\x82t", 1, 1, true},
    {"MarkOrderAgainstComposed", "\xE1\xBB\x87", "t\xE1\xBB\x87t", "te\xCC\xA3\xCC\x82t", 1, 1, true},
    // Diaeresis: "naïve" with ï as one character or as i + U+0308.
    {"Diaeresis", "aeiou", "na\xC3\xAFve", "nai\xCC\x88ve", 5, 2, false},
    // A singleton: the Angstrom sign U+212B is Å (U+00C5) in NFC.
    {"AngstromSign", "\xC3\x85",
     "\xE2\x84\xAB"
     "b",
     "A\xCC\x8A"
     "b",
     1, 1, true},
    // Hangul syllables against their conjoining jamo.
    {"Hangul", "\xED\x95\x9C", "\xED\x95\x9C\xEA\xB8\x80",
     "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB\xE1\x84\x80\xE1\x85\xB3\xE1\x86\xAF", 1, 1, true},
    // A composition exclusion: U+0958 is U+0915 U+093C in NFC, two
    // characters, the first of which the set lists.
    {"CompositionExclusion", "\xE0\xA4\x95", "\xE0\xA5\x98", "\xE0\xA4\x95\xE0\xA4\xBC", 1, 1, true},
    // Blanks go after NFC and change nothing else.
    {"WithBlanks", "aeiou\xC3\xA9", " Pe le\xCC\x81 ", " Pe l\xC3\xA9 ", 6, 2, true},
};

}  // namespace vowlix::nfc_cases
