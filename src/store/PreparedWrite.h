#pragma once
#include <QString>
#include <QStringEncoder>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/SqlValue.h"

class CTransaction;
struct sqlite3_stmt;

// One value of a run bound in place: a text (or its UTF-8 bytes), a number or a SqlValue (null,
// number, text or bytes). The value must live until the call returns.
class RunValue {
 public:
  RunValue(const QString& text) : kind_(Kind::Text), text_(&text) {}
  // A text given as its UTF-8 bytes, bound as they are.
  RunValue(std::string_view utf8) : kind_(Kind::Utf8), utf8_(utf8) {}
  RunValue(int number) : kind_(Kind::Number), number_(number) {}
  RunValue(std::int64_t number) : kind_(Kind::Number), number_(number) {}
  RunValue(const SqlValue& value) : kind_(Kind::Value), value_(&value) {}

 private:
  friend class RunValueSlots;
  enum class Kind { Text, Utf8, Number, Value };
  Kind kind_;
  const QString* text_ = nullptr;
  std::string_view utf8_;
  std::int64_t number_ = 0;
  const SqlValue* value_ = nullptr;
};

// The values of a statement's places kept by the statement: texts encoded
// once into buffers that are reused run after run, so a long run of rows
// allocates nothing once the buffers have grown. A text's bytes are those of
// QString::toUtf8 (a lone surrogate included).
class RunValueSlots {
 public:
  // Copies the values into the slots from `first` (0-based) on.
  void Store(std::size_t first, std::initializer_list<RunValue> values);
  // One slot at a time, for rows whose values are worked out in a loop:
  // UTF-8 bytes (copied), a number, NULL.
  void StoreUtf8(std::size_t index, std::string_view utf8);
  void StoreNumber(std::size_t index, std::int64_t number);
  void StoreNull(std::size_t index);
  // Binds slots [0, count) to the statement's places 1..count, in place.
  bool Bind(sqlite3_stmt* stmt, std::size_t count) const;

 private:
  struct Slot {
    enum class Kind { Null, Number, Text, Bytes } kind = Kind::Null;
    std::int64_t number = 0;
    // A text's or bytes' value: the first `size` bytes of the buffer.
    std::string bytes;
    std::size_t size = 0;
    void Assign(const char* data, std::size_t length);
  };
  Slot& At(std::size_t index);
  std::vector<Slot> slots_;
  QStringEncoder encoder_{QStringConverter::Utf8, QStringConverter::Flag::Stateless};
};

// One statement of a unit of writes that runs for many rows (an import, a
// merge): prepared once, each run binds its own values. A run that fails
// marks the unit failed, as CTransaction::Exec does.
class CPreparedWrite {
 public:
  CPreparedWrite(CTransaction& tx, const QString& sql);
  ~CPreparedWrite();
  CPreparedWrite(const CPreparedWrite&) = delete;
  CPreparedWrite& operator=(const CPreparedWrite&) = delete;

  // Runs the statement with the values read where they are (see RunValueSlots).
  bool Exec(std::initializer_list<RunValue> values);
  // Runs the statement with its places bound from `values`.
  bool Exec(const RunValueSlots& values);

 private:
  bool Step(bool bound);

  CTransaction& tx_;
  sqlite3_stmt* stmt_ = nullptr;
  std::size_t places_ = 0;
  RunValueSlots slots_;
};

// The rows of one insert into one table, sent as statements of many rows
// each: "<head> (row),(row),..." with `row` the places of one row. Rows reach
// the table in the order they were added; Flush sends the rows still held.
// A failed statement marks the unit failed.
class CBatchInsert {
 public:
  CBatchInsert(CTransaction& tx, QString head, QString row, int rowsPerStatement);
  ~CBatchInsert();
  CBatchInsert(const CBatchInsert&) = delete;
  CBatchInsert& operator=(const CBatchInsert&) = delete;

  // Adds a row; sends the full statement once `rowsPerStatement` rows are
  // held. False when a statement failed.
  bool Add(std::initializer_list<RunValue> values);
  // The same for a row whose values `fill` stores itself: it receives the
  // slots and the place of the row's first value, and stores the row's
  // values from there on.
  template <typename Fill>
  bool AddStored(Fill&& fill) {
    fill(slots_, static_cast<std::size_t>(held_) * placesPerRow_);
    return RowAdded();
  }
  bool Flush();
  // Rows added and not yet sent.
  int Held() const { return held_; }

 private:
  QString Statement(int rows) const;
  bool RowAdded();

  CTransaction& tx_;
  QString head_;
  QString row_;
  int rowsPerStatement_;
  std::size_t placesPerRow_;
  int held_ = 0;
  RunValueSlots slots_;
  std::unique_ptr<CPreparedWrite> full_;
};
