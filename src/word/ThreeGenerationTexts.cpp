/*
 * Composes the texts that describe members, from database rows and lists of labelled pieces. A
 * piece ties a label to a column, and BuildLabelledText joins the pieces with the values of the
 * current row. The children lists are built for the whole genealogy in one pass, whereas a
 * parent's name and a description cost a query per call. Nothing is cached here, so a caller that
 * needs a text twice should keep it.
 */
#include "word/ThreeGenerationTexts.h"

#include "booktext/TextPieces.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"

QString ThreeGenerationTexts::GetParentName(const QString& member) const {
  // The genealogy's name stands as parent of the top members and has no parent itself, so the
  // climb ends here without a query.
  if (member.isEmpty() || member == source_.genealogy) return {};
  return LastValue(QStringLiteral("select  up  from tre where bname=? and name = ? "), {source_.genealogy, member},
                   "up");
}

QHash<QString, QString> ThreeGenerationTexts::ComposeChildrenLists() const {
  // One read of every child in entry order, rather than a read per parent:
  // the child rows cannot be reached by parent in entry order through an
  // index, so a read per parent walks the whole tree each time.
  QHash<QString, QString> lists;
  const bool read = ForEachRow(
      QStringLiteral("select  up, name, bdate,date2,listnum,  mother   from vtre where bname=? order by id"),
      {source_.genealogy}, [&](CQXDataBase& db) {
        // The first child of a parent creates the entry and later ones append to it, so the order
        // of the rows is the order of the lines.
        QString& text = lists[db.GetString("up")];
        text += db.GetString("name");
        // An empty value drops its label too, so no label stands without a value.
        const auto add = [&](const char* column, const char* label) {
          const QString value = db.GetString(column);
          if (!value.isEmpty()) text += QString::fromUtf8(label) + value;
        };
        // A child B with mother M, dates 1900 and 1950 and rank 2 gives "B,母亲 M,生辰 1900~1950,排行 2"
        // and CR LF. The calls must keep this order, since "~" only reads as a span right after
        // the birth date.
        add("mother", ",母亲 ");
        add("bdate", ",生辰 ");
        add("date2", "~");
        add("listnum", ",排行 ");
        text += QStringLiteral("\r\n");
      });
  // A read that breaks off may have left some parents with half a list; callers get all lists or
  // none.
  if (!read) lists.clear();
  return lists;
}

namespace {

// The member's own part of a description: name, the father line, the
// labelled values, two line ends.
LabelledPieces MemberDescriptionPieces(const WordDocumentSource& source, bool withDescriptions) {
  const auto u = [](const char* text) { return QString::fromUtf8(text); };
  // The order here is the order in the text. A trailing true writes the piece even when its column
  // is empty, so the name and the father line are there for every member, while the other labels
  // vanish with their values.
  LabelledPieces pieces = {{{}, u("name"), {}, true},        {u("\r\n  父亲 "), u("father"), {}, true},
                           {u(",母亲 "), u("mother"), {}},   {u(",生辰 "), u("bdate"), {}},
                           {u("~"), u("date2"), {}},         {u(",排行 "), u("listnum"), {}},
                           {u(",地址 "), u("ad"), {}},       {u(",葬于 "), u("ad2"), {}},
                           {u(",字辈 "), u("sename"), {}},   {u(",职业 "), u("guan"), {}},
                           {u(",出生地址 "), u("happy"), {}}, {u(",民族 "), u("love"), {}}};
  // The label is a setting, so this piece is assembled at run time and left out while the field
  // serves as branch name.
  if (source.ShowsContact()) pieces.push_back({u(",") + source.ContactLabel() + u(" "), u("live"), {}});
  pieces.insert(pieces.end(), {{u(",字 "), u("name2"), {}},
                               {u(",学历 "), u("study"), {}},
                               {u(",号 "), u("face"), {}},
                               {u(",籍贯 "), u("hight"), {}},
                               {u(",曾用名 "), u("weight"), {}}});
  if (withDescriptions) pieces.push_back({u(",描述 "), u("memo"), {}});
  // This piece has no column and must be forced with true, or it would count as empty and the
  // spouse part would run on in the same line.
  pieces.push_back({u("\r\n\r\n"), {}, {}, true});
  return pieces;
}

// One spouse's part: her labelled values, two line ends.
LabelledPieces SpouseDescriptionPieces(const WordDocumentSource& source, bool withDescriptions) {
  const auto u = [](const char* text) { return QString::fromUtf8(text); };
  // No value is forced here: a row whose spouse columns are all empty adds only the closing line
  // ends.
  LabelledPieces pieces = {{u("配偶 "), u("name_f"), {}},     {u(",生辰 "), u("bdate_f"), {}},
                           {u("~"), u("date2_f"), {}},         {u(",排行 "), u("listnum_f"), {}},
                           {u(",父亲 "), u("father_f"), {}},   {u(",母亲 "), u("mother_f"), {}},
                           {u(",") + source.GenerationWord(), u("gene_f"), {}},
                           {u(",字辈 "), u("sename_f"), {}},   {u(",别名 "), u("name2_f"), {}},
                           {u(",地址 "), u("ad_f"), {}}};
  if (source.ShowsContact()) pieces.push_back({u(",") + source.ContactLabel() + u(" "), u("live_f"), {}});
  pieces.insert(pieces.end(), {{u(",子 "), u("brother_f"), {}},
                               {u(",女 "), u("sister_f"), {}},
                               {u(",职业 "), u("guan_f"), {}},
                               {u(",出生地址 "), u("happy_f"), {}},
                               {u(",民族 "), u("love_f"), {}},
                               {u(",籍贯 "), u("hight_f"), {}},
                               {u(",曾用名 "), u("weight_f"), {}},
                               {u(",学识 "), u("study_f"), {}},
                               {u(",嫁娶顺序 "), u("marrylist"), {}}});
  if (withDescriptions) pieces.push_back({u(",描述"), u("memo_f"), {}});
  pieces.push_back({u("\r\n\r\n"), {}, {}, true});
  return pieces;
}

}  // namespace

// On a failed read `out` keeps what the caller had in it; on a read without rows it becomes empty.
void ThreeGenerationTexts::ComposeMemberDescription(const QString& member, QString& out, bool withDescriptions) const {
  const LabelledPieces own = MemberDescriptionPieces(source_, withDescriptions);
  const LabelledPieces spouse = SpouseDescriptionPieces(source_, withDescriptions);
  QString memberPart;
  QString spouseParts;
  bool first = true;
  // Each row carries the member's columns and one spouse's, so a member with two spouses comes
  // back twice.
  const bool read = ForEachRow(QStringLiteral("select  *  from vwife1 where bname=? and name = ? "),
                               {source_.genealogy, member}, [&](CQXDataBase& db) {
                                 // Valid only during this row, as it reads through db. Only the
                                 // member's own father is filtered, to blank out the genealogy's
                                 // name; father_f is printed as stored.
                                 const LabelledValueOf column = [&db, this](const QString& field) {
                                   const QString value = db.GetString(field.toUtf8().constData());
                                   return field == u"father" ? source_.PrintedFather(value) : value;
                                 };
                                 // The member from the first row, a spouse from every row.
                                 if (first) memberPart = BuildLabelledText(own, column);
                                 // From the second row on the member's columns are skipped; with
                                 // two spouses the text is one member part and two spouse parts.
                                 first = false;
                                 spouseParts += BuildLabelledText(spouse, column);
                               });
  // Assigned only after the whole read succeeded, so no half description gets out.
  if (read) out = memberPart + spouseParts;
}

