// The shell's widgets that no window of the program shows, built offscreen:
// the flat button with its setters and its id message, the owner-drawn menu,
// the tab dialog with its property sheet.
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>

#include "DriverCommand.h"
#include "app/MyMenu.h"
#include "app/MyTab.h"
#include "app/VxPushButton.h"

namespace {

// Builds one widget for the word given first (button, menu or tab), drives it through its own
// setters or commands and prints the outcome as text lines. What was painted is judged by
// rendering into an image and reading single pixels back, so a test can compare colours without a
// screen. The three branches share nothing but the argument list, and an argument that fits none
// of them ends in the usage error.
QString Hex(const QColor& c) { return c.name(QColor::HexRgb); }

// shell-widgets button [face=#RRGGBB] [text=#RRGGBB] [hover-off=N] [spare=N] [show-id=N] [hover-cursor=SHAPE]:
// "face=", "text=#... drawn=1|0" (a pixel of the label in that colour),
// "hover-off=", "spare=", "hover-cursor=SHAPE" when one was set (a Qt cursor
// shape number), and the id message as a box line.
// shell-widgets menu TEXT=ID...
// shell-widgets tab
int ShellWidgets(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.isEmpty()) return UsageError(context);
  const QString what = a.first();
  if (what == u"button") {
    CVxPushButton button(QStringLiteral("确定"));
    button.resize(100, 28);
    // Index 0 is the word "button". Options act in the order given, so a repeated key ends with
    // its last value, and those before a bad option have already run when the usage error is
    // returned.
    for (qsizetype i = 1; i < a.size(); ++i) {
      // Splits at the first '=' only: "text=#ff0000" gives key "text" and value "#ff0000", and any
      // later '=' stays in the value.
      const QString key = a.at(i).section(u'=', 0, 0), value = a.at(i).section(u'=', 1);
      int number = 0;
      // Key and value are tested together, so a known key with an unusable value falls through to
      // the usage error just like an unknown key. The cursor number is range-checked before its
      // cast to the enum.
      if (key == u"face" && QColor::isValidColorName(value)) button.SetFaceColor(QColor(value));
      else if (key == u"text" && QColor::isValidColorName(value)) button.SetTextColors(QColor(value));
      else if (key == u"hover-off" && ParseIntArgument(value, number)) button.SetHoverOff(number);
      else if (key == u"spare" && ParseIntArgument(value, number)) button.SetSpareValue(number);
      else if (key == u"show-id" && ParseIntArgument(value, number)) button.ShowButtonId(number);
      else if (key == u"hover-cursor" && ParseIntArgument(value, number) && number >= 0 && number <= Qt::LastCursor)
        button.SetHoverCursor(QCursor(Qt::CursorShape(number)));
      else return UsageError(context);
    }
    // QColor equality compares alpha as well; RGB32 pixels read back opaque, so they can equal an
    // opaque text colour.
    const QImage look = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    bool textDrawn = false;
    // Both loop conditions test textDrawn, so the scan stops at the first exact match; blended
    // edge pixels of the letters do not count.
    for (int y = 0; y < look.height() && !textDrawn; ++y)
      for (int x = 0; x < look.width() && !textDrawn; ++x) textDrawn = look.pixelColor(x, y) == button.TextColor();
    PrintLine(QStringLiteral("face=") + Hex(button.FaceColor()));
    PrintLine(QStringLiteral("text=%1 drawn=%2").arg(Hex(button.TextColor())).arg(textDrawn ? 1 : 0));
    PrintLine(QStringLiteral("hover-off=%1").arg(button.GetHoverOff()));
    PrintLine(QStringLiteral("spare=%1").arg(button.SpareValue()));
    if (const std::optional<Qt::CursorShape> cursor = button.HoverCursor())
      PrintLine(QStringLiteral("hover-cursor=%1").arg(int(*cursor)));
    return kDriverOk;
  }
  if (what == u"menu") {
    QMenu menu;
    for (qsizetype i = 1; i < a.size(); ++i) {
      int id = 0;
      // "Open=12" gives the text "Open" and the id 12; an entry without '=' is refused before its
      // id is parsed.
      if (!a.at(i).contains(u'=') || !ParseIntArgument(a.at(i).section(u'=', 1), id)) return UsageError(context);
      menu.addAction(a.at(i).section(u'=', 0, 0))->setData(id);
      // Puts a separator after the first entry, so "A=1 B=2" builds A, separator, B.
      if (i == 1) menu.addSeparator();
    }
    // Attached only once the menu is filled. The menu is declared first and therefore outlives its
    // owner.
    CMyMenu owner;
    owner.Attach(menu);
    for (const CMyMenu::ItemRecord& item : owner.Items()) {
      const QSize size = owner.MeasureItem(20);
      PrintLine(QStringLiteral("item=%1|%2|%3x%4").arg(item.text).arg(item.command).arg(size.width()).arg(size.height()));
    }
    // A new QImage has undefined pixels; the white fill makes spots that DrawItem leaves alone
    // read #ffffff.
    QImage drawn(400, 20, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
      // The inner block ends the painter before the pixels are read.
      QPainter p(&drawn);
      owner.DrawItem(p, QRect(QPoint(0, 0), owner.MeasureItem(20)), 0);
    }
    // Samples the top of the drawn item at x = 1, 100 and 276 (5 * 55 + 1), all within the
    // 400-pixel width.
    PrintLine(QStringLiteral("band=%1 gap=%2 second=%3")
                  .arg(Hex(drawn.pixelColor(1, 1)), Hex(drawn.pixelColor(100, 1)), Hex(drawn.pixelColor(5 * 55 + 1, 1))));
    return kDriverOk;
  }
  if (what == u"tab" && a.size() == 1) {
    CMyTab tab;
    tab.show();
    // Set before the command is sent, so that the callback is in place when the sheet appears. A
    // child widget reports itself visible only while its parents are shown, hence the earlier
    // show().
    tab.sheetShown = [](QTabWidget& sheet) {
      QStringList pages;
      for (int i = 0; i < sheet.count(); ++i) pages << sheet.tabText(i);
      PrintLine(QStringLiteral("sheet=%1 at=%2,%3 visible=%4")
                    .arg(pages.join(u'|'))
                    .arg(sheet.x())
                    .arg(sheet.y())
                    .arg(sheet.isVisible() ? 1 : 0));
    };
    tab.SendCommand(1);
    // Counts the tab widgets still below the dialog once the command has returned, and whether the
    // dialog itself is still visible.
    PrintLine(QStringLiteral("after=sheets:%1 open=%2")
                  .arg(tab.findChildren<QTabWidget*>().size())
                  .arg(tab.isVisible() ? 1 : 0));
    return kDriverOk;
  }
  // Reached by an unknown first word and by "tab" with further arguments.
  return UsageError(context);
}

DRIVER_COMMAND_WITHOUT_DATABASE("shell-widgets",
                                "shell-widgets button [face=#RRGGBB] [text=#RRGGBB] [hover-off=N] [spare=N] "
                                "[show-id=N] [hover-cursor=SHAPE] | menu TEXT=ID... | tab",
                                ShellWidgets);

}  // namespace
