#pragma once
// The values of a statement's current row, read once each by the loops that
// copy rows out of a statement of their own (on a reading thread): the same
// type and text the shared connection's readers give (CQXDataBase::TypeAt,
// TextAt), for a third of the calls into SQLite.
#include <sqlite3.h>

#include <array>
#include <charconv>
#include <string_view>

// The name CQXDataBase::TypeAt gives a value of SQLite's type.
inline std::string_view SqlTypeName(int type) {
  switch (type) {
    case SQLITE_INTEGER: return "integer";
    case SQLITE_FLOAT: return "real";
    case SQLITE_TEXT: return "text";
    case SQLITE_BLOB: return "blob";
    default: return "null";
  }
}

struct RowCell {
  sqlite3_value* value = nullptr;  // valid until the statement steps again
  int type = SQLITE_NULL;
  // The value as text: an integer's digits (written into the caller's
  // digits), SQLite's own text of any other value, nothing for NULL.
  std::string_view text;
  long long integer = 0;  // of an INTEGER
};

// Reads one column of the current row. An integer is formatted here, as
// SQLite formats it ("%lld"): asking SQLite for its text would convert the
// value in the statement's memory, an allocation per value. False when the
// text of a value that has one could not be made (memory ran out).
inline bool ReadRowCell(sqlite3_stmt* stmt, int column, std::array<char, 24>& digits, RowCell& cell) {
  cell.value = sqlite3_column_value(stmt, column);
  cell.type = sqlite3_value_type(cell.value);
  cell.integer = 0;
  if (cell.type == SQLITE_INTEGER) {
    cell.integer = sqlite3_value_int64(cell.value);
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), cell.integer).ptr;
    cell.text = std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data()));
    return true;
  }
  cell.text = {};
  if (cell.type == SQLITE_NULL) return true;
  const unsigned char* text = sqlite3_value_text(cell.value);
  if (!text) return false;
  cell.text = std::string_view(reinterpret_cast<const char*>(text),
                               static_cast<std::size_t>(sqlite3_value_bytes(cell.value)));
  return true;
}
