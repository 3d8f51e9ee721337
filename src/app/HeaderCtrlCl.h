#pragma once
#include <QHeaderView>
#include <QStringList>

// The header of the coloured list: each item painted as horizontal bands
// falling from a base colour, its title in a font and colour of its own, and
// a height that is the default height times a factor.
class CHeaderCtrlCl : public QHeaderView {
  Q_OBJECT
 public:
  explicit CHeaderCtrlCl(QWidget* parent = nullptr);

  void AddColumn(const QString& title, QChar alignmentCode);
  void SetBaseColour(int red, int green, int blue, int step);
  void SetHeightFactor(float factor);
  void SetFontSize(int height, int width);
  void SetTextColour(const QColor& colour);

  QString AlignmentCodes() const { return codes_; }
  const QStringList& Titles() const { return titles_; }
  QColor BaseColour() const { return base_; }
  int Step() const { return step_; }
  QFont HeaderFont() const;
  int DefaultHeight() const;

  QSize sizeHint() const override;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintBands(QPainter* painter, const QRect& rect) const;

  QStringList titles_;
  QString codes_;
  QColor base_{171, 199, 235};
  int step_ = 8;
  float heightFactor_ = 1.0f;
  int fontHeight_ = 15;
  int fontWidth_ = 0;
  QColor textColour_ = Qt::black;
};

// A font of the given face with an em height in pixels and, when width is
// not 0, the horizontal scale that makes a full-width glyph 2 x width wide.
QFont SizedFont(const QString& face, int height, int width);
