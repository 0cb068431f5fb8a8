// Writing the image data of a PNG picture: rows converted back to PNG
// samples, filtered, deflated and cut into IDAT chunks of a bounded size.
#include <zlib.h>

#include <cstring>

#include "platform/codecs/png_format.h"
#include "platform/codecs/pngpicture.h"

namespace vz::images {

namespace {
using namespace png;

// Compresses the rows of one picture as a single zlib stream spread over IDAT chunks. Run walks
// the rows, BuildRow packs one, EmitRow filters it, and Feed and Flush move it through zlib into
// the output. Run ends the deflate state, so an object serves for one run.
class IdatWriter {
public:
    IdatWriter(TPngPicture& pic, TMemoryStream& s) : pic_(pic), h_(pic.Header()), s_(s) {
        // The buffer is exactly one chunk body long, and a chunk is written when it fills, so no
        // IDAT body exceeds this limit.
        out_.resize(pic.IdatLimit());
        deflateInit(&zs_, pic.FDeflateLevel);
        zs_.next_out = out_.data();
        zs_.avail_out = uInt(out_.size());
    }

    void Run() {
        // The bit depth 2 was already widened to 4.
        unit_ = FilterUnit(h_.ColorType, h_.BitDepth);
        // The header chunk writes this same field as its interlace byte, which keeps the header
        // and the row layout in agreement.
        if (pic_.FInterlace == 0) {
            Begin(h_.Width);
            for (uint32_t y = 0; y < h_.Height; ++y) {
                BuildRow(y, 0, 1, h_.Width);
                EmitRow();
            }
        } else {
            for (const auto& p : kAdam7Passes) {
                if (uint32_t(p.col0) >= h_.Width) continue;
                // Columns of the pass, rounded up: for width 10, first column 4 and step 8 this is
                // (10 + 8 - 4 - 1) / 8 = 1, column 4 alone.
                uint32_t count =
                    (h_.Width + uint32_t(p.colStep) - uint32_t(p.col0) - 1) / uint32_t(p.colStep);
                // A pass without pixels puts nothing in the stream, not even filter bytes.
                if (RowSize(count) == 0 || uint32_t(p.row0) >= h_.Height) continue;
                Begin(count);
                for (uint32_t y = uint32_t(p.row0); y < h_.Height; y += uint32_t(p.rowStep)) {
                    BuildRow(y, uint32_t(p.col0), uint32_t(p.colStep), count);
                    EmitRow();
                }
            }
        }
        Finish();
    }

private:
    size_t RowSize(uint64_t n) const { return RowBytes(h_.ColorType, h_.BitDepth, n); }

    // Starts an image or an Adam7 pass: row sizes differ between passes, and the first row is
    // filtered against a row of zeros.
    void Begin(uint64_t count) {
        rowSize_ = RowSize(count);
        raw_.assign(rowSize_, 0);
        prev_.assign(rowSize_, 0);
        for (auto& c : cand_) c.assign(rowSize_, 0);
    }

    // Packs the pixels x0, x0 + step, ... of stored row y as PNG samples.
    void BuildRow(uint32_t y, uint32_t x0, uint32_t step, uint64_t count) {
        // Pixels narrower than a byte are ORed in below, so bits of the previous row have to go
        // first.
        std::fill(raw_.begin(), raw_.end(), 0);
        const uint8_t* row = h_.PixelRow(y);
        const uint8_t* alpha =
            h_.FAlphaPlane.empty() ? nullptr : &h_.FAlphaPlane[size_t(h_.Width) * y];
        // 16-bit samples keep their low bytes, so a key colour still matches.
        static const uint8_t kZeros[1] = {0};
        // Without a low-byte plane the step of 0 keeps every index on the single zero byte.
        const uint8_t* low = h_.FLowBytes.empty() ? kZeros : &h_.FLowBytes[h_.FRowStride * y];
        const size_t lowStep = h_.FLowBytes.empty() ? 0 : 1;
        const auto& back = pic_.FGammaBackward;
        const uint8_t depth = h_.BitDepth;
        uint8_t* o = raw_.data();
        for (uint64_t i = 0; i < count; ++i) {
            uint32_t x = uint32_t(x0 + i * step);
            switch (h_.ColorType) {
            case 0:
            case 3:
                if (depth == 16) {
                    o[2 * i] = row[x];
                    o[2 * i + 1] = low[x * lowStep];
                } else {
                    int v = StoredIndex(row, x, h_.FStoredBits);
                    uint64_t bit = i * depth;
                    // Pixels fill a byte from its high bits: at depth 4, pixel 3 starts at bit 12,
                    // so it goes into byte 1 with shift 8 - 4 - 4 = 0.
                    o[bit / 8] |= uint8_t(v << (8 - depth - int(bit % 8)));
                }
                break;
            case 2:
                if (depth == 8) {
                    // Stored rows run blue, green, red while PNG wants red first; the backward
                    // table undoes the gamma applied on loading.
                    o[3 * i] = back[row[3 * x + 2]];
                    o[3 * i + 1] = back[row[3 * x + 1]];
                    o[3 * i + 2] = back[row[3 * x]];
                } else {
                    uint8_t* p = o + 6 * i;
                    p[0] = back[row[3 * x + 2]], p[1] = back[low[(3 * x + 2) * lowStep]];
                    p[2] = back[row[3 * x + 1]], p[3] = back[low[(3 * x + 1) * lowStep]];
                    p[4] = back[row[3 * x]], p[5] = back[low[3 * x * lowStep]];
                }
                break;
            case 4:
                if (depth == 8) {
                    o[2 * i] = row[x];
                    o[2 * i + 1] = alpha[x];
                } else {
                    uint8_t* p = o + 4 * i;
                    // The alpha plane holds 8 bits per pixel, so the low half of a 16-bit alpha is
                    // written as 0.
                    p[0] = row[x], p[1] = low[x * lowStep], p[2] = alpha[x], p[3] = 0;
                }
                break;
            case 6:
                if (depth == 8) {
                    uint8_t* p = o + 4 * i;
                    p[0] = back[row[3 * x + 2]];
                    p[1] = back[row[3 * x + 1]];
                    p[2] = back[row[3 * x]];
                    p[3] = alpha[x];
                } else {
                    uint8_t* p = o + 8 * i;
                    p[0] = back[row[3 * x + 2]], p[1] = back[low[(3 * x + 2) * lowStep]];
                    p[2] = back[row[3 * x + 1]], p[3] = back[low[(3 * x + 1) * lowStep]];
                    p[4] = back[row[3 * x]], p[5] = back[low[3 * x * lowStep]];
                    p[6] = alpha[x], p[7] = 0;
                }
                break;
            }
        }
    }

    // Number of positions from 2 on where a byte repeats one of the two before it.
    int Score(const std::vector<uint8_t>& c) const {
        // The bytes 5 5 5 7 5 score 2, at positions 2 and 4; a higher score stands for a more
        // repetitive row. Rows under 3 bytes score 0.
        int score = 0;
        for (size_t x = 2; x < c.size(); ++x)
            if (c[x] == c[x - 1] || c[x] == c[x - 2]) ++score;
        return score;
    }

    // Bit k of FRowFilters enables PNG filter type k. A candidate row is made for each enabled
    // type and the one with the best score is sent.
    void EmitRow() {
        const size_t n = rowSize_;
        const size_t b = size_t(unit_);
        const TFilters set = pic_.FRowFilters;
        for (int k = 1; k <= 4; ++k) {
            if (!(set & (1u << k))) continue;
            auto& c = cand_[k];
            for (size_t x = 0; x < n; ++x) {
                // Predictions use the unfiltered bytes, because those are what a decoder has
                // rebuilt at this point.
                int left = x >= b ? raw_[x - b] : 0;
                int up = prev_[x];
                int upLeft = x >= b ? prev_[x - b] : 0;
                int pred = 0;
                switch (k) {
                case 1: pred = left; break;
                case 2: pred = up; break;
                case 3: pred = (left + up) / 2; break;
                case 4: pred = PaethPredictor(left, up, upLeft); break;
                }
                // The difference wraps modulo 256: 3 - 250 is stored as 9, and 9 + 250 wraps back
                // to 3 on reading.
                c[x] = uint8_t(raw_[x] - pred);
            }
        }
        cand_[0] = raw_;
        // Must follow the loop above, which still needs the row before this one.
        prev_ = raw_;
        int chosen = 0;
        if (set != 0 && set != (1u << pfNone)) {
            int best = 0;
            for (int k = 0; k <= 4; ++k) {
                if (!(set & (1u << k))) continue;
                if (set == (1u << k)) {
                    chosen = k;
                    break;
                }
                int sc = Score(cand_[k]);
                // The comparison is strict, so a tie goes to the lower type, and if no candidate
                // scores above 0 the unfiltered row is sent as type 0.
                if (sc > best) {
                    best = sc;
                    chosen = k;
                }
            }
        }
        uint8_t f = uint8_t(chosen);
        // The filter type goes ahead of the row's bytes, as the decoder expects.
        Feed(&f, 1);
        Feed(cand_[chosen].data(), n);
    }

    void Feed(const uint8_t* p, size_t n) {
        zs_.next_in = const_cast<Bytef*>(p);
        zs_.avail_in = uInt(n);
        while (zs_.avail_in > 0) {
            deflate(&zs_, Z_NO_FLUSH);
            // Emptying a full buffer at once leaves deflate room to go on with the remaining
            // input.
            if (zs_.avail_out == 0) Flush();
        }
    }

    void Flush() {
        size_t filled = out_.size() - zs_.avail_out;
        // With nothing in the buffer no chunk is written, so Finish may call this right after a
        // flush.
        if (filled) WriteChunk(s_, "IDAT", out_.data(), filled);
        zs_.next_out = out_.data();
        zs_.avail_out = uInt(out_.size());
    }

    void Finish() {
        int r;
        // Z_OK means that deflate still has output to deliver; the loop ends at the end of the
        // stream, and the last part-filled buffer follows.
        do {
            r = deflate(&zs_, Z_FINISH);
            if (zs_.avail_out == 0) Flush();
        } while (r == Z_OK);
        Flush();
        deflateEnd(&zs_);
    }

    TPngPicture& pic_;
    TChunkIHDR& h_;
    TMemoryStream& s_;
    z_stream zs_{};
    std::vector<uint8_t> out_, raw_, prev_;
    // Indexed by filter type; slot 0 is the row as it is.
    std::vector<uint8_t> cand_[5];
    size_t rowSize_ = 0;
    int unit_ = 1;
};
}  // namespace

bool TChunkIDAT::WriteTo(TMemoryStream& stream) {
    // The chunk object holds no compressed data of its own: a save builds it anew from the pixel
    // planes in the header.
    IdatWriter w(*FPicture, stream);
    w.Run();
    return true;
}

}  // namespace vz::images
