#pragma once

// Points where a test run can stop the program until it is told to go on,
// so that another copy of the program changes the database exactly there.
// Without a handler set (every real run), a point does nothing.
enum class HoldPointId {
  WriteBegins,       // a write's transaction is about to begin
  BetweenOpenReads,  // an open has read the tree rows, not yet the member rows
};

using HoldPointHandler = void (*)(HoldPointId);
void SetHoldPointHandler(HoldPointHandler handler);
void ReachHoldPoint(HoldPointId point);
