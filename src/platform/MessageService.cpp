#include "platform/MessageService.h"

#include <cstdio>

namespace {
MessageResponder& Responder() {
  static MessageResponder responder;
  return responder;
}
}  // namespace

QString AppTitle() { return QStringLiteral("族谱编印"); }

int DefaultAnswer(const MessageRequest& request) {
  switch (request.buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
      return IDYES;
    default:
      return IDOK;
  }
}

int ShowMessage(const QString& text, const QString& caption, MessageIcon icon,
                MessageButtons buttons) {
  MessageRequest request{text, caption.isNull() ? AppTitle() : caption, icon, buttons};
  if (Responder()) return Responder()(request);
  std::fprintf(stderr, "%s: %s\n", request.caption.toUtf8().constData(),
               request.text.toUtf8().constData());
  return DefaultAnswer(request);
}

MessageResponder SetMessageResponder(MessageResponder responder) {
  MessageResponder previous = std::move(Responder());
  Responder() = std::move(responder);
  return previous;
}
