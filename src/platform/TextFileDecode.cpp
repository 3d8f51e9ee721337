#include "platform/TextFileDecode.h"

#include <QStringDecoder>

QString DecodeTextFileBytes(QByteArray bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return text;
  QStringDecoder gbk("GB18030");
  return gbk.isValid() ? gbk.decode(bytes) : text;
}
