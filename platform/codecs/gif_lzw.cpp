// GIF LZW decoding and the two encoders (LZW with a hash table, run-length).
#include "platform/codecs/gif_lzw.h"

#include <array>
#include <cstring>
#include <memory>

#include "platform/codecs/GifPicture.h"

namespace vz::images {

// ---- Streams ------------------------------------------------------------------
size_t TGIFStream::Read(void*, size_t) { throw ImageError(gif_text::InvalidStreamOperation); }
void TGIFStream::Write(const void*, size_t) { throw ImageError(gif_text::InvalidStreamOperation); }
void TGIFStream::Seek(int64_t) { throw ImageError(gif_text::InvalidStreamOperation); }

// FCount includes the length slot, so a single-slot buffer holds no data. Writing it would put out
// a zero length, which a reader takes for the block terminator.
TGIFWriter::~TGIFWriter() {
    if (FDirty && FCount > 1) {
        FBuffer[0] = uint8_t(FCount - 1);
        FStream.Write(FBuffer.data(), FCount);
    }
}

// Sends a block on as soon as 255 data bytes are in: 300 bytes leave as one block of 255 and, from
// the destructor, one of 45.
void TGIFWriter::WriteByte(uint8_t b) {
    FBuffer[FCount++] = b;
    FDirty = true;
    if (FCount == 256) {
        FBuffer[0] = 255;
        FStream.Write(FBuffer.data(), 256);
        FCount = 1;
        FDirty = false;
    }
}

void TGIFWriter::Write(const void* src, size_t n) {
    const auto* p = static_cast<const uint8_t*>(src);
    for (size_t i = 0; i < n; ++i) WriteByte(p[i]);
}

// ---- The encoder's hash table ----------------------------------------------------
namespace {
// Folds the prefix code's low bits into the pixel bits. Insert and Lookup must share this slot and
// step, or stored keys are not found again.
int HashSlot(uint32_t key) { return int((key ^ (key >> 4)) % THashTable::kSize); }
// On a collision the next slot is 8009 - h before h (h - 1 from slot 0).
int HashStep(int h) { return h == 0 ? 1 : THashTable::kSize - h; }
}  // namespace

// Does not look for an existing key; the encoder inserts only after a failed Lookup. The probe
// ends because fewer than 4096 codes are stored between clears in 8009 slots, and 8009 is prime,
// so any step reaches every slot.
void THashTable::Insert(uint32_t key, int code) {
    int h = HashSlot(key);
    const int d = HashStep(h);
    while (FSlots[size_t(h)] != 0xFFFFFFFFu) {
        h -= d;
        if (h < 0) h += kSize;
    }
    // The key needs 20 bits and the code 12. Codes stop at 4094, so no entry can equal the
    // all-ones empty mark.
    FSlots[size_t(h)] = key * 4096u + uint32_t(code);
}

// Follows the same probe path as Insert; the first empty slot proves the key absent, since entries
// are never removed singly.
int THashTable::Lookup(uint32_t key) const {
    int h = HashSlot(key);
    const int d = HashStep(h);
    for (;;) {
        uint32_t e = FSlots[size_t(h)];
        if (e == 0xFFFFFFFFu) return -1;
        if ((e >> 12) == key) return int(e & 0xFFF);
        h -= d;
        if (h < 0) h += kSize;
    }
}

namespace {

// The row that follows y in a frame's row order: straight, or the four
// interlace passes (rows 0, 8, 16 ...; 4, 12 ...; 2, 6 ...; 1, 3 ...), pass
// the number of the pass y is in; a pass whose first row is at or past the
// height is passed over.
int NextRow(int y, int& pass, int height, bool interlaced) {
    // With height 5 the interlaced order is 0, 4, 2, 1, 3. After the last row the result is at or
    // past the height, so callers count rows instead of testing y.
    if (!interlaced) return y + 1;
    static const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
    y += step[pass];
    while (y >= height && pass < 3) y = start[++pass];
    return y;
}

// The decoder's state for one frame; it lives on the stack and allocates
// nothing.
class LzwDecoder {
public:
    LzwDecoder(TMemoryStream& s, int minCode, const GifWarnFn& warn)
        : s_(s), warn_(warn), min_(minCode) {
        // For minCode 8: clear 256, end 257, first free code 258, 9-bit codes, widening at 512.
        // The tables themselves are filled by the first clear code, which ReadCode supplies.
        clear_ = 1 << minCode;
        end_ = clear_ + 1;
        codeSize_ = minCode + 1;
        next_ = clear_ + 2;
        limit_ = 2 * clear_;
    }

    // Next pixel index; negative when the data has ended.
    int Next() {
        // A code can stand for many pixels; they wait on the stack and are handed out one per call
        // before another code is read.
        if (sp_ > 0) return stack_[--sp_];
        int code = ReadCode();
        if (code < 0) return code;
        if (code == clear_) {
            // Codes below clear_ are the roots: each stands for its own pixel index and ends a
            // chain.
            for (int i = 0; i < 4096; ++i) {
                prefix_[size_t(i)] = 0;
                suffix_[size_t(i)] = i < clear_ ? i : 0;
            }
            codeSize_ = min_ + 1;
            limit_ = 2 * clear_;
            next_ = clear_ + 2;
            sp_ = 0;
            // Repeated clears are absorbed here, including the data's own leading one after the
            // clear that ReadCode makes up.
            do {
                code = ReadCode();
            } while (code == clear_);
            if (code < 0) return code;
            // The first code after a clear adds no table entry, because there is no previous
            // string to extend.
            first_ = old_ = code;
            return code & 0xFF;
        }
        if (code == end_) {
            SkipToTerminator();
            return -2;
        }
        const int incoming = code;
        // The code is not in the table yet: its string is the previous string plus that string's
        // first pixel. With minCode 2, codes 4, 1, 6 reach this at 6, the next free code, and
        // yield 1, 1. The extra pixel is pushed first because the stack reverses the order.
        if (code >= next_) {
            Push(first_);
            code = old_;
        }
        // Walks the chain from the last pixel to the first, so popping gives them in picture
        // order. An entry pointing at itself is caught here; longer loops run until Push finds the
        // stack full.
        while (code >= clear_) {
            Push(suffix_[size_t(code)]);
            if (prefix_[size_t(code)] == code) throw GIFException(gif_text::CircularTableEntry);
            code = prefix_[size_t(code)];
        }
        first_ = suffix_[size_t(code)];
        Push(first_);
        // Adds the previous string plus the first pixel of this one. When all 4096 entries are
        // taken the table stays frozen until a clear code.
        if (next_ <= 4095) {
            prefix_[size_t(next_)] = old_;
            suffix_[size_t(next_)] = first_;
            ++next_;
            // The width grows as soon as the next entry would need another bit, and stops at 12
            // bits: once limit_ is 4096 the test fails.
            if (next_ >= limit_ && limit_ <= 4095) {
                limit_ *= 2;
                ++codeSize_;
            }
        }
        // Keeps the code as read, not the substitute used for expansion; its entry exists by now.
        old_ = incoming;
        return stack_[--sp_] & 0xFF;
    }

    // Reads and drops data sub-blocks up to the terminator (or the end of
    // the data), unless the terminator has been read already.
    void SkipToTerminator() {
        while (!terminatorSeen_) {
            uint8_t len;
            if (!s_.ReadByte(len)) return;
            if (len == 0) {
                terminatorSeen_ = done_ = true;
                return;
            }
            s_.Seek(len);
        }
    }

private:
    void Push(int v) {
        // A chain longer than the table can only come from entries that loop.
        if (sp_ >= int(stack_.size())) throw GIFException(gif_text::CircularTableEntry);
        stack_[size_t(sp_++)] = v;
    }

    // A code of the current width, least significant bit first, gathered
    // across as many sub-blocks as it spans (however short they are). The
    // data has ended (-1) when a length byte cannot be read, when a
    // sub-block announces bytes of which none remain ("Premature end of
    // data" when fewer remain than it announces), or after the block
    // terminator; asked for a code after the terminator with no bits left
    // over, the reader warns "Decoder bit buffer under-run".
    int ReadCode() {
        // Makes up a clear code before any data is read, so the tables are set even if the data
        // does not begin with one.
        if (firstCall_) {
            firstCall_ = false;
            return clear_;
        }
        while (bits_ < codeSize_) {
            if (pos_ == len_) {
                if (done_) {
                    if (bits_ == 0) warn_(gif_text::BitBufferUnderrun);
                    return -1;
                }
                uint8_t n;
                if (!s_.ReadByte(n)) return -1;
                if (n == 0) {
                    done_ = terminatorSeen_ = true;
                    // Goes round once more so that the done_ branch decides between warning and
                    // plain end.
                    continue;
                }
                size_t want = n;
                if (s_.Remaining() < want) {
                    warn_(gif_text::PrematureEnd);
                    want = s_.Remaining();
                }
                len_ = int(s_.Read(block_.data(), want));
                pos_ = 0;
                if (len_ == 0) return -1;
                continue;
            }
            // New bytes go above the bits still held. With 3-bit codes, 0x8C gives 4, then 1, and
            // leaves binary 10 as the low bits of the next code. At most 11 + 8 bits are held,
            // well within 32.
            acc_ |= uint32_t(block_[size_t(pos_++)]) << bits_;
            bits_ += 8;
        }
        int code = int(acc_ & ((1u << codeSize_) - 1));
        acc_ >>= codeSize_;
        bits_ -= codeSize_;
        return code;
    }

    // Both are references: the stream and the warning function must outlive the decoder.
    TMemoryStream& s_;
    const GifWarnFn& warn_;
    int min_, clear_, end_, codeSize_, next_, limit_;
    int first_ = 0, old_ = 0;
    std::array<int, 4096> prefix_{}, suffix_{};
    std::array<int, 8192> stack_{};
    int sp_ = 0;
    std::array<uint8_t, 255> block_{};
    int len_ = 0, pos_ = 0;
    uint32_t acc_ = 0;
    int bits_ = 0;
    bool firstCall_ = true, done_ = false, terminatorSeen_ = false;
};

// Shared frame for both encoders: it writes the size byte, packs codes into sub-blocks and adds
// the end code and terminator, while EmitCodes in the derived class picks the codes. Pixels 1, 1,
// 1 at 2 bits go through the LZW kind as codes 4, 1, 6, 5 and come out as bytes 02 02 8C 0B 00.
class TGIFEncoder {
public:
    virtual ~TGIFEncoder() = default;

    explicit TGIFEncoder(const GifWarnFn& warn) : onWarning_(warn) {}

    void EncodeFrame(TMemoryStream& stream, int bitsPerPixel, int colorCount, const uint8_t* data,
                     bool interlaced, int height, int width) {
        // The code size written is at least 2, even for pictures of one bit per pixel; colorCount_
        // is not raised with it.
        bpp_ = bitsPerPixel < 2 ? 2 : bitsPerPixel;
        colorCount_ = colorCount;
        initWidth_ = bpp_ + 1;
        clear_ = 1 << bpp_;
        end_ = clear_ + 1;
        firstFree_ = clear_ + 2;
        width_ = initWidth_;
        maxCode_ = (1 << width_) - 1;
        bucket_ = 0;
        pending_ = 0;
        stream.WriteByte(uint8_t(bpp_));
        {
            // The inner scope matters: the writer's destructor puts out the last sub-block, which
            // has to precede the zero terminator written after the scope.
            TGIFWriter w(stream);
            writer_ = &w;
            if (data && width > 0 && height > 0) {
                pixels_.clear();
                pixels_.reserve(size_t(width) * size_t(height));
                // The rows in the order they are stored.
                for (int n = 0, y = 0, pass = 0; n < height;
                     ++n, y = NextRow(y, pass, height, interlaced))
                    pixels_.insert(pixels_.end(), data + size_t(y) * size_t(width),
                                   data + size_t(y) * size_t(width) + size_t(width));
                EmitCodes();
            }
            Output(end_);
            // Output leaves fewer than 8 bits behind; they go out as a final byte padded with zero
            // bits.
            while (pending_ > 0) {
                w.WriteByte(uint8_t(bucket_));
                bucket_ >>= 8;
                pending_ = pending_ > 8 ? pending_ - 8 : 0;
            }
            writer_ = nullptr;
        }
        stream.WriteByte(0);
    }

protected:
    virtual void PutCode(int code) { Output(code); }
    virtual void EmitClear() {
        justCleared_ = true;
        PutCode(clear_);
    }
    virtual void EmitCodes() = 0;

    // Packs one code at the current width.
    void Output(int code) {
        // Places the code above the bits still waiting: with 3 bits holding 4, a 3-bit 1 makes 1 *
        // 8 + 4 = 12 in 6 bits. The width is read here, so a width change affects only later
        // codes.
        if (pending_ > 0)
            bucket_ = (uint64_t(code) << pending_) | (bucket_ & ((uint64_t(1) << pending_) - 1));
        else
            bucket_ = uint64_t(code);
        pending_ += width_;
        while (pending_ >= 8) {
            writer_->WriteByte(uint8_t(bucket_));
            bucket_ >>= 8;
            pending_ -= 8;
        }
    }

    int Pixel(size_t i) const {
        int p = pixels_[i];
        if (p >= colorCount_) throw GIFException(gif_text::ColorNotInTable);
        return p;
    }

    int bpp_ = 2, colorCount_ = 0, initWidth_ = 3, clear_ = 4, end_ = 5, firstFree_ = 6;
    int width_ = 3, maxCode_ = 7;
    uint64_t bucket_ = 0;
    int pending_ = 0;
    bool justCleared_ = false;
    std::vector<uint8_t> pixels_;
    // Points to the writer inside EncodeFrame's inner scope, so Output may be called only while
    // that scope is open.
    TGIFWriter* writer_ = nullptr;
    GifWarnFn onWarning_;  // the picture's warning operation
};

class TLZWEncoder : public TGIFEncoder {
public:
    using TGIFEncoder::TGIFEncoder;

protected:
    // The clear code itself goes out at the old width, which the decoder is still using; PutCode
    // then resets the width because justCleared_ is set.
    void EmitClear() override {
        justCleared_ = true;
        PutCode(clear_);
        hash_->Clear();
        nextFree_ = clear_ + 2;
    }
    void PutCode(int code) override {
        Output(code);
        // Runs before the new entry is inserted, keeping step with the decoder, whose table lags
        // by one entry. At 2 bits the third code after a clear finds nextFree_ = 8 > 7, so the
        // fourth is written with 4 bits.
        if (nextFree_ > maxCode_ || justCleared_) {
            if (justCleared_) {
                width_ = initWidth_;
                maxCode_ = (1 << width_) - 1;
                justCleared_ = false;
            } else {
                ++width_;
                // At 12 bits the bound becomes 4096, which nextFree_ never exceeds, so the width
                // stays there until a clear.
                maxCode_ = width_ >= 12 ? 4096 : (1 << width_) - 1;
                if (width_ > 12) width_ = 12;
            }
        }
    }
    // Greedy matching: prefix is the code of the longest known string so far. A pixel that extends
    // it to a known string only updates prefix; otherwise prefix is written and matching restarts
    // at that pixel.
    void EmitCodes() override {
        // The table exists for this frame only.
        hash_ = std::make_unique<THashTable>();
        nextFree_ = clear_ + 2;
        EmitClear();
        int prefix = Pixel(0);
        for (size_t i = 1; i < pixels_.size(); ++i) {
            int p = Pixel(i);
            uint32_t key = uint32_t(prefix) * 256u + uint32_t(p);
            int code = hash_->Lookup(key);
            if (code >= 0) {
                prefix = code;
                continue;
            }
            PutCode(prefix);
            prefix = p;
            // Codes up to 4094 are handed out; the next miss clears the table instead of storing
            // its string.
            if (nextFree_ < 4095) {
                hash_->Insert(key, nextFree_++);
            } else {
                EmitClear();
            }
        }
        // The last match has not been written yet when the pixels run out.
        PutCode(prefix);
        hash_.reset();
    }

private:
    std::unique_ptr<THashTable> hash_;
    int nextFree_ = 0;
};

// Needs no search table: it predicts the decoder's table instead. After a clear, writing a pixel
// and then each newly formed code gives strings of 1, 2, 3 ... equal pixels, so r codes cover r *
// (r + 1) / 2 pixels. Runs are measured first, then written by the cheapest of a few code
// sequences.
class TRLEEncoder : public TGIFEncoder {
public:
    using TGIFEncoder::TGIFEncoder;

protected:
    void EmitClear() override {
        bump_ = bumpStart_;
        forcedClear_ = forcedClearStart_;
        outCount_ = 0;
        longestRun_ = 0;
        justCleared_ = true;
        // Must precede the width reset, since the decoder reads the clear code at the old width.
        Output(clear_);
        width_ = initWidth_;
    }

    void EmitCodes() override {
        // The number of codes allowed after a clear before the 12-bit code space runs out: 3837 at
        // 8 bits per pixel.
        codeLimit_ = 4095 - (clear_ + 2);
        bumpStart_ = clear_ - 1;
        // Above 3 bits per pixel this is one code before bumpStart_, so a stretch of ordinary
        // codes is cleared before its width would grow.
        forcedClearStart_ = bpp_ <= 3 ? 9 : clear_ - 2;
        EmitClear();
        size_t i = 0;
        while (i < pixels_.size()) {
            int p = Pixel(i);
            size_t j = i + 1;
            while (j < pixels_.size() && Pixel(j) == p) ++j;
            FlushRun(p, long(j - i));
            i = j;
        }
    }

private:
    // Every code except clear and end goes through here, which keeps outCount_ level with the
    // decoder's table. It may end by clearing, so callers must recheck outCount_ or justCleared_
    // afterwards.
    void Plain(int code) {
        justCleared_ = false;
        Output(code);
        ++outCount_;
        if (outCount_ == bump_) {
            ++width_;
            // At 2 bits the width grows after 3 codes, then after 3 + 8 = 11, as the decoder's
            // table passes 8 and 16 entries.
            bump_ += 1 << (width_ - 1);
        }
        if (outCount_ == forcedClear_) EmitClear();
    }

    // Valid for k from 2 up to longestRun_, or one more while the series is being built; a run of
    // 2 is the first free code.
    int RunCode(long k) const { return firstFree_ + int(k) - 2; }

    // Codes needed for c equal pixels from an empty table, without the clear itself: 10 pixels
    // take 4 (1 + 2 + 3 + 4), 11 take 5. Runs beyond one full table are counted in whole tables
    // first.
    long TriangleCost(long c) const {
        long r = codeLimit_;
        long full = r * (r + 1) / 2;
        long cost = (c / full) * r;
        long rest = c % full;
        long n = 0;
        while (n * (n + 1) / 2 < rest) ++n;
        return cost + n;
    }

    // Runs raise the limit to codeLimit_ while they are written; putting it back must clear at
    // once if the count has already passed it, because Plain tests only for equality.
    void RestoreForcedClear() {
        forcedClear_ = forcedClearStart_;
        if (outCount_ >= forcedClear_) EmitClear();
    }

    // Requires a freshly cleared table. Twelve pixels are written as runs of 1, 2, 3 and 4, then
    // the existing code for the remaining 2.
    void FlushFromClear(int index, long c) {
        forcedClear_ = codeLimit_;
        runIndex_ = index;
        long n = 1;
        while (c > 0) {
            if (n == 1) {
                longestRun_ = 1;
                Plain(index);
                c -= 1;
            } else if (c >= n) {
                // Set before Plain, because a clear inside Plain has to be able to reset it to 0.
                longestRun_ = n;
                Plain(RunCode(n));
                c -= n;
            } else {
                // Even this shorter last code makes the decoder store the previous run plus one
                // pixel, so the longest known run grows by one.
                ++longestRun_;
                Plain(c == 1 ? index : RunCode(c));
                break;
            }
            // A zero count means that Plain has just cleared, so the series starts again from a
            // single pixel.
            n = outCount_ == 0 ? 1 : n + 1;
        }
        RestoreForcedClear();
    }

    void ClearOrRepeat(int index, long c) {
        // Five pixels cost 1 + 3 codes after a clear against 5 single ones, so the table is
        // cleared; at four the costs tie and single codes are kept.
        if (1 + TriangleCost(c) < c) {
            EmitClear();
            FlushFromClear(index, c);
        } else {
            for (long k = 0; k < c; ++k) Plain(index);
        }
    }

    // With a longest run of 5, 12 pixels become two codes for 5 and one for 2. The remainder is
    // shorter than the longest run, so its code exists already.
    void FlushWithTable(int index, long c) {
        long repeats = c / longestRun_;
        long rest = c % longestRun_;
        long extra = rest != 0 ? 1 : 0;
        // When the table would overflow, only the codes that still fit are counted as repeats; the
        // rest is costed as a clear plus a new series.
        if (outCount_ + repeats + extra > codeLimit_) {
            repeats = codeLimit_ - outCount_;
            rest = c - repeats * longestRun_;
            extra = 1 + TriangleCost(rest);
        }
        if (1 + TriangleCost(c) < repeats + extra) {
            EmitClear();
            FlushFromClear(index, c);
            return;
        }
        forcedClear_ = codeLimit_;
        for (long k = 0; k < repeats; ++k) Plain(RunCode(longestRun_));
        if (rest > 0) {
            // The last repeat may have filled the table and caused a clear, after which the old
            // run codes mean nothing.
            if (justCleared_)
                FlushFromClear(index, rest);
            else if (rest == 1)
                Plain(index);
            else
                Plain(RunCode(rest));
        }
        RestoreForcedClear();
    }

    // The order of the tests matters: run codes may be reused only if no clear has come since and
    // the table's runs are of this same index.
    void FlushRun(int index, long c) {
        if (c == 1)
            Plain(index);
        else if (justCleared_)
            FlushFromClear(index, c);
        else if (runIndex_ == index && longestRun_ > 1)
            FlushWithTable(index, c);
        else
            ClearOrRepeat(index, c);
    }

    long outCount_ = 0, bump_ = 0, forcedClear_ = 0, longestRun_ = 0, codeLimit_ = 0;
    long bumpStart_ = 0, forcedClearStart_ = 0;
    // -1 matches no pixel index, so the first run cannot take an earlier one's table.
    int runIndex_ = -1;
};

}  // namespace

void DecodePixels(TGIFSubImage& frame, TMemoryStream& stream) {
    TGifPicture* picture = frame.Image();
    // Sizes are checked before anything is allocated for them, one frame and
    // all frames of the picture together.
    const int width = frame.Width(), height = frame.Height();
    const uint64_t area = uint64_t(width) * uint64_t(height);
    if (area > kMaxPicturePixels) throw GIFException(gif_text::InvalidImageDimensions);
    if (picture) {
        // The total is kept on the picture and raised before decoding, so a frame counts even if
        // its data later proves bad.
        if (picture->FLoadedPixels + area > kMaxGifPixelsTotal)
            throw GIFException(gif_text::InvalidImageDimensions);
        picture->FLoadedPixels += area;
    }
    auto* gce = frame.GraphicControlExtension();
    frame.Data.assign(size_t(area), frame.Transparent() && gce ? gce->TransparentColorIndex() : 0);
    uint8_t minCode;
    // Without even a size byte the frame keeps its fill value and no error is raised.
    if (!stream.ReadByte(minCode)) return;
    // Code sizes that do not fit the 4096-entry tables are refused.
    if (minCode < 1 || minCode > 11) throw GIFException(gif_text::InvalidData);
    const GifWarnFn warn = [&frame](const std::string& m) { frame.Warn(1, m); };
    LzwDecoder dec(stream, minCode, warn);
    // The rows in the order they are stored.
    const bool interlaced = frame.Interlaced();
    int pass = 0, y = 0;
    bool ended = false;
    // Rows are counted by n while y follows the storage order, so an interlaced frame lands
    // directly in its final place.
    for (int n = 0; n < height && !ended; ++n, y = NextRow(y, pass, height, interlaced)) {
        uint8_t* row = frame.Data.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            int v = dec.Next();
            // Ended data is no error here: the pixels not reached keep the fill value.
            if (v < 0) {
                ended = true;
                break;
            }
            row[x] = uint8_t(v);
        }
    }
    // One more value, ignored: an end code here skips the remaining sub-blocks.
    dec.Next();
    // Codes left after the last pixel are dropped: the next block starts after
    // the data's terminator.
    dec.SkipToTerminator();
}

void EncodeFrame(TMemoryStream& stream, int bitsPerPixel, int colorCount, const uint8_t* data,
                 bool interlaced, int height, int width, bool rle, const GifWarnFn& warn) {
    std::unique_ptr<TGIFEncoder> enc;
    if (rle)
        enc = std::make_unique<TRLEEncoder>(warn);
    else
        enc = std::make_unique<TLZWEncoder>(warn);
    // The virtual EmitCodes of the chosen kind runs inside the shared frame writer; the encoder
    // lives for this one frame.
    enc->EncodeFrame(stream, bitsPerPixel, colorCount, data, interlaced, height, width);
}

void EncodePixels(TGIFSubImage& frame, TMemoryStream& stream) {
    TGifPicture* picture = frame.Image();
    int bits, count;
    if (frame.ColorMap.Count() > 0) {
        bits = frame.ColorMap.IndexBits();
        count = frame.ColorMap.Count();
    } else {
        // With neither a local table nor a picture this gives 0 bits and a count of 1, so only
        // index 0 is accepted.
        bits = picture ? picture->BitsPerPixel() : 0;
        count = 1 << bits;
    }
    const GifWarnFn warn = [picture](const std::string& m) {
        if (picture) picture->Warn(picture, 1, m);
    };
    EncodeFrame(stream, bits, count, frame.Data.data(), frame.Interlaced(), frame.Height(),
                frame.Width(), picture && picture->Encoding == enRLE, warn);
}

}  // namespace vz::images
