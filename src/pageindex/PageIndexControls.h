#pragma once

// The controls of the page-number output form (dialog 266 "打印输出") by
// numeric id. The window, the headless settings, the presets and the driver
// all name controls through these.
enum PageIndexControl : int {
  // The paper: one radio group.
  kPageA4Paper = 1025,  // 双面(a4纸张)
  kPageA3Paper = 1026,  // 单面(a3纸张)
  // Headings, stored with the genealogy.
  kPageBookName = 1365,
  kPageVolume = 1396,
  kPageHallName = 1213,
  kPageAddress = 1214,
  kPageFrontDate = 1215,
  kPageBackDate = 1370,
  kPageFontCombo = 1231,
  kPageSideCombo = 1230,
  // Measures and sizes as typed, kept in key.ini [PRINT_PAGE].
  kPageBookNamePos = 1351,
  kPageAddressPos = 1264,
  kPageFishTailPos = 1262,
  kPageAddressFontSize = 1216,
  kPageHallNamePos = 1263,
  kPageVolumeWidth = 1240,
  kPageVolumeHeight = 1237,
  kPageFrontMargin = 1219,
  kPageBackMargin = 1209,
  kPageTopMargin = 1220,
  kPageRowsPerColumn = 1221,
  kPageWidth = 1224,
  kPageHeight = 1222,
  kPageStartPage = 1223,
  kPageRowSpacing = 1409,
  kPageBodyFontSize = 1217,
  kPageTopTextFontSize = 1229,
  kPageColumnGlyphs = 1225,
  kPageColumnSpacing = 1228,
  // Check boxes.
  kPageLeftPageNumber = 1212,
  kPageSidePageNumber = 1322,
  kPagePrintPictures = 1248,
  kPageHorizontal = 1352,
  kPageRule = 1356,
  kPageHideWomen = 1415,
  // Commands.
  kPagePrintNumbers = 33090,
  kPagePrintOverview = 1328,
  kPageExit = 2,
  kPageSymmetric = 1014,
  kPagePresetCombo = 1077,
  kPageAddPreset = 1419,
  kPageDeletePreset = 1418,
};

// Who opens the form, and the frame variant each asks for.
enum PageIndexOutputMode : int {
  kPageIndexPlain = 0,       // 家谱页码概况, the overview and chronicle tabs
  kPageIndexBook = 1,        // 家谱页码输出
  kPageIndexHorizontal = 2,  // 横排页码输出
};

// The menu commands that open the form.
enum PageIndexCommand : int {
  kPageIndexOverviewCommand = 33090,    // 家谱页码概况: mode 0
  kPageIndexOutputCommand = 33175,      // 家谱页码输出: mode 1, its menu entry removed
  kPageIndexHorizontalCommand = 33198,  // 横排页码输出: mode 2, its menu entry removed
};
