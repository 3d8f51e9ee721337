/*
 * Moves values between the controls of a form and a spouse editor object that holds the record,
 * the list entries and the selection. Most actions follow one path: PullFields copies the controls
 * into the editor, an editor method does the work, and PushState copies the result back, with
 * UpdatePhoto after it where the shown spouse may have changed. The same class runs as an embedded
 * page or as a modal window, and isWindow() tells the two apart when it is cancelled or resized.
 */
#include "app/SpousePage.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTextEdit>

#include "app/Colours.h"
#include "app/ExternalPrograms.h"
#include "app/SpousePageTemplate.h"
#include "forms/SpousePhoto.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "store/TreeListData.h"

namespace {

using W = CDialogWife;

// The line edits and the record field each one shows.
const std::pair<int, QString SpouseFields::*> kEdits[] = {
    {W::kName, &SpouseFields::name},
    {W::kAppellation, &SpouseFields::appellation},
    {W::kFather, &SpouseFields::father},
    {W::kMother, &SpouseFields::mother},
    {W::kFormerName, &SpouseFields::formerName},
    {W::kContact, &SpouseFields::contact},
    {W::kCourtesyName, &SpouseFields::courtesyName},
    {W::kLiteraryName, &SpouseFields::literaryName},
    {W::kNativePlace, &SpouseFields::nativePlace},
    {W::kNationality, &SpouseFields::nationality},
    {W::kBirthDate, &SpouseFields::birthDate},
    {W::kBrothers, &SpouseFields::brothers},
    {W::kBirthAddress, &SpouseFields::birthAddress},
    {W::kSisters, &SpouseFields::sisters},
    {W::kDeathDate, &SpouseFields::deathDate},
    {W::kBurialAddress, &SpouseFields::burialAddress},
};

// The combo boxes, the field each shows and the lookup list it offers;
// the spouse order and the rank are chosen from their lists only.
struct ComboBinding {
  int id;
  // Both members are applied with .* to the editor's fields and lists, so one table row serves
  // PullFields, PushState and PushLists alike.
  QString SpouseFields::*field;
  QStringList SpouseLookupLists::*entries;
  bool editable;
};
const ComboBinding kCombos[] = {
    {W::kOrder, &SpouseFields::orderWord, &SpouseLookupLists::orders, false},
    {W::kRank, &SpouseFields::rankWord, &SpouseLookupLists::ranks, false},
    {W::kGeneration, &SpouseFields::generation, &SpouseLookupLists::generations, true},
    {W::kGenerationName, &SpouseFields::generationName, &SpouseLookupLists::generationNames, true},
    {W::kOccupation, &SpouseFields::occupation, &SpouseLookupLists::occupations, true},
    {W::kEducation, &SpouseFields::education, &SpouseLookupLists::educations, true},
};

}  // namespace

CDialogWife::CDialogWife(QWidget* parent) : CDialogBase(SpousePageTemplate(), parent) {
  // As a page it takes the size of the form's tab area.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  SetBackgroundColour(colours::kFace);
  for (const ComboBinding& c : kCombos) Item<QComboBox>(c.id)->setEditable(c.editable);
  auto* list = Item<QListWidget>(kSpouseList);
  connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
    // PushState itself changes the current row; without this test that would be taken for a user's
    // choice and pull the controls while they are still being filled.
    if (!pushing_) OnSpouseListSelChange(row);
  });
  connect(list, &QListWidget::itemDoubleClicked, this, [this] {
    // The controls are not pulled first here, so PushState replaces typing that has not yet
    // reached the editor.
    editor_.ShowSelectedSpouse();
    PushState();
    UpdatePhoto();
  });
  auto* memo = Item<QTextEdit>(kDescription);
  memo->setAcceptRichText(false);
  memo->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(memo, &QTextEdit::customContextMenuRequested, this, [memo](const QPoint& at) {
    QMenu menu(memo);
    menu.addAction(QStringLiteral("复制(&C)"), memo, &QTextEdit::copy);
    menu.addAction(QStringLiteral("粘贴(&P)"), memo, &QTextEdit::paste);
    menu.exec(memo->mapToGlobal(at));
  });
}

bool CDialogWife::OnInitDialog() {
  const std::pair<int, const char*> tips[] = {
      {kOrder, "配偶的顺序，必须填的，按丈夫娶的顺序填，勾选就可以"},
      {kRank, "配偶在娘家的排行，可以不填"},
      {kAppellation, "娶，嫁，配等称谓，这里录娶，输出就是娶某氏"},
      {kSave, "保存配偶的信息"},
      {kAdd, "增加配偶， 需要先按增加按钮，再按保存按钮， 才可以增加配偶"},
      {kDelete, "删除配偶"},
      {kNoPictures, "勾选取消加载图片，软件不再打开配偶图形资料，在软件运行慢的情况下，勾选取消"},
      {kName, "对于配偶名称重复的，第二个配偶用后缀*1区分，张氏，张氏*1，张氏*2这样区分重名的配偶"}};
  for (const auto& [id, tip] : tips) GetDlgItem(id)->setToolTip(QString::fromUtf8(tip));
  auto* order = Item<QComboBox>(kOrder);
  // An order already chosen is kept. If the list has no 一, findText gives -1 and the box stays
  // unselected.
  if (order->currentIndex() < 0) order->setCurrentIndex(order->findText(QStringLiteral("一")));
  QFont memoFont(QStringLiteral("Arial"));
  memoFont.setPointSize(14);
  Item<QTextEdit>(kDescription)->setFont(memoFont);
  SetDlgItemText(kContactLabel,
                 IniFile::GetString(QStringLiteral("CONTENT"), QStringLiteral("IDC_LIVE"),
                                    QStringLiteral("通讯方式"), QStringLiteral(".\\key.ini"), 50));
  // Until this is set, resizeEvent leaves the template's layout alone.
  m_bInitialized = true;
  // The embedded page does not take the focus from the tree when it first shows.
  return isWindow();
}

// ---- What the tree and the form tell the page ----

void CDialogWife::AutoSave() {
  // The editor must hold what is on screen before it saves, and the push afterwards shows whatever
  // the save changed. SaveSpouse follows the same order.
  PullFields();
  const bool saved = editor_.AutoSaveSpouse();
  PushState();
  if (saved && refreshBiography_) refreshBiography_();
}

void CDialogWife::SetTreeList(CTreeListData* tree) {
  editor_.m_pTreeList = tree;
  const QString genealogy = tree ? tree->GenealogyName() : QString();
  // The tree pointer is already updated at this point; the lookup lists are refilled only when the
  // genealogy's name differs. The new name is stored before the refill, which works for the
  // editor's current genealogy.
  if (genealogy == editor_.m_strGenealogy) return;
  editor_.m_strGenealogy = genealogy;
  FillSpouseCombos();
}

void CDialogWife::SetMemberName(const QString& name) { editor_.m_strMemberName = name; }

void CDialogWife::LoadSelection() {
  editor_.LoadSpouses();
  PushState();
  UpdatePhoto();
}

void CDialogWife::ResetForNewGenealogy() {
  editor_.ClearSpouseFields();
  editor_.entries.clear();
  PushState();
}

void CDialogWife::OnPageReset() {
  editor_.OnPageReset();
  PushState();
  UpdatePhoto();
}

void CDialogWife::FillSpouseCombos() {
  // The refill leaves the combo boxes unselected, so a PushState has to follow before they show
  // the record again.
  editor_.FillSpouseCombos();
  PushLists();
}

void CDialogWife::ResetForNewMember() {
  editor_.ResetForNewMember();
  PushState();
}

int CDialogWife::RunForMember(CTreeListData* tree, const QString& member) {
  setFixedSize(Units().ToPixels(435, 323));
  // The order matters: the lookup lists must be in place before LoadSelection pushes values that
  // are matched against them, and the member's name must be set before its spouses are loaded.
  SetTreeList(tree);
  SetMemberName(member);
  LoadSelection();
  return DoModal();
}

// ---- Commands ----

void CDialogWife::OnOK() { SaveSpouse(); }

void CDialogWife::OnCancel() {
  // Esc leaves a modal run (storing what is shown); the embedded page stays.
  if (!isWindow()) return;
  PullFields();
  editor_.QuickSaveSpouse();
  EndDialog(IDCANCEL_RESULT);
}

void CDialogWife::closeEvent(QCloseEvent* event) {
  // Stores what is shown before the base class handles the close, so that typed values are not
  // lost with the window.
  PullFields();
  editor_.QuickSaveSpouse();
  CDialogBase::closeEvent(event);
}

void CDialogWife::OnCommand(int id) {
  switch (id) {
    case kSave: SaveSpouse(); break;
    case kAdd:
      // Typed values reach the editor before it prepares the new spouse, since the push below
      // overwrites the controls.
      PullFields();
      editor_.PrepareNewSpouse();
      PushState();
      break;
    case kDelete: DeleteSpouse(); break;
    case kLoadPhoto: OnLoadPhoto(); break;
    case kReturn: OnCancel(); break;
    // Other ids end here and are not passed to the base class.
    default: break;
  }
}

void CDialogWife::SaveSpouse() {
  PullFields();
  const bool saved = editor_.SaveSpouse();
  PushState();
  if (saved && refreshBiography_) refreshBiography_();
}

void CDialogWife::DeleteSpouse() {
  PullFields();
  editor_.DeleteSpouse();
  PushState();
}

void CDialogWife::OnSpouseListSelChange(int row) {
  // The controls still show the previous spouse, so its typed values are pulled before the editor
  // moves to the new row.
  PullFields();
  editor_.OnSpouseListSelChange(row);
  PushState();
  UpdatePhoto();
}

void CDialogWife::OnLoadPhoto() {
  const QString name = GetDlgItemText(kName);
  if (name.isEmpty()) {
    ShowMessage(QStringLiteral("没有名称，返回   !"), QStringLiteral("提示"), MessageIcon::Warning);
    return;
  }
  const QString path =
      ChooseFileToOpen(this, QStringLiteral("文件(*.jpg);;所有文件 (*.*)"));
  if (path.isEmpty()) return;
  // The key is built from the name in the edit box, while UpdatePhoto uses the name selected in
  // the list.
  const QString key = SpousePortraitKey(editor_.m_strMemberName, name);
  if (!StoreSpousePhoto(editor_.m_pTreeList, editor_.m_strGenealogy, key, path)) return;
  // Read back from the store, so the frame shows what was stored and not the chosen file. A failed
  // store returns above and leaves the old picture.
  shownPhoto_ = ReadSpousePhoto(editor_.m_strGenealogy, key);
  Item<QLabel>(kPhoto)->setPixmap(QPixmap::fromImage(shownPhoto_));
}

// ---- Moving values ----

void CDialogWife::PullFields() {
  SpouseFields& f = editor_.fields;
  for (const auto& [id, field] : kEdits) f.*field = GetDlgItemText(id);
  for (const ComboBinding& c : kCombos) f.*c.field = Item<QComboBox>(c.id)->currentText();
  f.description = GetDlgItemText(kDescription);
}

void CDialogWife::PushState() {
  pushing_ = true;
  const SpouseFields& f = editor_.fields;
  for (const auto& [id, field] : kEdits) SetDlgItemText(id, f.*field);
  for (const ComboBinding& c : kCombos) {
    auto* box = Item<QComboBox>(c.id);
    // A value missing from the list gives -1, which blanks the box. An editable box then gets the
    // value as free text; this has to come after setCurrentIndex, which changes the edit text
    // itself.
    const int index = box->findText(f.*c.field, Qt::MatchExactly);
    box->setCurrentIndex(index);
    if (c.editable) box->setEditText(f.*c.field);
  }
  SetDlgItemText(kDescription, f.description);
  auto* list = Item<QListWidget>(kSpouseList);
  QStringList shown;
  for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
  // The items are rebuilt only when the names differ, so an ordinary row change does not destroy
  // them while the list is still reporting it.
  if (shown != editor_.entries) {
    list->clear();
    list->addItems(editor_.entries);
  }
  list->setCurrentRow(editor_.selected);
  if (editor_.selected < 0) list->clearSelection();
  pushing_ = false;
}

void CDialogWife::PushLists() {
  pushing_ = true;
  for (const ComboBinding& c : kCombos) {
    auto* box = Item<QComboBox>(c.id);
    box->clear();
    box->addItems(editor_.lists.*c.entries);
    // Adding items to an empty combo box selects the first one; this undoes it, so that no value
    // appears that the record does not hold.
    box->setCurrentIndex(-1);
  }
  pushing_ = false;
}

void CDialogWife::UpdatePhoto() {
  shownPhoto_ = QImage();
  if (editor_.PicturesAllowed()) {
    const QString name = editor_.SelectedName();
    if (!name.isEmpty())
      shownPhoto_ = ReadSpousePhoto(editor_.m_strGenealogy,
                                    SpousePortraitKey(editor_.m_strMemberName, name));
    // The default picture stands in only when both a genealogy and a member are set; otherwise, or
    // when pictures are not allowed, the frame is blank.
    if (shownPhoto_.isNull() && !editor_.m_strGenealogy.isEmpty() &&
        !editor_.m_strMemberName.isEmpty())
      shownPhoto_ = DefaultSpousePicture();
  }
  auto* photo = Item<QLabel>(kPhoto);
  if (shownPhoto_.isNull()) photo->clear();
  else photo->setPixmap(QPixmap::fromImage(shownPhoto_));
}

void CDialogWife::resizeEvent(QResizeEvent* event) {
  CDialogBase::resizeEvent(event);
  // A modal run has a fixed size and keeps the template's layout.
  if (!m_bInitialized || isWindow()) return;
  const int cx = width(), cy = height();
  QWidget* list = GetDlgItem(kSpouseList);
  // The list ends 45 pixels above the bottom: with a height of 400 and the list at y 20 it becomes
  // 335 high. qMax keeps a very low page from giving a negative height.
  list->setGeometry(list->x(), list->y(), list->width(), qMax(0, cy - 45 - list->y()));
  const int right = list->geometry().right();
  const std::pair<int, int> buttons[] = {{kSave, 50}, {kAdd, 150}, {kDelete, 250}, {kReturn, 350},
                                         {kNoPictures, 350}};
  // Offsets count from the list's right edge: if that is 100, the save button goes to x 150 and
  // the add button to x 250.
  for (const auto& [id, offset] : buttons) GetDlgItem(id)->move(right + offset, cy - 40);
  QWidget* group = GetDlgItem(kDescriptionBox);
  group->setGeometry(QRect(group->pos(), QPoint(cx - 10, cy - 45)));
  // The memo follows the group box, inset to leave room for its frame and title, so the box has to
  // be placed first.
  GetDlgItem(kDescription)->setGeometry(group->geometry().adjusted(8, 15, -8, -3));
}
