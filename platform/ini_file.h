// TIniFile: read-only access to an INI file by section and key.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/whole_file.h"

namespace vowlix {

// The longest settings file read. A Dic.ini names three files in a few
// hundred bytes; one past a mebibyte is no settings file anyone wrote, and
// reading it would make start-up wait on, and hold, whatever sits beside
// the program. It reads as empty, so every look-up gives its default.
inline constexpr std::size_t kMaxIniFileBytes = std::size_t{1} << 20;

class TIniFile {
public:
    // Remembers the name (as NativePath takes it); the file is not opened here.
    explicit TIniFile(std::string fileName);

    const std::string& FileName() const { return fileName_; }

    // The value of `key` in `section` (rules in platform/ini_text.h), or
    // `defaultValue` when the file, the section, the key or its value is
    // missing. The file is read once, at the first call; a file that cannot
    // be read, is not a regular file or is longer than kMaxIniFileBytes reads
    // as empty. Nothing is ever written.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& defaultValue);

private:
    std::string fileName_;
    std::optional<FileText> text_;
};

}  // namespace vowlix
