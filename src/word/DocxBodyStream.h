#pragma once
// The body of a document being written, streamed: what the writer has
// finished leaves the document's tree for a temporary file as it moves on,
// so a long output holds no more than the part being written. Finished
// typed paragraphs and finished copies of a repeated block go to files of
// their own; the tree keeps a marker element where each file's contents go,
// and one where the copies not yet made go. Saving writes the tree with the
// markers replaced by their contents. The block as it was before filling
// stays in the document, outside its body, and is left out of what is
// written.
#include <QTemporaryFile>

#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

// The bytes of a written document part, read in order: pieces of the file
// the tree was written to, with the streamed-out parts between them.
class DocxBodyBytes {
 public:
  DocxBodyBytes() = default;
  DocxBodyBytes(const DocxBodyBytes&) = delete;
  DocxBodyBytes& operator=(const DocxBodyBytes&) = delete;
  ~DocxBodyBytes();

  unsigned long long Size() const;
  // Starts reading from the first byte again.
  void Rewind();
  // Up to `size` bytes into `into`: the count read, 0 at the end, -1 when a
  // file could not be read.
  long long Read(char* into, unsigned long long size);

 private:
  friend class DocxBodyStream;
  struct Piece {
    int fd = -1;                          // read from this file at `offset` on
    const std::string* bytes = nullptr;   // else these bytes, over and over
    unsigned long long offset = 0, length = 0;
  };
  std::FILE* tree_ = nullptr;
  std::vector<Piece> pieces_;
  std::string copy_;  // the copies not made, as the block was
  std::size_t at_ = 0;
  unsigned long long within_ = 0;
};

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
  // A cell of a table of the copies was changed, or the table itself
  // (`cell` null: anything in it). The cells of a copy never changed are
  // written out as the block's bytes, without printing them again; so every
  // change to a copy's table must be told here.
  void Changed(pugi::xml_node table, pugi::xml_node cell = {});

  // The document as pugixml writes it, the markers replaced by what they
  // stand for: the tree goes to `out` (which `bytes` takes over), and
  // `bytes` reads it with the written-out parts in place of the markers,
  // without copying them into `out` first. False when it could not be
  // written. The stream must outlive `bytes`.
  bool Write(const pugi::xml_document& document, std::FILE* out, DocxBodyBytes& bytes);

 private:
  struct Spill {
    std::unique_ptr<QTemporaryFile> file;
    std::string buffered;  // written bytes not yet in the file
    bool failed = false;
    void Open();  // makes the file when there is none yet
    bool Flush();
  };
  // A table of the block as bytes cut at its cells (the w:tc of its w:tr):
  // gaps[i] comes before cells[i], gaps.back() after the last cell.
  struct TableBytes {
    bool cut = false;  // false: the table is always printed
    std::vector<std::string> gaps, cells;
    std::vector<pugi::xml_node_struct*> model;  // the block's cells, in order
  };
  // A table of a copy held in the tree: its cells, in the order of
  // TableBytes, and which of them were changed.
  struct HeldTable {
    pugi::xml_node table;
    std::size_t bytes = 0;  // the index in tableBytes_
    std::vector<pugi::xml_node_struct*> cells;
    std::vector<char> changed;
    bool whole = false;
  };
  struct HeldCopy {
    std::vector<pugi::xml_node> nodes;
    std::vector<HeldTable> tables;
  };

  // Writes the nodes into the spill and removes them from the tree.
  void WriteOut(Spill& spill, const std::vector<pugi::xml_node>& nodes);
  // The same for a copy: its unchanged cells from the block's bytes. The
  // nodes stay in the tree when `remove` is false.
  void WriteOut(Spill& spill, const HeldCopy& copy, bool remove);
  HeldCopy Held(std::vector<pugi::xml_node> nodes) const;
  void MakeCopy();
  // A copy written out becomes the next one made: its changed cells are
  // made afresh from the block and it moves behind the last copy. Only a
  // copy whose tables changed in their cells alone can be.
  bool Reusable(const HeldCopy& copy) const;
  void Recycle(HeldCopy copy);

  // Typed paragraphs.
  Spill typed_;
  pugi::xml_node typedMarker_;
  int heldTyped_ = 0;

  // The repeated block.
  Spill copiesOut_;
  // The block as it was before any filling, kept outside the body in the
  // document itself: copies made inside one document share their strings.
  pugi::xml_node pristine_;
  pugi::xml_node pending_;        // where the copies not yet made go
  int copies_ = 0, tablesPerCopy_ = 0, tablesBefore_ = 0;
  bool separated_ = false;
  int written_ = 0;               // copies written out
  std::vector<TableBytes> tableBytes_;  // the block's tables, in order
  std::deque<HeldCopy> held_;  // copies written_ on, in the tree
};
