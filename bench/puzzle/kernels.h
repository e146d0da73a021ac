// Reference kernels: the least any evaluation of the two rules must do on the
// same bytes, one pass with one table look-up per byte. They read bytes, not
// characters, and are the yardstick ApplyRule is measured against.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vowlix::bench {

class Kernel {
public:
    // `letterSet` as typed; its a-z match A-Z in phrases, as in ApplyRule.
    explicit Kernel(std::string_view letterSet);

    // Rule 1: fills counts (L + 1 elements) and returns the total.
    std::int32_t Count(std::string_view phrase);
    // Rule 2: whether set and non-set characters alternate, blanks and
    // UTF-8 continuation bytes skipped (a lead byte stands for its
    // character).
    bool Alternates(std::string_view phrase) const;

private:
    std::array<std::uint32_t, 256> slot_{};  // count slot: position, or L + 1
    std::array<std::uint8_t, 256> class_{};  // 0 non-set, 1 set, 2 skipped
    std::vector<std::int32_t> counts_;
};

}  // namespace vowlix::bench
