#pragma once
#include <QString>
#include <vector>

#include "word/DocxWriter.h"
#include "word/WordDocumentSource.h"

// The Word writers that give a member as a labelled paragraph (label, value
// and "，" for every field that is set) instead of the biography in
// sentences: the whole genealogy, a group of members, one member's fields
// and a member's spouses. No output of the dialog uses them yet.
class LabelledMemberWriters {
 public:
  explicit LabelledMemberWriters(WordDocumentSource source) : source_(std::move(source)) {}

  // What the group writer keeps of each member it writes.
  struct GroupRecord {
    QString name;
    QString rank;  // the birth-order word
    QString bdate;
    QString date2;
    QString wife;
    QString parent;  // the parent text the caller gave, else the father
  };

  // The genealogy's name, then every member with a tree row by generation,
  // parent and birth order: a bold heading, the portrait, the paragraph
  // (closed by "。") and the spouses' portraits. `withDescriptions` adds the
  // description (输出描述信息).
  void WriteGenealogyBiographies(DocxWriter& writer, bool withDescriptions) const;
  // The same for the children of `parent` (every member when it is empty),
  // headed by the generation numeral; each member's record is appended to
  // `records`.
  void WriteGroupBiographies(DocxWriter& writer, const QString& parent, std::vector<GroupRecord>& records,
                             bool withDescriptions) const;
  // One member from the member map: heading, the picture of the working
  // folder's bmp, the pieces of the paragraph one by one, the spouses'
  // portraits.
  void WriteMemberFields(DocxWriter& writer, const QString& member) const;
  // The member's spouses from the spouse map, each in italics: heading,
  // picture, pieces.
  void WriteSpouseParagraphs(DocxWriter& writer, const QString& member) const;

 private:
  WordDocumentSource source_;
};
