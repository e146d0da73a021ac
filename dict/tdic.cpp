// The TDic constructor, step by step.
#include "dict/tdic.h"

#include <stdexcept>

#include "platform/folder_part.h"
#include "platform/application.h"
#include "platform/file_exists.h"
#include "platform/ini_file.h"

namespace vowlix {
namespace {

// The section of Dic.ini that names the word lists, and its keys in the
// order they are read.
constexpr const char* kSection = "Files";

struct WordListSetting {
    const char* key;
    const char* defaultFile;  // in the executable's folder
    std::string TDic::*field;
};

constexpr WordListSetting kWordLists[] = {
    {"Small Dictionary", "Small.Dic", &TDic::FSmallDicName},
    {"Medium Dictionary", "General.Dic", &TDic::FMediumDicName},
    {"Large Dictionary", "Full.Dic", &TDic::FLargeDicName},
};

}  // namespace

TDic::TDic(std::uint8_t option)
{
    if (Application == nullptr) throw std::logic_error("TDic needs the application object");
    FExeDir = FolderPart(Application->ExeName());
    FOption = option;
    FFirstList = std::make_unique<TStringList>();
    FSecondList = std::make_unique<TStringList>();
    FFirstList->SetSorted(false);
    FFirstList->SetDuplicates(dupIgnore);
    FLetterSlots.fill(0);
    FIndex = -1;
    FFlagB = 1;
    FFlagA = 0;
    FValue = 0;
    FFlagC = 0;

    TIniFile ini(FExeDir + "Dic.ini");
    for (const WordListSetting& setting : kWordLists) {
        std::string& name = this->*setting.field;
        name = ini.ReadString(kSection, setting.key, FExeDir + setting.defaultFile);
        if (!FileExists(name)) name.clear();
    }
    // The reader goes out of scope here; releasing it writes nothing.
}

}  // namespace vowlix
