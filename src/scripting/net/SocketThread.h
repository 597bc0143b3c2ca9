// The one thread on which all socket work runs, so that a connection's operations never overlap. The game socket owns
// it. Only the connection's source files include this header.
#pragma once

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <thread>

namespace vuror {

class SocketThread {
public:
    SocketThread() : thread_([this] { context_.run(); }) {}
    ~SocketThread() { Finish(); }

    /// Lets the last completions run and ends the thread. Every connection must have been told to close.
    void Finish() {
        keepRunning_.reset();
        if (thread_.joinable()) thread_.join();
    }

    asio::io_context& context() { return context_; }

private:
    asio::io_context context_{1};
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning_{context_.get_executor()};
    std::thread thread_;
};

}  // namespace vuror
