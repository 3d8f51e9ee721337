#include "styles/gua/GuaMemberBlock.h"

#include <algorithm>

#include "platform/NumberParse.h"
#include "print/GlyphWalk.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "styles/gua/GuaLayoutValues.h"
#include "styles/gua/GuaNameLines.h"

namespace {

int GenerationOf(const GenealogyData& tree, const TreeItem* item) {
  const struInfo* member = tree.FindMember(tree.GetItemMemberName(item->text));
  return member ? member->gene.trimmed().toInt() : 0;
}

class Block {
 public:
  Block(const GuaBlockContext& c, GuaCursors& cur, int g, const QString& name, const TreeItem* item,
        GuaBlockReport* report, bool dry)
      : c_(c), v_(c.values), cur_(cur), g_(g), name_(name), item_(item),
        geo_(GuaBlockColumns(c, SideFront())), d_(g - cur.g0), x_(geo_.X(d_)), report_(report),
        dry_(dry) {}

  int Foot() const { return foot_; }
  int Top() const { return top_; }

  void Draw() {
    Row();
    top_ = y_;
    switch (c_.kind) {
      case GuaBlockKind::Normal: Normal(); break;
      case GuaBlockKind::SimpleFrame: Simple(); break;
      case GuaBlockKind::NameOnly: NameOnly(); break;
      case GuaBlockKind::FiveGeneration: FiveGeneration(); break;
    }
    Connectors();
    Update();
  }

 private:
  // The normal and simple-frame blocks follow the placement's side; the
  // others take it from the page counter.
  bool SideFront() const {
    const bool followsCursor = c_.kind == GuaBlockKind::Normal || c_.kind == GuaBlockKind::SimpleFrame;
    return followsCursor ? cur_.front : c_.pageCounter % 2 == 1;
  }
  QColor PenColour() const {
    if (c_.kind == GuaBlockKind::FiveGeneration)
      return v_.colour ? QColor(v_.colorRed, v_.colorGreen, v_.colorBlue) : QColor(0, 0, 0);
    return c_.config.m_strDifferColor == u"0" ? QColor(255, 0, 0) : QColor(0, 0, 0);
  }
  QString Shown(const QString& text) const {
    return c_.config.m_nFan == 1 ? ToDisplayText(WideToUtf8(text)) : text;
  }
  bool Woman() const { return c_.tree.GetMemberSex(name_) == u"女"; }

  void Row() {
    if (c_.kind == GuaBlockKind::FiveGeneration) return FiveGenerationRow();
    if (g_ <= cur_.prevGen) {
      cur_.rowY = cur_.bottomY;
      // A new row starts under every text already in its columns: a
      // father's third spouse reaches below his sons' rows.
      if (c_.kind == GuaBlockKind::Normal || c_.kind == GuaBlockKind::SimpleFrame)
        for (int k = std::max(d_, 0); k < int(cur_.colBottom.size()); ++k)
          cur_.rowY = std::max(cur_.rowY, cur_.colBottom.at(size_t(k)));
      y_ = cur_.rowY + v_.memberSpacing;
    } else {
      y_ = cur_.rowY;
    }
    cur_.rowY = y_;
  }

  void FiveGenerationRow() {
    const int D = v_.memberSpacing;
    if (g_ <= cur_.prevGen) {
      cur_.rowY = cur_.bottomY;
      if (cur_.pageBroken) y_ = cur_.rowY - 5;
      else if (cur_.twoLineName) y_ = cur_.rowY + 2 * D;
      else if (cur_.rowY == v_.geometry.topMargin - 15) y_ = v_.geometry.topMargin + 10;
      else y_ = cur_.rowY + D;
      cur_.twoLineName = false;
      if (g_ < cur_.prevGen && cur_.continuation) {
        y_ = cur_.bottomY + 2 * D;
        cur_.continuation = false;
      }
    } else {
      y_ = cur_.rowY;
    }
    cur_.rowY = y_;
  }

  void Placed(int x, int y, const QString& text, bool spouse) {
    if (report_ && report_->textPlaced && !dry_) report_->textPlaced({name_, x, y, text, spouse});
  }

  // The flows step a "T" line by 2.5 glyph heights (the Gua flow by 2), a
  // glyph height being 8 x size printer dots; the glyph itself is set in a
  // font the face's body ratio times that height tall, hung from the line's
  // top.
  void FlowFoot(int y, int size, const QString& text, bool gua) {
    const double glyph = 8.0 * size * 72 / CPrintRX::kPrinterResolution;
    const double drawn = glyph * c_.rx.GetBodyRatio(c_.rx.mainFontName);
    qsizetype lines = text.count(u'T') + 1;
    if (text.endsWith(u'T')) --lines;
    const double top = y + double(std::max<qsizetype>(lines - 1, 0)) * glyph * (gua ? 2.0 : 2.5);
    foot_ = std::max(foot_, int(top + std::max(glyph, drawn) + 0.999));
    // A line of the flow clears what follows by its whole step.
    clear_ = std::max(clear_, int(top + glyph * (gua ? 2.0 : 2.5) + 0.999));
  }

  void Flow(int x, int y, int size, const QString& text, bool gua = false) {
    FlowFoot(y, size, text, gua);
    if (dry_) return;
    unsigned char overflow = 0;
    QString rest;
    const int s8 = 8 * v_.bodyFontSize;
    const int foot = v_.geometry.frameBottom;
    if (gua) c_.rx.FlowTextBlockGua(x, y, 8 * size, 8 * size, text, &overflow, &rest, foot, 20, s8, s8);
    else c_.rx.FlowTextBlock(x, y, 8 * size, 8 * size, text, &overflow, &rest, foot, 20, s8, s8);
  }

  // A flowed text's lines and the step from one line to the next, points.
  static int LinesOf(const QString& text) {
    qsizetype lines = text.count(u'T') + 1;
    if (text.endsWith(u'T')) --lines;
    return int(std::max<qsizetype>(lines, 1));
  }
  static int LineStep(int size) { return int(8.0 * size * 2.5 * 72 / 600); }

  QStringList SpousePieces() const {
    const QString lines = GuaSpouseLines(c_.tree, name_);
    return lines.isEmpty() ? QStringList() : lines.split(u'T');
  }

  void Normal() {
    const QString text = GuaMemberNameText(c_.tree, name_);
    Placed(x_, y_, text, false);
    Flow(x_, y_, v_.bodyFontSize, Shown(text));
    const int s = v_.bodyFontSize;
    const int e = c_.config.m_nPrintAdobe != 0 ? s / 2 : s;
    // The steps below are font sizes, smaller than the lines the name and
    // the spouses are set in (2.5 x 8 x the size in 600-dpi units): the
    // first spouse starts under the name's last line, each next one under
    // the one before.
    const int nameStart = y_;
    y_ = Woman() || GlyphCount(text) > 3 ? int(y_ + 2 * e + 1.5 * e) : y_ + e;
    const QStringList pieces = SpousePieces();
    int below = nameStart + LinesOf(Shown(text)) * LineStep(s);
    for (int i = 0; i < pieces.size(); ++i) {
      y_ = std::max(y_ + (i == 0 ? e : 2 * e), below);
      Spouse(x_, y_, pieces.at(i));
      below = y_ + LinesOf(pieces.at(i)) * LineStep(v_.spouseFontSize);
    }
  }

  void Simple() {
    const QString text = GuaMemberNameText(c_.tree, name_);
    Placed(x_, y_, text, false);
    Flow(x_, y_, v_.bodyFontSize, Shown(text));
    const int dpi = c_.rx.dpi > 0 ? c_.rx.dpi : 600;
    const int nameLine = int(8 * v_.bodyFontSize * 2.5 * 72 / dpi);
    const int spouseLine = int(8 * v_.spouseFontSize * 2.5 * 72 / dpi);
    y_ += Woman() || GlyphCount(text) > 3 ? 2 * nameLine : nameLine;
    const QStringList pieces = SpousePieces();
    for (int i = 0; i < pieces.size(); ++i) {
      Spouse(x_, y_, pieces.at(i));
      y_ += spouseLine;
    }
    if (v_.memberPages) {
      foot_ = std::max(foot_, y_ + v_.spouseFontSize);
      // A member without an index entry has no page to point to.
      const int page = c_.memberPage ? c_.memberPage(name_, g_) : 0;
      if (!dry_ && page > 0)
        c_.rx.DrawTextLineLarge(x_, y_, v_.spouseFontSize, v_.spouseFontSize, QStringLiteral("※%1").arg(page));
      clear_ = std::max(clear_, y_ + LineStep(v_.spouseFontSize));
    }
  }

  void Spouse(int x, int y, const QString& piece) {
    const QString text = GuaTrimmedRight(c_.tree.StripDuplicateMark(Shown(piece)));
    Placed(x, y, text, true);
    Flow(x, y, v_.spouseFontSize, text);
  }

  void NameOnly() {
    const QString printed = c_.tree.GetPrintName(name_.trimmed());
    const QString text = Woman() ? QStringLiteral("%1（%2）").arg(printed, QStringLiteral("女")) : printed;
    Placed(x_, y_, text, false);
    foot_ = std::max(foot_, y_ + v_.bodyFontSize);
    if (!dry_) c_.rx.DrawTextLineHeavy(x_, y_, v_.bodyFontSize, v_.bodyFontSize, Shown(text));
    y_ = int(y_ + 1.5 * v_.bodyFontSize);
  }

  void FiveGeneration() {
    const QString printed = c_.tree.GetPrintName(name_.trimmed());
    QString text;
    if (Woman()) {
      text = printed.toUcs4().size() <= 3 ? QStringLiteral("%1T（女）").arg(printed)
                                          : c_.tree.InsertColumnBreak(printed + QStringLiteral("（女）"), 9);
      cur_.twoLineName = true;
    } else {
      text = c_.tree.InsertColumnBreak(printed, 9);
      if (printed.toUcs4().size() > 3) cur_.twoLineName = true;
    }
    Placed(x_, y_, text, false);
    Flow(x_, y_, v_.bodyFontSize, Shown(text), true);
    rowTop_ = y_;
  }

  void Line(int x1, int y1, int x2, int y2) {
    if (dry_) return;
    const CPen pen(GuaConnectorPenDots(c_, geo_), PenColour());
    c_.rx.DrawLine(x1, y1, x2, y2, &pen);
  }
  void Circle(int left, int top) {
    if (dry_) return;
    const CPen pen(GuaContentLineWidth(c_.config), PenColour());
    c_.rx.DrawEllipse(RECT{left, top, left + 6, top + 6}, &pen, 0);
  }

  void Connectors() {
    const int j = cur_.rowY + 5;
    const int xe = geo_.NameLeftEnd(x_);
    const bool five = c_.kind == GuaBlockKind::FiveGeneration;
    if (g_ <= cur_.prevGen) {
      if (g_ == cur_.g0) return;
      const int xv = geo_.SiblingX(x_);
      Line(xv, cur_.colY.at(d_), xv, j);
      Line(xv, j, xe, j);
      if (five) Circle(x_ - 10, j - 3);
      return;
    }
    if (GuaGenerationGapToParent(c_.tree, item_) == 2) {
      const int px = geo_.X(d_ - 2);
      if (d_ - 2 >= 1 && d_ - 2 < geo_.Columns())
        Line(geo_.SkipStart(px), cur_.colY.at(d_ - 2), geo_.SkipStart(px), j);
      Line(geo_.SkipStart(px), j, five ? x_ - 5 : xe, j);
      if (five) Circle(x_ - 5, j - 3);
      return;
    }
    Line(geo_.FirstChildStart(geo_.X(cur_.prevGen - cur_.g0), x_), j, xe, j);
    if (five) Circle(x_ - 10, j - 3);
  }

  void Update() {
    if (d_ >= 1 && d_ < geo_.Columns()) {
      cur_.colY.at(d_) = cur_.rowY + 5;
      cur_.colItem.at(d_) = item_;
    }
    const int nextGap = GuaGenerationGapToNextSibling(c_.tree, item_);
    switch (c_.kind) {
      case GuaBlockKind::Normal: cur_.bottomY = nextGap == -1 ? std::max(cur_.bottomY, y_) : y_; break;
      case GuaBlockKind::SimpleFrame: cur_.bottomY = std::max(cur_.bottomY, y_); break;
      case GuaBlockKind::NameOnly: cur_.bottomY = y_; break;
      case GuaBlockKind::FiveGeneration: cur_.bottomY = rowTop_; break;
    }
    // The next row starts a member spacing below this one's last text; a
    // spacing smaller than that text is tall would set the next row's names
    // on it: the row then starts no higher than the text's next line would.
    if (c_.kind == GuaBlockKind::Normal || c_.kind == GuaBlockKind::SimpleFrame) {
      cur_.bottomY = std::max(cur_.bottomY, clear_ - v_.memberSpacing);
      if (d_ >= 0 && d_ < int(cur_.colBottom.size()))
        cur_.colBottom.at(size_t(d_)) = std::max({cur_.colBottom.at(size_t(d_)), y_, clear_ - v_.memberSpacing});
    }
    if (nextGap == 1) cur_.rowY = cur_.bottomY + v_.memberSpacing;
  }

  const GuaBlockContext& c_;
  const GuaLayoutValues& v_;
  GuaCursors& cur_;
  const int g_;
  const QString& name_;
  const TreeItem* item_;
  const GuaColumnGeometry geo_;
  const int d_;
  const int x_;
  GuaBlockReport* report_;
  const bool dry_;  // measures only: nothing is drawn or reported
  int y_ = 0;
  int rowTop_ = 0;
  int top_ = 0;  // the y of the name
  int foot_ = 0;
  int clear_ = 0;  // where a row below this block's texts may start
};

}  // namespace

int GuaContentLineWidth(const PrintConfig& config) { return WToI(config.m_strLineContent); }

GuaColumnGeometry GuaBlockColumns(const GuaBlockContext& c, bool front) {
  const bool pdf = c.rx.outputMode == 1;
  // A PDF page draws every connector with its fixed point-wide line.
  const GuaConnectorStroke stroke =
      GuaNameStroke(c.values, pdf, GuaContentLineWidth(c.config) * 72.0 / CPrintRX::kPrinterResolution);
  return GuaColumns(c.kind, c.values, front, stroke);
}

int GuaConnectorPenDots(const GuaBlockContext& c, const GuaColumnGeometry& columns) {
  return columns.penDots >= 0 ? columns.penDots : GuaContentLineWidth(c.config);
}

void DrawGuaMemberBlock(const GuaBlockContext& context, GuaCursors& cursors, int generation, const QString& name,
                        const TreeItem* item, GuaBlockReport* report) {
  Block block(context, cursors, generation, name, item, report, false);
  block.Draw();
  if (report) report->foot = block.Foot();
}

int GuaMemberBlockFoot(const GuaBlockContext& context, const GuaCursors& cursors, int generation,
                       const QString& name, const TreeItem* item, int* top) {
  GuaCursors scratch = cursors;
  Block block(context, scratch, generation, name, item, nullptr, true);
  block.Draw();
  if (top) *top = block.Top();
  return block.Foot();
}

int GuaGenerationGapToParent(const GenealogyData& tree, const TreeItem* item) {
  if (!item || !item->parent) return -1;
  return GenerationOf(tree, item) - GenerationOf(tree, item->parent);
}

int GuaGenerationGapToNextSibling(const GenealogyData& tree, const TreeItem* item) {
  if (!item || !item->nextSibling) return -1;
  return GenerationOf(tree, item->nextSibling) - GenerationOf(tree, item);
}
