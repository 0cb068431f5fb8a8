// Colour reduction: lookups, dither engines, octree quantiser, palettes.
#include "platform/codecs/gif_reduce.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <new>

namespace vz::images {

namespace {
inline int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
}  // namespace

// ---- Lookups ----------------------------------------------------------------
TSlowColorLookup::TSlowColorLookup(const TGIFPalette& palette) : FPalette(palette) {
    // Indices must fit a byte, so entries past the 256th are cut from this copy and can't be
    // chosen; the caller's palette keeps them.
    if (FPalette.size() > 256) FPalette.resize(256);
    FColors = int(FPalette.size());
}

// Linear search for the smallest squared RGB distance. The strict comparison lets the lowest index
// win among equal entries. The palette must hold at least one entry, because entry 0 is read even
// when the loop never runs; ReduceColors tests Colors() before any lookup.
int TSlowColorLookup::Lookup(int r, int g, int b, int& cr, int& cg, int& cb) {
    int best = 0;
    // A negative distance can't occur, so -1 marks that no entry has been compared yet.
    long bestD = -1;
    for (size_t i = 0; i < FPalette.size(); ++i) {
        long dr = FPalette[i].red - r, dg = FPalette[i].green - g, db = FPalette[i].blue - b;
        long d = dr * dr + dg * dg + db * db;
        if (bestD < 0 || d < bestD) {
            bestD = d;
            best = int(i);
        }
    }
    cr = FPalette[size_t(best)].red, cg = FPalette[size_t(best)].green,
    cb = FPalette[size_t(best)].blue;
    return best;
}

// Works by arithmetic, with no palette search. Each channel becomes a level 0 to 5, and a level
// starts 3 below its own value: 47 gives level 0, 48 gives level 1 (51), 252 gives level 5 (255).
// The index is only right for a palette in CubePalette's order.
int TNetscapeColorLookup::Lookup(int r, int g, int b, int& cr, int& cg, int& cb) {
    int ri = (r + 3) / 51, gi = (g + 3) / 51, bi = (b + 3) / 51;
    cr = 51 * ri, cg = 51 * gi, cb = 51 * bi;
    return ri * 36 + gi * 6 + bi;
}

int TGrayScaleLookup::Lookup(int r, int g, int b, int& cr, int& cg, int& cb) {
    // The weights add up to 256, so the shift brings the result back to 0..255: white gives 255 *
    // 256 >> 8 = 255. The grey value doubles as the index, which relies on entry i of GrayPalette
    // being grey i.
    int y = (r * 77 + g * 150 + b * 29) >> 8;
    cr = cg = cb = y;
    return y;
}

int TMonochromeLookup::Lookup(int r, int g, int b, int& cr, int& cg, int& cb) {
    // The same weighted sum as for greys, before its shift. Grey 127 sums to 32512 and turns
    // black, grey 128 sums to 32768 and turns white. Index 1 must be white, as in
    // MonochromePalette.
    if (r * 77 + g * 150 + b * 29 >= 32513) {
        cr = cg = cb = 255;
        return 1;
    }
    cr = cg = cb = 0;
    return 0;
}

// ---- Dither engines ---------------------------------------------------------------
int TDitherEngine::Dither(int r, int g, int b, int& cr, int& cg, int& cb) {
    int i = FLookup.Lookup(r, g, b, cr, cg, cb);
    // Each engine moves the column itself; the loop in ReduceColors has no counter of its own and
    // ends when the column leaves the row.
    FColumn += FDirection;
    return i;
}

// Turns the walk round for the next row, so rows alternate between left to right and right to
// left. With a width of 5 the second row starts at column 4. The direction must flip first, since
// the start column depends on it.
void TDitherEngine::NextLine() {
    FDirection = -FDirection;
    FColumn = FDirection > 0 ? 0 : FWidth - 1;
}

TFloydSteinbergDitherer::TFloydSteinbergDitherer(TColorLookup& lookup, int width)
    : TDitherEngine(lookup, width) {
    // Entry x + 1 holds the error waiting for column x of the next row. The spare entry at each
    // end lets FPointer stay one entry behind the current column in either direction without
    // leaving the row.
    for (auto& ch : FCh) ch.row.assign(size_t(width) + 2, 0);
    FPointer = 0;
}

int TFloydSteinbergDitherer::Apply(Channel& ch, int value, int& out) {
    // The errors are kept in sixteenths: a carried sum of 40 adds (40 + 8) / 16 = 3. The entry one
    // step ahead of FPointer is what the row above left for this column, and current is the share
    // from the pixel just done.
    out = Clamp255(value + (ch.row[size_t(FPointer + FDirection)] + ch.current + 8) / 16);
    return out;
}

int TFloydSteinbergDitherer::Dither(int r, int g, int b, int& cr, int& cg, int& cb) {
    int v[3];
    Apply(FCh[0], r, v[0]);
    Apply(FCh[1], g, v[1]);
    Apply(FCh[2], b, v[2]);
    int i = FLookup.Lookup(v[0], v[1], v[2], cr, cg, cb);
    int chosen[3] = {cr, cg, cb};
    for (int c = 0; c < 3; ++c) {
        Channel& ch = FCh[c];
        // The error is measured from the clamped value, so whatever the clamp cut off is not
        // passed on.
        int e = v[c] - chosen[c];
        // Shares of the error are 7 for the next pixel, 3, 5 and 1 for the row below (behind,
        // under, ahead). An error of 16 gives 112, 48, 80 and 16, in all 16 * 16. The entry behind
        // is complete now and can be stored; the other two wait in belowPrev and below. The order
        // matters: each value is used before it is overwritten.
        ch.row[size_t(FPointer)] = ch.belowPrev + 3 * e;
        ch.belowPrev = ch.below + 5 * e;
        ch.below = e;
        ch.current = 7 * e;
    }
    FPointer += FDirection;
    FColumn += FDirection;
    return i;
}

void TFloydSteinbergDitherer::SkipPixel() {
    // The pointer has to move together with the column, or later pixels would take the errors of
    // their neighbours.
    FPointer += FDirection;
    TDitherEngine::SkipPixel();
}

void TFloydSteinbergDitherer::NextLine() {
    for (auto& ch : FCh) {
        // The last column's share is still in belowPrev and has to be stored before the reset.
        // This must also come before the base call and the new FPointer, because the entry is
        // found from the old direction.
        ch.row[size_t(FPointer)] = ch.belowPrev;
        ch.current = ch.belowPrev = ch.below = 0;
    }
    TDitherEngine::NextLine();
    // One entry before the first column of the new direction: 0 going right, width + 1 going left.
    FPointer = FDirection > 0 ? 0 : FWidth + 1;
}

TErrorRowsDitherer::TErrorRowsDitherer(TColorLookup& lookup, int width, int rows, int margin,
                                       int divisor)
    : TDitherEngine(lookup, width), FMargin(margin), FDivisor(divisor) {
    // The margin equals the furthest sideways reach of the engine's weights, so shares pushed past
    // an edge land in entries that no pixel reads.
    for (auto& ch : FErr) ch.assign(size_t(rows), std::vector<int>(size_t(width + 2 * margin), 0));
}

int TErrorRowsDitherer::Dither(int r, int g, int b, int& cr, int& cg, int& cb) {
    // The column must lie inside the row here. The carried error is in units of 1 / divisor: with
    // a divisor of 42, a carried 84 adds (84 + 21) / 42 = 2 to the channel.
    const int x = FColumn + FMargin;
    int in[3] = {r, g, b}, v[3];
    for (int c = 0; c < 3; ++c)
        v[c] = Clamp255(in[c] + (FErr[c][0][size_t(x)] + FDivisor / 2) / FDivisor);
    int i = FLookup.Lookup(v[0], v[1], v[2], cr, cg, cb);
    int chosen[3] = {cr, cg, cb};
    for (int c = 0; c < 3; ++c) {
        int e = v[c] - chosen[c];
        if (e != 0) Propagate(FErr[c], x, FDirection, e);
    }
    FColumn += FDirection;
    return i;
}

void TErrorRowsDitherer::NextLine() {
    for (auto& ch : FErr) {
        // Clear first, then rotate: the used row comes back as the blank last one, and the row
        // below becomes the current one. Rotating first would wipe the errors the next row is
        // about to read.
        std::fill(ch[0].begin(), ch[0].end(), 0);
        std::rotate(ch.begin(), ch.begin() + 1, ch.end());
    }
    TDitherEngine::NextLine();
}

// The weights add up to the divisor, 12 + 20 + 10 = 42, so the whole error is handed on. Only the
// current row needs the direction; the rows below are symmetric about x.
void TStuckiDitherer::Propagate(std::vector<std::vector<int>>& rows, int x, int d, int e) {
    Add(rows[0], x + d, e, 8), Add(rows[0], x + 2 * d, e, 4);
    for (int k : {-2, 2}) Add(rows[1], x + k, e, 2), Add(rows[2], x + k, e, 1);
    for (int k : {-1, 1}) Add(rows[1], x + k, e, 4), Add(rows[2], x + k, e, 2);
    Add(rows[1], x, e, 8), Add(rows[2], x, e, 4);
}

// The weights per row are 8 + 17 + 7 = 32, the divisor. The third row reaches only one column to
// each side.
void TSierraDitherer::Propagate(std::vector<std::vector<int>>& rows, int x, int d, int e) {
    Add(rows[0], x + d, e, 5), Add(rows[0], x + 2 * d, e, 3);
    for (int k : {-2, 2}) Add(rows[1], x + k, e, 2);
    for (int k : {-1, 1}) Add(rows[1], x + k, e, 4), Add(rows[2], x + k, e, 2);
    Add(rows[1], x, e, 5), Add(rows[2], x, e, 3);
}

// The weights per row are 12 + 23 + 13 = 48, the divisor.
void TJaJuNiDitherer::Propagate(std::vector<std::vector<int>>& rows, int x, int d, int e) {
    Add(rows[0], x + d, e, 7), Add(rows[0], x + 2 * d, e, 5);
    for (int k : {-2, 2}) Add(rows[1], x + k, e, 3), Add(rows[2], x + k, e, 1);
    for (int k : {-1, 1}) Add(rows[1], x + k, e, 5), Add(rows[2], x + k, e, 3);
    Add(rows[1], x, e, 7), Add(rows[2], x, e, 5);
}

// The weights per row are 32 + 84 + 50 + 34 = 200, the divisor. Every other column is left out, so
// the very next pixel gets nothing from this one. The second row is lopsided and therefore has to
// follow the direction of travel.
void TSteveArcheDitherer::Propagate(std::vector<std::vector<int>>& rows, int x, int d, int e) {
    Add(rows[0], x + 2 * d, e, 32);
    Add(rows[1], x - 3 * d, e, 12), Add(rows[1], x - d, e, 26);
    Add(rows[1], x + d, e, 30), Add(rows[1], x + 3 * d, e, 16);
    Add(rows[2], x - 2 * d, e, 12), Add(rows[2], x, e, 26), Add(rows[2], x + 2 * d, e, 12);
    for (int k : {-3, 3}) Add(rows[3], x + k, e, 5);
    for (int k : {-1, 1}) Add(rows[3], x + k, e, 12);
}

// The weights per row are 12 + 20 = 32, the divisor.
void TBurkesDitherer::Propagate(std::vector<std::vector<int>>& rows, int x, int d, int e) {
    Add(rows[0], x + d, e, 8), Add(rows[0], x + 2 * d, e, 4);
    for (int k : {-2, 2}) Add(rows[1], x + k, e, 2);
    for (int k : {-1, 1}) Add(rows[1], x + k, e, 4);
    Add(rows[1], x, e, 8);
}

// Gives null for an unknown method, so callers check the range first, as ReduceColors does. The
// engine keeps a reference to the lookup, which must outlive it.
std::unique_ptr<TDitherEngine> MakeDitherEngine(int method, TColorLookup& lookup, int width) {
    switch (method) {
    case dtNearest: return std::make_unique<TDitherEngine>(lookup, width);
    case dtFloydSteinberg: return std::make_unique<TFloydSteinbergDitherer>(lookup, width);
    case dtStucki: return std::make_unique<TStuckiDitherer>(lookup, width);
    case dtSierra: return std::make_unique<TSierraDitherer>(lookup, width);
    case dtJaJuNi: return std::make_unique<TJaJuNiDitherer>(lookup, width);
    case dtSteveArche: return std::make_unique<TSteveArcheDitherer>(lookup, width);
    case dtBurkes: return std::make_unique<TBurkesDitherer>(lookup, width);
    }
    return nullptr;
}

// ---- Octree --------------------------------------------------------------------------
TColorQuantizer::TColorQuantizer(int maxColors, int colorBits)
    : FRoot(std::make_unique<TOctreeNode>()),
      FMaxColors(maxColors < 1 ? 1 : maxColors),
      FColorBits(colorBits) {}

TColorQuantizer::~TColorQuantizer() = default;

// Walks down from the root, one bit of each channel per level, and stops at the first leaf. That
// leaf may be a folded node higher up, in which case the colour merges into it.
void TColorQuantizer::AddColor(int r, int g, int b) {
    TOctreeNode* n = FRoot.get();
    int level = 0;
    while (!n->leaf) {
        int shift = 7 - level;
        // The highest bits come first, red as the 4, green as the 2, blue as the 1. For (200, 100,
        // 50) the top bits 1, 0, 0 give child 4, and the next bits 1, 1, 0 give child 6.
        int idx = (((r >> shift) & 1) << 2) | (((g >> shift) & 1) << 1) | ((b >> shift) & 1);
        if (!n->child[idx]) {
            n->child[idx] = std::make_unique<TOctreeNode>();
            TOctreeNode* c = n->child[idx].get();
            if (level + 1 >= FColorBits) {
                c->leaf = true;
                ++FLeafCount;
            } else {
                // On the front of its level's reducible list.
                c->nextReducible = FReducible[level + 1];
                FReducible[level + 1] = c;
            }
        }
        n = n->child[idx].get();
        ++level;
    }
    // The sums go in before any folding, since Reduce may free this very leaf once it has taken
    // over its sums.
    ++n->count;
    n->red += r, n->green += g, n->blue += b;
    while (FLeafCount > FMaxColors) Reduce();
}

// Folds one inner node of the deepest level that has any into a leaf. Nothing inner lies below
// that level, so the node's children are all leaves and their sums can simply be added up.
void TColorQuantizer::Reduce() {
    int level = 7;
    while (level > 0 && !FReducible[level]) --level;
    TOctreeNode* n;
    if (!FReducible[level]) {
        // The root is on no list, so it is folded only when it is the last inner node; after that
        // there is a single leaf and nothing left to fold.
        if (FRoot->leaf) return;
        n = FRoot.get();
    } else {
        n = FReducible[level];
        FReducible[level] = n->nextReducible;
    }
    int children = 0;
    for (auto& c : n->child) {
        if (!c) continue;
        n->count += c->count, n->red += c->red, n->green += c->green, n->blue += c->blue;
        // A child that was itself reducible leaves its list.
        for (TOctreeNode*& head : FReducible)
            for (TOctreeNode** link = &head; *link; link = &(*link)->nextReducible)
                if (*link == c.get()) {
                    *link = c->nextReducible;
                    break;
                }
        c.reset();
        ++children;
    }
    n->leaf = true;
    // The children go and one leaf comes: three children lower the count by 2, a single child by
    // 0. That is why AddColor repeats the call until the limit is met.
    FLeafCount -= children - 1;
}

// Gives one entry per leaf, the mean of its pixels rounded down, in the order of the children. The
// list can be shorter than the limit, and is empty when no colour was added.
TGIFPalette TColorQuantizer::Colors() const {
    TGIFPalette out;
    std::function<void(const TOctreeNode*)> walk = [&](const TOctreeNode* n) {
        if (n->leaf) {
            if (n->count == 0)
                out.push_back({0, 0, 0});
            else
                out.push_back({uint8_t(n->red / n->count), uint8_t(n->green / n->count),
                               uint8_t(n->blue / n->count)});
            return;
        }
        for (const auto& c : n->child)
            if (c) walk(c.get());
    };
    walk(FRoot.get());
    return out;
}

// ---- Device-independent bitmaps -------------------------------------------------
TDIBReader::TDIBReader(TGIFBitmap& bitmap, int pixelFormat) : TDIB(bitmap, pixelFormat) {
    if (pixelFormat != 8 && pixelFormat != 24) throw GIFException(gif_text::UnsupportedPixelFormat);
    // The conversion changes the caller's bitmap itself; a bitmap already in the wanted format is
    // left as it is.
    if (pixelFormat == 24 && bitmap.bitsPerPixel == 8) {
        bitmap.rgb.resize(bitmap.indices.size() * 3);
        for (size_t i = 0; i < bitmap.indices.size(); ++i) {
            const TGIFColor& c = bitmap.table[bitmap.indices[i]];
            bitmap.rgb[3 * i] = c.red, bitmap.rgb[3 * i + 1] = c.green,
                           bitmap.rgb[3 * i + 2] = c.blue;
        }
        bitmap.indices.clear();
        bitmap.bitsPerPixel = 24;
    } else if (pixelFormat == 8 && bitmap.bitsPerPixel == 24) {
        // The cube's nearest colours.
        TNetscapeColorLookup cube;
        bitmap.indices.resize(bitmap.rgb.size() / 3);
        const TGIFPalette p = CubePalette();
        // Only the first 216 entries of the table are replaced, which covers every index the cube
        // lookup can give.
        std::copy(p.begin(), p.end(), bitmap.table.begin());
        for (size_t i = 0; i < bitmap.indices.size(); ++i) {
            int r, g, b;
            bitmap.indices[i] = uint8_t(cube.Lookup(bitmap.rgb[3 * i], bitmap.rgb[3 * i + 1],
                                                    bitmap.rgb[3 * i + 2], r, g, b));
        }
        bitmap.rgb.clear();
        bitmap.bitsPerPixel = 8;
    }
}

// Rows are packed without padding. The pointer leads into the bitmap's own buffer, so it is valid
// only until that buffer is resized or cleared.
uint8_t* TDIBReader::ScanLine(int y) {
    if (y < 0 || y >= FBitmap.height) throw ImageError("Scan line index out of range");
    const size_t w = size_t(FBitmap.width);
    return FPixelFormat == 8 ? &FBitmap.indices[size_t(y) * w] : &FBitmap.rgb[size_t(y) * w * 3];
}

TDIBWriter::TDIBWriter(TGIFBitmap& bitmap, const TGIFPalette& palette, int height, int width,
                       int pixelFormat)
    : TDIB(bitmap, pixelFormat), FPalette(palette), FHeight(height), FWidth(width) {
    if (pixelFormat != 8 && pixelFormat != 24) throw GIFException(gif_text::UnsupportedPixelFormat);
    // Negative sizes are let through; the code below uses their absolute values, and rows stay top
    // to bottom either way.
    if (width == 0 || height == 0) throw GIFException(gif_text::InvalidImageDimensions);
}

void TDIBWriter::Build() {
    if (FBuilt) return;
    // Set before the allocation, so a failed one is not tried again: the first ScanLine reports
    // the lack of memory, later ones find no pixels and report that there is no DIB.
    FBuilt = true;
    // The rows of the bitmap file: ((width x bits + 31) rounded down to 32) / 8.
    FRowSize = size_t((int64_t(std::abs(FWidth)) * FPixelFormat + 31) / 32 * 4);
    try {
        // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4
        // gives 16 bytes.
        FPixels.assign(FRowSize * size_t(std::abs(FHeight)), 0);
    } catch (const std::bad_alloc&) {
        FPixels.clear();
        throw ImageError(gif_text::OutOfMemoryDIB);
    }
}

uint8_t* TDIBWriter::ScanLine(int y) {
    Build();
    if (FPixels.empty()) throw GIFException(gif_text::NoDIB);
    if (y < 0 || y >= std::abs(FHeight)) throw ImageError("Scan line index out of range");
    return &FPixels[size_t(y) * FRowSize];
}

// The target changes only here, so it must outlive the writer and shows its old content until
// then. If no row was ever asked for, there are no pixels and the target stays untouched.
TDIBWriter::~TDIBWriter() {
    if (FPixels.empty()) return;
    // The target takes the rows, and for 8 bits the table: the palette's
    // entries, then black.
    const int w = std::abs(FWidth), h = std::abs(FHeight);
    FBitmap.width = w;
    FBitmap.height = h;
    FBitmap.bitsPerPixel = FPixelFormat;
    // The target's rows are packed, so only the pixel bytes of each row are copied and the padding
    // is dropped.
    const size_t bytes = size_t(w) * (FPixelFormat == 8 ? 1 : 3);
    std::vector<uint8_t>& out = FPixelFormat == 8 ? FBitmap.indices : FBitmap.rgb;
    out.resize(bytes * size_t(h));
    for (int y = 0; y < h; ++y)
        std::copy_n(&FPixels[size_t(y) * FRowSize], bytes, &out[size_t(y) * bytes]);
    if (FPixelFormat == 8) {
        FBitmap.table.fill(TGIFColor{});
        for (size_t i = 0; i < FPalette.size() && i < 256; ++i) FBitmap.table[i] = FPalette[i];
    }
}

// ---- Palettes ----------------------------------------------------------------------------
TGIFPalette CubePalette() {
    TGIFPalette p;
    // Red is the outermost loop and blue the innermost, which puts a colour at r * 36 + g * 6 + b,
    // the index TNetscapeColorLookup computes. The two must change together.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                p.push_back({uint8_t(51 * r), uint8_t(51 * g), uint8_t(51 * b)});
    return p;
}

TGIFPalette GrayPalette() {
    TGIFPalette p;
    for (int i = 0; i < 256; ++i) p.push_back({uint8_t(i), uint8_t(i), uint8_t(i)});
    return p;
}

TGIFPalette MonochromePalette() { return {{0, 0, 0}, {255, 255, 255}}; }

TGIFPalette SystemGray4Palette() {
    return {{0, 0, 0}, {128, 128, 128}, {192, 192, 192}, {255, 255, 255}};
}

// The order matters: HalftonePalette and OptimizedPalette put the first ten at the start of their
// 256 entries and the last ten at the end.
TGIFPalette System20Palette() {
    return {{0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
            {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
            {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
            {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
}

TGIFPalette HalftonePalette() {
    // The 20 system colours around the colour cube and a grey ramp.
    TGIFPalette sys = System20Palette();
    TGIFPalette p(sys.begin(), sys.begin() + 10);
    TGIFPalette cube = CubePalette();
    p.insert(p.end(), cube.begin(), cube.end());
    // The 10 system colours and 216 cube colours make 226, so 20 greys are added, from 255 / 21 =
    // 12 up to 20 * 255 / 21 = 242. Black and white are left out of the ramp, as the cube has
    // them. The last ten then bring the total to 256.
    for (int i = 1; p.size() < 246; ++i) {
        uint8_t v = uint8_t(i * 255 / 21);
        p.push_back({v, v, v});
    }
    p.insert(p.end(), sys.begin() + 10, sys.end());
    return p;
}

TGIFPalette OptimizedPalette(const uint8_t* rgb, int width, int height, int colors,
                             bool withSystemColors) {
    TColorQuantizer q(withSystemColors ? 236 : colors);
    for (size_t i = 0; i < size_t(width) * size_t(height); ++i)
        q.AddColor(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
    TGIFPalette found = q.Colors();
    // The size is fixed whatever the quantiser found; entries it doesn't fill stay black.
    TGIFPalette p(size_t(withSystemColors ? 256 : colors), TGIFColor{});
    // With system colours, the quantised ones take entries 10 to 245 at most, leaving ten free at
    // each end.
    size_t base = withSystemColors ? 10 : 0;
    for (size_t i = 0; i < found.size() && base + i < p.size(); ++i) p[base + i] = found[i];
    if (withSystemColors) {
        TGIFPalette sys = System20Palette();
        for (int i = 0; i < 10; ++i)
            p[size_t(i)] = sys[size_t(i)], p[size_t(246 + i)] = sys[size_t(10 + i)];
    }
    return p;
}

ReducedBitmap ReduceColors(const uint8_t* rgb, int width, int height, int method, int dither,
                           const TGIFPalette* customPalette, int depth) {
    ReducedBitmap out;
    if (width <= 0 || height <= 0) return out;
    // A plain copy: the palette stays empty, and dither, depth and customPalette are not looked
    // at.
    if (method == crNone) {
        out.bitsPerPixel = 24;
        out.rgb.assign(rgb, rgb + size_t(width) * size_t(height) * 3);
        return out;
    }
    if (method < crNone || method > crCustomPalette) return out;
    std::unique_ptr<TColorLookup> lookup;
    switch (method) {
    case crSystem20: out.palette = System20Palette(); break;
    case crHalftone256: out.palette = HalftonePalette(); break;
    case crSystemGray4: out.palette = SystemGray4Palette(); break;
    case crMonochrome:
        out.palette = MonochromePalette();
        lookup = std::make_unique<TMonochromeLookup>();
        break;
    case crGray256:
        out.palette = GrayPalette();
        lookup = std::make_unique<TGrayScaleLookup>();
        break;
    case crCube216:
        out.palette = CubePalette();
        lookup = std::make_unique<TNetscapeColorLookup>();
        break;
    case crOptimized: {
        // 2^depth colours; an 8-bit index reaches no more than 2^8.
        int d = depth < 0 ? 0 : (depth > 8 ? 8 : depth);
        // A depth of 4 gives 16 colours; a depth of 0 or less gives one, the mean of the whole
        // picture.
        out.palette = OptimizedPalette(rgb, width, height, 1 << d, false);
        break;
    }
    case crOptimizedSystem: out.palette = OptimizedPalette(rgb, width, height, 256, true); break;
    case crCustomPalette:
        // Without a custom palette this stays empty, and the check on the lookup's colour count
        // below turns that into an empty result.
        if (customPalette) out.palette = *customPalette;
        break;
    }
    // Palettes with no index formula are searched entry by entry. This has to wait until the
    // palette is filled, because the lookup takes its own copy.
    if (!lookup) lookup = std::make_unique<TSlowColorLookup>(out.palette);
    // Past this check the engine can't be null and the lookup has an entry to give. The palette is
    // cleared so that a refused call hands back nothing at all.
    if (lookup->Colors() == 0 || dither < 0 || dither > dtBurkes) {
        out.palette.clear();
        return out;
    }
    auto engine = MakeDitherEngine(dither, *lookup, width);
    out.indices.assign(size_t(width) * size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgb + size_t(y) * size_t(width) * 3;
        uint8_t* dst = &out.indices[size_t(y) * size_t(width)];
        // The engine sets the order of the pixels: with a width of 3, columns 0, 1, 2 in the first
        // row and 2, 1, 0 in the second. Dither moves the engine's column, while x still names the
        // pixel being written.
        for (int x = engine->Column(); x >= 0 && x < width; x = engine->Column()) {
            int cr, cg, cb;
            dst[x] =
                uint8_t(engine->Dither(row[3 * x], row[3 * x + 1], row[3 * x + 2], cr, cg, cb));
        }
        // Needed after each row: the column now lies outside the row, and without this call the
        // next row would be skipped.
        engine->NextLine();
    }
    return out;
}

}  // namespace vz::images
