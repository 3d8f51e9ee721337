// Reading the wife rows of a genealogy, on the shared connection or on a
// connection of the reading thread's own.
#include "store/SpouseRows.h"

#include <sqlite3.h>

#include <QStringList>

#include <algorithm>
#include <array>
#include <string_view>

#include "store/PackedRecords.h"
#include "store/QXDataBase.h"
#include "store/ReadingConnection.h"
#include "store/RowCells.h"

namespace {

// The rows are read in the table's order and grouped by husband later: the
// unary + keeps SQLite from walking the husband index, whose order costs a
// seek per row.
QString SpouseRowsSql() {
  QStringList names;
  for (const SpouseColumn& column : PackedSpouseColumns()) names << QString::fromLatin1(column.name);
  return "select husband, " + names.join(u',') + " from wife where +bname=? ";
}

// Each row is packed as it is read. A husband's spouses usually stand
// together in the table, in spouse order: such a run of rows is already his
// packed group. The husband of each run is kept once.
template <typename Cursor>
void ReadRows(Cursor& cursor, SpouseRows& read) {
  std::vector<int> columns;
  for (const SpouseColumn& column : PackedSpouseColumns())
    columns.push_back(cursor.ColumnIndex(column.name));
  const int husbandColumn = cursor.ColumnIndex("husband");
  const int orderColumn = cursor.ColumnIndex("marrylist");
  std::array<char, 24> scratch;
  SqlOrderValue previous;  // the order of the row before
  for (; !cursor.Eof(); cursor.MoveNext()) {
    const std::string_view orderType = cursor.TypeAt(orderColumn);
    const std::string_view orderText = cursor.TextAt(orderColumn, orderType, scratch);
    SqlOrderValue order(orderType, orderText);
    const std::string_view husband = cursor.TextAt(husbandColumn);
    if (read.runs.empty() || read.HusbandOf(read.runs.back()) != husband) {
      read.runs.push_back({read.husbands.size(), static_cast<std::uint32_t>(husband.size()),
                           static_cast<std::uint32_t>(read.rows.size()), 0});
      read.husbands.append(husband);
    } else if (SqlOrderValue::Compare(previous, order) > 0) {
      read.inRuns = false;
    }
    ++read.runs.back().count;
    read.rows.push_back({read.texts.Size(), static_cast<std::uint32_t>(read.runs.size() - 1)});
    read.orders.Add(order);
    previous = std::move(order);
    for (const int column : columns)
      read.texts.Append(column == orderColumn ? orderText : cursor.TextAt(column));
  }
  read.whole = !cursor.ReadFailed();
  // Grouped where they were read: on the reading thread, beside the tree's
  // load, the working arrays come and go before the load's largest moment.
  if (read.whole) read.Group();
}

// The few reads ReadRows makes, over a read-only connection of its own that
// only the reading thread uses. Each row's values are read once as it comes.
class OwnConnectionCursor {
 public:
  OwnConnectionCursor(const QString& path, int busyMilliseconds)
      : db_(OpenReadingConnection(path, busyMilliseconds)), opened_(db_ != nullptr) {}
  ~OwnConnectionCursor() {
    sqlite3_finalize(stmt_);
    sqlite3_close(db_);
  }
  OwnConnectionCursor(const OwnConnectionCursor&) = delete;
  OwnConnectionCursor& operator=(const OwnConnectionCursor&) = delete;

  bool Open(const QString& sql, const QString& genealogy) {
    if (!opened_) return false;
    const QByteArray text = sql.toUtf8(), value = genealogy.toUtf8();
    if (sqlite3_prepare_v2(db_, text.constData(), static_cast<int>(text.size()), &stmt_, nullptr) !=
            SQLITE_OK ||
        sqlite3_bind_text(stmt_, 1, value.constData(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
      return false;
    for (int column = 0; column < sqlite3_column_count(stmt_); ++column)
      names_.emplace_back(sqlite3_column_name(stmt_, column));
    cells_.resize(names_.size());
    digits_.resize(names_.size());
    MoveNext();
    return true;
  }
  int ColumnIndex(const char* name) const {
    for (std::size_t column = 0; column < names_.size(); ++column)
      if (names_[column] == name) return static_cast<int>(column);
    return -1;
  }
  bool Eof() const { return !row_; }
  void MoveNext() {
    const int rc = sqlite3_step(stmt_);
    row_ = rc == SQLITE_ROW;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) failed_ = true;
    for (std::size_t column = 0; row_ && column < cells_.size(); ++column) {
      // A value whose text could not be made ends the rows as a failed read.
      if (!ReadRowCell(stmt_, static_cast<int>(column), digits_[column], cells_[column])) {
        row_ = false;
        failed_ = true;
      }
    }
  }
  bool ReadFailed() const { return failed_; }
  std::string_view TypeAt(int index) const {
    return SqlTypeName(row_ && index >= 0 ? cells_[static_cast<std::size_t>(index)].type : SQLITE_NULL);
  }
  std::string_view TextAt(int index) const {
    return row_ && index >= 0 ? cells_[static_cast<std::size_t>(index)].text : std::string_view();
  }
  std::string_view TextAt(int index, std::string_view, std::array<char, 24>&) const { return TextAt(index); }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  bool opened_ = false, row_ = false, failed_ = false;
  std::vector<std::string> names_;
  std::vector<RowCell> cells_;
  std::vector<std::array<char, 24>> digits_;  // each integer column's digits
};

}  // namespace

void SpouseRows::Group() {
  if (grouped) return;
  grouped = true;
  const std::size_t columns = PackedSpouseColumns().size();
  const auto husbandOf = [&](const Run& run) { return HusbandOf(run); };

  // Husbands in name order, the map's cheapest order to fill. The first
  // bytes of each name, kept beside the run as numbers, settle most
  // comparisons without reaching the names.
  // The working arrays of the grouping live in mappings of their own: each
  // goes, memory and all, as soon as it is done with, before the map's
  // nodes are made.
  struct Place {
    std::uint64_t head[2];
    std::uint32_t run;
  };
  GrowingArray<Place> order;
  order.reserve(runs.size());
  for (std::uint32_t run = 0; run < runs.size(); ++run) {
    Place place{{0, 0}, run};
    const std::string_view name = husbandOf(runs[run]);
    for (std::size_t i = 0; i < std::min<std::size_t>(name.size(), 16); ++i)
      place.head[i / 8] |= std::uint64_t{static_cast<unsigned char>(name[i])} << (56 - 8 * (i % 8));
    order.push_back(place);
  }
  // Runs of one husband keep the table's order (the run's number settles
  // them): sorted in place, without the copy a stable sort makes.
  std::sort(order.begin(), order.end(), [&](const Place& a, const Place& b) {
    if (a.head[0] != b.head[0]) return a.head[0] < b.head[0];
    if (a.head[1] != b.head[1]) return a.head[1] < b.head[1];
    if (const int names = husbandOf(runs[a.run]).compare(husbandOf(runs[b.run])); names != 0)
      return names < 0;
    return a.run < b.run;
  });
  for (std::size_t i = 1; inRuns && i < order.size(); ++i)
    inRuns = husbandOf(runs[order[i - 1].run]) != husbandOf(runs[order[i].run]);

  // One group per husband: his run, or, when a husband's spouses are spread
  // over the table or out of spouse order, his rows copied together in the
  // order "order by husband, marrylist" gives into a fresh store.
  groups.reserve(order.size());
  groupHusband.reserve(order.size());
  const auto husbandAt = [&](std::uint32_t run) { return Husband{runs[run].at, runs[run].size}; };
  if (inRuns) {
    for (const Place& place : order) {
      groups.push_back({rows[runs[place.run].first].offset, static_cast<int>(runs[place.run].count)});
      groupHusband.push_back(husbandAt(place.run));
    }
  } else {
    GrowingArray<std::uint32_t> byHusband;
    byHusband.reserve(rows.size());
    for (const Place& place : order)
      for (std::uint32_t row = runs[place.run].first, n = 0; n < runs[place.run].count; ++row, ++n)
        byHusband.push_back(row);
    std::stable_sort(byHusband.begin(), byHusband.end(), [&](std::uint32_t a, std::uint32_t b) {
      const std::string_view x = husbandOf(runs[rows[a].run]), y = husbandOf(runs[rows[b].run]);
      if (x != y) return x < y;
      return SqlOrderValue::Compare(orders.At(a), orders.At(b)) < 0;
    });
    PackedTexts together;
    for (const std::uint32_t row : byHusband) {
      const std::uint32_t run = rows[row].run;
      if (groups.empty() || HusbandOf(groupHusband.back()) != husbandOf(runs[run])) {
        groups.push_back({together.Size(), 0});
        groupHusband.push_back(husbandAt(run));
      }
      ++groups.back().count;
      PackedTexts::Reader reader(texts, rows[row].offset);
      for (std::size_t column = 0; column < columns; ++column) together.Append(reader.NextUtf8());
    }
    texts = std::move(together);
  }
  order.clear();
  rows.clear();
  orders = SqlOrderColumn();
  runs.clear();
}


SpouseRows ReadSpouseRows(const QString& genealogy) {
  SpouseRows read;
  CQXDataBase db;
  if (!db.Connection() || !db.Open(SpouseRowsSql(), {genealogy})) return read;
  ReadRows(db, read);
  return read;
}

std::future<SpouseRows> ReadSpouseRowsAside(const QString& genealogy) {
  CQXDataBase db;
  if (!db.Connection() || db.InTransaction()) {
    std::promise<SpouseRows> now;
    now.set_value(ReadSpouseRows(genealogy));
    return now.get_future();
  }
  const QString path = CQXDataBase::ResolveDatabaseFile(QStringLiteral("systeminfo.db"));
  const int busy = CQXDataBase::CurrentBusyTimeout();
  return std::async(std::launch::async, [path, genealogy, busy] {
    SpouseRows read;
    OwnConnectionCursor cursor(path, busy);
    if (cursor.Open(SpouseRowsSql(), genealogy)) ReadRows(cursor, read);
    return read;
  });
}
