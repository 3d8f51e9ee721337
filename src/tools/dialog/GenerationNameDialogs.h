#pragma once
#include <QString>
#include <functional>

#include "platform/dialog/ProgramControls.h"

class CTreeListData;

// 字辈管理 (dialog 193): the name and generation typed, then 添加, 修改,
// 删除 or 更新数据库, decided by CGenerationNames.
class CDialogBf : public CFeatureDialog {
  Q_OBJECT
 public:
  explicit CDialogBf(QWidget* parent = nullptr);
  enum ControlId { kName = 1049, kGeneration = 1050, kAdd = 1070, kModify = 1066, kDelete = 1080,
                   kUpdateMembers = 1316 };

  QString m_genealogyName;
  CTreeListData* m_pTreeList = nullptr;  // its records follow 更新数据库
  // The confirmation dialog of 更新数据库; unset: a message box asks.
  std::function<bool()> m_confirmUpdate;

 protected:
  void OnCommand(int id) override;
};

// 字辈显示 (dialog 194): every generation name as "name[gene]", seven a row,
// right of a picture of a generation-name row (res/字辈图示.png).
class CDialogBfd : public CFeatureDialog {
  Q_OBJECT
 public:
  enum ControlId { kPicture = 206 };
  explicit CDialogBfd(QWidget* parent = nullptr);
  QString m_genealogyName;
  // The labels made, in order (ids from 5001).
  QStringList LabelTexts() const;

 protected:
  bool OnInitDialog() override;
};
