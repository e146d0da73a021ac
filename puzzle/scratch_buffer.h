// A buffer of plain values that grows without filling what it gains: a
// phrase's buffers are written before they are read, and filling those of
// a long phrase with zeros first cost as much as reading it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace vowlix {

template <class T>
class ScratchBuffer {
    static_assert(std::is_trivial_v<T>);

public:
    // Room for `size` values at least; what it held is lost when it grows,
    // to twice its size at least so that rising sizes cost little.
    T* Reserve(std::size_t size)
    {
        if (size > capacity_) {
            capacity_ = std::max(size, 2 * capacity_);
            data_.reset(new T[capacity_]);  // default-initialised: not filled
        }
        return data_.get();
    }

    T* data() const { return data_.get(); }

private:
    std::unique_ptr<T[]> data_;
    std::size_t capacity_ = 0;
};

}  // namespace vowlix
