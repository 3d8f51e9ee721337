// clanbook-driver su-book: the Su tree book's print runs into a PDF file.
#include <QFileInfo>
#include <functional>
#include <map>

#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "print/PdfDevice.h"
#include "print/PrintRX.h"
#include "store/TreeListData.h"
#include "styles/su/SuBookRun.h"

namespace {

// The layout values the Su form starts with on an A4 page, in the units the
// layout reads (points; glyph sizes in half device units).
SuLayoutSettings DefaultSettings() {
  SuLayoutSettings s;
  SuColumnGeometry& g = s.geometry;
  g.top = 100;
  g.hight = 790;
  g.left = 40;
  g.right = 50;
  g.width = 480;
  g.brotherDiffer = 40;
  g.textDiffer = 13;
  g.textCount = 11;
  g.textHight = 12;
  g.nameDiffer = 20;
  g.textWidth = 50;
  g.textWidth2 = 60;
  g.suPos = 0;
  g.textPos = 3;
  s.topTextFontSize = 45;
  // 0: the genealogy's lowest and highest generation, as the form starts with.
  s.runStartGeneration = 0;
  s.runEndGeneration = 0;
  return s;
}

bool ReadInt(const QString& text, int& value) {
  bool ok = false;
  value = text.toInt(&ok);
  return ok;
}

// KEY=VALUE: a layout value by its key.ini [SPRINT] key, or a check box by
// its label (1 checked).
bool ApplySetting(SuLayoutSettings& s, const QString& key, int value) {
  SuColumnGeometry& g = s.geometry;
  const std::map<QString, int*> values = {
      {"TOP", &g.top},           {"HIGHT", &g.hight},          {"LEFT", &g.left},
      {"RIGHT", &g.right},       {"W", &g.width},              {"BROTHER_DIFFER", &g.brotherDiffer},
      {"TEXT_DIFFER", &g.textDiffer}, {"TEXT_COUNT", &g.textCount}, {"TEXT_HIGHT", &g.textHight},
      {"NAME_DIFFER", &g.nameDiffer}, {"TEXT_WIDTH", &g.textWidth}, {"TEXT_WIDTH2", &g.textWidth2},
      {"GENE_START", &s.runStartGeneration}, {"GENE_END", &s.runEndGeneration},
      {"PAGE_START", &s.startPageNumber},    {"TITLE_WIDTH", &s.topTextFontSize},
  };
  if (const auto found = values.find(key); found != values.end()) {
    *found->second = value;
    return true;
  }
  const std::map<QString, bool*> boxes = {
      {"取消世系", &g.cancelLineage}, {"打印图形", &g.printPictures}, {"名称对齐", &g.nameAlign},
      {"短线", &s.shortLines},        {"顶部排行", &s.topRank},       {"顶部页码", &s.topPageNumber},
      {"普通苏式配偶", &s.nameSpouse}, {"小五代页码", &s.fiveGenPageRefs}, {"当前节点", &s.currentNode},
  };
  if (const auto found = boxes.find(key); found != boxes.end()) {
    *found->second = value != 0;
    return true;
  }
  if (key == u"反面") {
    s.frontSideFirst = value == 0;
    return true;
  }
  return false;
}

// The page number the book's frames will print; until they do, the run
// writes it alone at the foot of each page.
void DrawPageNumber(CPrintRX& rx, const SuPageHead& head) {
  rx.DrawTextLineHeavy(head.front ? 520 : 60, 815, 10, 10, QString::number(head.printedPage));
}

// su-book GENEALOGY OUT.pdf [--layout N] [--mode N] [--branch MEMBER]
// [--layout-pass] [--cancel-after N] [KEY=VALUE...]
int SuBook(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.size() < 2) return UsageError(context);
  SuLayoutSettings s = DefaultSettings();
  QString branch;
  bool layoutPass = false;
  int cancelAfter = 0;
  for (int i = 2; i < a.size(); ++i) {
    const QString& o = a.at(i);
    const bool hasValue = i + 1 < a.size();
    if (o == u"--layout" && hasValue && ReadInt(a.at(i + 1), s.layoutChoice) && s.layoutChoice >= 0 &&
        s.layoutChoice <= 8)
      ++i;
    else if (o == u"--mode" && hasValue && ReadInt(a.at(i + 1), s.printMode)) ++i;
    else if (o == u"--branch" && hasValue) branch = a.at(++i);
    else if (o == u"--layout-pass") layoutPass = true;
    else if (o == u"--cancel-after" && hasValue && ReadInt(a.at(i + 1), cancelAfter)) ++i;
    else if (const int eq = int(o.indexOf(u'=')); eq > 0) {
      int value = 0;
      if (!ReadInt(o.mid(eq + 1), value) || !ApplySetting(s, o.left(eq), value)) return UsageError(context);
    } else {
      return UsageError(context);
    }
  }

  CTreeListData data;
  if (!OpenNamedGenealogy(data, a.at(0))) return kDriverFailed;
  if (!branch.isEmpty()) {
    TreeItem* item = data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(), branch);
    if (!item && branch == data.GenealogyName()) item = data.Tree().GetRootItem();
    if (!item) {
      PrintLine(QStringLiteral("no member ") + branch);
      return kDriverFailed;
    }
    data.Tree().SelectItem(item);
  }
  if (s.runStartGeneration == 0) s.runStartGeneration = data.GetMinGene().toInt();
  if (s.runEndGeneration == 0) s.runEndGeneration = data.GetMaxGene().toInt();
  s.geometry.printPdf = true;
  s.geometry.lineContent = 0;
  s.geometry.differColorRed = data.m_strDifferColor == u"0";

  const QString out = QFileInfo(a.at(1)).absoluteFilePath();
  CPrintRX rx;
  rx.SetOutputFactory([out](CPrintRX::OutputKind, const PrinterChoice&) { return std::make_unique<PdfDevice>(out); });
  CSuBookRun runs(rx, data);
  SuRunHooks hooks;
  hooks.renderPage = DrawPageNumber;
  int started = 0;
  hooks.pageStarted = [&started, cancelAfter](int) { return cancelAfter <= 0 || ++started <= cancelAfter; };
  const bool isBranch = !branch.isEmpty();
  if (layoutPass) {
    const SuRunResult pass =
        runs.Run(isBranch ? SuRunKind::LayoutBranch : SuRunKind::LayoutContinuous, s, hooks);
    if (!pass.printed) return kDriverFailed;
  }
  const SuRunResult r = runs.Run(isBranch ? SuRunKind::Branch : SuRunKind::Continuous, s, hooks);
  if (!r.printed && !r.cancelled) return kDriverFailed;
  PrintLine(QStringLiteral("pages=%1").arg(r.pages.size()));
  for (const SuPageLog& page : r.pages) PrintLine(QString::number(page.printedPage) + u' ' + page.members.join(u' '));
  if (r.cancelled) PrintLine(QStringLiteral("cancelled"));
  return kDriverOk;
}

DRIVER_COMMAND("su-book",
               "su-book GENEALOGY OUT.pdf [--layout N] [--mode N] [--branch MEMBER] [--layout-pass] "
               "[--cancel-after N] [KEY=VALUE...]",
               SuBook);

}  // namespace
