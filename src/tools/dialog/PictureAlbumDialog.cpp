/*
 * Gives two albums one shared form: a list of picture names and a frame for the chosen one.
 * Double-click, next and previous all end in ShowSelected, which reads the list's selection, so
 * that selection is the only record of the current position. The two classes at the end add no
 * behaviour; they supply the album, the texts and the resource number.
 */
#include "tools/dialog/PictureAlbumDialog.h"

#include <QLabel>
#include <QListWidget>

#include "platform/MessageService.h"
#include "platform/dialog/TemplateControls.h"
#include "tools/dialog/TextEditorSetup.h"

namespace {

// The texts arrive as plain char pointers and are decoded as UTF-8, so the literals passed in must
// be in that encoding.
DialogTemplate AlbumTemplate(int resource, const AlbumKind& album, const char* listLabel, const char* frameLabel,
                             const char* nextText) {
  return tpl::Template(resource, QString::fromUtf8(album.caption), 420, 260,
                       {tpl::Text(QString::fromUtf8(listLabel), 10, 8, 80, 8),
                        {CAlbumDialog::kList, ControlKind::ListBox, {}, 10, 20, 110, 210, 0},
                        tpl::Text(QString::fromUtf8(frameLabel), 130, 8, 80, 8),
                        {CAlbumDialog::kFrame, ControlKind::Picture, {}, 130, 20, 280, 210, 0},
                        tpl::Flat(CAlbumDialog::kNext, QString::fromUtf8(nextText), 200, 238),
                        tpl::Flat(CAlbumDialog::kPrevious, QStringLiteral("上一幅"), 290, 238)});
}

}  // namespace

CAlbumDialog::CAlbumDialog(const AlbumKind& album, const char* listLabel, const char* frameLabel,
                           const char* nextText, int resource, QWidget* parent)
    : CFeatureDialog(AlbumTemplate(resource, album, listLabel, frameLabel, nextText), parent), album_(album) {
  SetBackgroundColour(kToolsFace);
  Item<QLabel>(kFrame)->setFrameShape(QFrame::Box);
  connect(Item<QListWidget>(kList), &QListWidget::itemDoubleClicked, this, [this] { ShowSelected(); });
}

bool CAlbumDialog::OnInitDialog() {
  const AlbumListing listing = ListAlbumPictures(album_);
  // The notice comes in addition to the list: the names that were read are still added below.
  if (listing.truncated) ShowMessage(AlbumLimitNotice(), AppTitle());
  Item<QListWidget>(kList)->addItems(listing.names);
  return true;
}

QStringList CAlbumDialog::Entries() const {
  QStringList names;
  const auto* list = Item<QListWidget>(kList);
  for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
  return names;
}

// A list can have a current item that is not selected; that counts as no choice and gives -1.
int CAlbumDialog::SelectedIndex() const {
  const auto* list = Item<QListWidget>(kList);
  return list->currentItem() && list->currentItem()->isSelected() ? list->currentRow() : -1;
}

// When this returns false, the frame keeps whatever it showed before.
bool CAlbumDialog::ShowSelected() {
  const int index = SelectedIndex();
  if (index < 0) return false;
  const QImage picture = LoadAlbumPicture(AlbumPicturePath(album_, Entries().at(index)));
  // What cannot be decoded draws nothing; the frame keeps no copy otherwise.
  if (picture.isNull()) return false;
  Item<QLabel>(kFrame)->setPixmap(QPixmap::fromImage(picture));
  return true;
}

// A negative index means there is nowhere to go, and selection and frame stay as they are.
// Otherwise the row is made current first, because ShowSelected takes its entry from the
// selection.
void CAlbumDialog::Select(int index) {
  if (index < 0) return;
  Item<QListWidget>(kList)->setCurrentRow(index);
  ShowSelected();
}

// With nothing selected, -1 goes into the index calculation, which decides where to start;
// OnPrevious does the same.
void CAlbumDialog::OnNext() { Select(AlbumNextIndex(SelectedIndex(), Item<QListWidget>(kList)->count())); }

void CAlbumDialog::OnPrevious() { Select(AlbumPreviousIndex(SelectedIndex())); }

void CAlbumDialog::OnCommand(int id) {
  if (id == kNext) OnNext();
  else if (id == kPrevious) OnPrevious();
}

CDialogJp::CDialogJp(QWidget* parent)
    : CAlbumDialog(kFamilyAlbum, "家族图列表：", "家族图形：", "下一幅", 196, parent) {}

CDialogRp::CDialogRp(QWidget* parent)
    : CAlbumDialog(kMemberAlbum, "族人列表：", "族人图形：", "下一副", 195, parent) {}
