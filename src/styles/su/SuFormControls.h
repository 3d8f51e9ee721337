#pragma once
#include <span>

// The controls of the Su-style output form (dialog 232 "苏式树形输出") by
// numeric id, and the key.ini [SPRINT] keys behind its edits. The window, the
// headless settings and the presets all name controls through these.
enum SuControl : int {
  // Headings, stored with the genealogy.
  kSuBookName = 1365,
  kSuVolume = 1391,
  kSuHallName = 1213,
  kSuAddress = 1214,
  kSuFrontDate = 1215,
  kSuBackDate = 1370,
  kSuFontCombo = 1231,
  // Measures and sizes, as typed.
  kSuBookNamePos = 1340,
  kSuHallNamePos = 1261,
  kSuFishTailPos = 1260,
  kSuAddressPos = 1246,
  kSuTopTextFontSize = 1229,
  kSuAddressFontSize = 1216,
  kSuNameFontSize = 1218,
  kSuBodyFontSize = 1217,
  kSuConnectorPos = 1270,
  kSuFrontMargin = 1219,
  kSuBackMargin = 1209,
  kSuTopMargin = 1220,
  kSuPageWidth = 1224,
  kSuPageHeight = 1222,
  kSuMemberSpacing = 1221,
  kSuStartPage = 1223,
  kSuCharsPerColumn = 1225,
  kSuColumnSpacing = 1228,
  kSuBodyHeight = 1272,
  kSuBlockGenerations = 1344,
  kSuBranchTag = 1242,
  kSuStartGeneration = 1226,
  kSuEndGeneration = 1227,
  kSuSideCombo = 1230,
  kSuPresetCombo = 1416,
  // Check boxes.
  kSuHideLineage = 1244,
  kSuHideMothers = 1239,
  kSuHideRank = 1211,
  kSuAlignNames = 1266,
  kSuPlainSpouses = 1285,
  kSuTopRank = 1250,
  kSuTopPageNumber = 1251,
  kSuSmallFivePageNumber = 1355,
  kSuHideSpouses = 1238,
  kSuPrintPortraits = 1248,
  kSuLeftPageNumber = 1212,
  kSuShortConnectors = 1325,
  kSuCurrentNode = 1241,
  // Buttons.
  kSuSymmetric = 1086,
  kSuContinuousPrint = 32948,
  kSuBranchPrint = 32949,
  kSuContinuousLayout = 1247,
  kSuBranchLayout = 1249,
  kSuAddPreset = 1419,
  kSuDeletePreset = 1418,
  // Group boxes and the hint the print modes move.
  kSuChoiceGroup = 1302,
  kSuPassGroup = 1300,
  kSuPassHint = 1301,
};

// The radio buttons of the nine layout choices, in choice order 0 to 8.
inline constexpr int kSuLayoutRadios[] = {1025, 1233, 1026, 1245, 1027, 1315, 1341, 1361, 1386};

// A [SPRINT] key the form reads at start: the edit that shows it (0: none;
// the key is read for a control the form does not have) and its default.
struct SuFormKey {
  const char* key;
  int control;
  const char* fallback;
};

// In the order the form reads them.
std::span<const SuFormKey> SuFormKeys();

// A check box of the form's settings column, by its label.
struct SuCheckBox {
  int control;
  const char* label;
  bool hidden;
  const char16_t* tip = nullptr;
};

// In the order the form shows them, top down (当前节点 stands with the
// branch print instead).
std::span<const SuCheckBox> SuCheckBoxes();
