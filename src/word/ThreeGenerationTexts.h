#pragma once
#include <QHash>
#include <QString>

#include "word/WordDocumentSource.h"

// The member texts of the three- and five-generation documents, each read
// from the database at the call.
class ThreeGenerationTexts {
 public:
  explicit ThreeGenerationTexts(WordDocumentSource source) : source_(std::move(source)) {}

  // The member's parent (tre up); empty for the genealogy itself, a name
  // without a row, or a database that cannot be read.
  QString GetParentName(const QString& member) const;
  // Every parent's children list, keyed by the parent's name: one line per
  // child in entry (id) order, the name, then ",母亲 ", ",生辰 ", "~",
  // ",排行 " with their values when set, and CR LF. Empty when the database
  // cannot be read; a parent without children has no entry.
  QHash<QString, QString> ComposeChildrenLists() const;
  // The member's own part (name, CR LF, "  父亲 " and the labelled values,
  // two CR LF) and one part per spouse row; empty when the member has no
  // spouse row. `withDescriptions` adds the descriptions.
  void ComposeMemberDescription(const QString& member, QString& out, bool withDescriptions = false) const;


 private:
  WordDocumentSource source_;
};
