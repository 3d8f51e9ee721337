#pragma once

// The command ids of the main menu, the toolbar and the accelerators. They
// stay the numbers the rest of the program and the saved settings know; every
// QAction carries its id and the router dispatches by id.
enum CommandId : int {
  // Genealogies (frame)
  ID_NEW_GENEALOGY = 32816,         // 新建族谱(&T)
  ID_OPEN_GENEALOGY = 32814,        // 打开族谱(&O)
  ID_RENAME_GENEALOGY = 32961,      // 修改族谱(&C)
  ID_MERGE_GENEALOGY = 33011,       // 合并家谱(&B) (no menu entry)

  // Member commands of the member tree
  ID_ADD_MEMBER = 32783,            // 增加族人(&A)
  ID_DELETE_MEMBER = 32784,         // 删除族人(&D)
  ID_MODIFY_MEMBER = 32786,         // 修改族人(&M)
  ID_FIND_MEMBER = 32835,           // 查找族人(&F)
  ID_EXPAND_GENEALOGY = 32809,      // 展开族谱(&E) (tree and frame)
  ID_TREE_NO_ENTRY = 32796,         // tree command without a menu entry
  ID_OPEN_TREE_FILE = 32840,        // 打开家谱树 (tree and frame)
  ID_MEMBER_PICTURES = 32865,       // 族人图形语音资料 (tree and frame)
  ID_TREE_WHITE_BACKGROUND = 32926, // 设置白色背景
  ID_TREE_RESTORE_BACKGROUND = 32912,  // 恢复背景设置
  ID_BATCH_DELETE_MEMBERS = 32934,  // 批删除族人
  ID_ADD_SPOUSE = 32939,            // add spouse (tree and frame, no menu entry)
  ID_SPOUSE_LIST = 32941,           // 配偶列表 (tree and frame launcher)
  ID_MARK_MEMBER = 33217,           // 标识族人 (tree pop-up menu only)
  ID_BACK_TO_MARK = 33218,          // 回到标识 (tree pop-up menu only)
  ID_TRADITIONAL_TOOL = 5,          // 繁体工具 (no menu entry)

  // Frame commands acting on the panes
  ID_COLLAPSE_GENERATION = 33196,   // 收缩同级族谱
  ID_TREE_DISPLAY_SETTINGS = 32996, // 世系树显示配置
  ID_OPEN_LINEAGE_CHART = 33004,    // 打开世系图
  ID_EXPAND_LINEAGE_CHART = 32841,  // 展开世系图 / 家谱树输出
  ID_PRINT_LINEAGE_CHART = 33006,   // 打印世系图 / 宝塔图输出
  ID_BRANCH_CHART_WORD = 32923,     // Word branch chart (no menu entry)
  ID_OPEN_BRANCH_CHART_WORD = 32925,// show the Word branch chart (no menu entry)
  ID_BRANCH_CHART_TEXT = 32931,     // text branch chart (no menu entry)
  ID_OPEN_MERGED_TEXT = 32932,      // open the merged text file (no menu entry)
  ID_BACKUP_DATABASE = 32936,       // 数据备份
  ID_RESTORE_DATABASE = 32937,      // 数据恢复 (no menu entry)
  ID_START_CONVERTER = 33009,       // 干支年管理
  ID_TEXT_WINDOW = 33220,           // 文本窗口
  ID_IMPORT_PICTURES = 33034,       // 族人图形导进 (no menu entry)
  ID_HELP_FINDER = 57670,           // 动态帮助(&H)

  // Exports and imports of the member tree
  ID_EXPORT_MEMBERS = 33023,        // 输出族人资料 (no menu entry)
  ID_EXPORT_SPOUSES = 33024,        // 输出配偶资料 (no menu entry)
  ID_IMPORT_MEMBERS = 33026,        // 族人资料导进(&W) (no menu entry)
  ID_EXPORT_MEMBER_TREE = 33028,    // 树形输出族人资料
  ID_IMPORT_SPOUSES = 33030,        // 配偶资料导进 (no menu entry)
  ID_EXPORT_PICTURES = 33032,       // 输出族人图形 (no menu entry)
  ID_SPLIT_GENEALOGY = 33060,       // 拆分族谱 (no menu entry)

  // Database password and format upgrades
  ID_SET_DATABASE_PASSWORD = 33147, // 数据加密(谨慎使用) (no menu entry)
  ID_UPGRADE_DATA_FORMAT = 33159,   // 数据格式升级(谨慎使用) (no menu entry)
  ID_UPGRADE_EXTERNAL_FORMAT = 33226,  // 外部谱牒格式升级 (no menu entry)
  ID_UPDATE_DATABASE = 33141,       // 数据库更新 (no menu entry)
  ID_UPGRADE_DATABASE = 32946,      // 数据库升级(谨慎使用) (no menu entry)

  // Lists, lookups and tools (launchers)
  ID_SHOW_GENERATION_NAMES = 32883,    // 显示字辈
  ID_MANAGE_GENERATION_NAMES = 32884,  // 管理字辈
  ID_FONT_LIST = 32944,                // 字体管理
  ID_EDUCATION_LIST = 32897,           // 学历管理
  ID_RANK_LIST = 32898,                // 排行管理
  ID_GENERATION_LIST = 32899,          // 世代管理
  ID_MARRIAGE_LIST = 32900,            // 婚姻管理
  ID_OCCUPATION_LIST = 32901,          // 职业管理
  ID_SPOUSE_ORDER_LIST = 33062,        // 配偶排行
  ID_PRINT_FIELD_SETTINGS = 33051,     // 打印字段配置
  ID_MEMBER_STATISTICS = 1215,         // 族人统计
  ID_MEMBER_QUERY = 32999,             // 查阅家谱
  ID_MEMBER_ALBUM = 32887,             // 族人相册
  ID_FAMILY_ALBUM = 32888,             // 家族相册
  ID_NETWORK_DATABASE_1 = 33088,       // 网络数据库一
  ID_NETWORK_DATABASE_2 = 33096,       // 网络数据库二
  ID_BATCH_FIELD_UPDATE = 33214,       // 批量资料修改 (no menu entry)
  ID_RELATIONS = 32872,                // relations dialog (no menu entry)

  // Ou-style book
  ID_OU_PLAIN = 33071,              // 普通欧式
  ID_OU_PARALLEL_SPOUSES = 33072,   // 并列配偶
  ID_OU_MODERN = 33073,             // 现代版式
  ID_OU_TABLE = 33077,              // 表格版式
  ID_OU_TABLE_SPOUSES = 33080,      // 表格配偶 (no menu entry)
  ID_OU_LINEAGE = 33075,            // 世系版式
  ID_OU_FAMILY = 33076,             // 家族版式
  ID_OU_GENERATION = 33082,         // 世代版式
  ID_OU_CUSTOMER = 33100,           // 客户家谱(其他客户订制) (no menu entry)
  ID_OU_SU_DATA = 33107,            // 苏式资料家谱 (no menu entry)
  ID_OU_CHILU_LAYOUT = 33172,       // 齿录页码排版 (no menu entry)
  ID_OU_CHILU_OUTPUT = 33174,       // 齿录家谱输出 (no menu entry)
  ID_OU_CHILU_HORIZONTAL_LAYOUT = 33190,  // 横排齿录排版 (no menu entry)
  ID_OU_CHILU_HORIZONTAL_OUTPUT = 33191,  // 横排齿录输出 (no menu entry)
  ID_OU_TABLE_GENERATION = 33193,   // 表格世代 (no menu entry)
  ID_OU_NO_STYLE = 33013,           // Ou-style dialog without a style code (no menu entry)

  // Su-style tree book
  ID_SU_PLAIN = 33083,              // 普通苏式
  ID_SU_FIVE_GENERATIONS = 33084,   // 苏式小五代
  ID_SU_OU_LINEAGE = 33106,         // 欧式世系家谱 (no menu entry)
  ID_SU_HORIZONTAL = 33149,         // x苏式横排格式(不开放) (no menu entry)
  ID_SU_SIMPLE_FRAME = 33151,       // x苏式简单外框(不开放) (no menu entry)
  ID_SU_LINEAGE_LAYOUT = 33171,     // 世系页码排版 (no menu entry)
  ID_SU_LINEAGE_OUTPUT = 33173,     // 世系家谱输出 (no menu entry)
  ID_SU_SIMPLE_LINEAGE = 33185,     // 苏式简单世系 (no menu entry)
  ID_SU_DATA_PAGES = 33186,         // 苏式带资料页码 (no menu entry)
  ID_SU_NO_STYLE = 32994,           // Su-style dialog without a style code (no menu entry)

  // Other page-layout dialogs
  ID_SU_A3 = 33036,                 // 苏式传统家谱(a3纸张)
  ID_OU_A3_PLAIN = 33040,           // 普通欧式 (a3)
  ID_OU_A3_FAMILY = 33179,          // 家族版式 (a3, no menu entry)
  ID_OU_A3_GENERATION = 33180,      // 世代版式 (a3, no menu entry)
  ID_GUA = 33018,                   // 瓜迭家谱输出(a4纸张)
  ID_GUA_PRINT = 33200,             // 瓜迭打印输出 (no menu entry)
  ID_SU_JIAPU_CUSTOMER = 33098,     // 苏式客户家谱( 印刷厂版本 ) (no menu entry)
  ID_SU_JIAPU_FIVE_GENERATIONS = 33203,  // 苏氏小五代( 印刷厂版本 ) (no menu entry)
  ID_SU_JIAPU_DIRECT_LINE = 33205,  // 苏氏直系家谱 (no menu entry)
  ID_PAGE_OVERVIEW = 33090,         // 家谱页码概况
  ID_PAGE_OUTPUT = 33175,           // 家谱页码输出 (no menu entry)
  ID_PAGE_HORIZONTAL_OUTPUT = 33198,  // 横排页码输出 (no menu entry)

  // Word and text output
  ID_WORD_LINEAGE = 32974,          // 家谱世系图
  ID_WORD_TREE_LAYOUT = 32976,      // 树形排列格式
  ID_WORD_PLAIN_BOOK = 32968,       // 普通家谱格式 (no menu entry)
  ID_WORD_PLAIN_OUTPUT = 32967,     // no menu entry
  ID_WORD_COUPLES = 32969,          // no menu entry
  ID_WORD_THREE_GENERATIONS = 32970,  // no menu entry
  ID_WORD_FIVE_GENERATIONS = 32971,   // no menu entry
  ID_WORD_THREE_GENERATION_LIST = 32972,  // no menu entry
  ID_FIVE_GENERATION_MANAGER = 32982,     // no menu entry

  // Application and framework commands
  ID_APP_ABOUT = 57664,             // 关于我们(&A)...
  ID_APP_EXIT = 57665,              // 退出程序(&X)
  ID_VIEW_TOOLBAR = 59392,          // 工具栏(&T)
  ID_VIEW_STATUS_BAR = 59393,       // 状态栏(&S)
  ID_NEXT_PANE = 57680,             // F6
  ID_PREV_PANE = 57681,             // Shift+F6

  // Status-bar pane of the hint text
  ID_STATUS_HINT = 32817,
};
