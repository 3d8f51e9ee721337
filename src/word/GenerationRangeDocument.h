#pragma once
#include <memory>

#include "booktext/PrintRecord.h"
#include "word/DocxWriter.h"
#include "word/MemberBiographyWriters.h"
#include "word/WordDocumentSource.h"

// The members of a range of generations, generation after generation, into
// the template temp_rar: a numbered heading for a generation's first member
// ("03    NAME", a rule of 73 underscores before every one but the first),
// an indented name for the others, each followed by the biography in
// sentences and the portraits. The members are gathered once per dialog, in
// tree order from the genealogy's own item.
class GenerationRangeDocument {
 public:
  explicit GenerationRangeDocument(WordDocumentSource source) : source_(std::move(source)) {}

  QString WriteDocument(int startGeneration, int endGeneration);
  void Fill(DocxWriter& writer, int startGeneration, int endGeneration);

 private:
  void WriteGenerationMembers(DocxWriter& writer, const MemberBiographyWriters& writers,
                              const PrintRecordMap::Records& members);

  WordDocumentSource source_;
  std::unique_ptr<PrintRecordMap> generations_;
  int lastHeading_ = -1;
};
