/*
 * A recursive lock that spins briefly before it blocks, and a guard that holds it for a scope. The
 * mutex does the locking; owner_ and recursion_ are written only while it is held, and let Unlock
 * refuse other threads.
 */
#include "store/YsLock.h"

#include <QtGlobal>

namespace {

// A hardware_concurrency of 0, meaning unknown, counts as several processors.
bool SingleProcessor() {
  static const bool single = std::thread::hardware_concurrency() == 1;
  return single;
}

}  // namespace

CYsLock::CYsLock() { SetSpinCount(4000); }

CYsLock::~CYsLock() {
  // Destroying a lock that a thread still holds is a programming error.
  Q_ASSERT(owner_.load() == std::thread::id());
}

void CYsLock::SetSpinCount(unsigned count) {
  if (SingleProcessor()) return;
  spinCount_.store(count);
}

void CYsLock::NoteHeld() {
  owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
  ++recursion_;
}

// A spin count of 4000 gives 4001 attempts, and 0 still gives one. The owning thread succeeds at
// once, since the mutex is recursive.
bool CYsLock::TryLock() {
  const unsigned attempts = spinCount_.load(std::memory_order_relaxed) + 1;
  for (unsigned i = 0; i < attempts; ++i) {
    if (mutex_.try_lock()) {
      lockCount_.fetch_add(1, std::memory_order_relaxed);
      NoteHeld();
      return true;
    }
  }
  return false;
}

bool CYsLock::Lock(unsigned) {
  if (TryLock()) return true;
  // Counted while waiting, as the hold it becomes.
  lockCount_.fetch_add(1, std::memory_order_relaxed);
  mutex_.lock();
  NoteHeld();
  return true;
}

bool CYsLock::LockShared(unsigned timeout) {
  qWarning("CYsLock: shared locking is not supported; taking the lock exclusively");
  return Lock(timeout);
}

bool CYsLock::Unlock() {
  if (owner_.load(std::memory_order_relaxed) != std::this_thread::get_id()) return false;
  // Cleared before the mutex is released: afterwards another thread may already have stored its
  // own id. After two locks, the first unlock only takes recursion_ from 2 to 1.
  if (--recursion_ == 0) owner_.store(std::thread::id(), std::memory_order_relaxed);
  lockCount_.fetch_sub(1, std::memory_order_relaxed);
  mutex_.unlock();
  return true;
}

int CYsLock::GetLockCount() const { return lockCount_.load(); }

int CYsLock::GetSharedLockCount() const {
  qWarning("CYsLock: shared locking is not supported; reporting the exclusive count");
  return GetLockCount();
}

CYsLockGuard::CYsLockGuard(CYsAbsLock& lock, bool exclusive) : lock_(lock) {
  if (exclusive)
    lock_.Lock(CYsAbsLock::kInfinite);
  else
    lock_.LockShared(CYsAbsLock::kInfinite);
}

// Must run on the thread that made the guard, or CYsLock refuses the unlock and the lock stays
// held.
CYsLockGuard::~CYsLockGuard() { lock_.Unlock(); }
