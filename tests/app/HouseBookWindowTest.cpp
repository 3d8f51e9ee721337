// 苏式客户家谱( 印刷厂版本 ) (command 33098) from the real main window,
// offscreen, into a PDF: the form opens with its print commands enabled
// and 连续打印's 打印输出 writes the book.
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "StoredMembers.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "shell/CommandIds.h"
#include "store/TreeListData.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "styles/sujp/dialog/DialogPrintSuJiapu.h"

namespace {

// 普通设置 chosen in the form's preset list.
void ChooseHouseBookPreset(CDialogPrint_su_jiapu* dialog) {
  emit dialog->Item<QComboBox>(kSjPresetCombo)->activated(0);
}

class HouseBookWindow : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(app_.InitInstance()); }
  CMainFrame* Frame() { return app_.MainFrame(); }
  CTreeListData& Tree() { return Frame()->TreePane()->TreeData(); }
  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  CappApp app_;
};

// The form's own geometry (a frame over a metre wide, made for a printing
// house's sheets) does not stand on the A3 PDF page: the print names the
// field and writes nothing. 普通设置 brings the frame onto the page and the
// same button writes the book.
TEST_F(HouseBookWindow, TheCustomerBookPrintsIntoThePdf) {
  ASSERT_TRUE(Tree().CreateGenealogy(QStringLiteral("陈氏")));
  ASSERT_TRUE(Tree().OpenGenealogy(QStringLiteral("陈氏"), Tree().OpenOptions()));
  AddStoredMembers(Tree(), {{"陈氏", "文华"}, {"文华", "德昌"}, {"文华", "德明"}, {"德昌", "永安"}});
  Tree().Config().m_nPrintPdf = 1;
  Tree().Tree().SelectItem(Tree().Tree().GetRootItem());
  messages_.clear();
  messages_.Answer(IDOK);  // the refusal
  messages_.Answer(IDOK);  // 默认参数设置？
  bool enabled = false, refusedWithoutFile = false;
  const QString pdf = folder_.file(QStringLiteral("file/app.pdf"));
  const auto answer = AnswerNextDialog(IDCANCEL, [&](QDialog* d) {
    auto* dialog = dynamic_cast<CDialogPrint_su_jiapu*>(d);
    if (!dialog) return;
    enabled = dialog->GetDlgItem(kSjPrintContinuous)->isEnabled() && dialog->GetDlgItem(kSjPrintBranch)->isEnabled();
    dialog->SendCommand(kSjPrintContinuous);
    refusedWithoutFile = !QFile::exists(pdf);
    ChooseHouseBookPreset(dialog);
    dialog->SendCommand(kSjPrintContinuous);
  });
  ASSERT_TRUE(Frame()->SendCommand(ID_SU_JIAPU_CUSTOMER));
  EXPECT_TRUE(enabled);
  EXPECT_TRUE(refusedWithoutFile);
  EXPECT_EQ(messages_.texts(), QStringList({"页面宽度设置不正确，请修改！", "默认参数设置？",
                                            "输出文件 app.pdf， 文件保存到file目录！ "}));
  EXPECT_TRUE(ReadFileBytes(pdf).startsWith("%PDF"));
}

// The text of a PDF in drawing order, without blanks: a vertical column
// reads as one word.
QString HouseBookPdfText(const QString& path) {
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
  if (!text.waitForFinished(60000) || text.exitCode() != 0) return {};
  return QString::fromUtf8(text.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
}

// 连续打印 with no member selected in the tree (the genealogy was left with
// none) prints the whole genealogy from its root, exactly as with the
// genealogy's own item selected: every member, and no message but the file's.
TEST_F(HouseBookWindow, AContinuousPrintWithNothingSelectedPrintsTheWholeGenealogy) {
  ASSERT_TRUE(Tree().CreateGenealogy(QStringLiteral("陈氏")));
  ASSERT_TRUE(Tree().OpenGenealogy(QStringLiteral("陈氏"), Tree().OpenOptions()));
  AddStoredMembers(Tree(), {{"陈氏", "文华"}, {"文华", "德昌"}, {"文华", "德明"}, {"德昌", "永安"}, {"永安", "世杰"}});
  Tree().Config().m_nPrintPdf = 1;
  const QString pdf = folder_.file(QStringLiteral("file/app.pdf"));
  QString texts[2];
  for (const bool none : {true, false}) {
    Tree().Tree().SelectItem(none ? nullptr : Tree().Tree().GetRootItem());
    QFile::remove(pdf);
    messages_.clear();
    messages_.Answer(IDOK);  // 默认参数设置？
    const auto answer = AnswerNextDialog(IDCANCEL, [](QDialog* d) {
      auto* dialog = dynamic_cast<CDialogPrint_su_jiapu*>(d);
      if (!dialog) return;
      ChooseHouseBookPreset(dialog);
      dialog->SendCommand(kSjPrintContinuous);
    });
    ASSERT_TRUE(Frame()->SendCommand(ID_SU_JIAPU_CUSTOMER));
    EXPECT_EQ(messages_.texts(), QStringList({"默认参数设置？", "输出文件 app.pdf， 文件保存到file目录！ "})) << none;
    texts[none ? 0 : 1] = HouseBookPdfText(pdf);
  }
  for (const char* name : {"文华", "德昌", "德明", "永安", "世杰"})
    EXPECT_TRUE(texts[0].contains(QString::fromUtf8(name))) << name;
  EXPECT_EQ(texts[0], texts[1]);
}

}  // namespace
