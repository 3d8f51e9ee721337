#include "styles/ou/OuPageList.h"

#include "pages/BookFrame.h"
#include "print/PageFrame.h"
#include "store/PrintConfig.h"
#include "styles/ou/OuPageRun.h"

namespace {

constexpr int kRowStep = 35;
constexpr int kRowsPerPage = 20;
constexpr int kHeadingLastRow = 19;  // a heading from this row on opens a new page
constexpr int kEntriesPerRow = 6;

// The list's texts: one horizontal block each, in the main face, glyphs of
// 地址字号, 竖行显示字数 a line, nothing set at or below the frame's bottom.
FrameText ListText(const OuPageRun& run, const QString& text, int x, int y) {
  FrameText t;
  t.form = FrameText::Form::BlockPage;
  t.text = text;
  t.x = x;
  t.y = y;
  t.w = t.h = t.cellWidth = run.frameValues.addressGlyph;
  t.count = run.values.columnChars;
  t.bottom = run.frameValues.geometry.frameBottom;
  return t;
}

QString TrimmedRight(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text.at(end - 1).isSpace()) --end;
  return text.left(end);
}

}  // namespace

// Where a page's headings and entries go: the heading rules from x0 to xe
// beside the fold strip, the heading three cells in, entry k of a row at
// entryX + cell x k.
struct OuPageListLayout::Side {
  int x0 = 0;
  int xe = 0;
  int cell = 0;
  int entryX = 0;
};

OuPageListLayout::Side OuPageListLayout::SideOfPage() const {
  const OuFrameValues& v = run_.frameValues;
  const bool front = run_.FrontPage();
  const int m = front ? v.geometry.frontMargin : v.geometry.backMargin, e = m + v.geometry.frameWidth + 20;
  const int fold = front ? m + 30 : e - 30;
  Side s;
  s.x0 = front ? fold + 5 : m + 5;
  s.xe = front ? e - 5 : fold - 5;
  s.cell = (v.geometry.frameWidth - 20) / 6;
  s.entryX = front ? m + 45 : m + 15;
  return s;
}

void OuPageListLayout::NextPage() {
  run_.BreakPage({&frames_});
  count_ = 0;
  row_ = 0;
}

void OuPageListLayout::OpenGeneration(const QString& gene) {
  if (row_ >= kHeadingLastRow) NextPage();
  const Side s = SideOfPage();
  const int top = run_.values.geometry.topMargin;
  const QString word =
      run_.config.m_strGenerationWord.isEmpty() ? QStringLiteral("世") : run_.config.m_strGenerationWord;
  PageFrame heading;
  const QColor red(255, 0, 0);
  const int upper = top + kRowStep * row_ - 20, lower = top + kRowStep * (row_ + 1) - 15;
  heading.Add(frame_element::Numbered(frame_element::kListHeadingRule, 1),
              FrameLine{{s.x0, upper}, {s.xe, upper}, FrameLine::Stroke::Pen, 1, red});
  heading.Add(frame_element::Numbered(frame_element::kListHeadingRule, 2),
              FrameLine{{s.x0, lower}, {s.xe, lower}, FrameLine::Stroke::Pen, 1, red});
  const FrameText text = ListText(run_, gene + word, s.x0 + 3 * s.cell, top + kRowStep * row_ - 15);
  heading.Add(frame_element::kListHeading, text);
  DrawPageFrame(run_.rx, heading, run_.flows);
  headings.push_back({run_.sequence.PageIndex(), text.text, text.x, text.y});
  count_ = 0;
  row_ += 2;
}

void OuPageListLayout::Entry(const OuPageListRow& row) {
  const Side s = SideOfPage();
  const FrameText text = ListText(run_, TrimmedRight(row.name) + row.page, s.entryX + s.cell * count_,
                                  run_.values.geometry.topMargin + kRowStep * row_ - 40);
  PageFrame entry;
  entry.Add(frame_element::kListEntry, text);
  DrawPageFrame(run_.rx, entry, run_.flows);
  entries.push_back({run_.sequence.PageIndex(), text.text, text.x, text.y});
}

void OuPageListLayout::Print(const std::vector<OuPageListRow>& rows) {
  QString previous = QStringLiteral("-1");
  count_ = 0;
  row_ = 0;
  bool pageFull = false;
  for (const OuPageListRow& row : rows) {
    // A full page turns when another row comes: the list never ends on a
    // page that carries only its frame.
    if (pageFull) NextPage();
    pageFull = false;
    if (run_.sequence.aborted) return;
    // A change of generation is told by the text, as the rows give it.
    if (row.gene != previous) OpenGeneration(row.gene);
    Entry(row);
    if (++count_ == kEntriesPerRow) {
      ++row_;
      count_ = 0;
    }
    previous = row.gene;
    pageFull = row_ == kRowsPerPage;
  }
}
