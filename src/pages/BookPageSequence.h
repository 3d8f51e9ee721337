#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class CPrintRX;
class PaperWatch;
struct PrintConfig;

// Whether a book goes to the printer as one print document rather than one
// document a page: [CONTENT] PRINT_SINGLE reads exactly "SINGLE", or
// PRINT_ADOBE exactly "1" (its default). A PDF file is one document anyway.
bool BookSingleDocument(const PrintConfig& config);

// One page of a run as the layout left it: its printed number and the
// members whose columns start on it.
struct BookPageLog {
  int printedPage = 0;
  QStringList members;
};

// The page sequence of one print run or layout pass, whatever the book
// style: the page counter and the side it gives, the number each page
// prints (the first page of a run carries 起始页码 whichever side it begins
// on), the page log, the progress text and the run's abort.
class BookPageSequence {
 public:
  BookPageSequence() = default;
  BookPageSequence(int startPageNumber, bool frontSideFirst)
      : startPageNumber_(startPageNumber), frontSideFirst_(frontSideFirst) {}

  // ---- Counter and side ----
  // The pages started in the run, plus one when it begins with a back page
  // (正面 pages are the odd counts).
  int pageCounter = 0;
  void StartRun() { pageCounter = frontSideFirst_ ? 0 : 1; }
  // The same for a run that prints on `rx`: what it draws there is watched
  // from now on, so that its end can tell whether every text stayed on the
  // paper.
  void StartRun(CPrintRX& rx);
  // The watch of the run's surface, while it goes (shared by the copies of
  // the sequence); unset for a run that prints nothing.
  std::shared_ptr<PaperWatch> paperWatch;
  bool FrontPage() const { return pageCounter % 2 == 1; }
  // The page's place in the run, counted from 1 whichever side begins.
  int PageIndex() const { return frontSideFirst_ ? pageCounter : pageCounter - 1; }
  // The number printed on the page being filled.
  int PrintedPageNumber() const;
  int StartPageNumber() const { return startPageNumber_; }
  bool FrontSideFirst() const { return frontSideFirst_; }

  // Ends the current page on `rx` and starts the next (each page its own
  // printer document unless `singleDocument`), then counts it. Nothing is
  // rendered.
  void StartNextPage(CPrintRX& rx, bool singleDocument,
                     const std::function<bool(int printedPage)>& pageStarted);
  // Counts a page just started: advances the counter, logs the page and
  // tells `pageStarted` (the progress window), which cancels the run by
  // answering false.
  void CountPage(const std::function<bool(int printedPage)>& pageStarted = {});

  // ---- Progress ----
  // What the progress window shows while the page that prints `printedPage`
  // is written ("第12页"), and the same for the page being filled.
  static QString ProgressText(int printedPage);
  QString ProgressText() const { return ProgressText(PrintedPageNumber()); }

  // ---- Page log ----
  std::vector<BookPageLog> pages;
  // Notes the member as one whose column starts on the current page.
  void LogMember(const QString& name);

  // ---- Abort ----
  // Set when the run must end early: cancelled from the progress window, or
  // a text that can never fit (with the message shown at the end).
  bool aborted = false;
  QString abortMessage;
  // Ends the run with a message; the first message stays.
  void Abort(const QString& message);
  // Ends the run because a text can never fit: a fresh page did not
  // shorten it, so turning pages would go on for ever. The page and the
  // document are ended as for any abort, with the message shown.
  void AbortCannotFit();
  static QString CannotFitMessage();
  // Ended from the progress window rather than by a message.
  bool Cancelled() const { return aborted && abortMessage.isEmpty(); }

  // ---- Members left out ----
  // Ends the run naming those of `members` (every member of the range the
  // run was asked for) that no page logs: a run that leaves one out has not
  // printed what it was asked for, whatever it drew. Only for a walk that
  // went to the end of its range: one the stop member or the user ended
  // leaves the rest out by design.
  void AbortForMembersLeftOut(const QStringList& members);
  // The message of such a run: the first few named.
  static QString LeftOutMessage(const QStringList& names);

 private:
  int startPageNumber_ = 1;
  bool frontSideFirst_ = true;
};
