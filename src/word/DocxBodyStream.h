#pragma once
// The body of a document being written, streamed: what the writer has
// finished leaves the document's tree for a temporary file as it moves on,
// so a long output holds no more than the part being written. Finished
// typed paragraphs and finished copies of a repeated block go to files of
// their own; the tree keeps a marker element where each file's contents go,
// and one where the copies not yet made go. Saving writes the tree with the
// markers replaced by their contents.
#include <QTemporaryFile>

#include <cstdio>
#include <deque>
#include <memory>
#include <vector>

#include <pugixml.hpp>

class DocxBodyStream {
 public:
  // Paragraphs typed before the insertion point beyond this many are
  // finished and written out.
  static constexpr int kHeldTypedParagraphs = 256;
  // Copies of a repeated block more than this many before the one written
  // last are finished (fillers write the copies in order).
  static constexpr int kHeldCopies = 16;

  // A paragraph was typed: the finished ones before `current` go out when
  // more than kHeldTypedParagraphs are held. False when the file could not
  // be written (the document then fails to save).
  void ParagraphTyped(pugi::xml_node body, pugi::xml_node current);

  // Takes over the repeat of `block` (the body's nodes after the first
  // paragraph) to `copies` copies in all, each after an empty paragraph
  // when `separated`. The first copy is the block itself; the others are
  // made when their tables are reached and at saving.
  void Repeat(const std::vector<pugi::xml_node>& block, int copies, bool separated);
  bool Repeating() const { return copies_ > 0; }
  // Tables of the body before the repeated copies.
  int TablesBefore() const { return tablesBefore_; }
  // The n-th table (0-based) of the repeated copies, made when needed; null
  // beyond the last copy and in a copy already written out.
  pugi::xml_node CopyTable(int n);

  // The document as pugixml writes it, the markers replaced by what they
  // stand for. False when it could not be written.
  bool Write(const pugi::xml_document& document, std::FILE* out) const;

 private:
  struct Spill {
    std::unique_ptr<QTemporaryFile> file;
    bool failed = false;
  };
  // Writes the nodes into the spill and removes them from the tree.
  void WriteOut(Spill& spill, const std::vector<pugi::xml_node>& nodes);
  void MakeCopy();

  // Typed paragraphs.
  Spill typed_;
  pugi::xml_node typedMarker_;
  int heldTyped_ = 0;

  // The repeated block.
  Spill copiesOut_;
  pugi::xml_document pristine_;   // the block as it was before any filling
  pugi::xml_node pending_;        // where the copies not yet made go
  int copies_ = 0, tablesPerCopy_ = 0, tablesBefore_ = 0;
  bool separated_ = false;
  int written_ = 0;               // copies written out
  std::deque<std::vector<pugi::xml_node>> held_;  // copies written_ on, in the tree
};
