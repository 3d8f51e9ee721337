#pragma once
#include "app/DialogBase.h"

// The member picture window (图形语音资料): lists the stored pictures of one
// member and deletes the chosen one.
class CDialog9 : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialog9(QWidget* parent = nullptr);

  QString m_strGenealogy;
  QString m_strMemberName;
  QString m_strFolderPrefix;

  enum ControlId { kList = 1001, kDelete = 1002 };
  QStringList ListedPictures() const;

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id) override;

 private:
  void Refill();
};
