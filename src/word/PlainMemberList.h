#pragma once
#include "word/DocxWriter.h"
#include "word/WordDocumentSource.h"

// 普通家谱格式输出: a new document listing every member (by generation,
// generation name and birth order) as a block of labelled lines under the
// member's picture from the working folder's bmp, each block closed by a
// rule of 78 underscores.
class PlainMemberList {
 public:
  explicit PlainMemberList(WordDocumentSource source) : source_(std::move(source)) {}

  QString WriteDocument();
  void Fill(DocxWriter& writer);

 private:
  WordDocumentSource source_;
};
