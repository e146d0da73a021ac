// The three word lists that Dic.ini names, and finding the one asked for.
#pragma once

#include <string>
#include <string_view>

#include "dict/tdic.h"

namespace vowlix::search {

// One word list: its name on the command line, its key in Dic.ini's
// section "Files", the file used when the key is missing, and the TDic field
// that holds its name.
struct WordListSetting {
    std::string_view option;
    std::string_view key;
    std::string_view defaultFile;  // in the executable's folder
    std::string TDic::*field;
};

inline constexpr std::string_view kDicIniSection = "Files";
inline constexpr WordListSetting kWordLists[] = {
    {"small", "Small Dictionary", "Small.Dic", &TDic::FSmallDicName},
    {"medium", "Medium Dictionary", "General.Dic", &TDic::FMediumDicName},
    {"large", "Large Dictionary", "Full.Dic", &TDic::FLargeDicName},
};

struct WordListName {
    std::string fileName;  // empty when Dic.ini gives an empty name
    std::string iniName;   // the Dic.ini it came from
    bool fromDefault = false;  // no key: the default name in the executable's folder
};

// The file name of word list `index` (into kWordLists). Without `dicIni`,
// Dic.ini beside the executable as the window reads it, through a TDic;
// with it, that file read the same way. Needs vowlix::Application.
WordListName FindWordList(int index, const std::string* dicIni);

}  // namespace vowlix::search
