/*
 * Prints one genealogy's page-number list as a run of its own. The settings step and the surface
 * come first, then a framed first page, and only then are the rows read and laid out. Success and
 * failure therefore share one ending, which closes the page and the document before the result is
 * judged.
 */
#include "styles/ou/OuPageListRun.h"

#include "pages/BookRunSurface.h"
#include "pages/BookSurface.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "store/QXDataBase.h"
#include "styles/ou/OuOutputSettings.h"
#include "styles/ou/OuPageListFrames.h"

namespace {

const QString kDatabase = QStringLiteral("SystemInfo.db");

}  // namespace

std::optional<std::vector<OuPageListRow>> ReadOuPageList(const QString& genealogy) {
  CQXDataBase db;
  if (!db.Connection(kDatabase)) return std::nullopt;
  if (!db.Open(QStringLiteral("select name, page, gene from page where bname=? order by gene, name "), {genealogy})) {
    db.Close();
    return std::nullopt;
  }
  std::vector<OuPageListRow> rows;
  for (; !db.Eof(); db.MoveNext())
    rows.push_back({db.GetString("name", QString()), db.GetString("page", QString()), db.GetString("gene", QString())});
  // Taken before Close: a read that broke off would otherwise pass for a shorter list, so the rows
  // already gathered are dropped.
  const bool whole = !db.ReadFailed();
  db.Close();
  if (!whole) return std::nullopt;
  return rows;
}

OuPageListResult OuPageListRun::Print(OuOutputSettings& s) {
  if (!s.PrepareRun(false, [this] { return OpenSurface(); })) return {};
  return RunPrepared(s);
}

OuPageListResult OuPageListRun::RunPrepared(OuOutputSettings& s) {
  OuPageListResult result;
  const PrintConfig& config = tree_.Config();
  const bool pdf = config.m_nPrintPdf != 0;
  const OuLayoutValues& v = s.layout;
  // Must precede the run object, whose constructor works out the frame values from the surface.
  ConfigureBookSurface(rx_, config, v.fontFace, v.memberSpacing, v.nameFontSize);
  OuPageRun run(rx_, tree_, v, config);
  run.pageStarted = pageStarted;
  const OuDecoration frames = OuPageListFramePair();
  run.StartRun();
  run.OpenFirstPage(frames, 0);

  const auto rows = ReadOuPageList(tree_.GenealogyName());
  OuPageListLayout list(run, frames);
  if (rows) list.Print(*rows);
  // Whatever stopped the list, its page and document are ended.
  run.CloseLastPage();
  // On paper the first test short-circuits and no PDF is ended; there OutputFailed alone decides.
  const bool written = (!pdf || rx_.EndPdfDocument() >= 0) && !rx_.OutputFailed();
  result.pages = run.sequence.PageIndex();
  result.headings = std::move(list.headings);
  result.entries = std::move(list.entries);
  result.frames = run.frameLog;
  // `rows` tests that the read succeeded, not that it found anything: an empty table can still
  // count as printed.
  result.printed = rows && written && !run.sequence.aborted;
  ReportCutFrameTexts(rx_);
  const QString failure = rows ? QString() : QStringLiteral("数据库文件已损坏，无法打开：%1").arg(kDatabase);
  result.message = ShowBookRunEnd(failure, result.printed && pdf, rx_, showStatus);
  return result;
}
