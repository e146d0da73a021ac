// How many processors this process may run on.
#pragma once

#include <cstddef>

namespace vowlix {

// The processors of the process's affinity; at least 1.
std::size_t UsableCores();

}  // namespace vowlix
