// A phrase read as the rules compare it: NFC, a-z upper-cased, blanks
// dropped, with its words and its distinct characters at hand for the
// rules and properties that read them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "puzzle/nfc_cache.h"
#include "puzzle/text.h"

namespace vowlix {

struct PhraseChars {
    // The phrase's characters, blanks dropped.
    std::vector<Char> chars;
    // One past the last character of each word in `chars`: the words are the
    // phrase split at blanks, empty ones dropped.
    std::vector<std::size_t> wordEnds;
    // Each distinct character with how often it occurs, in no set order.
    std::vector<std::pair<Char, std::size_t>> distinct;
};

// Reads phrase after phrase into the same PhraseChars, so that a long word
// list needs no allocation per line; words that need NFC are normalised once
// per distinct word.
class PhraseReader {
public:
    // `phrase` as typed; the result stays valid until the next call.
    const PhraseChars& Read(std::string_view phrase);

private:
    void CountDistinct();

    NfcCache nfc_;
    std::string normalised_;
    PhraseChars read_;
    // Occurrences of each ASCII character and invalid byte (by their byte),
    // and the bytes seen, to clear them again.
    std::array<std::size_t, 256> byteCounts_{};
    std::vector<unsigned> bytesSeen_;
    std::vector<Char> wide_;  // the other characters, to be sorted
};

}  // namespace vowlix
