#pragma once
#include <vector>

#include "word/DocxWriter.h"
#include "word/WordDocumentSource.h"

// 三代族人列表: one copy of the template's table per member of the start
// generation, by birth order: the member in the first row, his children in
// the second and his grandchildren in the third, placed from the right
// (each child above his first child), the three generations beside the rows.
// A member whose descendants need more columns than the template's count
// widens his table, so nobody is left out.
class GenerationListDocument {
 public:
  explicit GenerationListDocument(WordDocumentSource source) : source_(std::move(source)) {}

  // The edits as the dialog reads them: 起始世系 and 模板表格数; a text that
  // reads as 0 is refused with its message and nothing is written.
  QString WriteDocument(const QString& startLine, const QString& tableCount);
  void Fill(DocxWriter& writer, int startGeneration, int columns);

  // One child row: name, birth-order code, spouses, "生辰 birth~death".
  struct Child {
    QString name;
    QString listnum;
    QString wife;
    QString dates;
  };
  // The parent's children in entry (id) order, appended to `out`.
  void CollectChildren(const QString& parent, std::vector<Child>& out) const;

 private:
  WordDocumentSource source_;
};
