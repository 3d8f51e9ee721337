// Data values escaped into composed texts read back whole.
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/MarkupData.h"
#include "print/MarkupReader.h"

namespace {

// The glyph texts of the read text, or the first mark that is not a glyph.
QString ReadBack(const QString& text, Marks honoured) {
  QString out;
  for (const MarkupToken& t : ReadMarkup(text, honoured)) {
    if (!t.isGlyph()) return "mark at " + QString::number(t.index);
    out += t.text;
  }
  return out;
}

const char* const kNotes[] = {
    "#", "T", "[", "]", "{", "}", "$", "@", "&", "<", ">", "＠", "＃", "≤", "≥", "▲", "▼",
    "生于T县#3号，[旧居]{今废}$5<注>",
    "Tom & Tina @ home ＠上見＃",
    "𠀀T𪚥",
    "",
};

TEST(MarkupData, EscapedNotesReadBackWholeAsPlainGlyphs) {
  for (const char* note : kNotes) {
    const QString value = QString::fromUtf8(note);
    for (Marks honoured : {kEveryMark, Marks(), Mark::BlockEnd | Mark::BreakLetter})
      EXPECT_EQ(ReadBack(EscapeMarkupData(value), honoured), value) << note;
  }
}

TEST(MarkupData, EscapingKeepsLengthAndHidesEveryMarkCharacter) {
  const QString value = QString::fromUtf8("甲T[]{}@&#$<>＠＃≤≥▲▼乙");
  const QString escaped = EscapeMarkupData(value);
  EXPECT_EQ(escaped.size(), value.size());
  for (const char16_t c : std::u16string_view(kMarkupDataCharacters))
    EXPECT_FALSE(escaped.contains(QChar(c))) << int(c);
  EXPECT_EQ(UnescapeMarkupData(escaped), value);
  // The escaped characters keep their width class: "T" still fills half a cell.
  const QList<MarkupToken> tokens = ReadMarkup(EscapeMarkupData("T＃"), kEveryMark);
  ASSERT_EQ(tokens.size(), 2);
  EXPECT_FALSE(tokens[0].fullWidth);
  EXPECT_TRUE(tokens[1].fullWidth);
}

TEST(MarkupData, ComposerMarksAroundAnEscapedValueStillWork) {
  // "[%s]{女}" and "%sT%s" with data values that hold marks.
  const QString name = EscapeMarkupData(QString::fromUtf8("苏]T"));
  const QString note = EscapeMarkupData(QString::fromUtf8("住#3"));
  const QString text = "[" + name + QString::fromUtf8("]{女}") + "T" + note;
  QStringList kinds;
  for (const MarkupToken& t : ReadMarkup(text, kEveryMark)) kinds << (t.isGlyph() ? t.text : "|");
  EXPECT_EQ(kinds.join(""), QString::fromUtf8("|苏]T||女||住#3"));
}

TEST(MarkupData, TextsWithoutEscapesReadAsBefore) {
  const QString composed = QString::fromUtf8("T[苏轼]≤甲≥\r\n＠乙＃");
  EXPECT_EQ(EscapeMarkupData(QString::fromUtf8("苏轼甲乙，。")), QString::fromUtf8("苏轼甲乙，。"));
  EXPECT_EQ(UnescapeMarkupData(composed), composed);
}

TEST(MarkupData, ANoncharacterInDataCannotPoseAsAnEscapedMark) {
  const QString value = QString(QChar(0xFDD0)) + QChar(0xFDEF) + "a";
  const QString escaped = EscapeMarkupData(value);
  EXPECT_EQ(escaped, QString(QChar(QChar::ReplacementCharacter)) + QChar(QChar::ReplacementCharacter) + "a");
  EXPECT_EQ(ReadBack(escaped, kEveryMark), escaped);
}

// A NUL an older file holds in a note or a spouse's name takes no place in
// the composed text: no blank cell in a column, nothing for the device.
TEST(MarkupData, ANulInDataIsDropped) {
  const QString value = QStringLiteral("生平") + QChar(0) + QStringLiteral("事迹T") + QChar(0);
  EXPECT_EQ(EscapeMarkupData(value), EscapeMarkupData(QStringLiteral("生平事迹T")));
  EXPECT_EQ(ReadBack(EscapeMarkupData(value), kEveryMark), QStringLiteral("生平事迹T"));
}

TEST(MarkupData, CrLfInDataStaysALineEnd) {
  const QList<MarkupToken> tokens = ReadMarkup(EscapeMarkupData("a\r\nb"), kEveryMark);
  ASSERT_EQ(tokens.size(), 3);
  EXPECT_EQ(tokens[1].kind, MarkupKind::LineEnd);
}

}  // namespace
