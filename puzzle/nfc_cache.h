// NFC for the many phrases of a search, a word at a time: a blank never
// composes with what stands before or after it, so the NFC form of a phrase
// is that of its blank-separated words, joined by the same blanks. Words
// repeat across a word list, and each distinct word that may need NFC is
// handed to the system normaliser once (it costs about 0.2 us a call with
// ICU and 1.5 us with Windows' NormalizeString under Wine).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vowlix {

class NfcCache {
public:
    // As ToNfc: writes the NFC form of `text` into `out` and returns true,
    // or returns false when the quick check shows it is already in NFC.
    bool ToNfc(std::string_view text, std::string& out);

private:
    // Enough for the accented words of any real word list; past it, words
    // are normalised without being kept.
    static constexpr std::size_t kMostWords = 1 << 16;

    // The words kept, in a table of open addressing: a word is looked up
    // where its hash points and in the places after it. Short words sit in
    // their entries, so a lookup reads one place in memory.
    struct Entry {
        std::uint64_t hash = 0;
        std::string word;
        std::string nfc;
        bool used = false;
    };
    static std::uint64_t Hash(std::string_view word);
    Entry& Place(std::string_view word, std::uint64_t hash);
    void Grow();

    std::vector<Entry> entries_;
    std::size_t kept_ = 0;
    std::string word_;
};

}  // namespace vowlix
