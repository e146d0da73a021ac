// Discovery's base word list: where the window and vowlix-search find it,
// and its words read, the same way in both.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_encoding.h"
#include "puzzle/features/lexicon.h"

namespace vowlix {

// The largest base word list read: far beyond any word list, short of what
// would stall the machine.
inline constexpr std::uint64_t kBaseListLimit = 256ull << 20;

// The large word list Dic.ini names, when it names one that exists; else
// words.txt beside the program; else the system's word list. None when
// none of them exists. Needs vowlix::Application.
std::optional<std::string> FindBaseList();

// A base word list as a lexicon, which holds its text, and its words'
// lines, which point into it.
struct BaseList {
    std::optional<features::Lexicon> lexicon;
    std::vector<std::string_view> lines;
};

// Reads the file `name` into `base`, in its encoding as the columns are
// read (`encoding`). Empty on success, else why it cannot serve as a base
// word list, to follow the file's name in a message.
std::string ReadBaseList(const std::string& name, EncodingChoice encoding, BaseList& base);

}  // namespace vowlix
