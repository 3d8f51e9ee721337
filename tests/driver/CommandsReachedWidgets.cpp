// The shell's widgets that no window creates, built offscreen from the
// command line: each prints what it holds as name=value lines.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

#include "DriverCommand.h"
#include "app/ColorButton.h"
#include "app/FolderViews.h"
#include "app/FurtherDialogs.h"
#include "app/ListCtrlCl.h"
#include "app/PictureEx.h"
#include "app/SkinButton.h"

namespace {

QString ColourName(const QColor& colour) { return colour.isValid() ? colour.name() : QStringLiteral("none"); }

QString RectText(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The header, the list's own colours and font, every row and every cell's
// drawn colours (background/text).
void PrintColouredList(const QString& prefix, const CListCtrlCl& list) {
  const CHeaderCtrlCl& header = *list.Header();
  PrintLine(prefix + QStringLiteral(".columns=") + header.Titles().join(u'|'));
  PrintLine(prefix + QStringLiteral(".align=") + header.AlignmentCodes());
  PrintLine(prefix + QStringLiteral(".header=%1 step %2 font %3")
                         .arg(ColourName(header.BaseColour()))
                         .arg(header.Step())
                         .arg(header.HeaderFont().pixelSize()));
  PrintLine(prefix + QStringLiteral(".background=") + ColourName(list.BackgroundColour()));
  PrintLine(prefix + QStringLiteral(".text=") + ColourName(list.ItemTextColour()));
  PrintLine(prefix + QStringLiteral(".row-height=%1").arg(list.RowHeight()));
  PrintLine(prefix + QStringLiteral(".font=%1").arg(list.ItemFont().pixelSize()));
  for (int row = 0; row < list.GetItemCount(); ++row) {
    QStringList cells, colours;
    for (int column = 0; column < list.columnCount(); ++column) {
      cells << list.GetItemText(row, column);
      colours << ColourName(list.ColourRules().Background(row, column, list.BackgroundColour())) + u'/' +
                     ColourName(list.ColourRules().Text(row, column, list.ItemTextColour()));
    }
    PrintLine(prefix + QStringLiteral(".row%1=").arg(row) + cells.join(u'|'));
    PrintLine(prefix + QStringLiteral(".colours%1=").arg(row) + colours.join(u' '));
  }
}

// folder-views PREFIX NAME: the tab view, the folder's picture view, the
// coloured file list and the plain file list (with its demonstration list)
// after their initial updates, the views given the folder PREFIX NAME.
int FolderViews(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  const QString& prefix = context.args.at(0);
  const QString& name = context.args.at(1);

  CTabView tabView;
  tabView.resize(300, 200);
  tabView.OnInitialUpdate();
  tabView.show();  // offscreen: a shown view hears its size changes
  tabView.resize(400, 300);
  PrintLine(QStringLiteral("tab.id=") + tabView.Tabs()->objectName());
  QStringList titles;
  for (int i = 0; i < tabView.Tabs()->count(); ++i) titles << tabView.Tabs()->tabText(i);
  PrintLine(QStringLiteral("tab.titles=") + titles.join(u'|'));
  PrintLine(QStringLiteral("tab.geometry=") + RectText(tabView.Tabs()->geometry()));

  // The picture view of the folder's bmp/NAME.bmp ("none" without one).
  CFrameInfo frameInfo;
  frameInfo.ShowFolderPicture(prefix, name);
  const QPixmap shown = frameInfo.Picture()->pixmap();
  PrintLine(QStringLiteral("frame-info.picture=") +
            (shown.isNull() ? QStringLiteral("none") : QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));

  CFrameList frameList;
  frameList.OnInitialUpdate();
  frameList.ListFolder(prefix, name);
  PrintColouredList(QStringLiteral("frame-list"), *frameList.List());

  CListInfo listInfo;
  listInfo.OnInitialUpdate();
  listInfo.show();
  listInfo.resize(320, 240);
  listInfo.ListFolder(prefix, name);
  PrintLine(QStringLiteral("list-info.demo-geometry=") + RectText(listInfo.DemoList()->geometry()));
  PrintColouredList(QStringLiteral("list-info.demo"), *listInfo.DemoList());
  for (int row = 0; row < listInfo.count(); ++row)
    PrintLine(QStringLiteral("list-info.row%1=").arg(row) + listInfo.item(row)->text().replace(u'\t', u'|'));
  return kDriverOk;
}

// As the users call it: Load, then (given a colour) SetBkColor, then Draw.
void PrintPicture(const QString& prefix, CPictureEx& picture, bool loaded, const QColor& background) {
  PrintLine(prefix + QStringLiteral(".loaded=") + (loaded ? u'1' : u'0'));
  if (!loaded) return;
  PrintLine(prefix + QStringLiteral(".gif=") + (picture.HoldsGif() ? u'1' : u'0'));
  PrintLine(prefix + QStringLiteral(".frames=%1").arg(picture.CountFrames()));
  const QSize size = picture.GetPictureSize();
  PrintLine(prefix + QStringLiteral(".size=%1x%2").arg(size.width()).arg(size.height()));
  if (background.isValid()) {
    picture.SetBkColor(background);
    PrintLine(prefix + QStringLiteral(".background=") + ColourName(picture.GetBackgroundColor()));
  }
  const bool still = picture.Draw();
  PrintLine(prefix + QStringLiteral(".still=") + (still ? u'1' : u'0'));
  picture.StopAnimation();
  if (!picture.Surface().isNull())
    PrintLine(prefix + QStringLiteral(".pixel=") + ColourName(picture.Surface().pixelColor(0, 0)));
}

// picture-control FILE [BACKGROUND]: the picture control loaded from the
// file by name and from its bytes. With a colour (#rrggbb), the colour is
// first given to a control that holds nothing ("empty.background=", which it
// does not store), then to each loaded one before it draws.
int PictureControl(DriverContext& context) {
  if (context.args.isEmpty() || context.args.size() > 2) return UsageError(context);
  QColor background;
  if (context.args.size() == 2) {
    if (!QColor::isValidColorName(context.args.at(1))) return UsageError(context);
    background = QColor(context.args.at(1));
    CPictureEx empty;
    empty.SetBkColor(background);
    PrintLine(QStringLiteral("empty.background=") + ColourName(empty.GetBackgroundColor()));
  }
  CPictureEx byName;
  PrintPicture(QStringLiteral("file"), byName, byName.Load(context.args.first()), background);
  QFile file(context.args.first());
  const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  CPictureEx byBytes;
  PrintPicture(QStringLiteral("bytes"), byBytes, byBytes.Load(bytes), background);
  return kDriverOk;
}

// skin-button text|strip|glyph|picture|icons [NORMAL HOVER PRESSED DISABLED] [--notify]:
// a skin button set up in that drawing style (icons: the picture style with
// a red icon for the normal state), what it holds and the colours drawn.
// With --notify a window is told of its presses: "repaint-timer=1|0", then
// the button is pressed and held until the notice comes (the strip style,
// within a generous limit) and released: "notified=N" counts the notices.
int SkinButton(DriverContext& context) {
  static const QStringList kStyles = {"picture", "strip", "glyph", "text", "icons"};
  QStringList args = context.args;
  const bool notify = !args.isEmpty() && args.last() == u"--notify";
  if (notify) args.removeLast();
  const int chosen = args.isEmpty() ? -1 : int(kStyles.indexOf(args.first()));
  const bool icons = chosen == 4;
  const int style = icons ? int(CSkinBtn::kPictureStyle) : chosen;
  if (style < 0 || (args.size() != 1 && args.size() != 5)) return UsageError(context);
  QWidget parent;
  parent.resize(120, 60);
  CSkinBtn button(&parent);
  button.setGeometry(10, 10, 60, 24);
  if (style == CSkinBtn::kStripStyle || style == CSkinBtn::kGlyphStyle) button.SetStripStyle(style, 1);
  else button.SetDrawingStyle(style);
  if (args.size() == 5) button.LoadBitmapFiles(args.at(1), args.at(2), args.at(3), args.at(4));
  if (icons) {
    QPixmap red(16, 16), blue(16, 16);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    button.SetIcons(QIcon(red), QIcon(blue), 1);
  }
  button.SetTextColors(QColor(0, 0, 128), QColor(255, 255, 0));
  button.SetTextPos(4, 2);
  button.SetButtonText(QStringLiteral("确定"));
  button.SetHoverFrame(1);
  button.SetOwnerDrawn(true);
  PrintLine(QStringLiteral("text=") + button.text());
  PrintLine(QStringLiteral("colours=") + ColourName(button.GetTextColor()) + u'/' +
            ColourName(button.GetHighlightColor()));
  PrintLine(QStringLiteral("owner-drawn=") + (button.IsOwnerDrawn() ? u'1' : u'0'));
  PrintLine(QStringLiteral("state=%1").arg(button.CurrentState()));
  PrintLine(QStringLiteral("rect=") + RectText(button.GetRectInParent()));
  int repeats = 0;
  button.OnPressRepeat([&repeats](CSkinBtn*, QPoint, int, void*) { ++repeats; }, nullptr);
  PrintLine(QStringLiteral("repeats=%1").arg(repeats));
  const QImage drawn = button.grab().toImage();
  PrintLine(QStringLiteral("centre=") + ColourName(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2)));
  PrintLine(QStringLiteral("corner=") + ColourName(drawn.pixelColor(1, 1)));
  PrintLine(QStringLiteral("icon-place=") + ColourName(drawn.pixelColor(8, drawn.height() / 2)));
  if (notify) {
    int notices = 0;
    button.SetNotifyWindow([&notices](QPoint) { ++notices; });
    PrintLine(QStringLiteral("repaint-timer=") + (button.RepaintsEverySecond() ? u'1' : u'0'));
    Q_EMIT button.pressed();
    // Only the strip style repeats its press; the others are told nothing.
    QDeadlineTimer limit(style == CSkinBtn::kStripStyle ? 60000 : 0);
    do QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    while (notices == 0 && !limit.hasExpired());
    Q_EMIT button.released();
    PrintLine(QStringLiteral("notified=%1").arg(notices));
  }
  return kDriverOk;
}

// color-button ID: a colour button put in the place of push button ID of
// the save dialog; a click on it clicks that button.
int ColorButton(DriverContext& context) {
  int id = 0;
  if (context.args.size() != 1 || !ParseIntArgument(context.args.first(), id)) return UsageError(context);
  CDialogSave dialog;
  CColorButton button;
  const bool placed = button.SubclassWithColors(id, &dialog, QColor(200, 30, 30), Qt::white, Qt::gray, 3);
  PrintLine(QStringLiteral("placed=") + (placed ? u'1' : u'0'));
  if (!placed) return kDriverFailed;
  auto* control = qobject_cast<QPushButton*>(dialog.GetDlgItem(id));
  int clicks = 0;
  QObject::connect(control, &QPushButton::clicked, [&clicks] { ++clicks; });
  PrintLine(QStringLiteral("text=") + button.text());
  PrintLine(QStringLiteral("same-place=") + (button.geometry() == control->geometry() ? u'1' : u'0'));
  PrintLine(QStringLiteral("colours=") + ColourName(button.FaceColour()) + u'/' + ColourName(button.TextColour()) +
            u'/' + ColourName(button.DisabledTextColour()));
  PrintLine(QStringLiteral("bevel=%1").arg(button.BevelWidth()));
  button.click();
  PrintLine(QStringLiteral("clicked-through=%1").arg(clicks));
  const QImage drawn = button.grab().toImage();
  PrintLine(QStringLiteral("centre=") + ColourName(drawn.pixelColor(drawn.width() / 2, 2 + drawn.height() / 4)));
  return kDriverOk;
}

DRIVER_COMMAND_WITHOUT_DATABASE("folder-views", "folder-views PREFIX NAME", FolderViews);
DRIVER_COMMAND_WITHOUT_DATABASE("picture-control", "picture-control FILE [BACKGROUND]", PictureControl);
DRIVER_COMMAND_WITHOUT_DATABASE("skin-button", "skin-button text|strip|glyph|picture|icons [NORMAL HOVER PRESSED DISABLED] [--notify]",
                                SkinButton);
DRIVER_COMMAND_WITHOUT_DATABASE("color-button", "color-button ID", ColorButton);

}  // namespace
