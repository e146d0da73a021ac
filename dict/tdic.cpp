// The TDic constructor, step by step.
#include "dict/tdic.h"

#include <stdexcept>

#include "dict/dic_ini.h"
#include "platform/application.h"
#include "platform/file_exists.h"
#include "platform/folder_part.h"
#include "platform/ini_file.h"

namespace vowlix {

TDic::TDic(std::uint8_t option)
{
    // Checked first because the next line calls through this pointer.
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

    // FExeDir has to be set by now: it locates Dic.ini here and builds the default paths below.
    TIniFile ini(FindDicIni(FExeDir));
    for (const WordListSetting& setting : kWordListSettings) {
        // The table's member pointer picks the field, so another word list needs only a new row
        // there.
        std::string& name = this->*setting.field;
        name = ini.ReadString(kDicIniSection, setting.key, FExeDir + setting.defaultFile);
        // Applies to configured and default names alike, so a non-empty name was an existing file
        // at this moment.
        if (!FileExists(name)) name.clear();
    }
    // The reader goes out of scope here; releasing it writes nothing.
}

}  // namespace vowlix
