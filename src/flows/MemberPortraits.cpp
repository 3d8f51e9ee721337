/*
 * Fetches stored portrait bytes, decodes them and stretches the picture over the caller's
 * rectangle. Drawing and measuring use the same bytes and the same decoder, so a layout can
 * reserve room for a portrait before it is drawn.
 */
#include "flows/MemberPortraits.h"

#include <QImage>
#include <optional>

#include "booktext/PortraitFiles.h"
#include "platform/WorkingFolder.h"
#include "store/GenealogyData.h"

namespace {

// Decodes and draws; a picture that does not decode draws nothing.
bool DrawBytes(const std::optional<QByteArray>& bytes, CDC& dc, const RECT& rect) {
  // Missing bytes and undecodable bytes both give false, so the caller cannot tell them apart.
  if (!bytes) return false;
  const QImage picture = QImage::fromData(*bytes);
  if (picture.isNull()) return false;
  dc.StretchPicture(picture, rect);
  return true;
}

// Decodes the whole picture only to test it, so measuring costs about as much as loading it to
// draw.
bool Decodes(const std::optional<QByteArray>& bytes) { return bytes && !QImage::fromData(*bytes).isNull(); }

}  // namespace

bool DrawMemberPortrait(const GenealogyData& tree, const QString& member, CDC& dc, const RECT& rect) {
  // Only this entry looks at the PDF setting; the stored, spouse and measuring functions ignore
  // it.
  if (tree.Config().m_nPrintPdf == 1) return false;
  return DrawStoredMemberPortrait(tree, member, dc, rect);
}

bool DrawStoredMemberPortrait(const GenealogyData& tree, const QString& member, CDC& dc, const RECT& rect) {
  return DrawBytes(MemberPortraitBytes(tree, member), dc, rect);
}

bool DrawSpousePortrait(const GenealogyData& tree, const QString& key, CDC& dc, const RECT& rect) {
  return DrawBytes(SpousePortraitBytes(tree, key), dc, rect);
}

bool MeasureMemberPortrait(const GenealogyData& tree, const QString& member) {
  return Decodes(MemberPortraitBytes(tree, member));
}

bool MeasureSpousePortrait(const GenealogyData& tree, const QString& key) {
  return Decodes(SpousePortraitBytes(tree, key));
}

void DrawBmpFolderPicture(const QString& fileName, CDC& dc, const RECT& rect) {
  // The name is checked before the join and the joined path before loading, so a refused name
  // never gets as far as QImage.
  if (!IsSafeFileNameComponent(fileName)) return;
  const QString path = JoinInside(ResolvePath(QStringLiteral(".\\bmp")), fileName);
  if (path.isEmpty()) return;
  const QImage picture(path);
  if (!picture.isNull()) dc.StretchPicture(picture, rect);
}
