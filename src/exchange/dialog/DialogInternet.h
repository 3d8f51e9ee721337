#pragma once
#include <functional>

#include "exchange/NetDatabaseSession.h"
#include "platform/dialog/ProgramControls.h"

class CTreeListData;

// What both network dialogs share: the four connection edits filled from
// config.ini, 连接数据库 and 读取家谱 over a window-free session, and the
// genealogy combo box.
class CDialogInternet : public CFeatureDialog {
  Q_OBJECT
 public:
  enum Control {
    kNameEdit = 1305,
    kServerEdit = 1306,
    kUserEdit = 1051,
    kPasswordEdit = 1052,
    kConnectButton = 1303,
    kGenealogyCombo = 1077,
    kReadButton = 1015,
    kTransferButton = 1304,
    kNoPicturesCheck = 1248,
    kSaveButton = 1374,
  };

  CDialogInternet(const DialogTemplate& dialogTemplate, NetDatabase which, QWidget* parent);

  CTreeListData* m_pTreeList = nullptr;
  CNetDatabaseSession& Session() { return session_; }
  // The typed (or picked) genealogy name.
  QString GenealogyText() const;
  void SetGenealogyText(const QString& text);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id) override;
  virtual void OnTransfer() = 0;

 private:
  void OnConnect();
  void OnReadGenealogies();

  CNetDatabaseSession session_;
};

// Dialog 264 "网络数据库": the upload of the A3 Su-style book's page records.
class CDialogInternet_1 : public CDialogInternet {
  Q_OBJECT
 public:
  explicit CDialogInternet_1(QWidget* parent = nullptr);

 protected:
  void OnTransfer() override;
};

// Dialog 267: the download of a genealogy into the local database; the
// downloaded genealogy is opened in the member tree.
class CDialogInternet_2 : public CDialogInternet {
  Q_OBJECT
 public:
  explicit CDialogInternet_2(QWidget* parent = nullptr);
  // Called after a download has been stored and opened (the window updates).
  std::function<void()> m_onDownloaded;

 protected:
  void OnTransfer() override;
};
