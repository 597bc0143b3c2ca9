#pragma once
// Reports, as the counter "allocations", how often each iteration of a benchmark allocates while this object lives.

#include <benchmark/benchmark.h>
#include <cstddef>

namespace vuror {

class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

private:
    benchmark::State& state_;
    size_t before_;
};

}  // namespace vuror
