#pragma once
#include <QString>
#include <optional>

#include "booktext/MemberTextComposer.h"

class GenealogyData;
struct PrintConfig;

// The check boxes of the A3 Ou-style book that its biographies read.
struct OuA3BiographyBoxes {
  bool hideSpouses = false;  // 隐藏配偶
  bool hideMother = false;   // 隐藏母亲
};

// The member biographies of the A3 Ou-style book: the classic text, with
// the dates in Chinese numerals when the print configuration asks for them.
class OuA3Biographies {
 public:
  // `style` is the A3 dialog's style code (0 普通欧式, 1 家族版式, 2 世代版式).
  OuA3Biographies(const GenealogyData& tree, const PrintConfig& config, const OuA3BiographyBoxes& boxes, int style)
      : tree_(tree), config_(config), boxes_(boxes), style_(style) {}
  // The configuration is held by reference: a temporary would not outlive it.
  OuA3Biographies(const GenealogyData&, PrintConfig&&, const OuA3BiographyBoxes&, int) = delete;

  QString ComposeBiography(const QString& member) const;
  // The text without its spouse-and-children piece, the dates as typed.
  QString ComposeBiographyWithoutMarriages(const QString& member) const;
  // The heir text the page bodies print in place of the rank; empty when
  // there is none.
  QString GetHeirName(const QString& member) const;

  // The number of the parent's children in the database as a numeral
  // (OuChildrenCountNumeral).
  std::optional<QString> CountChildren(const QString& parent) const;

  MemberTextOptions BiographyOptions() const;
  MemberTextOptions WithoutMarriagesOptions() const;

 private:
  const GenealogyData& tree_;
  const PrintConfig& config_;
  OuA3BiographyBoxes boxes_;
  int style_;
};
