// Looking up one value in the text of an INI file.
//
// The rules are those of the Windows profile reader, which Dic.ini files are
// written for:
// - lines end in LF or CR LF; a UTF-8 byte-order mark at the start is skipped;
// - blanks and tabs around section names, key names and values are trimmed;
// - a line whose first non-blank character is ';' is a comment;
// - "[name]" starts a section; the name ends at the line's last ']';
// - "key=value" splits at the first '='; a line without '=' names a key that
//   has no value, so a look-up of it gives the default;
// - section and key names match without regard to ASCII case;
// - only the first section of a name counts, and the first key of a name in it;
// - one pair of matching single or double quotes around a value is removed;
// - there are no escapes and no comments after a value.
#pragma once

#include <optional>
#include <string_view>

namespace vowlix {

// The value of `key` in `section` of `text`: a view into `text`, empty when
// the key is present with an empty value. Nothing when the section, the key
// or the key's value is missing.
std::optional<std::string_view> FindIniValue(std::string_view text, std::string_view section, std::string_view key);

}  // namespace vowlix
