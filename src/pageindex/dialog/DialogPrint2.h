#pragma once
#include <QLabel>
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
