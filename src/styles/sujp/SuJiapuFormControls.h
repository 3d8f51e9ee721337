#pragma once

// The controls of the printing-house book form (dialog 268 "欧式家谱") by
// numeric id. The window, the headless settings, the presets and the driver
// all name controls through these.
enum SuJiapuControl : int {
  // Headings, stored with the genealogy.
  kSjBookName = 1362,
  kSjHallName = 1213,
  kSjFoldText = 1215,
  kSjLineageText = 1357,
  kSjBranchName = 1214,
  kSjVolumeText = 1232,
  kSjFontCombo = 1231,
  kSjSideCombo = 1230,
  // Lengths (millimetres), sizes (points) and counts as typed, kept in
  // key.ini [SPRINT2_JIAPU].
  kSjPageLeft = 1219,
  kSjPageTop = 1220,
  kSjPageWidth = 1224,
  kSjPageHeight = 1222,
  kSjFishWidth = 1262,
  kSjFishPos = 1260,
  kSjHallPos = 1261,
  kSjBookNamePos = 1340,
  kSjBookNameSpacing = 1342,
  kSjColumnSpacing = 1221,
  kSjLinkPos = 1228,
  kSjWordSpacing = 1244,
  kSjVlinkPos = 1234,
  kSjBranchFontSize = 1235,
  kSjVolumeWidth = 1240,
  kSjVolumeHeight = 1237,
  kSjJuanTable = 1242,
  kSjTextCount = 1225,
  kSjFirstPageNumber = 1223,
  kSjDirectGenerations = 1477,
  kSjDirectGenerationsLabel = 1478,
  kSjTitleFontSize = 1216,
  kSjTextFontSize = 1217,
  kSjNameFontSize = 1218,
  kSjTopTitleFontSize = 1229,
  kSjStartGeneration = 1226,
  kSjEndGeneration = 1227,
  // Check boxes.
  kSjPageSide = 1233,
  kSjTotalGeneration = 1429,
  kSjTotalSimple = 1500,
  kSjAdoptionNote = 1430,
  kSjCompact = 1356,
  kSjCompactGeneration = 1495,
  kSjCurrentNode = 1241,
  kSjPrintGraphic = 1248,
  kSjRomanPage = 1359,
  kSjLeftPageNumber = 1212,
  kSjHideSpouse = 1238,
  kSjHideMother = 1239,
  kSjHideGenerationName = 1272,
  // Commands.
  kSjPrintBranch = 32949,
  kSjPrintContinuous = 32948,
  kSjLayoutBranch = 1471,
  kSjLayoutContinuous = 1472,
  kSjPresetCombo = 1077,
  kSjAddPreset = 1419,
  kSjDeletePreset = 1418,
  kSjExit = 2,
};

// The style radios, in style order 0 to 5: 苏式带资料, 苏式带世系, 苏式普通
// (hidden), 欧式分栏 (hidden), 欧式资料, 欧式分栏 (hidden).
inline constexpr int kSjStyleRadios[] = {1025, 1026, 1245, 1341, 1027, 1361};

// The style choices the layout tells apart.
enum SuJiapuStyle : int {
  kSjStyleData = 0,     // 苏式带资料
  kSjStyleLineage = 1,  // 苏式带世系
  kSjStylePlain = 2,    // 苏式普通
  kSjStyleOuColumns = 3,
  kSjStyleOuData = 4,   // 欧式资料
  kSjStyleOuColumns2 = 5,
};

// The menu commands that open the form, and the mode each gives it.
enum SuJiapuCommand : int {
  kSjCustomerCommand = 33098,        // 苏式客户家谱( 印刷厂版本 ): mode 0
  kSjFiveGenerationCommand = 33203,  // 苏氏小五代( 印刷厂版本 ): mode 1
  kSjDirectLineCommand = 33205,      // 苏氏直系家谱: mode 2
};
