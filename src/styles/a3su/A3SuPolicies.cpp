#include "styles/a3su/A3SuPolicies.h"

#include <utility>

#include <memory>

#include "booktext/BlockWalkers.h"
#include "booktext/PageMaps.h"
#include "booktext/TextPieces.h"
#include "pages/PageNumber.h"
#include "platform/MarkupData.h"
#include "store/GenealogyData.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "styles/a3su/A3SuMemberColumns.h"
#include "vertical/SuColumns.h"
#include "vertical/SuMemberText.h"

MemberTextOptions A3SuTextOptions(const A3SuTextChoices& choices, const QString& continuedFrom) {
  MemberTextOptions o;
  o.form = continuedFrom.isEmpty() ? MemberTextOptions::Form::Full : MemberTextOptions::Form::FiveGen;
  o.hideParent = choices.hideMothers;
  o.hideSpouses = choices.hideSpouses;
  o.cancelRank = choices.cancelRank;
  o.hideGenerationName = choices.hideGenerationNames;
  o.continuedFrom = continuedFrom;
  return o;
}

QString A3SuContinuedFromText(const QString& pageText, bool black) {
  if (pageText.isEmpty()) return {};
  const QString mark = QStringLiteral("承") + pageText;
  return (black ? mark : u'{' + mark + u'}') + u'T';
}

QString A3SuContinuesOnText(const QString& printName, const QString& pageText, bool black) {
  QString text = u'[' + printName + u']';
  if (pageText.isEmpty()) return text;
  const QString mark = QStringLiteral("提") + pageText;
  return text + u'T' + (black ? mark : u'{' + mark + u'}');
}

namespace {

// The member texts of the A3 walk: composed by the member-text composer in
// the A3 forms, the page of every member recorded (the biography style, or
// the small-five style's print runs), and under the small-five style the
// 承 / 提 references between two blocks, from the pages a typeset pass
// recorded, which that pass records instead.
class A3SuTexts {
 public:
  A3SuTexts(SuLayoutContext& c, bool biography, A3SuTextChoices choices, A3SuWalkLog log)
      : c_(c), biography_(biography), choices_(choices), log_(std::move(log)), composed_(c.tree, c.config) {}

  std::optional<QString> Text(const QString& name, int bs, int& g) const {
    const MemberText t = Compose(name, bs, {});
    if (!t.generation) return std::nullopt;
    g = *t.generation;
    if (g == bs + 5) return t.text;
    const int page = c_.PrintedPageAt(c_.FrontSide() ? 0 : 1);
    const bool pass = c_.settings.geometry.layoutPass;
    if (biography_) {
      Record(name, page);
      return t.text;
    }
    const SuLayoutSettings& s = c_.settings;
    auto reference = [&](const QString& word) -> QString {
      if (pass && !trial_) recordedLast_ = {name, page};
      const std::optional<int> ref =
          !pass  ? LookupMemberPageRef(c_.run.memberPages, name, bs, g, s.firstGeneration)
          : trial_ ? PassMemberPageRef(c_.run.memberPages, name, page, bs, g, s.firstGeneration, g < s.runEndGeneration)
                   : RecordMemberPageRef(c_.run.memberPages, name, page, bs, g, s.firstGeneration, g < s.runEndGeneration);
      if (!ref) return {};
      if (!pass && !trial_) c_.run.marks.push_back({c_.run.sequence.PageIndex(), name, word, *ref});
      return PageNumberText(*ref, PageDigitsOf(c_.config.m_strPageNumerals));
    };
    const bool black = c_.config.m_strDifferColor == u"1";
    if (g == bs && g != s.runStartGeneration) {
      const QString lead = A3SuContinuedFromText(reference(QStringLiteral("承")), black);
      if (lead.isEmpty()) return t.text;
      return Compose(name, bs, lead).text;
    }
    if (g == bs + 4 && CBlockWalkers(c_.tree, c_.config, c_.run.visits).HasTreeChildren(name)) {
      QString text = A3SuContinuesOnText(EscapeName(name), reference(QStringLiteral("提")), black);
      if (c_.config.m_nFan == 1) text = ToDisplayText(WideToUtf8(text));
      if (!pass) Record(name, page);
      return text;
    }
    if (!pass) Record(name, page);
    return t.text;
  }

  // The member's column text as `Text` composes it, with the marks it would
  // set, recording nothing: a column laid out on trial before it is drawn.
  std::optional<QString> Trial(const QString& name, int bs, int& g) const {
    trial_ = true;
    std::optional<QString> text = Text(name, bs, g);
    trial_ = false;
    return text;
  }

  // A member whose page a typeset recorded: when nothing of his text after
  // the name found room on that page (the column stopped at the fold or the
  // frame), his mark stands at the head of the next half, and that is the
  // page a reference to it must name.
  void Drawn(const QString& name, const QString& text, const SuColumnState& column) const {
    const auto [recorded, page] = std::exchange(recordedLast_, {});
    if (name != recorded || column.carry.isEmpty()) return;
    const qsizetype nameEnd = text.indexOf(QStringLiteral("]T"));
    if (nameEnd < 0 || text.mid(nameEnd + 2) != column.carry) return;
    c_.run.memberPages.MoveLast(name, page + 1);
  }

 private:
  // A text composed for the member's trial serves his column as well.
  const MemberText& Compose(const QString& name, int bs, const QString& lead) const {
    return composed_.Compose(name, bs, A3SuTextOptions(choices_, lead));
  }
  QString EscapeName(const QString& name) const { return EscapeMarkupData(TrimmedRight(c_.tree.GetPrintName(name))); }
  void Record(const QString& name, int page) const {
    if (trial_ || c_.config.m_nPrintPage != 1) return;
    CPageMaps(c_.pages, c_.tree).RecordMemberPage(name, page);
    if (log_.recorded) log_.recorded(name, page);
  }

  SuLayoutContext& c_;
  bool biography_;
  A3SuTextChoices choices_;
  A3SuWalkLog log_;
  mutable std::pair<QString, int> recordedLast_;  // the member and page a typeset recorded last
  mutable bool trial_ = false;                    // composing on trial: nothing is recorded
  mutable SuComposedTexts composed_;
};

}  // namespace

SuLayoutPolicies A3SuLayoutPolicies(SuLayoutContext& c, bool biography, const A3SuTextChoices& choices,
                                    const A3SuWalkLog& log) {
  SuLayoutPolicies p;
  auto texts = std::make_shared<A3SuTexts>(c, biography, choices, log);
  SuPlacementPolicy& place = p.placement;
  place.text = [texts](const QString& n, int bs, int& g) { return texts->Text(n, bs, g); };
  // A member whose name would stand alone at a half's last column, all his
  // text (a bottom-band member's 提 mark, say) going on at the next half,
  // starts that half instead: his name and its marks stay together, and the
  // page a 承 mark names for him is the page his name stands on.
  place.plainText = [texts](const QString& n, int bs, int& g) { return texts->Trial(n, bs, g); };
  if (c.settings.geometry.layoutPass && !biography)
    place.drawn = [texts](const QString& n, const QString& text, const SuColumnState& column) { texts->Drawn(n, text, column); };
  // The member's column through the fold flows, across both book pages of
  // the sheet; where it starts is told to the log.
  auto columns = std::make_shared<A3SuMemberColumns>(c.rx, c.tree, c.settings.geometry);
  place.drawRow = [columns, log](const SuColumnInput& in, SuColumnState& state) {
    if (log.columnAt && !in.name.isEmpty() && in.trialLeftOver == 0)
      log.columnAt(in.name, columns->ColumnX(state.cursor, in.isFront),
                   columns->ColumnY(in.generation - in.blockFirstGeneration));
    columns->Draw(in, state);
  };
  // 短线: the line ends 20 points above the band, the bead from 5 above to 15
  // below it, 10 points each side.
  place.shortCircleHalfWidth = 10;
  place.shortCircleTop = -5;
  place.shortCircleBottom = 15;
  place.brotherTurnsWhenPast = true;
  // A PDF sheet hangs the name's first glyph 13 points higher than the
  // printer sets it, and draws the bead a point below its box: the bead is
  // raised to the connector's end, above the name, as the printer face
  // stands it.
  if (c.settings.geometry.printPdf) place.circleRaise = c.settings.shortLines ? 14 : 11;
  SuPageFullPolicy& full = p.pageFull;
  full = SuMainPageFullPolicy(c.settings);
  full.redLinesInPdf = false;
  full.drawCarriedBy = [columns](const SuColumnInput& in, SuColumnState& state, const TreeItem*) {
    columns->DrawCarried(in, state);
  };
  full.halfSheets = true;
  full.stopWhenCarriedTextStalls = true;
  return p;
}

SuDriverPolicy A3SuDriverPolicy(bool biography, const A3SuTextChoices& choices, const A3SuWalkLog& log) {
  SuDriverPolicy p = SuDriverPolicyFor(0);
  p.childrenOnly = !biography;
  p.foldRule = true;
  p.headerRuleAbove = 10;
  p.layoutPolicies = [biography, choices, log](SuLayoutContext& c) {
    return A3SuLayoutPolicies(c, biography, choices, log);
  };
  return p;
}
