#pragma once
#include <QLabel>
#include <functional>
#include <memory>

#include "pageindex/FiveGenerationPages.h"
#include "platform/dialog/ProgramControls.h"
#include "print/PrintRX.h"

// Dialog 225 "打印管理": the five-generation print manager's window. The
// page on screen is drawn by the headless manager into an image at the
// window's logical resolution; the buttons run the manager's commands.
class CDialogPrint2 : public CFeatureDialog {
  Q_OBJECT
 public:
  // The opener gives the genealogy and its generation range.
  CDialogPrint2(const QString& genealogy, int startGene, int endGene, QWidget* parent = nullptr);

  FiveGenerationManager& Manager() { return manager_; }
  // The printer surface; a test gives it an output of its own.
  CPrintRX& Printer() { return printer_; }
  // The preview as last drawn.
  QImage PreviewImage() const;
  // The hidden list of print layouts (1210, "打印样式列表"): a selection
  // sets the manager's layout; the block layout (1) turns both page
  // buttons off, the family pages (0) start over from 显示首页.
  void OnSelectLayout(int row);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id) override;

 private:
  void ReadLayoutSettings();
  void ShowPreview();
  FiveGenerationManager manager_;
  CPrintRX printer_;
  QLabel* preview_ = nullptr;
};

class CTreeListData;

// The member tree's opener of 打印管理: the open genealogy's name and its
// whole generation range (the lowest and highest generation), the dialog
// run modally. `whileOpen`, when given, is run once the dialog shows, and
// the dialog then closes (a driver or test working it).
void OpenFiveGenerationPrintManager(const CTreeListData& tree, QWidget* parent = nullptr,
                                    const std::function<void(CDialogPrint2&)>& whileOpen = {});
