#include "app/FormWife.h"

#include <QTextEdit>

#include "booktext/BiographyComposer.h"
#include "app/Colours.h"
#include "store/TreeListData.h"

CFormWife::CFormWife(QWidget* parent)
    : QWidget(parent),
      text_(new QTextEdit(this)),
      composer_([](CTreeListData* tree) { return tree ? ComposeBiographyText(*tree, tree->Config()) : QString(); }) {
  QPalette p = palette();
  p.setColor(QPalette::Window, colours::kFace);
  setPalette(p);
  setAutoFillBackground(true);
  text_->setReadOnly(true);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void CFormWife::OnInitialUpdate() {
  if (initialised_) return;
  text_->setGeometry(0, 0, width(), qMax(0, height() - 5));
  QPalette p = text_->palette();
  p.setColor(QPalette::Base, colours::kTree);
  p.setColor(QPalette::Text, Qt::black);
  text_->setPalette(p);
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(14);
  text_->setFont(font);
  text_->document()->setDefaultFont(font);
  initialised_ = true;
}

void CFormWife::resizeEvent(QResizeEvent* event) {
  if (initialised_) text_->setGeometry(0, 0, width(), qMax(0, height() - 5));
  QWidget::resizeEvent(event);
}

QString CFormWife::Text() const { return text_->toPlainText(); }

void CFormWife::OnMemberSelected() {
  text_->clear();
  RefreshBiography();
}

void CFormWife::RefreshBiography() { ComposeBiography(); }

void CFormWife::ComposeBiography() {
  if (!composer_) return;
  QString text = composer_(tree_);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text_->setPlainText(text);
}
