// Reading a phrase into its characters, words and distinct characters.
#include "puzzle/phrase_chars.h"

#include <algorithm>

namespace vowlix {

const PhraseChars& PhraseReader::Read(std::string_view phrase)
{
    if (nfc_.ToNfc(phrase, normalised_)) phrase = normalised_;
    read_.chars.clear();
    read_.wordEnds.clear();
    for (std::size_t pos = 0; pos < phrase.size();) {
        const Char c = NextChar(phrase, pos);
        if (c == kBlank) {
            if (!read_.chars.empty() && (read_.wordEnds.empty() || read_.wordEnds.back() != read_.chars.size())) {
                read_.wordEnds.push_back(read_.chars.size());
            }
            continue;
        }
        read_.chars.push_back(UpperChar(c));
    }
    if (!read_.chars.empty() && (read_.wordEnds.empty() || read_.wordEnds.back() != read_.chars.size())) {
        read_.wordEnds.push_back(read_.chars.size());
    }
    CountDistinct();
    return read_;
}

void PhraseReader::CountDistinct()
{
    read_.distinct.clear();
    wide_.clear();
    for (const Char c : read_.chars) {
        if (c < 0x80 || c >= kInvalidByte) {
            const unsigned byte = c < 0x80 ? c : c - kInvalidByte;
            if (byteCounts_[byte]++ == 0) bytesSeen_.push_back(byte);
        } else {
            wide_.push_back(c);
        }
    }
    for (const unsigned byte : bytesSeen_) {
        read_.distinct.emplace_back(byte < 0x80 ? byte : kInvalidByte + byte, byteCounts_[byte]);
        byteCounts_[byte] = 0;
    }
    bytesSeen_.clear();
    // Sorting keeps a long line of distinct characters from taking time
    // that grows with the square of its length.
    std::sort(wide_.begin(), wide_.end());
    for (std::size_t i = 0; i < wide_.size();) {
        std::size_t j = i;
        while (j < wide_.size() && wide_[j] == wide_[i]) ++j;
        read_.distinct.emplace_back(wide_[i], j - i);
        i = j;
    }
}

}  // namespace vowlix
