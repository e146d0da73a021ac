// FirstLines: each line's verdict kept by its number, texts in a flat table.
#include "puzzle/features/first_lines.h"

#include <algorithm>
#include <functional>

namespace vowlix::features {

// Tells whether a line is the first to hold its text, keeping the verdict by line number so that
// asking again costs one array read. The table keeps pointers to the texts, not copies, so their
// characters must stay in place while it is used.
bool FirstLines::IsFirst(std::size_t index, std::string_view text)
{
    if (index >= verdicts_.size()) verdicts_.resize(std::max(index + 1, 2 * verdicts_.size()), kUnknown);
    std::uint8_t& verdict = verdicts_[index];
    if (verdict != kUnknown) return verdict == kFirst;
    // Growing before the probe leaves empty slots, without which a search for a new text would not
    // end. With 512 texts in 1024 slots, the next undecided line doubles the table.
    if (2 * (used_ + 1) > slots_.size()) Grow();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = std::hash<std::string_view>{}(text)&mask;; at = (at + 1) & mask) {
        Slot& slot = slots_[at];
        if (slot.data == nullptr) {
            slot = {text.data(), text.size(), index};
            ++used_;
            verdict = kFirst;
            return true;
        }
        if (std::string_view(slot.data, slot.size) == text) {
            verdict = slot.index == index ? kFirst : kRepeat;
            return verdict == kFirst;
        }
    }
}

void FirstLines::Grow()
{
    std::vector<Slot> old(2 * slots_.size());
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.data == nullptr) continue;
        std::size_t at = std::hash<std::string_view>{}(std::string_view(slot.data, slot.size)) & mask;
        while (slots_[at].data != nullptr) at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

}  // namespace vowlix::features
