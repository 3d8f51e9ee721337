#pragma once
#include <QString>

// The member texts of the five-generation print manager that read the
// database directly, over the genealogy the manager was opened on: its
// generation range, a member's parent, a line per child and a member text
// with one block per spouse, in the print-text markup ("T" ends a line;
// 【】 are plain brackets round a name). Every statement is bound to the
// genealogy, so a namesake elsewhere never answers. A database that cannot
// be read gives 0, an empty text, or leaves the caller's text as it was.
class FiveGenerationTexts {
 public:
  explicit FiveGenerationTexts(QString genealogy) : genealogy_(std::move(genealogy)) {}

  int GetMinGene() const;
  int GetMaxGene() const;
  // The member's parent name; empty when it has none.
  QString GetParentName(const QString& member) const;
  // 【name】,母亲…,生辰…~…,排行…T for every child of the parent, in the
  // order they were added.
  void ComposeChildrenLine(const QString& parent, QString& out) const;
  // The member's own fields, then one block per spouse row.
  void ComposeMemberText(const QString& member, QString& out) const;

 private:
  int GenerationBound(const char* sql) const;
  QString genealogy_;
};
