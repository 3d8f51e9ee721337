#pragma once
#include <QStringList>
#include <gtest/gtest.h>

#include "chart/VerticalTree.h"
#include "store/TreeListData.h"

// A chart over a member tree held in memory: members are added straight into
// the chart and its member map, as a loader would add them.
class ChartFixture : public ::testing::Test {
 protected:
  ChartFixture() {
    tree.Config().m_strGenerationWord = QStringLiteral("世");
    chart.SetMemberTree(&tree);
  }

  // An item "name" + "T" + spouses (one per line) under parent.
  TreeItem* Add(const QString& name, TreeItem* parent, int gene, const QString& sex = QStringLiteral("男"),
                const QStringList& spouses = {}) {
    struInfo r;
    r.name = name;
    r.gene = QString::number(gene);
    r.sex = sex;
    r.wife = spouses.join(u',');
    chart.theChartMemberMap.emplace(name, r);
    return chart.InsertItem(name + u'T' + spouses.join(u'T'), parent);
  }
  // The genealogy's own node, drawn as no box.
  TreeItem* Root() { return chart.InsertItem(QStringLiteral("陈氏"), nullptr); }

  void Configure(const std::function<void(ChartSettings&)>& change) {
    ChartSettings s = chart.Settings();
    change(s);
    chart.SetSettings(s);
  }

  const ChartBox* BoxOf(const ChartLayout& layout, const TreeItem* item) {
    for (const ChartBox& box : layout.boxes)
      if (box.item == item) return &box;
    return nullptr;
  }

  CTreeListData tree;
  CVerticalTree chart;
  QSize view{2000, 1000};
};
