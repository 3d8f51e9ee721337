#pragma once
#include <QMainWindow>
#include <array>
#include <functional>
#include <vector>

#include "shell/CommandRouter.h"
#include "shell/FrameCommands.h"
#include "shell/PaneLayout.h"
#include "app/PaneMessages.h"
#include "pages/BookRunsKept.h"

class QAction;
class QLabel;
class QSplitter;
class QToolBar;
class CFormTxt;
class CFormWife;
class CMemberTreePane;

// The main window: the member tree over the biography view on the left, the
// information form on the right, the menu, toolbar and status bar. Every
// command of the menu, the toolbar and the keys goes through the router:
// the active pane, then this frame's command table, then the application.
class CMainFrame : public QMainWindow {
  Q_OBJECT
 public:
  // `treePane` is the member tree; without one the frame holds the tree's
  // place with an empty placeholder. `application` receives the commands
  // that neither pane nor frame handles.
  explicit CMainFrame(CCommandTarget* application, CMemberTreePane* treePane = nullptr,
                      QWidget* parent = nullptr);
  ~CMainFrame() override;

  // Sends a command as the menu would; false when nothing handles it.
  bool SendCommand(int id);
  // Re-evaluates which commands are available (greyed or not).
  void UpdateCommandUI();
  // Sets the caption with the open genealogy's name.
  void UpdateTitle();

  CCommandRouter& Router() { return router_; }
  CFrameCommands& Commands() { return commands_; }
  CPaneMessages& PaneMessages() { return messages_; }
  CMemberTreePane* TreePane() const { return tree_; }
  CFormTxt* Form() const { return form_; }
  CFormWife* Biography() const { return biography_; }
  QToolBar* ToolBar() const { return toolbar_; }
  QLabel* StatusHint() const { return hint_; }
  // What the book runs left for the steps after them (the page index, a
  // print after a typeset pass), kept for `tree`'s open genealogy.
  BookRunsKept& RunsKept(const GenealogyData& tree) { return runsKept_.For(tree); }
  QSplitter* OuterSplitter() const { return outer_; }
  QSplitter* LeftSplitter() const { return nested_; }
  const PaneCreationWidths& CreatedWidths() const { return created_; }
  // Every action that sends command `id` (menu entries and toolbar buttons).
  std::vector<QAction*> ActionsFor(int id) const;

  // Makes one of the three panes the active one, as a click into it does.
  void ActivatePane(QWidget* paneWidget);
  CCommandTarget* ActivePane() const { return router_.ActivePane(); }

  // Gives the frame its own handler for command `id` (an open-genealogy test
  // named for the command runs first).
  void SetCommandHandler(int id, CFrameCommands::Handler handler);
  // Registers the dialog a feature offers to the launcher commands.
  void RegisterDialog(const QString& dialogClass, DialogRunner runner);
  // The database backup the exit sequence runs after saving.
  void SetExitBackup(std::function<bool()> backup) { exitBackup_ = std::move(backup); }

  // ---- The frame's own commands ----
  void OnNewGenealogy();
  void OnOpenGenealogy();
  void OnRenameGenealogy();
  void OnExpandGenealogy();
  void OnCollapseGeneration();
  void OnOpenTreeFile();
  void OnTreeDisplaySettings();
  void OnStartConverter();
  void OnHelp();
  void OnBackupDatabase();
  void OnRestoreDatabase();
  void OnAddSpouse();
  // Offers the add-spouse command (the tree's and the frame's copy) with the
  // spouse page that runs for a member.
  void SetSpouseDialog(std::function<bool(const QString& husband)> dialog);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnCreateClient(CMemberTreePane* treePane);
  void BuildMenu();
  void BuildToolBar();
  void BuildStatusBar();
  void BuildAccelerators();
  QAction* MakeCommandAction(int id, const QString& text);
  void InstallFrameHandlers();
  void InstallFrameCommands();
  // The spouse page's links: the tree's posted reset, the biography, the
  // add-spouse command and the spouse list.
  void InstallSpousePages();
  // Command 33051 "打印字段配置": the print configuration dialog.
  void InstallPrintSettingsDialog();
  // The Su-style output commands (普通苏式, 苏式小五代 and their print modes).
  void InstallSuOutputDialog();
  // The Ou-style output commands (普通欧式 and the other styles of dialog 249).
  void InstallOuOutputDialog();
  // 瓜迭家谱输出(a4纸张) and 瓜迭打印输出: the Gua-style output dialog.
  void InstallGuaOutputDialog();
  // 家谱页码概况, 家谱页码输出, 横排页码输出 and the tabs' 打印输出: the
  // page-number output dialog.
  void InstallPageIndexDialog();
  void InstallFiveGenerationDialog();
  // The A3 Ou-style output commands (普通欧式 (a3) and its two off-menu styles).
  void InstallA3OuOutputDialog();
  // 苏式传统家谱(a3纸张): the A3 Su-style output dialog.
  void InstallA3SuOutputDialog();
  // The printing-house Su-style book (commands 33098, 33203, 33205).
  void InstallHouseOutputDialog();
  // 家谱世系图, 树形排列格式 and 普通家谱格式: the Word and text outputs.
  void InstallWordOutputDialogs();
  // Commands 33088 and 33096: the two network database dialogs.
  void InstallNetworkDatabaseDialogs();
  // 信息管理's word lists and generation names, and 查阅家谱.
  void InstallLookupListDialogs();
  // The tools' dialogs and the text tabs' print links.
  void InstallToolDialogs();
  // The exchange commands: CSV lists, spouse import, pictures, split, merge.
  void InstallExchangeCommands();
  // The lineage chart commands over the information form's lineage page.
  void InstallLineageChart();
  // The database password, asked before a genealogy is created, opened or
  // renamed; false stops the command.
  bool AskDatabasePassword();
  // After the database file was replaced: the open genealogy is loaded
  // again, or closed when the file does not hold it.
  void ReloadAfterRestore();
  void OnSize();
  void ActivateNextPane(int step);
  // The three panes in the order the pane keys visit them.
  std::array<std::pair<QWidget*, CCommandTarget*>, 3> Panes() const;
  QWidget* PaneOf(QWidget* widget) const;
  void OnFocusChanged(QWidget* old, QWidget* now);

  CCommandRouter router_;
  CFrameCommands commands_;
  CPaneMessages messages_;
  CMemberTreePane* tree_ = nullptr;
  CFormTxt* form_ = nullptr;
  CFormWife* biography_ = nullptr;
  QSplitter* outer_ = nullptr;
  QSplitter* nested_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  QLabel* hint_ = nullptr;
  bool panesCreated_ = false;
  PaneCreationWidths created_;
  std::vector<QAction*> actions_;
  std::function<bool()> exitBackup_;
  BookRunsKeeper runsKept_;
};
