// Word documents and hostile data, damaged templates and killed writes, from
// the command line: every character of the member data reaches every
// document, a template that is no Word document is refused by name, and a
// write cut short leaves nothing the next start does not sweep away.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "../support/TestSupport.h"
#include "DriverProcess.h"
#include "WordTestSupport.h"
#include "platform/IniFile.h"
#include "word/DocxDocument.h"

namespace {

class DriverWordSafety : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  // The hidden files of the folder (relative to the working folder).
  QStringList Hidden(const QString& folder) const {
    return QDir(dir.filePath(folder)).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^\\."));
  }
  QString KeyIni() const { return QString::fromUtf8(ReadFileBytes(dir.filePath("key.ini"))); }
  // 家谱资料打印's two labels as key.ini holds them (address|burial).
  QString Labels() const {
    const QString file = dir.filePath("key.ini");
    return IniFile::GetString("EPRINT", "LIVE_ADDR", "-", file, 50) + u'|' +
           IniFile::GetString("EPRINT", "MEMORY_ADDR", "-", file, 50);
  }
  QTemporaryDir dir;
};

// Names holding the letters the print texts take for marks, and notes
// holding every mark character.
const QString kFather = QStringLiteral("Tom*李&<");
const QString kSon = QStringLiteral("T甲");
const QString kWife = QStringLiteral("T王*氏&<");
const QString kNote = QStringLiteral("Tianjin[注]*星*&<T恤>");

TEST_F(DriverWordSafety, EveryWordModeCarriesEveryCharacterOfTheData) {
  ASSERT_EQ(Driver({"add-child", "陈氏", "陈氏", kFather, "男"}).exitCode, 0);
  ASSERT_EQ(Driver({"add-child", "陈氏", kFather, kSon, "男"}).exitCode, 0);
  ASSERT_EQ(Driver({"add-spouse", "陈氏", kFather, kWife}).exitCode, 0);
  for (const QString& member : {kFather, kSon})
    ASSERT_EQ(Driver({"save-member", "陈氏", member, "memo=" + kNote, "ad=TCL公司", "guan=IT工程师"}).exitCode, 0);

  // What each mode must show whole: the names it writes, and the note where
  // the mode writes notes.
  const struct {
    const char* kind;
    QStringList names;
    bool notes;
  } modes[] = {{"tree", {kFather, kSon, kWife}, true},
               {"generations", {kFather, kSon, kWife}, true},
               {"plain", {kFather, kSon, kWife}, true},
               {"rar", {kFather, kSon, kWife}, true},
               {"wife", {kFather, kWife}, false},
               {"su3", {kFather, kSon, kWife}, false},
               {"su5", {kFather, kSon, kWife}, false},
               {"gene", {kFather, kSon}, false},
               {"rel", {kFather, kSon, kWife}, true}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.kind);
    const ProcessOutput run =
        Driver({"word-out", "--read-back", "陈氏", m.kind, dir.filePath(QStringLiteral("%1.docx").arg(m.kind)), "--select", kFather});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    const QString text = run.Lines().filter(QRegularExpression("^(p|cell)=")).join(u'\n');
    for (const QString& name : m.names)
      EXPECT_TRUE(text.contains(name)) << name.toStdString() << "\n" << text.toStdString();
    if (m.notes) {
      EXPECT_TRUE(text.contains(kNote)) << text.toStdString();
      EXPECT_TRUE(text.contains(QStringLiteral("TCL公司")) && text.contains(QStringLiteral("IT工程师")))
          << text.toStdString();
    }
  }
  // The biography of the clan-book data documents, line by line.
  const ProcessOutput bio = Driver({"biography", "陈氏", kSon});
  ASSERT_EQ(bio.exitCode, 0);
  EXPECT_EQ(bio.Lines().size(), 1) << bio.out.toStdString();
  EXPECT_TRUE(bio.out.contains(kFather) && bio.out.contains(kWife) && bio.out.contains(kNote))
      << bio.out.toStdString();
}

// The shipped template with one of its parts renamed (same length, so the
// archive stays whole): Word finds no such part.
QByteArray WithoutPart(QByteArray docx, const QByteArray& part, const QByteArray& other) {
  EXPECT_TRUE(docx.contains(part));
  docx.replace(part, other);
  return docx;
}

TEST_F(DriverWordSafety, ADamagedTemplateIsRefusedByNameAndWritesNothing) {
  const QByteArray shipped = ReadFileBytes(dir.filePath("res/temp_rel.docx"));
  ASSERT_FALSE(shipped.isEmpty());
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"NoContentTypes", WithoutPart(shipped, "[Content_Types].xml", "[Content_Typez].xml")},
      {"NoPackageRelationships", WithoutPart(shipped, "_rels/.rels", "_rels/.relz")},
      {"NoDocumentPart", WithoutPart(shipped, "word/document.xml", "word/documenz.xml")},
      {"NoStyles", WithoutPart(shipped, "word/styles.xml", "word/stylez.xml")},
      {"NotAZip", QByteArray("这不是Word文档")},
      {"Empty", QByteArray()},
      {"CutShort", shipped.left(shipped.size() / 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(dir.filePath("res/temp_rel.docx"), c.bytes);
    const ProcessOutput run = Driver({"word-out", "陈氏", "rel", dir.filePath("out.docx")});
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
    EXPECT_TRUE(run.Lines().contains(QStringLiteral("box: 族谱编印|文件已损坏，无法打开：res/temp_rel.docx")))
        << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("已生成"))) << run.out.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("file/陈氏.docx")));
  }
  QFile::remove(dir.filePath("res/temp_rel.docx"));
  const ProcessOutput missing = Driver({"word-out", "陈氏", "rel", dir.filePath("out.docx")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.Lines().contains(QStringLiteral("box: 族谱编印|文件不存在：res/temp_rel.docx")))
      << missing.out.toStdString();
}

// The Word forms' 起始世代 and 结束世代 take what every print form takes: a
// whole number from 0 to 9999; anything else is refused with the field's
// message before a label or a document is written.
TEST_F(DriverWordSafety, TheWordFormsRefuseAGenerationOutOfRangeAndWriteNothing) {
  ASSERT_EQ(Driver({"add-child", "陈氏", "陈氏", "陈父", "男"}).exitCode, 0);
  const char* badGenerations[] = {"-1", "abc", "", "10000", "2147483647", "99999999999", "1.5"};
  // generations is 家谱资料打印's generation document, rar the generation
  // range of 统谱家谱打印输出; both read the two edits.
  for (const char* kind : {"generations", "rar"}) {
    for (const QString& label : {QStringLiteral("起始世代"), QStringLiteral("结束世代")}) {
      for (const char* value : badGenerations) {
        SCOPED_TRACE(std::string(kind) + " " + label.toStdString() + "=" + value);
        const QString before = KeyIni();
        QStringList args{"word-out", "陈氏", kind, dir.filePath("out.docx"), label + u'=' + value};
        if (QString::fromUtf8(kind) == u"generations") args << "家庭住址显示=新住址";
        const ProcessOutput run = Driver(args);
        EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
        EXPECT_TRUE(run.Lines().contains(QStringLiteral("box: 族谱编印|%1设置不正确，请修改！").arg(label)))
            << run.out.toStdString();
        EXPECT_EQ(KeyIni(), before);
        EXPECT_FALSE(QFile::exists(dir.filePath("file/陈氏.docx")));
      }
    }
    const ProcessOutput taken =
        Driver({"word-out", "--read-back", "陈氏", kind, dir.filePath("out.docx"), "起始世代=0", "结束世代=9999"});
    EXPECT_EQ(taken.exitCode, 0) << kind << "\n" << taken.out.toStdString();
    EXPECT_TRUE(taken.out.contains(QStringLiteral("陈父"))) << taken.out.toStdString();
    QFile::remove(dir.filePath("file/陈氏.docx"));
  }
  // The tree document reads neither edit.
  EXPECT_EQ(Driver({"word-out", "陈氏", "tree", dir.filePath("out.docx"), "结束世代=abc"}).exitCode, 0);
}

// 家谱资料打印 writes its two labels to key.ini in one settings write: killed
// at any point, the next start finds both old or both new, never one of each.
TEST_F(DriverWordSafety, TheDataFormsLabelsAreWrittenTogetherAtEveryKillPoint) {
  ASSERT_EQ(Driver({"add-child", "陈氏", "陈氏", "陈父", "男"}).exitCode, 0);
  ASSERT_EQ(Driver({"word-out", "陈氏", "generations", dir.filePath("out.docx"), "家庭住址显示=旧住址",
                    "葬于显示=旧葬地"})
                .exitCode,
            0);
  QFile::remove(dir.filePath("file/陈氏.docx"));
  const QString before = QStringLiteral("旧住址|旧葬地");
  const QString after = QStringLiteral("新住址|新葬地");
  ASSERT_EQ(Labels(), before);
  int k = 1;
  bool sawBefore = false, sawAfter = false;
  for (;; ++k) {
    const ProcessOutput killed =
        RunDriver(QStringList{"--dir", dir.path(), "word-out", "陈氏", "generations", dir.filePath("out.docx"),
                              "家庭住址显示=新住址", "葬于显示=新葬地"},
                  ProcessOptions{QString(), {QStringLiteral("CLANBOOK_KILL_AT=%1").arg(k)}});
    if (killed.exitCode != -1) {
      EXPECT_EQ(killed.exitCode, 0) << killed.out.toStdString();
      break;
    }
    ASSERT_EQ(Driver({"list"}).exitCode, 0);
    const QString found = Labels();
    EXPECT_TRUE(found == before || found == after) << "killed at " << k << ": " << found.toStdString();
    (found == before ? sawBefore : sawAfter) = true;
    // Each kill starts from the old labels again.
    if (found == after) {
      ASSERT_EQ(Driver({"word-out", "陈氏", "tree", dir.filePath("out.docx"), "家庭住址显示=旧住址",
                        "葬于显示=旧葬地"})
                    .exitCode,
                0);
    }
  }
  EXPECT_TRUE(sawBefore && sawAfter) << "the write passed too few kill points (" << k << ")";
  EXPECT_EQ(Labels(), after);
}

TEST_F(DriverWordSafety, ADocumentNestedTwoHundredThousandLevelsDeepIsReadBack) {
  constexpr int kLevels = 200000;
  QByteArray body = "<w:p/><w:p><w:r>";
  for (int i = 0; i < kLevels; ++i) body += "<w:smartTag>";
  body += "<w:t>深处</w:t>";
  for (int i = 0; i < kLevels; ++i) body += "</w:smartTag>";
  body += "</w:r></w:p>";
  std::optional<DocxDocument> deep = DocxDocument::FromBodyXml(body);
  ASSERT_TRUE(deep.has_value());
  ASSERT_TRUE(deep->Save(dir.filePath("res/temp_rel.docx")));
  ASSERT_EQ(Driver({"add-child", "陈氏", "陈氏", "陈父", "男"}).exitCode, 0);
  const ProcessOutput run = Driver({"word-out", "--read-back", "陈氏", "rel", dir.filePath("out.docx")});
  ASSERT_EQ(run.exitCode, 0) << run.out.right(2000).toStdString();
  EXPECT_TRUE(run.Lines().contains(QStringLiteral("p=深处"))) << run.out.right(2000).toStdString();
}

TEST_F(DriverWordSafety, TheNextStartSweepsTheTemporariesOfAKilledWrite) {
  ASSERT_EQ(Driver({"add-child", "陈氏", "陈氏", "陈父", "男"}).exitCode, 0);
  // The command writes file/陈氏.docx through a temporary; a kill at each of
  // its points never leaves a document cut short under the final name.
  int k = 1;
  for (;; ++k) {
    const ProcessOutput killed = RunDriver(QStringList{"--dir", dir.path(), "word-out", "陈氏", "rel", dir.filePath("out.docx")},
                                           ProcessOptions{QString(), {QStringLiteral("CLANBOOK_KILL_AT=%1").arg(k)}});
    if (killed.exitCode != -1) {
      EXPECT_EQ(killed.exitCode, 0);
      break;
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("file/陈氏.docx")));
    EXPECT_FALSE(Hidden("file").isEmpty()) << "killed at " << k;
    ASSERT_EQ(Driver({"list"}).exitCode, 0);
    EXPECT_EQ(Hidden("file"), QStringList()) << "killed at " << k;
  }
  EXPECT_GE(k, 2);
  EXPECT_TRUE(DocxDocument::Load(dir.filePath("file/陈氏.docx")).has_value());

  // The temporaries of both folders a document is written to, libzip's own
  // beside them too; other hidden files and the documents stay.
  const QStringList left = {"file/.陈氏.docx.AbC123", "file/.陈氏.docx.AbC123.xYz789", ".陈氏.docx.Qwe456"};
  const QStringList kept = {"file/.keep", "file/.陈氏.docx", "file/陈氏.docx", ".陈氏.docx.bak"};
  for (const QString& name : left + kept)
    if (!QFile::exists(dir.filePath(name))) WriteFileBytes(dir.filePath(name), "x");
  // A writer of another copy holds the folder: its temporary may be one of
  // them, so nothing of that folder goes.
  const int held = ::open(QFile::encodeName(dir.filePath("file")).constData(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_SH), 0);
  ASSERT_EQ(Driver({"list"}).exitCode, 0);
  EXPECT_TRUE(QFile::exists(dir.filePath("file/.陈氏.docx.AbC123")));
  EXPECT_FALSE(QFile::exists(dir.filePath(".陈氏.docx.Qwe456")));
  ::close(held);
  ASSERT_EQ(Driver({"list"}).exitCode, 0);
  for (const QString& name : left) EXPECT_FALSE(QFile::exists(dir.filePath(name))) << name.toStdString();
  for (const QString& name : kept) EXPECT_TRUE(QFile::exists(dir.filePath(name))) << name.toStdString();
}

}  // namespace
