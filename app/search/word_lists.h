// The three word lists that Dic.ini names, by their names on the command
// line, and finding the one asked for.
#pragma once

#include <iterator>
#include <string>
#include <string_view>

#include "dict/dic_ini.h"

namespace vowlix::search {

// --dictionary's values, in the order of kWordListSettings.
inline constexpr std::string_view kWordListOptions[] = {"small", "medium", "large"};
static_assert(std::size(kWordListOptions) == std::size(kWordListSettings));

struct WordListName {
    std::string fileName;      // empty when Dic.ini gives an empty name
    std::string iniName;       // the Dic.ini it came from; empty when none was found
    bool fromDefault = false;  // no key: the default name in the executable's folder
};

// The file name of word list `index` (into kWordListSettings). Without
// `dicIni`, from the Dic.ini the window reads, through a TDic; with it,
// that file read the same way. Needs vowlix::Application.
WordListName FindWordList(int index, const std::string* dicIni);

}  // namespace vowlix::search
