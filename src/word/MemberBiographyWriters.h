#pragma once
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

#include "word/DocxWriter.h"
#include "word/WordDocumentSource.h"

// The member writers of the Word biographies: a member's heading, his
// biography in sentences and his portrait, and the portraits of his spouses,
// typed at the writer's insertion point in the look the caller set.
// Portraits are the stored ones (the member's under his name, a spouse's
// under his name followed by hers), embedded as they are stored.
class MemberBiographyWriters {
 public:
  explicit MemberBiographyWriters(WordDocumentSource source) : source_(std::move(source)) {}

  // " NAME 二十一世" in bold, the biography indented by four blanks, the
  // portrait, then the spouses' portraits. Nothing for a name without a
  // member row whose birth order has a word.
  void WriteMemberBiography(DocxWriter& writer, const QString& member) const;
  // A line holding one blank, then each stored spouse portrait on a line of
  // its own, in spouse order.
  void InsertSpousePortraits(DocxWriter& writer, const QString& member) const;
  // The member's portrait on a line of its own; false when none is stored.
  bool InsertPortrait(DocxWriter& writer, const QString& key) const;
  // The member's biography in sentences.
  QString ComposeBiography(const QString& member) const;
  // Reads once which names have a stored portrait and every member's
  // spouses, so that a document over many members asks the database only
  // for the portraits it embeds; without it each member costs a read of his
  // spouses and of each portrait. Left unread when the database cannot be
  // read, the writers then asking per member as before.
  void ReadPortraitIndex();

 private:
  struct PortraitIndex {
    QSet<QString> portraitKeys;
    QHash<QString, QStringList> spouses;
  };
  // The spouses of `member` in spouse order; false when they cannot be read.
  bool ReadSpouses(const QString& member, QStringList& spouses) const;

  WordDocumentSource source_;
  std::shared_ptr<const PortraitIndex> index_;
};
