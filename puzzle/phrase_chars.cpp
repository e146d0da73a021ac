// Reading a phrase into its characters, words and distinct characters. An
// ASCII phrase is read byte by byte with no branch per byte; any other is
// brought into NFC where it may need it and decoded.
#include "puzzle/phrase_chars.h"

#include <algorithm>

#include "puzzle/nfc.h"

namespace vowlix {

const PhraseChars& PhraseReader::Read(std::string_view phrase)
{
    Clear();
    Reserve(phrase.size());
    if (!ReadAscii(phrase)) {
        // Read again the decoding way, in NFC where it may not be; NFC never
        // makes a text longer in characters.
        Clear();
        if (MayNeedNfc(phrase) && nfc_.ToNfc(phrase, normalised_)) phrase = normalised_;
        ReadDecoded(phrase);
    }
    return read_;
}

void PhraseReader::Clear()
{
    read_.others.clear();
    read_.asciiSeen = {};
}

void PhraseReader::Reserve(std::size_t size)
{
    if (chars_.size() < size) chars_.resize(std::max(size, 2 * chars_.size()));
    // A word ends at most once per blank, and once at the end.
    if (wordEnds_.size() < size + 2) wordEnds_.resize(std::max(size + 2, 2 * wordEnds_.size()));
    wordEnds_[0] = 0;
}

bool PhraseReader::ReadAscii(std::string_view phrase)
{
    Char* const out = chars_.data();
    std::size_t* const ends = wordEnds_.data() + 1;
    std::size_t n = 0;      // characters so far
    std::size_t blanks = 0;  // blanks so far
    unsigned any = 0;
    std::uint64_t seenLow = 0, seenHigh = 0;  // the two words of asciiSeen, in registers
    // Each byte is written whatever it is and kept only when it is no
    // blank; each blank notes where it stands among the characters, and the
    // words are made from those notes afterwards.
    for (const char byte : phrase) {
        // UpperChar as arithmetic: a branch on the case is a guess per letter.
        const Char b = static_cast<unsigned char>(byte);
        const Char c = b - (Char{b - 'a' < 26} << 5);
        any |= c;
        const bool blank = c == kBlank;
        out[n] = c;
        ends[blanks] = n;
        blanks += blank;
        n += !blank;
        const std::uint64_t bit = std::uint64_t{1} << (c & 63);
        const std::uint64_t high = std::uint64_t{0} - ((c >> 6) & 1);
        seenLow |= bit & ~high;
        seenHigh |= bit & high;
    }
    if (any >= 0x80) return false;
    read_.asciiSeen = {seenLow & ~(std::uint64_t{1} << kBlank), seenHigh};
    // A word ends at a blank, or the end, with a character since the last.
    ends[blanks++] = n;
    std::size_t words = 0;
    for (std::size_t i = 0; i < blanks; ++i) {
        if (ends[i] != ends[static_cast<std::ptrdiff_t>(words) - 1]) ends[words++] = ends[i];
    }
    read_.chars = std::span<const Char>(out, n);
    read_.wordEnds = std::span<const std::size_t>(ends, words);
    return true;
}

void PhraseReader::ReadDecoded(std::string_view phrase)
{
    Char* const out = chars_.data();
    std::size_t* const ends = wordEnds_.data() + 1;
    std::size_t n = 0;
    std::size_t words = 0;
    wide_.clear();
    for (std::size_t pos = 0; pos < phrase.size();) {
        const Char c = UpperChar(NextChar(phrase, pos));
        if (c == kBlank) {
            if (n != ends[static_cast<std::ptrdiff_t>(words) - 1]) ends[words++] = n;
            continue;
        }
        out[n++] = c;
        if (c < 0x80) {
            read_.asciiSeen[c >> 6] |= std::uint64_t{1} << (c & 63);
        } else {
            wide_.push_back(c);
        }
    }
    if (n != ends[static_cast<std::ptrdiff_t>(words) - 1]) ends[words++] = n;
    read_.chars = std::span<const Char>(out, n);
    read_.wordEnds = std::span<const std::size_t>(ends, words);
    // Sorting keeps a long line of distinct characters from taking time
    // that grows with the square of its length.
    std::sort(wide_.begin(), wide_.end());
    for (std::size_t i = 0; i < wide_.size();) {
        std::size_t j = i;
        while (j < wide_.size() && wide_[j] == wide_[i]) ++j;
        read_.others.emplace_back(wide_[i], j - i);
        i = j;
    }
}

}  // namespace vowlix
