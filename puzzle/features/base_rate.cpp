// Drawing random phrases with a generator of our own (splitmix64), whose
// numbers are the same on every compiler and system.
#include "puzzle/features/base_rate.h"

#include <algorithm>

#include "puzzle/mix64.h"

namespace vowlix::features {
namespace {

class SplitMix {
public:
    std::uint64_t Next() { return Mix64(state_ += 0x9E3779B97F4A7C15ull); }
    // Below `bound` (not 0), without the bias of a plain remainder worth
    // noticing for lists of up to millions of lines.
    std::size_t Below(std::size_t bound)
    {
        return static_cast<std::size_t>((Next() >> 11) % static_cast<std::uint64_t>(bound));
    }

private:
    std::uint64_t state_ = 0x766F776C6978ull;  // fixed: the same phrases every run
};

}  // namespace

std::vector<std::string> RandomPhrases(std::span<const std::string_view> baseLines,
                                       std::span<const std::size_t> wordCounts, std::size_t count)
{
    std::vector<std::string> phrases;
    if (baseLines.empty() || wordCounts.empty()) return phrases;
    SplitMix random;
    phrases.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t words = std::clamp<std::size_t>(wordCounts[i % wordCounts.size()], 1, kMostSampleWords);
        std::string phrase;
        for (std::size_t w = 0; w < words; ++w) {
            if (w != 0) phrase += ' ';
            phrase += baseLines[random.Below(baseLines.size())];
        }
        phrases.push_back(std::move(phrase));
    }
    return phrases;
}

}  // namespace vowlix::features
