#include "convert/dialog/LinkLabel.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QProcess>

#include "convert/ConvertMessages.h"
#include "convert/LinkTarget.h"
#include "platform/MessageService.h"

namespace {

CLinkLabel::UrlOpener& Opener() {
  static CLinkLabel::UrlOpener opener = [](const QUrl& url) {
    return QDesktopServices::openUrl(url);
  };
  return opener;
}

}  // namespace

CLinkLabel::UrlOpener CLinkLabel::SetUrlOpener(UrlOpener opener) {
  UrlOpener previous = std::move(Opener());
  Opener() = std::move(opener);
  return previous;
}

CLinkLabel::CLinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ApplyLook();
}

void CLinkLabel::PreSubclassWindow() {
  if (target_.isEmpty()) target_ = text();
  if (text().isEmpty()) setText(target_);
  FitToText();
  setCursor(Qt::ArrowCursor);
  setToolTip(target_);
}

void CLinkLabel::SetTarget(const QString& target) {
  target_ = target;
  FitToText();
  setToolTip(target_);
}

void CLinkLabel::SetUnderlined(bool underlined) {
  underlined_ = underlined;
  ApplyLook();
}

void CLinkLabel::SetFitToText(bool fit) {
  fitToText_ = fit;
  FitToText();
}

void CLinkLabel::MarkVisited(bool visited) {
  visited_ = visited;
  ApplyLook();
}

void CLinkLabel::SetLinkCursor(const QCursor& cursor) { setCursor(cursor); }

void CLinkLabel::FitToText() {
  if (!fitToText_) return;
  const QFontMetrics metrics(font());
  const int width = metrics.horizontalAdvance(text());
  const int height = metrics.height();
  QRect r = geometry();
  if (alignment() & Qt::AlignVCenter)
    r = QRect(r.left(), r.top() + (r.height() - height) / 2, r.width(), height);
  else
    r.setHeight(height);
  if (alignment() & Qt::AlignHCenter)
    r = QRect(r.left() + (r.width() - width) / 2, r.top(), width, r.height());
  else if (alignment() & Qt::AlignRight)
    r.setLeft(r.right() + 1 - width);
  else
    r.setWidth(width);
  setGeometry(r);
}

int CLinkLabel::OpenTarget(const QString& target) {
  if (Opener()(QUrl::fromUserInput(target))) return kLinkOpened;
  // The desktop could not open it: try the web browsers the user named, in
  // order, until one starts.
  const QList<QStringList> commands = BrowserCommands(qEnvironmentVariable("BROWSER"), target);
  if (commands.isEmpty()) return kLinkNoAssociation;
  for (QStringList arguments : commands) {
    const QString program = arguments.takeFirst();
    if (QProcess::startDetached(program, arguments)) return kLinkOpened;
  }
  return kLinkProgramNotFound;
}

void CLinkLabel::ShowOpenError(int code) { ShowConvertMessage(LinkOpenErrorMessage(code)); }

void CLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    OnClicked();
    event->accept();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

void CLinkLabel::OnClicked() {
  const int result = OpenTarget(target_);
  if (result > 32) {
    MarkVisited(true);
  } else {
    visited_ = false;
    QApplication::beep();
    ShowOpenError(result);
  }
}

void CLinkLabel::ApplyLook() {
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, visited_ ? VisitedColor() : LinkColor());
  setPalette(palette);
  QFont f = font();
  f.setUnderline(underlined_);
  setFont(f);
  update();
}
