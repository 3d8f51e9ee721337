#pragma once
#include <QString>
#include <optional>

#include "booktext/MemberTextComposer.h"

class GenealogyData;
struct OuLayoutValues;
struct PrintConfig;

// The member biographies of the A4 Ou-style book as the run's boxes and
// style ask for them: which member text each layout prints, written once by
// the member text composer.
class OuBiographies {
 public:
  // `style` is the dialog's style code (0 普通欧式 ... 13 表格世代);
  // `pages` the page records the children's page links of the register
  // styles read (the run's own, or those a register pass settled on).
  OuBiographies(const GenealogyData& tree, const PrintConfig& config, const OuLayoutValues& values, int style,
                const BookPageRecords* pages = nullptr)
      : tree_(tree), config_(config), values_(values), style_(style), pages_(pages) {}
  // The configuration and the values are held by reference: temporaries
  // would not outlive them.
  OuBiographies(const GenealogyData&, PrintConfig&&, const OuLayoutValues&, int, const BookPageRecords* = nullptr) = delete;
  OuBiographies(const GenealogyData&, const PrintConfig&, OuLayoutValues&&, int, const BookPageRecords* = nullptr) = delete;

  // The text of the classic, customer, family and side-by-side layouts.
  QString ComposeBiography(const QString& member) const;
  // The text of the modern and table layouts, the register tables included.
  QString ComposeBiographyTable(const QString& member) const;
  // The one of the two that the style prints.
  QString ComposeForStyle(const QString& member) const;
  // The heir text printed in place of the rank; empty when there is none.
  QString GetHeirName(const QString& member) const;
  // The number of the parent's children in the database as a numeral
  // (OuChildrenCountNumeral).
  std::optional<QString> CountChildren(const QString& parent) const;

  // The members a register pass will place, linked meanwhile to a
  // stand-in page (CBookText::SetLinkStandIns); none outside such a pass.
  void SetLinkStandIns(const std::set<QString>* members) { standIns_ = members; }
  const std::set<QString>* LinkStandIns() const { return standIns_; }
  // The pages the children's links name (a register pass may name others
  // than those it records).
  const BookPageRecords* LinkPages() const { return pages_; }

  MemberTextOptions BiographyOptions() const;
  MemberTextOptions TableOptions() const;

 private:
  const GenealogyData& tree_;
  const PrintConfig& config_;
  const OuLayoutValues& values_;
  int style_;
  const BookPageRecords* pages_;
  const std::set<QString>* standIns_ = nullptr;
};

// The modern (2), table (3, 4) and register-table (11 to 13) styles print the
// table form of the biography; the others the classic one.
bool OuStylePrintsTableBiography(int style);
