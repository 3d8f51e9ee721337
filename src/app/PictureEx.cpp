#include "app/PictureEx.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <limits>

#include "platform/DatabaseFileIdentity.h"
#include "platform/dialog/DialogUnits.h"
#include "shell/GifBlocks.h"

namespace {

QImage DecodePicture(const QByteArray& data) {
  QBuffer buffer;
  buffer.setData(data);
  QImageReader reader(&buffer);
  reader.setAutoTransform(false);
  return reader.read();
}

}  // namespace

CPictureEx::CPictureEx(QWidget* parent) : QWidget(parent) {
  frameTimer_.setSingleShot(true);
  connect(&frameTimer_, &QTimer::timeout, this, &CPictureEx::AdvanceFrame);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

CPictureEx::~CPictureEx() { ClearPicture(); }

bool CPictureEx::Load(const QString& fileName) {
  const std::optional<QByteArray> data = ReadFileOtherThanDatabase(fileName);
  return data && Load(*data);
}

QSize CPictureEx::StillPictureSize(const QImage& image) const {
  // The picture's extent in hundredths of millimetres, then in pixels of
  // this control, truncating as integer arithmetic does.
  auto extent = [](int pixels, int dotsPerMeter) {
    const int dpi = dotsPerMeter > 0 ? qRound(dotsPerMeter * 0.0254) : 96;
    return static_cast<long long>(MulDiv(pixels, 2540, dpi));
  };
  const long long hx = extent(image.width(), image.dotsPerMeterX());
  const long long hy = extent(image.height(), image.dotsPerMeterY());
  return QSize(static_cast<int>(hx * logicalDpiX() / 2540), static_cast<int>(hy * logicalDpiY() / 2540));
}

bool CPictureEx::Load(const QByteArray& data) {
  ClearPicture();
  dataSize_ = static_cast<int>(data.size());
  const GifBlockWalker walker(data);
  if (!walker.IsGif()) {
    still_ = DecodePicture(data);
    if (still_.isNull()) return false;
    return PrepareSurface(StillPictureSize(still_));
  }
  holdsGif_ = true;
  pictureSize_ = walker.LogicalScreenSize();
  const int blocks = walker.CountGraphicBlocks();
  if (blocks == 0) return false;
  if (blocks == 1) {
    still_ = DecodePicture(data);
    if (still_.isNull()) return false;
  } else {
    for (GifFrameBlock& block : walker.ExtractGraphicBlocks()) {
      QImage picture = DecodePicture(block.gif);
      if (picture.isNull()) continue;
      // The cut-out GIF decodes to the whole logical screen; keep the frame's part.
      if (!block.size.isEmpty() && picture.size() != block.size)
        picture = picture.copy(QRect(block.offset, block.size));
      frames_.push_back(TFrame{picture, block.size.isEmpty() ? picture.size() : block.size,
                               block.offset, block.delay, block.disposal});
    }
    if (frames_.empty()) return false;
  }
  return PrepareSurface(pictureSize_);
}

bool CPictureEx::PrepareSurface(const QSize& size) {
  pictureSize_ = size;
  resize(size);
  if (size.isEmpty()) return false;
  surface_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
  background_ = palette().color(QPalette::Button);
  surface_.fill(palette().color(QPalette::Window));
  surfaceReady_ = true;
  update();
  return true;
}

bool CPictureEx::Draw() {
  if (!surfaceReady_) {
    qDebug() << "Call one of the CPictureEx::Load() member functions before calling Draw()";
    return false;
  }
  if (HoldsAnimation()) {
    if (!animationRunning_) {
      animationRunning_ = true;
      SettleFrame(frames_[currentFrame_ % frames_.size()]);
      ShowCurrentFrame();
    }
    return false;
  }
  if (still_.isNull()) return false;
  QPainter painter(&surface_);
  painter.drawImage(QRect(QPoint(0, 0), pictureSize_), still_);
  painter.end();
  update();
  return true;
}

void CPictureEx::SettleFrame(const TFrame& frame) {
  const QRect area(frame.offset, frame.size);
  if (frame.disposal == 2) {
    QPainter painter(&surface_);
    painter.fillRect(area, background_);
  } else if (frame.disposal == 3 && !saveSurface_.isNull()) {
    QPainter painter(&surface_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), saveSurface_);
    saveSurface_ = QImage();
  }
}

void CPictureEx::ShowCurrentFrame() {
  if (!animationRunning_ || frames_.empty()) return;
  const TFrame& frame = frames_[currentFrame_];
  const QRect area(frame.offset, frame.size);
  if (frame.disposal == 3) saveSurface_ = surface_.copy(area);
  QPainter painter(&surface_);
  painter.drawImage(area, frame.picture);
  painter.end();
  update();
  const unsigned wait = FrameWaitMs(frame.delay);
  // A wait beyond what a timer can hold keeps the frame up until the stop.
  if (wait <= static_cast<unsigned>(std::numeric_limits<int>::max()))
    frameTimer_.start(static_cast<int>(wait));
}

void CPictureEx::AdvanceFrame() {
  if (!animationRunning_ || frames_.empty()) return;
  SettleFrame(frames_[currentFrame_]);
  ++currentFrame_;
  if (currentFrame_ >= frames_.size()) {
    currentFrame_ = 0;
    surface_.fill(background_);
  }
  ShowCurrentFrame();
}

void CPictureEx::SetBkColor(const QColor& colour) {
  if (!surfaceReady_) return;
  background_ = colour;
  QPainter painter(&surface_);
  painter.fillRect(QRect(QPoint(0, 0), pictureSize_), colour);
  painter.end();
  update();
}

void CPictureEx::StopAnimation() {
  animationRunning_ = false;
  frameTimer_.stop();
}

void CPictureEx::ClearPicture() {
  StopAnimation();
  still_ = QImage();
  frames_.clear();
  surface_ = QImage();
  saveSurface_ = QImage();
  visiblePart_ = QRect();
  holdsGif_ = false;
  surfaceReady_ = false;
  background_ = Qt::white;
  currentFrame_ = 0;
  dataSize_ = 0;
  pictureSize_ = QSize();
}

void CPictureEx::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!surfaceReady_) return;
  if (visiblePart_.width() > 0)
    painter.drawImage(QPoint(0, 0), surface_, visiblePart_);
  else
    painter.drawImage(QPoint(0, 0), surface_, QRect(QPoint(0, 0), pictureSize_));
}
