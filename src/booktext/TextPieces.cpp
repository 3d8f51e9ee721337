// Labelled texts built from their tables.
#include "booktext/TextPieces.h"

#include <QHash>
#include <algorithm>

#include "store/MemberRecord.h"

// Only the very last character counts, so a space after the full stop makes the answer false. The
// test for empty text must come first, because back() needs a character.
bool EndsWithSentenceMark(const QString& text) {
  return !text.isEmpty() && QStringView(u"。！？…．.!?︒︕︖").contains(text.back());
}

// Pieces keep the table's order, and a skipped piece leaves no empty entry in the list.
QStringList LabelledPieceTexts(const LabelledPieces& table, const LabelledValueOf& valueOf) {
  QStringList pieces;
  for (const LabelledPiece& piece : table) {
    // A piece without a field never calls valueOf; its value is empty, so it is written only when
    // marked always.
    const QString value = piece.field.isEmpty() ? QString() : valueOf(piece.field);
    if (value.isEmpty() && !piece.always) continue;
    // With after "。", the value "贤淑" gets the stop and "贤淑！" does not. An empty value of an always
    // piece still gets its after text.
    pieces << piece.before + value + SeparatorAfter(value, piece.after);
  }
  return pieces;
}

QString BuildLabelledText(const LabelledPieces& table, const LabelledValueOf& valueOf) {
  return LabelledPieceTexts(table, valueOf).join(QString());
}

QString RecordFieldValue(const struInfo& r, const QString& field) {
  using Field = QString struInfo::*;
  // Maps each column name to a pointer to the struInfo member. The table is static, so it is built
  // on the first call and shared by later ones; a new text field needs an entry here to be found.
  static const QHash<QString, Field> kFields = {
      {QStringLiteral("id"), &struInfo::id},         {QStringLiteral("upid"), &struInfo::upid},
      {QStringLiteral("name"), &struInfo::name},     {QStringLiteral("up"), &struInfo::up},
      {QStringLiteral("gene"), &struInfo::gene},     {QStringLiteral("sex"), &struInfo::sex},
      {QStringLiteral("upsex"), &struInfo::upsex},   {QStringLiteral("listnum_name"), &struInfo::listnum_name},
      {QStringLiteral("bdate"), &struInfo::bdate},   {QStringLiteral("date2"), &struInfo::date2},
      {QStringLiteral("wife"), &struInfo::wife},     {QStringLiteral("father"), &struInfo::father},
      {QStringLiteral("mother"), &struInfo::mother}, {QStringLiteral("sename"), &struInfo::sename},
      {QStringLiteral("memo"), &struInfo::memo},     {QStringLiteral("brother"), &struInfo::brother},
      {QStringLiteral("sister"), &struInfo::sister}, {QStringLiteral("son"), &struInfo::son},
      {QStringLiteral("ad"), &struInfo::ad},         {QStringLiteral("ad2"), &struInfo::ad2},
      {QStringLiteral("marry"), &struInfo::marry},   {QStringLiteral("live"), &struInfo::live},
      {QStringLiteral("guan"), &struInfo::guan},     {QStringLiteral("happy"), &struInfo::happy},
      {QStringLiteral("love"), &struInfo::love},     {QStringLiteral("face"), &struInfo::face},
      {QStringLiteral("name2"), &struInfo::name2},   {QStringLiteral("hight"), &struInfo::hight},
      {QStringLiteral("weight"), &struInfo::weight}, {QStringLiteral("study"), &struInfo::study},
      {QStringLiteral("husband"), &struInfo::husband}, {QStringLiteral("marrylist"), &struInfo::marrylist},
      {QStringLiteral("name1"), &struInfo::name1},   {QStringLiteral("statistic"), &struInfo::statistic},
      {QStringLiteral("son2"), &struInfo::son2},
  };
  // listnum is converted from a number, so it cannot sit in the table of QString members.
  if (field == u"listnum") return QString::number(r.listnum);
  const auto found = kFields.constFind(field);
  return found == kFields.constEnd() ? QString() : r.*found.value();
}

// The returned function holds a reference, not a copy: the record must outlive it, and later
// changes to the record show through.
LabelledValueOf RecordFields(const struInfo& record) {
  return [&record](const QString& field) { return RecordFieldValue(record, field); };
}

// Reverses whole code points rather than UTF-16 units, since swapping the halves of a surrogate
// pair would destroy the character.
QString ReversedCharacters(const QString& text) {
  QList<uint> characters = text.toUcs4();
  std::reverse(characters.begin(), characters.end());
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), characters.size());
}
