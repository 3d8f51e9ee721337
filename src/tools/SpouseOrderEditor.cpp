/*
 * Edits the five reserved spouse-order words alongside the ordinary entries, both kept as
 * 'wifelist' rows of public and told apart by number alone. Loaded rows pass through OnRowLoaded,
 * which collects the reserved ones in words_, while ShowsInList keeps them out of the list box.
 * SaveWords replaces the reserved rows and then reloads, so words_ changes through loading and not
 * from the argument.
 */
#include "tools/SpouseOrderEditor.h"

#include "platform/MessageService.h"
#include "store/QXDataBase.h"

CSpouseOrderEditor::CSpouseOrderEditor(const QString& genealogy)
    : CLookupEditor(*FindLookupList(QStringLiteral("wifelist")), genealogy) {}

bool CSpouseOrderEditor::IsReservedNumber(int number) {
  return number == 100 || number == 101 || number == 200 || number == 201 || number == 202;
}

bool CSpouseOrderEditor::ShowsInList(const LookupRow& row) const {
  return !IsReservedNumber(row.number);
}

void CSpouseOrderEditor::OnRowLoaded(const LookupRow& row) {
  switch (row.number) {
    case 100: words_.wife = row.name; break;
    case 101: words_.husband = row.name; break;
    case 200: words_.modernWife = row.name; break;
    case 201: words_.modernHusband = row.name; break;
    // This word sits in name2, not name; SaveWords must write it to the same column or it would
    // load empty.
    case 202: words_.baseOrder = row.extra; break;
    default: break;
  }
}

bool CSpouseOrderEditor::SaveWords(const SpouseOrderWords& words) {
  CQXDataBase db;
  if (!db.Connection()) return false;
  const QString insertName =
      QStringLiteral("insert into public (bname,name,type,v) values (?,?,'wifelist',?)");
  const bool written = RunInTransaction(db, [&] {
    // The old rows go first because the inserts never update; the && chain stops at the first
    // failure.
    return db.ExecSQL("delete from public where bname=? and type='wifelist' and v in "
                      "(100,101,200,201,202)",
                      {Genealogy()}) &&
           db.ExecSQL(insertName, {Genealogy(), words.wife, 100}) &&
           db.ExecSQL(insertName, {Genealogy(), words.husband, 101}) &&
           db.ExecSQL(insertName, {Genealogy(), words.modernWife, 200}) &&
           db.ExecSQL(insertName, {Genealogy(), words.modernHusband, 201}) &&
           db.ExecSQL("insert into public (bname,name2,type,v) values (?,?,'wifelist',202)",
                      {Genealogy(), words.baseOrder});
  });
  if (!written) {
    ShowWriteFailure();
    return false;
  }
  LoadList();
  ShowMessage(QStringLiteral("修改完成   !"), QStringLiteral("提示"), MessageIcon::Warning);
  return true;
}
