/*
 * Loads and saves the one free text a genealogy has in table remark. The page's save goes through
 * SaveOverviewFromPage, which checks the genealogy, lets SaveOverviewText write and reports the
 * outcome.
 */
#include "tools/OverviewText.h"

#include "platform/MessageService.h"
#include "store/QXDataBase.h"

std::optional<QString> LoadOverviewText(const QString& genealogy) {
  CQXDataBase db;
  if (!db.Connection() || !db.Open(QStringLiteral("select desc from remark where bname=? "), {genealogy}))
    return std::nullopt;
  QString text;
  // Each row overwrites the one before, so the last one read wins.
  for (; !db.Eof(); db.MoveNext()) text = db.GetString("desc");
  // Checked after the loop so that a broken read is not returned as an empty or older text.
  if (db.ReadFailed()) return std::nullopt;
  return text;
}

QString OverviewTextToStore(const QString& text) {
  qsizetype end = text.size();
  // Only the end is trimmed; leading blanks and inner line breaks are kept, and a text of nothing
  // but white space becomes empty.
  while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == u'\t' || text[end - 1] == u'\n' ||
                     text[end - 1] == u'\r'))
    --end;
  return text.left(end);
}

bool SaveOverviewText(const QString& genealogy, const QString& text) {
  CQXDataBase db;
  if (!db.Connection()) return false;
  const QString stored = OverviewTextToStore(text);
  return RunInTransaction(db, [&] {
    // The check for an existing row shares the transaction with the write that depends on it.
    if (!db.Open(QStringLiteral("select bname from remark where bname=? "), {genealogy})) return false;
    const bool present = !db.Eof();
    if (present)
      return db.ExecSQL(QStringLiteral("update remark set desc =? where bname=? "), {stored, genealogy}) != 0;
    return db.ExecSQL(QStringLiteral("insert  into remark (bname,desc) values (?,?) "), {genealogy, stored}) != 0;
  });
}

bool SaveOverviewFromPage(const QString& genealogy, const QString& text) {
  if (genealogy.isEmpty()) {
    ShowMessage(QStringLiteral("请打开家谱   !"), QStringLiteral("提示"), MessageIcon::Warning);
    return false;
  }
  if (!SaveOverviewText(genealogy, text)) {
    ShowWriteFailure();
    return false;
  }
  ShowMessage(QStringLiteral("保存成功！"), AppTitle());
  return true;
}
