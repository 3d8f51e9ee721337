#include "app/MakerInfo.h"

QString StartupCaption() { return maker::kProductVersion + QStringLiteral(" - ") + maker::kWebAddress; }

QString GenealogyCaption(const QString& genealogyName) {
  return maker::kProductVersion + QStringLiteral(" -") + genealogyName + u' ' + maker::kWebAddress;
}
