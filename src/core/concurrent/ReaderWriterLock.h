// A reader-writer lock that knows its holders: a thread that asks for it a second time, in either mode, gets an error
// where a plain shared mutex would deadlock. Use it through std::unique_lock and std::shared_lock.
#pragma once

#include <shared_mutex>
#include <stdexcept>

namespace vuror {

class LockRecursionError : public std::logic_error {
public:
    LockRecursionError() : std::logic_error("this thread already holds the lock") {}
};

class ReaderWriterLock {
public:
    void lock();
    void unlock();
    void lock_shared();
    void unlock_shared();

private:
    std::shared_mutex mutex_;
};

}  // namespace vuror
