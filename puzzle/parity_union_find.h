// Union-find that also keeps, for each element, which of two sides it is on
// relative to the others of its set: the test of whether a graph splits in
// two, one edge at a time.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace vowlix {

class ParityUnionFind {
public:
    void Reset(std::uint32_t size)
    {
        parent_.resize(size);
        parity_.assign(size, 0);
        for (std::uint32_t i = 0; i < size; ++i) parent_[i] = i;
    }
    std::uint32_t Add()
    {
        const auto id = static_cast<std::uint32_t>(parent_.size());
        parent_.push_back(id);
        parity_.push_back(0);
        return id;
    }

    // The set's root and the side of `x` relative to it (0 or 1).
    std::pair<std::uint32_t, std::uint8_t> Find(std::uint32_t x)
    {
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
    std::vector<std::uint32_t> parent_;
    std::vector<std::uint8_t> parity_;
};

}  // namespace vowlix
