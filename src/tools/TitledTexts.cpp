/*
 * Keeps titled texts per genealogy in one of two tables and runs the editing steps on them. Reset
 * loads the titles, Select picks one and fetches its text, and Rename, Delete and Save then act on
 * that selection. Add changes only the list in memory, so a new title reaches the table with its
 * first Save. Writes go through WriteUnit, and titles_ and selected_ are touched only after it
 * succeeds, which keeps the page in step with the table.
 */
#include "tools/TitledTexts.h"

#include "platform/MessageService.h"
#include "store/QXDataBase.h"

namespace {

// The table's name is one of the two constants above, never a user's text.
QString Sql(const TitledTextTable& table, const char* pattern) {
  return QString::fromLatin1(pattern).arg(QLatin1String(table.table));
}

// Runs the writes of one step as a unit; a failure is reported and nothing changes.
template <typename Fn>
bool WriteUnit(Fn&& writes) {
  // A missing connection and a failed transaction end in the same report; `writes` decides the
  // outcome by returning false as soon as a statement fails.
  CQXDataBase db;
  if (db.Connection() && RunInTransaction(db, [&] { return writes(db); })) return true;
  ShowWriteFailure();
  return false;
}

}  // namespace

std::optional<QStringList> ListEntryTitles(const TitledTextTable& table, const QString& genealogy) {
  CQXDataBase db;
  if (!db.Connection() || !db.Open(Sql(table, "select name from %1 where bname=? "), {genealogy}))
    return std::nullopt;
  QStringList titles;
  for (; !db.Eof(); db.MoveNext()) titles << db.GetString("name");
  // A read that breaks off gives no list at all, so a shortened list is never taken for the whole.
  if (db.ReadFailed()) return std::nullopt;
  return titles;
}

QString LoadEntryText(const TitledTextTable& table, const QString& genealogy, const QString& title) {
  CQXDataBase db;
  if (!db.Connection() ||
      !db.Open(Sql(table, "select desc from %1 where bname=? and name=? "), {genealogy, title}))
    return {};
  QString text;
  for (; !db.Eof(); db.MoveNext()) text = db.GetString("desc");
  return text;
}

QString TitledTextsEditor::SelectedText() const {
  if (selected_ == kRootSelected) return QString::fromUtf8(table_.root);
  return TitleSelected() ? titles_.at(selected_) : QString();
}

void TitledTextsEditor::Reset(const QString& genealogy) {
  genealogy_ = genealogy;
  titles_ = genealogy.isEmpty() ? QStringList() : ListEntryTitles(table_, genealogy).value_or(QStringList());
  selected_ = kNoSelection;
  text.clear();
}

void TitledTextsEditor::Select(int index) {
  // Anything outside the list becomes no selection: with three titles, -1 and 0 to 2 are kept,
  // while 3 or -5 turn into -2. TitleSelected and the titles_.at calls rely on this.
  selected_ = (index == kRootSelected || (index >= 0 && index < titles_.size())) ? index : kNoSelection;
  // The root stands for the whole list: it has no text of its own.
  text = TitleSelected() ? LoadEntryText(table_, genealogy_, titles_.at(selected_)) : QString();
}

bool TitledTextsEditor::CheckGenealogy() const {
  if (!genealogy_.isEmpty()) return true;
  ShowMessage(QStringLiteral("请先打开家谱   !"), QStringLiteral("提示"), MessageIcon::Warning);
  return false;
}

// `except` is the title an entry already has, so renaming it to itself passes; Add gives an empty
// one, which excuses nothing because empty titles are refused first.
bool TitledTextsEditor::CheckNewTitle(const QString& title, const QString& except) const {
  if (title.isEmpty()) {
    ShowMessage(QStringLiteral("名称不能为空！"), QStringLiteral("提示"), MessageIcon::Warning);
    return false;
  }
  // Two entries of one title would be one entry in the table, and the next
  // save of either would lose the other's text.
  if (title != except && (titles_.contains(title) || title == QString::fromUtf8(table_.root))) {
    ShowMessage(QStringLiteral("名称已存在，请换一个名称！"), QStringLiteral("提示"), MessageIcon::Warning);
    return false;
  }
  return true;
}

bool TitledTextsEditor::Add(const QString& title) {
  if (!CheckGenealogy() || !CheckNewTitle(title, QString())) return false;
  titles_ << title;
  return true;
}

bool TitledTextsEditor::Rename(const QString& title) {
  if (!CheckGenealogy() || !TitleSelected()) return false;
  // Copied because the where clause needs the stored title, while titles_ takes the new one only
  // after the write.
  const QString old = titles_.at(selected_);
  if (!CheckNewTitle(title, old)) return false;
  if (!WriteUnit([&](CQXDataBase& db) {
        return db.ExecSQL(Sql(table_, "update %1 set name=? where bname=? and name=? "),
                          {title, genealogy_, old}) != 0;
      }))
    return false;
  titles_[selected_] = title;
  ShowMessage(QStringLiteral("更新成功！"), AppTitle());
  return true;
}

bool TitledTextsEditor::Delete() {
  if (!CheckGenealogy() || !TitleSelected()) return false;
  const QString title = titles_.at(selected_);
  if (!WriteUnit([&](CQXDataBase& db) {
        return db.ExecSQL(Sql(table_, "delete from %1 where bname=? and name=? "),
                          {genealogy_, title}) != 0;
      }))
    return false;
  titles_.removeAt(selected_);
  // The index now belongs to the next entry: after deleting 1 from A, B, C it would point at C,
  // and a Save would write there.
  selected_ = kNoSelection;
  text.clear();
  return true;
}

bool TitledTextsEditor::Save() {
  if (!CheckGenealogy() || !TitleSelected()) return false;
  const QString title = titles_.at(selected_);
  if (!WriteUnit([&](CQXDataBase& db) {
        // Deleting first clears duplicate rows of the title; the shared transaction brings the old
        // text back if the insert fails.
        return db.ExecSQL(Sql(table_, "delete from %1 where bname=? and name=? "), {genealogy_, title}) &&
               db.ExecSQL(Sql(table_, "insert into %1 (bname,name,desc) values (?,?,?)"),
                          {genealogy_, title, text});
      }))
    return false;
  ShowMessage(QStringLiteral("保存成功！"), AppTitle());
  return true;
}

bool ConfirmEntryDelete() {
  return ShowMessage(QStringLiteral("删除节点吗？"), QStringLiteral("参数设置"), MessageIcon::Question,
                     MessageButtons::OkCancel) != IDCANCEL;
}
