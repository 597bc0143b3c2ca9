#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocations = 0;
}

// The sanitizers bring their own allocator, which must not be replaced; their builds report 0.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;  // NOLINT(cppcoreguidelines-no-malloc): this is new itself
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);  // NOLINT(cppcoreguidelines-no-malloc): this is delete itself
}
#endif

namespace vuror {

AllocationCounter::AllocationCounter(benchmark::State& state) : state_(state), before_(allocations) {}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(allocations - before_);
    state_.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

}  // namespace vuror
