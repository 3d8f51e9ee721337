#pragma once
#include "app/DialogBase.h"
#include "app/InfoPage.h"
#include "forms/MemberEditor.h"
#include "forms/MemberFields.h"
#include "forms/MemberPhoto.h"
#include "store/TreeListData.h"

// The member page, the first tab "族人详细信息" of the information form: one
// member's record with its lookup lists and photo. It moves values between
// its controls and the member editor, which decides what is loaded, checked
// and saved; the page saves on its button and whenever the member tree or
// the form asks it to (AutoSave).
class CFormWife;
class CPaneMessages;

class CDialogInfo : public CDialogBase, public CInfoPage {
  Q_OBJECT
 public:
  enum ControlId {
    kSave = 1, kClear = 2, kAddBrother = 3, kAddChild = 5, kUpload = 1014,
    kGenerationName = 1034, kParentName = 1043, kMemberName = 1044, kSex = 1045,
    kGeneration = 1059, kRank = 1040, kPhoto = 1063, kMemo = 1064, kEducation = 1095,
    kMarriage = 1094, kOccupation = 1097, kStatistic = 1214, kNoPictures = 1212,
    kAdoption = 1215, kAddSpouse = 1252, kContactLabel = 1286, kNoAddressInherit = 1356,
    kMother = 1402, kBasicGroup = 1193, kMemoGroup = 1194, kSpouseButton = 32939,
  };

  explicit CDialogInfo(QWidget* parent = nullptr);

  // ---- The information form's calls ----
  QWidget* PageWidget() override { return this; }
  void AutoSave() override;
  void SetTreeList(CTreeListData* tree) override;
  void LoadSelection() override { OnMemberSelected(); }
  void ResetForNewGenealogy() override;
  void ShowGenerationBox(bool show) override { ShowDlgItem(kGeneration, show); }
  void ShowSpouseList(const QString& spouses) override;

  // ---- Commands of the page ----
  // 保存: saves what the page shows, telling the user what is wrong.
  void SaveMember();
  // 清空: empties the data controls (not the burial address, the check
  // boxes or the name).
  void ClearMemberFields();
  // The genealogy's own item was selected: the name too.
  void ResetMemberPage();
  // 上传: asks for a picture file (ChooseFileToOpen) and stores it as the
  // member's portrait.
  void UploadPhoto();
  // 增加兄弟 / 增加子女: a brother or a child of the tree's selected member,
  // added through the tree's name dialog and then shown.
  void AddBrother();
  void AddChild();
  // 增加配偶 and 配偶 (hidden buttons, reached by their command ids): the
  // spouse page, modal, for the tree's selected member; his spouse list is
  // then read back and shown.
  void EditSpouses();

  // Shows the named member with the sexes and father given by the caller
  // rather than the tree's selection, and makes the photo folder
  // "<prefix>bmp" of the working folder when it is missing.
  void ShowMember(const QString& name, const QString& sex, const QString& father, const QString& fatherSex,
                  const QString& folderPrefix);
  // Writes the shown member's stored pictures to bmp/ under their own file names.
  PhotoExport ExportMemberPhotos(QStringList* written = nullptr) const;
  // The page's small queries about a member (forms/MemberLookups.h).
  QString GetNextMemberId(const QString& member) const;
  QString GetChildrenList(const QString& member) const;
  QString GetBrothersList(const QString& member) const;
  QString GetSistersList(const QString& member) const;
  const QString& FolderPrefix() const { return folderPrefix_; }

  MemberFields ReadFields() const;
  void ShowFields(const MemberFields& fields);
  MemberEditor& Editor() { return editor_; }

 public slots:
  // The tree's selection changed: show its member.
  void OnMemberSelected();
  // A genealogy was opened: the lookup lists are those of the new genealogy.
  void OnGenealogyOpened();
  // The member shown was deleted.
  void OnPageReset();

 signals:
  // 保存 stored the member: the biography is composed again.
  void MemberSaved();

 protected:
  bool OnInitDialog() override { return false; }
  void OnOK() override { SaveMember(); }
  void OnCancel() override { ClearMemberFields(); }
  void OnCommand(int id) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void AddRelative(CTreeListData::Relative relative);
  void FillMemberCombos();
  void ShowTakenMember();
  void ShowPhoto();
  void LayOut(int width, int height);

  MemberEditor editor_;
  QString folderPrefix_;
};

// Lets a member page hear the tree's messages (queued, so it reads the tree
// once the tree's own handling is over) and rebuild the biography after 保存.
// Does nothing for a page of another kind.
void ConnectMemberPage(CInfoPage* page, CPaneMessages& messages, CFormWife* biography);
