// The drivers and page bodies of the A3 Ou-style book on a recording
// printer page: where a print starts, the walk's order, the family walk
// without the genealogy's root, recorded pages and a text that can never fit.
#include "A3OuBlockPage.h"
#include "booktext/BookText.h"
#include "styles/a3ou/A3OuDrivers.h"
#include "styles/a3ou/A3OuOutputSettings.h"
#include "styles/a3ou/A3OuPageBodies.h"
#include "styles/a3ou/A3OuPageRun.h"
#include "flows/MemberHelpers.h"

namespace {

// A stand-in A3 body flow written with the flows' outputs: it gets its x and
// text, writes the overflow code and the remainder and gives its last x.
A3OuBlockDraws::Flow A3OuStandIn(std::function<int(int x, const QString& text, int* overflow, QString* remainder)> f) {
  return [f = std::move(f)](CPrintRX&, FlowArgs a) {
    FlowOutcome out;
    out.result = f(a.x, a.text, &out.code, &out.remainder);
    return out;
  };
}

class A3OuDrivers : public A3OuBlockPage {
 protected:
  A3OuDrivers() {
    settings.tree = &family.tree;
    settings.genealogyName = QStringLiteral("陈氏");
    settings.lowestGeneration = 1;
    settings.highestGeneration = 3;
    A3OuLayoutValues& l = settings.layout;
    l.geometry = {.topMargin = 130, .frontMargin = 85, .backMargin = 85, .frameWidth = 992, .frameBottom = 780};
    l.topBandPos = 75;
    l.nameBandHeight = 60;
    l.columnChars = 24;
    l.columnSpacing = 20;
    l.memberSpacing = 25;
    l.bodyTextSize = 45;
    l.nameTextSize = 60;
    l.topTextSize = 50;
    l.frameTextSize = 30;
    l.firstGeneration = 1;
    l.lastGeneration = 3;
    l.shortLine = false;
  }
  // A run over the page, its records kept by name.
  A3OuPageRun& Run() {
    run = std::make_unique<A3OuPageRun>(rs.surface, family.tree, settings, family.tree.Config(), true);
    run->recordPage = [this](const QString& member, int page) { recorded[member] = page; };
    return *run;
  }
  QStringList Generation(int g) const {
    QStringList names;
    for (const auto& r : run->state.members.Generation(g)) names << r->name;
    return names;
  }
  QStringList Logged() const {
    QStringList names;
    for (const BookPageLog& page : run->sequence.pages) names += page.members;
    return names;
  }

  A3OuOutputSettings settings;
  std::unique_ptr<A3OuPageRun> run;
  std::map<QString, int> recorded;
};

// The whole book: each generation in depth-first order, the children of an
// earlier brother before a later one's.
TEST_F(A3OuDrivers, TheWalkKeepsDepthFirstOrderWithinEachGeneration) {
  family.Select({});
  A3OuPageRun& r = Run();
  CollectA3OuMembers(r, false);
  EXPECT_EQ(Generation(2), QStringList({"司马德一", "欧阳德一公", "陈秀"}));
  EXPECT_EQ(Generation(3), QStringList({"司马文", "司马武", "欧阳文", "上官司马德一"}));
  EXPECT_EQ(r.state.firstGeneration, 1);
}

// Where a branch print starts: the children's generation without 当前节点,
// the member himself first with it, the first top member's from the root.
TEST_F(A3OuDrivers, ABranchPrintStartsWhereTheSelectionSays) {
  struct Case {
    const char* selected;
    bool currentNode;
    int first;
    QStringList firstGeneration;
  };
  const Case cases[] = {
      {"司马德一", false, 3, {"司马文", "司马武"}},
      {"司马德一", true, 2, {"司马德一"}},
      {"陈氏", false, 1, {"陈德一", "陈远山"}},
  };
  for (const Case& c : cases) {
    family.Select(QString::fromUtf8(c.selected));
    if (QString::fromUtf8(c.selected) == u"陈氏") family.tree.Tree().SelectItem(family.tree.Tree().GetRootItem());
    settings.layout.currentNode = c.currentNode;
    settings.branchMode = 1;
    A3OuPageRun& r = Run();
    CollectA3OuMembers(r, false);
    EXPECT_EQ(r.state.firstGeneration, c.first) << c.selected;
    EXPECT_EQ(Generation(c.first), c.firstGeneration) << c.selected;
  }
}

// 家族版式 gives every member a block, parent before children, and none to
// the genealogy's root, whose text is the genealogy's name.
TEST_F(A3OuDrivers, TheFamilyWalkGivesTheRootNoBlock) {
  family.Select({});
  settings.style = 1;
  A3OuPageRun& r = Run();
  ASSERT_TRUE(RunA3OuDriver(r, A3OuFamilyPolicy()));
  const QStringList logged = Logged();
  EXPECT_FALSE(logged.contains(QStringLiteral("陈氏")));
  EXPECT_EQ(logged.mid(0, 3), QStringList({"陈德一", "司马德一", "司马文"}));
  EXPECT_EQ(logged.size(), 9);
}

// 隐藏失考 leaves out a member named 失考 and records no page for him; the
// others are recorded on the side's right page (two numbers a side).
TEST_F(A3OuDrivers, HiddenMembersAreNeitherDrawnNorRecorded) {
  family.Add(QStringLiteral("失考"), QStringLiteral("男"), QStringLiteral("陈德一")).gene = QStringLiteral("2");
  family.tree.Config().m_nPrintPage = 1;
  settings.layout.hideLost = true;
  settings.layout.firstPageNumber = 5;
  family.Select({});
  A3OuPageRun& r = Run();
  CollectA3OuMembers(r, false);
  ASSERT_TRUE(RunA3OuDriver(r, A3OuNormalPolicy()));
  EXPECT_FALSE(Logged().contains(QStringLiteral("失考")));
  EXPECT_EQ(recorded.count(QStringLiteral("失考")), 0u);
  // Generation 1 opens the first side: P + 2n - 2 with n = 1.
  EXPECT_EQ(recorded[QStringLiteral("陈德一")], 5);
  EXPECT_EQ(r.frameLog.front().routine, QStringLiteral("DrawSpreadFrame"));
}

// A text that a fresh side does not shorten stops the run with its message
// instead of turning sides for ever, in the normal and generation styles.
TEST_F(A3OuDrivers, ATextThatCanNeverFitStopsTheRun) {
  for (const int style : {0, 2}) {
    settings.style = style;
    family.Select({});
    A3OuPageRun& r = Run();
    // Whatever it is given, the flow places nothing and hands the same text back.
    r.blocks.draws.body = A3OuStandIn([](int x, const QString&, int* overflow, QString* remainder) {
      *overflow = 2;
      *remainder = QStringLiteral("长文");
      return x;
    });
    r.blocks.draws.shortLine = r.blocks.draws.body;
    CollectA3OuMembers(r, false);
    RunA3OuDriver(r, style == 0 ? A3OuNormalPolicy() : A3OuGenerationPolicy());
    EXPECT_TRUE(r.sequence.aborted) << style;
    EXPECT_EQ(r.sequence.abortMessage, QStringLiteral("内容无法排入页面，打印已停止！")) << style;
    EXPECT_LT(r.sequence.pages.size(), 5u) << style;
  }
}

// 普通欧式 after a member that fitted: a side full at the page limit turns
// (the next member at the fresh side's first column), a member ending in the
// fold band lets the next start left of the fold, any other goes on 35
// points further left.
TEST_F(A3OuDrivers, TheNormalBodyTurnsJumpsOrGoesOnAfterAMember) {
  family.Select({});
  A3OuPageRun& probe = Run();
  const int m = probe.GlyphWidth(settings.layout.bodyTextSize);
  const int pageLimit = 85 + m + 30, foldStart = 85 + 491 - 25, foldEnd = 85 + 491 + m + 60;
  const int freshBody = 1032 + 30 - 10;
  struct Case {
    const char* what;
    int firstEnds;
    int secondBodyX;
    size_t sides;
  };
  const Case cases[] = {
      {"page full", pageLimit - 5, freshBody, 2},
      {"in the fold band", foldStart + 20, foldStart - 45, 1},
      {"right of the fold band", foldEnd + 50, foldEnd + 50 - 45, 1},
  };
  for (const Case& c : cases) {
    A3OuPageRun& r = Run();
    std::vector<int> bodyX;
    int call = 0;
    r.blocks.draws.body = A3OuStandIn([&](int x, const QString&, int* overflow, QString* remainder) {
      bodyX.push_back(x);
      *overflow = 0;
      remainder->clear();
      return call++ == 0 ? c.firstEnds : x - 60;
    });
    CollectA3OuMembers(r, false);
    r.StartSide();
    PrintA3OuNormalPage(r, r.state.members.Generation(3), 3);
    ASSERT_GE(bodyX.size(), 2u) << c.what;
    EXPECT_EQ(bodyX[1], c.secondBodyX) << c.what;
    EXPECT_EQ(r.sequence.pages.size(), c.sides) << c.what;
  }
}

// 世代版式 and 家族版式 with two page numbers a side record a member on the
// left page when his block's first part ended on the left half, even when
// it began on the right.
TEST_F(A3OuDrivers, ABlockEndingOnTheLeftHalfIsRecordedOnTheLeftPage) {
  family.tree.Config().m_nPrintPage = 1;
  settings.layout.twoPageNumbers = true;
  const int xF = 85 + 498 - 22;
  for (const int style : {1, 2}) {
    for (const bool leftHalf : {false, true}) {
      settings.style = style;
      recorded.clear();
      family.Select(QStringLiteral("司马武"));
      A3OuPageRun& r = Run();
      r.blocks.draws.body = A3OuStandIn([&](int, const QString&, int* overflow, QString* remainder) {
        *overflow = 0;
        remainder->clear();
        return leftHalf ? xF - 100 : xF + 200;
      });
      r.blocks.draws.shortLine = r.blocks.draws.body;
      if (style == 1) {
        RunA3OuDriver(r, A3OuFamilyPolicy());
      } else {
        settings.layout.firstGeneration = 3;
        CollectA3OuMembers(r, false);
        RunA3OuDriver(r, A3OuGenerationPolicy());
      }
      EXPECT_EQ(recorded[QStringLiteral("司马武")], leftHalf ? 2 : 1) << style << " " << leftHalf;
    }
  }
}

// 世代版式 under WIFELIST, long-line form: a spouse column is at least 30
// points wide, so a narrow one moves the next column on by 30, not by its
// own width; a member's block keeps its own width.
TEST_F(A3OuDrivers, ANarrowSpouseColumnOfTheGenerationStyleIsWidened) {
  family.tree.Config().m_strWifeList = QStringLiteral("1");
  settings.style = 2;
  settings.layout.firstGeneration = 3;
  family.Select({});
  A3OuPageRun& r = Run();
  std::vector<int> bodyX;
  // Every text ends 20 points right of where its flow began: narrow blocks.
  r.blocks.draws.body = A3OuStandIn([&](int x, const QString&, int* overflow, QString* remainder) {
    bodyX.push_back(x);
    *overflow = 0;
    remainder->clear();
    return x + 20;
  });
  CollectA3OuMembers(r, false);
  RunA3OuDriver(r, A3OuGenerationPolicy());
  // 司马文, his spouses 王氏 and 李氏, then 欧阳文.
  ASSERT_GE(bodyX.size(), 4u);
  EXPECT_EQ(bodyX[1] - bodyX[2], 30);
  EXPECT_EQ(bodyX[2] - bodyX[3], 30);
  EXPECT_EQ(bodyX[0] - bodyX[1], 10);
}

// 世代版式 under WIFELIST: after a spouse column that fitted, the side turns
// when the column that follows would not fit: the measured width of a name
// glyph (正文字号 x 1.5 wide, x 2.25 high, heaviest weight) from LEFT + 35,
// 60 more when that column (司马文's next spouse 李氏) has a portrait and
// 打印图形 is ticked.
TEST_F(A3OuDrivers, AFittedSpouseColumnTurnsTheSideWhenTheNextColumnWouldNotFit) {
  family.tree.Config().m_strWifeList = QStringLiteral("1");
  family.tree.m_spousePortraits[QStringLiteral("司马文李氏")] = 1;
  settings.style = 2;
  settings.layout.firstGeneration = 3;
  const int measured = SuMeasureGlyphWidth(rs.surface, settings.layout.fontFace, int(45 * 1.5), int(45 * 2.25), 3000);
  ASSERT_GT(measured, 0);
  const int pageLimit = measured + 85 + 35;
  const struct Case {
    bool portraits;
    int end;  // where 王氏's column leaves the running x
    bool turns;
  } cases[] = {{false, pageLimit - 3, true}, {false, pageLimit + 3, false}, {true, pageLimit + 30, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.end - pageLimit);
    settings.layout.printPortraits = k.portraits;
    family.Select({});
    A3OuPageRun& r = Run();
    const int half = r.rx.GlyphSize(45) / 2;
    ASSERT_GT(k.end, 85 + r.GlyphWidth(45) + 8 + 5);
    std::vector<int> bodyX;
    r.blocks.draws.body = A3OuStandIn([&](int x, const QString&, int* overflow, QString* remainder) {
      bodyX.push_back(x);
      *overflow = 0;
      remainder->clear();
      // 司马文 narrow; 王氏 ends at k.end (a short name's next x: last + half - 5).
      return bodyX.size() == 2 ? k.end - half + 5 : x - 60;
    });
    CollectA3OuMembers(r, false);
    RunA3OuDriver(r, A3OuGenerationPolicy());
    ASSERT_GE(bodyX.size(), 3u);
    // 李氏 on a fresh side, or 25 points on from 王氏's end.
    EXPECT_EQ(bodyX[2] > 900, k.turns) << bodyX[2];
    if (!k.turns) {
      EXPECT_EQ(bodyX[2], k.end - 25 - half);
    }
  }
}

// 世代版式 and 家族版式 with no left margin (LEFT 0): a block ending at the
// sheet's edge or past it (its next x 0 or below, which is no fresh side)
// fills the side like one ending at the left limit, and the next member's
// block starts a fresh side instead of running off the sheet.
TEST_F(A3OuDrivers, ABlockEndingAtOrPastTheSheetsEdgeTurnsTheSide) {
  settings.layout.geometry.frontMargin = 0;
  const struct Case {
    int style;
    const char* selected;  // the family style's branch
    int end;               // where the first block leaves the running x
  } cases[] = {{2, "", 20}, {2, "", 0}, {2, "", -8}, {2, "", -60}, {1, "司马德一", 0}, {1, "司马德一", -8}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "style " << k.style << ", end " << k.end);
    settings.style = k.style;
    settings.layout.firstGeneration = 3;
    family.Select(QString::fromUtf8(k.selected));
    A3OuPageRun& r = Run();
    const int half = r.rx.GlyphSize(45) / 2;
    std::vector<int> bodyX;
    r.blocks.draws.body = A3OuStandIn([&](int x, const QString&, int* overflow, QString* remainder) {
      bodyX.push_back(x);
      *overflow = 0;
      remainder->clear();
      // The first block ends at `end` (a short name's next x: last + half - 5).
      return bodyX.size() == 1 ? k.end - half + 5 : x - 60;
    });
    if (k.style == 2) CollectA3OuMembers(r, false);
    ASSERT_TRUE(RunA3OuDriver(r, k.style == 2 ? A3OuGenerationPolicy() : A3OuFamilyPolicy()));
    ASSERT_GE(bodyX.size(), 2u);
    // The second block on the fresh side's right half (the family style's
    // beside the next generation's header), that side the second.
    EXPECT_GT(bodyX[1], 498 + 30) << bodyX[1];
    EXPECT_GE(r.sequence.pages.size(), 2u);
    for (const int x : bodyX) EXPECT_GT(x, 0);
  }
}

// 世代版式: a block whose text went on over the fold fills the left half as
// one that fitted there does: ending at the left limit (LEFT + the body
// glyph + LEFT_DIFFER + 8, 5 points further in this style) it turns the
// side, the next member's block on a fresh side rather than left of the
// frame's inner rule; a point right of it, the next goes on 25 points on.
TEST_F(A3OuDrivers, ABlockContinuedOverTheFoldTurnsTheSideAtTheLeftLimit) {
  settings.style = 2;
  settings.layout.firstGeneration = 3;
  for (const int past : {-40, 0, 1}) {
    SCOPED_TRACE(past);
    family.Select({});
    A3OuPageRun& r = Run();
    const int half = r.rx.GlyphSize(45) / 2;
    const int end = 85 + r.GlyphWidth(45) + 8 + 5 + past;
    std::vector<int> bodyX;
    // 司马文's text stops at the fold; its rest ends at `end` on the left half.
    r.blocks.draws.body = A3OuStandIn([&](int x, const QString&, int* overflow, QString* remainder) {
      bodyX.push_back(x);
      *overflow = bodyX.size() == 1 ? 1 : 0;
      *remainder = bodyX.size() == 1 ? QStringLiteral("余文") : QString();
      return bodyX.size() == 2 ? end - half + 5 : x - 60;
    });
    CollectA3OuMembers(r, false);
    ASSERT_TRUE(RunA3OuDriver(r, A3OuGenerationPolicy()));
    ASSERT_GE(bodyX.size(), 3u);
    EXPECT_LT(bodyX[1], 85 + 498) << "the rest on the left half";
    if (past <= 0) {
      EXPECT_GT(bodyX[2], 900) << "司马武 on a fresh side";
    } else {
      EXPECT_EQ(bodyX[2], end - 25 - half);
    }
  }
}

// 家族版式 under WIFELIST: before a spouse's block the side turns at the
// left limit, and the block moves to the left half from right of the fold's
// edge (c + 30) up to the fold limit; both limits lie LEFT_DIFFER_PIC further
// left when the spouse (the member's name joined with hers) has a portrait
// and 打印图形 is ticked. The member's own block, which fitted, ended just
// right of the limits it is tested against.
TEST_F(A3OuDrivers, AFamilySpouseBlockTurnsOrJumpsByTheRoomItsPortraitClaims) {
  family.tree.Config().m_strWifeList = QStringLiteral("1");
  family.tree.Config().m_strLeftDifferPic = QStringLiteral("60");
  settings.style = 1;
  settings.layout.printPortraits = true;
  const struct Case {
    const char* what;
    bool portrait;
    bool nearFold;  // 司马文 ends 10 points past the fold limit, else past the left limit
    enum { Stays, Jumps, Turns } then;
  } cases[] = {
      {"left, plain", false, false, Case::Stays},
      {"left, portrait", true, false, Case::Turns},
      {"fold, plain", false, true, Case::Stays},
      {"fold, portrait", true, true, Case::Jumps},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    family.tree.m_spousePortraits.clear();
    if (k.portrait) family.tree.m_spousePortraits[QStringLiteral("司马文王氏")] = 1;
    family.Select(QStringLiteral("司马文"));
    A3OuPageRun& r = Run();
    const int half = r.rx.GlyphSize(45) / 2;
    const int gw = r.GlyphWidth(45);
    const int leftLimit = 85 + gw + 8, foldLimit = 85 + 498 + gw + 38, xF = 85 + 498 - 22;
    const int end = k.nearFold ? foldLimit + 10 : leftLimit + 10;
    std::vector<int> bodyX;
    const auto place = [&](int x, int* overflow, QString* remainder) {
      bodyX.push_back(x);
      *overflow = 0;
      remainder->clear();
      // 司马文 ends at `end` (a short name's next x: last + half - 5).
      return bodyX.size() == 1 ? end - half + 5 : x - 60;
    };
    r.blocks.draws.body = A3OuStandIn(
        [&](int x, const QString&, int* overflow, QString* remainder) { return place(x, overflow, remainder); });
    r.blocks.draws.portrait = A3OuStandIn(
        [&](int x, const QString&, int* overflow, QString* remainder) { return place(x, overflow, remainder); });
    RunA3OuDriver(r, A3OuFamilyPolicy());
    ASSERT_GE(bodyX.size(), 2u);
    // 王氏's body: 25 points on from where 司马文 ended, at the left half's
    // start, or at a fresh side's first column (L + W + 15).
    const int from = k.then == Case::Stays ? end : k.then == Case::Jumps ? xF : 85 + 992 + 15;
    EXPECT_EQ(bodyX[1], from - 25 - half);
  }
}

// 家族版式 and 世代版式 under WIFELIST with SON: a member without spouses
// has his children named once: the sentence the page adds for him is the
// one his biography already carries.
TEST_F(A3OuDrivers, AMemberWithoutSpousesNamesHisChildrenOnce) {
  family.tree.Config().m_strWifeList = QStringLiteral("1");
  family.tree.Config().m_strSon = QStringLiteral("1");
  // The field list places the spouse-and-children piece after the birth date.
  family.Fields({{"bdate", "，", "0"}, {"wife", "", "0"}});
  family.tree.theMemberMap[QStringLiteral("司马德一")].bdate = QStringLiteral("1900年");
  const QString children = CBookText(family.tree, family.tree.Config()).ComposeChildrenText2(QStringLiteral("司马德一"), {});
  ASSERT_FALSE(children.isEmpty());
  QString sentence = children;
  while (sentence.endsWith(u'，') || sentence.endsWith(u'、') || sentence.endsWith(u'。')) sentence.chop(1);
  for (const int style : {1, 2}) {
    SCOPED_TRACE(style);
    settings.style = style;
    settings.layout.firstGeneration = 2;
    family.Select({});
    A3OuPageRun& r = Run();
    QString text;
    r.blocks.draws.body = A3OuStandIn([&](int x, const QString& t, int* overflow, QString* remainder) {
      if (t.contains(QStringLiteral("司马文"))) text = t;
      *overflow = 0;
      remainder->clear();
      return x - 60;
    });
    if (style == 1) {
      RunA3OuDriver(r, A3OuFamilyPolicy());
    } else {
      CollectA3OuMembers(r, false);
      RunA3OuDriver(r, A3OuGenerationPolicy());
    }
    EXPECT_EQ(text.count(sentence), 1) << text.toStdString();
  }
}

// Before a member with a portrait (打印图形), the fold limit lies
// LEFT_DIFFER_PIC further left: a member starting just left of the plain
// limit moves to the left half when he has a portrait.
TEST_F(A3OuDrivers, APortraitWidensTheLimitsBeforeItsBlock) {
  settings.style = 2;
  settings.layout.firstGeneration = 3;
  settings.layout.printPortraits = true;
  family.tree.Config().m_strLeftDifferPic = QStringLiteral("60");
  for (const bool portrait : {false, true}) {
    SCOPED_TRACE(portrait);
    family.tree.theMemberMap[QStringLiteral("司马武")].portrait = portrait ? QStringLiteral("司马武") : QString();
    family.Select({});
    A3OuPageRun& r = Run();
    const int half = r.rx.GlyphSize(45) / 2;
    const int foldLimit = 85 + 498 + r.GlyphWidth(45) + 38;
    std::vector<int> bodyX;
    r.blocks.draws.body = A3OuStandIn([&](int x, const QString&, int* overflow, QString* remainder) {
      bodyX.push_back(x);
      *overflow = 0;
      remainder->clear();
      return bodyX.size() == 1 ? foldLimit + 5 - half + 5 : x - 60;
    });
    r.blocks.draws.portrait = A3OuStandIn([&](int x, const QString&, int* overflow, QString* remainder) {
      bodyX.push_back(x);
      *overflow = 0;
      remainder->clear();
      return x - 60;
    });
    CollectA3OuMembers(r, false);
    RunA3OuDriver(r, A3OuGenerationPolicy());
    ASSERT_GE(bodyX.size(), 2u);
    const int startX = portrait ? 85 + 498 - 17 - 25 : foldLimit + 5 - 25;
    EXPECT_EQ(bodyX[1], startX - half);
  }
}

// Under [PRINT] PRINT_NAME the stop member (族人名称2) is the last one the
// normal and generation styles print: the rest of his generation and every
// later generation are left out.
TEST_F(A3OuDrivers, TheStopMemberEndsThePrint) {
  family.tree.Config().m_nPrintName = 1;
  family.tree.Config().m_strMemberNameLabel = QStringLiteral("司马德一");
  for (const int style : {0, 2}) {
    settings.style = style;
    family.Select({});
    A3OuPageRun& r = Run();
    CollectA3OuMembers(r, false);
    RunA3OuDriver(r, style == 0 ? A3OuNormalPolicy() : A3OuGenerationPolicy());
    EXPECT_EQ(Logged(), QStringList({"陈德一", "陈远山", "司马德一"})) << style;
  }
}

// 分栏版式: a generation whose header and members use the side's twenty
// slots exactly leaves no empty side behind.
TEST_F(A3OuDrivers, AFullColumnSideStartsNoEmptySide) {
  for (int k = 1; k <= 9; ++k)
    family.Add(QStringLiteral("陈远%1").arg(QChar(u'甲' + k)), QStringLiteral("男"), QStringLiteral("陈远山")).gene =
        QStringLiteral("2");
  family.Select(QStringLiteral("陈远山"));
  settings.branchMode = 1;
  settings.layout.columnStyle = true;
  settings.layout.currentNode = false;
  A3OuPageRun& r = Run();
  CollectA3OuMembers(r, true);
  ASSERT_EQ(Generation(2).size(), 9);
  ASSERT_TRUE(RunA3OuDriver(r, A3OuColumnPolicy()));
  EXPECT_EQ(r.sequence.pages.size(), 1u);
  EXPECT_EQ(Logged().size(), 9);
}

}  // namespace

namespace {

// 世代版式: wherever the last member of a generation ends (across the fold
// band and along the left edge), the next generation's header box stands
// outside the fold band (its centre, LEFT 85 + 498 + 8, +/- 30) and right
// of the frame's inner left rule, in the long-line and short-line forms.
TEST_F(A3OuDrivers, AGenerationHeaderNeverStandsInTheFoldOrOverTheLeftRule) {
  settings.style = 2;
  settings.layout.lastGeneration = 2;
  const int centre = 85 + 498 + 8;
  std::vector<int> ends;
  for (int x = centre - 40; x <= centre + 110; x += 4) ends.push_back(x);
  for (int x = 85 + 8; x <= 85 + 90; x += 4) ends.push_back(x);
  for (const bool shortLine : {false, true}) {
    settings.layout.shortLine = shortLine;
    for (const int end : ends) {
      SCOPED_TRACE(testing::Message() << "short line " << shortLine << ", end " << end);
      family.Select({});
      rs.Clear();
      A3OuPageRun& r = Run();
      int call = 0;
      // 陈德一 ends 60 points on, 陈远山 (the generation's last) at `end`.
      r.blocks.draws.body = A3OuStandIn([&](int x, const QString&, int* overflow, QString* remainder) {
        *overflow = 0;
        remainder->clear();
        return call++ == 1 ? end : x - 60;
      });
      r.blocks.draws.shortLine = r.blocks.draws.body;
      CollectA3OuMembers(r, false);
      ASSERT_TRUE(RunA3OuDriver(r, A3OuGenerationPolicy()));
      int boxes = 0;
      for (const RecordedCall& box : rs.Calls(QStringLiteral("rect"))) {
        if (box.fill == QColor(Qt::white)) continue;
        ++boxes;
        const double k = 72 / box.units.perInch;
        const double left = std::min(box.points[0].x(), box.points[1].x()) * k;
        const double right = std::max(box.points[0].x(), box.points[1].x()) * k;
        EXPECT_FALSE(right > centre - 30 && left < centre + 30) << box.Describe().toStdString();
        EXPECT_GE(left, 85 + 8) << box.Describe().toStdString();
      }
      // Both generations' headers were drawn.
      EXPECT_GE(boxes, 2) << rs.Dump().toStdString();
    }
  }
}

}  // namespace
