#pragma once
#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <vector>

// One frame of an animated GIF, cut out as a GIF of its own: the header, the
// logical screen descriptor and the global colour table of the whole file,
// the frame's blocks and the trailer.
struct GifFrameBlock {
  QByteArray gif;
  unsigned delay = 0xFFFFFFFFu;  // hundredths of a second; 0xFFFFFFFF without a control block
  int disposal = 0;
  QPoint offset;                 // inside the logical screen
  QSize size;
};

// Walks the blocks of GIF data (87a and 89a) without ever reading past its
// end: a block or sub-block run that would pass it ends the walk.
class GifBlockWalker {
 public:
  explicit GifBlockWalker(const QByteArray& data) : data_(data) {}

  // Data that begins with "GIF" (the version is not examined).
  bool IsGif() const;
  int GlobalColourTableSize() const;
  QSize LogicalScreenSize() const;
  // The number of graphic blocks (images or plain texts, with their control
  // blocks) before the walk ends.
  int CountGraphicBlocks() const;
  std::vector<GifFrameBlock> ExtractGraphicBlocks() const;

 private:
  enum class Kind { Application, Comment, Control, PlainText, Image, Trailer, Other };
  Kind Classify(int offset) const;
  // Length of the block at offset, 0 when it cannot be walked.
  int BlockLength(int offset) const;
  int SubBlocksLength(int offset) const;
  int Byte(int offset) const;
  int Word(int offset) const;
  int HeaderLength() const { return 13 + GlobalColourTableSize(); }
  // Steps over one graphic block; start and length of its bytes (from the
  // control block when there is one) and the control block's offset (-1).
  bool NextGraphicBlock(int& offset, int& start, int& length, int& control, int& image) const;

  QByteArray data_;
};

// How long a frame stays, in milliseconds: 100 for a delay below 5
// hundredths, else delay x 10 in 32-bit unsigned arithmetic, so the mark of a
// frame without a control block keeps it up until the animation stops.
unsigned FrameWaitMs(unsigned delay);
