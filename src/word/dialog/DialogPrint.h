#pragma once
#include "platform/dialog/ProgramControls.h"
#include "word/PrintOutputForm.h"

class CTreeListData;

// Dialog 215 "统谱家谱打印输出": shows the controls of its mode and runs the
// mode's output on its output button; it stays open for further outputs.
// What the output does sits in PrintOutputForm.
class CDialogPrint : public CFeatureDialog {
  Q_OBJECT
 public:
  CDialogPrint(CTreeListData& tree, int mode, const QString& caption, QWidget* parent = nullptr);

  enum Control {
    kCaption = 1192,
    kOutput = 1182,
    kExit = 2,
    kWithRank = 1211,
    kWithDates = 1212,
    kStartLine = 1189,
    kStartLineLabel = 1191,
    kTableCount = 1190,
    kTableCountLabel = 1063,
    kStartGenerationLabel = 1243,
    kStartGeneration = 1226,
    kEndGenerationLabel = 1244,
    kEndGeneration = 1227,
    kDescriptions = 1186,
    kCoupleDescriptions = 1187,
  };

  PrintOutputForm m_form;

 protected:
  bool OnInitDialog() override;
  void OnOK() override {}
  void OnCommand(int id) override;
};
