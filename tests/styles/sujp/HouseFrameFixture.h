#pragma once
#include "booktext/BookText.h"
#include "styles/sujp/HouseFrameValues.h"

// A sheet of the printing-house book for frame tests: left 30, width 1000
// (right edge 1050), top 100, bottom 700 (bands of 120), fold centre 540,
// fold band 20 each side, column step 20, fish tail at 300, hall name at 150.
inline HouseFrameValues HouseFixtureValues() {
  HouseFrameValues v;
  v.geometry.frontMargin = 30;
  v.geometry.frameWidth = 1000;
  v.geometry.topMargin = 100;
  v.geometry.frameBottom = 700;
  v.fishWidth = 20;
  v.fishPos = 300;
  v.hallPos = 150;
  v.bookNamePos = 60;
  v.columnSpacing = 20;
  v.branchFontSize = 40;
  v.volumeWidth = 60;
  v.volumeHeight = 60;
  v.titleFontSize = 70;
  v.bookName = QStringLiteral("陈氏族谱");
  v.hallName = QStringLiteral("颍川堂");
  v.branchName = QStringLiteral("长房");
  v.foldText = QStringLiteral("世系");
  v.volumeText = QStringLiteral("卷一");
  v.lineageText = QStringLiteral("续修");
  v.lineOut = 208;
  v.lineInter = 125;
  v.geneWidth = 10;
  v.geneFontWidth = 208;
  v.bookNameWidth = 333;
  v.bookNameHeight = 191;
  v.bookNameWordDiffer = 12;
  v.dateWidth = 333;
  v.tangWidth = 333;
  v.generationLabel = [](int n) { return QStringLiteral(" %1世 ").arg(n); };
  v.numeralNian = [](int n) { return CBookText::OrdinaryNumeral(n); };
  v.numeralZero = [](int n) { return CBookText::DigitByDigitChinese(n); };
  v.glyphWidth = [](int size) { return size / 10; };
  return v;
}
