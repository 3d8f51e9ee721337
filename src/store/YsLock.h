#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <semaphore>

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

// A recursive lock for the threads of this process. It spins briefly before it
// sleeps, so a lock held for a moment is taken without a context switch.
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
  struct Block {
    std::atomic<std::uint32_t> spinCount{0};
    std::atomic<std::int32_t> lockCount{0};
    std::atomic<std::uint32_t> owner{0};  // thread number, 0 when free
    std::int32_t recursion = 0;           // written by the owner only
  };

  void TakeOwnership(std::uint32_t self);

  std::counting_semaphore<> event_{0};  // releases one waiter per signal
  std::unique_ptr<Block> block_;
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
