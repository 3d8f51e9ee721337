#pragma once
#include "word/DocxWriter.h"
#include "word/WordDocumentSource.h"

// 夫妻方式家谱输出: the genealogy's name, then one copy of the template's
// couple table per member and spouse (by generation, name and spouse order),
// with the two pictures of the working folder's bmp, names, dates, education
// and the member's family fields.
class CoupleTableDocument {
 public:
  explicit CoupleTableDocument(WordDocumentSource source) : source_(std::move(source)) {}

  QString WriteDocument();
  void Fill(DocxWriter& writer);
  // The couples the document holds; 0 when the database cannot be read.
  int CountCoupleRows() const;

 private:
  WordDocumentSource source_;
};
