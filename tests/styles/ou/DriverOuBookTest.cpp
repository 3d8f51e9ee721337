// clanbook-driver ou-book: the Ou-style book's print commands from the
// command line, over a small genealogy of four generations.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverOuBook.h"
#include "DriverProcess.h"
#include "PageLayout.h"
#include "PrintTestSupport.h"
#include "VisualCompare.h"
#include "platform/WorkingFolder.h"
#include "store/PictureStore.h"
#include "store/QXDataBase.h"

namespace {

struct BookCase {
  const char* what;
  QStringList options;
  QStringList pages;
};

// A PDF run tells the file it wrote, where the user named it, in one
// sentence with no comma after its "！".
TEST_F(DriverOuBook, ThePdfMessageNamesTheFileWritten) {
  for (const char* style : {"1", "3", "11"}) {
    const ProcessOutput out = Book({"--style", style});
    ASSERT_EQ(out.exitCode, 0) << style << "\n" << out.out.toStdString();
    const QString expected = QStringLiteral("box: 族谱编印|输出文件 book.pdf， 文件保存到%1目录！ ")
                                 .arg(QDir::toNativeSeparators(dir.path()));
    EXPECT_EQ(Starting(out, "box: 族谱编印|输出文件"), QStringList{expected}) << style << "\n" << out.out.toStdString();
  }
}

// Every generation begins a page; the walk follows the member tree.
TEST_F(DriverOuBook, PrintsTheGenerationsOfEachCommand) {
  const BookCase cases[] = {
      {"continuous", {}, {"page=1|文华", "page=2|德昌|失考|德明", "page=3|永安"}},
      {"隐藏失考", {"隐藏失考=1"}, {"page=1|文华", "page=2|德昌|德明", "page=3|永安"}},
      {"selected member", {"--select", "德昌"}, {"page=1|德昌", "page=2|永安"}},
      {"branch below 德昌", {"--branch", "德昌", "当前节点=0"}, {"page=1|永安"}},
      {"branch with 当前节点", {"--branch", "德昌", "当前节点=1"}, {"page=1|德昌", "page=2|永安"}},
      {"branch from the genealogy", {"--branch", "陈氏"}, {"page=1|文华", "page=2|德昌|失考|德明", "page=3|永安"}},
  };
  for (const BookCase& c : cases) {
    const ProcessOutput out = Book(c.options);
    ASSERT_EQ(out.exitCode, 0) << c.what << "\n" << out.out.toStdString();
    EXPECT_EQ(Starting(out, "page="), c.pages) << c.what << "\n" << out.out.toStdString();
    EXPECT_TRUE(out.Lines().contains(QStringLiteral("pages=%1").arg(c.pages.size()))) << c.what;
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {Pdf()}).contains(QStringLiteral("Pages:"))) << c.what;
  }
}

// The first page is a front or a back page as 打印方式选择 says, and carries
// 起始页码 either way; the members hidden by 隐藏失考 get no page record.
TEST_F(DriverOuBook, FramesAndPageRecordsFollowTheSideAndTheFirstPageNumber) {
  const ProcessOutput front = Book({"起始页码=5", "CONTENT.PRINT_PAGE=1"});
  ASSERT_EQ(front.exitCode, 0) << front.out.toStdString();
  EXPECT_EQ(Starting(front, "frame="), (QStringList{"frame=1|DrawClassicFrontFrame|5", "frame=2|DrawClassicBackFrame|6",
                                                   "frame=3|DrawClassicFrontFrame|7"}));
  EXPECT_TRUE(front.Lines().contains(QStringLiteral("record=失考|6")));
  const ProcessOutput back = Book({"打印方式选择=反面", "起始页码=5", "隐藏失考=1", "CONTENT.PRINT_PAGE=1"});
  ASSERT_EQ(back.exitCode, 0) << back.out.toStdString();
  EXPECT_EQ(Starting(back, "frame="), (QStringList{"frame=1|DrawClassicBackFrame|5", "frame=2|DrawClassicFrontFrame|6",
                                                  "frame=3|DrawClassicBackFrame|7"}));
  EXPECT_EQ(Starting(back, "record="), (QStringList{"record=文华|5", "record=德昌|6", "record=德明|6", "record=永安|7"}));
  // Without the genealogy's page-number switch no page is recorded.
  EXPECT_TRUE(Starting(Book({}), "record=").isEmpty());
  // Members of one page stand right to left.
  const QStringList at = Starting(back, "at=2|");
  ASSERT_EQ(at.size(), 2);
  EXPECT_GT(at[0].section(u'|', 2, 2).toInt(), at[1].section(u'|', 2, 2).toInt());
}

// 客户家谱's branch print lays out the customer book in its own frames (its
// continuous print stays classic); 打印图形 alone prints the classic page with
// the portraits the members have (none here); --picture-frame runs the
// generations on, one frame a page.
TEST_F(DriverOuBook, TheClassicVariantsPrintInTheirOwnFrames) {
  const QStringList classicPages{"page=1|文华", "page=2|德昌|失考|德明", "page=3|永安"};
  const QStringList classicFrames{"frame=1|DrawClassicFrontFrame|1", "frame=2|DrawClassicBackFrame|2",
                                  "frame=3|DrawClassicFrontFrame|3"};
  struct Case {
    const char* what;
    QStringList options;
    QStringList pages;
    QStringList frames;
  } cases[] = {
      // The fresh form's top band rule (100 mm) stands below the customer
      // frame's name band: the branch print takes 普通设置's.
      {"customer branch",
       {"--style", "8", "--branch", "陈氏", "TEXT_HEIGHT=30"},
       classicPages,
       {"frame=1|DrawCustomerFrontFrame|1", "frame=2|DrawCustomerBackFrame|2", "frame=3|DrawCustomerFrontFrame|3"}},
      {"customer continuous", {"--style", "8"}, classicPages, classicFrames},
      {"打印图形", {"打印图形=1"}, classicPages, classicFrames},
      {"picture frames", {"--picture-frame"}, {"page=1|文华|德昌|失考|德明|永安"}, {"frame=1|DrawPictureFrontFrame|1"}},
  };
  for (const Case& c : cases) {
    const ProcessOutput out = Book(c.options);
    ASSERT_EQ(out.exitCode, 0) << c.what << "\n" << out.out.toStdString();
    EXPECT_EQ(Starting(out, "page="), c.pages) << c.what;
    EXPECT_EQ(Starting(out, "frame="), c.frames) << c.what;
  }
  // The customer name column stands 3 points right of the classic one (no
  // column gap) and its text starts at the top margin (30 mm: 85 points),
  // the classic text below the name band. (Typed, as the preset's top
  // margin would stand over a key.ini value.)
  const QStringList options{"页面顶边距=30", "栏目间距=0", "顶部栏位置=30"};
  const QStringList customer = Starting(Book(QStringList{"--style", "8", "--branch", "陈氏"} + options), "at=1|");
  const QStringList classic = Starting(Book(QStringList{"--style", "8"} + options), "at=1|");
  ASSERT_EQ(customer.size(), 1);
  ASSERT_EQ(classic.size(), 1);
  EXPECT_EQ(customer[0].section(u'|', 2, 2).toInt(), classic[0].section(u'|', 2, 2).toInt() + 3);
  EXPECT_EQ(customer[0].section(u'|', 3, 3), QStringLiteral("85"));
  EXPECT_GT(classic[0].section(u'|', 3, 3).toInt(), 85);
}

// On either face a member with a portrait has his text set beside it,
// lower, and the next member keeps clear of it.
TEST_F(DriverOuBook, PortraitsMoveTheTextAndTheNextMemberOnEitherFace) {
  StorePortrait(QStringLiteral("德昌"));
  auto at = [](const ProcessOutput& out, const char* member) {
    for (const QString& line : Starting(out, "at=2|"))
      if (line.section(u'|', 1, 1) == QString::fromUtf8(member)) return line.section(u'|', 2, 3);
    return QString();
  };
  const ProcessOutput classic = Book({"--printer"});
  const ProcessOutput printer = Book({"--printer", "打印图形=1"});
  const ProcessOutput classicPdf = Book({});
  const ProcessOutput pdf = Book({"打印图形=1"});
  ASSERT_EQ(printer.exitCode, 0) << printer.out.toStdString();
  EXPECT_EQ(Starting(printer, "page="), Starting(classic, "page="));
  // 85 points lower (90 below the name band instead of 5).
  EXPECT_EQ(at(printer, "德昌").section(u'|', 1).toInt(), at(classic, "德昌").section(u'|', 1).toInt() + 85);
  EXPECT_LT(at(printer, "失考").section(u'|', 0, 0).toInt(), at(classic, "失考").section(u'|', 0, 0).toInt());
  ASSERT_EQ(pdf.exitCode, 0) << pdf.out.toStdString();
  EXPECT_EQ(Starting(pdf, "page="), Starting(classicPdf, "page="));
  EXPECT_EQ(at(pdf, "德昌").section(u'|', 1).toInt(), at(classicPdf, "德昌").section(u'|', 1).toInt() + 85);
  EXPECT_LT(at(pdf, "失考").section(u'|', 0, 0).toInt(), at(classicPdf, "失考").section(u'|', 0, 0).toInt());
}

// Every layout with 打印图形 (普通欧式, 家族版式, and the column layouts of
// 世代版式, 并列配偶 and the register styles) sets the member's portrait on
// the PDF page his column starts on: one picture in the PDF and in the
// page's layout record, beside his column.
TEST_F(DriverOuBook, PdfPagesCarryTheMembersPortraitWhereHisColumnStarts) {
  StorePortrait(QStringLiteral("德昌"));
  for (const char* style : {"0", "6", "7", "1", "9"}) {
    SCOPED_TRACE(std::string("style ") + style);
    QFile::remove(dir.filePath(QStringLiteral("key.ini")));
    const ProcessOutput run =
        RunDriverWithLayoutIn(dir.path(), {"ou-book", "陈氏", Pdf(), "--style", style, "--preset", "普通设置", "打印图形=1"});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    QString page;
    for (const QString& line : Starting(run, "page="))
      if (line.split(u'|').contains(QStringLiteral("德昌"))) page = line.section(u'|', 0, 0).mid(5);
    ASSERT_FALSE(page.isEmpty()) << run.out.toStdString();
    // pdfimages -list: two heading lines, then one row an image, its page first.
    const ProcessOutput images = RunProgram("pdfimages", {"-list", Pdf()});
    const QStringList rows = images.Lines().mid(2);
    ASSERT_EQ(rows.size(), 1) << images.out.toStdString() << run.out.toStdString();
    EXPECT_EQ(rows.first().simplified().section(u' ', 0, 0), page) << rows.first().toStdString();
    // The layout record: the image on that page, and on no other.
    QFile layout(Pdf() + QStringLiteral(".layout"));
    ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
    QString current;
    QStringList imagePages;
    for (const QString& line : QString::fromUtf8(layout.readAll()).split(u'\n')) {
      if (line.startsWith(QStringLiteral("page "))) current = line.section(u' ', 1, 1);
      if (line.startsWith(QStringLiteral("image "))) imagePages << current;
    }
    EXPECT_EQ(imagePages, QStringList{page});
  }
}

// 普通欧式 with 打印图形 on a PDF page: 德昌's own portrait and his wives'
// stand in the name band right of his lowered text, clear of every glyph and
// rule, as the page is blessed.
TEST_F(DriverOuBook, ThePdfPageShowsTheMembersPortraitBesideHisWives) {
  StorePortrait(QStringLiteral("德昌"));
  for (const char* wife : {"王氏", "李氏"}) ASSERT_EQ(Driver({"add-spouse", "陈氏", "德昌", wife}).exitCode, 0);
  StorePortrait(QStringLiteral("德昌王氏"));
  QFile::remove(dir.filePath(QStringLiteral("key.ini")));
  const ProcessOutput run =
      RunDriverWithLayoutIn(dir.path(), {"ou-book", "陈氏", Pdf(), "--preset", "普通设置", "打印图形=1"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  QFile file(Pdf() + QStringLiteral(".layout"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(file.readAll()));
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(pages[1].others.filter(QStringLiteral("image ")).size(), 2);
  EXPECT_TRUE(PageFaults(pages[1]).isEmpty()) << PageFaults(pages[1]).join(u'\n').toStdString();
  EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(Pdf(), 2, kVisualPageDpi), QStringLiteral("ou-portraits-pdf-page-2")));
}

// The portrait drawers alone through draw, on the genealogy of the working
// folder: the printer forms draw the stored picture (the member's own form
// none on a PDF page), the PDF placement writes it out and sets it.
TEST_F(DriverOuBook, ThePortraitDrawersDrawAloneThroughDraw) {
  StorePortrait(QStringLiteral("德昌"));
  const QString out = dir.filePath(QStringLiteral("draw.pdf"));
  const struct {
    QStringList args;
    const char* drawn;
    int images;
  } cases[] = {
      {{"draw", "--out", out, "DrawMemberPortrait", "陈氏", "德昌", "600", "600", "1100", "1280"}, "drawn=1", 1},
      {{"draw", "--out", out, "DrawMemberPortrait", "陈氏", "德明", "600", "600", "1100", "1280"}, "drawn=0", 0},
      {{"draw", "--pdf", "--out", out, "DrawMemberPortrait", "陈氏", "德昌", "600", "600", "1100", "1280"}, "drawn=0", 0},
      {{"draw", "--pdf", "--out", out, "DrawStoredMemberPortrait", "陈氏", "德昌", "600", "600", "1100", "1280"},
       "drawn=1", 1},
      {{"draw", "--out", out, "DrawSpousePortrait", "陈氏", "德昌王氏", "600", "600", "1100", "1280"}, "drawn=0", 0},
      {{"draw", "--pdf", "--out", out, "PdfPlacePortrait", "陈氏", "德昌", "100", "300"}, "drawn=1", 1},
      {{"draw", "--pdf", "--out", out, "PdfPlacePortrait", "陈氏", "德明", "100", "300"}, "drawn=0", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    QFile::remove(out);
    const ProcessOutput run = Driver(c.args);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(run.Lines().contains(QString::fromUtf8(c.drawn))) << run.out.toStdString();
    EXPECT_EQ(RunProgram("pdfimages", {"-list", out}).Lines().size(), 2 + c.images);
  }
}

// On the printer face each page is a print document of its own unless the
// book is one document; a PDF is one document.
TEST_F(DriverOuBook, PrinterDocumentsFollowTheSingleDocumentSetting) {
  EXPECT_TRUE(Book({"--printer"}).Lines().contains(QStringLiteral("jobs=1")));
  EXPECT_TRUE(Book({"--printer", "CONTENT.PRINT_ADOBE=0"}).Lines().contains(QStringLiteral("jobs=3")));
}

// 世代版式 and the register styles (配偶打印) run the generations on from
// page to page; 并列配偶 starts each generation on a page of its own under
// the classic frames. With WIFELIST "1" the spouse columns stand between a
// man and the next member; 并列配偶 always sets them.
TEST_F(DriverOuBook, TheColumnLayoutsRunOnOrStartEachGeneration) {
  for (const auto& [member, spouse] : std::initializer_list<std::pair<const char*, const char*>>{
           {"文华", "李氏"}, {"文华", "王氏"}, {"德昌", "张氏"}})
    ASSERT_EQ(Driver({"add-spouse", "陈氏", member, spouse}).exitCode, 0);
  const QStringList runOn{"page=1|文华|德昌|失考|德明|永安"};
  const BookCase cases[] = {
      {"世代版式", {"--style", "7"}, runOn},
      {"世代版式 隐藏失考", {"--style", "7", "隐藏失考=1"}, {"page=1|文华|德昌|德明|永安"}},
      {"齿录家谱输出 after 齿录页码排版", {"--style", "10", "--layout-pass"}, runOn},
      // A spouse whose column starts on a page is listed on it.
      {"并列配偶", {"--style", "1"}, {"page=1|文华|李氏|王氏", "page=2|德昌|张氏|失考|德明", "page=3|永安"}},
      {"世代版式 with WIFELIST", {"--style", "7", "PRINT.WIFELIST=1"}, {"page=1|文华|李氏|王氏|德昌|张氏|失考|德明|永安"}},
  };
  for (const BookCase& c : cases) {
    const ProcessOutput out = Book(c.options);
    ASSERT_EQ(out.exitCode, 0) << c.what << "\n" << out.out.toStdString();
    EXPECT_EQ(Starting(out, "page="), c.pages) << c.what << "\n" << out.out.toStdString();
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {Pdf()}).contains(QStringLiteral("Pages:"))) << c.what;
  }
  EXPECT_EQ(Starting(Book({"--style", "1"}), "frame="),
            (QStringList{"frame=1|DrawClassicFrontFrame|1", "frame=2|DrawClassicBackFrame|2",
                         "frame=3|DrawClassicFrontFrame|3"}));
  // The room 文华's wives take before 德昌.
  auto gap = [this](const QStringList& options) {
    const QStringList at = Starting(Book(options), "at=1|");
    return at.size() < 2 ? -1 : at[0].section(u'|', 2, 2).toInt() - at[1].section(u'|', 2, 2).toInt();
  };
  const int alone = gap({"--style", "7"});
  EXPECT_GT(alone, 0);
  EXPECT_GT(gap({"--style", "7", "PRINT.WIFELIST=1"}), alone);
}

// 家族版式: the blocks follow the member tree depth first from the selected member
// (the genealogy's own item, which has no block, when none is); listed
// spouses follow their husband; each block has its place.
TEST_F(DriverOuBook, FamilyPagesPrintTheBlocksOfTheWalk) {
  AddWives();
  const struct {
    const char* what;
    QStringList options;
    QStringList pages;
  } cases[] = {
      {"spouses listed", {"PRINT.WIFELIST=1"}, {"page=1|文华|王氏|李氏|德昌|永安|失考|德明"}},
      {"spouses in the text", {"PRINT.WIFELIST=0"}, {"page=1|文华|德昌|永安|失考|德明"}},
      {"隐藏失考", {"PRINT.WIFELIST=0", "隐藏失考=1"}, {"page=1|文华|德昌|永安|德明"}},
      {"selected member", {"PRINT.WIFELIST=0", "--select", "德昌"}, {"page=1|德昌|永安"}},
      {"branch print", {"PRINT.WIFELIST=0", "--branch", "德昌"}, {"page=1|德昌|永安"}},
  };
  for (const auto& c : cases) {
    const ProcessOutput out = Book(QStringList{"--style", "6"} + c.options);
    ASSERT_EQ(out.exitCode, 0) << c.what << "\n" << out.out.toStdString();
    EXPECT_EQ(Starting(out, "page="), c.pages) << c.what << "\n" << out.out.toStdString();
    const int blocks = int(c.pages.join(u'|').count(u'|')) - int(c.pages.size()) + 1;
    EXPECT_EQ(Starting(out, "at=").size(), blocks) << c.what;
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {Pdf()}).contains(QStringLiteral("Pages:"))) << c.what;
  }
}

// Blocks of one page stand right to left; the page records name the page
// each entry began on, none for the members 隐藏失考 leaves out; on the
// printer face the book is one print document.
TEST_F(DriverOuBook, FamilyPagesPlacesPageRecordsAndThePrinterFace) {
  AddWives();
  const ProcessOutput out = Book({"--style", "6", "PRINT.WIFELIST=1", "隐藏失考=1", "起始页码=5", "CONTENT.PRINT_PAGE=1"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  const QStringList at = Starting(out, "at=1|");
  ASSERT_EQ(at.size(), 6);
  for (int i = 1; i < at.size(); ++i)
    EXPECT_GT(at[i - 1].section(u'|', 2, 2).toInt(), at[i].section(u'|', 2, 2).toInt()) << at[i].toStdString();
  const QStringList records = Starting(out, "record=");
  EXPECT_EQ(records.size(), 4) << out.out.toStdString();
  EXPECT_TRUE(records.contains(QStringLiteral("record=文华|5")));
  EXPECT_FALSE(records.contains(QStringLiteral("record=失考|5")));

  const ProcessOutput printer = Book({"--style", "6", "--printer"});
  ASSERT_EQ(printer.exitCode, 0) << printer.out.toStdString();
  EXPECT_TRUE(printer.Lines().contains(QStringLiteral("jobs=1")));
}

// The picture-frame pages run the generations on, a label column before
// each: the member who would end a page with his taboo name (set larger
// than the form's name size) on the frame's double left rule, or whose
// label would leave no room for him, begins the next page, on both faces.
TEST(OuPictureFramePages, NoMemberStandsOnTheFramesLeftRules) {
  QTemporaryDir folder;
  ASSERT_EQ(RunDriverIn(folder.path(), {"init"}).exitCode, 0);
  ASSERT_EQ(RunDriverIn(folder.path(), {"generate", "陈氏", "40"}).exitCode, 0);
  const QString pdf = folder.filePath(QStringLiteral("frames.pdf"));
  for (const bool printer : {false, true}) {
    SCOPED_TRACE(printer ? "printer" : "PDF");
    QStringList args{"ou-book", "陈氏", pdf, "--picture-frame"};
    if (printer) args << "--printer";
    const ProcessOutput run = RunDriverWithLayoutIn(folder.path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    QFile layout(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
    const QStringList faults = DocumentFaults(ReadLayoutText(QString::fromUtf8(layout.readAll())));
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n  "
                                  << faults.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
  }
}

}  // namespace
