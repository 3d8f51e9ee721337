#pragma once

// The controls of the A3 Su-style form (dialog 254 "传统苏式打印") by numeric
// id. The window, the headless settings, the presets and the driver all name
// controls through these.
enum A3SuControl : int {
  // The two styles (radio buttons) and the hidden lineage boxes.
  kA3SuBiographyStyle = 1025,  // 苏式带资料, chosen when the form opens
  kA3SuSmallFiveStyle = 1245,  // 苏式小五代
  kA3SuLineageStyle = 1322,    // 世系苏式, hidden
  kA3SuLineageOption = 1324,   // hidden, no text
  // Headings, stored with the genealogy.
  kA3SuBookName = 1365,
  kA3SuHallName = 1213,
  kA3SuVolume = 1394,
  kA3SuAddress = 1214,
  kA3SuFrontDate = 1215,
  kA3SuBackDate = 1370,
  kA3SuFontCombo = 1231,
  // Sizes and positions of the headings, as typed.
  kA3SuTopTextFontSize = 1229,
  kA3SuBorderFontSize = 1216,
  kA3SuFishTailPos = 1260,
  kA3SuHallNamePos = 1261,
  kA3SuBookNamePos = 1340,
  kA3SuVolumeWidth = 1489,
  kA3SuVolumeHeight = 1237,
  // The body and the sheet, as typed.
  kA3SuNameFontSize = 1218,
  kA3SuBodyFontSize = 1217,
  kA3SuMemberSpacing = 1221,
  kA3SuLeftMargin = 1219,
  kA3SuTopMargin = 1220,
  kA3SuPageWidth = 1224,
  kA3SuPageHeight = 1222,
  kA3SuFishWidth = 1262,
  kA3SuCharsPerColumn = 1225,
  kA3SuColumnStep = 1228,
  kA3SuStartPage = 1223,
  kA3SuConnectorLength = 1234,
  kA3SuStartGeneration = 1226,
  kA3SuEndGeneration = 1227,
  kA3SuSideCombo = 1230,  // hidden, read by nothing
  // Check boxes.
  kA3SuHideGenerationNames = 1272,
  kA3SuHideRank = 1211,
  kA3SuHideSpouses = 1238,
  kA3SuLeftPageNumber = 1212,
  kA3SuShortConnectors = 1325,
  kA3SuPagesBothSides = 1233,  // 页码正反面显示: two book pages a sheet
  kA3SuPrintPortraits = 1248,
  kA3SuCurrentNode = 1241,
  kA3SuHideMothers = 1239,  // hidden
  // Commands.
  kA3SuPrintContinuous = 32948,
  kA3SuPrintBranch = 32949,
  kA3SuTypesetContinuous = 1247,
  kA3SuTypesetBranch = 1249,
  kA3SuPresetCombo = 1077,
  kA3SuAddPreset = 1419,
  kA3SuDeletePreset = 1418,
  kA3SuExit = 2,
};

// The menu command that opens the form.
inline constexpr int kA3SuBookCommand = 33036;  // 苏式传统家谱(a3纸张)
