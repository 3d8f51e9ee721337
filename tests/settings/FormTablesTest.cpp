// The print dialogs' form tables: every built-in value and preset row names
// a control of its table, and every control is found by the name the driver
// prints it under.
#include <gtest/gtest.h>

#include "settings/ChartFormLayouts.h"
#include "settings/PrintConfigPresets.h"

namespace {

TEST(FormTables, EveryValueNamesAControlAndEveryControlIsFoundByItsName) {
  const std::pair<const char*, const FormTable*> tables[] = {{"cfg", &PrintConfigFormTable()},
                                                             {"gene", &ChartScreenFormLayout()},
                                                             {"gene2", &ChartPrintFormLayout()}};
  for (const auto& [tag, table] : tables) {
    EXPECT_EQ(table->tab, tag);
    EXPECT_EQ(table->Faults(), QStringList()) << tag;
  }
}

TEST(FormTables, ALabelSharedByAnEditAndABoxNamesTheEdit) {
  const FormTable& print = ChartPrintFormLayout();
  ASSERT_TRUE(print.Find("世代字体大小"));
  EXPECT_EQ(print.Find("世代字体大小")->kind, FormFieldKind::Edit);
  const FormField* box = print.Find("GPRINT.GENE_2");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->kind, FormFieldKind::Check);
  EXPECT_EQ(print.OutsideName(*box), "GPRINT.GENE_2");
  EXPECT_EQ(print.Find("gene_2"), box);  // a key alone, any letter case
  EXPECT_EQ(print.Find("GPRINT2.GENE_2"), nullptr);  // another section's key
}

TEST(FormTables, ThePrintConfigurationNamesEveryFieldRowPart) {
  const FormTable& cfg = PrintConfigFormTable();
  for (const char* name : {"排行顺序", "排行分隔符", "排行换行", "生几子显示", "家谱名称字体", "CONTENT.PRINT_PAGE"})
    EXPECT_TRUE(cfg.Find(QString::fromUtf8(name))) << name;
  EXPECT_EQ(cfg.Find("家谱名称字体")->kind, FormFieldKind::FontBox);
  EXPECT_EQ(cfg.Find("族人页码")->kind, FormFieldKind::Check);
  EXPECT_EQ(QString::fromUtf8(cfg.Find("外线宽度")->fallback), "50");
}

}  // namespace
