#pragma once
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "booktext/BiographyComposer.h"
#include "store/PrintConfig.h"
#include "word/DocxWriter.h"

class CTreeListData;

// The choices of 家谱资料打印 the documents read at each output.
struct ClanBookDataOptions {
  BiographyOptions biography{false, false, false, false};  // no brothers text
  bool printAddress = false;                               // 打印地址
  int startGeneration = 0;
  int endGeneration = 0;
};

// The two clan-book data documents, typed in 楷体 11 pt:
// - the generation document (普通家谱格式, template temp_rar): the members
//   generation by generation from the start to the end generation, each
//   generation under a heading with its numeral (二一), a rule of 73
//   underscores before every heading but the first; in the biography layout
//   a name line, the biography and the photos, in the address layout one
//   line of name and birth address ("○" after a counted member);
// - the tree document (树形排列格式, template temp_rel): the selected member
//   (nothing selected: the whole tree) and every descendant in tree order,
//   each with a heading of name and generation (二十一), the biography and
//   the photos.
// Photos come straight from the stored portraits: the member's, then each
// spouse's (stored under the member's name followed by the spouse's).
class ClanBookDataDocuments {
 public:
  ClanBookDataDocuments(CTreeListData& tree, QString genealogy);

  // The outputs as the dialog's button runs them (RunWordOutput): the
  // written file's path, empty when nothing was written.
  QString WriteGenerationDocument(const ClanBookDataOptions& options);
  QString WriteTreeDocument(const ClanBookDataOptions& options);

  // The fillers, at the writer's insertion point.
  void FillByGeneration(DocxWriter& writer, const ClanBookDataOptions& options);
  void FillByTree(DocxWriter& writer, const ClanBookDataOptions& options);

  // The biography of one member with the dialog's options.
  QString ComposeBiography(const QString& member, const ClanBookDataOptions& options) const;

  // The generation numerals of the two documents: 21 as 二一 in the
  // generation document, 二十一 in the tree document (one hundred and more
  // digit by digit: 一〇〇).
  static QString GenerationHeadingNumeral(int generation);
  static QString TreeHeadingNumeral(int generation);

  // The number of a parent's children the database holds for the genealogy,
  // in the tree document's numeral (二十一); empty for none, nothing when
  // the database cannot be read. No output of the dialog prints it.
  std::optional<QString> GetChildCountNumeral(const QString& parent) const;

 private:
  struct Member {
    QString name;
    QString birthAddress;
    bool counted = false;
  };
  void GatherGenerations(const struct TreeItem* item);
  void WriteGenerationMembers(DocxWriter& writer, const std::vector<Member>& members,
                              const ClanBookDataOptions& options);
  void WriteGenerationAddresses(DocxWriter& writer, const std::vector<Member>& members);
  void WriteBranch(DocxWriter& writer, const struct TreeItem* item, const ClanBookDataOptions& options);
  void WriteMember(DocxWriter& writer, const QString& name, const ClanBookDataOptions& options);
  void InsertMemberPhoto(DocxWriter& writer, const QString& name);
  void InsertSpousePhotos(DocxWriter& writer, const QString& name);
  QString Typed(const QString& text) const;
  PrintConfig BiographyConfig() const;
  QString GenerationWord() const;
  int GenerationOf(const QString& name) const;

  CTreeListData& tree_;
  QString genealogy_;
  // Filled by the first generation document of a dialog run, kept for the
  // later ones.
  bool gathered_ = false;
  std::map<int, std::vector<Member>> generations_;
  // The configuration the biographies of the document being filled use,
  // taken once per document.
  std::optional<PrintConfig> fillConfig_;
  int lastHeading_ = 0;
  bool headingWritten_ = false;
};
