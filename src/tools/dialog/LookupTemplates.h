#pragma once
#include <QString>

#include "platform/dialog/DialogTemplate.h"

// The control ids of the word-list dialogs.
namespace lookup_ids {
enum : int {
  kList = 1012, kName = 1049, kNumber = 1050, kAdd = 1070, kDelete = 1047, kModify = 1066,
  // 排行管理
  kTraditional = 1267, kSonPrefix = 1493, kFirst = 1200, kLast = 1051, kBatchAdd = 1497,
  kBatchDelete = 1498,
  // 配偶排行管理
  kWifeWord = 1226, kHusbandWord = 1053, kModernWife = 1227, kModernHusband = 1054,
  kBaseOrder = 1289, kPrinted = 1239, kSaveWords = 1067,
  // 字体管理 (1200 and 1051 hold the body metrics there)
  kFontChoice = 1465, kBodyRatio = 1200, kBodyWeight = 1051, kNameRatio = 1052, kNameWeight = 1053,
  // 世代管理
  kOffset = 1344, kHeading = 1233,
};
}

// The dialog of the word list with type code `code` ('guan', ..., 'gene').
DialogTemplate LookupTemplate(const QString& code);
