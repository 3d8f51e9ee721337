#include "store/YsLock.h"

#include <QtGlobal>
#include <thread>

namespace {

// A small nonzero number per thread; 0 marks a free lock.
std::uint32_t CurrentThreadNumber() {
  static std::atomic<std::uint32_t> next{1};
  thread_local const std::uint32_t number = next.fetch_add(1);
  return number;
}

bool SingleProcessor() {
  static const bool single = std::thread::hardware_concurrency() == 1;
  return single;
}

}  // namespace

CYsLock::CYsLock() : block_(std::make_unique<Block>()) { SetSpinCount(4000); }

CYsLock::~CYsLock() {
  // Destroying a lock that a thread still holds is a programming error.
  Q_ASSERT(block_->owner.load() == 0);
}

void CYsLock::SetSpinCount(unsigned count) {
  if (SingleProcessor()) return;
  block_->spinCount.store(count);
}

void CYsLock::TakeOwnership(std::uint32_t self) {
  block_->owner.store(self, std::memory_order_relaxed);
  block_->recursion = 1;
}

bool CYsLock::TryLock() {
  const std::uint32_t self = CurrentThreadNumber();
  const std::uint32_t attempts = block_->spinCount.load(std::memory_order_relaxed) + 1;
  for (std::uint32_t i = 0; i < attempts; ++i) {
    std::int32_t expected = 0;
    if (block_->lockCount.compare_exchange_strong(expected, 1, std::memory_order_acquire)) {
      TakeOwnership(self);
      return true;
    }
    if (block_->owner.load(std::memory_order_relaxed) == self) {
      block_->lockCount.fetch_add(1, std::memory_order_relaxed);
      ++block_->recursion;
      return true;
    }
  }
  return false;
}

bool CYsLock::Lock(unsigned) {
  if (TryLock()) return true;
  const std::uint32_t self = CurrentThreadNumber();
  if (block_->lockCount.fetch_add(1, std::memory_order_acquire) + 1 == 1) {
    TakeOwnership(self);
    return true;
  }
  if (block_->owner.load(std::memory_order_relaxed) == self) {
    ++block_->recursion;
    return true;
  }
  event_.acquire();
  TakeOwnership(self);
  return true;
}

bool CYsLock::LockShared(unsigned timeout) {
  qWarning("CYsLock: shared locking is not supported; taking the lock exclusively");
  return Lock(timeout);
}

bool CYsLock::Unlock() {
  if (block_->owner.load(std::memory_order_relaxed) != CurrentThreadNumber()) return false;
  if (--block_->recursion > 0) {
    block_->lockCount.fetch_sub(1, std::memory_order_release);
    return true;
  }
  block_->owner.store(0, std::memory_order_relaxed);
  if (block_->lockCount.fetch_sub(1, std::memory_order_release) - 1 > 0) event_.release();
  return true;
}

int CYsLock::GetLockCount() const { return block_->lockCount.load(); }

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

CYsLockGuard::~CYsLockGuard() { lock_.Unlock(); }
