/*
 * Holds the main menu, the toolbar and the accelerator keys as tables that tie command ids to
 * texts, images or key names. Small helpers build the entries, and popups nest to form submenus.
 * The three public functions build their table on the first call and return a reference to that
 * same table from then on, so callers share it and may keep the reference until the program ends.
 * Nothing here runs a command or decides whether it is enabled.
 */
#include "shell/MenuLayout.h"

#include "shell/CommandIds.h"

namespace {

// The text is decoded as UTF-8, so the string literals must be compiled as UTF-8 or the Chinese
// captions come out garbled. An & marks the next letter as the menu's access key, as T in "(&T)".
MenuItem Cmd(int id, const char* text) {
  return MenuItem{MenuItem::Command, id, QString::fromUtf8(text), {}};
}

// Carries id 0 and no text, so code that walks the menu must look at the kind before using the id.
MenuItem Sep() { return MenuItem{MenuItem::Separator, 0, {}, {}}; }

// A popup has id 0 too, since it opens a list and sends no command. Its items are complete before
// it is built, which lets one Popup call stand inside another's list.
MenuItem Popup(const char* text, std::vector<MenuItem> items) {
  return MenuItem{MenuItem::Popup, 0, QString::fromUtf8(text), std::move(items)};
}

// Entries stand in display order. Two ids occur twice under different captions:
// ID_EXPAND_LINEAGE_CHART as 展开世系图 and 家谱树输出, and ID_PRINT_LINEAGE_CHART as 打印世系图 and 宝塔图输出. Both
// entries of a pair send the same command, so a search by id must expect more than one match. The
// leading space in some popup captions is part of the text.
std::vector<MenuItem> BuildMenu() {
  return {
      Popup(" 族谱管理", {Cmd(ID_NEW_GENEALOGY, "新建族谱(&T)"),
                          Cmd(ID_OPEN_GENEALOGY, "打开族谱(&O)"),
                          Cmd(ID_RENAME_GENEALOGY, "修改族谱(&C)"),
                          Cmd(ID_APP_EXIT, "退出程序(&X)")}),
      Popup(" 族人管理", {Cmd(ID_ADD_MEMBER, "增加族人(&A)"),
                          Cmd(ID_MODIFY_MEMBER, "修改族人(&M)"),
                          Cmd(ID_DELETE_MEMBER, "删除族人(&D)"),
                          Cmd(ID_FIND_MEMBER, "查找族人(&F)"),
                          Cmd(ID_EXPAND_GENEALOGY, "展开族谱(&E)"),
                          Cmd(ID_COLLAPSE_GENERATION, "收缩同级族谱"),
                          Cmd(ID_MEMBER_QUERY, "查阅家谱"),
                          Cmd(ID_SPOUSE_LIST, "配偶列表"),
                          Sep(),
                          Cmd(ID_OPEN_LINEAGE_CHART, "打开世系图"),
                          Cmd(ID_EXPAND_LINEAGE_CHART, "展开世系图"),
                          Cmd(ID_PRINT_LINEAGE_CHART, "打印世系图"),
                          Sep(),
                          Cmd(ID_TREE_WHITE_BACKGROUND, "设置白色背景"),
                          Cmd(ID_TREE_RESTORE_BACKGROUND, "恢复背景设置"),
                          Sep(),
                          Cmd(ID_BATCH_DELETE_MEMBERS, "批删除族人"),
                          Cmd(ID_TREE_DISPLAY_SETTINGS, "世系树显示配置"),
                          Cmd(ID_MEMBER_STATISTICS, "族人统计")}),
      Popup("资料管理", {Cmd(ID_EXPAND_LINEAGE_CHART, "家谱树输出"),
                         Cmd(ID_OPEN_TREE_FILE, "打开家谱树"),
                         Cmd(ID_START_CONVERTER, "干支年管理"),
                         Cmd(ID_MEMBER_PICTURES, "族人图形语音资料"),
                         Cmd(ID_EXPORT_MEMBER_TREE, "树形输出族人资料"),
                         Sep(),
                         Cmd(ID_TEXT_WINDOW, "文本窗口")}),
      Popup("信息管理", {Cmd(ID_SHOW_GENERATION_NAMES, "显示字辈"),
                         Cmd(ID_MANAGE_GENERATION_NAMES, "管理字辈"),
                         Sep(),
                         Cmd(ID_FONT_LIST, "字体管理"),
                         Cmd(ID_EDUCATION_LIST, "学历管理"),
                         Cmd(ID_RANK_LIST, "排行管理"),
                         Cmd(ID_GENERATION_LIST, "世代管理"),
                         Cmd(ID_MARRIAGE_LIST, "婚姻管理"),
                         Cmd(ID_OCCUPATION_LIST, "职业管理"),
                         Cmd(ID_SPOUSE_ORDER_LIST, "配偶排行")}),
      Popup("输出打印族谱",
            {Cmd(ID_WORD_LINEAGE, "家谱世系图"),
             Cmd(ID_PRINT_LINEAGE_CHART, "宝塔图输出"),
             Popup("苏式世系家谱(a4纸张)",
                   {Cmd(ID_SU_PLAIN, "普通苏式"), Cmd(ID_SU_FIVE_GENERATIONS, "苏式小五代")}),
             Cmd(ID_SU_A3, "苏式传统家谱(a3纸张)"),
             Popup("欧式家谱输出(a4纸张)",
                   {Cmd(ID_OU_PLAIN, "普通欧式"), Cmd(ID_OU_PARALLEL_SPOUSES, "并列配偶"),
                    Cmd(ID_OU_MODERN, "现代版式"), Cmd(ID_OU_TABLE, "表格版式"),
                    Cmd(ID_OU_LINEAGE, "世系版式"), Cmd(ID_OU_FAMILY, "家族版式"),
                    Cmd(ID_OU_GENERATION, "世代版式")}),
             Popup("欧式传统家谱(a3纸张)", {Cmd(ID_OU_A3_PLAIN, "普通欧式")}),
             Cmd(ID_GUA, "瓜迭家谱输出(a4纸张)"),
             Cmd(ID_WORD_TREE_LAYOUT, "树形排列格式"),
             Sep(),
             Cmd(ID_PAGE_OVERVIEW, "家谱页码概况"),
             Sep(),
             Cmd(ID_PRINT_FIELD_SETTINGS, "打印字段配置")}),
      Popup("家族相册", {Cmd(ID_MEMBER_ALBUM, "族人相册"), Cmd(ID_FAMILY_ALBUM, "家族相册")}),
      Popup("数据备份", {Cmd(ID_BACKUP_DATABASE, "数据备份"), Sep(),
                         Cmd(ID_NETWORK_DATABASE_1, "网络数据库一"),
                         Cmd(ID_NETWORK_DATABASE_2, "网络数据库二")}),
      Popup("视图(&V)", {Cmd(ID_VIEW_TOOLBAR, "工具栏(&T)"), Cmd(ID_VIEW_STATUS_BAR, "状态栏(&S)")}),
      Popup("帮助信息(&H)", {Cmd(ID_HELP_FINDER, "动态帮助(&H)"), Cmd(ID_APP_ABOUT, "关于我们(&A)...")}),
  };
}

// An entry with id 0, image -1 and an empty tip is no button; it divides the groups of the
// toolbar.
ToolbarSlot Slot(int id, int image, const char* tip) {
  return ToolbarSlot{id, image, QString::fromUtf8(tip)};
}

}  // namespace

const std::vector<MenuItem>& MainMenuLayout() {
  static const std::vector<MenuItem> menu = BuildMenu();
  return menu;
}

const std::vector<ToolbarSlot>& ToolbarLayout() {
  // The image number is an index of its own and not the slot's position: 查找族人 has image 9, the
  // next slot has 11, and images 10 and 12 belong to the last two buttons. Moving a slot therefore
  // means keeping its number with it. The 18 buttons use the images 0 to 17 once each, so a new
  // button needs a further image or has to share one.
  static const std::vector<ToolbarSlot> layout = {
      Slot(ID_NEW_GENEALOGY, 0, "新建族谱"),
      Slot(ID_OPEN_GENEALOGY, 1, "打开族谱"),
      Slot(ID_RENAME_GENEALOGY, 2, "修改族谱"),
      Slot(0, -1, ""),
      Slot(ID_ADD_MEMBER, 3, "增加族人"),
      Slot(ID_DELETE_MEMBER, 4, "删除族人"),
      Slot(ID_MODIFY_MEMBER, 5, "修改族人"),
      Slot(0, -1, ""),
      Slot(ID_EXPORT_MEMBER_TREE, 6, "输出族人资料"),
      Slot(ID_SPOUSE_LIST, 7, "配偶列表"),
      Slot(0, -1, ""),
      Slot(ID_EXPAND_GENEALOGY, 8, "展开族谱"),
      Slot(ID_FIND_MEMBER, 9, "查找族人"),
      Slot(ID_MEMBER_PICTURES, 11, "族人图形语音资料"),
      Slot(ID_TREE_DISPLAY_SETTINGS, 13, "世系树显示配置"),
      Slot(ID_MEMBER_STATISTICS, 14, "族人统计"),
      Slot(0, -1, ""),
      Slot(ID_OPEN_LINEAGE_CHART, 15, "打开世系图"),
      Slot(ID_EXPAND_LINEAGE_CHART, 16, "展开世系图"),
      Slot(ID_PRINT_LINEAGE_CHART, 17, "打印世系图"),
      Slot(0, -1, ""),
      Slot(ID_APP_ABOUT, 10, "关于"),
      Slot(ID_APP_EXIT, 12, "退出"),
  };
  return layout;
}

// Keys are given as text, with modifiers joined by a plus sign. Neither pane command has an entry
// in the menu or toolbar tables, so these rows are their one entry among the three layouts.
const std::vector<AcceleratorKey>& AcceleratorLayout() {
  static const std::vector<AcceleratorKey> keys = {
      {QStringLiteral("F6"), ID_NEXT_PANE},
      {QStringLiteral("Shift+F6"), ID_PREV_PANE},
  };
  return keys;
}

