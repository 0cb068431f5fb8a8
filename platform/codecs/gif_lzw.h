#pragma once
// The GIF LZW codec: a frame's compressed image data (minimum code size byte,
// data sub-blocks, block terminator) to pixel indices and back.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/codecs/image_stream.h"

namespace vz::images {

class TGIFSubImage;

// The hook through which the codec warns (the picture's warning operation).
using GifWarnFn = std::function<void(const std::string&)>;

// Reads the frame's image data: allocates its index buffer (width x height
// bytes, set to the transparent index of a transparent frame, else 0) and
// fills it; indices the data does not reach keep that value. Leaves the
// stream after the data's block terminator.
void DecodePixels(TGIFSubImage& frame, TMemoryStream& stream);

// Writes the frame's image data with the encoder the picture's Encoding
// chooses: with local colour entries, the local table's bits per pixel and
// entry count; without, the picture's largest bits per pixel and 2 to that
// power as the count.
void EncodePixels(TGIFSubImage& frame, TMemoryStream& stream);

// A stream that refuses reading, writing and seeking ("Invalid stream
// operation"); its kinds take over what they do.
class TGIFStream {
public:
    virtual ~TGIFStream() = default;
    virtual size_t Read(void* dst, size_t n);
    virtual void Write(const void* src, size_t n);
    virtual void Seek(int64_t delta);
};

// Collects the bytes written into data sub-blocks of at most 255 bytes on
// the stream beneath; a partly filled last sub-block is written when the
// writer is freed.
class TGIFWriter : public TGIFStream {
public:
    explicit TGIFWriter(TMemoryStream& stream) : FStream(stream) {}
    ~TGIFWriter() override;
    void Write(const void* src, size_t n) override;
    void WriteByte(uint8_t b);

private:
    TMemoryStream& FStream;
    std::array<uint8_t, 256> FBuffer{};  // byte 0: the length
    size_t FCount = 1;
    bool FDirty = false;
};

// The LZW encoder's table: 8009 slots of key x 4096 + code, all ones when
// empty (key = prefix code x 256 + pixel index).
class THashTable {
public:
    static constexpr int kSize = 8009;
    THashTable() { Clear(); }
    void Clear() { FSlots.fill(0xFFFFFFFFu); }
    void Insert(uint32_t key, int code);
    // The code stored for key; -1 when there is none.
    int Lookup(uint32_t key) const;

private:
    std::array<uint32_t, kSize> FSlots;
};

// Encodes one frame's indices (interlaced in the four-pass row order) and
// writes the minimum code size byte, the data sub-blocks and the
// terminator; rle selects the run-length encoder instead of the LZW one.
// An index at or above colorCount raises "Color not in color table".
void EncodeFrame(TMemoryStream& stream, int bitsPerPixel, int colorCount, const uint8_t* data,
                 bool interlaced, int height, int width, bool rle, const GifWarnFn& warn);

}  // namespace vz::images
