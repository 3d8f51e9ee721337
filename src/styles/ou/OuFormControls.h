#pragma once

// The controls of the Ou-style output form (dialog 249 "欧式输出") by numeric
// id. The window, the headless settings, the presets and the driver all name
// controls through these.
enum OuControl : int {
  // Headings, stored with the genealogy.
  kOuBookName = 1365,
  kOuVolume = 1392,
  kOuHallName = 1213,
  kOuAddress = 1214,
  kOuFrontDate = 1215,
  kOuBackDate = 1370,
  kOuFontCombo = 1231,
  kOuSideCombo = 1230,
  // Measures and sizes as typed, kept in key.ini [EPRINT].
  kOuAddressFontSize = 1216,
  kOuBodyFontSize = 1217,
  kOuNameFontSize = 1233,
  kOuTopBarPos = 1332,
  kOuNameBarPos = 1387,
  kOuFrontMargin = 1219,
  kOuBackMargin = 1209,
  kOuTopMargin = 1220,
  kOuPageWidth = 1224,
  kOuPageHeight = 1222,
  kOuColumnChars = 1225,
  kOuColumnSpacing = 1228,
  kOuItemSpacing = 1388,
  kOuTopTextFontSize = 1229,
  kOuMemberSpacing = 1221,
  kOuHallNamePos = 1263,
  kOuFishTailPos = 1262,
  kOuAddressPos = 1264,
  kOuBookNamePos = 1339,
  kOuPictureChars = 1235,
  kOuPictureHeight = 1335,
  kOuColorRed = 1292,
  kOuColorGreen = 1293,
  kOuColorBlue = 1051,
  kOuFirstPage = 1223,
  kOuBottomSpacing = 1450,
  kOuTitleColumnWidth = 1460,
  kOuNameColumnWidth = 1462,
  // The run's generations.
  kOuStartGeneration = 1226,
  kOuEndGeneration = 1227,
  // Check boxes; the layout boxes are hidden and set by the style.
  kOuLeftPageNumber = 1212,
  kOuHideSpouses = 1237,
  kOuFrameGeneration = 1239,
  kOuCurrentNode = 1232,
  kOuShortLine = 1255,
  kOuHideGenerationNames = 1265,
  kOuHideLost = 1266,
  kOuPrintPortraits = 1248,
  kOuSpousePages = 1267,
  kOuModernLayout = 1268,
  kOuTableLayout = 1281,
  kOuColour = 1282,
  kOuLineageLayout = 1269,
  kOuColourTableLayout = 1284,
  kOuFamilyLayout = 1296,
  kOuSideBySide = 1270,
  kOuPortraitIndent = 1218,
  kOuMiddlePageNumber = 1359,
  kOuNoSpouseRule = 1487,
  // Preset list and buttons.
  kOuPresetCombo = 1416,
  kOuAddPreset = 1419,
  kOuDeletePreset = 1418,
  kOuSymmetric = 1014,
  kOuContinuousPrint = 1,  // 打印输出 of 连续打印
  kOuBranchPrint = 1253,   // 打印输出 of the branch group
  kOuExit = 2,
  kOuPageNumberList = 1319,  // 打印页码: hidden, nothing shows it
  // Labels the colour and table styles show.
  kOuRedLabel = 1297,
  kOuGreenLabel = 1298,
  kOuBlueLabel = 1299,
  kOuBottomSpacingLabel = 1449,
  kOuTitleColumnWidthLabel = 1459,
  kOuNameColumnWidthLabel = 1461,
};
