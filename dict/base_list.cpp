// Finding and reading discovery's base word list.
#include "dict/base_list.h"

#include "dict/dic_ini.h"
#include "platform/application.h"
#include "platform/file_exists.h"
#include "platform/folder_part.h"
#include "platform/ini_file.h"
#include "platform/whole_file.h"

namespace vowlix {

std::optional<std::string> FindBaseList()
{
    const std::string exeDir = FolderPart(Application->ExeName());
    // Only a name Dic.ini gives: the large list's default name is no
    // choice of the user's.
    const WordListSetting& large = kWordListSettings[2];
    const std::string named = TIniFile(FindDicIni(exeDir)).ReadString(kDicIniSection, large.key, std::string());
    if (!named.empty() && FileExists(named)) return named;
    const std::string beside = exeDir + "words.txt";
    if (FileExists(beside)) return beside;
#ifndef _WIN32
    if (FileExists("/usr/share/dict/words")) return std::string("/usr/share/dict/words");
#endif
    return std::nullopt;
}

std::string ReadBaseList(const std::string& name, EncodingChoice encoding, BaseList& base)
{
    const FileRead read = ReadWholeFile(name, FileKinds::Streams, kBaseListLimit);
    if (read.error != ReadError::None) return std::string(ReadErrorText(read.error));
    // A binary file is refused, as no word list holds a NUL.
    const std::string_view bytes = read.text.Text();
    const FoundEncoding found = FindEncoding(bytes, encoding, true);
    std::string decoded;
    std::string_view text = bytes.substr(found.markBytes);
    if (found.encoding != TextEncoding::Utf8) {
        decoded = DecodeToUtf8(text, found.encoding);
        text = decoded;
    }
    if (HoldsNul(text)) return "looks binary (it holds NUL bytes), not a word list";
    base.lexicon.emplace(text);
    base.lines.clear();
    if (base.lexicon->Lines() == 0) return "holds no word";
    for (std::size_t i = 0; i < base.lexicon->Lines(); ++i) base.lines.push_back(base.lexicon->Line(i));
    return {};
}

}  // namespace vowlix
