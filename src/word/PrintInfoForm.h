#pragma once
#include <QString>

#include "word/ClanBookDataDocuments.h"

class CTreeListData;

// 家谱资料打印 without its window: the values of its edits and boxes and what
// 打印输出 does with them. Mode 1 writes the generation document
// (普通家谱格式), mode 2 the tree document (树形排列格式); any other mode
// writes nothing. The dialog stays open between outputs, so the members
// gathered by the first generation document are kept for the next ones.
class PrintInfoForm {
 public:
  PrintInfoForm(CTreeListData& tree, const QString& genealogy, int mode, int lowestGeneration,
                int highestGeneration);

  // The edits as the dialog opens: the two labels from key.ini [EPRINT]
  // (家庭地址 and 葬于 when missing), 字辈, the generation range.
  void Load();
  // 打印输出: the labels written back to key.ini in one settings write, the
  // edits read, then the mode's document; the written file's path, empty
  // when none. Mode 1 first refuses a 起始世代 or 结束世代 that is no whole
  // number from 0 to 9999 ("<label>设置不正确，请修改！"), writing nothing.
  QString Output();

  // Sets a control by its label (打印地址=1, 起始世代=2, 家庭住址显示=...);
  // false for a label the dialog does not have.
  bool SetByLabel(const QString& label, const QString& value);

  int mode = 0;
  int lowestGeneration = 0;
  int highestGeneration = 0;
  QString addressLabel;         // 家庭住址显示 (1234)
  QString burialLabel;          // 葬于显示 (1235)
  QString generationNameLabel;  // 字辈显示 (1238)
  QString brotherMark;          // 兄弟符号 (1243)
  QString startGeneration;      // 起始世代 (1226)
  QString endGeneration;        // 结束世代 (1227)
  bool hideSpouses = false;         // 隐藏配偶 (1237)
  bool outputChildren = false;      // 输出儿女 (1236)
  bool hideMother = false;          // 隐藏母亲 (1239)
  bool hideGenerationName = false;  // 隐藏字辈 (1272)
  bool printAddress = false;        // 打印地址 (1240)

  ClanBookDataOptions Options() const;

 private:
  ClanBookDataDocuments documents_;
};
