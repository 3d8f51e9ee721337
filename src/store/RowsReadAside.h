#pragma once
#include <QString>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "store/SqlValue.h"

struct sqlite3;
struct sqlite3_stmt;

// The rows of one large SELECT read by SQLite on a thread of its own while
// the caller works on the rows before: stepping the statement and copying
// its values out costs about as much as what a loader makes of them. The
// rows come in small batches through a queue of a few, so the memory held
// stays small whatever the number of rows.
//
// The thread reads over a read-only connection of its own. When the shared
// connection has a transaction open (its writes are not seen by any other
// connection yet), the rows are read on the caller's thread from the shared
// connection instead. A failed step ends the rows and is noted on the
// caller's thread as a failed read of the shared connection is.
//
// Reads as CQXDataBase's row loop does: Eof, MoveNext, ReadFailed and the
// readers by position, with the same values.
class RowsReadAside {
 public:
  // Columns read as numbers (Int64At, IntAt) are named by numberColumns;
  // every column is read as text and by its type.
  RowsReadAside(const QString& sql, const SqlArgs& args, std::vector<int> numberColumns);
  ~RowsReadAside();
  RowsReadAside(const RowsReadAside&) = delete;
  RowsReadAside& operator=(const RowsReadAside&) = delete;

  // False when the statement could not be run at all.
  bool Opened() const { return opened_; }
  int ColumnIndex(const char* column) const;
  bool Eof() const { return batch_ == nullptr; }
  void MoveNext();
  bool ReadFailed() const { return failed_; }

  std::string_view TypeAt(int index) const;
  std::string_view TextAt(int index) const;
  // The value as text; integers are given as their digits, as the
  // connection's reader gives them.
  std::string_view TextAt(int index, std::string_view, std::array<char, 24>&) const {
    return TextAt(index);
  }
  long long Int64At(int index) const;
  int IntAt(int index) const { return static_cast<int>(Int64At(index)); }


 private:
  struct Cell;
  struct Batch;

  // Fills `batch` with the next rows; false when the statement ended (the
  // rows filled before its end are kept).
  bool Fill(Batch& batch);
  void ReadOnThread();
  void TakeNextBatch();
  const Cell* CellAt(int index) const;

  sqlite3* own_ = nullptr;     // the thread's connection
  sqlite3* shared_ = nullptr;  // the connection failures are noted on
  sqlite3_stmt* stmt_ = nullptr;
  bool opened_ = false;
  bool failed_ = false;
  int columns_ = 0;
  std::vector<std::string> names_;
  std::vector<int> numberSlot_;  // per column: its place among the numbers, or -1
  int numbers_ = 0;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::unique_ptr<Batch>> ready_, spare_;
  int made_ = 0;        // batches in existence
  bool ended_ = false;  // the thread read the last row
  int endCode_ = 0;     // the SQLite code that ended the rows
  bool stop_ = false;
  std::thread thread_;

  std::unique_ptr<Batch> batch_;  // the rows being read by the caller
  std::size_t row_ = 0;
};
