// The corpus generator: a fixed pseudo-random sequence (SplitMix64) mapped to
// characters by integer arithmetic only.
#include "bench/puzzle/corpus.h"

#include <array>
#include <string_view>

namespace vowlix::bench {
namespace {

// Generates repeatable phrases and box texts for the benchmarks. Each generator seeds its own
// Random and hands it by reference to the helpers, so a draw shifts the ones after it: adding,
// dropping or reordering a single Below call changes the rest of the output. AsciiPhrases,
// NonAsciiPhrases and NonQualifyingPhrases build phrases character by character, while
// RealisticBox first makes a word list and then joins words from it. BoxText draws nothing and
// only joins phrases into lines.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A number from 0 to n - 1.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }

private:
    std::uint64_t state_;
};

// Letters drawn with roughly English weights, so vowels are as common as in
// real phrases.
constexpr std::string_view kLetters =
    "eeeeeeeeeeeeaaaaaaaaaooooooooiiiiiiiinnnnnnnssssssrrrrrrhhhhhlllll"
    "ddddcccuuuummmwwffggyyppbbvkjxqz";

// Below(28) gives 0 to 27, so lengths run from 3 to 30.
std::size_t Length(Random& random) { return 3 + random.Below(28); }

// Appends one letter or, between words, a blank.
void AppendAsciiChar(Random& random, std::string& phrase, std::size_t length)
{
    // A blank needs a letter before it and room for one after it, so phrases neither start nor end
    // with a blank nor hold two in a row. With length 3, a blank can come at size 1 (2 < 3) but
    // not at size 2 (3 < 3). When this is false, the draw below is skipped too.
    const bool inside = !phrase.empty() && phrase.back() != ' ' && phrase.size() + 1 < length;
    if (inside && random.Below(6) == 0) {
        phrase += ' ';
        return;
    }
    char c = kLetters[random.Below(kLetters.size())];
    if (random.Below(12) == 0) c = static_cast<char>(c - ('a' - 'A'));
    phrase += c;
}

constexpr std::array<std::string_view, 12> kWideLetters = {
    "\xC3\xA9",        "\xC3\xA8", "\xC3\xBC", "\xC3\xB1",     "\xC3\xA5",     "\xC3\x89",  // é è ü ñ å É
    "\xC5\x93",        "\xCE\xB1", "\xD0\xB4", "\xE2\x82\xAC", "\xE3\x81\x82",              // œ α д € あ
    "\xF0\x9F\x98\x80"};                                                                    // an emoji

bool IsVowel(char c, bool withY)
{
    // Setting bit 0x20 folds ASCII capitals to lower case: 'A' (0x41) becomes 'a' (0x61).
    switch (c | 0x20) {
        case 'a':
        case 'e':
        case 'i':
        case 'o':
        case 'u':
            return true;
        case 'y':
            return withY;
        default:
            return false;
    }
}

// What ApplyRule computes, written out plainly for ASCII phrases.
bool Qualifies(std::string_view phrase, bool withY, int total)
{
    int count = 0;
    // Matches neither class, so the first letter can't break the alternation.
    int previous = -1;
    bool alternates = true;
    for (const char c : phrase) {
        if (c == ' ') continue;
        const int current = IsVowel(c, withY) ? 1 : 0;
        count += current;
        if (current == previous) alternates = false;
        previous = current;
    }
    // Either rule is enough: "tree" fails to alternate at t-r, so it qualifies only for a total of
    // 2, while "banana" alternates and qualifies for any total.
    return count == total || alternates;
}

constexpr std::string_view kOnsets[] = {"b", "c", "d", "f", "g", "h",  "k",  "l",  "m",  "n",  "p",  "r",  "s",
                                        "t", "v", "w", "y", "z", "ch", "sh", "th", "st", "br", "tr", "pl", "gr"};
constexpr std::string_view kVowels[] = {"a", "e", "i", "o", "u", "a", "e", "o", "ea", "ou", "ie", "y"};
constexpr std::string_view kCodas[] = {"n", "r", "s", "t", "l", "m", "d", "ck", "ng", "x"};
// Accented letters, precomposed or with a combining mark, and a few
// letters of other scripts.
constexpr std::string_view kAccents[] = {"\xC3\xA9", "\xC3\xA8", "\xC3\xBC",  "\xC3\xB1",  "\xC3\xA5", "\xC3\xB6",
                                         "\xC3\xA9", "\xC3\xA1", "e\xCC\x81", "u\xCC\x88", "\xCE\xB1", "\xD0\xB4"};

// A list of words: one to three syllables, an onset most of the time, a
// coda some of the time.
std::vector<std::string> Words(Random& random, std::size_t count)
{
    std::vector<std::string> words(count);
    for (std::string& word : words) {
        const std::size_t syllables = 1 + random.Below(3);
        for (std::size_t i = 0; i < syllables; ++i) {
            if (random.Below(5) != 0) word += kOnsets[random.Below(std::size(kOnsets))];
            word += random.Below(40) == 0 ? kAccents[random.Below(std::size(kAccents))]
                                          : kVowels[random.Below(std::size(kVowels))];
            if (random.Below(3) == 0) word += kCodas[random.Below(std::size(kCodas))];
        }
        if (random.Below(8) == 0) word[0] = static_cast<char>(word[0] - ('a' - 'A'));
    }
    return words;
}

}  // namespace

std::string RealisticBox(std::size_t lines, std::uint64_t seed)
{
    Random random(seed);
    const std::vector<std::string> words = Words(random, 20'000);
    std::string text;
    text.reserve(lines * 20);
    std::string phrase;
    for (std::size_t line = 0; line < lines;) {
        phrase.clear();
        const std::size_t count = 1 + random.Below(4);
        for (std::size_t i = 0; i < count; ++i) {
            if (i != 0) phrase += ' ';
            // Common words come up more often: a skew towards the front.
            const std::size_t a = random.Below(words.size());
            const std::size_t b = random.Below(words.size());
            // The smaller index lies in the first half unless both draws miss it, so that half
            // supplies about three words in four.
            phrase += words[a < b ? a : b];
        }
        // The size is in bytes, so an accented letter counts two or more. A rejected phrase does
        // not advance line, yet its draws are spent; the loop runs until exactly `lines` phrases
        // are kept.
        if (phrase.size() < 5 || phrase.size() > 30) continue;
        text += phrase;
        text += '\n';
        ++line;
    }
    return text;
}

std::vector<std::string> AsciiPhrases(std::size_t count, std::uint64_t seed)
{
    Random random(seed);
    std::vector<std::string> phrases(count);
    for (std::string& phrase : phrases) {
        const std::size_t length = Length(random);
        while (phrase.size() < length) AppendAsciiChar(random, phrase, length);
    }
    return phrases;
}

std::vector<std::string> NonAsciiPhrases(std::size_t count, std::uint64_t seed)
{
    Random random(seed);
    std::vector<std::string> phrases(count);
    for (std::string& phrase : phrases) {
        const std::size_t length = Length(random);
        // Here length counts characters, while AppendAsciiChar compares it with the phrase's
        // bytes. Bytes are never fewer than characters, so a blank still can't come last; once the
        // byte size reaches length - 1, no more blanks are added.
        for (std::size_t chars = 0; chars < length; ++chars) {
            if (random.Below(3) == 0) {
                phrase += kWideLetters[random.Below(kWideLetters.size())];
            } else {
                AppendAsciiChar(random, phrase, length);
            }
        }
    }
    return phrases;
}

std::vector<std::string> NonQualifyingPhrases(std::size_t count, std::uint64_t seed, int total)
{
    Random random(seed);
    std::vector<std::string> phrases;
    phrases.reserve(count);
    while (phrases.size() < count) {
        std::string phrase;
        const std::size_t length = Length(random);
        while (phrase.size() < length) AppendAsciiChar(random, phrase, length);
        // Kept only if it fails both with y as a vowel and without, since y can change the total
        // and the alternation alike. A rejected phrase is dropped and another drawn.
        if (!Qualifies(phrase, false, total) && !Qualifies(phrase, true, total)) {
            phrases.push_back(std::move(phrase));
        }
    }
    return phrases;
}

std::string BoxText(const std::vector<std::string>& phrases)
{
    std::string text;
    std::size_t size = 0;
    // The extra byte per phrase is its LF, so the reservation covers the whole text and the
    // appends below don't reallocate.
    for (const std::string& phrase : phrases) size += phrase.size() + 1;
    text.reserve(size);
    for (const std::string& phrase : phrases) {
        text += phrase;
        text += '\n';
    }
    return text;
}

}  // namespace vowlix::bench
