// Profiling hooks around the AI and movement steps. They measure nothing in this build; they mark where a profiler
// would open and close its spans, so that one can be put behind them without touching the callers.
#pragma once

#include <string_view>

namespace vuror {

class MobaProfiler {
public:
    static void StartProfile(std::string_view /*tag*/) {}
    static void EndProfile(std::string_view /*tag*/) {}

    /// Opens a span with its tag and closes it, with the empty tag, when the scope ends, early returns included.
    class Span {
    public:
        explicit Span(std::string_view tag) { StartProfile(tag); }
        ~Span() { EndProfile({}); }
        Span(const Span&) = delete;
        Span& operator=(const Span&) = delete;
    };
};

}  // namespace vuror
