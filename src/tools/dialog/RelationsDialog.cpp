/*
 * Shows the selected tree member as the elder, lists the juniors and draws a junior's photo on a
 * double-click. A separate button switches a small frame between a still picture and an animation.
 * The button's caption is the switch's state, and movie_ holds the animation until the next press.
 * The tree must be set, with a member selected, before the dialog is initialised.
 */
#include "tools/dialog/RelationsDialog.h"

#include <QBuffer>
#include <QLabel>
#include <QListWidget>
#include <QMovie>

#include "platform/DatabaseFileIdentity.h"
#include "platform/WorkingFolder.h"
#include "platform/dialog/TemplateControls.h"
#include "store/TreeListData.h"
#include "tools/MemberRelations.h"
#include "tools/PictureAlbum.h"

namespace {

const QColor kRelationsFace(230, 240, 250);

DialogTemplate RelationsTemplate() {
  return tpl::Template(
      142, QStringLiteral("关系"), 330, 230,
      {{CDialogRel::kElderText, ControlKind::Static, QStringLiteral("父辈名称"), 10, 8, 95, 8, 0},
       {CDialogRel::kElderFrame, ControlKind::Picture, {}, 10, 20, 90, 110, 0},
       tpl::Text(QStringLiteral("晚辈列表:"), 110, 8, 60, 8),
       {CDialogRel::kList, ControlKind::ListBox, {}, 110, 20, 100, 170, 0},
       {CDialogRel::kJuniorText, ControlKind::Static, QStringLiteral("晚辈名称"), 220, 8, 100, 8, 0},
       {CDialogRel::kJuniorFrame, ControlKind::Picture, {}, 220, 20, 90, 110, 0},
       {CDialogRel::kKowtowFrame, ControlKind::Picture, {}, 10, 140, 50, 50, 0},
       tpl::Flat(CDialogRel::kKowtow, QStringLiteral("磕头开始"), 10, 200),
       tpl::Flat(1, QStringLiteral("退出"), 260, 205)});
}

}  // namespace

CDialogRel::CDialogRel(QWidget* parent) : CFeatureDialog(RelationsTemplate(), parent) {
  SetBackgroundColour(kRelationsFace);
  connect(Item<QListWidget>(kList), &QListWidget::itemDoubleClicked, this, &CDialogRel::OnDblclkList);
}

// False means the picture could not be loaded, and the frame then keeps what it had.
bool CDialogRel::ShowPicture(int frame, const QString& path) {
  const QImage picture = LoadAlbumPicture(path);
  if (picture.isNull()) return false;
  Item<QLabel>(frame)->setPixmap(QPixmap::fromImage(picture));
  return true;
}

// The still picture does not depend on a member, so it is drawn before the check. Without a tree
// or a selection the result is false, and the elder's caption, photo and list stay unfilled.
bool CDialogRel::OnInitDialog() {
  ShowPicture(kKowtowFrame, ResolvePath(QStringLiteral(".\\res\\磕头.jpg")));
  const TreeItem* selected = m_pTreeList ? m_pTreeList->Tree().GetSelectedItem() : nullptr;
  if (!selected) return false;
  SetDlgItemText(kElderText, ElderCaption(selected->text));
  ShowPicture(kElderFrame, RelationPhotoPath(selected->text));
  Item<QListWidget>(kList)->addItems(ListJuniors(selected));
  return true;
}

void CDialogRel::OnDblclkList() {
  const QListWidgetItem* item = Item<QListWidget>(kList)->currentItem();
  if (!item) return;
  SetDlgItemText(kJuniorText, item->text());
  ShowPicture(kJuniorFrame, RelationPhotoPath(item->text()));
}

// Each press first drops the old animation, which is harmless when there is none, and then goes by
// the caption: 磕头开始 starts a new one, any other text returns to the still picture.
void CDialogRel::OnKowtow() {
  auto* frame = Item<QLabel>(kKowtowFrame);
  delete movie_;
  movie_ = nullptr;
  if (GetDlgItemText(kKowtow) == QStringLiteral("磕头开始")) {
    SetDlgItemText(kKowtow, QStringLiteral("磕头停止"));
    // The animation reads its frames as it plays: from the file's bytes, read
    // once as every picture is.
    auto* frames = new QBuffer;
    // A file that cannot be read leaves the buffer empty; the movie is then not valid and the
    // frame is not touched.
    frames->setData(ReadFileOtherThanDatabase(ResolvePath(QStringLiteral("res\\磕头.gif"))).value_or(QByteArray()));
    movie_ = new QMovie(frames, QByteArray("gif"), this);
    // QMovie does not own the device it reads from. As its child, the buffer lives as long as the
    // movie and is deleted with it.
    frames->setParent(movie_);
    if (movie_->isValid()) {
      frame->setMovie(movie_);
      movie_->start();
    }
    return;
  }
  SetDlgItemText(kKowtow, QStringLiteral("磕头开始"));
  // Setting the movie clears the label's contents, so the still picture has to be drawn after
  // this.
  frame->setMovie(nullptr);
  ShowPicture(kKowtowFrame, ResolvePath(QStringLiteral("res\\磕头.jpg")));
}

void CDialogRel::OnCommand(int id) {
  if (id == kKowtow) OnKowtow();
}
