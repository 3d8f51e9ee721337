/*
 * Binds the [GPRINT2] section of key.ini to the fields of ChartSettings through one shared table,
 * which Read, Write and Set all use. ApplyCancelValues works apart from that table, putting fixed
 * values straight into the record.
 */
#include "settings/ChartSettings.h"

namespace {

using S = ChartSettings;
using CK = ChartKeyKind;

}  // namespace

const ChartKeyTable<ChartSettings>& ChartSettings::Table() {
  // The kind decides which member pointer is followed, so a Text row needs nullptr in the number
  // slot and its field in the next one. Near-identical keys are distinct: WIDTH_NAME2 fills
  // connectorShift, WIDTH_NAME_2 fills nameBottomGap. WIDTH is the canvas width here, though in
  // [GPRINT] the same key holds a font size.
  static const ChartKeyTable<S> table(QStringLiteral("GPRINT2"),
                                      {
                                          {"WIDTH", u"2000", CK::Number, &S::canvasWidth},
                                          {"HEIGHT", u"1000", CK::Number, &S::canvasHeight},
                                          {"WIDTH_FONT", u"15", CK::Number, &S::fontSize},
                                          {"XWIDTH", u"41", CK::Number, &S::xSpacing},
                                          {"YWIDTH", u"150", CK::Number, &S::ySpacing},
                                          {"WIDTH_NAME", u"0", CK::Number, &S::nameDrop},
                                          {"WIDTH_NAME2", u"0", CK::Number, &S::connectorShift},
                                          {"WIDTH_NAME_2", u"0", CK::Number, &S::nameBottomGap},
                                          {"WIFE_2", u"15", CK::Number, &S::spouseFontSize},
                                          {"WIDTH_GENE", u"0", CK::Number, &S::generationMargin},
                                          {"WIDTH_GENE_2", u"0", CK::Number, &S::generations},
                                          {"WIDTH_ESCAPEMENT", u"0", CK::Number, &S::escapement},
                                          {"TITLE_ESCAPEMENT", u"", CK::Text, nullptr, &S::title},
                                          {"PAGE_ESCAPEMENT", u"", CK::Text, nullptr, &S::pageText},
                                          {"CHINESE", u"1", CK::Flag, &S::chinese},
                                          {"ESCAPEMENT", u"0", CK::Flag, &S::textDirection},
                                          {"LEFTPAGE_ESCAPEMENT", u"0", CK::Flag, &S::pageAtTop},
                                          {"WIFE", u"0", CK::Flag, &S::printSpouses},
                                          {"LISTNUM", u"0", CK::Flag, &S::printRank},
                                      },
                                      {
                                          {u"左边配偶", &S::spouseLeft},
                                          {u"打印图形", &S::portraits},
                                          {u"从右浏览", &S::rightToLeft},
                                          {u"隐藏女", &S::hideFemaleMark},
                                          {u"文字横排", &S::horizontalText},
                                          {u"字体", nullptr, &S::fontFace},
                                      });
  return table;
}

// Overwrites nine fields and leaves the rest, such as title, generations and spouseFontSize, as
// they were. The numbers repeat the table's defaults by hand, so a changed default has to be
// changed here too. Nothing reaches key.ini unless Write follows.
void ChartSettings::ApplyCancelValues() {
  canvasWidth = 2000;
  canvasHeight = 1000;
  printSpouses = 0;
  fontSize = 15;
  xSpacing = 41;
  ySpacing = 150;
  // The one value here that differs from a newly constructed record, whose face is empty.
  fontFace = QStringLiteral("宋体");
  rightToLeft = 0;
  escapement = 0;
}

ChartSettings ChartSettings::Read(const QString& keyIni) { return Table().Read(keyIni); }

// The labelled boxes and fontFace aren't stored, so a later Read brings them back unticked and
// empty.
bool ChartSettings::Write(const QString& keyIni) const { return Table().Write(*this, keyIni); }

// A name is looked up as a key before it is compared with the labels; a box takes only "1" as
// ticked.
bool ChartSettings::Set(const QString& keyOrLabel, const QString& value) { return Table().Set(*this, keyOrLabel, value); }
