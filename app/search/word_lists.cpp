// FindWordList: the dictionary object finds the name as the window's start-up
// does; where it keeps none (no such file), Dic.ini is asked again for the
// name it gave, so that the error can name it.
#include "app/search/word_lists.h"

#include "platform/application.h"
#include "platform/file_exists.h"
#include "platform/folder_part.h"
#include "platform/ini_file.h"

namespace vowlix::search {
namespace {

// The name Dic.ini gives for `setting`, or the default beside the executable.
WordListName NameFromIni(const WordListSetting& setting, const std::string& iniName, const std::string& exeDir)
{
    const std::string section(kDicIniSection);
    const std::string key(setting.key);
    TIniFile ini(iniName);
    const std::string defaultName = exeDir + setting.defaultFile;
    // A look-up that gives the default for two different defaults has no key.
    const std::string named = ini.ReadString(section, key, defaultName);
    const bool fromDefault = named == defaultName && ini.ReadString(section, key, std::string()) != defaultName;
    return {named, iniName, fromDefault};
}

}  // namespace

WordListName FindWordList(int index, const std::string* dicIni)
{
    const WordListSetting& setting = kWordListSettings[index];
    if (dicIni != nullptr) {
        return NameFromIni(setting, *dicIni, FolderPart(Application->ExeName()));
    }
    const TDic dic(0);
    const std::string iniName = FindDicIni(dic.FExeDir);
    WordListName name = NameFromIni(setting, iniName, dic.FExeDir);
    const std::string& found = dic.*setting.field;
    if (!found.empty()) name.fileName = found;
    if (!FileExists(iniName)) name.iniName.clear();
    return name;
}

}  // namespace vowlix::search
