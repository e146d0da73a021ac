// The lines of one text already written, for writing each distinct line once:
// a bit per line number drops a line offered again, and a table of the
// written texts drops an equal line under another number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vowlix::search {

class WrittenLines {
public:
    // `text` holds the lines, read as ForEachBoxLine reads them.
    explicit WrittenLines(std::string_view text);

    // False when line `index` was offered before; it counts as offered now.
    bool FirstOffer(std::size_t index);

    // The hash of a line; Fetch asks for the memory that Insert of a line
    // of that hash reads first, so that it can come while other work goes on.
    static std::uint64_t Hash(std::string_view line);
    void Fetch(std::uint64_t hash) const;
    // True, and the line counts as written, when no line of the same text
    // was written before. `line` is a line of the text, a view into it;
    // `hash` its Hash.
    bool Insert(std::uint64_t hash, std::string_view line);

private:
    // A slot: the top bits of the line's hash over its offset in the text
    // plus one; 0 for an empty slot.
    std::uint64_t Slot(std::uint64_t hash, std::size_t offset) const;
    std::size_t Home(std::uint64_t slot) const;
    // True when the line that starts at `offset` is `line`.
    bool LineIs(std::size_t offset, std::string_view line) const;
    void Grow();

    std::string_view text_;
    unsigned offsetBits_;
    std::vector<std::uint64_t> seen_;   // bit i: line i was written, or one like it
    std::vector<std::uint64_t> slots_;  // open addressing, linear probing
    std::size_t used_ = 0;
};

}  // namespace vowlix::search
