// scripts/check-doc-commands on small documents: a command shown in a sh
// block that no longer runs fails the check and is named by its file and
// line; what runs, and what is not a command, passes.
#include <QFile>
#include <QStringList>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes small Markdown documents into temporary folders, runs the document check on them and
// compares its exit code and printed lines. The table's documents each get a folder of their own,
// and Check starts the script there and hands back a CheckRun. The second test builds a full
// command list from the driver's own help, then spoils one entry to see it named. A document must
// be written before Check is called, because its name is passed relative to the folder the script
// runs in.
struct DocumentCase {
  const char* what;
  const char* markdown;
  int exitCode;
  const char* says;  // a line the check prints; empty: none expected
};

const DocumentCase kDocuments[] = {
    {"commands that run, on the fixture and in order",
     "# Title\n\n```sh\nclanbook-driver --dir ~/clanbook list\n"
     "cd ~/clanbook\nclanbook-driver su-book 陈氏 ~/su.pdf   # the Su book\nls ~/su.pdf\n```\n",
     0, ""},
    {"a driver command that is gone",
     "Text\n\n```sh\nclanbook-driver --dir ~/clanbook no-such-command\n```\n", 1,
     "doc.md:4: clanbook-driver --dir ~/clanbook no-such-command"},
    {"a command that fails on the fixture",
     "```sh\nclanbook-driver --dir ~/clanbook su-book 无此族谱 ~/su.pdf\n```\n", 1,
     "doc.md:2: clanbook-driver --dir ~/clanbook su-book 无此族谱 ~/su.pdf"},
    {"a refusal shown as one, with the exit it ends with",
     "```sh\nclanbook-driver --dir ~/clanbook su-book 无此族谱 ~/su.pdf   # exit 1\n```\n", 0, ""},
    {"a command said to be refused that succeeds",
     "```sh\nclanbook-driver --dir ~/clanbook list   # exit 1\n```\n", 1,
     "doc.md:2: clanbook-driver --dir ~/clanbook list   # exit 1"},
    {"a command continued on the next line",
     "```sh\nclanbook-driver --dir ~/clanbook \\\n  no-such-command\n```\n", 1,
     "doc.md:2: clanbook-driver --dir ~/clanbook no-such-command"},
    {"a script of the repository that exists is not run",
     "```sh\nscripts/test --sanitize   # builds and runs everything\nclanbook-driver help\n```\n", 0, ""},
    {"a script of the repository that is gone",
     "```sh\nscripts/no-such-script\n```\n", 1,
     "doc.md:2: scripts/no-such-script is not an executable script of the repository"},
    {"blocks of other kinds are not run",
     "```text\nclanbook-driver no-such-command\n```\n\n```sh\nclanbook-driver help\n```\n", 0, ""},
    {"the output a command shows is what it prints",
     "```sh\nclanbook-driver --dir ~/clanbook list\n#> 陈氏\nprintf 'a\\nb\\nc\\n'\n#> a\n#> c\n```\n", 0, ""},
    {"a line shown that the command does not print",
     "```sh\nclanbook-driver --dir ~/clanbook list\n#> 李氏\n```\n", 1, "  does not print: 李氏"},
    {"lines shown out of the order they are printed in",
     "```sh\nprintf 'a\\nb\\n'\n#> b\n#> a\n```\n", 1, "  does not print: a"},
    {"a shown line is a whole line, not a part of one",
     "```sh\nprintf 'pages=17\\n'\n#> pages=1\n```\n", 1, "  does not print: pages=1"},
    {"a document that shows no command",
     "# Only words\n\n    clanbook-driver indented-is-no-block\n", 1,
     "doc.md: shows no command in a ```sh block"},
};

struct CheckRun {
  // No row expects -1, so a run that timed out, did not start or crashed fails the comparison of
  // exit codes.
  int exitCode = -1;
  QStringList lines;
};

// Runs the check in `dir` on the documents written there.
CheckRun Check(const QTemporaryDir& dir, const QStringList& args) {
  QProcess check;
  // Lets the arguments name documents as plain doc.md, which is also how the expected lines begin.
  check.setWorkingDirectory(dir.path());
  check.start(QStringLiteral(CLANBOOK_SOURCE_DIR "/scripts/check-doc-commands"), args);
  CheckRun run;
  if (!check.waitForFinished(600000)) return run;
  // QProcess gives a meaningful exit code only after a normal exit, so a crash is turned into -1
  // here.
  run.exitCode = check.exitStatus() == QProcess::NormalExit ? check.exitCode() : -1;
  // The lines are not trimmed: expected texts such as "  does not print: a" match only with their
  // two leading blanks.
  run.lines = QString::fromUtf8(check.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  return run;
}

void WriteDocument(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
  QFile file(dir.filePath(name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

TEST(DocCommands, ACommandThatNoLongerRunsFailsByItsLine) {
  for (const DocumentCase& c : kDocuments) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WriteDocument(dir, QStringLiteral("doc.md"), c.markdown);
    const CheckRun run = Check(dir, {QStringLiteral(CLANBOOK_DRIVER), QStringLiteral("doc.md")});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.lines.join(u'\n').toStdString();
    // One matching line among those printed is enough, so a row can name the telling line and
    // leave out the rest. With an empty text the exit code alone decides.
    if (*c.says) {
      EXPECT_TRUE(run.lines.contains(QString::fromUtf8(c.says))) << run.lines.join(u'\n').toStdString();
    }
  }
}

// The list of commands must name every command of the driver's help: one
// left out is named.
TEST(DocCommands, TheCommandListNamesEveryCommandOfTheHelp) {
  QProcess help;
  help.start(QStringLiteral(CLANBOOK_DRIVER), {QStringLiteral("help")});
  ASSERT_TRUE(help.waitForFinished(600000));
  QByteArray everyCommand;
  // A command is taken from a help line indented by two blanks, as its first word: "  su-book
  // NAME" would add `su-book` in backquotes. Lines without the indent are passed over.
  for (const QString& line : QString::fromUtf8(help.readAllStandardOutput()).split(u'\n'))
    if (line.startsWith(QStringLiteral("  "))) everyCommand += "`" + line.trimmed().section(u' ', 0, 0).toUtf8() + "`\n";
  // The second case below removes this very entry. Were it not there, the replacement would change
  // nothing and that case would test a complete list.
  ASSERT_TRUE(everyCommand.contains("`su-book`"));
  const struct {
    const char* what;
    // In the second case the name su-book stays in the text without its backquotes, which shows
    // that a bare mention does not count as naming the command.
    QByteArray list;
    int exitCode;
    const char* says;
  } cases[] = {
      {"every command named", everyCommand, 0, ""},
      {"one left out", QByteArray(everyCommand).replace("`su-book`\n", "su-book without its quotes\n"), 1,
       "list.md: does not name the driver command su-book"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WriteDocument(dir, QStringLiteral("list.md"), c.list);
    // The script also needs a document with a runnable command, since one that shows none fails by
    // itself. This one passes, so the list alone decides the exit code.
    WriteDocument(dir, QStringLiteral("doc.md"), "```sh\nclanbook-driver help\n```\n");
    const CheckRun run = Check(dir, {QStringLiteral("--names-every-command"), QStringLiteral("list.md"),
                                     QStringLiteral(CLANBOOK_DRIVER), QStringLiteral("doc.md")});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.lines.join(u'\n').toStdString();
    if (*c.says) {
      // Stricter than the test above: the missing command must be the only line printed, so no
      // other command of the list may be reported.
      EXPECT_EQ(run.lines, QStringList{QString::fromUtf8(c.says)});
    }
  }
}

}  // namespace
