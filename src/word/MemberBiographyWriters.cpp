/*
 * Composes biographies and types them with the stored portraits of a member and his spouses.
 * WriteMemberBiography runs the whole sequence for one member, while other writers call the single
 * steps. ReadPortraitIndex is optional and comes before them: once index_ is set, InsertPortrait
 * and ReadSpouses answer from it, otherwise they ask the database at each call.
 */
#include "word/MemberBiographyWriters.h"

#include <optional>

#include "booktext/BiographyComposer.h"
#include "store/GenealogyData.h"
#include "store/PictureStore.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"

QString MemberBiographyWriters::ComposeBiography(const QString& member) const {
  BiographyOptions options;
  options.sentences = true;
  return ComposeMemberBiographyText(source_.tree, source_.tree.Config(), member, options);
}

void MemberBiographyWriters::ReadPortraitIndex() {
  // Filled apart and put into index_ only after both reads succeed. A half-read index would make
  // InsertPortrait pass over stored portraits or ReadSpouses report no spouses.
  auto index = std::make_shared<PortraitIndex>();
  if (!ForEachRow(QStringLiteral("select name from listinfo where bname=? and filename = 'default.jpg'"),
                  {source_.genealogy}, [&](CQXDataBase& db) { index->portraitKeys.insert(db.GetString("name")); }))
    return;
  // Within one husband the order is the per-member read's: by marrylist, ties
  // in entry order.
  if (!ForEachRow(QStringLiteral("select husband, name from wife where bname=? order by marrylist, rowid"),
                  {source_.genealogy},
                  [&](CQXDataBase& db) { index->spouses[db.GetString("husband")].push_back(db.GetString("name")); }))
    return;
  index_ = std::move(index);
}

bool MemberBiographyWriters::ReadSpouses(const QString& member, QStringList& spouses) const {
  if (index_) {
    // Replaces the list, while the query below appends to it, so callers pass an empty one. A
    // member missing from the index gives an empty list and still counts as read.
    spouses = index_->spouses.value(member);
    return true;
  }
  return ForEachRow(QStringLiteral("select name from wife where bname=? and husband =? order by marrylist "),
                    {source_.genealogy, member}, [&](CQXDataBase& db) { spouses.push_back(db.GetString("name")); });
}

bool MemberBiographyWriters::InsertPortrait(DocxWriter& writer, const QString& key) const {
  // With an index, a name it does not hold costs no database read; a name it holds is still read
  // here and may yet yield no picture.
  if (index_ && !index_->portraitKeys.contains(key)) return false;
  const std::optional<QByteArray> portrait = ReadPortrait(source_.genealogy, key);
  if (!portrait || !writer.AddPicture(*portrait)) return false;
  writer.TypeText(QStringLiteral("\r\n"));
  return true;
}

void MemberBiographyWriters::InsertSpousePortraits(DocxWriter& writer, const QString& member) const {
  QStringList spouses;
  if (!ReadSpouses(member, spouses)) return;
  // Typed even when the member has no spouses, but not when they could not be read.
  writer.TypeText(QStringLiteral(" \r\n"));
  // The result is ignored on purpose of the layout: a spouse without a portrait adds no line.
  for (const QString& spouse : spouses) InsertPortrait(writer, member + spouse);
}

void MemberBiographyWriters::WriteMemberBiography(DocxWriter& writer, const QString& member) const {
  // The rows are read to the end before anything is typed, so the portrait reads below do not run
  // inside this query. A name matched by two rows is written twice, each time with that row's
  // generation.
  QStringList generations;
  if (!ForEachRow(QStringLiteral("select a.gene from info a, public b where a.bname= b.bname and a.listnum = b.v and "
                                 "b.type= 'listnum' and a.bname=? and a.name =? "),
                  {source_.genealogy, member}, [&](CQXDataBase& db) { generations.push_back(db.GetString("gene")); }))
    return;
  for (const QString& gene : generations) {
    writer.SetBold(true);
    writer.SetItalic(false);
    writer.TypeText(QStringLiteral(" %1 %2%3\r\n    ")
                        .arg(member.trimmed(), GenealogyData::GenerationToNumeral(gene), source_.GenerationWord()));
    writer.SetSize(11);
    writer.SetItalic(false);
    writer.SetBold(false);
    // A member the maps do not hold has no biography: nothing is typed for
    // it, never the heading a second time.
    writer.TypeText(ComposeBiography(member) + QStringLiteral("\r\n"));
    InsertPortrait(writer, member);
    InsertSpousePortraits(writer, member);
  }
}
