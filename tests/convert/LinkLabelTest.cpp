/*
 * Checks three layers of opening a link: the message for each error code, the splitting of a
 * BROWSER value into commands, and the label widget that uses both. The first two are plain
 * function calls without a window. The widget tests share a fixture that swaps the label's static
 * URL opener for one that records the URL and answers with a flag. A click therefore goes to that
 * opener first, and when it answers false, to the BROWSER commands, and ends in either a visited
 * link or one message.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "convert/dialog/LinkLabel.h"
#include "convert/LinkTarget.h"
#include "TestSupport.h"

namespace {

// Code 0 is an error here too, not success. A code without a text of its own, negative ones
// included, is shown as a number in the message. The line breaks and the space at the end of the
// text for 26 are part of what is compared.
TEST(LinkTarget, OpenErrorMessages) {
  struct Case {
    int code;
    const char* text;
  } cases[] = {
      {0, "The operating system is out\nof memory or resources."},
      {2, "The specified file was not found."},
      {26, "A sharing violation occurred. "},
      {31, "There is no application associated\nwith the given filename extension."},
      {42, "Unknown Error (42) occurred."},
      {-1, "Unknown Error (-1) occurred."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LinkOpenErrorMessage(c.code),
              QStringLiteral("Unable to open hyperlink:\n\n") + QString::fromUtf8(c.text))
        << c.code;
}

// BROWSER as Linux desktops read it: browsers separated by colons, tried in
// order; %s is the target, %% a percent sign; without %s the target comes last.
TEST(LinkTarget, BrowserCommandsFollowTheBrowserVariablesConvention) {
  const QString target = QStringLiteral("https://example.org/x");
  // Each inner list is one command, the program first and then its arguments; the outer list keeps
  // the order in which they are tried.
  struct Case {
    const char* variable;
    QList<QStringList> commands;
  } cases[] = {
      {"firefox", {{"firefox", "https://example.org/x"}}},
      {"browser --new %s --x", {{"browser", "--new", "https://example.org/x", "--x"}}},
      {"w3m:lynx %s", {{"w3m", "https://example.org/x"}, {"lynx", "https://example.org/x"}}},
      {"\"/opt/my browser/run\" --url=%s", {{"/opt/my browser/run", "--url=https://example.org/x"}}},
      {"show 100%% %s", {{"show", "100%", "https://example.org/x"}}},
      {"::browser:", {{"browser", "https://example.org/x"}}},
      {"browser \"%1\"", {{"browser", "%1", "https://example.org/x"}}},  // %1 is no placeholder here
      {"", {}},
  };
  // Empty parts between colons give no command, so "::browser:" yields one and an empty variable
  // yields none. Quotes hold a path with a space together and are dropped from the result.
  for (const Case& c : cases)
    EXPECT_EQ(BrowserCommands(QString::fromUtf8(c.variable), target), c.commands) << c.variable;
}

class LinkLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The opener is static, so it outlives the test. The lambda captures this fixture, which is
    // why TearDown must put the previous opener back before the fixture is destroyed.
    previous_ = CLinkLabel::SetUrlOpener([this](const QUrl& url) {
      opened_ << url;
      return opens_;
    });
    browser_ = qgetenv("BROWSER");
    // With BROWSER unset, a refused open has no command to fall back on, whatever the machine
    // running the tests has configured.
    qunsetenv("BROWSER");
  }
  void TearDown() override {
    CLinkLabel::SetUrlOpener(previous_);
    if (!browser_.isEmpty()) qputenv("BROWSER", browser_);
  }
  // Tests create their labels as local children of this widget, so each label is destroyed first
  // and takes itself off the parent.
  QWidget parent_;
  QList<QUrl> opened_;
  // What the recording opener answers; false sends the click on to the BROWSER commands.
  bool opens_ = true;
  CLinkLabel::UrlOpener previous_;
  QByteArray browser_;
};

TEST_F(LinkLabelTest, TextAndTargetFillEachOther) {
  CLinkLabel fromText(QStringLiteral("https://a.example"), &parent_);
  fromText.PreSubclassWindow();
  EXPECT_EQ(fromText.target(), QStringLiteral("https://a.example"));
  EXPECT_EQ(fromText.toolTip(), QStringLiteral("https://a.example"));

  // The other direction: an empty text is filled from the target.
  CLinkLabel fromTarget(QString(), &parent_);
  fromTarget.SetTarget(QStringLiteral("https://b.example"));
  fromTarget.PreSubclassWindow();
  EXPECT_EQ(fromTarget.text(), QStringLiteral("https://b.example"));
  EXPECT_TRUE(fromTarget.font().underline());
}

TEST_F(LinkLabelTest, FitToTextKeepsTheAlignedEdge) {
  struct Case {
    Qt::Alignment alignment;
    const char* edge;
  } cases[] = {{Qt::AlignLeft, "left"}, {Qt::AlignRight, "right"}, {Qt::AlignHCenter, "centre"}};
  for (const Case& c : cases) {
    CLinkLabel link(QStringLiteral("短"), &parent_);
    link.setAlignment(c.alignment | Qt::AlignTop);
    // The label covers x from 100 to 399 and is far wider than its one character, so fitting has
    // to shrink it and the edge that stays put can be told from the others.
    link.setGeometry(100, 50, 300, 40);
    link.FitToText();
    const int width = QFontMetrics(link.font()).horizontalAdvance(QStringLiteral("短"));
    EXPECT_EQ(link.width(), width) << c.edge;
    EXPECT_EQ(link.y(), 50) << c.edge;
    EXPECT_EQ(link.height(), QFontMetrics(link.font()).height()) << c.edge;
    if (c.alignment == Qt::AlignLeft) {
      EXPECT_EQ(link.x(), 100);
    } else if (c.alignment == Qt::AlignRight) {
      // QRect::right() is x + width - 1, so 100 + 300 - 1 = 399.
      EXPECT_EQ(link.geometry().right(), 399);
    } else if (c.alignment == Qt::AlignHCenter) {
      // The centre is a whole number, so an odd or even text width may move it by one pixel.
      EXPECT_NEAR(link.geometry().center().x(), 250, 1);
    }
  }
  // With fitting switched off, FitToText must leave the width as it was set.
  CLinkLabel fixed(QStringLiteral("短"), &parent_);
  fixed.setGeometry(10, 10, 300, 40);
  fixed.SetFitToText(false);
  fixed.FitToText();
  EXPECT_EQ(fixed.width(), 300);
}

TEST_F(LinkLabelTest, AClickOpensTheTargetAndMarksTheLinkVisited) {
  CLinkLabel link(QStringLiteral("年号"), &parent_);
  link.SetTarget(QStringLiteral("mailto:someone@example.org"));
  parent_.show();
  ScriptedMessages messages;
  QTest::mouseClick(&link, Qt::LeftButton);
  ASSERT_EQ(opened_.size(), 1);
  EXPECT_EQ(opened_[0], QUrl(QStringLiteral("mailto:someone@example.org")));
  EXPECT_TRUE(link.visited());
  EXPECT_EQ(link.palette().color(QPalette::WindowText), CLinkLabel::VisitedColor());
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(LinkLabelTest, ATargetThatCannotBeOpenedIsReportedAndStaysUnvisited) {
  opens_ = false;
  CLinkLabel link(QStringLiteral("https://c.example"), &parent_);
  link.PreSubclassWindow();
  parent_.show();
  ScriptedMessages messages;
  QTest::mouseClick(&link, Qt::LeftButton);
  EXPECT_FALSE(link.visited());
  EXPECT_EQ(link.palette().color(QPalette::WindowText), CLinkLabel::LinkColor());
  // The opener refused and there was no browser to try, which counts as a missing association, not
  // as a program that was not found.
  EXPECT_EQ(messages.texts(), QStringList{LinkOpenErrorMessage(kLinkNoAssociation)});
  EXPECT_EQ(messages.shown()[0].caption, QStringLiteral("Convert"));
}

TEST_F(LinkLabelTest, WhenTheDesktopCannotOpenItTheBrowsersAreTriedInOrder) {
  opens_ = false;
  struct Case {
    const char* browser;
    bool visited;
    int code;  // of the message, when one shows
  } cases[] = {
      {"/nonexistent/browser:true %s", true, 0},
      {"/nonexistent/a:/nonexistent/b %s", false, kLinkProgramNotFound},
  };
  // In the first case the missing program is passed over and "true" starts, so the link counts as
  // visited and no message shows. In the second no program can be started, and one message covers
  // both attempts.
  for (const Case& c : cases) {
    qputenv("BROWSER", c.browser);
    CLinkLabel link(QStringLiteral("https://d.example"), &parent_);
    link.PreSubclassWindow();
    ScriptedMessages messages;
    parent_.show();
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_EQ(link.visited(), c.visited) << c.browser;
    EXPECT_EQ(messages.texts(),
              c.visited ? QStringList() : QStringList{LinkOpenErrorMessage(c.code)})
        << c.browser;
  }
  // TearDown only writes back a value that was set before the test, so without this line the last
  // case's BROWSER could leak into later tests.
  qunsetenv("BROWSER");
}

}  // namespace
