// Member texts as a family types them (a Latin "T", brackets, braces, "@",
// "&", Latin words and an e-mail address) in the Ou books that set them in
// horizontal table rows and on the picture-frame pages, on both faces: no
// glyph stands on another or on a rule, and the characters the print texts
// use as marks print as themselves.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "MarkCharactersGenealogy.h"
#include "PageLayout.h"
#include "StartedGenealogy.h"

namespace {

struct MarkBook {
  const char* what;
  QStringList options;  // after GENEALOGY OUT.pdf
  bool everyMark = true;  // the book prints every memo whole: each mark as often as typed
};

const MarkBook kBooks[] = {
    {"Ou style 3 (表格版式)", {"--style", "3"}},
    {"Ou style 4 (表格配偶)", {"--style", "4"}},
    {"Ou style 11 (横排齿录排版)", {"--style", "11"}},
    {"Ou style 12 (横排齿录输出)", {"--style", "12", "--layout-pass"}},
    {"Ou style 13 (表格世代)", {"--style", "13"}},
    {"Ou picture frame", {"--picture-frame", "地址=福建晋江安海镇"}},
};

TEST(MarkCharactersBooks, LatinWordsAndMarkCharactersPrintWholeAndApart) {
  QTemporaryDir folder;
  ASSERT_TRUE(MakeStartedGenealogy(QStringLiteral("mark-characters"), folder.path(), &MarkCharactersGenealogy::Make));
  QString memos;
  for (int k = 0; k < MarkCharactersGenealogy::Members().size(); ++k) memos += MarkCharactersGenealogy::Memo(k);
  for (const MarkBook& book : kBooks) {
    for (const bool printer : {false, true}) {
      const std::string what = std::string(book.what) + (printer ? ", printer" : ", PDF");
      RestoreNewFolderKeys(folder.path());
      const QString pdf = QDir(folder.path()).filePath(QStringLiteral("book.pdf"));
      QFile::remove(pdf + QStringLiteral(".layout"));
      QStringList args{"ou-book", MarkCharactersGenealogy::Name(), pdf, "--preset", "普通设置"};
      args += book.options;
      if (printer) args << QStringLiteral("--printer");
      const ProcessOutput run = RunDriverWithLayoutIn(folder.path(), args);
      ASSERT_EQ(run.exitCode, 0) << what << "\n" << run.out.right(600).toStdString();
      QFile layout(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(layout.open(QIODevice::ReadOnly)) << what;
      std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(layout.readAll()));
      ASSERT_FALSE(pages.empty()) << what;
      // A layout pass printed before the book is a draft of it: the book is
      // the last job's pages.
      static const QRegularExpression printed(QStringLiteral("(?m)^pages=(\\d+)$"));
      if (const QRegularExpressionMatch m = printed.match(run.out); m.hasMatch() && m.captured(1).toInt() > 0 &&
                                                                   size_t(m.captured(1).toInt()) < pages.size())
        pages.erase(pages.begin(), pages.end() - m.captured(1).toInt());
      if (book.everyMark) {
        for (const QChar mark : QStringLiteral("[]{}@&"))
          EXPECT_EQ(DrawnGlyphCount(pages, mark), int(memos.count(mark))) << what << ": " << QString(mark).toStdString();
      }
      const QStringList faults = DocumentFaults(pages);
      EXPECT_TRUE(faults.isEmpty()) << what << ", " << faults.size() << " faults:\n  "
                                    << faults.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
    }
  }
}

// The picture frame's taboo mark is one red 讳 over each member's name,
// never braces around it.
TEST(MarkCharactersBooks, ThePictureFrameMarksEachNameWithARedTabooGlyph) {
  QTemporaryDir folder;
  ASSERT_TRUE(MakeStartedGenealogy(QStringLiteral("mark-characters"), folder.path(), &MarkCharactersGenealogy::Make));
  for (const bool printer : {false, true}) {
    RestoreNewFolderKeys(folder.path());
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("frame.pdf"));
    QStringList args{"ou-book", MarkCharactersGenealogy::Name(), pdf, "--preset", "普通设置", "--picture-frame"};
    if (printer) args << QStringLiteral("--printer");
    const ProcessOutput run = RunDriverWithLayoutIn(folder.path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
    QFile layout(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
    int red = 0;
    for (const LaidPage& p : ReadLayoutText(QString::fromUtf8(layout.readAll())))
      for (const LaidText& t : p.texts)
        if (t.text == u"讳" && t.colour == QColor(255, 0, 0)) ++red;
    // One a member (again over a text carried to the next page); the
    // memo's own "{讳}" prints black with its braces.
    EXPECT_GE(red, MarkCharactersGenealogy::Members().size()) << (printer ? "printer" : "PDF");
  }
}

}  // namespace
