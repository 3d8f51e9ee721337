#pragma once
#include <QString>
#include <functional>

#include "exchange/GenealogyMerge.h"
#include "platform/dialog/ProgramControls.h"

// 合并族谱 (dialog 247): the source database and genealogy, the target
// database and genealogy, and the merge. A database that is not chosen is
// the working folder's. OK merges and closes the dialog; m_merged tells
// whether the merge committed (the command's follow-up runs only then).
class CDialogBfile : public CFeatureDialog {
  Q_OBJECT
 public:
  explicit CDialogBfile(QWidget* parent = nullptr);

  // Asks for a database file; an empty text when cancelled. The file dialog
  // unless a caller (a test) gives its own.
  std::function<QString()> m_chooseDatabase;

  QString m_sourceFile;
  QString m_targetFile;
  bool m_merged = false;

  // The choices as OK reads them.
  MergeChoice Choice() const;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCommand(int id) override;

 private:
  // Chooses a database for one side: its folder into the edit box, its
  // genealogies into the combo box.
  void ChooseDatabase(int editId, int comboId, QString* file);
};
