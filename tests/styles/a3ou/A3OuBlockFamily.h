#pragma once
#include "../../booktext/MiniGenealogy.h"
#include "styles/a3ou/A3OuBlockContext.h"

// The small genealogy the A3 Ou-style block tests and the driver's block
// routines draw from (陈氏, lowest generation 1):
//   陈德一 (1, father text the genealogy's name), 陈远山 (1, father text 远祖公)
//   陈德一 - 司马德一 (2, 长子), 欧阳德一公 (2, 次子)
//   司马德一 - 司马文 (3, 长子), 司马武 (3, 次子, heir text 兼祧)
//   欧阳德一公 - 欧阳文 (3, 长子), 上官司马德一 (3, 次子)
//   司马文's spouses 王氏 (order 1, appellation 元配夫人) and 李氏 (order 2);
//   欧阳文 has one, 赵氏; the daughter 陈秀 (2, 长女) of 陈德一 her husband 张三.
// Names of three, four, five and six characters; a parent of four and one of five.
inline void AddA3OuBlockFamily(MiniGenealogy& family) {
  auto add = [&family](const char* name, const char* parent, const char* gene, int order,
                       const char* sex = "男") -> struInfo& {
    struInfo& r = family.Add(QString::fromUtf8(name), QString::fromUtf8(sex), QString::fromUtf8(parent));
    r.gene = QString::fromUtf8(gene);
    r.listnum = order;
    return r;
  };
  add("陈德一", "陈氏", "1", 1);
  add("陈远山", "陈氏", "1", 2).father = QStringLiteral("远祖公");
  add("司马德一", "陈德一", "2", 1);
  add("欧阳德一公", "陈德一", "2", 2);
  add("陈秀", "陈德一", "2", 1, "女");
  add("司马文", "司马德一", "3", 1);
  add("司马武", "司马德一", "3", 2).son2 = QStringLiteral("兼祧");
  add("欧阳文", "欧阳德一公", "3", 1);
  add("上官司马德一", "欧阳德一公", "3", 2);
  family.AddSpouse(QStringLiteral("司马文"), QStringLiteral("王氏"), QStringLiteral("1")).name1 =
      QStringLiteral("元配夫人");
  family.AddSpouse(QStringLiteral("司马文"), QStringLiteral("李氏"), QStringLiteral("2"));
  family.AddSpouse(QStringLiteral("欧阳文"), QStringLiteral("赵氏"), QStringLiteral("1"));
  family.AddSpouse(QStringLiteral("陈秀"), QStringLiteral("张三"), QStringLiteral("1"));
  family.tree.theMemberMap[QStringLiteral("司马文")].wife = QStringLiteral("王氏,李氏");
  family.tree.theMemberMap[QStringLiteral("欧阳文")].wife = QStringLiteral("赵氏");
  family.tree.m_strWifeWord = QStringLiteral("配");
  family.tree.m_strHusbandWord = QStringLiteral("夫");
  family.tree.m_spouseOrderWords = {{1, QStringLiteral("原配")}, {2, QStringLiteral("继配")}};
}

// The spread the cases work out by hand: LEFT 85, WIDTH 992 (right edge
// 1097, text right limit 1032, half 498, fold centre 591, short-line slot 58),
// TOP 130, name band 60 (body text from 195), top band at 75 (names from 85,
// the top-band column at 130 - 58 = 72), 24 characters a column, step 20,
// 正文字号 45, 名称字号 60, 顶部文本字号 50 (top band 43); the frame's text
// size 30 and bottom 780. The column style's slots are 46 wide: slot 0 at
// 1043, slot 9 at 629, slot 10 at 515, slot 19 at 101.
inline A3OuBlockValues A3OuBlockTestValues() {
  A3OuBlockValues v;
  v.geometry.frontMargin = 85;
  v.geometry.topMargin = 130;
  v.geometry.frameWidth = 992;
  v.nameBandHeight = 60;
  v.topBandY = 75;
  v.columnChars = 24;
  v.columnStep = 20;
  v.bodySize = 45;
  v.nameSize = 60;
  v.topTextSize = 50;
  v.frameTextSize = 30;
  v.geometry.frameBottom = 780;
  v.headingFace = QStringLiteral("黑体");
  v.nameFace = QStringLiteral("楷体");
  v.lowestGeneration = 1;
  v.genealogyName = QStringLiteral("陈氏");
  return v;
}
