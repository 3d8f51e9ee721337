#pragma once
#include "word/DocxWriter.h"
#include "word/WordDocumentSource.h"

// 三代表格形式: one copy of the template's table per family (a parent and
// his children), holding the grandparent, the parent and the children with
// their generations. A grandparent or parent is described in full the first
// time the document names him, by the bare name afterwards.
class ThreeGenerationTables {
 public:
  explicit ThreeGenerationTables(WordDocumentSource source) : source_(std::move(source)) {}

  QString WriteDocument();
  void Fill(DocxWriter& writer);

  // The distinct parents of the genealogy (the genealogy's own name for its
  // top members included); 0 when the database cannot be read.
  int CountParents() const;
  // The members of a generation; 0 when the database cannot be read.
  int CountGenerationMembers(int generation) const;

 private:
  WordDocumentSource source_;
};
