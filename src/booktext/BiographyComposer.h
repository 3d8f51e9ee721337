#pragma once
#include <QString>

#include "booktext/BookText.h"

class GenealogyData;
struct PrintConfig;

// What a caller leaves out of a biography: the parent text, the generation
// name, the spouses (then only the children sentence stays, when children
// are written from the tree) and the brothers text.
//
// `sentences` writes the biography of the Word documents instead: fixed
// words and "。" after each piece (the parent, the memo and the brothers
// text stand as they are), the birth order and rank words counted in the
// tree (1 to 22), a sentence block per spouse record with the children of
// that marriage, in the fixed order and the stored script, never closed,
// sequenced or converted. The other switches play no part in it.
//
// `dataAsTyped` escapes every stored value, as the books do, so that a "T"
// of a note or a name stays a letter; without it every "T" of the text reads
// as a line break. The view under the member tree and the Word documents set
// it (the sentence biography always escapes).
struct BiographyOptions {
  bool hideMother = false;
  bool hideGenerationName = false;
  bool hideSpouses = false;
  bool withBrothers = true;
  bool sentences = false;
  bool dataAsTyped = false;
};

// The biography the view under the member tree shows for the tree's
// selected member: one running text from the member's record, the print
// configuration and the clan-book text services. Empty when nothing, the
// genealogy's own item or an unknown name is selected. Stored values read
// as typed; the line breaks the composed text asks for are CR LF.
QString ComposeBiographyText(const GenealogyData& tree, const PrintConfig& config);

// The same for a member named directly, as if its item were selected.
QString ComposeMemberBiographyText(const GenealogyData& tree, const PrintConfig& config, const QString& memberKey,
                                   const BiographyOptions& options = {});

// The field texts the biography sequences for a member (labels joined, the
// rank lead and the spouses-and-children text composed), with `dataAsTyped`
// every stored value in them escaped (EscapeMarkupData); empty for an
// unknown name.
CBookText::MemberFields ComposeBiographyFields(const GenealogyData& tree, const PrintConfig& config,
                                               const QString& memberKey, const BiographyOptions& options = {});
