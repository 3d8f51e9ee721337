/*
 * Puts full-width brackets round a non-empty name for the headings.
 */
#include "styles/ou/OuGenerationName.h"

QString BracketedGenerationName(const QString& name) {
  if (name.isEmpty()) return {};
  return u'（' + name + u'）';
}
