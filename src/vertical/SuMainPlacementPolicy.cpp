// The placement policy of the main Su layouts: the member texts, the 承 / 提 /
// 接 marks of the small-five layout and the brief lineage, and the page
// records for the page-number index.
#include <utility>

#include "booktext/BlockWalkers.h"
#include "booktext/BookText.h"
#include "booktext/MemberTextComposer.h"
#include "booktext/PageMaps.h"
#include "booktext/TextPieces.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "pages/PageNumber.h"
#include "store/GenealogyData.h"
#include "vertical/SuPlacement.h"
#include "vertical/SuMemberText.h"

namespace {

QString PageText(const GenealogyData& tree, int page) {
  return PageNumberText(page, PageDigitsOf(tree.Config().m_strPageNumerals));
}

// "承7页T" (black) or "{承7页}T" (red), as DIFFER_COLOR asks; nothing for a
// page nobody recorded, so that a mark never shows a page that is not there.
QString HeadMark(const GenealogyData& tree, const QString& word, std::optional<int> page) {
  if (!page) return {};
  const QString mark = word + PageText(tree, *page) + QStringLiteral("页");
  return (tree.Config().m_strDifferColor == u"1" ? mark : u'{' + mark + u'}') + u'T';
}

class MainTexts {
 public:
  explicit MainTexts(SuLayoutContext& c) : c_(c), s_(c.settings), composed_(c.tree, c.config) {}

  MemberTextOptions Options() const {
    MemberTextOptions o = SuLayoutTextOptions(s_.layoutChoice, s_.printMode);
    if ((s_.layoutChoice == 1 || s_.layoutChoice == 5) && s_.nameSpouse) o.form = MemberTextOptions::Form::NameSpouse;
    o.cancelLineage = s_.geometry.cancelLineage;
    return o;
  }

  // A text composed for the member's trial serves his column as well.
  std::optional<QString> Compose(const QString& name, int bs, int& g, const MemberTextOptions& o) const {
    const MemberText& t = composed_.Compose(name, bs, o);
    if (!t.generation) return std::nullopt;
    g = *t.generation;
    return t.text;
  }

  // A mark set in a print (a layout pass's pages are drafts), for the run's
  // record: `name` the member whose entry the page it names holds.
  void NoteMark(const QString& name, const QString& word, std::optional<int> page) const {
    if (trial_ || s_.geometry.layoutPass || !page || *page <= 0) return;
    c_.run.marks.push_back({c_.run.sequence.PageIndex(), name, word, *page});
  }

  // Layout choices other than the small-five one, and the brief lineage's
  // record rule in a layout pass.
  void RecordPage(const QString& name, bool indexEntry) const {
    if (trial_) return;
    CPageMaps maps(c_.pages, c_.tree);
    if (indexEntry) maps.AddIndexEntry(name, c_.run.sequence.PrintedPageNumber());
    else maps.RecordMemberPage(name, c_.run.sequence.PrintedPageNumber());
  }

  std::optional<QString> Main(const QString& name, int bs, int& g) const {
    std::optional<QString> text = Compose(name, bs, g, Options());
    if (!text || g == bs + 5) return text;
    if (s_.layoutChoice == 3) return FiveGen(name, bs, g, *text);
    const bool lineageBody = !s_.geometry.cancelLineage;
    if (lineageBody && s_.printMode == 5) RecordPage(name, true);
    else if (c_.config.m_nPrintPage == 1) RecordPage(name, false);
    return text;
  }

  // The small-five layout: a member heading a later block carries the page
  // he closed the block before on; a bottom-band member with children names
  // the page his family goes on. A layout pass records the pages for them.
  QString FiveGen(const QString& name, int bs, int g, QString text) const {
    std::optional<int> ref;
    auto findRef = [&] {
      if (s_.geometry.layoutPass && trial_) {
        ref = PassMemberPageRef(c_.run.memberPages, name, c_.run.sequence.PageIndex(), bs, g, s_.runStartGeneration,
                                g < s_.runEndGeneration);
      } else if (s_.geometry.layoutPass) {
        recordedLast_ = name;
        ref = RecordMemberPageRef(c_.run.memberPages, name, c_.run.sequence.PageIndex(), bs, g, s_.runStartGeneration,
                                  g < s_.runEndGeneration);
      } else {
        ref = LookupMemberPageRef(c_.run.memberPages, name, bs, g, s_.runStartGeneration);
      }
    };
    auto printed = [&]() -> std::optional<int> {
      if (!ref) return std::nullopt;
      return PrintedPageNumber(*ref, s_.startPageNumber);
    };
    if (g == bs && g != s_.runStartGeneration) {
      findRef();
      MemberTextOptions o = Options();
      o.form = MemberTextOptions::Form::FiveGen;
      o.continuedFrom = s_.fiveGenPageRefs ? QString() : HeadMark(c_.tree, QStringLiteral("承"), printed());
      if (!s_.fiveGenPageRefs) NoteMark(name, QStringLiteral("承"), printed());
      int ignored = 0;
      return Compose(name, bs, ignored, o).value_or(text);
    }
    if (g == bs + 4 || g == s_.runEndGeneration) {
      if (CBlockWalkers(c_.tree, c_.config, c_.run.visits).HasTreeChildren(name)) {
        findRef();
        const QString printName = TrimmedRight(c_.tree.GetPrintName(name));
        text = u'[' + printName + u']';
        if (!s_.fiveGenPageRefs && printed()) {
          const QString mark = QStringLiteral("提") + PageText(c_.tree, *printed()) + QStringLiteral("页");
          text += u'T' + (c_.config.m_strDifferColor == u"1" ? mark : u'{' + mark + u'}');
          NoteMark(name, QStringLiteral("提"), printed());
        }
        if (c_.config.m_nFan == 1) text = ToDisplayText(WideToUtf8(text));
      }
      if (!s_.geometry.layoutPass) RecordPage(name, false);
      return text;
    }
    if (!s_.geometry.layoutPass) RecordPage(name, false);
    return text;
  }

  // A member whose mark a layout pass recorded: when nothing of his text
  // after the name found room on the page (a text carried over before him
  // filled his band), the mark stands at the head of the next page, and
  // that is the page a reference to it must name.
  void Drawn(const QString& name, const QString& text, const SuColumnState& column) const {
    if (name != std::exchange(recordedLast_, QString()) || column.carry.isEmpty()) return;
    const qsizetype nameEnd = text.indexOf(QStringLiteral("]T"));
    if (nameEnd < 0 || text.mid(nameEnd + 2) != column.carry) return;
    c_.run.memberPages.MoveLast(name, c_.run.sequence.PageIndex() + 1);
  }

  // The member's column text as `Main` or `Brief` composes it, with the
  // marks a layout pass would set, recording nothing: a column laid out on
  // trial before it is drawn.
  std::optional<QString> Trial(const QString& name, int bs, int& g) const {
    trial_ = true;
    std::optional<QString> text = s_.BriefLineage() ? Brief(name, bs, g) : Main(name, bs, g);
    trial_ = false;
    return text;
  }

  // The brief lineage of print modes 7 and 8: 承 at a block's first band and
  // 接 at its fifth, from the pages a layout pass recorded.
  std::optional<QString> Brief(const QString& name, int bs, int& g) const {
    MemberTextOptions o = SuLayoutTextOptions(s_.layoutChoice, 7);
    o.cancelLineage = s_.geometry.cancelLineage;
    MemberTextOptions composeOptions = s_.printMode == 8 ? Options() : o;
    if (s_.printMode == 8) composeOptions.form = MemberTextOptions::Form::Full;
    std::optional<QString> text = Compose(name, bs, g, composeOptions);
    if (!text || g == bs + 5) return text;
    const bool pass = s_.geometry.layoutPass;
    auto page = [&]() -> std::optional<int> {
      if (pass) {
        RecordPage(name, false);
        return 0;
      }
      return LookupPageFromPageMap(c_.pages, c_.tree, name, bs, g);
    };
    // The composer reads only whether a reference is there (the lineage then
    // follows the name); the page itself is drawn beside the column by the
    // paged drawer. A page nobody recorded still has its lineage.
    auto recompose = [&](const QString& mark) {
      o.pageReference = mark.isEmpty() ? QStringLiteral("承") : mark;
      int ignored = 0;
      return Compose(name, bs, ignored, o).value_or(*text);
    };
    // The paged drawer shows the page beside the column: ▲ for 承 below the
    // run's first generation (his parent's page), ▼ for 接 at a block's
    // fifth band (his first child's).
    if (g == bs) {
      const std::optional<int> p = page();
      if (g != s_.runStartGeneration) NoteMark(PageMapKey(c_.tree, name, bs, g), QStringLiteral("承"), p);
      return recompose(HeadMark(c_.tree, QStringLiteral("承"), p));
    }
    if (g == bs + 4 || g == s_.runEndGeneration) {
      const std::optional<int> p = page();
      if (CBlockWalkers(c_.tree, c_.config, c_.run.visits).HasTreeChildren(name)) {
        if (g == bs + 4) NoteMark(PageMapKey(c_.tree, name, bs, g), QStringLiteral("接"), p);
        return recompose(HeadMark(c_.tree, QStringLiteral("接"), p));
      }
      return text;
    }
    if (pass) RecordPage(name, false);
    return text;
  }

 private:
  SuLayoutContext& c_;
  const SuLayoutSettings& s_;
  mutable QString recordedLast_;  // the member whose page the layout pass recorded last
  mutable bool trial_ = false;    // composing on trial: nothing is recorded
  mutable SuComposedTexts composed_;
};

}  // namespace

SuPlacementPolicy SuMainPlacementPolicy(SuLayoutContext& context) {
  const SuLayoutSettings& s = context.settings;
  SuPlacementPolicy p;
  auto texts = std::make_shared<MainTexts>(context);
  if (s.geometry.cancelLineage) {
    p.text = [texts](const QString& n, int bs, int& g) { return texts->Main(n, bs, g); };
    p.plainText = [texts](const QString& n, int bs, int& g) { return texts->Trial(n, bs, g); };
    p.draw = &CSuColumns::DrawMemberColumn;
    p.connectorOffset = s.MemberSpacing() / 2;
    p.shortCircleHalfWidth = s.MemberSpacing();
    return p;
  }
  p.plainText = [texts](const QString& n, int bs, int& g) { return texts->Trial(n, bs, g); };
  p.redLinesInPdf = true;
  p.shortCircleHalfWidth = 10;
  if (s.BriefLineage()) {
    p.text = [texts](const QString& n, int bs, int& g) { return texts->Brief(n, bs, g); };
    p.draw = &CSuColumns::DrawMemberColumnPaged;
    p.raise = SuColumnGeometry::kBriefLineageRaise;
    p.fill = SuPlacementPolicy::Fill::BySex;
    return p;
  }
  p.text = [texts](const QString& n, int bs, int& g) { return texts->Main(n, bs, g); };
  if (s.layoutChoice == 3 && s.geometry.layoutPass)
    p.drawn = [texts](const QString& n, const QString& text, const SuColumnState& column) { texts->Drawn(n, text, column); };
  p.draw = s.printMode == 6 ? &CSuColumns::DrawMemberColumnLineage : &CSuColumns::DrawMemberColumn;
  return p;
}
