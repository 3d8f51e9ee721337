#pragma once
#include <functional>
#include <vector>

#include "platform/dialog/ProgramControls.h"
#include "tools/MemberPictureRows.h"

class CTreeListData;
class QTableWidget;

// Dialog 170 "图形语音资料": every stored file of the open genealogy by its
// owner's generation; adds a chosen file under the member, deletes the
// selected rows and writes them out to .\bmp.
class CDialog9 : public CFeatureDialog {
  Q_OBJECT
 public:
  enum ControlId {
    kClose = 2, kExport = 5, kList = 1012, kRefresh = 1046, kDelete = 1047, kAdd = 1070, kExportByGeneration = 1469
  };
  explicit CDialog9(QWidget* parent = nullptr);

  QString m_strGenealogy;
  QString m_strMemberName;
  // The tree whose members own the rows (their generations); required.
  const CTreeListData* m_pTreeList = nullptr;
  // Asks for the file to add; the file dialog unless a test answers (empty: cancelled).
  std::function<QString()> m_chooseFile;

  void LoadList();
  void OnAdd();
  void OnDelete();
  void OnExport(bool byGeneration);
  // The listed rows, top to bottom.
  std::vector<PictureRow> ListedRows() const;
  QTableWidget* List() const;

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id) override;

 private:
  std::vector<PictureRow> SelectedRows() const;
  std::vector<PictureRow> rows_;
};
