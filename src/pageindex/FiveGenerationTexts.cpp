/*
 * Builds the marked-up text for one member, or for one parent's children, straight from database
 * rows, and reads the lowest and highest generation number. Every query method opens its own
 * CQXDataBase, so calls share nothing but genealogy_, which is bound to the first placeholder. The
 * two composers walk the rows and pass each one to LabelledFields with a constant table that fixes
 * both the labels and their order. They assign the output text only after the loop, so a query
 * that succeeds without rows empties it.
 */
#include "pageindex/FiveGenerationTexts.h"

#include <optional>

#include "booktext/TextPieces.h"
#include "platform/IniFile.h"
#include "store/QXDataBase.h"

namespace {

QString ContactLabel() {
  return IniFile::GetString(QStringLiteral("CONTENT"), QStringLiteral("IDC_LIVE"), QStringLiteral("通讯方式"),
                            QStringLiteral(".\\key.ini"), 50);
}

QString FiveGenUtf8(const char* text) { return QString::fromUtf8(text); }

// One labelled piece per non-empty column, in the table's order.
struct FieldPiece {
  const char* label;  // UTF-8; nullptr: the contact label and a blank
  const char* column;
};

// Reads the row the database stands on and never moves it, so the caller owns the loop. The
// contact text is used only for an entry whose label is nullptr.
QString LabelledFields(CQXDataBase& db, const FieldPiece* pieces, size_t count, const QString& contact) {
  QString text;
  for (size_t k = 0; k < count; ++k) {
    const QString label = pieces[k].label ? FiveGenUtf8(pieces[k].label) : QStringLiteral(",") + contact + u' ';
    text += Labelled(label, db.GetString(pieces[k].column));
  }
  return text;
}

// Labels carry their own leading comma, and "~" joins date2 to the bdate before it, so those two
// entries must stay adjacent.
constexpr FieldPiece kMemberPieces[] = {
    {",母亲", "mother"},  {",生辰 ", "bdate"},   {"~", "date2"},      {",排行", "listnum"}, {",地址 ", "ad"},
    {",葬于 ", "ad2"},    {",字辈 ", "sename"},  {",职业 ", "guan"},  {",出生地址 ", "happy"}, {",民族 ", "love"},
    {nullptr, "live"},    {",别名 ", "name2"},   {",学识 ", "study"}, {",号 ", "face"},     {",籍贯 ", "hight"},
    {",曾用名 ", "weight"}, {",描述 ", "memo"}};

// The first label has no comma because it opens the spouse block.
constexpr FieldPiece kSpousePieces[] = {
    {"配偶 ", "name_f"},     {",生辰 ", "bdate_f"},  {"~", "date2_f"},       {",排行 ", "listnum_f"},
    {",父亲 ", "father_f"},  {",母亲 ", "mother_f"}, {",世代 ", "gene_f"},   {",字辈 ", "sename_f"},
    {",别名 ", "name2_f"},   {",地址 ", "ad_f"},     {nullptr, "live_f"},    {",子 ", "brother_f"},
    {",女 ", "sister_f"},    {",职业 ", "guan_f"},   {",出生地址 ", "happy_f"}, {",民族 ", "love_f"},
    {",籍贯 ", "hight_f"},   {",曾用名 ", "weight_f"}, {",学识 ", "study_f"}, {",嫁娶顺序 ", "marrylist"},
    {",描述", "memo_f"}};

// Has no nullptr label, so ComposeChildrenLine can pass an empty contact. A column added here must
// also be added to that method's select list.
constexpr FieldPiece kChildPieces[] = {{",母亲", "mother"}, {",生辰", "bdate"}, {"~", "date2"}, {",排行", "listnum"}};

}  // namespace

// The statement must name its result "gene" and hold one placeholder.
int FiveGenerationTexts::GenerationBound(const char* sql) const {
  CQXDataBase db;
  if (!db.Connection()) return 0;
  if (!db.Open(sql, {genealogy_})) return 0;
  return db.GetIntValue("gene", 0);
}

int FiveGenerationTexts::GetMinGene() const {
  return GenerationBound("select min(gene) as gene from info where bname=? ");
}

int FiveGenerationTexts::GetMaxGene() const {
  return GenerationBound("select max(gene) as gene from info where bname=? ");
}

QString FiveGenerationTexts::GetParentName(const QString& member) const {
  CQXDataBase db;
  if (!db.Connection()) return {};
  if (!db.Open("select  up  from tre where bname=? and name = ? ", {genealogy_, member})) return {};
  QString parent;
  // With several matching rows the last one read wins.
  for (; !db.Eof(); db.MoveNext()) parent = db.GetString("up");
  return parent;
}

void FiveGenerationTexts::ComposeChildrenLine(const QString& parent, QString& out) const {
  CQXDataBase db;
  if (!db.Connection()) return;
  if (!db.Open("select  name, bdate,date2,listnum,  mother   from vtre where bname=? and up = ? order by id",
               {genealogy_, parent}))
    return;
  QString text;
  for (; !db.Eof(); db.MoveNext())
    text += FiveGenUtf8("【") + db.GetString("name") + FiveGenUtf8("】") + LabelledFields(db, kChildPieces, std::size(kChildPieces), {}) +
            u'T';
  out = text;
}

void FiveGenerationTexts::ComposeMemberText(const QString& member, QString& out) const {
  CQXDataBase db;
  if (!db.Connection()) return;
  if (!db.Open("select  *  from vwife1 where bname=? and name = ? ", {genealogy_, member})) return;
  const QString contact = ContactLabel();
  QString own, spouses;
  // The member's own columns are taken from the first row alone, the spouse columns from every
  // row, the first included. Two rows thus give four lines: the name, the own fields and two
  // spouses.
  for (bool first = true; !db.Eof(); db.MoveNext(), first = false) {
    if (first)
      own = FiveGenUtf8("【") + db.GetString("name") + FiveGenUtf8("】T") + FiveGenUtf8("父亲") + db.GetString("father") +
            LabelledFields(db, kMemberPieces, std::size(kMemberPieces), contact) + u'T';
    spouses += LabelledFields(db, kSpousePieces, std::size(kSpousePieces), contact) + u'T';
  }
  out = own + spouses;
}
