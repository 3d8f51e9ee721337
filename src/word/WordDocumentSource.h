#pragma once
#include <QByteArray>
#include <QString>

class GenealogyData;

// What the Word documents of 统谱家谱打印输出 read besides the database: the
// open genealogy (its name is the bname of every statement) and two of the
// member tree's settings.
struct WordDocumentSource {
  const GenealogyData& tree;
  QString genealogy;

  // The word after a generation number ("世" when the print configuration
  // leaves it empty).
  QString GenerationWord() const;
  // The label of the field live (通讯方式 unless key.ini names another).
  QString ContactLabel() const;
  // Whether the contact field is shown at all: not while it holds the
  // branch name (支系名称).
  bool ShowsContact() const;
  // The working folder's picture of a name (bmp/NAME.jpg) as bytes; nothing
  // when there is no such file or the name would leave the folder.
  QByteArray NamedPicture(const QString& name) const;
  // A member's father as the tables print him: blank for a founder, who
  // stands under the genealogy's name (that is no father), as the Ou
  // books leave a founder's title blank.
  QString PrintedFather(const QString& father) const;
};

// "第%d世" with the generation in digits, and the same from 1 to 22 in
// Chinese numerals (第二十二世, then 第23世).
QString DecimalGenerationLabel(int generation);
QString ShortGenerationLabel(int generation);
