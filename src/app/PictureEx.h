#pragma once
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <vector>

// A picture control that shows a still picture or an animated GIF from an
// off-screen surface of its own, and takes its size from the picture.
//
// Frames of an animation advance on a timer of the user-interface thread, so
// the surface and the frame list are only ever touched by that thread.
class CPictureEx : public QWidget {
  Q_OBJECT
 public:
  struct TFrame {
    QImage picture;
    QSize size;
    QPoint offset;
    unsigned delay = 0xFFFFFFFFu;  // hundredths of a second
    int disposal = 0;
  };

  explicit CPictureEx(QWidget* parent = nullptr);
  ~CPictureEx() override;

  bool Load(const QString& fileName);
  bool Load(const QByteArray& data);
  // Shows what was loaded: true when a still picture was rendered; an
  // animation starts (and false is returned).
  bool Draw();
  // Only after a load: stores the colour and fills the picture area with it.
  void SetBkColor(const QColor& colour);
  void ClearPicture();
  void StopAnimation();

  QSize GetPictureSize() const { return pictureSize_; }
  QColor GetBackgroundColor() const { return background_; }
  bool HoldsGif() const { return holdsGif_; }
  bool HoldsAnimation() const { return holdsGif_ && frames_.size() > 1; }
  bool AnimationRunning() const { return animationRunning_; }
  int CountFrames() const { return HoldsAnimation() ? static_cast<int>(frames_.size()) : 0; }
  void SetVisiblePart(const QRect& part) { visiblePart_ = part; }
  QRect GetVisiblePart() const { return visiblePart_; }
  unsigned CurrentFrame() const { return currentFrame_; }
  // The timer that shows the next frame: active while a frame waits its delay.
  const QTimer& FrameTimer() const { return frameTimer_; }
  const QImage& Surface() const { return surface_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool PrepareSurface(const QSize& size);
  QSize StillPictureSize(const QImage& image) const;
  void SettleFrame(const TFrame& frame);
  void ShowCurrentFrame();
  void AdvanceFrame();

  QRect visiblePart_;
  QSize pictureSize_;
  QColor background_ = Qt::white;
  unsigned currentFrame_ = 0;
  int dataSize_ = 0;
  bool holdsGif_ = false;
  bool animationRunning_ = false;
  bool surfaceReady_ = false;
  QImage surface_;
  QImage saveSurface_;
  QImage still_;
  std::vector<TFrame> frames_;
  QTimer frameTimer_;
};
