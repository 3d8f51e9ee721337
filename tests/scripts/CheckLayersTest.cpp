// scripts/check-layers on a small source tree: each include that reaches
// above its layer is named with its file, line and reason; the others pass.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the layer script as a child process on a temporary source tree and compares its exit code
// and printed lines with a table. A row of the table becomes one file holding one include, so its
// reason is the whole verdict on that file. One test writes all rows and expects just the reports
// of the bad ones; another writes only the good rows and expects silence; the last uses a folder
// that no row has. Files must be written before Run, since the script is given only the root of
// the tree and reads what lies there.
struct IncludeCase {
  const char* file;     // below the source folder
  const char* include;  // the include line as written
  const char* reason;   // what the check says; empty when the include is fine
};

// Two tests share these rows. A row's path must be unique: Write replaces a file of the same name,
// so a second row on one path would wipe out the first and its expected report would be missing.
const IncludeCase kCases[] = {
    // Each layer reaches down.
    {"store/Rows.cpp", "#include \"platform/IniFile.h\"", ""},
    {"booktext/Words.cpp", "#include \"store/GenealogyData.h\"", ""},
    {"settings/Form.cpp", "#include \"store/TreeListData.h\"", ""},
    {"shell/Steps.cpp", "#include \"booktext/BookText.h\"", ""},
    {"styles/su/Page.cpp", "#include \"print/PrintRX.h\"", ""},
    {"styles/ou/Page.cpp", "#include \"booktext/BookText.h\"", ""},
    {"app/Frame.cpp", "#include \"shell/CommandRouter.h\"", ""},
    {"app/Frame2.cpp", "#include \"tree/TreeList.h\"", ""},
    {"tree/Tree.cpp", "#include \"app/MainFrame.h\"", ""},
    {"convert/Era.cpp", "#include \"platform/NumberParse.h\"", ""},
    {"store/Moc.cpp", "#include \"Moc.moc\"", ""},
    // Windows where windows belong.
    {"app/View.cpp", "#include <QWidget>", ""},
    {"tree/View.cpp", "#include <QtWidgets/QTreeWidget>", ""},
    {"print/dialog/Chooser.cpp", "#include <QPrintDialog>", ""},
    {"print/dialog/Chooser2.cpp", "#include \"print/PrintRX.h\"", ""},
    {"platform/dialog/Units.cpp", "#include <QDialog>", ""},
    {"convert/program/main.cpp", "#include <QApplication>", ""},
    {"store/Text.cpp", "#include <QString>", ""},
    {"shell/Colours.cpp", "#include <QColor>", ""},
    // Reaching up.
    {"platform/Up.cpp", "#include \"store/QXDataBase.h\"", "platform may not include store"},
    {"store/Up.cpp", "#include \"app/MainFrame.h\"", "store may not include app"},
    {"booktext/Up.cpp", "#include \"shell/MenuLayout.h\"", "booktext may not include shell"},
    {"print/Up.cpp", "#include \"store/QXDataBase.h\"", "print may not include store"},
    {"styles/su/Up.cpp", "#include \"shell/CommandIds.h\"", "styles may not include shell"},
    {"shell/Up.cpp", "#include \"tree/TreeList.h\"", "shell may not include tree"},
    {"convert/Up.cpp", "#include \"store/Pinyin.h\"", "convert may not include store"},
    // The walkers of text and the page kit stay below the styles, the chart and the settings.
    {"flows/Walk.cpp", "#include \"print/PrintRX.h\"", ""},
    {"pages/Kit.cpp", "#include \"booktext/BookText.h\"", ""},
    {"flows/Style.cpp", "#include \"styles/su/SuBook.h\"", "flows may not include styles"},
    {"flows/Chart.cpp", "#include \"chart/ChartLayout.h\"", "flows may not include chart"},
    {"flows/Settings.cpp", "#include \"settings/PrintSettings.h\"", "flows may not include settings"},
    {"pages/Settings.cpp", "#include \"settings/PrintSettings.h\"", "pages may not include settings"},
    {"booktext/Chart.cpp", "#include \"chart/ChartLayout.h\"", "booktext may not include chart"},
    // The shared layout engines sit on the page kit and the flows, below every style.
    {"vertical/Band.cpp", "#include \"flows/OuFlows.h\"", ""},
    {"vertical/Page.cpp", "#include \"pages/PageNumber.h\"", ""},
    {"oucolumns/Column.cpp", "#include \"flows/OuFlows.h\"", ""},
    {"styles/a3su/Run.cpp", "#include \"vertical/SuLayoutDriver.h\"", ""},
    {"styles/a3ou/Run.cpp", "#include \"oucolumns/OuColumnContext.h\"", ""},
    {"vertical/Form.cpp", "#include \"settings/PrintSettings.h\"", "vertical may not include settings"},
    {"vertical/Style.cpp", "#include \"styles/su/SuBookRun.h\"", "vertical may not include styles"},
    {"oucolumns/Style.cpp", "#include \"styles/ou/OuPageRun.h\"", "oucolumns may not include styles"},
    // A style includes its own folder, its dialogs included, and no other style.
    {"styles/su/Own.cpp", "#include \"styles/su/SuBookRun.h\"", ""},
    {"styles/su/dialog/Own.cpp", "#include \"styles/su/SuBookRun.h\"", ""},
    {"styles/a3su/Other.cpp", "#include \"styles/su/SuFrames.h\"", "style a3su may not include style su"},
    {"styles/a3ou/Other.h", "#include \"styles/ou/OuColumnContext.h\"", "style a3ou may not include style ou"},
    {"styles/gua/dialog/Other.cpp", "#include \"styles/su/dialog/DialogPrintSu.h\"", "style gua may not include style su"},
    // Windows outside window folders.
    {"store/Window.cpp", "#include <QWidget>", "window headers only in app, tree, dialog/ and program/ folders"},
    {"shell/Window.h", "#include <QtWidgets/QLabel>", "window headers only in app, tree, dialog/ and program/ folders"},
    {"booktext/Window.cpp", "#include <QPrinter>", "window headers only in app, tree, dialog/ and program/ folders"},
    {"print/Window.cpp", "#include \"print/dialog/Chooser.h\"", "window-free code includes a window header"},
    // An include without its folder.
    {"platform/Bare.cpp", "#include \"IniFile.h\"", "an include names its folder"},
    // The print code reads the genealogy through its read side, dialogs too.
    {"booktext/Tree.cpp", "#include \"store/TreeListData.h\"", "booktext reads the genealogy through store/GenealogyData.h"},
    {"styles/su/Tree.cpp", "#include \"store/TreeListData.h\"", "styles reads the genealogy through store/GenealogyData.h"},
    {"chart/dialog/Tree.cpp", "#include \"store/TreeListData.h\"", "chart reads the genealogy through store/GenealogyData.h"},
};

class CheckLayers : public ::testing::Test {
 protected:
  // Stays void because ASSERT_TRUE can only return from a void function. A failure leaves this
  // helper alone: the test is marked failed, but the caller goes on with its next row.
  void Write(const QString& relative, const QByteArray& text) {
    const QString path = dir_.filePath(relative);
    // QFile does not create folders, so a path such as styles/su/dialog/Own.cpp needs its parents
    // made first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is flushed and closed when it goes out of scope at the end of Write, so the script
    // started later reads the full text.
    file.write(text);
  }
  // Returns the exit code and fills lines with the non-empty lines of standard output; words on
  // standard error are not in them. The wait is checked with EXPECT_TRUE since a function that
  // returns a value cannot use ASSERT_TRUE.
  int Run(QStringList* lines) {
    QProcess check;
    check.start(QStringLiteral(CLANBOOK_SOURCE_DIR "/scripts/check-layers"), {dir_.path()});
    EXPECT_TRUE(check.waitForFinished(60000));
    *lines = QString::fromUtf8(check.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return check.exitCode();
  }
  // A fresh folder for each test, as the framework builds a new fixture object every time. The bad
  // rows written by one test therefore cannot reach the test that expects a tree without reports.
  QTemporaryDir dir_;
};

// Works in both directions: a bad include that is not reported and a good one that is reported
// both make the sets differ.
TEST_F(CheckLayers, NamesEveryIncludeAboveItsLayerAndNothingElse) {
  // A set, because the order in which the script walks the folders is no part of the test; a line
  // printed twice counts once.
  QSet<QString> expected;
  for (const IncludeCase& c : kCases) {
    // The include on line 3, below a comment and a header guard.
    Write(QString::fromUtf8(c.file), QByteArray("// a file\n#pragma once\n") + c.include + "\n");
    // An empty reason is a string whose first character is the terminating zero, so the test is
    // false for it. For store/Up.cpp the line built here is: store/Up.cpp:3: #include
    // "app/MainFrame.h" (store may not include app).
    if (*c.reason)
      expected << QStringLiteral("%1:3: %2 (%3)").arg(QString::fromUtf8(c.file), QString::fromUtf8(c.include),
                                                      QString::fromUtf8(c.reason));
  }
  QStringList lines;
  // One exit code stands for the whole tree: it is 1 although many of the rows are fine.
  EXPECT_EQ(Run(&lines), 1);
  EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()), expected) << lines.join(u'\n').toStdString();
}

// Guards the exit code 0, which the mixed tree above can never give. The include stands on the
// file's first line here, with no comment or guard before it.
TEST_F(CheckLayers, ATreeThatKeepsItsLayersPasses) {
  for (const IncludeCase& c : kCases)
    if (!*c.reason) Write(QString::fromUtf8(c.file), QByteArray(c.include) + "\n");
  QStringList lines;
  EXPECT_EQ(Run(&lines), 0);
  EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
}

// The include itself is harmless, as the store/Text.cpp row shows, so the folder is the only cause
// for a report. That report carries no line number, since it concerns the folder and not an
// include.
TEST_F(CheckLayers, AFolderWithoutALayerIsNamed) {
  Write(QStringLiteral("gadgets/Thing.h"), "#include <QString>\n");
  QStringList lines;
  EXPECT_EQ(Run(&lines), 1);
  EXPECT_EQ(lines, QStringList{QStringLiteral("gadgets/Thing.h: folder gadgets has no layer (give it one in "
                                              "scripts/check-layers)")});
}

}  // namespace
