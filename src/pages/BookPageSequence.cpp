/*
 * Keeps a run's page counter, page log and abort state in step as pages turn. StartNextPage turns
 * the page on the surface, then CountPage opens the log entry that LogMember fills. At the end the
 * log shows which members no page holds. An abort only sets state here; nothing in these methods
 * breaks off the walk.
 */
#include "pages/BookPageSequence.h"

#include <QSet>

#include "pages/PageNumber.h"
#include "pages/PaperWatch.h"
#include "print/PrintRX.h"
#include "store/PrintConfig.h"

bool BookSingleDocument(const PrintConfig& config) {
  return config.m_nPrintSingle == 1 || config.m_nPrintAdobe == 1;
}

int BookPageSequence::PrintedPageNumber() const {
  return ::PrintedPageNumber(PageIndex(), startPageNumber_);
}

void BookPageSequence::StartNextPage(CPrintRX& rx, bool singleDocument,
                                     const std::function<bool(int printedPage)>& pageStarted) {
  rx.EndPage();
  if (!singleDocument) {
    rx.EndDoc();
    rx.StartDoc();
  }
  rx.StartPage();
  CountPage(pageStarted);
}

void BookPageSequence::CountPage(const std::function<bool(int printedPage)>& pageStarted) {
  ++pageCounter;
  // Must follow the increment, since the printed number is derived from the counter.
  pages.push_back({PrintedPageNumber(), {}});
  if (pageStarted && !pageStarted(PrintedPageNumber())) aborted = true;
}

QString BookPageSequence::ProgressText(int printedPage) { return QStringLiteral("第%1页").arg(printedPage); }

void BookPageSequence::StartRun(CPrintRX& rx) {
  StartRun();
  // Lets go of the old watch before the new one is built; assignment alone would build the new one
  // first.
  paperWatch.reset();
  paperWatch = std::make_shared<PaperWatch>(rx);
}

void BookPageSequence::LogMember(const QString& name) {
  if (!pages.empty()) pages.back().members.push_back(name);
  if (paperWatch) paperWatch->MemberPlaced(name);
}

void BookPageSequence::Abort(const QString& message) {
  aborted = true;
  // A message that comes after a cancel is still stored, and Cancelled() then turns false.
  if (abortMessage.isEmpty()) abortMessage = message;
}

QString BookPageSequence::CannotFitMessage() { return QStringLiteral("内容无法排入页面，打印已停止！"); }

void BookPageSequence::AbortCannotFit() { Abort(CannotFitMessage()); }

void BookPageSequence::AbortForMembersLeftOut(const QStringList& members) {
  QSet<QString> placed;
  for (const BookPageLog& page : pages)
    for (const QString& name : page.members) placed.insert(name);
  QStringList left;
  for (const QString& name : members)
    if (!placed.contains(name) && !left.contains(name)) left << name;
  if (!left.isEmpty()) Abort(LeftOutMessage(left));
}

QString BookPageSequence::LeftOutMessage(const QStringList& names) {
  constexpr int kNamed = 5;
  QString list = names.mid(0, kNamed).join(QStringLiteral("、"));
  // The count covers all names, not the rest: 7 names list 5, then 等7人.
  if (names.size() > kNamed) list += QStringLiteral("等%1人").arg(names.size());
  return list + QStringLiteral("未排入页面，请修改打印设置！");
}
