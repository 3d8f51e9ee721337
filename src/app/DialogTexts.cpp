#include "app/DialogTexts.h"

DialogTexts Dialog2Texts(int mode) {
  return {QStringLiteral("参数设置"),
          mode == 1 ? QStringLiteral("默认参数设置？") : QStringLiteral("删除节点吗？")};
}

DialogTexts JiapuTexts(int mode, const QString& message) {
  switch (mode) {
    case 1: return {QStringLiteral("升级数据库"), QStringLiteral("升级数据库 ?")};
    case 2: return {QStringLiteral("同名节点"), message};
    case 3: return {QStringLiteral("升级家谱程序"), message};
    case 4: return {QStringLiteral("清空族人索引页码"), message};
    case 5: return {QStringLiteral("更新数据库资料"), message};
    default: return {QStringLiteral("拆分族谱"), QStringLiteral("拆分族谱？")};
  }
}
