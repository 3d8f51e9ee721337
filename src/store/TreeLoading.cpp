// Loading the open genealogy into the member tree: one whole-genealogy query,
// one record and one item per member, parents found through the id map. The
// work grows with the number of members, never with its square.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <cstdint>
#include <map>
#include <memory_resource>
#include <unordered_map>
#include <limits>
#include <new>
#include <numeric>
#include <optional>
#include <vector>

#include "platform/HoldPoint.h"
#include "platform/NumberParse.h"
#include "store/GrowingArray.h"
#include "store/GeneRangeFold.h"
#include "store/GrowingBytes.h"
#include "store/InfoDetailColumns.h"
#include "store/ItemTextFormat.h"
#include "store/KeptText.h"
#include "store/LargePages.h"
#include "store/QXDataBase.h"
#include "store/RowsReadAside.h"
#include "store/SqlOrder.h"
#include "store/TreeListData.h"

namespace {

// The items of a load by tre id. Ids are mostly small and dense: those are
// found by position, the others through a hash. The ordered
// theMemberNodeMap is filled once at the end, in id order, which costs far
// less than keeping it ordered item by item.
class ItemIndex {
 public:
  // Room by position for ids up to twice the rows, or up to the largest id
  // read when that is less.
  void Reserve(std::size_t rows, int largestId) {
    const std::size_t upTo = largestId < 0 ? 0 : static_cast<std::size_t>(largestId);
    dense_.assign(std::min(rows * 2, upTo) + 64, nullptr);
  }
  // False (nothing changed) when the id has an item: the first one stays.
  bool Add(int id, TreeItem* item) {
    if (TreeItem** slot = Slot(id)) {
      if (*slot) return false;
      *slot = item;
      return true;
    }
    return sparse_.try_emplace(id, item).second;
  }
  TreeItem* Find(int id) const {
    if (id >= 0 && static_cast<std::size_t>(id) < dense_.size()) return dense_[static_cast<std::size_t>(id)];
    const auto found = sparse_.find(id);
    return found == sparse_.end() ? nullptr : found->second;
  }
  // The dense ids are walked in their order, the few others sorted around
  // them.
  void MoveInto(MemberNodeMap& items) {
    std::vector<std::pair<int, TreeItem*>> sparse(sparse_.begin(), sparse_.end());
    std::sort(sparse.begin(), sparse.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    items.ReserveLoaded(sparse.size() + static_cast<std::size_t>(
                                            std::count_if(dense_.begin(), dense_.end(),
                                                          [](const TreeItem* item) { return item != nullptr; })));
    auto next = sparse.begin();
    for (; next != sparse.end() && next->first < 0; ++next) items.EmplaceLoaded(next->first, next->second);
    for (std::size_t id = 0; id < dense_.size(); ++id)
      if (dense_[id]) items.EmplaceLoaded(static_cast<int>(id), dense_[id]);
    for (; next != sparse.end(); ++next) items.EmplaceLoaded(next->first, next->second);
    dense_.clear();
    dense_.shrink_to_fit();
    sparse_.clear();
  }

 private:
  TreeItem** Slot(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= dense_.size()) return nullptr;
    return &dense_[static_cast<std::size_t>(id)];
  }
  // Written once from end to end in id order: in large pages.
  std::pmr::vector<TreeItem*> dense_{LargePageResource()};
  std::unordered_map<int, TreeItem*> sparse_;
};

// The stored fields a member's item is made from, as UTF-8 bytes.
// The numbers and marks every item needs, kept beside each row read.
struct ItemNumbers {
  int id = 0, upid = 0;
  bool hasId = false;
  bool root = false;     // the genealogy's own row (id "-1")
  bool hasUpid = false;  // a parent id, stored or found by the parent's name
  bool male = false;
};
// With the parent's texts, which only a placeholder for a parent without an
// item needs: they are read for those rows alone.
struct ItemFields {
  ItemNumbers n;
  std::string_view upid, up, upsex;
};

// What every loader does with a row once it has it: the open options'
// filters, the defaults, the record, the largest id and the item.
class TreeLoad {
 public:
  explicit TreeLoad(CTreeListData& data) : d_(data), tree_(data.Tree()) {
    d_.theMaxMemberId = 0;
    d_.m_hMarkedItem = nullptr;  // the items it pointed into are gone
    d_.theMemberNodeMap.clear();
    d_.theMemberMap.clear();
    d_.m_hiddenWomen.clear();
    d_.m_hiddenHeirs.clear();
    d_.m_genesRead.reset();
  }

  // The hide-women and hide-counted tests, which need only these columns.
  bool Keeps(const QString& name, const QString& sex, const QString& statistic,
             const QString& up) {
    if (d_.m_nHideWomen == 1) {
      if (sex == d_.m_strFemale) {
        d_.m_hiddenWomen.insert(name);
        return false;
      }
      if (!ParentLoaded(up)) return false;
    }
    if (d_.m_nHideCounted == 1) {
      if (statistic == u"1") return false;
      if (!ParentLoaded(up)) return false;
    }
    return true;
  }

  bool KeepsHeir(const QString& name, const QString& son2) {
    if (d_.m_nHideHeirs == 0 || son2.isEmpty() || son2 == u"0" || son2 == u"1") return true;
    d_.m_hiddenHeirs.insert(name);
    return false;
  }

  // The value a row without a parent id, parent sex or generation gets.
  QString DefaultOf(QString struInfo::*field, const QString& up) const {
    if (field == &struInfo::upid) return d_.QueryMemberId(up);
    if (field == &struInfo::upsex) return d_.m_strMale;
    if (field == &struInfo::gene) return QStringLiteral("1");
    return {};
  }

  void FillDefaults(struInfo& row) const {
    for (QString struInfo::*field : {&struInfo::upid, &struInfo::upsex, &struInfo::gene})
      if ((row.*field).isEmpty()) row.*field = DefaultOf(field, row.up);
  }

  // A whole record (its defaults filled) goes into the member map.
  void Add(struInfo&& row) {
    FillDefaults(row);
    const QString key = row.name;
    const auto [entry, inserted] = d_.theMemberMap.try_emplace(key, std::move(row));
    AddItem(inserted ? entry->second : row);
  }

  // The item of a row whose record went into the member map packed; r holds
  // the fields the item needs, its defaults filled.
  void AddItem(const struInfo& r) {
    AddItem(r, d_.FormatItemText(r.name, r.wife, r.gene, r.listnum_name, r.bdate, r.date2));
  }

  // The same with the item text already made.
  void AddItem(const struInfo& r, const QString& text) {
    const std::string upid = r.upid.toStdString(), up = r.up.toStdString(),
                      upsex = r.upsex.toStdString();
    const ItemNumbers n{WToI(r.id), WToI(r.upid), !r.id.isEmpty(), r.id == u"-1", !r.upid.isEmpty(),
                        r.sex == d_.m_strMale};
    AddItem(r.name, text, ItemFields{n, upid, up, upsex});
  }

  // The same from the stored bytes of the fields, which most rows never
  // need decoded.
  void AddItem(const QString& name, QString text, const ItemFields& f) {
    const int id = f.n.id;
    d_.theMaxMemberId = std::max({d_.theMaxMemberId, id, f.n.upid});

    if (f.n.root) {
      TreeItem* item = tree_.InsertItem(name, kImageMale, kImageSelected, tree_.GetRootItem());
      item->memberId = -1;
      items_.Add(-1, item);
      return;
    }
    TreeItem* parent = ParentItem(f);
    TreeItem* item = tree_.InsertItem(std::move(text), f.n.male ? kImageMale : kImageFemale,
                                      kImageSelected, parent);
    item->memberId = id;
    items_.Add(id, item);
  }

  void Reserve(std::size_t rows, int largestId = std::numeric_limits<int>::max()) {
    items_.Reserve(rows, largestId);
  }
  bool HasItem(int id) const { return items_.Find(id) != nullptr; }

  // The largest parent id of the rows read, when every one of them is an
  // integer or NULL; rows without a name were not read.
  void KnowLargestUpidRead(std::optional<long long> largest) { largestUpidRead_ = largest; }

  void Finish(bool anyRow) {
    if (!anyRow) {
      TreeItem* item = tree_.InsertItem(d_.m_strGenealogy, kImageMale, kImageSelected, nullptr);
      item->memberId = -1;
      items_.Add(-1, item);
    }
    items_.MoveInto(d_.theMemberNodeMap);
    RaiseToLargestStoredId();
  }

 private:
  int ImageOf(std::string_view sex) const {
    return sex == male_ ? kImageMale : kImageFemale;
  }

  bool ParentLoaded(const QString& up) const {
    return up == d_.m_strGenealogy || d_.theMemberMap.count(up) > 0;
  }

  TreeItem* ParentItem(const ItemFields& f) {
    if (!f.n.hasUpid) return tree_.GetRootItem();  // a parent nobody can find
    const int upid = f.n.upid;
    if (TreeItem* parent = items_.Find(upid)) return parent;
    // The parent has no item yet: a placeholder stands for it, and later
    // children of the same parent id attach to it.
    const QString up = QString::fromUtf8(f.up.data(), static_cast<qsizetype>(f.up.size()));
    QString text = up;
    if (f.upid != "-1" && d_.m_bShowDetails) {
      const struInfo* parent = d_.FindMember(up);
      text = parent ? d_.FormatItemText(up, parent->wife, parent->gene, parent->listnum_name,
                                        parent->bdate, parent->date2)
                    : d_.FormatItemText(up, {}, {}, {}, {}, {});
    }
    TreeItem* placeholder =
        tree_.InsertItem(text, ImageOf(f.upsex), kImageSelected, tree_.GetRootItem());
    placeholder->memberId = upid;
    items_.Add(upid, placeholder);
    return placeholder;
  }

  // New ids are taken above theMaxMemberId, so it covers every tre row of the
  // genealogy, also members the open options left out.
  // The largest id comes from the id index; the largest parent id from the
  // rows already read and those without a name, unless a parent id that is
  // no integer makes SQLite's own max() the one to ask.
  void RaiseToLargestStoredId() {
    CQXDataBase db;
    if (!db.Connection()) return;
    if (largestUpidRead_) {
      if (!db.Open("select max(id) as id from tre where bname=? ", {d_.m_strGenealogy})) return;
      if (db.Eof()) return;
      const int id = db.GetIntValue("id");
      // The unary + keeps SQLite from walking the parent id index from its
      // end, looking up each member's row until one without a name: the
      // name index finds those rows at once.
      if (!db.Open("select max(+upid) as upid, typeof(max(+upid)) as upid_type from tre "
                   "where bname=? and name is null",
                   {d_.m_strGenealogy}))
        return;
      const std::string_view type = db.TextAt(db.ColumnIndex("upid_type"));
      if (type == "integer" || type == "null") {
        const long long largest =
            type == "null" ? *largestUpidRead_
                           : std::max(*largestUpidRead_,
                                      SqlOrderValue(type, db.TextAt(db.ColumnIndex("upid"))).Integer());
        // As SQLite hands a 64-bit value to a 32-bit reader.
        d_.theMaxMemberId = std::max({d_.theMaxMemberId, id, static_cast<int>(largest)});
        return;
      }
    }
    if (!db.Open("select max(id) as id, max(upid) as upid from tre where bname=? ",
                 {d_.m_strGenealogy}))
      return;
    if (db.Eof()) return;
    d_.theMaxMemberId = std::max({d_.theMaxMemberId, db.GetIntValue("id"), db.GetIntValue("upid")});
  }

  CTreeListData& d_;
  TreeModel& tree_;
  std::optional<long long> largestUpidRead_;
  const std::string male_ = d_.m_strMale.toStdString();
  ItemIndex items_;
};

// One row of the member tree's join as read, before the rows are in order.
// Its item text is made when its item is, from the texts packed: held by
// every row from the read on, the texts would double what the read keeps.
struct ReadRow {
  QString name;
  std::size_t offset = 0;     // its texts in the member map's store
  int rank = 0;               // the birth order as a number
  std::int16_t numeral = 0;   // the generation whose numeral its item text shows (0: none)
  bool counted = false;       // flagged for statistics (the simple load packs no statistic)
  ItemNumbers item;
};

// The rows read, in a mapping of their own: once put in the tree's order they
// are turned into items one after the other, and those done with give their
// memory back as the load goes on. (A QString moves as its bytes.)
class ReadRows {
 public:
  explicit ReadRows(std::size_t rows) { bytes_.reserve(rows * sizeof(ReadRow)); }
  ~ReadRows() { clear(); }
  ReadRows(const ReadRows&) = delete;
  ReadRows& operator=(const ReadRows&) = delete;

  ReadRow& emplace_back() { return *::new (static_cast<void*>(bytes_.Extend(sizeof(ReadRow)))) ReadRow; }
  std::size_t size() const { return bytes_.size() / sizeof(ReadRow); }
  bool empty() const { return bytes_.empty(); }
  ReadRow& operator[](std::size_t at) { return Data()[at]; }

  // The rows before `count` are done with: they go, and their memory with
  // them.
  void ReleaseFront(std::size_t count) {
    for (; destroyed_ < count; ++destroyed_) Data()[destroyed_].~ReadRow();
    bytes_.ReleaseFront(count * sizeof(ReadRow));
  }
  void clear() {
    ReleaseFront(size());
    bytes_.clear();
    destroyed_ = 0;
  }

 private:
  ReadRow* Data() { return reinterpret_cast<ReadRow*>(bytes_.data()); }
  GrowingBytes bytes_;
  std::size_t destroyed_ = 0;
};

// A row's place in the tree's order: generation, birth order and id. Nearly
// all are integers, kept here; a row with another kind of value keeps its
// three values apart (in `odd`), compared as SQLite compares them.
struct SortKey {
  long long gene, listnum, id;
  std::uint32_t row;
  std::int32_t odd;  // -1: all three are integers
};

// The tre rows of a genealogy, kept until the info rows are read: name, id,
// upid, up, sex and upsex of each row, back to back in one byte string.
// Taken as the lookups ask for them, only the rows from the name looked up
// last on are kept: those before it are asked for no more, and the room
// they took is written again by the rows that follow, never fresh pages
// for every row of the genealogy.
class TreRows {
 public:
  enum Text { kName, kId, kUpid, kUp, kSex, kUpsex, kTexts };

  // The query Read takes the rows of, its id and upid read as numbers.
  static QString Sql() {
    return QStringLiteral("select name, id, upid, up, sex, upsex from tre where bname=? and name is not null");
  }
  static std::vector<int> NumberColumns() { return {kId, kUpid}; }

  // Takes the rows as the lookups ask for them, while the info rows are
  // read: the rows come in name order (the name index serves the query), so
  // a name's rows are all in once a later name has come. Rows out of that
  // order end the following, and so does a name looked up after a later one
  // whose rows were dropped already: Sorted() then says the lookups may
  // have missed rows, and the load reads the tre rows whole first instead.
  void Follow(RowsReadAside& db) { source_ = &db; }
  // Reads the rows not yet taken; false when the read failed. No row is
  // looked up after: only the last one read is kept.
  bool ReadRest() {
    if (!source_) return true;
    RowsReadAside& db = *source_;
    source_ = nullptr;
    if (!db.Opened()) return false;
    while (sorted_ && !db.Eof()) {
      TakeRow(db);
      if (rows_.size() > kDropStep) DropBefore(rows_.size() - 1);
    }
    return !db.ReadFailed();
  }
  bool Sorted() const { return sorted_ && !missed_; }

  bool Read(RowsReadAside& db) {
    if (!db.Opened()) return false;
    while (!db.Eof()) TakeRow(db);
    return !db.ReadFailed();
  }

  std::size_t Size() const { return rows_.size(); }
  // The first row of a name, then the next one of the same name; -1 ends.
  // The rows usually come in name order (the name index serves the query),
  // and the info rows as well: then a name is found by stepping on from the
  // last one found, or by a binary search; rows in any other order are
  // hashed.
  int First(std::string_view name) {
    if (source_) {
      // The rows of names before the last one looked up go, unless the
      // rows kept are few.
      if (cursor_ > kDropStep) DropBefore(std::min(cursor_, rows_.size() - 1));
      if (dropped_ && name <= lastDropped_) missed_ = true;
      ReadThrough(name);
      if (!Sorted()) return -1;  // the load starts again
    }
    if (!sorted_) {
      ChainByName();
      const auto found = first_.find(name);
      return found == first_.end() ? -1 : found->second;
    }
    std::size_t at = cursor_;
    if (at > 0 && NameOf(at - 1) >= name) at = 0;
    for (int step = 0; at < rows_.size() && NameOf(at) < name; ++at)
      if (++step == 16) {
        at = FirstNotBefore(name, at);
        break;
      }
    cursor_ = at;
    return at < rows_.size() && NameOf(at) == name ? static_cast<int>(at) : -1;
  }
  int Next(int row) const {
    if (!sorted_) return Get(row).next;
    const auto next = static_cast<std::size_t>(row) + 1;
    return next < rows_.size() && NameOf(next) == NameOf(static_cast<std::size_t>(row))
               ? static_cast<int>(next)
               : -1;
  }
  std::string_view TextOf(int row, Text text) const {
    const Row& r = Get(row);
    std::size_t at = r.at;
    for (int before = 0; before < text; ++before) at += r.size[before];
    return texts_.view().substr(at, r.size[text]);
  }
  SqlOrderValue Id(int row) const { return ids_.At(static_cast<std::size_t>(row)); }
  // The largest parent id read, when all of them were integers or NULL
  // (LLONG_MIN when all were NULL).
  std::optional<long long> LargestUpid() const {
    if (!upidsAreIntegers_) return std::nullopt;
    return largestUpid_.value_or(std::numeric_limits<long long>::min());
  }

 private:
  struct Row {
    std::size_t at = 0;
    std::array<std::uint32_t, kTexts> size{};
    int next = -1;
  };
  // The current row of db, then on to the next.
  void TakeRow(RowsReadAside& db) {
    std::array<char, 24> scratch;
    const std::string_view idType = db.TypeAt(kId), upidType = db.TypeAt(kUpid);
    Row& row = rows_.emplace_back();
    row.at = texts_.size();
    for (int text = 0; text < kTexts; ++text) {
      const std::string_view value =
          text == kId ? db.TextAt(text, idType, scratch)
          : text == kUpid ? db.TextAt(text, upidType, scratch)
                          : db.TextAt(text);
      texts_.append(value);
      row.size[text] = static_cast<std::uint32_t>(value.size());
    }
    ids_.Add(idType == "integer" ? SqlOrderValue(db.Int64At(kId))
                                 : SqlOrderValue(idType, db.TextAt(kId)));
    if (upidType == "integer") {
      const long long upid = db.Int64At(kUpid);
      if (!largestUpid_ || upid > *largestUpid_) largestUpid_ = upid;
    } else if (upidType != "null") {
      upidsAreIntegers_ = false;
    }
    const std::size_t last = rows_.size() - 1;
    if (last > 0 && sorted_) sorted_ = NameOf(last - 1) <= NameOf(last);
    db.MoveNext();
  }
  // Drops the rows before `row` (there is one), which are in name order.
  // The last row read is always kept: the next one is checked against it.
  void DropBefore(std::size_t row) {
    if (row == 0) return;
    lastDropped_.assign(NameOf(row - 1));
    dropped_ = true;
    const std::size_t bytes = rows_[row].at;
    texts_.EraseFront(bytes);
    rows_.EraseFront(row);
    for (Row& kept : rows_) kept.at -= bytes;
    ids_.EraseFront(row);
    cursor_ -= std::min(cursor_, row);
  }
  // Takes rows until one named after `name` has come (or the rows end).
  void ReadThrough(std::string_view name) {
    RowsReadAside& db = *source_;
    while (sorted_ && !db.Eof() && (rows_.empty() || NameOf(rows_.size() - 1) <= name)) TakeRow(db);
  }

  const Row& Get(int row) const { return rows_[static_cast<std::size_t>(row)]; }
  std::string_view NameOf(std::size_t row) const {
    return texts_.view().substr(rows_[row].at, rows_[row].size[kName]);
  }
  // The first row from `from` on whose name is not before `name` (rows in
  // name order).
  std::size_t FirstNotBefore(std::string_view name, std::size_t from) const {
    std::size_t low = from, high = rows_.size();
    while (low < high) {
      const std::size_t middle = low + (high - low) / 2;
      if (NameOf(middle) < name)
        low = middle + 1;
      else
        high = middle;
    }
    return low;
  }
  // Rows of one name are chained in the order read.
  void ChainByName() {
    if (!first_.empty() || rows_.empty()) return;
    first_.reserve(rows_.size());
    for (int row = static_cast<int>(rows_.size()) - 1; row >= 0; --row) {
      const auto [entry, added] = first_.try_emplace(NameOf(static_cast<std::size_t>(row)), row);
      if (!added) {
        rows_[static_cast<std::size_t>(row)].next = entry->second;
        entry->second = row;
      }
    }
  }

  // How many rows before the name looked up last may stay before they go.
  static constexpr std::size_t kDropStep = 1024;

  GrowingBytes texts_;
  GrowingArray<Row> rows_;
  SqlOrderColumn ids_;
  bool sorted_ = true;
  bool dropped_ = false;     // rows were dropped: lastDropped_ is the last one's name
  bool missed_ = false;      // a name was looked up whose rows may have been dropped
  std::string lastDropped_;
  std::size_t cursor_ = 0;
  std::optional<long long> largestUpid_;
  bool upidsAreIntegers_ = true;
  std::unordered_map<std::string_view, int> first_;
  RowsReadAside* source_ = nullptr;  // rows still to be taken as lookups ask
};

// The words of the birth orders, found as SQLite compares the birth order
// with the word's value.
class RankWords {
 public:
  bool Read(const QString& genealogy) {
    CQXDataBase db;
    if (!db.Connection()) return false;
    if (!db.Open("select name, v, typeof(v) as v_type from public where bname=? and "
                 "type='listnum'",
                 {genealogy}))
      return false;
    for (; !db.Eof(); db.MoveNext()) {
      const SqlOrderValue value(db.TextAt(2), db.TextAt(1));
      if (value.IsNull()) continue;  // equal to nothing
      const int word = static_cast<int>(words_.size());
      words_.emplace_back(value, std::string(db.TextAt(0)));
      if (value.IsInteger())
        byInteger_[value.Integer()].push_back(word);
      else
        others_.push_back(word);
    }
    return !db.ReadFailed();
  }

  // Calls fn(word) for each word of the birth order, in the order read.
  template <typename Fn>
  void ForEach(const SqlOrderValue& rank, Fn&& fn) const {
    if (rank.IsNull()) return;
    if (rank.IsInteger()) {
      const auto found = byInteger_.find(rank.Integer());
      if (found != byInteger_.end())
        for (const int word : found->second) fn(words_[static_cast<std::size_t>(word)].second);
      return;
    }
    for (const int word : others_) {
      const auto& [value, text] = words_[static_cast<std::size_t>(word)];
      if (SqlOrderValue::Compare(value, rank) == 0) fn(text);
    }
  }

 private:
  std::vector<std::pair<SqlOrderValue, std::string>> words_;
  std::unordered_map<long long, std::vector<int>> byInteger_;
  std::vector<int> others_;  // reals and texts
};

// The view loaders: the full record, or the reduced one of the simple load.
// The rows are those of the vtre view (members with a tre row, an info row
// and a word for their birth order), joined here from one plain read of each
// table and put in the tree's order (generation, birth order, id) in memory:
// SQLite looking each member up and sorting the joined rows costs far more
// than reading the rows.
//
// SQLite reads both tables on threads of their own, side by side: the tre
// rows are taken as the info rows ask for them (both come in name order).
// Should the tre rows come in another order, the load starts again and
// takes them whole before the info rows (`following` false). Nothing when
// the load must start again.
std::optional<bool> LoadFromViewOnce(CTreeListData& d, bool simple, bool following) {
  TreeLoad load(d);
  std::optional<RowsReadAside> treRows;
  treRows.emplace(TreRows::Sql(), SqlArgs{d.m_strGenealogy}, TreRows::NumberColumns());
  ReachHoldPoint(HoldPointId::BetweenOpenReads);
  QString sql = QStringLiteral("select name, gene, wife, listnum, bdate, date2, statistic, son2");
  if (!simple)
    for (const InfoDetailColumn& column : InfoDetailColumns())
      sql += u',' + QLatin1String(column.name);
  sql += QStringLiteral(" from info where bname=? and name is not null");
  RowsReadAside db(sql, {d.m_strGenealogy}, {1, 3});  // gene and listnum are read as numbers
  TreRows tre;
  RankWords rankWords;
  if (following) {
    if (!treRows->Opened()) return false;
    tre.Follow(*treRows);
  } else {
    if (!tre.Read(*treRows)) return false;
    treRows.reset();
  }
  if (!rankWords.Read(d.m_strGenealogy)) return false;
  if (!db.Opened()) return false;
  // Columns are looked up once, then read by position.
  const auto at = [&](const char* column) { return db.ColumnIndex(column); };
  const int name = at("name"), statistic = at("statistic"), son2 = at("son2"), gene = at("gene"),
            wife = at("wife"), rank = at("listnum"), bdate = at("bdate"), date2 = at("date2");
  std::vector<int> details;
  if (!simple)
    for (const InfoDetailColumn& column : InfoDetailColumns()) details.push_back(at(column.name));
  // The record is packed from the rows' own bytes, without decoding; a field
  // left empty that has a default is packed from the default.
  PackedTexts& texts = d.theMemberMap.PackedStore();
  const auto pack = [&](std::string_view stored, QString struInfo::*field, std::string_view up) {
    if (stored.empty() && field) {
      const QString value =
          load.DefaultOf(field, QString::fromUtf8(up.data(), static_cast<qsizetype>(up.size())));
      if (!value.isEmpty()) return texts.Append(value);
    }
    texts.Append(stored);
  };
  const std::string male = d.m_strMale.toStdString();
  // The generation whose numeral an item text shows: 0 for none.
  const auto numeralOf = [&](const SqlOrderValue& value, std::string_view stored) -> std::int16_t {
    if (d.m_nHideGeneration == 1) return 0;
    const long long generation =
        stored.empty() ? 1
        : value.IsInteger()
            ? value.Integer()
            : WToI(QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size())));
    return generation > 0 && generation <= std::numeric_limits<std::int16_t>::max()
               ? static_cast<std::int16_t>(generation)
               : std::int16_t{0};
  };
  ReadRows rows(tre.Size());
  GrowingArray<SortKey> order;
  order.reserve(tre.Size());
  std::vector<std::array<SqlOrderValue, 3>> odd;
  int largestId = -1;
  // Every named row's generation counts for the genealogy's range, also
  // of rows the tree leaves out.
  GeneRangeFold genes;
  for (; !db.Eof(); db.MoveNext()) {
    const std::string_view geneType = db.TypeAt(gene), rankType = db.TypeAt(rank);
    // The texts of these two numbers are kept apart: both are read again.
    std::array<char, 24> geneScratch, rankScratch;
    const std::string_view geneText = db.TextAt(gene, geneType, geneScratch);
    const SqlOrderValue geneValue =
        geneType == "integer" ? SqlOrderValue(db.Int64At(gene)) : SqlOrderValue(geneType, geneText);
    genes.Add(geneValue, geneText);
    const std::string_view memberName = db.TextAt(name);
    int first = tre.First(memberName);
    if (first < 0) continue;
    const std::string_view rankText = db.TextAt(rank, rankType, rankScratch);
    const SqlOrderValue rankValue =
        rankType == "integer" ? SqlOrderValue(db.Int64At(rank)) : SqlOrderValue(rankType, rankText);
    QString decodedName;
    rankWords.ForEach(rankValue, [&](const std::string& rankWord) {
      if (decodedName.isNull())
        decodedName = KeptTextFromUtf8(memberName);
      for (int t = first; t >= 0; t = tre.Next(t)) {
        ReadRow& row = rows.emplace_back();
        row.name = decodedName;
        row.offset = texts.Size();
        row.rank = db.IntAt(rank);
        row.counted = db.TextAt(statistic) == "1";
        const SqlOrderValue id = tre.Id(t);
        SortKey& key = order.emplace_back(
            SortKey{geneValue.Integer(), rankValue.Integer(), id.Integer(),
                    static_cast<std::uint32_t>(rows.size() - 1), -1});
        if (!geneValue.IsInteger() || !rankValue.IsInteger() || !id.IsInteger()) {
          key.odd = static_cast<std::int32_t>(odd.size());
          odd.push_back({geneValue, rankValue, id});
        }
        row.numeral = numeralOf(geneValue, geneText);
        // In the order of PackedMemberFields.
        const std::string_view up = tre.TextOf(t, TreRows::kUp);
        const std::string_view idText = tre.TextOf(t, TreRows::kId);
        row.item.id = WToIUtf8(idText);
        largestId = std::max(largestId, row.item.id);
        row.item.hasId = !idText.empty();
        row.item.root = idText == "-1";
        row.item.male = tre.TextOf(t, TreRows::kSex) == male;
        pack(idText, nullptr, up);
        if (const std::string_view upid = tre.TextOf(t, TreRows::kUpid); !upid.empty()) {
          texts.Append(upid);
          row.item.upid = WToIUtf8(upid);
          row.item.hasUpid = true;
        } else {
          // Found by the parent's name.
          const QString found = load.DefaultOf(
              &struInfo::upid, QString::fromUtf8(up.data(), static_cast<qsizetype>(up.size())));
          texts.Append(found);
          row.item.upid = WToI(found);
          row.item.hasUpid = !found.isEmpty();
        }
        pack(up, nullptr, up);
        pack(geneText, &struInfo::gene, up);
        pack(tre.TextOf(t, TreRows::kSex), nullptr, up);
        pack(tre.TextOf(t, TreRows::kUpsex), &struInfo::upsex, up);
        texts.Append(rankWord);
        for (const int index : {bdate, date2, wife}) texts.Append(db.TextAt(index));
        if (simple)
          texts.Append(std::string_view());  // statistic: read for the filter only
        else
          texts.Append(db.TextAt(statistic));
        texts.Append(db.TextAt(son2));
        for (const int index : details) texts.Append(db.TextAt(index));
        if (simple)
          for (size_t i = 0; i < InfoDetailColumns().size(); ++i) texts.Append(std::string_view());
      }
    });
  }
  const bool whole = !db.ReadFailed();
  if (whole) d.m_genesRead = GenealogySession::GenesRead{std::move(genes), std::nullopt};
  if (following) {
    // Every tre row counts for the largest parent id.
    if (!tre.ReadRest()) {
      d.theMemberMap.clear();  // its store holds texts of rows that make no record
      return false;
    }
    if (!tre.Sorted()) return std::nullopt;
    treRows.reset();
  }
  load.KnowLargestUpidRead(tre.LargestUpid());
  tre = TreRows();  // its texts were copied into the records

  load.Reserve(rows.size(), largestId);
  const bool descending = d.m_nRightToLeft != 0;
  const auto valuesOf = [&](const SortKey& key) {
    return key.odd >= 0 ? odd[static_cast<std::size_t>(key.odd)]
                        : std::array<SqlOrderValue, 3>{SqlOrderValue(key.gene),
                                                       SqlOrderValue(key.listnum),
                                                       SqlOrderValue(key.id)};
  };
  // Equal keys keep the order read: the row number settles them, so a plain
  // sort does what a stable one would, without its buffer.
  std::sort(order.begin(), order.end(), [&](const SortKey& x, const SortKey& y) {
    if (x.odd < 0 && y.odd < 0) {
      if (x.gene != y.gene) return x.gene < y.gene;
      if (x.listnum != y.listnum) return descending ? x.listnum > y.listnum : x.listnum < y.listnum;
      if (x.id != y.id) return x.id < y.id;
      return x.row < y.row;
    }
    const auto a = valuesOf(x);
    const auto b = valuesOf(y);
    if (const int c = SqlOrderValue::Compare(a[0], b[0])) return c < 0;
    if (const int c = SqlOrderValue::Compare(a[1], b[1])) return descending ? c > 0 : c < 0;
    if (const int c = SqlOrderValue::Compare(a[2], b[2])) return c < 0;
    return x.row < y.row;
  });

  // Without the open options' filters every row is kept, and of rows of one
  // name the first in the tree's order holds the name. When the rows came in
  // name order (the name index serves the info query), such rows are
  // neighbours, and the member map is filled in that order, its cheapest.
  const bool filtered = d.m_nHideWomen == 1 || d.m_nHideCounted == 1 || d.m_nHideHeirs != 0;
  bool byName = !filtered;
  for (std::size_t i = 1; byName && i < rows.size(); ++i) byName = rows[i - 1].name <= rows[i].name;
  if (byName) {
    d.theMemberMap.ReservePacked(rows.size());
    std::vector<std::uint32_t> place(rows.size());
    for (std::uint32_t at = 0; at < order.size(); ++at) place[order[at].row] = at;
    for (std::size_t first = 0; first < rows.size();) {
      std::size_t holder = first, next = first + 1;
      for (; next < rows.size() && rows[next].name == rows[first].name; ++next)
        if (place[next] < place[holder]) holder = next;
      const ReadRow& row = rows[holder];
      d.theMemberMap.EmplacePacked(
          row.name, PackedMember{.offset = row.offset, .hasId = row.item.hasId, .listnum = row.rank,
                                 .id = row.item.id});
      first = next;
    }
  }

  // In the tree's order: the filters (a kept member needs his parent kept
  // before him), the member map and the items. Only the fields the item and
  // the filters need are decoded.
  static const QString kCounted = QStringLiteral("1");
  constexpr std::size_t kReleaseStep = std::size_t{1} << 15;
  constexpr std::size_t kFetchAhead = 8;
  const auto decode = [](std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  };
  // The rows are put in the tree's order, following each cycle of the
  // permutation the keys give, and the keys go.
  constexpr std::uint32_t kPlaced = std::numeric_limits<std::uint32_t>::max();
  for (std::size_t start = 0; start < order.size(); ++start) {
    if (order[start].row == kPlaced) continue;
    ReadRow held = std::move(rows[start]);
    for (std::size_t at = start;;) {
      const std::uint32_t from = order[at].row;
      order[at].row = kPlaced;
      if (from == start) {
        rows[at] = std::move(held);
        break;
      }
      rows[at] = std::move(rows[from]);
      at = from;
    }
  }
  order.clear();
  odd = {};
  // An item text from the row's packed texts, in the order of
  // PackedMemberFields.
  GenerationNumeralsUtf8 numerals;
  KeptTextBuilder itemText;
  const auto itemTextOf = [&](const ReadRow& row) {
    if (!d.m_bShowDetails) return row.name;
    PackedTexts::Reader reader(texts, row.offset);
    for (int skipped = 0; skipped < 6; ++skipped) reader.Skip();  // id to upsex
    const std::string_view rankWord = reader.NextUtf8();
    const std::string_view born = reader.NextUtf8();
    const std::string_view died = reader.NextUtf8();
    const std::string_view spouses = reader.NextUtf8();
    AppendItemText(itemText, row.name, spouses, numerals.Of(row.numeral), rankWord, born, died);
    return itemText.Take();
  };
  for (std::size_t at = 0; at < rows.size(); ++at) {
    // The rows are read once, in order: those behind go as the items come,
    // which take their room.
    if (at % kReleaseStep == 0) rows.ReleaseFront(at);
    // The texts of a row lie wherever its info row came in the read: those
    // of a row a few ahead are asked for now, so they are at hand when its
    // turn comes.
    if (const std::size_t ahead = at + kFetchAhead; ahead < rows.size()) {
      const ReadRow& later = rows[ahead];
      __builtin_prefetch(texts.Stored(later.offset, later.offset).data());
      __builtin_prefetch(later.name.constData());
    }
    ReadRow& row = rows[at];
    ItemFields f{row.item, {}, {}, {}};
    // The parent's texts serve the filters and a placeholder for a parent
    // without an item; most members need neither. They are read in place,
    // in the order of PackedMemberFields: the store is not added to from
    // here on.
    if (filtered || (f.n.hasUpid && !load.HasItem(f.n.upid))) {
      PackedTexts::Reader reader(texts, row.offset);
      reader.Skip();  // id
      f.upid = reader.NextUtf8();
      f.up = reader.NextUtf8();
      reader.Skip();  // gene: in the item text
      const std::string_view sex = reader.NextUtf8();
      f.upsex = reader.NextUtf8();
      // Only the filters need texts decoded.
      if (filtered) {
        QString son2;
        if (d.m_nHideHeirs != 0) {
          for (int skipped = 0; skipped < 5; ++skipped) reader.Skip();  // rank word to statistic
          son2 = decode(reader.NextUtf8());
        }
        if (!load.Keeps(row.name, decode(sex), row.counted ? kCounted : QString(), decode(f.up)))
          continue;
        if (!load.KeepsHeir(row.name, son2)) continue;
      }
    }
    // The first row of a name is kept, as a map insert keeps it.
    if (!byName)
      d.theMemberMap.EmplacePacked(
          row.name, PackedMember{.offset = row.offset, .hasId = f.n.hasId, .listnum = row.rank, .id = f.n.id});
    load.AddItem(row.name, itemTextOf(row), f);
  }
  // The rows are done with: their memory goes before the id map takes its
  // own.
  const bool anyRow = !rows.empty();
  rows.clear();
  load.Finish(anyRow);
  return whole;
}

bool LoadFromView(CTreeListData& d, bool simple) {
  if (const std::optional<bool> whole = LoadFromViewOnce(d, simple, true)) return *whole;
  return *LoadFromViewOnce(d, simple, false);
}

}  // namespace

bool CTreeListData::LoadTree() { return LoadTreeFromView(); }

bool CTreeListData::LoadTreeFromView() {
  if (m_nSimpleLoad == 1) return LoadTreeSimple();
  if (m_nQuickLoad == 1) return LoadTreeQuick();
  return LoadFromView(*this, false);
}

bool CTreeListData::LoadTreeSimple() { return LoadFromView(*this, true); }

bool CTreeListData::LoadTreeQuick() {
  // All three maps are loaded even when one fails, as the loads before did.
  bool whole = LoadTreeRowMap();
  whole = LoadInfoRowMap() && whole;
  whole = LoadRankNameMap() && whole;
  TreeLoad load(*this);
  load.Reserve(m_infoRows.size());
  for (const struInfo& info : m_infoRows) {
    const QString up = GetTreeRowField(info.name, QStringLiteral("up"));
    if (!load.Keeps(info.name, info.sex, info.statistic, up)) continue;
    // A member without a word for its birth order is left out, as the view
    // leaves it out.
    const QString rank = GetRankNameField(info.listnum_name, QStringLiteral("listnum"));
    if (rank.isEmpty()) continue;
    if (!load.KeepsHeir(info.name, info.son2)) continue;
    struInfo r = info;
    r.id = GetTreeRowField(info.name, QStringLiteral("id"));
    r.upid = GetTreeRowField(info.name, QStringLiteral("upid"));
    r.up = up;
    r.upsex = GetTreeRowField(info.name, QStringLiteral("upsex"));
    r.listnum_name = rank;
    load.Add(std::move(r));
  }
  load.Finish(!m_infoRows.empty());
  return whole;
}
