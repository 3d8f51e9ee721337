/*
 * Checks that CYsLock counts nested holds by one thread, refuses Unlock from a thread that does
 * not hold it, and keeps contending threads apart. Helper threads are joined before their plain
 * bool results are read.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "store/YsLock.h"

namespace {

// Probes from a new thread because the holder's own TryLock would succeed by re-entry; a
// successful probe unlocks again, so the count is unchanged.
bool TryFromAnotherThread(CYsLock& lock) {
  bool taken = false;
  std::thread([&] {
    taken = lock.TryLock();
    if (taken) lock.Unlock();
  }).join();
  return taken;
}

TEST(YsLockTest, RecursiveHoldsMustAllBeReleased) {
  CYsLock lock;
  lock.SetSpinCount(10);
  EXPECT_TRUE(lock.Lock());
  EXPECT_TRUE(lock.TryLock());
  {
    CYsLockGuard guard(lock);
    // Lock, TryLock and the guard add one hold each; the guard drops its own at the brace, leaving
    // two.
    EXPECT_EQ(lock.GetLockCount(), 3);
    EXPECT_FALSE(TryFromAnotherThread(lock));
  }
  EXPECT_TRUE(lock.Unlock());
  EXPECT_FALSE(TryFromAnotherThread(lock));
  EXPECT_TRUE(lock.Unlock());
  EXPECT_EQ(lock.GetLockCount(), 0);
  EXPECT_TRUE(TryFromAnotherThread(lock));
}

TEST(YsLockTest, OnlyTheOwnerMayUnlock) {
  CYsLock lock;
  EXPECT_FALSE(lock.Unlock());  // nobody holds it
  ASSERT_TRUE(lock.Lock());
  bool unlocked = true;
  std::thread([&] { unlocked = lock.Unlock(); }).join();
  EXPECT_FALSE(unlocked);
  EXPECT_EQ(lock.GetLockCount(), 1);
  EXPECT_TRUE(lock.Unlock());
}

TEST(YsLockTest, WaitersGetTheLockInTurn) {
  CYsLock lock;
  lock.SetSpinCount(0);  // make contenders sleep rather than spin
  long counter = 0;      // guarded by the lock only
  std::atomic<int> inside{0};
  std::atomic<bool> overlapped{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 5000; ++i) {
        CYsLockGuard outer(lock);
        CYsLockGuard inner(lock);  // re-entry from the holder
        // fetch_add returns the value before the add, so non-zero means another thread is inside.
        if (inside.fetch_add(1) != 0) overlapped = true;
        ++counter;
        inside.fetch_sub(1);
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_FALSE(overlapped);
  EXPECT_EQ(counter, 4 * 5000);
  EXPECT_EQ(lock.GetLockCount(), 0);
}

}  // namespace
