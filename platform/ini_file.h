// TIniFile: read-only access to an INI file by section and key.
#pragma once

#include <optional>
#include <string>

namespace vowlix {

class TIniFile {
public:
    // Remembers the name (as NativePath takes it); the file is not opened here.
    explicit TIniFile(std::string fileName);

    const std::string& FileName() const { return fileName_; }

    // The value of `key` in `section` (rules in platform/ini_text.h), or
    // `defaultValue` when the file, the section, the key or its value is
    // missing. The file is read once, at the first call; a file that cannot
    // be read or is not a regular file reads as empty. Nothing is ever
    // written.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue);

private:
    std::string fileName_;
    std::optional<std::string> text_;
};

}  // namespace vowlix
