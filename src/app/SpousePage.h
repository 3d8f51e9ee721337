#pragma once
#include <functional>

#include "app/DialogBase.h"
#include "app/InfoPage.h"
#include "forms/SpouseEditor.h"

// The spouse page (template 213): the second tab of the information form,
// also run modally by the add-spouse command. It only moves values between
// its controls and the spouse editor, which does the work.
class CDialogWife : public CDialogBase, public CInfoPage {
  Q_OBJECT
 public:
  enum ControlId {
    kSpouseList = 159, kName = 1044, kOrder = 1045, kAppellation = 1169, kFather = 1033,
    kMother = 1032, kGenerationName = 1034, kGeneration = 1059, kRank = 1040, kFormerName = 1090,
    kContact = 1101, kCourtesyName = 1096, kLiteraryName = 1100, kNativePlace = 1089,
    kNationality = 1099, kOccupation = 1097, kEducation = 1095, kBirthDate = 1042,
    kBrothers = 1039, kBirthAddress = 1048, kSisters = 1038, kDeathDate = 1041,
    kBurialAddress = 1098, kDescriptionBox = 1194, kDescription = 1168, kPhoto = 1063,
    kLoadPhoto = 5, kSave = 1070, kAdd = 1069, kDelete = 1047, kReturn = 3, kNoPictures = 1214,
    kContactLabel = 1288,
  };

  explicit CDialogWife(QWidget* parent = nullptr);

  // ---- CInfoPage ----
  QWidget* PageWidget() override { return this; }
  void AutoSave() override;
  void SetTreeList(CTreeListData* tree) override;
  void SetMemberName(const QString& name) override;
  void LoadSelection() override;
  void ResetForNewGenealogy() override;

  // Runs the page modally for a member, with the tree and its lookup lists
  // (the add-spouse command).
  int RunForMember(CTreeListData* tree, const QString& member);
  // Rebuilds the biography pane after a save.
  void SetBiographyRefresh(std::function<void()> refresh) { refreshBiography_ = std::move(refresh); }

  CSpouseEditor& Editor() { return editor_; }
  // The photo frame's picture as it was last drawn (null when none).
  QImage ShownPhoto() const { return shownPhoto_; }

 public slots:
  // The tree selected a member (a posted message): show its spouses.
  void OnPageReset();
  void FillSpouseCombos();
  void ResetForNewMember();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnCommand(int id) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PullFields();
  void PushState();
  void PushLists();
  void UpdatePhoto();
  void OnSpouseListSelChange(int row);
  void OnLoadPhoto();
  void SaveSpouse();
  void DeleteSpouse();

  CSpouseEditor editor_;
  std::function<void()> refreshBiography_;
  QImage shownPhoto_;
  bool m_bInitialized = false;
  bool pushing_ = false;
};
