/*
 * Prints through CPrintRX into a fake spooler and checks the jobs that arrive, then runs
 * WriteJobToFile on real files in temporary folders. The printing tests share PrintPages, which
 * makes the calls in the order the surface needs: OpenPrinter, StartDoc, StartPage, drawing,
 * EndPage, EndDoc. The spooler is never handed to the surface; each test has it alive before the
 * printer is opened and reads what it collected afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "print/PrintRX.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"

namespace {

const PrinterChoice kA3Printer{QStringLiteral("Hall"), 3, QSizeF(842, 1191)};

// Prints `pages` pages, one document per page or one for all.
int PrintPages(CPrintRX& surface, int pages, bool oneJob) {
  // Every failure gives the same -1 and returns at once, without ending a page or document already
  // begun, so the result does not tell which step failed.
  if (surface.OpenPrinter() != 0) return -1;
  surface.SetMainFontName(QStringLiteral("宋体"));
  if (oneJob && surface.StartDoc() != 0) return -1;
  for (int i = 0; i < pages; ++i) {
    if (!oneJob && surface.StartDoc() != 0) return -1;
    if (surface.StartPage() != 0) return -1;
    surface.DrawTextLine(40, 40, 12, 12, QStringLiteral("打印第%1页").arg(i + 1));
    surface.DrawThickLine(20, 20, 400, 20, 20);
    // EndPage succeeds with a positive value, while the other calls succeed with 0.
    if (surface.EndPage() <= 0) return -1;
    if (!oneJob && surface.EndDoc() != 0) return -1;
  }
  // With a document per page the last EndDoc has already run inside the loop, so only the single
  // job still has to be ended here.
  return oneJob ? surface.EndDoc() : 0;
}

}  // namespace

TEST(PrinterJob, DocumentsGoToTheChosenPrinterAsPdf) {
  FakeSpooler spooler{kA3Printer};
  ScriptedMessages messages;
  CPrintRX surface;
  ASSERT_EQ(PrintPages(surface, 2, true), 0);
  ASSERT_EQ(spooler.jobs.size(), 1u);
  const PrintJob& job = spooler.jobs.front();
  EXPECT_EQ(job.printer, QStringLiteral("Hall"));
  EXPECT_EQ(job.copies, 3);
  EXPECT_EQ(job.title, AppTitle());
  // Three copies still make two pages: the count of copies travels beside the document. The
  // newline in the pattern keeps a count such as 20 from matching.
  EXPECT_TRUE(spooler.jobInfo.front().contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))))
      << spooler.jobInfo.front().toStdString();
  EXPECT_TRUE(spooler.jobInfo.front().contains(QStringLiteral("842 x 1191 pts")));
  EXPECT_FALSE(QFile::exists(job.pdfPath)) << "the spooled file is not left behind";
  EXPECT_TRUE(messages.shown().empty());
  // At 600 units and 72 points to the inch, 1191 points are 714600 / 72 = 9925 units.
  EXPECT_EQ(surface.deviceHeight, 1191 * 600 / 72);
}

TEST(PrinterJob, OneJobPerPageWhenAsked) {
  FakeSpooler spooler{kA3Printer};
  CPrintRX surface;
  ASSERT_EQ(PrintPages(surface, 3, false), 0);
  ASSERT_EQ(spooler.jobs.size(), 3u);
  for (const QString& info : spooler.jobInfo)
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
}

TEST(PrinterJob, RefusedJobIsReported) {
  FakeSpooler spooler{kA3Printer};
  spooler.refuse = true;
  ScriptedMessages messages;
  CPrintRX surface;
  EXPECT_EQ(PrintPages(surface, 1, true), -1);
  // Comparing the whole list also proves that the failure is reported once, not again by a later
  // step.
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(" 打印机打开失败！ ")});
}

TEST(PrinterJob, PageOutsideADocumentFails) {
  FakeSpooler spooler{kA3Printer};
  CPrintRX surface;
  // StartDoc is left out on purpose; the failure must show both in the result and in lastError.
  ASSERT_EQ(surface.OpenPrinter(), 0);
  EXPECT_EQ(surface.StartPage(), -1);
  EXPECT_EQ(surface.lastError, 7);
}

// The printer is asked for the page the form lays out, and the job carries
// the paper chosen for it.
TEST(PrinterJob, ThePrinterIsAskedForTheFormsPageAndTheJobCarriesThePaper) {
  const struct {
    int paperIndex;
    QSizeF page;
  } cases[] = {{0, {595, 842}}, {1, {1190, 842}}, {2, {1684, 1190}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.paperIndex);
    // The paper answered differs from all three pages asked for, by a single point in the second
    // case, so a job that carried the asked page instead would fail. A new spooler per case keeps
    // each list at one entry.
    FakeSpooler spooler{PrinterChoice{QStringLiteral("Hall"), 1, QSizeF(1191, 842)}};
    CPrintRX surface;
    // Has to be set before PrintPages, which opens the printer and thereby asks for the page.
    surface.paperIndex = c.paperIndex;
    ASSERT_EQ(PrintPages(surface, 1, true), 0);
    ASSERT_EQ(spooler.pagesAsked.size(), 1u);
    EXPECT_EQ(spooler.pagesAsked.front(), c.page);
    ASSERT_EQ(spooler.jobs.size(), 1u);
    EXPECT_EQ(spooler.jobs.front().paper, QSizeF(1191, 842));
  }
}

// "Print to file" puts the job's PDF in place whole, whether the file can
// be moved there (one file system) or has to be copied (the temporary
// folder on another one): the earlier file's permissions stay, the job's
// file and no partial copy are left behind.
TEST(PrinterJob, PrintToFileReplacesTheFileWhole) {
  QTemporaryDir jobs;
  QTemporaryDir sameSystem;
  QTemporaryDir otherSystem(QStringLiteral("/dev/shm/clanbook-job-XXXXXX"));
  const struct {
    const char* name;
    QString folder;
  } cases[] = {{"same file system", sameSystem.path()}, {"other file system", otherSystem.path()}};
  // 3 MiB in a pattern that repeats every 251 bytes, a length that lines up with no power-of-two
  // block, so a block lost, repeated or swapped in copying changes the content.
  QByteArray book(3 << 20, '\0');
  for (int i = 0; i < book.size(); ++i) book[i] = char(i * 7 % 251);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // QTemporaryDir gives an empty path when its folder could not be created, as where /dev/shm
    // does not exist; that case is skipped, not failed.
    if (c.folder.isEmpty()) continue;
    const QString job = jobs.filePath(QStringLiteral("job-1.pdf"));
    const QString target = c.folder + QStringLiteral("/族谱.pdf");
    for (const auto& [path, bytes] : {std::pair{job, book}, std::pair{target, QByteArray("earlier")}}) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    }
    // Mode 0640, set on the earlier file so that the replacement can be seen to take it over.
    const QFile::Permissions kept = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(target, kept));
    ASSERT_TRUE(WriteJobToFile(job, target));
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll() == book) << "the whole job, nothing of the earlier file";
    // Qt also reports what the current user may do, in the User bits; they are masked out to leave
    // owner, group and others.
    EXPECT_EQ(QFile::permissions(target) & ~(QFile::ReadUser | QFile::WriteUser), kept);
    // Hidden files are listed too, so a temporary file with a leading dot would be noticed.
    EXPECT_EQ(QDir(c.folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("族谱.pdf")});
    QFile::remove(job);
  }
}

// A link in the chosen file's place, on either file system, is replaced by
// the job's file; the file it pointed at is left as it was.
TEST(PrinterJob, PrintToFileReplacesALinkAtTheName) {
  QTemporaryDir jobs;
  QTemporaryDir sameSystem;
  QTemporaryDir otherSystem(QStringLiteral("/dev/shm/clanbook-job-XXXXXX"));
  QTemporaryDir elsewhere;
  const QString outside = elsewhere.filePath(QStringLiteral("outside.txt"));
  const struct {
    const char* name;
    QString folder;
  } cases[] = {{"same file system", sameSystem.path()}, {"other file system", otherSystem.path()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.folder.isEmpty()) continue;
    const QString job = jobs.filePath(QStringLiteral("job-1.pdf"));
    const QString target = c.folder + QStringLiteral("/族谱.pdf");
    WriteFileBytes(job, "%PDF the job");
    // Written again for each case, so that the second starts from an intact file.
    WriteFileBytes(outside, "outside");
    ASSERT_TRUE(QFile::link(outside, target));
    ASSERT_TRUE(WriteJobToFile(job, target));
    // Reading the target alone could not tell a replaced link from one written through: both give
    // the job's bytes. This check and the one on the outside file do.
    EXPECT_FALSE(QFileInfo(target).isSymLink());
    EXPECT_EQ(ReadFileBytes(target), "%PDF the job");
    EXPECT_EQ(ReadFileBytes(outside), "outside");
    QFile::remove(job);
  }
}
