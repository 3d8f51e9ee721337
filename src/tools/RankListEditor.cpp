/*
 * Adds or deletes a whole range of rank names in table public and keeps two print flags in an ini
 * file. A batch runs through RunBatch: ReadRange checks both fields, WriteRange changes the rows
 * in one transaction, then the list is reloaded and the user told. The flag setters write the file
 * first and the open tree's configuration after it.
 */
#include "tools/RankListEditor.h"

#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"
#include "tools/NumberField.h"

namespace {

const QString kKeyIni = QStringLiteral(".\\key.ini");

bool ReadFlag(const char* key) {
  // A missing key reads as "0", so a flag is off until it has been set.
  return IniFile::GetString("PRINT", key, "0", kKeyIni, 10) == QStringLiteral("1");
}

// Reports a failed write itself, so the setters only pass the false on.
bool WriteFlag(const char* key, bool on) {
  if (IniFile::WriteString("PRINT", key, on ? QStringLiteral("1") : QStringLiteral("0"), kKeyIni))
    return true;
  ShowWriteFailure();
  return false;
}

}  // namespace

QString ToChineseDigits(int n) {
  static const char16_t kDigits[] = u"〇一二三四五六七八九";
  QString out;
  // Works digit by digit without place words: 12 becomes 一二 and 10 becomes 一〇. The minus sign of a
  // negative number is skipped.
  for (const QChar c : QString::number(n))
    if (c.isDigit()) out += QChar(kDigits[c.unicode() - u'0']);
  return out;
}

CRankListEditor::CRankListEditor(const QString& genealogy)
    : CLookupEditor(*FindLookupList(QStringLiteral("listnum")), genealogy) {}

std::optional<CRankListEditor::Range> CRankListEditor::ReadRange(const QString& first,
                                                                 const QString& last) {
  const std::optional<int> from = ReadNumberField(first);
  // Zero is refused with the same message as text that is no number.
  if (!from || *from == 0) {
    ShowNumberMessage(QStringLiteral("起始排行请填写数字"));
    return std::nullopt;
  }
  const std::optional<int> to = ReadNumberField(last);
  if (!to || *to == 0) {
    ShowNumberMessage(QStringLiteral("结束排行请填写数字"));
    return std::nullopt;
  }
  return Range{*from, *to};
}

bool CRankListEditor::WriteRange(const Range& range, bool insert) {
  CQXDataBase db;
  if (!db.Connection()) return false;
  const bool written = RunInTransaction(db, [&] {
    // Deleting first serves both batches: for an add it clears the range, so running 3 to 5 twice
    // leaves one row for each of the values 3, 4 and 5.
    if (!db.ExecSQL("delete from public where bname=? and type='listnum' and v>=? and v<=?",
                    {Genealogy(), range.first, range.last}))
      return false;
    // For a delete the loop ends before its first pass. A failed insert returns false for the
    // whole transaction, which includes the delete above.
    for (int i = range.first; insert && i <= range.last; ++i)
      if (!db.ExecSQL("insert into public (bname,type,name,v) values (?,'listnum',?,?)",
                      {Genealogy(), QStringLiteral("行") + ToChineseDigits(i), i}))
        return false;
    return true;
  });
  if (!written) ShowWriteFailure();
  return written;
}

bool CRankListEditor::RunBatch(const QString& first, const QString& last, bool insert) {
  const std::optional<Range> range = ReadRange(first, last);
  if (!range || !WriteRange(*range, insert)) return false;
  // Reloaded only after a successful write, so the list shows the stored rows before the message
  // appears.
  LoadList();
  ShowMessage(insert ? QStringLiteral("批量添加排行完成   !") : QStringLiteral("批量删除排行完成   !"),
              QStringLiteral("提示"), MessageIcon::Warning);
  return true;
}

bool CRankListEditor::BatchAdd(const QString& first, const QString& last) {
  return RunBatch(first, last, true);
}

bool CRankListEditor::BatchDelete(const QString& first, const QString& last) {
  return RunBatch(first, last, false);
}

bool CRankListEditor::TraditionalFirstBorn() { return ReadFlag("LISTNUM_FAN"); }
bool CRankListEditor::SonPrefix() { return ReadFlag("LISTNUM_SON_PRE"); }

bool CRankListEditor::SetTraditionalFirstBorn(bool on, CTreeListData* tree) {
  // The configuration in memory changes only once the file has taken the value, which keeps the
  // two in step; without an open tree only the file is written.
  if (!WriteFlag("LISTNUM_FAN", on)) return false;
  if (tree) tree->Config().m_nListnumFan = on ? 1 : 0;
  return true;
}

bool CRankListEditor::SetSonPrefix(bool on, CTreeListData* tree) {
  if (!WriteFlag("LISTNUM_SON_PRE", on)) return false;
  if (tree) tree->Config().m_nListnumSonPre = on ? 1 : 0;
  return true;
}
