#pragma once
// Resumable routines. A function returning `Routine` does nothing until it is started on a behaviour or awaited by
// another routine. Inside it:
//
//     co_await NextFrame{};  co_await Seconds{t};  co_await EndOfFrame{};  co_await PhysicsStep{};
//     co_await Other();      // runs in this step; when it ends, this one goes on at once
//     co_await handle;       // a routine started elsewhere
//     co_await request;      // a std::shared_ptr to a Request
//
// A routine that is a method of a `Tracked` class is never resumed once that object is gone, and holds its `Share()`
// through each step. Take parameters by value, and never make a capturing lambda a routine. Locals may be destroyed
// after the object, so their destructors must not touch it.

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "platform/base/Handle.h"

namespace vuror::platform {

class RunningRoutine;

struct NextFrame {};
/// Game time. It ends on the first frame at or after its time and carries nothing over; 0 ends next frame.
struct Seconds {
    float duration;
};
/// Begun at the end of a frame, it ends at the end of the next.
struct EndOfFrame {};
struct PhysicsStep {};

/// Something that finishes later. A waiting routine looks once a frame; a finished request does not make it wait.
class Request {
public:
    virtual ~Request() = default;
    virtual bool isDone() const = 0;
};

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RawHandle raw) : raw_(raw) {}

    bool isRunning() const { return raw_.Resolve() != nullptr; }
    /// A routine that stops itself finishes its step.
    void Stop() const;
    bool operator==(const RoutineHandle&) const = default;

private:
    RawHandle raw_;
};

/// Lets a wrapper hold back or end a routine between its steps, and hear how it ended.
class RoutineObserver {
public:
    enum class Verdict { Step, HoldForAFrame, End };
    enum class Outcome { Finished, EndedByObserver, Failed, Abandoned };

    virtual ~RoutineObserver() = default;
    /// Asked before every step, the first included.
    virtual Verdict BeforeStep() = 0;
    /// `Abandoned`: it was stopped through its handle or behaviour, or its owner is gone.
    virtual void Ended(Outcome outcome) = 0;
};

namespace detail {
struct RoutineFrame {
    RawHandle owner;
    RunningRoutine* running = nullptr;
    RoutineFrame* parent = nullptr;
    std::coroutine_handle<> coroutine;
    std::exception_ptr failure;

    void Wait(NextFrame) const;
    void Wait(Seconds wait) const;
    void Wait(EndOfFrame) const;
    void Wait(PhysicsStep) const;
    void Wait(RoutineHandle other) const;
    void Wait(std::shared_ptr<const Request> request) const;
    void Enter(RoutineFrame& child);
};

template <class What>
struct WaitAwaiter {
    RoutineFrame& frame;
    What what;
    bool isOver = false;

    bool await_ready() const { return isOver; }
    void await_suspend(std::coroutine_handle<>) { frame.Wait(std::move(what)); }
    void await_resume() const {}
};
}  // namespace detail

class [[nodiscard]] Routine {
public:
    struct promise_type;

    /// An empty routine, which ends at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_->coroutine.destroy();
    }

    explicit operator bool() const { return frame_ != nullptr; }

private:
    friend class RunningRoutine;
    explicit Routine(detail::RoutineFrame* frame) : frame_(frame) {}

    detail::RoutineFrame* frame_ = nullptr;
};

struct Routine::promise_type : detail::RoutineFrame {
    struct ChildAwaiter {
        RoutineFrame& frame;
        Routine child;

        bool await_ready() const { return !child; }
        void await_suspend(std::coroutine_handle<>) const { frame.Enter(*child.frame_); }
        void await_resume() const {
            if (child && child.frame_->failure) std::rethrow_exception(child.frame_->failure);
        }
    };

    promise_type() = default;
    template <class... Args>
    explicit promise_type(const Tracked& self, const Args&...) {
        owner = self.rawHandle();
    }

    Routine get_return_object() {
        coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
        return Routine(this);
    }
    std::suspend_always initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    detail::WaitAwaiter<NextFrame> await_transform(NextFrame wait) { return {*this, wait}; }
    detail::WaitAwaiter<Seconds> await_transform(Seconds wait) { return {*this, wait}; }
    detail::WaitAwaiter<EndOfFrame> await_transform(EndOfFrame wait) { return {*this, wait}; }
    detail::WaitAwaiter<PhysicsStep> await_transform(PhysicsStep wait) { return {*this, wait}; }
    detail::WaitAwaiter<RoutineHandle> await_transform(RoutineHandle other) {
        return {*this, other, !other.isRunning()};
    }
    detail::WaitAwaiter<std::shared_ptr<const Request>> await_transform(std::shared_ptr<const Request> request) {
        const bool isOver = !request || request->isDone();
        return {*this, std::move(request), isOver};
    }
    ChildAwaiter await_transform(Routine child) { return {*this, std::move(child)}; }
};

}  // namespace vuror::platform
