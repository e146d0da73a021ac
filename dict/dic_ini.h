// Dic.ini: where it is looked for and the keys it is read for, the one
// table the dictionary objects and vowlix-search both read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dict/tdic.h"

namespace vowlix {

// The section that names the word lists.
inline constexpr const char* kDicIniSection = "Files";

// One word list: its key, the file used when the key is missing, and the
// TDic field that holds its name.
struct WordListSetting {
    const char* key;
    const char* defaultFile;  // in the executable's folder
    std::string TDic::*field;
};

// In the order they are read.
inline constexpr WordListSetting kWordListSettings[] = {
    {"Small Dictionary", "Small.Dic", &TDic::FSmallDicName},
    {"Medium Dictionary", "General.Dic", &TDic::FMediumDicName},
    {"Large Dictionary", "Full.Dic", &TDic::FLargeDicName},
};

// What the places depend on besides the program's folder: the values of
// XDG_CONFIG_HOME and HOME, nothing when unset.
struct DicIniEnvironment {
    std::optional<std::string> xdgConfigHome;
    std::optional<std::string> home;
};

// The names Dic.ini is looked for under, first first. On Windows only
// beside the program. Elsewhere beside the program too (a copied or
// unpacked program behaves as on Windows), then the user's
// $XDG_CONFIG_HOME/vowlix/Dic.ini ($HOME/.config when XDG_CONFIG_HOME is
// unset, empty or relative, as the XDG base directory rules say; left out
// when HOME is unset or empty too), then /etc/vowlix/Dic.ini. `exeDir` ends
// in its folder separator.
std::vector<std::string> DicIniPlaces(std::string_view exeDir, const DicIniEnvironment& environment);

// This process's XDG_CONFIG_HOME and HOME.
DicIniEnvironment ProcessDicIniEnvironment();

// The first of this process's places that names a file (FileExists); the
// place beside the program when none does, so that every key takes its
// default. Nothing is opened.
std::string FindDicIni(std::string_view exeDir);

}  // namespace vowlix
