// The families that read the base word list and the word categories:
// anagrams with one letter dropped or added, the phrase backwards or cut
// short, and a category's word hidden in it, as the whole of it or
// rearranged. Each reads the phrase's letters as one string, across its
// word boundaries.
#pragma once

#include "puzzle/features/feature.h"

namespace vowlix::features {

// Dropping one letter and rearranging gives a word; and the first such
// letter, in code order (A-Z first), as its code.
extern const Family kDropAnagram;
extern const Family kDropAnagramLetter;
// Adding one letter and rearranging gives a word; and the first such letter.
extern const Family kAddAnagram;
extern const Family kAddAnagramLetter;
// Read backwards it is a word other than itself.
extern const Family kReversedWord;
// Without its first letter, or without its last, it is a word.
extern const Family kBeheadedWord;
extern const Family kCurtailedWord;
// One member for each category: it hides a word of the category, and it is
// itself a word of the category.
extern const Family kHiddenCategory;
extern const Family kCategoryWord;
// One member for each category: its letters rearranged in another order
// are a word of the category.
extern const Family kCategoryAnagram;

}  // namespace vowlix::features
