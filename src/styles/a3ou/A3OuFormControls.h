#pragma once

// The controls of the A3 Ou-style form (dialog 256 "欧式家谱") by numeric id.
// The window, the headless settings, the presets and the driver all name
// controls through these.
enum A3OuControl : int {
  // Headings, stored with the genealogy.
  kA3OuBookName = 1365,
  kA3OuHallName = 1213,
  kA3OuVolume = 1393,
  kA3OuAddress = 1214,
  kA3OuFrontDate = 1215,
  kA3OuBackDate = 1370,
  kA3OuFontCombo = 1231,
  kA3OuSideCombo = 1230,
  // Sizes and measures as typed, kept in key.ini [EPRINT2].
  kA3OuFrameTextSize = 1216,
  kA3OuTopTextSize = 1229,
  kA3OuVolumeWidth = 1240,
  kA3OuVolumeHeight = 1488,
  kA3OuNameSize = 1218,
  kA3OuBodySize = 1217,
  kA3OuFishTailPos = 1259,
  kA3OuHallNamePos = 1243,
  kA3OuLeft = 1219,
  kA3OuWidth = 1224,
  kA3OuTopBandPos = 1332,
  kA3OuMemberSpacing = 1221,
  kA3OuBookNamePos = 1467,
  kA3OuTop = 1220,
  kA3OuHeight = 1222,
  kA3OuNameBandPos = 1387,
  kA3OuColumnChars = 1225,
  kA3OuFirstPage = 1223,
  kA3OuColumnSpacing = 1228,
  // The run's generations.
  kA3OuStartGeneration = 1226,
  kA3OuEndGeneration = 1227,
  // Check boxes; 短线 and 分栏版式 are hidden.
  kA3OuLeftPageNumber = 1212,
  kA3OuHideMothers = 1239,
  kA3OuHideSpouses = 1237,
  kA3OuTwoPageNumbers = 1233,
  kA3OuHideLost = 1334,
  kA3OuPrintPortraits = 1248,
  kA3OuShortLine = 1255,
  kA3OuCurrentNode = 1232,
  kA3OuColumnStyle = 1317,
  // Commands.
  kA3OuPrintBook = 1,      // 打印输出 of 连续打印
  kA3OuPrintBranch = 1253, // 打印输出 of 世系分支打印
  kA3OuExit = 2,
  kA3OuPresetCombo = 1077,
  kA3OuAddPreset = 1419,
  kA3OuDeletePreset = 1418,
};

// The menu commands that open the form, and the style each gives it.
enum A3OuCommand : int {
  kA3OuPlainCommand = 33040,       // 普通欧式: style 0
  kA3OuFamilyCommand = 33179,      // 家族版式: style 1, off the menu
  kA3OuGenerationCommand = 33180,  // 世代版式: style 2, off the menu
};
