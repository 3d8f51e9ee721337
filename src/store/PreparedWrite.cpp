/*
 * Runs an SQL statement for many rows by copying each row's values into reusable slots, binding
 * those slots without a further copy and stepping the statement. CBatchInsert lays several rows
 * side by side in such slots and passes them to a CPreparedWrite when a batch is full. Its
 * destructor sends nothing, so Flush must follow the last added row. Failures are passed to the
 * transaction's Fail.
 */
#include "store/PreparedWrite.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

#include "store/QXDataBase.h"
#include "store/Transaction.h"
#include "store/WriteChecks.h"

namespace {

// Also true for a proper surrogate pair, which then merely takes the slower path to the same
// bytes.
bool HasSurrogate(const QString& text) {
  for (const QChar c : text)
    if (c.isSurrogate()) return true;
  return false;
}

}  // namespace

// The buffer never shrinks, so `size` alone tells where the value ends. An empty value skips
// memcpy, whose source may then be null.
void RunValueSlots::Slot::Assign(const char* data, std::size_t length) {
  if (bytes.size() < length) bytes.resize(length);
  if (length) std::memcpy(bytes.data(), data, length);
  size = length;
}

// Growing may move the slots, so the reference holds only until the next call. Slots skipped over
// start as Null.
RunValueSlots::Slot& RunValueSlots::At(std::size_t index) {
  if (index >= slots_.size()) slots_.resize(index + 1);
  return slots_[index];
}

void RunValueSlots::Store(std::size_t first, std::initializer_list<RunValue> values) {
  std::size_t index = first;
  for (const RunValue& value : values) {
    Slot& slot = At(index++);
    switch (value.kind_) {
      case RunValue::Kind::Text: {
        const QString& text = *value.text_;
        slot.kind = Slot::Kind::Text;
        // An ASCII text (most dates, numbers and marks) is narrowed in place.
        const auto units = static_cast<std::size_t>(text.size());
        if (slot.bytes.size() < units) slot.bytes.resize(units);
        const char16_t* from = reinterpret_cast<const char16_t*>(text.constData());
        char* to = slot.bytes.data();
        std::size_t ascii = 0;
        // Stops at the first unit outside ASCII. For "12月" it stops at 2 of 3 units, and the paths
        // below then write the whole text again from the buffer's start.
        for (; ascii < units && from[ascii] < 0x80; ++ascii) to[ascii] = static_cast<char>(from[ascii]);
        if (ascii == units) {
          slot.size = units;
          break;
        }
        // The encoder writes a lone surrogate as U+FFFD where toUtf8 writes
        // '?': such a text takes the one-off way, so the bytes never differ.
        if (HasSurrogate(text)) {
          const QByteArray utf8 = text.toUtf8();
          slot.Assign(utf8.constData(), static_cast<std::size_t>(utf8.size()));
          break;
        }
        // The buffer only grows: its tail past `size` is never read.
        const auto need = static_cast<std::size_t>(encoder_.requiredSpace(text.size()));
        if (slot.bytes.size() < need) slot.bytes.resize(need);
        char* end = encoder_.appendToBuffer(slot.bytes.data(), text);
        slot.size = static_cast<std::size_t>(end - slot.bytes.data());
        break;
      }
      case RunValue::Kind::Utf8:
        slot.kind = Slot::Kind::Text;
        slot.Assign(value.utf8_.data(), value.utf8_.size());
        break;
      case RunValue::Kind::Number:
        slot.kind = Slot::Kind::Number;
        slot.number = value.number_;
        break;
      case RunValue::Kind::Value: {
        const auto& v = value.value_->storage();
        if (const auto* number = std::get_if<std::int64_t>(&v)) {
          slot.kind = Slot::Kind::Number;
          slot.number = *number;
        } else if (const auto* text = std::get_if<std::string>(&v)) {
          slot.kind = Slot::Kind::Text;
          slot.Assign(text->data(), text->size());
        } else if (const auto* blob = std::get_if<SqlValue::Blob>(&v)) {
          slot.kind = Slot::Kind::Bytes;
          slot.Assign(blob->bytes.constData(), static_cast<std::size_t>(blob->bytes.size()));
        } else {
          slot.kind = Slot::Kind::Null;
        }
        break;
      }
    }
  }
}

void RunValueSlots::StoreUtf8(std::size_t index, std::string_view utf8) {
  Slot& slot = At(index);
  slot.kind = Slot::Kind::Text;
  slot.Assign(utf8.data(), utf8.size());
}

void RunValueSlots::StoreNumber(std::size_t index, std::int64_t number) {
  Slot& slot = At(index);
  slot.kind = Slot::Kind::Number;
  slot.number = number;
}

void RunValueSlots::StoreNull(std::size_t index) { At(index).kind = Slot::Kind::Null; }

// SQLITE_STATIC makes SQLite keep pointers into the slots, so they must not change until the step
// is done and the bindings are cleared. Too few slots fail before anything is bound.
bool RunValueSlots::Bind(sqlite3_stmt* stmt, std::size_t count) const {
  if (count > slots_.size()) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const Slot& slot = slots_[i];
    const int place = static_cast<int>(i + 1);
    int rc = SQLITE_OK;
    switch (slot.kind) {
      case Slot::Kind::Null:
        rc = sqlite3_bind_null(stmt, place);
        break;
      case Slot::Kind::Number:
        rc = sqlite3_bind_int64(stmt, place, slot.number);
        break;
      case Slot::Kind::Text:
        // std::string's data is never null, so an empty text is bound as an empty text and not as
        // NULL.
        rc = sqlite3_bind_text(stmt, place, slot.bytes.data(), static_cast<int>(slot.size),
                               SQLITE_STATIC);
        break;
      case Slot::Kind::Bytes:
        rc = sqlite3_bind_blob(stmt, place, slot.bytes.data(), static_cast<int>(slot.size),
                               SQLITE_STATIC);
        break;
    }
    if (rc != SQLITE_OK) return false;
  }
  return true;
}

// A failed prepare is not reported here: stmt_ stays null and the first Exec fails the unit.
CPreparedWrite::CPreparedWrite(CTransaction& tx, const QString& sql) : tx_(tx) {
  sqlite3* db = tx.Db().Handle();
  if (!db || sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt_, nullptr) != SQLITE_OK)
    stmt_ = nullptr;
  if (stmt_) places_ = static_cast<std::size_t>(sqlite3_bind_parameter_count(stmt_));
}

CPreparedWrite::~CPreparedWrite() { sqlite3_finalize(stmt_); }

// With `bound` false the statement is not run, but places bound before the failure are still
// cleared. A statement that yields a row counts as failed, since only SQLITE_DONE is accepted.
bool CPreparedWrite::Step(bool bound) {
  const int rc = bound ? sqlite3_step(stmt_) : SQLITE_DONE;
  if (bound && rc != SQLITE_DONE) NoteStepFailure(tx_.Db().Handle(), rc);
  const bool ok = bound && rc == SQLITE_DONE;
  sqlite3_reset(stmt_);
  // Nothing stays bound to bytes that may be gone after the run.
  sqlite3_clear_bindings(stmt_);
  return ok || tx_.Fail();
}

bool CPreparedWrite::Exec(std::initializer_list<RunValue> values) {
  if (!stmt_ || !tx_.Active()) return tx_.Fail();
  // Fewer values than places are allowed: the remaining places are NULL, because each run clears
  // its bindings.
  if (values.size() > places_) return Step(false);
  slots_.Store(0, values);
  return Step(slots_.Bind(stmt_, values.size()));
}

// Needs a slot for every place; surplus slots are ignored, which lets a partly filled batch run.
bool CPreparedWrite::Exec(const RunValueSlots& values) {
  if (!stmt_ || !tx_.Active()) return tx_.Fail();
  return Step(values.Bind(stmt_, places_));
}

// Every '?' in `row` counts as a place, so "(?,?,1)" gives 2.
CBatchInsert::CBatchInsert(CTransaction& tx, QString head, QString row, int rowsPerStatement)
    : tx_(tx),
      head_(std::move(head)),
      row_(std::move(row)),
      rowsPerStatement_(std::max(1, rowsPerStatement)),
      placesPerRow_(static_cast<std::size_t>(row_.count(u'?'))) {}

CBatchInsert::~CBatchInsert() = default;

QString CBatchInsert::Statement(int rows) const {
  QString sql = head_;
  for (int i = 0; i < rows; ++i) {
    if (i) sql += u',';
    sql += row_;
  }
  return sql;
}

// With 3 places per row and 2 rows held, the values go to slots 6 to 8. A wrong count would shift
// later rows, so it is refused.
bool CBatchInsert::Add(std::initializer_list<RunValue> values) {
  if (values.size() != placesPerRow_) return tx_.Fail();
  slots_.Store(static_cast<std::size_t>(held_) * placesPerRow_, values);
  return RowAdded();
}

bool CBatchInsert::RowAdded() {
  if (++held_ < rowsPerStatement_) return true;
  if (!full_) full_ = std::make_unique<CPreparedWrite>(tx_, Statement(rowsPerStatement_));
  // Reset before the run, so a failed batch is dropped and not sent again.
  held_ = 0;
  return full_->Exec(slots_);
}

// With 3 rows per statement and 7 added, two full statements have gone out and this one carries 1
// row. Older rows still lying in later slots are not bound.
bool CBatchInsert::Flush() {
  if (held_ == 0) return true;
  CPreparedWrite rest(tx_, Statement(held_));
  held_ = 0;
  return rest.Exec(slots_);
}
