#include "app/DialogInfo.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTextEdit>

#include "app/Colours.h"
#include "app/DialogInfoTemplate.h"
#include "app/ExternalPrograms.h"
#include "app/FormWife.h"
#include "app/PaneMessages.h"
#include "forms/MemberLookups.h"
#include "forms/MemberPhoto.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "platform/PictureFile.h"
#include "platform/WorkingFolder.h"
#include "store/TreeListData.h"

namespace {

const QString kKeyIni = QStringLiteral(".\\key.ini");

// The drop-down boxes: typed text is kept, nothing is added to the list.
constexpr int kComboIds[] = {1094, 1402, 1034, 1059, 1040, 1097, 1095};

// What 清空 empties, in its order: every data control but the burial address
// and the hidden parent's name.
constexpr int kClearedIds[] = {1036, 1033, 1402, 1059, 1034, 1040, 1039, 1038, 1037, 1042, 1041, 1048,
                               1097, 1098, 1099, 1100, 1089, 1090, 1096, 1101, 1095, 1094, 1046, 1064};

struct ToolTip {
  int id;
  const char* text;
};
constexpr ToolTip kToolTips[] = {
    {1046, "格式：长子*出继，*前面信息，表示族人和父亲的关系，一般录继子等，*后面的信息用于苏氏或者欧式族人备注"},
    {1212, "勾选取消加载图片，软件不再打开族人图形资料，在软件运行慢的情况下，勾选取消加载图形"},
    {1037, "对于女性不上谱的，可以录女儿信息，一般不需录该字段"},
    {1039, "对于女性不上谱的，可以录姐妹信息，一般不需录该字段"},
    {1356, "勾选后，子女的家庭地址和出生地址不会自动填父亲的地址信息"},
    {1094, "族人婚姻信息，出谱不会用到该字段"},
    {1214, "族人统计信息，出谱不会用到该字段，勾选后， 可以在族人统计窗口，统计勾选的族人数"},
    {1036, "多个配偶，需要用英文逗号分开"},
};

void FillCombo(QComboBox* combo, const QStringList& entries) {
  if (!combo) return;
  combo->clear();
  combo->addItems(entries);
  // Filling a list chooses nothing: the box stays empty until a load.
  combo->setCurrentIndex(-1);
  combo->setEditText(QString());
}

}  // namespace

CDialogInfo::CDialogInfo(QWidget* parent) : CDialogBase(MemberPageTemplate(), parent) {
  // A page of the form: the form gives it its size.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  SetBackgroundColour(colours::kFace);
  for (int id : kComboIds) {
    auto* combo = Item<QComboBox>(id);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
  }
  Item<QComboBox>(1097)->addItem(QStringLiteral("１"));
  Item<QComboBox>(1097)->setEditText(QString());
  if (auto* memo = Item<QTextEdit>(kMemo)) {
    QPalette p = memo->palette();
    p.setColor(QPalette::Base, QColor(210, 238, 216));
    memo->setPalette(p);
    memo->setAcceptRichText(false);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(14);
    memo->setFont(font);
    // The description's own menu: copy and paste only.
    memo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memo, &QWidget::customContextMenuRequested, this, [memo](const QPoint& where) {
      QMenu menu;
      menu.addAction(QStringLiteral("复制(&C)"), memo, &QTextEdit::copy);
      menu.addAction(QStringLiteral("粘贴(&P)"), memo, &QTextEdit::paste);
      menu.exec(memo->viewport()->mapToGlobal(where));
    });
  }
  for (const ToolTip& tip : kToolTips) GetDlgItem(tip.id)->setToolTip(QString::fromUtf8(tip.text));

  SetDlgItemText(kContactLabel, IniFile::GetString(QStringLiteral("CONTENT"), QStringLiteral("IDC_LIVE"),
                                                   QStringLiteral("通讯方式"), kKeyIni, 50));
  CheckDlgButton(kNoAddressInherit,
                 IniFile::GetString(QStringLiteral("CONTENT"), QStringLiteral("DELETE_FATHER"),
                                    QStringLiteral("1"), kKeyIni) != u"0");
  CheckDlgButton(kNoPictures, IniFile::GetString(QStringLiteral("CONTENT"), QStringLiteral("DELETE_PIC"),
                                                 QStringLiteral("0"), kKeyIni) != u"0");
}

void CDialogInfo::SetTreeList(CTreeListData* tree) { editor_.SetTreeList(tree); }

MemberFields CDialogInfo::ReadFields() const {
  MemberFields fields;
  for (const MemberFieldControl& control : MemberFieldControls())
    fields.*control.field = control.controlId == kStatistic
                                ? QString::fromLatin1(IsDlgButtonChecked(kStatistic) ? "1" : "0")
                                : GetDlgItemText(control.controlId);
  return fields;
}

void CDialogInfo::ShowFields(const MemberFields& fields) {
  for (const MemberFieldControl& control : MemberFieldControls()) {
    if (control.controlId == kStatistic)
      CheckDlgButton(kStatistic, fields.statistic == u"1");
    else
      SetDlgItemText(control.controlId, fields.*control.field);
  }
}

void CDialogInfo::AutoSave() { editor_.Save(ReadFields(), MemberEditor::SaveMode::Auto); }

void CDialogInfo::SaveMember() {
  if (editor_.Save(ReadFields(), MemberEditor::SaveMode::Button) == MemberEditor::SaveOutcome::Saved)
    emit MemberSaved();
}

void CDialogInfo::ClearMemberFields() {
  for (int id : kClearedIds) SetDlgItemText(id, QString());
}

void CDialogInfo::ResetMemberPage() {
  SetDlgItemText(kMemberName, QString());
  ClearMemberFields();
}

void CDialogInfo::ResetForNewGenealogy() {
  editor_.ForgetMember();
  ResetMemberPage();
}

void CDialogInfo::ShowSpouseList(const QString& spouses) { SetDlgItemText(1036, spouses); }

void CDialogInfo::OnMemberSelected() {
  switch (editor_.TakeSelection()) {
    case MemberEditor::Selection::None:
      return;
    case MemberEditor::Selection::Root:
      ResetMemberPage();
      return;
    case MemberEditor::Selection::Member:
      break;
  }
  ShowTakenMember();
}

void CDialogInfo::ShowMember(const QString& name, const QString& sex, const QString& father,
                             const QString& fatherSex, const QString& folderPrefix) {
  folderPrefix_ = folderPrefix;
  editor_.TakeMember(name, sex, father, fatherSex);
  ShowTakenMember();
  const QString photoFolder = ResolvePath(folderPrefix + QStringLiteral("bmp\\"));
  if (!QDir(photoFolder).exists()) QDir().mkpath(photoFolder);
}

namespace {

// A member lookup of the open genealogy; nothing when none is open.
QString LookupOnOpenTree(const CTreeListData* tree, QString (*lookup)(const CTreeListData&, const QString&),
                         const QString& member) {
  return tree ? lookup(*tree, member) : QString();
}

}  // namespace

PhotoExport CDialogInfo::ExportMemberPhotos(QStringList* written) const {
  const CTreeListData* tree = editor_.TreeList();
  return tree ? ::ExportMemberPhotos(*tree, editor_.MemberName(), written) : PhotoExport::NoMember;
}

QString CDialogInfo::GetNextMemberId(const QString& member) const {
  return LookupOnOpenTree(editor_.TreeList(), ::GetNextMemberId, member);
}

QString CDialogInfo::GetChildrenList(const QString& member) const {
  return LookupOnOpenTree(editor_.TreeList(), ::GetChildrenList, member);
}

QString CDialogInfo::GetBrothersList(const QString& member) const {
  return LookupOnOpenTree(editor_.TreeList(), ::GetBrothersList, member);
}

QString CDialogInfo::GetSistersList(const QString& member) const {
  return LookupOnOpenTree(editor_.TreeList(), ::GetSistersList, member);
}

// The labels, fields and photo of the member the editor has taken.
void CDialogInfo::ShowTakenMember() {
  SetDlgItemText(kMemberName, editor_.MemberName());
  SetDlgItemText(kSex, editor_.Sex());
  if (const std::optional<MemberEditor::LoadedMember> loaded = editor_.Load()) {
    auto* mother = Item<QComboBox>(kMother);
    mother->clear();
    mother->addItems(loaded->motherChoices);
    mother->model()->sort(0);
    ShowFields(loaded->fields);
  }
  if (!IsDlgButtonChecked(kNoPictures)) ShowPhoto();
}

void CDialogInfo::OnGenealogyOpened() {
  editor_.ForgetMember();
  FillMemberCombos();
}

void CDialogInfo::OnPageReset() {
  editor_.ForgetMember();
  ClearMemberFields();
  SetDlgItemText(kMemberName, QString());
}

void CDialogInfo::FillMemberCombos() {
  MemberLookupLists lists;
  if (CTreeListData* tree = editor_.TreeList()) lists = FillMemberLookups(*tree);
  FillCombo(Item<QComboBox>(kEducation), lists.education);
  FillCombo(Item<QComboBox>(kGeneration), lists.generation);
  FillCombo(Item<QComboBox>(kOccupation), lists.occupation);
  FillCombo(Item<QComboBox>(kRank), lists.rank);
  FillCombo(Item<QComboBox>(kMarriage), lists.marriage);
  FillCombo(Item<QComboBox>(kGenerationName), lists.generationNames);
}

void CDialogInfo::ShowPhoto() {
  auto* frame = Item<QLabel>(kPhoto);
  QImage picture;
  if (const CTreeListData* tree = editor_.TreeList()) {
    const std::optional<QByteArray> bytes = ReadMemberPhoto(*tree, editor_.MemberName());
    if (bytes && !picture.loadFromData(*bytes))
      ShowMessage(QStringLiteral("图形格式不对，请在资料管理菜单，族人图形语音资料子菜单，删除族人图形！"), AppTitle());
  }
  if (picture.isNull()) picture = ReadPictureFile(ResolvePath(QStringLiteral(".\\res\\default.jpg")));
  // The whole picture, stretched to the frame.
  frame->setPixmap(QPixmap::fromImage(picture));
}

void CDialogInfo::UploadPhoto() {
  CTreeListData* tree = editor_.TreeList();
  if (!tree) {
    ShowMessage(QStringLiteral("未打开家谱，不能加载图片"), AppTitle());
    return;
  }
  const QString path = ChooseFileToOpen(this, QStringLiteral("文件(*.jpg);;所有文件 (*.*)"));
  if (path.isEmpty()) return;
  if (UploadMemberPhoto(tree, editor_.MemberName(), path) == PhotoUpload::Stored) ShowPhoto();
}

void CDialogInfo::AddBrother() { AddRelative(CTreeListData::Relative::Brother); }

void CDialogInfo::AddChild() { AddRelative(CTreeListData::Relative::Child); }

void CDialogInfo::AddRelative(CTreeListData::Relative relative) {
  CTreeListData* tree = editor_.TreeList();
  if (!tree) {
    ShowMessage(QStringLiteral("请先选择族人   !"), QStringLiteral("提示"), MessageIcon::Warning);
    return;
  }
  // The tree saves this page's member first, runs the name dialog and
  // selects the new member, whom every pane is then told of.
  tree->AddRelative(relative);
}

void CDialogInfo::EditSpouses() {
  const auto refuse = [](const char16_t* text) {
    ShowMessage(QString::fromUtf16(text), QStringLiteral("提示"), MessageIcon::Warning);
  };
  CTreeListData* tree = editor_.TreeList();
  if (!tree) return refuse(u"请先选择族人   !");
  if (!tree->IsGenealogyOpen()) return refuse(u"请先选择族人  !");
  TreeItem* selected = tree->Tree().GetSelectedItem();
  if (!selected || selected->text == tree->m_strGenealogy) return refuse(u"请先选择族人   !");
  tree->EditSpousesOf(selected);
}

void CDialogInfo::OnCommand(int id) {
  if (id == kUpload) {
    UploadPhoto();
  } else if (id == kAddSpouse || id == kSpouseButton) {
    EditSpouses();
  } else if (id == kAddBrother) {
    AddBrother();
  } else if (id == kAddChild) {
    AddChild();
  } else if (id == kNoAddressInherit || id == kNoPictures) {
    // Settings of the whole program: key.ini keeps them, the tree follows at once.
    const bool checked = IsDlgButtonChecked(id);
    const QString value = QString::fromLatin1(checked ? "1" : "0");
    IniFile::WriteString(QStringLiteral("CONTENT"),
                         QString::fromLatin1(id == kNoAddressInherit ? "DELETE_FATHER" : "DELETE_PIC"), value,
                         kKeyIni);
    if (CTreeListData* tree = editor_.TreeList()) {
      if (id == kNoAddressInherit)
        tree->m_nDeleteFather = checked ? 1 : 0;
      else
        tree->m_strDeletePic = value;
    }
  }
}

void CDialogInfo::keyPressEvent(QKeyEvent* event) {
  // Esc belongs to the window, not to the page: it must not empty the fields.
  if (event->key() == Qt::Key_Escape) {
    event->ignore();
    return;
  }
  CDialogBase::keyPressEvent(event);
}

void CDialogInfo::resizeEvent(QResizeEvent* event) {
  CDialogBase::resizeEvent(event);
  LayOut(width(), height());
}

void CDialogInfo::LayOut(int cx, int cy) {
  // The buttons and check boxes follow the bottom edge, spread by thirds of
  // the width; the two group boxes and the description take what is left.
  const int b = cx / 3;
  const int y = cy - 40;
  const std::pair<int, int> bottomRow[] = {
      {kSave, b},          {kClear, b + 100},         {kAddBrother, b - 200},
      {kAddChild, b - 100}, {kNoPictures, 2 * b + 95}, {kNoAddressInherit, 2 * b - 15}};
  for (const auto& [id, x] : bottomRow) GetDlgItem(id)->move(x, y);
  QWidget* basic = GetDlgItem(kBasicGroup);
  QWidget* other = GetDlgItem(kMemoGroup);
  basic->resize(cx - 5 - basic->x(), basic->height());
  other->setGeometry(basic->x(), basic->geometry().bottom() + 1 + 5, basic->width(),
                     cy - 45 - (basic->geometry().bottom() + 1 + 5));
  GetDlgItem(kMemo)->setGeometry(other->geometry().adjusted(3, 15, -3, -3));
}

void ConnectMemberPage(CInfoPage* page, CPaneMessages& messages, CFormWife* biography) {
  auto* memberPage = page ? qobject_cast<CDialogInfo*>(page->PageWidget()) : nullptr;
  if (!memberPage) return;
  QObject::connect(&messages, &CPaneMessages::MemberSelectedToMemberPage, memberPage,
                   &CDialogInfo::OnMemberSelected, Qt::QueuedConnection);
  QObject::connect(&messages, &CPaneMessages::GenealogyOpenedToMemberPage, memberPage,
                   &CDialogInfo::OnGenealogyOpened, Qt::QueuedConnection);
  if (biography)
    QObject::connect(memberPage, &CDialogInfo::MemberSaved, biography, &CFormWife::RefreshBiography);
}
