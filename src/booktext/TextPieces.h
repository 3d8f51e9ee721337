#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The text without its trailing white space.
inline QString TrimmedRight(QString text) {
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  return text;
}

// Whether the text ends a sentence as typed: "。", "！", "？", "…" or an
// ASCII ".", "!" or "?". The separator or full stop a composer writes after
// a field never follows such a text ("贤淑！", not "贤淑！。").
bool EndsWithSentenceMark(const QString& text);
// `separator` after `text`, or nothing when the text ends a sentence.
inline QString SeparatorAfter(const QString& text, const QString& separator) {
  return EndsWithSentenceMark(text) ? QString() : separator;
}

// The text last character first (a relation line set right to left): a
// rare character outside the BMP keeps its two UTF-16 halves in order.
QString ReversedCharacters(const QString& text);

// label + value, or nothing when the value is empty.
inline QString Labelled(const QString& label, const QString& value) {
  return value.isEmpty() ? QString() : label + value;
}

// One piece of a labelled text: the words before the value, the field the
// value comes from (a column name: "bdate", "name_f", ...) and the words after
// it. A piece whose value is empty is left out unless it is always written.
// A text of labelled pieces is one table of these per variant, not code.
struct LabelledPiece {
  QString before;
  QString field;
  QString after;
  bool always = false;
};
using LabelledPieces = std::vector<LabelledPiece>;
using LabelledValueOf = std::function<QString(const QString& field)>;

// The pieces of the table that are written, in order, each read through
// `valueOf`; for writers that type piece by piece.
QStringList LabelledPieceTexts(const LabelledPieces& table, const LabelledValueOf& valueOf);
// The same joined into one text.
QString BuildLabelledText(const LabelledPieces& table, const LabelledValueOf& valueOf);

struct struInfo;
// A member or spouse record's field by its column name ("listnum" is the
// birth-order code in decimal); empty for a name the record has no field of.
QString RecordFieldValue(const struInfo& record, const QString& field);
// The record's fields as a LabelledValueOf.
LabelledValueOf RecordFields(const struInfo& record);
