#pragma once
#include <atomic>
#include <mutex>
#include <thread>

// A lock interface: exclusive locking with recursion. Shared (reader) locking
// is not supported: those calls warn and act as their exclusive forms.
class CYsAbsLock {
 public:
  virtual ~CYsAbsLock() = default;
  // The timeout is not used: the call waits until the lock is taken.
  virtual bool Lock(unsigned timeout = kInfinite) = 0;
  virtual bool LockShared(unsigned timeout = kInfinite) = 0;
  virtual bool Unlock() = 0;
  virtual int GetLockCount() const = 0;
  virtual int GetSharedLockCount() const = 0;

  static constexpr unsigned kInfinite = 0xFFFFFFFFu;
};

// A recursive lock for the threads of this process: a std::recursive_mutex
// that also knows its owner, so that an unlock by any other thread is refused
// instead of being undefined, and counts its holds and waiters.
class CYsLock : public CYsAbsLock {
 public:
  CYsLock();
  ~CYsLock() override;
  CYsLock(const CYsLock&) = delete;
  CYsLock& operator=(const CYsLock&) = delete;

  bool Lock(unsigned timeout = kInfinite) override;
  bool LockShared(unsigned timeout = kInfinite) override;
  // Only the owning thread may unlock; any other caller is refused (false) and
  // the lock is left as it was.
  bool Unlock() override;
  // The owner's holds (recursion included) plus the threads waiting.
  int GetLockCount() const override;
  int GetSharedLockCount() const override;

  bool TryLock();
  // Attempts of TryLock beyond the first; ignored on a single-processor machine.
  void SetSpinCount(unsigned count);
  bool IsProcessLocal() const { return true; }

 private:
  // Records a hold just taken by the calling thread.
  void NoteHeld();

  std::recursive_mutex mutex_;
  std::atomic<unsigned> spinCount_{0};
  std::atomic<int> lockCount_{0};
  std::atomic<std::thread::id> owner_{};  // no thread when free
  int recursion_ = 0;                     // touched by the owner only
};

// Holds a lock for the length of a scope.
class CYsLockGuard {
 public:
  explicit CYsLockGuard(CYsAbsLock& lock, bool exclusive = true);
  ~CYsLockGuard();
  CYsLockGuard(const CYsLockGuard&) = delete;
  CYsLockGuard& operator=(const CYsLockGuard&) = delete;

 private:
  CYsAbsLock& lock_;
};
