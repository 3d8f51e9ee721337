#include "chart/ChartPrintStoredOptions.h"

#include "chart/ChartPrintSettings.h"
#include "store/PrintHeadings.h"
#include "store/TreeListData.h"

ChartPrintOptions ChartPrintOptionsFrom(const ChartPrintSettings& s) {
  ChartPrintOptions o;
  o.depthLimit = s.generations;
  o.fontSize = s.fontSize;
  o.xSpacing = s.xSpacing;
  o.ySpacing = s.ySpacing;
  o.leftMargin = s.marginLeft;
  o.topMargin = s.marginTop;
  o.pageLeft = s.leftPage;
  o.pageTop = s.top;
  o.labelWidth = s.generationWidth;
  o.labelHeight = s.generationBlockHeight;
  o.pageGenerations = s.genePage;
  o.generationGap = s.generationInterval;
  o.pageStartGeneration = s.pageGenerations;
  o.pageWidth = s.pageWidth;
  o.nameDrop = s.nameDrop;
  o.nameBottomGap = s.nameBottomGap;
  o.connectorShift = s.nameShift;
  o.labelMargin = s.generationMargin;
  o.labelFontSize = s.generationFontSize;
  o.labelRule = s.generationFontBox;
  o.spouseFontSize = s.spouseFontSize;
  o.rankFontSize = s.rankFontSize;
  o.rankOffset = s.rankOffset;
  o.titleWidth = s.titleFontSize;
  o.chinese = s.chinese;
  o.printSpouses = s.printSpouses;
  o.spouseLeft = s.spouseLeft;
  o.spousePrefix = s.spousePrefix;
  o.redSpouse = s.spouseRed;
  o.printRank = s.printRank;
  o.compact = s.compact;
  o.textDirection = s.textDirection;
  o.front = s.front;
  o.framed = s.printFrame;
  o.horizontalFrame = s.frameHorizontal;
  o.paged = s.multiPage;
  o.a3 = s.a3;
  o.rightToLeft = s.rightToLeft;
  o.spouseBreaks = s.spouseSpaceBreak;
  o.customRank = s.rankCustom;
  o.fontFace = s.fontFace;
  o.spouseFace = s.spouseFontFace;
  o.rankFace = s.rankFontFace;
  return o;
}

ChartPrintSettings StoredChartPrintSettings(const CTreeListData& tree) {
  ChartPrintSettings settings = ChartPrintSettings::Read();
  ChartFonts fonts;
  tree.LoadChartFonts(&fonts);
  settings.fontFace = fonts.font;
  settings.spouseFontFace = fonts.spouseFont;
  settings.rankFontFace = fonts.rankFont;
  return settings;
}
