#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "platform/IniFile.h"
#include "store/TreeListData.h"
#include "styles/gua/GuaLayoutValues.h"

// A recording printer page (600 dpi) for the Gua layout, a genealogy 陈氏
// grown from (parent, name) pairs, and the values whose numbers the cases
// work out by hand: LEFT 31, RIGHT 48, TOP 100, a frame 459 wide (columns of
// 87), DIFFER 25, names 10 and spouses 8, content lines of 1.6 points as
// key.ini gives them (read into 13 printer dots when the genealogy opens),
// the Adobe flag on (the normal block's step 5).
class GuaPage : public ::testing::Test {
 protected:
  void Grow(std::initializer_list<std::pair<const char*, const char*>> members) {
    IniFile::WriteString("PRINT", "LINE_CONTENT", QStringLiteral("1.6"), ".\\key.ini");
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    for (const auto& [parent, name] : members) {
      TreeItem* item = QString::fromUtf8(parent) == u"陈氏" ? tree.Tree().GetRootItem() : Item(parent);
      ASSERT_NE(item, nullptr) << parent;
      tree.Tree().SelectItem(item);
      ASSERT_TRUE(tree.AddMember(QString::fromUtf8(name), 0));
    }
    config = tree.Config();
    config.m_nPrintAdobe = 1;
    config.m_nFan = 0;
    values.geometry.frontMargin = 31;
    values.geometry.backMargin = 48;
    values.geometry.topMargin = 100;
    values.geometry.frameWidth = 459;
    values.memberSpacing = 25;
    values.bodyFontSize = 10;
    values.spouseFontSize = 8;
    rs.surface.SetMainFontName(QStringLiteral("宋体"));
    ASSERT_EQ(rs.surface.OpenPrinter(), 0);
    rs.Clear();
  }
  TreeItem* Item(const char* name) {
    return tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), QString::fromUtf8(name));
  }

  TempWorkingFolder folder;
  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(595, 842)}};
  ScriptedMessages messages;
  CTreeListData tree;
  PrintConfig config;
  GuaLayoutValues values;
  RecordedSurface rs{0};
};
