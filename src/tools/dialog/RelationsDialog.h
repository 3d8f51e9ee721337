#pragma once
#include "platform/dialog/ProgramControls.h"

class CTreeListData;
class QLabel;
class QMovie;

// Dialog 142 "关系": the member selected in the tree as the elder, every
// descendant as a junior, their photos from .\bmp, and the kowtow picture.
class CDialogRel : public CFeatureDialog {
  Q_OBJECT
 public:
  enum ControlId {
    kList = 1012, kKowtowFrame = 1019, kKowtow = 1020, kJuniorText = 1021, kElderText = 1022,
    kJuniorFrame = 1111, kElderFrame = 1113
  };
  explicit CDialogRel(QWidget* parent = nullptr);

  CTreeListData* m_pTreeList = nullptr;

  // Double-click in the list: the selected junior's text and photo.
  void OnDblclkList();
  // 磕头开始 / 磕头停止.
  void OnKowtow();

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id) override;

 private:
  // Shows the file in the frame; false (the frame unchanged) when it cannot.
  bool ShowPicture(int frame, const QString& path);
  QMovie* movie_ = nullptr;
};
