/*
 * Declares the window that offers three counts over one member tree. The control ids are public
 * because free functions in the implementation lay out the controls and fill them by id.
 */
#pragma once
#include "platform/dialog/ProgramControls.h"

class CTreeListData;

// Dialog 234 "族人统计": the three member counts, each with its own button.
class CDialogStatistic : public CFeatureDialog {
  Q_OBJECT
 public:
  // The groups share one dialog, so the numbers must stay distinct across all three; a repeated
  // one would leave two controls answering to the same id.
  enum ControlId {
    // 按世代统计
    kFirst = 1216, kLast = 1217, kCountByGeneration = 1215, kMen = 1200, kWomen = 1051, kSpouses = 1226,
    kDeceasedMen = 1399, kDeceasedWomen = 1397, kDeceasedSpouses = 1400, kFlagged = 1240,
    // 全网统计
    kTreeFilter = 1250, kCountTree = 1223, kTreeMen = 1201, kTreeSpouses = 1052, kTreeUnmarried = 1053,
    kTreeMarried = 1054, kTreeUxorilocal = 1055,
    // 按族人统计
    kMemberName = 1044, kGenerations = 1222, kMemberFilter = 1218, kCountMember = 1224, kMemberMen = 1202,
    kMemberSpouses = 1056, kMemberUnmarried = 1057, kMemberMarried = 1058, kMemberUxorilocal = 1059,
  };
  explicit CDialogStatistic(QWidget* parent = nullptr);

  // Set by the owner after construction and not deleted here. It must stay valid while the window
  // can count.
  CTreeListData* m_pTreeList = nullptr;
  QString m_genealogyName;

  void OnCountByGeneration();
  void OnCountWholeTree();
  void OnCountByMember();

 protected:
  void OnCommand(int id) override;
};
