#pragma once
#include "app/DialogBase.h"

// The about box: the title picture, name and version, the organisations the
// maker works with, the web address and contact line, and two links to the
// product page. Its upgrade button (1479) is hidden; its command asks, then
// starts the updater of the program's tool folder and closes the main window
// the ordinary way (its question, its saving), never ending the process
// under it, and says so when there is no updater to start.
class CAboutDlg : public CDialogBase {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);

  enum ControlId { kContact = 1191, kOverview = 1336, kUpgrade = 1479, kShopLink = 1063,
                   kWebAddress = 1192, kUnusedEdit = 1049 };

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id) override;

 private:
  void OpenProductPage();
  void OnUpgrade();
};

// The product's title picture, drawn for the given size.
QPixmap AboutTitlePicture(const QSize& size);
