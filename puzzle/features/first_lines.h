// Which lines of a column are the first with their text: a solution is
// shown once however often its phrase stands in the column, and every run
// names the same phrases, so each line's verdict is worked out once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vowlix::features {

class FirstLines {
public:
    // True when no line before `index` holds `text`. Lines must be asked
    // about with the same text each time, and any line that holds the same
    // text as one asked about and stands before it must have been asked
    // about first (a run's solutions come in column order, and lines of
    // one text share every run's verdict).
    bool IsFirst(std::size_t index, std::string_view text);

private:
    struct Slot {
        const char* data = nullptr;  // null: empty
        std::size_t size = 0;
        std::size_t index = 0;
    };
    void Grow();

    static constexpr std::uint8_t kUnknown = 0, kFirst = 1, kRepeat = 2;
    std::vector<std::uint8_t> verdicts_;  // by line number
    // Open addressing, linear probing, at most half full.
    std::vector<Slot> slots_ = std::vector<Slot>(1024);
    std::size_t used_ = 0;
};

}  // namespace vowlix::features
