// Union-find that also keeps, for each element, which of two sides it is on
// relative to the others of its set: the test of whether a graph splits in
// two, one edge at a time. Starting over takes constant time, so one
// structure serves phrase after phrase of a long word list.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace vowlix {

class ParityUnionFind {
public:
    // Makes each of the elements 0 to size - 1 a set of its own.
    void Reset(std::uint32_t size)
    {
        if (size > parent_.size()) {
            parent_.resize(size);
            parity_.resize(size);
            stamp_.resize(size, 0);
        }
        if (++generation_ == 0) {
            // The stamp wrapped: no old mark may pass for a new one.
            std::fill(stamp_.begin(), stamp_.end(), 0);
            generation_ = 1;
        }
    }

    // The set's root and the side of `x` relative to it (0 or 1).
    std::pair<std::uint32_t, std::uint8_t> Find(std::uint32_t x)
    {
        Touch(x);
        std::uint8_t side = 0;
        std::uint32_t root = x;
        while (parent_[root] != root) {
            side ^= parity_[root];
            root = parent_[root];
        }
        // Path compression: every element on the way points at the root.
        std::uint8_t rest = side;
        while (parent_[x] != root) {
            const std::uint32_t next = parent_[x];
            const std::uint8_t step = parity_[x];
            parent_[x] = root;
            parity_[x] = rest;
            rest ^= step;
            x = next;
        }
        return {root, side};
    }

    // Puts `a` and `b` on sides that differ by `relation` (1: opposite
    // sides, 0: the same side); false, changing nothing, when their sets
    // already hold them the other way.
    bool Join(std::uint32_t a, std::uint32_t b, std::uint8_t relation)
    {
        const auto [rootA, sideA] = Find(a);
        const auto [rootB, sideB] = Find(b);
        if (rootA == rootB) return (sideA ^ sideB) == relation;
        parent_[rootB] = rootA;
        parity_[rootB] = sideA ^ sideB ^ relation;
        return true;
    }

private:
    // An element not yet met since the last Reset starts as a set of its own.
    void Touch(std::uint32_t x)
    {
        if (stamp_[x] == generation_) return;
        stamp_[x] = generation_;
        parent_[x] = x;
        parity_[x] = 0;
    }

    std::vector<std::uint32_t> parent_;
    std::vector<std::uint8_t> parity_;
    std::vector<std::uint32_t> stamp_;
    std::uint32_t generation_ = 0;
};

}  // namespace vowlix
