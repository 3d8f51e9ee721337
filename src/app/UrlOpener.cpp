#include "app/UrlOpener.h"

#include <QDesktopServices>

namespace {
UrlOpenerFunction& Opener() {
  static UrlOpenerFunction opener;
  return opener;
}
}  // namespace

bool OpenExternalUrl(const QUrl& url) {
  if (Opener()) return Opener()(url);
  return QDesktopServices::openUrl(url);
}

UrlOpenerFunction SetUrlOpener(UrlOpenerFunction opener) {
  UrlOpenerFunction previous = std::move(Opener());
  Opener() = std::move(opener);
  return previous;
}
