/*
 * Edits the entries of one lookup list in table public, where a type code, and for some lists the
 * genealogy, picks out the rows. Where and WhereArgs build that condition and its values as a
 * pair, and each query appends its own test to both. A command checks its input, looks the entry
 * up, writes, reloads the rows and then reports. Lists whose number is read from the name find
 * their entry by name when modified and by number otherwise.
 */
#include "tools/LookupEditor.h"

#include "platform/MessageService.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "tools/NumberField.h"

namespace {

// The list's condition: the type code and, for the lists of a genealogy, its name.
QString Where(const LookupList& list) {
  // The spaces at both ends matter: callers join this straight onto the table name and add "and
  // v=? " or "order by v " after it.
  return list.perGenealogy ? QStringLiteral(" where bname=? and type=? ")
                           : QStringLiteral(" where type=? ");
}

// The values stand in the order of the placeholders in Where, genealogy before type code; change
// the two together.
SqlArgs WhereArgs(const LookupList& list, const QString& genealogy) {
  if (list.perGenealogy) return {genealogy, list.code};
  return {list.code};
}

// Works on its own copy of args and appends the values for the placeholders that come after the
// condition.
SqlArgs With(SqlArgs args, std::initializer_list<SqlValue> more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Shows the failure message itself, so callers return false without another.
bool ExecWrite(const QString& sql, const SqlArgs& args) {
  CQXDataBase db;
  if (!db.Connection() || !db.ExecSQL(sql, args)) {
    ShowWriteFailure();
    return false;
  }
  return true;
}

}  // namespace

void ShowNumberMessage(const QString& text) { ShowMessage(text, AppTitle()); }

CLookupEditor::CLookupEditor(const LookupList& list, const QString& genealogy)
    : list_(list), genealogy_(genealogy) {}

bool CLookupEditor::LoadList() {
  // The old rows go before the query runs, so a failed load does not leave them on show.
  rows_.clear();
  OnLoadStarted();
  return ForEachRow("select name, v, name2 from public" + Where(list_) + "order by v ",
                    WhereArgs(list_, genealogy_), [this](CQXDataBase& db) {
                      LookupRow row{db.GetString("name"), db.GetIntValue("v"),
                                    db.GetString("name2")};
                      // Called before the filters below, so it also gets rows that the list then
                      // leaves out.
                      OnRowLoaded(row);
                      // A shared entry is one number: a copy an older file
                      // kept of it (edited with it) shows once.
                      const bool copy = !list_.perGenealogy && !rows_.empty() &&
                                        rows_.back().number == row.number;
                      // Ordering by v puts equal numbers side by side, so comparing with the last
                      // kept row is enough: shared rows numbered 1, 2, 2, 3 show as 1, 2, 3. Lists
                      // of a genealogy keep such repeats.
                      if (ShowsInList(row) && !copy) rows_.push_back(row);
                    });
}

bool CLookupEditor::ShowsInList(const LookupRow&) const { return true; }

QStringList CLookupEditor::Names() const {
  QStringList names;
  for (const LookupRow& row : rows_) names << row.name;
  return names;
}

void CLookupEditor::ShowNotice(const QString& text) const {
  ShowMessage(text, QStringLiteral("提示"), MessageIcon::Warning);
}

std::optional<int> CLookupEditor::Number(const QString& text) const {
  std::optional<int> number = ReadNumberField(text);
  if (!number) ShowNumberMessage(list_.numberMessage);
  return number;
}

// Nothing means the lookup failed, which callers must not take for a free number. The test covers
// this list only, so the same number may be in use under another type code.
std::optional<bool> CLookupEditor::NumberTaken(int number) const {
  return HasRow("select v from public" + Where(list_) + "and v=? ",
                With(WhereArgs(list_, genealogy_), {number}));
}

// An entry without a name would show as an empty line of the list and
// store an empty value into the members that choose it.
// (A list whose number is read from the name refuses an empty one as no
// number.)
bool CLookupEditor::RefusesEmptyName(const QString& name) const {
  if (list_.numberFromName || !name.trimmed().isEmpty()) return false;
  ShowNotice(QStringLiteral("名称不能为空！"));
  return true;
}

bool CLookupEditor::Add(const QString& name, const QString& numberText, const QString& extra) {
  if (RefusesEmptyName(name)) return false;
  // For a list numbered from its names, numberText is not looked at here.
  const std::optional<int> number = Number(list_.numberFromName ? name : numberText);
  if (!number) return false;
  // Zero gets the same message as text that is no number.
  if (*number == 0) {
    ShowNumberMessage(list_.numberMessage);
    return false;
  }
  const std::optional<bool> taken = NumberTaken(*number);
  if (!taken) return false;
  if (*taken) {
    ShowNotice(list_.word + QStringLiteral("已添加，返回   !"));
    return false;
  }
  const QString sql = list_.perGenealogy
      ? QStringLiteral("insert into public (bname,type,name,v,name2) values (?,?,?,?,?)")
      : QStringLiteral("insert into public (type,name,v,name2) values (?,?,?,?)");
  // A list without an extra column stores an empty SqlValue, whatever text was passed in.
  const SqlValue name2 = list_.extra == LookupExtra::None ? SqlValue() : SqlValue(extra);
  // The genealogy has to come first, as bname leads the column list of that form of the insert.
  SqlArgs args = list_.perGenealogy ? SqlArgs{genealogy_} : SqlArgs{};
  args.insert(args.end(), {list_.code, name, *number, name2});
  if (!ExecWrite(sql, args)) return false;
  // Reloading before the notice means the rows are already up to date while the message is shown.
  LoadList();
  ShowNotice(list_.word + QStringLiteral("添加完成   !"));
  return true;
}

bool CLookupEditor::Delete(const QString& name, const QString& numberText) {
  const std::optional<int> number = Number(list_.numberFromName ? name : numberText);
  if (!number) return false;
  const std::optional<bool> exists = NumberTaken(*number);
  if (!exists) return false;
  // Looked up first so that an unknown number is reported instead of ending in a delete that
  // matches no row.
  if (!*exists) {
    ShowNotice(QStringLiteral("没有") + list_.word + QStringLiteral("，返回   !"));
    return false;
  }
  if (!ExecWrite("delete from public" + Where(list_) + "and v=? ",
                 With(WhereArgs(list_, genealogy_), {*number})))
    return false;
  LoadList();
  ShowNotice(QStringLiteral("删除完成   !"));
  return true;
}

bool CLookupEditor::Modify(const QString& name, const QString& numberText, const QString& extra) {
  if (RefusesEmptyName(name)) return false;
  // Unlike Add and Delete, this reads numberText for every list: where the number normally comes
  // from the name, the name finds the entry and the number typed is its new value.
  const std::optional<int> number = Number(numberText);
  if (!number) return false;
  if (list_.numberFromName) return Renumber(name, *number);
  const std::optional<bool> exists = NumberTaken(*number);
  if (!exists) return false;
  if (!*exists) {
    ShowNotice(QStringLiteral("没有") + list_.word + QStringLiteral("，返回   !"));
    return false;
  }
  const bool withExtra = list_.extra != LookupExtra::None;
  const QString set = withExtra ? QStringLiteral("update public set name=?, name2=?")
                                : QStringLiteral("update public set name=?");
  // Values must follow the statement's placeholders: name, then name2 if the list has an extra,
  // then those of the condition, and the number last.
  SqlArgs args{name};
  if (withExtra) args.push_back(extra);
  for (SqlValue& value : With(WhereArgs(list_, genealogy_), {*number})) args.push_back(value);
  if (!ExecWrite(set + Where(list_) + "and v=? ", args)) return false;
  LoadList();
  ShowNotice(QStringLiteral("修改完成   !"));
  return true;
}

// The reverse of a plain Modify: the name stays and identifies the entry, while v changes.
bool CLookupEditor::Renumber(const QString& name, int number) {
  const std::optional<bool> exists = HasRow("select name from public" + Where(list_) + "and name=? ",
                                            With(WhereArgs(list_, genealogy_), {name}));
  if (!exists) return false;
  if (!*exists) {
    ShowNotice(QStringLiteral("没有") + list_.word + QStringLiteral("，返回   !"));
    return false;
  }
  if (!ExecWrite("update public set v=?" + Where(list_) + "and name=? ",
                 With({number}, {genealogy_, list_.code, name})))
    return false;
  LoadList();
  ShowNotice(QStringLiteral("修改完成   !"));
  return true;
}

// Looks the entry up in the table, not in the loaded rows. The result is empty when no row has the
// name; if several do, the last one read is returned.
std::optional<LookupRow> CLookupEditor::Click(const QString& name) const {
  std::optional<LookupRow> found;
  ForEachRow("select v, name2 from public" + Where(list_) + "and name=? ",
             With(WhereArgs(list_, genealogy_), {name}), [&](CQXDataBase& db) {
               found = LookupRow{name, db.GetIntValue("v"), db.GetString("name2")};
             });
  return found;
}
