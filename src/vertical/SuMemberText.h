#pragma once
#include <array>

#include "booktext/MemberTextComposer.h"

// The member text options of the Su tree book's layout choice and style code
// (the check boxes are set by the caller).
MemberTextOptions SuLayoutTextOptions(int layoutChoice, int styleCode);

class GenealogyData;
struct PrintConfig;

// The member texts a placement composed last, kept: a column laid out on
// trial before it is drawn asks for the same texts as the column itself,
// and the composer answers the same for the same member, block and options
// within a run.
class SuComposedTexts {
 public:
  SuComposedTexts(const GenealogyData& tree, const PrintConfig& config) : tree_(tree), config_(config) {}
  const MemberText& Compose(const QString& name, int blockStart, const MemberTextOptions& options);

 private:
  struct Kept {
    bool used = false;
    QString name;
    int blockStart = 0;
    MemberTextOptions options;
    MemberText text;
  };
  const GenealogyData& tree_;
  const PrintConfig& config_;
  // A member's trial and his column ask for two texts at most (the plain
  // one, and the one with his page mark).
  std::array<Kept, 2> kept_;
  size_t next_ = 0;
};
