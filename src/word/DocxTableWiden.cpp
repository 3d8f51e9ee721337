// Widening a table of the document: a filler that needs a cell the
// template's table does not have gets one instead of losing the text.
#include <algorithm>
#include <string>
#include <vector>

#include "word/DocxParts.h"
#include "word/DocxWriter.h"

namespace {

int CountChildren(pugi::xml_node parent, const char* name) {
  int n = 0;
  for (pugi::xml_node child : parent.children(name)) {
    (void)child;
    ++n;
  }
  return n;
}

// An empty cell in the look of `model`: its properties and its first
// paragraph's, without text.
void InsertEmptyCellAfter(pugi::xml_node row, pugi::xml_node model, pugi::xml_node before) {
  // A null `before` puts the new cell in front of `model`, which must then be the row's first cell
  // for the new one to lead the row.
  pugi::xml_node cell = before ? row.insert_child_after("w:tc", before) : row.insert_child_before("w:tc", model);
  if (pugi::xml_node properties = model.child("w:tcPr")) cell.append_copy(properties);
  pugi::xml_node paragraph = cell.append_child("w:p");
  const pugi::xml_node first = model.child("w:p");
  if (pugi::xml_node properties = first.child("w:pPr")) paragraph.append_copy(properties);
  // The textless run carries the look, so SetCellText, which copies the first run's properties,
  // later writes in the same font.
  if (pugi::xml_node look = first.child("w:r").child("w:rPr")) paragraph.append_child("w:r").append_copy(look);
}

void SetCellWidth(pugi::xml_node cell, long long twips) {
  pugi::xml_node properties = cell.child("w:tcPr");
  if (!properties) properties = cell.prepend_child("w:tcPr");
  pugi::xml_node width = properties.child("w:tcW");
  if (!width) width = properties.prepend_child("w:tcW");
  // Clearing first drops an old type such as a percentage, under which the twips would mean
  // something else.
  width.remove_attributes();
  width.append_attribute("w:w") = std::to_string(twips).c_str();
  width.append_attribute("w:type") = "dxa";
}

}  // namespace

int DocxWriter::TableColumns(int table) const {
  const pugi::xml_node node(Table(table));
  int widest = 0;
  for (pugi::xml_node row : node.children("w:tr")) widest = std::max(widest, CountChildren(row, "w:tc"));
  return widest;
}

bool DocxWriter::WidenTable(int table, int columns, int after) {
  pugi::xml_node node(Table(table));
  if (!node) return false;
  document_.impl().stream.Changed(node);
  pugi::xml_node grid = node.child("w:tblGrid");
  // The grid's sum is tried first, then the table's own width, then a fixed one; a missing or zero
  // width falls through to the next.
  long long width = 0;
  for (pugi::xml_node column : grid.children("w:gridCol")) width += column.attribute("w:w").as_llong(0);
  if (width <= 0) width = node.child("w:tblPr").child("w:tblW").attribute("w:w").as_llong(0);
  if (width <= 0) width = 8306;  // the text width of the built-in page
  bool widened = false;
  for (pugi::xml_node row : node.children("w:tr")) {
    std::vector<pugi::xml_node> cells;
    for (pugi::xml_node cell : row.children("w:tc")) cells.push_back(cell);
    if (cells.empty() || int(cells.size()) >= columns) continue;
    // With cells A B, `columns` 4 and `after` 1 the row becomes A, new, new, B. An `after` of 3 is
    // clamped to 2, so the new cells go to the end.
    const int at = std::clamp(after, 0, int(cells.size()));
    const pugi::xml_node model = at == 0 ? cells.front() : cells[size_t(at - 1)];
    pugi::xml_node previous = at == 0 ? pugi::xml_node() : cells[size_t(at - 1)];
    for (int added = int(cells.size()); added < columns; ++added) {
      InsertEmptyCellAfter(row, model, previous);
      // Stepping to the cell just made keeps the additions together; when adding in front, that
      // cell is found as the row's new first one.
      previous = previous ? previous.next_sibling("w:tc") : row.child("w:tc");
    }
    widened = true;
  }
  if (!widened) return true;
  // The division drops the remainder: 8306 over 3 columns gives 2768 each, 8304 in all. Grid and
  // cells get the same share so that they agree.
  const long long share = std::max(1LL, width / columns);
  if (!grid) grid = node.insert_child_after("w:tblGrid", node.child("w:tblPr"));
  while (pugi::xml_node column = grid.child("w:gridCol")) grid.remove_child(column);
  for (int i = 0; i < columns; ++i) grid.append_child("w:gridCol").append_attribute("w:w") = std::to_string(share).c_str();
  for (pugi::xml_node row : node.children("w:tr"))
    for (pugi::xml_node cell : row.children("w:tc")) SetCellWidth(cell, share);
  return true;
}
