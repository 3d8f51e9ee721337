#pragma once

// The controls of the Gua-style output form (dialog 250 "瓜迭家谱输出") by
// numeric id. The window, the headless settings, the presets and the driver
// all name controls through these.
enum GuaControl : int {
  // Headings, stored with the genealogy.
  kGuaBookName = 1365,
  kGuaHallName = 1213,
  kGuaFrontDate = 1215,
  kGuaBackDate = 1370,
  kGuaAddress = 1214,
  kGuaVolume = 1395,
  kGuaFontCombo = 1248,
  kGuaSideCombo = 1230,
  // Sizes and measures as typed, kept in key.ini [GUA].
  kGuaBodyFontSize = 1217,
  kGuaSpouseFontSize = 1218,
  kGuaAddressFontSize = 1216,
  kGuaTopTextFontSize = 1229,
  kGuaBookNamePos = 1339,
  kGuaHallNamePos = 1227,
  kGuaAddressPos = 1350,
  kGuaFishTailPos = 1228,
  kGuaFrontMargin = 1219,
  kGuaBackMargin = 1209,
  kGuaTopMargin = 1220,
  kGuaPageWidth = 1224,
  kGuaPageHeight = 1222,
  kGuaMemberSpacing = 1226,
  kGuaBottomSpacing = 1231,
  kGuaFirstPage = 1223,
  // The genealogy's generations, hidden.
  kGuaStartGeneration = 1483,
  kGuaEndGeneration = 1484,
  kGuaEndGenerationLabel = 1485,
  kGuaStartGenerationLabel = 1486,
  // Check boxes; all but 左边页码 are hidden.
  kGuaLeftPageNumber = 1212,
  kGuaGenerationNames = 1272,
  kGuaFiveGenerations = 1273,
  kGuaColour = 1282,
  kGuaSimpleFrame = 1285,
  kGuaMemberPages = 1458,
  // Commands.
  kGuaPrint = 32948,
  kGuaExit = 2,
  kGuaSymmetric = 1014,
  kGuaPresetCombo = 1416,
  kGuaAddPreset = 1419,
  kGuaDeletePreset = 1418,
};

// The menu commands that open the form, and the mode each gives it.
enum GuaCommand : int {
  kGuaBookCommand = 33018,   // 瓜迭家谱输出(a4纸张): mode 0
  kGuaPrintCommand = 33200,  // 瓜迭打印输出: mode 1, its menu entry removed
};
