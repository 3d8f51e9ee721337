#pragma once
#include "word/DocxWriter.h"
#include "word/WordDocumentSource.h"

class CTreeListData;

// The biographies of the member selected in the member tree and of all his
// descendants, in tree order (nothing selected: the whole tree), written
// into the template temp_rel in 楷体 11 pt.
class BranchBiographies {
 public:
  explicit BranchBiographies(WordDocumentSource source) : source_(std::move(source)) {}

  QString WriteDocument();
  void Fill(DocxWriter& writer);

 private:
  WordDocumentSource source_;
};
