#include "word/DocxWriter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "word/DocxParts.h"
#include "word/DocxPicture.h"

namespace {

// Characters XML 1.0 cannot hold are left out of a typed text.
bool XmlCharacter(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

std::string HalfPoints(double points) { return std::to_string(int(points * 2 + 0.5)); }

void WriteRunProperties(pugi::xml_node run, const DocxRunFormat& format) {
  pugi::xml_node properties = run.append_child("w:rPr");
  if (!format.face.isEmpty()) {
    const std::string face = format.face.toStdString();
    pugi::xml_node fonts = properties.append_child("w:rFonts");
    for (const char* slot : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"}) fonts.append_attribute(slot) = face.c_str();
  }
  if (format.bold) properties.append_child("w:b");
  if (format.italic) properties.append_child("w:i");
  if (format.underline) properties.append_child("w:u").append_attribute("w:val") = "single";
  properties.append_child("w:sz").append_attribute("w:val") = HalfPoints(format.size).c_str();
  properties.append_child("w:szCs").append_attribute("w:val") = HalfPoints(format.size).c_str();
}

// One run holding the text; blanks at its ends are kept. The run takes the
// look of `properties` (a w:rPr) when one is given, else `format`.
void AppendTextRun(pugi::xml_node paragraph, const DocxRunFormat& format, const QString& text,
                   const pugi::xml_node& properties = {}) {
  pugi::xml_node run = paragraph.append_child("w:r");
  if (properties) run.append_copy(properties);
  else WriteRunProperties(run, format);
  QString piece;
  piece.reserve(text.size());
  const auto flush = [&] {
    if (piece.isEmpty()) return;
    pugi::xml_node t = run.append_child("w:t");
    if (piece.front().isSpace() || piece.back().isSpace()) t.append_attribute("xml:space") = "preserve";
    t.text().set(piece.toUtf8().constData());
    piece.resize(0);
  };
  // A text without surrogates is taken a UTF-16 unit at a time, each a
  // character of its own; one with them goes through its code points.
  const bool surrogates = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
  if (!surrogates) {
    for (const QChar c : text) {
      if (c == u'\t') {
        flush();
        run.append_child("w:tab");
      } else if (XmlCharacter(c.unicode()) && c != u'\r' && c != u'\n') {
        piece += c;
      }
    }
  } else {
    for (char32_t c : text.toUcs4()) {
      if (c == u'\t') {
        flush();
        run.append_child("w:tab");
      } else if (XmlCharacter(c) && c != u'\r' && c != u'\n') {
        piece += QString::fromUcs4(&c, 1);
      }
    }
  }
  flush();
}

// Splits at CR LF, a lone CR or a lone LF.
std::vector<QString> SplitParagraphs(const QString& text) {
  std::vector<QString> pieces;
  qsizetype from = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c != u'\r' && c != u'\n') continue;
    pieces.push_back(text.mid(from, i - from));
    if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
    from = i + 1;
  }
  // A text without line ends is its own single piece, shared, not copied.
  pieces.push_back(from == 0 ? text : text.mid(from));
  return pieces;
}

// A new paragraph after `paragraph` with its paragraph properties.
pugi::xml_node NewParagraphAfter(pugi::xml_node paragraph) {
  pugi::xml_node next = paragraph.parent().insert_child_after("w:p", paragraph);
  if (pugi::xml_node properties = paragraph.child("w:pPr")) next.append_copy(properties);
  return next;
}

pugi::xml_node NthChild(pugi::xml_node parent, const char* name, int index) {
  if (index < 1) return {};
  int n = 0;
  for (pugi::xml_node child : parent.children(name))
    if (++n == index) return child;
  return {};
}

pugi::xml_node FindCell(pugi::xml_node table, int row, int column) {
  return NthChild(NthChild(table, "w:tr", row), "w:tc", column);
}

long long CellWidthEmu(pugi::xml_node cell, long long textWidth) {
  const pugi::xml_node width = cell.child("w:tcPr").child("w:tcW");
  const std::string type = width.attribute("w:type").as_string();
  const long long twips = width.attribute("w:w").as_llong(0);
  // A cell's text stands inside its default margins of 108 twips a side.
  if (type == "dxa" && twips > 216) return std::min(textWidth, (twips - 216) * 635);
  return textWidth;
}

bool AppendPicture(DocxDocument::Impl& impl, pugi::xml_node paragraph, const QByteArray& bytes,
                   long long maxWidth) {
  const std::optional<DocxPicture> picture = ReadDocxPicture(bytes, maxWidth);
  if (!picture) return false;
  const std::string id = impl.AddMedia(picture->bytes, picture->extension);
  const std::string number = std::to_string(impl.media.size());
  const std::string cx = std::to_string(picture->widthEmu);
  const std::string cy = std::to_string(picture->heightEmu);
  const std::string xml =
      "<w:r><w:drawing"
      " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
      " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
      " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\""
      " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
      "<wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"" + cx + "\" cy=\"" + cy +
      "\"/><wp:docPr id=\"" + std::to_string(10000 + impl.media.size()) + "\" name=\"Picture " + number +
      "\"/><wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>"
      "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
      "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"0\" name=\"picture" + number + "." + picture->extension +
      "\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"" + id +
      "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/>"
      "<a:ext cx=\"" + cx + "\" cy=\"" + cy + "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>"
      "</pic:spPr></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
  // Parsed apart and copied in: a buffer appended to the document stays
  // with it to the end and keeps its memory page alive, which a long
  // document with many pictures cannot stream away.
  pugi::xml_document run;
  if (!run.load_buffer(xml.data(), xml.size())) return false;
  return bool(paragraph.append_copy(run.first_child()));
}

}  // namespace

DocxWriter::DocxWriter(DocxDocument& document) : document_(document) {
  pugi::xml_node body = document_.impl().Body();
  pugi::xml_node first = body.first_child();
  if (!first || std::string(first.name()) != "w:p") first = body.prepend_child("w:p");
  current_ = first.internal_object();
  // The page's section closes the body; looking it up once keeps each
  // picture's cost independent of the document's length.
  textWidth_ = document_.TextWidthEmu();
}

void DocxWriter::TypeText(const QString& text) {
  pugi::xml_node paragraph(current_);
  const std::vector<QString> pieces = SplitParagraphs(text);
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) {
      paragraph = NewParagraphAfter(paragraph);
      document_.impl().stream.ParagraphTyped(document_.impl().Body(), paragraph);
    }
    if (!pieces[i].isEmpty()) AppendTextRun(paragraph, format_, pieces[i]);
  }
  current_ = paragraph.internal_object();
}

pugi::xml_node_struct* DocxWriter::Table(int index) const {
  DocxBodyStream& stream = document_.impl().stream;
  if (stream.Repeating()) {
    if (index > stream.TablesBefore()) return stream.CopyTable(index - stream.TablesBefore() - 1).internal_object();
    return NthChild(document_.impl().Body(), "w:tbl", index).internal_object();
  }
  if (!tablesListed_) {
    tables_.clear();
    for (pugi::xml_node table : document_.impl().Body().children("w:tbl")) tables_.push_back(table.internal_object());
    tablesListed_ = true;
  }
  return index >= 1 && size_t(index) <= tables_.size() ? tables_[size_t(index - 1)] : nullptr;
}

void DocxWriter::RepeatBlock(int copies) {
  if (copies < 2 || document_.impl().stream.Repeating()) return;
  tablesListed_ = false;
  pugi::xml_node body = document_.impl().Body();
  pugi::xml_node first = body.child("w:p");
  std::vector<pugi::xml_node> block;
  for (pugi::xml_node n = first.next_sibling(); n; n = n.next_sibling())
    if (std::string(n.name()) != "w:sectPr") block.push_back(n);
  if (block.empty()) return;
  // Two tables side by side would read as one; a paragraph keeps them apart.
  const bool tableMeetsTable =
      std::string(block.front().name()) == "w:tbl" && std::string(block.back().name()) == "w:tbl";
  // The copies are made as the filler reaches them and written out once
  // it has gone past.
  document_.impl().stream.Repeat(block, copies, tableMeetsTable);
}

bool DocxWriter::SetCellText(int table, int row, int column, const QString& text) {
  const pugi::xml_node tableNode(Table(table));
  pugi::xml_node cell = FindCell(tableNode, row, column);
  if (!cell) return false;
  document_.impl().stream.Changed(tableNode, cell);
  // The new paragraphs copy the look of the first paragraph and its first
  // run from the cell itself (a copy inside one document shares its
  // strings), so the old paragraphs go only once the new ones stand.
  std::vector<pugi::xml_node> old;
  for (pugi::xml_node p = cell.child("w:p"); p; p = p.next_sibling("w:p")) old.push_back(p);
  const pugi::xml_node firstParagraph = old.empty() ? pugi::xml_node() : old.front();
  const pugi::xml_node paragraphProperties = firstParagraph.child("w:pPr");
  const pugi::xml_node runProperties = firstParagraph.child("w:r").child("w:rPr");
  for (const QString& piece : SplitParagraphs(text)) {
    pugi::xml_node paragraph = cell.append_child("w:p");
    if (paragraphProperties) paragraph.append_copy(paragraphProperties);
    // A cell without a run of its own keeps the document's default look.
    if (!piece.isEmpty()) AppendTextRun(paragraph, DocxRunFormat{QString(), 11}, piece, runProperties);
  }
  for (const pugi::xml_node& p : old) cell.remove_child(p);
  return true;
}

bool DocxWriter::AddPicture(const QByteArray& bytes) {
  pugi::xml_node paragraph(current_);
  pugi::xml_node cell = paragraph.parent();
  const long long width = std::string(cell.name()) == "w:tc" ? CellWidthEmu(cell, textWidth_) : textWidth_;
  return AppendPicture(document_.impl(), paragraph, bytes, width);
}

bool DocxWriter::AddCellPicture(int table, int row, int column, const QByteArray& bytes) {
  const pugi::xml_node tableNode(Table(table));
  pugi::xml_node cell = FindCell(tableNode, row, column);
  if (!cell) return false;
  document_.impl().stream.Changed(tableNode, cell);
  pugi::xml_node paragraph = cell.last_child();
  if (std::string(paragraph.name()) != "w:p") paragraph = cell.append_child("w:p");
  return AppendPicture(document_.impl(), paragraph, bytes, CellWidthEmu(cell, textWidth_));
}
