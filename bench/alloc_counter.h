#pragma once
// Counts heap allocations made through operator new in the benchmark executable, so benchmarks can
// report "allocations per item" next to their times (a warm per-frame path should show 0).

#include <cstddef>

namespace Bench {
[[nodiscard]] std::size_t AllocationCount() noexcept;
}
