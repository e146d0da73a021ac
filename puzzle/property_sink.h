// Where a search tells the outcome of its phrase-property runs: as the
// search sink does for a rule and letter set, one call per report line, in
// report order, a property named by its index in kPhraseProperties.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vowlix {

// `wordNumber` counts from 1, `rightIndex` from 0; phrases are views into
// the search's inputs, exactly as the column holds them.
class PropertySink {
public:
    virtual ~PropertySink() = default;
    virtual void LeftFailed(std::size_t property, std::int64_t wordNumber, std::string_view phrase) = 0;
    virtual void LeftPassed(std::size_t property) = 0;
    virtual void Solution(std::size_t property, std::size_t rightIndex, std::string_view phrase) = 0;
    virtual void NoSolution(std::size_t property) = 0;
};

}  // namespace vowlix
