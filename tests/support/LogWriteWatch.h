#pragma once

// Watches what SQLite writes to the write-ahead logs while it lives: a file
// system wrapped around the default one, made the default for connections
// opened meanwhile. A commit that finds a page of its own transaction already
// in the log writes it again in place and then reads the whole log back
// from there to sum it anew; both show here as bytes of the log written a
// second time within one run of the log (a log begun again from its start
// is a new run).
class LogWriteWatch {
 public:
  LogWriteWatch();
  ~LogWriteWatch();
  LogWriteWatch(const LogWriteWatch&) = delete;
  LogWriteWatch& operator=(const LogWriteWatch&) = delete;

  // Writes to a log at a place already written in the same run, since the
  // watch began.
  static int Rewrites();
};
