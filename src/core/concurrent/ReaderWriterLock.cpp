/*
 * Records in a per-thread list which locks the thread holds or waits for, and consults it before
 * touching the shared mutex.
 */
#include "core/concurrent/ReaderWriterLock.h"

#include <algorithm>
#include <vector>

namespace vuror {
namespace {

thread_local std::vector<const ReaderWriterLock*> heldByThisThread;

void NoteHeld(const ReaderWriterLock* lock) {
    // Thrown before the list or the mutex changes, so the first hold stays valid and still needs
    // its unlock.
    if (std::ranges::find(heldByThisThread, lock) != heldByThisThread.end()) throw LockRecursionError();
    heldByThisThread.push_back(lock);
}

}  // namespace

void ReaderWriterLock::lock() {
    NoteHeld(this);
    mutex_.lock();
}

void ReaderWriterLock::unlock() {
    std::erase(heldByThisThread, this);
    mutex_.unlock();
}

void ReaderWriterLock::lock_shared() {
    NoteHeld(this);
    mutex_.lock_shared();
}

void ReaderWriterLock::unlock_shared() {
    std::erase(heldByThisThread, this);
    mutex_.unlock_shared();
}

}  // namespace vuror
