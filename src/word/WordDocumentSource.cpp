/*
 * Supplies the wording and pictures that the Word documents share, with a default wherever a
 * setting is empty. The settings are read from the tree at each call, so the tree must outlive
 * this object.
 */
#include "word/WordDocumentSource.h"


#include "booktext/BookText.h"
#include "booktext/MemberTitleText.h"
#include "platform/DatabaseFileIdentity.h"
#include "platform/WorkingFolder.h"
#include "store/GenealogyData.h"

QString WordDocumentSource::GenerationWord() const {
  const QString word = tree.Config().m_strGenerationWord;
  return word.isEmpty() ? QStringLiteral("世") : word;
}

QString WordDocumentSource::ContactLabel() const {
  const QString label = tree.Session().m_strContactLabel;
  return label.isEmpty() ? QStringLiteral("通讯方式") : label;
}

// An empty setting counts as shown, because ContactLabel has already replaced it with 通讯方式.
bool WordDocumentSource::ShowsContact() const { return ContactLabel() != u"支系名称"; }

QByteArray WordDocumentSource::NamedPicture(const QString& name) const {
  if (name.isEmpty()) return {};
  const QString path = JoinInside(ResolvePath(QStringLiteral("bmp")), name + QStringLiteral(".jpg"));
  if (path.isEmpty()) return {};
  // A picture that cannot be read becomes empty bytes, the same answer as for no picture, so
  // callers test only for empty.
  return ReadFileOtherThanDatabase(path).value_or(QByteArray());
}

QString DecimalGenerationLabel(int generation) { return QStringLiteral("第%1世").arg(generation); }

QString ShortGenerationLabel(int generation) {
  if (generation >= 1 && generation <= 22) return QStringLiteral("第%1世").arg(CBookText::OrdinaryNumeral(generation));
  return DecimalGenerationLabel(generation);
}

QString WordDocumentSource::PrintedFather(const QString& father) const {
  return NamesNoFather(tree, father) ? QString() : father;
}
