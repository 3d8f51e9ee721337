#pragma once
#include "pages/BookFrame.h"

// A book page's base-frame values in round numbers: front margin 40, back
// margin 50, top 100, bottom 800, width 480; fish tail at 300, hall name at
// 600; the headings and faces of a small clan book.
inline BookFrameValues RoundBookFrameValues() {
  BookFrameValues v;
  v.geometry.frontMargin = 40;
  v.geometry.backMargin = 50;
  v.geometry.topMargin = 100;
  v.geometry.frameBottom = 800;
  v.geometry.frameWidth = 480;
  v.fishTailY = 300;
  v.hallNameY = 600;
  v.addressY = 80;
  v.bookNameOffset = 0;
  v.addressGlyph = 40;
  v.lineOut = 25;
  v.lineInter = 15;
  v.bookNameGlyph = 116;
  v.volumeGlyph = 60;
  v.dateGlyph = 60;
  v.hallGlyph = 80;
  v.bookTitle = QStringLiteral("陈氏宗谱");
  v.volume = QStringLiteral("卷一");
  v.hallName = QStringLiteral("颍川堂");
  v.address = QStringLiteral("福建");
  v.frontDate = QStringLiteral("甲子年");
  v.backDate = QStringLiteral("乙丑年");
  v.bookNameFont = QStringLiteral("隶书");
  v.dateFont = QStringLiteral("黑体");
  v.hallFont = QStringLiteral("魏碑");
  return v;
}
