#pragma once
#include <QString>

#include <optional>
#include <string>
#include <string_view>

#include "store/SqlOrder.h"

// The lowest and the highest of a column's values as SQLite's min() and
// max() pick them from the same rows: NULLs left out, numbers before texts
// before blobs, each kept with the text SQLite gives for it. Rows may be
// added in parts (a loader's rows, then the rows it did not read): the
// result is that of one pass over all of them.
class GeneRangeFold {
 public:
  // A value with its type as typeof() names it and its text.
  void Add(const SqlOrderValue& value, std::string_view text) {
    if (value.IsNull()) return;
    if (!lowest_ || SqlOrderValue::Compare(value, lowest_->value) < 0) lowest_ = Kept{value, std::string(text)};
    if (!highest_ || SqlOrderValue::Compare(value, highest_->value) > 0) highest_ = Kept{value, std::string(text)};
  }
  // As a query reading min(), max() and their typeof() gives them.
  void Add(std::string_view type, std::string_view text) { Add(SqlOrderValue(type, text), text); }

  // The values as the database reader gives a column's text: empty (not
  // null) when every value was NULL or there was no row.
  QString Lowest() const { return TextOf(lowest_); }
  QString Highest() const { return TextOf(highest_); }

 private:
  struct Kept {
    SqlOrderValue value;
    std::string text;
  };
  static QString TextOf(const std::optional<Kept>& kept) {
    if (!kept) return QStringLiteral("");
    return QString::fromUtf8(kept->text.data(), static_cast<qsizetype>(kept->text.size()));
  }

  std::optional<Kept> lowest_, highest_;
};
