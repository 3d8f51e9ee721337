/*
 * Cuts GIF data into its graphic blocks and wraps them as GIFs of their own. Classify tells a
 * block by its first bytes, BlockLength measures it, and NextGraphicBlock joins a control block to
 * the image or plain text that follows. Counting and extracting both start at HeaderLength() and
 * call NextGraphicBlock until it returns false, with the position kept in their own variables.
 * Reads go through Byte and Word, which check the bounds.
 */
#include "shell/GifBlocks.h"

int GifBlockWalker::Byte(int offset) const {
  return offset >= 0 && offset < data_.size() ? static_cast<unsigned char>(data_[offset]) : -1;
}

int GifBlockWalker::Word(int offset) const {
  const int lo = Byte(offset), hi = Byte(offset + 1);
  // Low byte first: the bytes 0x40 0x01 give 64 + 256 = 320. A word that is cut short reads as 0.
  return lo < 0 || hi < 0 ? 0 : lo | (hi << 8);
}

bool GifBlockWalker::IsGif() const { return data_.startsWith("GIF"); }

int GifBlockWalker::GlobalColourTableSize() const {
  const int packed = Byte(10);
  if (packed < 0 || !(packed & 0x80)) return 0;
  // The low three bits n mean 2^(n+1) colours of three bytes: 0xF7 has n = 7, so 3 * 256 = 768
  // bytes.
  return 3 * (1 << ((packed & 0x07) + 1));
}

QSize GifBlockWalker::LogicalScreenSize() const { return QSize(Word(6), Word(8)); }

GifBlockWalker::Kind GifBlockWalker::Classify(int offset) const {
  const int first = Byte(offset);
  if (first == 0x2C) return Kind::Image;
  if (first == 0x3B) return Kind::Trailer;
  if (first == 0x21) {
    switch (Byte(offset + 1)) {
      case 0xFF: return Kind::Application;
      case 0xFE: return Kind::Comment;
      case 0xF9: return Kind::Control;
      case 0x01: return Kind::PlainText;
      default: break;
    }
  }
  return Kind::Other;
}

int GifBlockWalker::SubBlocksLength(int offset) const {
  int length = 0;
  for (;;) {
    const int size = Byte(offset + length);
    if (size < 0) return 0;
    length += size + 1;
    if (offset + length > data_.size()) return 0;
    // The closing zero byte is counted, so a valid run is at least 1 long and 0 is free to mean
    // failure. A size byte of 2, two data bytes and the zero give 3 + 1 = 4.
    if (size == 0) return length;
  }
}

int GifBlockWalker::BlockLength(int offset) const {
  // A header of `header` bytes, then data sub-blocks; 0 when they are cut short.
  const auto withSubBlocks = [&](int header) {
    const int sub = SubBlocksLength(offset + header);
    return sub ? header + sub : 0;
  };
  int length = 0;
  switch (Classify(offset)) {
    // The 14 bytes are the two introducer bytes, a size byte and 11 bytes of identifier; plain
    // text has 12 bytes there, hence 15. A control block has a fixed length of 2 + 1 + 4 + 1 = 8.
    case Kind::Application: length = withSubBlocks(14); break;
    case Kind::Comment: length = withSubBlocks(2); break;
    case Kind::Control: length = 8; break;
    case Kind::PlainText: length = withSubBlocks(15); break;
    case Kind::Image: {
      const int packed = Byte(offset + 9);
      if (packed < 0) return 0;
      const int localTable = (packed & 0x80) ? 3 * (1 << ((packed & 0x07) + 1)) : 0;
      // Descriptor, local table and the code-size byte, then the image data.
      length = withSubBlocks(11 + localTable);
      break;
    }
    case Kind::Trailer: length = 1; break;
    case Kind::Other: return 0;
  }
  return offset + length <= data_.size() ? length : 0;
}

bool GifBlockWalker::NextGraphicBlock(int& offset, int& start, int& length, int& control,
                                      int& image) const {
  start = offset;
  control = -1;
  for (;;) {
    const Kind kind = Classify(offset);
    const int blockLength = BlockLength(offset);
    switch (kind) {
      case Kind::Application:
      case Kind::Comment:
        if (!blockLength) return false;
        offset += blockLength;
        // Blocks before the control block are left out of the frame; those between it and the
        // image stay in.
        if (control < 0) start = offset;
        continue;
      case Kind::Control:
        // A second control block before any image ends the walk.
        if (control >= 0 || !blockLength) return false;
        control = offset;
        start = offset;
        offset += blockLength;
        continue;
      case Kind::Image:
      case Kind::PlainText:
        if (!blockLength) return false;
        // With -1 for a plain text, the extracted frame keeps its default offset and size.
        image = kind == Kind::Image ? offset : -1;
        offset += blockLength;
        length = offset - start;
        return true;
      default:
        return false;
    }
  }
}

int GifBlockWalker::CountGraphicBlocks() const {
  if (!IsGif()) return 0;
  int offset = HeaderLength(), count = 0;
  int start, length, control, image;
  while (NextGraphicBlock(offset, start, length, control, image)) ++count;
  return count;
}

std::vector<GifFrameBlock> GifBlockWalker::ExtractGraphicBlocks() const {
  std::vector<GifFrameBlock> frames;
  if (!IsGif() || data_.size() < HeaderLength()) return frames;
  int offset = HeaderLength();
  int start, length, control, image;
  while (NextGraphicBlock(offset, start, length, control, image)) {
    GifFrameBlock frame;
    if (control >= 0) {
      frame.delay = static_cast<unsigned>(Word(control + 4));
      // Disposal sits in bits 2 to 4 of the packed byte: 0x09 >> 2 gives 2.
      frame.disposal = (Byte(control + 3) >> 2) & 0x07;
    }
    if (image >= 0) {
      frame.offset = QPoint(Word(image + 1), Word(image + 3));
      frame.size = QSize(Word(image + 5), Word(image + 7));
    }
    // The global colour table goes along because an image without a local table takes its colours
    // from it.
    frame.gif = data_.left(HeaderLength()) + data_.mid(start, length) + QByteArray(1, '\x3B');
    frames.push_back(std::move(frame));
  }
  return frames;
}

unsigned FrameWaitMs(unsigned delay) {
  // A delay of 4 gives 100 and 5 gives 50. The mark 0xFFFFFFFF wraps to 4294967286, about 49 days.
  if (delay < 5) return 100;
  return delay * 10u;
}
