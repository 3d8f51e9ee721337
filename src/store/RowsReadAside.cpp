/*
 * Runs one query and gives its rows to the caller in batches, read ahead on a second thread with
 * its own connection where that opens, otherwise on the caller's thread through the shared
 * connection. Fill copies rows out of the statement; batches circulate between ready_ and spare_
 * under mutex_, and changed_ wakes the side that waits. The readers touch only batch_, which is
 * the caller's until TakeNextBatch returns it, so they take no lock. Once started, the thread
 * alone steps stmt_ until the destructor has joined it.
 */
#include "store/RowsReadAside.h"

#include <sqlite3.h>

#include <cctype>

#include "store/QXDataBase.h"
#include "store/ReadingConnection.h"
#include "store/RowCells.h"
#include "store/WriteChecks.h"

namespace {

// Rows per batch, and batches in existence at most: the thread runs ahead
// of the caller by a few thousand rows, no more. Each batch is one hand-over
// between the threads (a wake-up of the other on a busy machine): a batch
// of a couple of thousand rows keeps them few.
constexpr std::size_t kBatchRows = 2048;
constexpr int kBatches = 3;

}  // namespace

// Places a value's text inside Batch::bytes by offset, since the string may move its buffer as
// later values are appended.
struct RowsReadAside::Cell {
  std::uint32_t at = 0, size = 0;
  int type = SQLITE_NULL;
};

// Cells lie row after row, columns_ to a row: with 3 columns, row 2, column 1 (both from 0) is
// cells[7].
struct RowsReadAside::Batch {
  std::string bytes;
  std::vector<Cell> cells;
  std::vector<long long> numbers;
  std::size_t rows = 0;
  int endCode = SQLITE_ROW;  // the code that ended the statement in this batch

  void Clear() {
    bytes.clear();
    cells.clear();
    numbers.clear();
    rows = 0;
    endCode = SQLITE_ROW;
  }
};

RowsReadAside::RowsReadAside(const QString& sql, const SqlArgs& args, std::vector<int> numberColumns) {
  CQXDataBase db;
  if (!db.Connection()) return;
  shared_ = db.Handle();
  const QByteArray text = sql.toUtf8();
  // Writes of an open transaction are seen on the shared connection only.
  if (!db.InTransaction()) {
    const QString path = CQXDataBase::ResolveDatabaseFile(QStringLiteral("systeminfo.db"));
    own_ = OpenReadingConnection(path, CQXDataBase::CurrentBusyTimeout());
    if (own_) {
      if (sqlite3_prepare_v2(own_, text.constData(), static_cast<int>(text.size()), &stmt_, nullptr) !=
              SQLITE_OK ||
          !BindSqlArgs(stmt_, args)) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
      }
    }
    // Also reached when own_ never opened; sqlite3_close accepts null.
    if (!stmt_) {
      sqlite3_close(own_);
      own_ = nullptr;
    }
  }
  // The shared connection reads the rows when the thread's could not.
  if (!stmt_ && (sqlite3_prepare_v2(shared_, text.constData(), static_cast<int>(text.size()), &stmt_,
                                    nullptr) != SQLITE_OK ||
                 !BindSqlArgs(stmt_, args))) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    return;
  }
  opened_ = true;
  columns_ = sqlite3_column_count(stmt_);
  numberSlot_.assign(static_cast<std::size_t>(columns_), -1);
  for (const int column : numberColumns)
    if (column >= 0 && column < columns_ && numberSlot_[static_cast<std::size_t>(column)] < 0)
      numberSlot_[static_cast<std::size_t>(column)] = numbers_++;
  for (int column = 0; column < columns_; ++column) {
    std::string name = sqlite3_column_name(stmt_, column);
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    names_.push_back(std::move(name));
  }
  // Started only after the column count and number slots are set, because Fill reads them without
  // the lock.
  if (own_) thread_ = std::thread([this] { ReadOnThread(); });
  // Waits for the first batch, so a first row is current as soon as the object exists.
  TakeNextBatch();
}

RowsReadAside::~RowsReadAside() {
  if (thread_.joinable()) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Set under the lock so that the thread cannot miss it between testing its condition and
      // going to sleep. A batch being filled is finished first, so the join may last that long.
      stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  // The statement goes before its connection, as sqlite3_close refuses one with statements left.
  // Without own_ the statement was the shared connection's, which stays open.
  sqlite3_finalize(stmt_);
  sqlite3_close(own_);
}

int RowsReadAside::ColumnIndex(const char* column) const {
  if (!column) return -1;
  std::string key = column;
  for (char& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (std::size_t at = 0; at < names_.size(); ++at)
    if (names_[at] == key) return static_cast<int>(at);  // the first column of a name wins
  return -1;
}

// False means the statement has ended, though the batch may still hold rows: 5000 rows come as
// 2048, 2048 and 904, the last with SQLITE_DONE.
bool RowsReadAside::Fill(Batch& batch) {
  std::array<char, 24> digits;
  while (batch.rows < kBatchRows) {
    const int rc = sqlite3_step(stmt_);
    if (rc != SQLITE_ROW) {
      batch.endCode = rc;
      return false;
    }
    for (int column = 0; column < columns_; ++column) {
      RowCell read;
      if (!ReadRowCell(stmt_, column, digits, read)) {
        // Cells of the unfinished row stay in the batch, but rows does not count it, so no reader
        // reaches them.
        batch.endCode = SQLITE_NOMEM;
        return false;
      }
      Cell cell;
      cell.type = read.type;
      cell.at = static_cast<std::uint32_t>(batch.bytes.size());
      cell.size = static_cast<std::uint32_t>(read.text.size());
      batch.bytes.append(read.text);
      batch.cells.push_back(cell);
      // The number after the text: the order the connection's readers
      // convert a value in.
      if (const int slot = numberSlot_[static_cast<std::size_t>(column)]; slot >= 0)
        batch.numbers.push_back(read.type == SQLITE_INTEGER ? read.integer
                                : read.type == SQLITE_NULL  ? 0
                                                            : sqlite3_value_int64(read.value));
    }
    ++batch.rows;
  }
  return true;
}

void RowsReadAside::ReadOnThread() {
  for (bool more = true; more;) {
    std::unique_ptr<Batch> batch;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // With all 3 batches made and none spare, the thread sleeps until the caller returns one.
      changed_.wait(lock, [this] { return stop_ || !spare_.empty() || made_ < kBatches; });
      if (stop_) return;
      if (!spare_.empty()) {
        batch = std::move(spare_.front());
        spare_.pop_front();
      } else {
        batch = std::make_unique<Batch>();
        ++made_;
      }
    }
    batch->Clear();
    // Runs outside the lock, so the caller can take finished batches meanwhile.
    more = Fill(*batch);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!more) {
        // Set under the same lock as the last hand-over: a caller that finds ended_ with ready_
        // empty has had all the rows.
        ended_ = true;
        endCode_ = batch->endCode;
      }
      // An empty last batch is not handed over, so a batch in ready_ has a row 0 to stand on.
      if (batch->rows > 0)
        ready_.push_back(std::move(batch));
      else
        spare_.push_back(std::move(batch));
    }
    changed_.notify_all();
  }
}

void RowsReadAside::TakeNextBatch() {
  row_ = 0;
  int endCode = SQLITE_DONE;
  if (thread_.joinable()) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (batch_) spare_.push_back(std::move(batch_));
    changed_.notify_all();
    changed_.wait(lock, [this] { return !ready_.empty() || ended_; });
    // Looked at before the end code, so rows read ahead of the end or a failure are still given
    // out.
    if (!ready_.empty()) {
      batch_ = std::move(ready_.front());
      ready_.pop_front();
      return;
    }
    endCode = endCode_;
  } else {
    if (!batch_) batch_ = std::make_unique<Batch>();
    // A short batch keeps its end code while its rows are used. Checking it here avoids stepping a
    // finished statement, which SQLite would run again from the start.
    const bool ended = batch_->endCode != SQLITE_ROW;
    if (!ended) {
      batch_->Clear();
      Fill(*batch_);
      if (batch_->rows > 0) return;
    }
    endCode = batch_->endCode;
  }
  // No batch means no current row: MoveNext then does nothing, and the readers give "null", empty
  // text or 0.
  batch_.reset();
  if (endCode != SQLITE_DONE) {
    failed_ = true;
    NoteStepFailure(shared_, endCode);
  }
}

void RowsReadAside::MoveNext() {
  if (!batch_) return;
  if (++row_ < batch_->rows) return;
  TakeNextBatch();
}

const RowsReadAside::Cell* RowsReadAside::CellAt(int index) const {
  if (!batch_ || index < 0 || index >= columns_) return nullptr;
  return &batch_->cells[row_ * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(index)];
}

std::string_view RowsReadAside::TypeAt(int index) const {
  const Cell* cell = CellAt(index);
  return SqlTypeName(cell ? cell->type : SQLITE_NULL);
}

std::string_view RowsReadAside::TextAt(int index) const {
  const Cell* cell = CellAt(index);
  if (!cell) return {};
  // The view holds while the caller stays within this batch; moving past its last row gives the
  // buffer back for refilling.
  return std::string_view(batch_->bytes).substr(cell->at, cell->size);
}

long long RowsReadAside::Int64At(int index) const {
  const Cell* cell = CellAt(index);
  if (!cell) return 0;
  const int slot = numberSlot_[static_cast<std::size_t>(index)];
  // A column not asked for in numberColumns gives 0 even when it holds an integer, as Fill kept no
  // number for it.
  if (slot < 0) return 0;
  return batch_->numbers[row_ * static_cast<std::size_t>(numbers_) + static_cast<std::size_t>(slot)];
}
