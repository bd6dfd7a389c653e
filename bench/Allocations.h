// Every allocation of the benchmarks' thread is counted, so that a benchmark can tell how many it made.
#pragma once

#include <cstdint>

namespace bench {

std::int64_t allocationCount();

}  // namespace bench
