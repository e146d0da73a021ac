// TIniFile over ReadWholeFile and FindIniValue.
#include "platform/ini_file.h"

#include <utility>

#include "platform/ini_text.h"

namespace vowlix {

// The settings are copied, never mapped: a file cut short while the reader
// holds it must not end the program.
static_assert(kMaxIniFileBytes < kMappedFrom);

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& defaultValue)
{
    if (!text_) text_ = ReadWholeFile(fileName_, FileKinds::RegularOnly, kMaxIniFileBytes).text;
    const auto value = FindIniValue(text_->Text(), section, key);
    return value ? std::string(*value) : defaultValue;
}

}  // namespace vowlix
