#pragma once
#include "platform/dialog/ProgramControls.h"
#include "word/PrintInfoForm.h"

class CTreeListData;

// Dialog 252 "家谱资料打印": the biography options, the two labels kept in
// key.ini and the generation range; 打印输出 writes the document of its mode
// (PrintInfoForm) and the dialog stays open.
class CDialogPrintInfo : public CFeatureDialog {
  Q_OBJECT
 public:
  CDialogPrintInfo(CTreeListData& tree, const QString& genealogy, int mode, const QString& title, int lowest,
                   int highest, QWidget* parent = nullptr);

  enum Control {
    kOutput = 1,
    kExit = 2,
    kAddressLabel = 1234,
    kBurialLabel = 1235,
    kHideSpouses = 1237,
    kOutputChildren = 1236,
    kBrotherMark = 1243,
    kHideMother = 1239,
    kHideGenerationName = 1272,
    kGenerationNameLabel = 1238,
    kStartGeneration = 1226,
    kEndGeneration = 1227,
    kPrintAddress = 1240,
  };

  PrintInfoForm m_form;
  // The controls into the form, and back.
  void ReadForm();
  void ShowForm();

 protected:
  bool OnInitDialog() override;
  // 打印输出 (IDOK) writes the document and keeps the dialog open.
  void OnOK() override;
};
