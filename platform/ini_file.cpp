// TIniFile over ReadRegularFile and FindIniValue.
#include "platform/ini_file.h"

#include <utility>

#include "platform/ini_text.h"
#include "platform/regular_file.h"

namespace vowlix {

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue)
{
    if (!text_) text_ = ReadRegularFile(fileName_, kMaxIniFileBytes).value_or(std::string());
    const auto value = FindIniValue(*text_, section, key);
    return value ? std::string(*value) : defaultValue;
}

}  // namespace vowlix
