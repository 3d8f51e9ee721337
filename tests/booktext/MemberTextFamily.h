/*
 * Sets up an in-memory member tree through MiniGenealogy, with its print words, marks and field
 * rows, and composes one member's text on request. The constructor adds parents before children,
 * because Add looks the parent up by name. Text builds a new composer on each call, so a test can
 * first change a record through Member, or the configuration through g.
 */
#pragma once
// A small genealogy for the member text tests: 文华 (generation 1, under the
// genealogy) with his sons 德昌 and 德明 and his daughter 秀英 (generation 2),
// and the print configuration the texts are composed with.
#include <QString>

#include "MiniGenealogy.h"
#include "booktext/MemberTextComposer.h"

struct Family {
  Family() {
    CTreeListData& t = g.tree;
    t.m_strWifeWord = QStringLiteral("配");
    t.m_strHusbandWord = QStringLiteral("适");
    t.Config().m_strSpouseNameMark = QStringLiteral("，");
    t.Config().m_strSpouseEndMark = QStringLiteral("。");
    t.Config().m_strSon = QStringLiteral("0");
    t.Config().m_strWifeList = QStringLiteral("0");
    t.Config().m_strBirthDateLabel = QStringLiteral("生于");
    t.m_strContactLabel = QStringLiteral("通讯方式");
    t.SplitChildrenLabel(QStringLiteral("生*子"));
    t.Config().m_strSonsAfterMark = QStringLiteral("：");
    t.Config().m_strBrotherSeparator = QStringLiteral("、");
    // Fields numbers the rows in this order, listnum "1" to wife "4".
    g.Fields({{"listnum", "，", "0"}, {"mother", "，", "0"}, {"bdate", "。", "0"}, {"wife", "", "0"}});
    g.Add(QStringLiteral("文华"), QStringLiteral("男"), QStringLiteral("陈氏")).gene = QStringLiteral("1");
    g.Add(QStringLiteral("德昌"), QStringLiteral("男"), QStringLiteral("文华"), QStringLiteral("王氏")).gene =
        QStringLiteral("2");
    struInfo& deming = g.Add(QStringLiteral("德明"), QStringLiteral("男"), QStringLiteral("文华"), QStringLiteral("王氏"));
    deming.gene = QStringLiteral("2");
    deming.bdate = QStringLiteral("1950年");
    struInfo& xiuying =
        g.Add(QStringLiteral("秀英"), QStringLiteral("女"), QStringLiteral("文华"), QStringLiteral("王氏"));
    xiuying.gene = QStringLiteral("2");
    // The wife field holds a woman's husband too.
    xiuying.wife = QStringLiteral("张明");
  }

  // Pass a name already added: operator[] creates an empty record for an unknown one.
  struInfo& Member(const char* name) { return g.tree.theMemberMap[QString::fromUtf8(name)]; }

  QString Text(const char* name, const MemberTextOptions& options, int blockFirst = 1) {
    return CMemberTextComposer(g.tree, g.tree.Config()).Compose(QString::fromUtf8(name), blockFirst, options).text;
  }

  MiniGenealogy g;
};
