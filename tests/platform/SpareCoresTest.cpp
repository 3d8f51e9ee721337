#include <gtest/gtest.h>

#include "platform/SpareCores.h"

namespace {

// Cores count as busy when both the threads ready now (less the one asking)
// and the last minute's average say so; text that cannot be read leaves
// every core free.
TEST(SpareCores, AreTheAllowedCoresLessTheBusyOnes) {
  struct Case {
    int allowed;
    const char* loadavg;
    double spare;
  };
  const Case cases[] = {
      {8, "0.10 0.20 0.30 1/300 4242\n", 8},        // idle: only the asker runs
      {8, "4.02 3.90 2.10 5/310 4242\n", 4},        // four busy loops beside the asker
      {8, "9.50 8.00 6.00 12/400 4242\n", 0},       // more ready than cores
      {8, "7.40 7.00 6.00 9/400 4242\n", 0.6},      // the average is the smaller
      {8, "6.00 6.00 6.00 2/400 4242\n", 7},        // a moment's lull: one other ready
      {8, "1.80 0.90 0.40 1/300 4242\n", 8},        // the asker's own earlier runs
      {2, "1.00 1.00 1.00 2/300 4242\n", 1},        // two allowed, one busy
      {1, "0.00 0.00 0.00 1/300 4242\n", 1},
      {8, "", 8},
      {8, "garbage", 8},
      {8, "x 1 1 3/300 1", 8},
      {8, "1.0 1.0 1.0 300 1", 8},
      {8, "-1.0 1.0 1.0 3/300 1", 8},
      {8, "1.0 1.0 1.0 0/300 1", 8},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(SpareCoresOf(c.allowed, c.loadavg), c.spare) << c.allowed << " " << c.loadavg;
}

}  // namespace
