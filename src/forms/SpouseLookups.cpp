/*
 * Answers the spouse page's questions about words and codes from the rows of one genealogy.
 * ReadSpouseLookupLists fills the box entries with one pass over table public and a second query
 * on bf. The four word and code lookups differ only in their SQL and fallback and share
 * LookupLast. FirstEntryStartingWith works on entries already read and needs no database. Nothing
 * is cached, so a lookup sees the rows as they are at the call.
 */
#include "forms/SpouseLookups.h"

#include "store/QXDataBase.h"
#include "store/StoreQuery.h"

namespace {

// The print words of the clan book share the 'wifelist' rows; they are no
// spouse order.
bool IsPrintWordCode(const QString& v) {
  // The codes are compared as text, so only these exact spellings count as print words.
  return v == u"100" || v == u"101" || v == u"200" || v == u"201" || v == u"202";
}

// Binds the genealogy and the key to the two question marks in that order. Each row overwrites the
// value, so rows "3" and "5" give "5", and without a row `none` stands.
QString LookupLast(const char* sql, const QString& genealogy, const QString& key,
                   const char* column, const QString& none) {
  QString value = none;
  const bool read = ForEachRow(QString::fromLatin1(sql), {genealogy, key},
                               [&](CQXDataBase& row) { value = row.GetString(column); });
  // A failed read drops even a value already picked up, so it is not taken for an answer.
  return read ? value : QString();
}

}  // namespace

SpouseLookupLists ReadSpouseLookupLists(const QString& genealogy) {
  SpouseLookupLists lists;
  // The order by type and v decides the order of the entries within each list; rows of a type not
  // named below are passed over.
  const bool read = ForEachRow(
      QStringLiteral("select name,type, v from public where bname=? order by type,v "), {genealogy},
      [&](CQXDataBase& row) {
        const QString type = row.GetString("type");
        const QString name = row.GetString("name");
        if (type == u"study") lists.educations << name;
        else if (type == u"listnum") lists.ranks << name;
        else if (type == u"guan") lists.occupations << name;
        else if (type == u"gene") lists.generations << name;
        else if (type == u"wifelist" && !IsPrintWordCode(row.GetString("v"))) lists.orders << name;
      });
  if (!read) return lists;
  ForEachRow(QStringLiteral("select name from bf where bname=? order by gene "), {genealogy},
             [&](CQXDataBase& row) { lists.generationNames << row.GetString("name"); });
  return lists;
}

QString LookupRankCode(const QString& genealogy, const QString& word) {
  // "-1" marks a word without a row, which keeps it apart from the empty result of a failed read.
  return LookupLast("select v from public where bname=? and type= 'listnum' and name=? ", genealogy,
                    word, "v", QStringLiteral("-1"));
}

QString LookupSpouseOrderCode(const QString& genealogy, const QString& word) {
  return LookupLast("select v from public where bname=? and type= 'wifelist' and name=? ", genealogy,
                    word, "v", QStringLiteral("-1"));
}

QString LookupRankName(const QString& genealogy, const QString& code) {
  return LookupLast("select name from public where bname=? and type= 'listnum' and v=? ", genealogy,
                    code, "name", QString());
}

QString LookupSpouseOrderName(const QString& genealogy, const QString& code) {
  return LookupLast("select name from public where bname=? and type= 'wifelist' and v=? ",
                    genealogy, code, "name", QString());
}

QString FirstEntryStartingWith(const QStringList& entries, const QString& prefix) {
  // Every string starts with an empty prefix, so without this test the first entry would be
  // returned.
  if (prefix.isEmpty()) return {};
  for (const QString& entry : entries)
    if (entry.startsWith(prefix)) return entry;
  return {};
}
