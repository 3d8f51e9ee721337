// The print dialogs' form tables: every built-in value and preset row names
// a control of its table, and every control is found by the name the driver
// prints it under.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/IniFile.h"
#include "store/SettingsWriteSet.h"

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

namespace {

// A form kept as rows: two fields (the second keeping no separator), a
// numbered text row that shows a word when empty, a named text row and a
// font row.
enum : int { kOrderA = 1, kSepA, kBreakA, kOrderB, kSepB, kBreakB, kMark, kLabel, kFont };
const FormRow kRows[] = {
    {"a", FormRowKind::Field, kOrderA, 0, "0", kSepA, kBreakA, true, true},
    {"b", FormRowKind::Field, kOrderB, 0, "0", kSepB, kBreakB, false},
    {"符号", FormRowKind::Text, kMark, 100, "0", 0, 0, true, false, "世"},
    {"显示2", FormRowKind::Text, kLabel, 0, "cfg"},
    {"字体", FormRowKind::Font, kFont, 300},
};

QStringList RowLines(const QList<PresetKeyRow>& rows) {
  QStringList lines;
  for (const PresetKeyRow& r : rows) lines << QStringList{r.name, r.listnum, r.inter, r.tab}.join(u'|');
  return lines;
}

TEST(FormRows, AFormIsKeptAsItsRows) {
  PrintSettingsForm form;
  form.SetText(kOrderA, QStringLiteral("+07"));
  form.SetText(kSepA, QStringLiteral("，"));
  form.SetChecked(kBreakA, true);
  form.SetText(kOrderB, QStringLiteral("2"));
  form.SetText(kSepB, QStringLiteral("。"));
  form.SetText(kMark, QStringLiteral("、"));
  form.SetText(kLabel, QStringLiteral("居于"));
  form.SetText(kFont, QStringLiteral("宋体"));
  EXPECT_EQ(RowLines(RowsOfForm(kRows, form)),
            (QStringList{"a|7|，|1", "b|2||0", "符号|100|、|0", "显示2||居于|cfg", "字体|300|宋体|0"}));
  form.SetText(kOrderA, QString());  // a field without an order is not printed: no row
  EXPECT_EQ(RowsOfForm(kRows, form).size(), 4);
}

TEST(FormRows, StoredRowsFindTheirControlsByNameOrNumber) {
  const struct {
    const char* what;
    PresetKeyRow row;
    int control;
    QString shown;
  } cases[] = {
      {"a field by its name", {"b", "3", "；", "0"}, kOrderB, "3"},
      {"a numbered row by its number, whatever its name", {"旧名", "100", "。", "0"}, kMark, "。"},
      {"an empty numbered text row shows its word", {"符号", "100", "", "0"}, kMark, "世"},
      {"a numberless row by its name", {"显示2", "", "葬于", "cfg"}, kLabel, "葬于"},
      {"a numberless row is not found by a number", {"别名", "0", "葬于", "cfg"}, kLabel, ""},
      {"a font row chooses the face that begins so", {"字体", "300", "黑", "0"}, kFont, "黑体"},
      {"a row of no name and no number is passed over", {"无", "999", "x", "0"}, kMark, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PrintSettingsForm form;
    form.SetFontList({QStringLiteral("宋体"), QStringLiteral("黑体")});
    ApplyRowsToForm(kRows, {c.row}, form);
    EXPECT_EQ(form.Text(c.control), c.shown);
  }
}

TEST(FormRows, ApplyingRowsEmptiesTheFieldOrdersFirstAndTicksLineBreaks) {
  PrintSettingsForm form;
  form.SetText(kOrderA, QStringLiteral("1"));
  form.SetText(kOrderB, QStringLiteral("2"));
  ApplyRowsToForm(kRows, {{"b", "5", "，", "1"}}, form);
  EXPECT_EQ(form.Text(kOrderA), QString());  // the rows lack it: not printed
  EXPECT_EQ(form.Text(kOrderB), "5");
  EXPECT_EQ(form.Text(kSepB), "，");  // shown even where it is not kept
  EXPECT_TRUE(form.Checked(kBreakB));
}

TEST(FormRows, ThePrintConfigurationRoundTripsThroughItsSavedAndPresetRows) {
  const FormTable& cfg = PrintConfigFormTable();
  for (const auto* rows : {&cfg.savedRows, &cfg.presetKeyRows}) {
    PrintSettingsForm form;
    ApplyBuiltInPrintPreset(1, form);
    PrintSettingsForm back;
    ApplyRowsToForm(*rows, RowsOfForm(*rows, form), back);
    for (const FormRow& r : *rows) {
      if (r.whenEmpty && form.Text(r.control).isEmpty()) continue;  // shows its word instead
      EXPECT_EQ(back.Text(r.control), form.Text(r.control)) << r.name;
      if (r.kind == FormRowKind::Field && r.separatorKept) {
        EXPECT_EQ(back.Text(r.separator), form.Text(r.separator)) << r.name;
      }
    }
  }
}

}  // namespace

namespace {

// Keyed controls as key.ini keeps them: a box with texts of its own, a box
// that starts unticked, an edit written but not read back, an edit with a
// fallback, one in a section of its own.
FormTable KeyedTable() {
  FormTable table{QStringLiteral("k"), QStringLiteral("S"), {}, {}, {}, {}, {}};
  FormField script{1, "简繁", FormFieldKind::Check, "FAN"};
  script.on = "fan";
  script.off = "jian";
  FormField adobe{2, "Adobe", FormFieldKind::Check, "ADOBE"};
  adobe.shownUnticked = true;
  FormField written{3, "写", FormFieldKind::Edit, "ONLY_WRITTEN"};
  written.loaded = false;
  FormField width{4, "宽", FormFieldKind::Edit, "WIDTH", false, FormEntryCheck::None, nullptr, nullptr, "50"};
  FormField other{5, "他", FormFieldKind::Edit, "OTHER", false, FormEntryCheck::None, nullptr, "T", ""};
  FormField unkeyed{6, "无键", FormFieldKind::Edit};
  table.controls = {script, adobe, written, width, other, unkeyed};
  return table;
}

TEST(FormKeys, KeyedControlsAreReadAndWrittenAsTheTableSays) {
  TempWorkingFolder folder;
  const QString ini = folder.file("key.ini");
  for (const auto& [key, value] : {std::pair{"FAN", "fan"}, {"ADOBE", "1"}, {"ONLY_WRITTEN", "旧"}})
    ASSERT_TRUE(IniFile::WriteString("S", key, QString::fromUtf8(value), ini));
  ASSERT_TRUE(IniFile::WriteString("T", "OTHER", QStringLiteral("七"), ini));
  const FormTable table = KeyedTable();
  PrintSettingsForm form;
  LoadKeyedValues(table, ini, form);
  EXPECT_TRUE(form.Checked(1));
  EXPECT_FALSE(form.Checked(2));  // starts unticked whatever the file holds
  EXPECT_EQ(form.Text(3), QString());  // not read back
  EXPECT_EQ(form.Text(4), "50");  // the fallback
  EXPECT_EQ(form.Text(5), "七");

  form.SetChecked(1, false);
  form.SetText(3, QStringLiteral("新"));
  form.SetText(6, QStringLiteral("不写"));
  SettingsWriteSet keys;
  StageKeyedValues(table, form, ini, keys);
  ASSERT_TRUE(keys.Commit());
  const struct {
    const char* section;
    const char* key;
    const char* value;
  } written[] = {{"S", "FAN", "jian"}, {"S", "ADOBE", "0"}, {"S", "ONLY_WRITTEN", "新"}, {"S", "WIDTH", "50"}, {"T", "OTHER", "七"}};
  for (const auto& w : written)
    EXPECT_EQ(IniFile::GetString(w.section, w.key, "-", ini, 50), QString::fromUtf8(w.value)) << w.key;
  EXPECT_EQ(IniFile::Keys("S", ini).size(), 4);  // the unkeyed edit writes nothing
}

}  // namespace
