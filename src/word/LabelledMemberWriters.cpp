/*
 * Types members as paragraphs of labelled fields. ParagraphPieces lists the label, field name and
 * closing text of each piece, and the text builders fill that list through a function that returns
 * the value of a field name. The genealogy and group writers take the values from the current row
 * of the kMemberRows query, the member and spouse writers from the records held by source_.tree.
 * The first two join the pieces into one text, the other two type them one at a time.
 */
#include "word/LabelledMemberWriters.h"

#include "booktext/TextPieces.h"
#include "store/GenealogyData.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "word/MemberBiographyWriters.h"

namespace {

// Picks the labels, fields and closing marks in ParagraphPieces; each value is used by one of the
// four writers.
enum class Paragraph { Genealogy, Group, MemberFields, Spouse };

QString U(const char* text) { return QString::fromUtf8(text); }

// The usual piece, closed by the "，" that JoinedParagraph turns into "。" when the piece comes
// last.
LabelledPiece Piece(const char* label, const char* field) { return {U(label), U(field), U("，")}; }

// The pieces of the labelled paragraph of each writer, in order.
LabelledPieces ParagraphPieces(const WordDocumentSource& source, Paragraph variant, bool withDescriptions) {
  // A spouse's paragraph opens with the marriage order and 封号 in place of sex and 配偶, and goes
  // without 葬于, 儿女 and the marry field.
  const bool spouse = variant == Paragraph::Spouse;
  // The birth-order word: the query's own column, or the record's word.
  const char* rank = variant == Paragraph::Genealogy || variant == Paragraph::Group ? "listnum" : "listnum_name";
  LabelledPieces pieces;
  if (spouse) {
    pieces = {Piece("     嫁娶顺序 ", "marrylist"), Piece("封号 ", "name1")};
  } else {
    pieces = {{U("     "), U("sex"), U("，"), true}, Piece("配偶 ", "wife")};
  }
  pieces.insert(pieces.end(), {Piece("父亲 ", "father"), Piece("母亲 ", "mother"), Piece("字辈 ", "sename"),
                               Piece("出生日期 ", "bdate"), Piece("纪念日期 ", "date2"), Piece("家庭住址 ", "ad")});
  if (!spouse) pieces.push_back(Piece("葬于 ", "ad2"));
  pieces.insert(pieces.end(), {Piece("排行 ", rank), Piece("子 ", "brother"),
                               Piece(variant == Paragraph::Genealogy ? "姐妹 " : "女 ", "sister")});
  if (!spouse) pieces.push_back(Piece("儿女 ", "son"));
  pieces.insert(pieces.end(), {Piece("职业 ", "guan"), Piece("出生地址 ", "happy"), Piece("民族 ", "love")});
  // The label comes from the source, so the blank that the fixed labels carry themselves is added
  // here.
  if (source.ShowsContact()) pieces.push_back({source.ContactLabel() + U(" "), U("live"), U("，")});
  pieces.insert(pieces.end(), {Piece("学历 ", "study"), Piece("字 ", "name2"), Piece("号 ", "face"),
                               Piece("籍贯 ", "hight"), Piece("曾用名 ", "weight")});
  if (!spouse) pieces.push_back(Piece("", "marry"));
  // Member and spouse paragraphs list the description whatever withDescriptions says. They are
  // typed piece by piece, so theirs closes with a bare "]". The joined paragraphs need "]，": the
  // last character is overwritten there, and without the "，" the bracket would be lost.
  if (variant == Paragraph::MemberFields || spouse) pieces.push_back({U(" 描述["), U("memo"), U("]")});
  else if (withDescriptions) pieces.push_back({U(" 描述["), U("memo"), U("]，")});
  return pieces;
}

// The pieces joined, the closing "，" made "。".
QString JoinedParagraph(const LabelledPieces& pieces, const LabelledValueOf& valueOf) {
  QString text = BuildLabelledText(pieces, valueOf);
  // Whatever character comes last is replaced, so a piece used in a joined paragraph has to end in
  // a mark that may go: "职业 A，民族 B，" becomes "职业 A，民族 B。". The check is needed because back() must
  // not be called on an empty text.
  if (!text.isEmpty()) text.back() = u'。';
  return text;
}

// Leaves bold and italic off, so the paragraph typed after the heading is plain. The face and the
// underline stay as the caller set them.
void BoldHeading(DocxWriter& writer, const QString& text) {
  writer.SetBold(true);
  writer.SetItalic(false);
  writer.SetSize(11);
  writer.TypeText(text);
  writer.SetSize(11);
  writer.SetBold(false);
}

// Called once before the rows are walked. The face set here serves the later headings and
// paragraphs too, since BoldHeading changes only size, bold and italic.
void KaitiBold(DocxWriter& writer) {
  writer.SetFace(U("楷体"));
  writer.SetSize(11);
  writer.SetBold(true);
  writer.SetItalic(false);
  writer.SetUnderline(false);
}

// The joins drop a member who has no row in tre or whose listnum code has no 'listnum' entry in
// public, and a member matching several such rows comes once for each. The column listnum holds
// the word from public, while a.listnum in an order clause still sorts by the code. The text ends
// in a blank so that callers can append a further condition or the order.
const QString kMemberRows = QStringLiteral(
    "select a.name,a.sex,a.wife,a.father,a.mother,a.old,a.gene,a.sename,a.memo,a.bdate,a.date2,a.ad,a.ad2,"
    "c.name as listnum ,a.brother,a.sister,a.son,a.live,a.love,a.happy,a.marry,a.study,a.name2,a.face,a.hight,"
    "a.weight,a.guan, b.up  from info a,  tre b , public c where a.bname=b.bname and a.name= b.name and "
    "a.bname=c.bname and a.listnum= c.v and c.type = 'listnum' and a.bname=? ");

}  // namespace

void LabelledMemberWriters::WriteGenealogyBiographies(DocxWriter& writer, bool withDescriptions) const {
  const LabelledPieces pieces = ParagraphPieces(source_, Paragraph::Genealogy, withDescriptions);
  // No portrait index is read for this object, so the spouses and each portrait are asked from the
  // database member by member while the row query is still open.
  const MemberBiographyWriters portraits(source_);
  CQXDataBase db;
  // Opened before anything is typed: when it fails the writer is left as it was, without even the
  // genealogy's name.
  if (!db.Connection() || !db.Open(kMemberRows + QStringLiteral("order by a.gene,b.up,a.listnum "), {source_.genealogy}))
    return;
  KaitiBold(writer);
  writer.TypeText(source_.genealogy + QStringLiteral("\r\n"));
  writer.TypeText(QStringLiteral(" \r\n"));
  // A founder's father is the genealogy's name, which names no father.
  const LabelledValueOf column = [&db, this](const QString& field) {
    // Reads the row the cursor stands on when it is called, so one function serves the whole walk,
    // but only between Open and Close.
    const QString value = db.GetString(field.toUtf8().constData());
    return field == u"father" ? source_.PrintedFather(value) : value;
  };
  for (; !db.Eof(); db.MoveNext()) {
    const QString name = db.GetString("name");
    BoldHeading(writer, QStringLiteral("\r\n %1 %2%3\r\n").arg(name, db.GetString("gene"), source_.GenerationWord()));
    portraits.InsertPortrait(writer, name);
    // The paragraph carries no line break of its own. InsertSpousePortraits ends it with its
    // opening " \r\n", and the next heading starts with a break as well.
    writer.TypeText(JoinedParagraph(pieces, column));
    portraits.InsertSpousePortraits(writer, name);
  }
  db.Close();
}

void LabelledMemberWriters::WriteGroupBiographies(DocxWriter& writer, const QString& parent,
                                                  std::vector<GroupRecord>& records, bool withDescriptions) const {
  const LabelledPieces pieces = ParagraphPieces(source_, Paragraph::Group, withDescriptions);
  const MemberBiographyWriters portraits(source_);
  CQXDataBase db;
  // An empty parent takes every joined member in the same order as the genealogy writer; a given
  // one keeps only the rows with that b.up, in the order of tre's id. The values follow the order
  // of the question marks: the genealogy inside kMemberRows, then the parent.
  const bool opened =
      db.Connection() &&
      (parent.isEmpty()
           ? db.Open(kMemberRows + QStringLiteral("order by a.gene,b.up,a.listnum "), {source_.genealogy})
           : db.Open(kMemberRows + QStringLiteral("and b.up=? order by b.id "), {source_.genealogy, parent}));
  if (!opened) return;
  KaitiBold(writer);
  // A founder's father is the genealogy's name, which names no father.
  const LabelledValueOf column = [&db, this](const QString& field) {
    const QString value = db.GetString(field.toUtf8().constData());
    return field == u"father" ? source_.PrintedFather(value) : value;
  };
  for (; !db.Eof(); db.MoveNext()) {
    const QString name = db.GetString("name");
    BoldHeading(writer, QStringLiteral("\r\n %1 %2%3\r\n")
                            .arg(name, GenealogyData::GenerationToNumeral(db.GetString("gene")),
                                 source_.GenerationWord()));
    portraits.InsertPortrait(writer, name);
    writer.TypeText(JoinedParagraph(pieces, column));
    portraits.InsertSpousePortraits(writer, name);
    // The rank is the word, not the code, because of the query's alias. With an empty parent the
    // father is stored as the column gives it, not passed through PrintedFather, so a founder's
    // record can hold the genealogy's name.
    records.push_back({name, db.GetString("listnum"), db.GetString("bdate"), db.GetString("date2"),
                       db.GetString("wife"), parent.isEmpty() ? db.GetString("father") : parent});
  }
  db.Close();
}

void LabelledMemberWriters::WriteMemberFields(DocxWriter& writer, const QString& member) const {
  // Stands in for a member the tree does not find: the heading then shows his name without a
  // generation, and the fields are those of a default record.
  static const struInfo kNoRecord;
  const struInfo* found = source_.tree.FindMember(member);
  const struInfo& record = found ? *found : kNoRecord;
  BoldHeading(writer, QStringLiteral("\r\n %1 %2%3\r\n").arg(member, record.gene, source_.GenerationWord()));
  // A duplicate-marked name has no picture file of its own.
  if (!member.contains(u'*')) {
    const QByteArray picture = source_.NamedPicture(member);
    if (!picture.isEmpty() && writer.AddPicture(picture)) writer.TypeText(QStringLiteral("\r\n"));
  }
  const LabelledValueOf recordField = [&record, this](const QString& field) {
    const QString value = RecordFields(record)(field);
    return field == u"father" ? source_.PrintedFather(value) : value;
  };
  for (const QString& piece : LabelledPieceTexts(ParagraphPieces(source_, Paragraph::MemberFields, false), recordField))
    writer.TypeText(piece);
  MemberBiographyWriters(source_).InsertSpousePortraits(writer, member);
}

void LabelledMemberWriters::WriteSpouseParagraphs(DocxWriter& writer, const QString& member) const {
  // Typed before the lookup, so a member without spouses still gets this line.
  writer.TypeText(QStringLiteral(" \r\n"));
  const auto spouses = source_.tree.theSpouseMap.find(member);
  if (spouses == source_.tree.theSpouseMap.end()) return;
  const LabelledPieces pieces = ParagraphPieces(source_, Paragraph::Spouse, false);
  for (const struInfo& spouse : spouses->second) {
    writer.SetSize(11);
    writer.SetBold(true);
    // Italic stays on for the picture and the pieces and is still on when the function returns;
    // text typed afterwards has to turn it off, as BoldHeading does.
    writer.SetItalic(true);
    writer.TypeText(QStringLiteral("\r\n %1 %2%3\r\n").arg(spouse.name, spouse.gene, source_.GenerationWord()));
    writer.SetSize(11);
    writer.SetBold(false);
    const QByteArray picture = source_.NamedPicture(spouse.name);
    if (!picture.isEmpty() && writer.AddPicture(picture)) writer.TypeText(QStringLiteral("\r\n"));
    for (const QString& piece : LabelledPieceTexts(pieces, RecordFields(spouse))) writer.TypeText(piece);
    writer.TypeText(QStringLiteral("\r\n"));
  }
}
