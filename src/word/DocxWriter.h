#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

#include "word/DocxDocument.h"

namespace pugi {
struct xml_node_struct;
}

// Writes into a DocxDocument the way the Word outputs write at Word's
// insertion point: typed text goes at the end of the current paragraph, a
// line end starts the next one, and the font set last applies to the runs
// typed next. The insertion point starts in the document's first paragraph,
// before the template's own block. What is finished (paragraphs well before
// the insertion point, copies of the block well behind) is streamed out of
// the document's memory: read a written document back from its saved file.
class DocxWriter {
 public:
  explicit DocxWriter(DocxDocument& document);

  // The look of the runs typed from now on.
  void SetFace(const QString& face) { format_.face = face; }
  void SetSize(double points) { format_.size = points; }
  void SetBold(bool on) { format_.bold = on; }
  void SetItalic(bool on) { format_.italic = on; }
  void SetUnderline(bool on) { format_.underline = on; }
  const DocxRunFormat& Format() const { return format_; }

  // Types the text: CR LF (or a lone CR or LF) ends the paragraph and opens
  // a new one after it ("A\r\n" leaves "A" and an empty paragraph).
  void TypeText(const QString& text);

  // The template's block after the first paragraph repeated to `copies`
  // copies in all (fewer than 2: unchanged; once a document). Tables of
  // neighbouring copies stay separate tables. The copies are filled in
  // order: one more than 16 copies before the last one reached is written
  // out and can no longer be reached.
  void RepeatBlock(int copies);

  // Replaces the text of a cell (1-based table, row and column of the
  // body's tables): one paragraph per CR LF, each in the look of the cell's
  // first run. False when there is no such cell.
  bool SetCellText(int table, int row, int column, const QString& text);

  // The cells of the table's widest row; 0 when there is no such table.
  int TableColumns(int table) const;
  // Gives every row of the table `columns` cells: the new cells, empty and
  // in the look of their neighbour, go after column `after` (0: in front),
  // so the columns before it and the last ones keep their contents; the
  // table keeps its width, shared evenly. False when there is no such table.
  bool WidenTable(int table, int columns, int after);

  // Embeds the picture at the insertion point, at 96 dpi and no wider than
  // the text. Bytes that are no picture are left out (false), like a
  // missing photo: never an error that ends the output.
  bool AddPicture(const QByteArray& bytes);
  // The same at the end of a cell, no wider than the cell.
  bool AddCellPicture(int table, int row, int column, const QByteArray& bytes);

 private:
  // The body's n-th table (1-based), null when there is none. The tables
  // are listed once and again only after the body's tables change, so
  // filling many tables does not walk the body for every cell.
  pugi::xml_node_struct* Table(int index) const;

  DocxDocument& document_;
  mutable std::vector<pugi::xml_node_struct*> tables_;
  mutable bool tablesListed_ = false;
  DocxRunFormat format_;
  // The paragraph the insertion point stands in.
  pugi::xml_node_struct* current_ = nullptr;
  long long textWidth_ = 0;
};
