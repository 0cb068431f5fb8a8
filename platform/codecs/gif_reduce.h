#pragma once
// Colour reduction for GIF frames: colour lookups, error-diffusion dither
// engines, the octree quantiser, the standard palettes, and ReduceColors,
// which turns 24-bit RGB rows into palette indices.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/codecs/GifPicture.h"

namespace vz::images {

enum TGIFReductionMethod {
    crNone = 0,
    crSystem20 = 1,
    crHalftone256 = 2,
    crSystemGray4 = 3,
    crMonochrome = 4,
    crGray256 = 5,
    crCube216 = 6,
    crOptimized = 7,
    crOptimizedSystem = 8,
    crCustomPalette = 9,
};
enum TGIFDitherMethod {
    dtNearest = 0,
    dtFloydSteinberg = 1,
    dtStucki = 2,
    dtSierra = 3,
    dtJaJuNi = 4,
    dtSteveArche = 5,
    dtBurkes = 6,
};

using TGIFPalette = std::vector<TGIFColor>;

class TColorLookup {
public:
    virtual ~TColorLookup() = default;
    int Colors() const { return FColors; }
    // The palette index for a colour, and the colour actually chosen.
    virtual int Lookup(int r, int g, int b, int& cr, int& cg, int& cb) = 0;

protected:
    int FColors = 0;
};

class TSlowColorLookup : public TColorLookup {
public:
    explicit TSlowColorLookup(const TGIFPalette& palette);
    int Lookup(int r, int g, int b, int& cr, int& cg, int& cb) override;

private:
    TGIFPalette FPalette;
};

class TNetscapeColorLookup : public TColorLookup {
public:
    TNetscapeColorLookup() { FColors = 216; }
    int Lookup(int r, int g, int b, int& cr, int& cg, int& cb) override;
};

class TGrayScaleLookup : public TColorLookup {
public:
    TGrayScaleLookup() { FColors = 256; }
    int Lookup(int r, int g, int b, int& cr, int& cg, int& cb) override;
};

class TMonochromeLookup : public TColorLookup {
public:
    TMonochromeLookup() { FColors = 2; }
    int Lookup(int r, int g, int b, int& cr, int& cg, int& cb) override;
};

class TDitherEngine {
public:
    TDitherEngine(TColorLookup& lookup, int width) : FLookup(lookup), FWidth(width) {}
    virtual ~TDitherEngine() = default;
    virtual int Dither(int r, int g, int b, int& cr, int& cg, int& cb);
    virtual void NextLine();
    // Passes over the pixel at the current column (a transparent one): the
    // walk moves on, the errors carried stay as they are.
    virtual void SkipPixel() { FColumn += FDirection; }
    int Direction() const { return FDirection; }
    int Column() const { return FColumn; }

protected:
    TColorLookup& FLookup;
    int FWidth;
    int FDirection = 1;
    int FColumn = 0;
};

class TFloydSteinbergDitherer : public TDitherEngine {
public:
    TFloydSteinbergDitherer(TColorLookup& lookup, int width);
    int Dither(int r, int g, int b, int& cr, int& cg, int& cb) override;
    void NextLine() override;
    void SkipPixel() override;

private:
    struct Channel {
        std::vector<int> row;
        int current = 0, belowPrev = 0, below = 0;
    };
    int Apply(Channel& ch, int value, int& out);
    Channel FCh[3];
    int FPointer = 0;
};

// The engines that carry the error over several rows: for each channel,
// `rows` rows of width + 2 x margin entries, the current one first, a
// pointer at column + margin; value = channel + (carried + divisor / 2) /
// divisor; a non-zero error goes to Propagate. NextLine zeroes the current
// rows and rotates them to the end.
class TErrorRowsDitherer : public TDitherEngine {
public:
    int Dither(int r, int g, int b, int& cr, int& cg, int& cb) override;
    void NextLine() override;

protected:
    TErrorRowsDitherer(TColorLookup& lookup, int width, int rows, int margin, int divisor);
    // Spreads the error e of one channel from entry x of its rows, along the
    // direction of travel d.
    virtual void Propagate(std::vector<std::vector<int>>& rows, int x, int d, int e) = 0;
    // Adds e x weight at entry pos of a row (entries outside it are dropped).
    static void Add(std::vector<int>& row, int pos, int e, int weight) {
        if (pos >= 0 && pos < int(row.size())) row[size_t(pos)] += e * weight;
    }

private:
    int FMargin, FDivisor;
    std::vector<std::vector<int>> FErr[3];  // [channel][row]
};

// The three-row family (rows of width + 4 entries).
class T5by3Ditherer : public TErrorRowsDitherer {
protected:
    T5by3Ditherer(TColorLookup& lookup, int width, int divisor)
        : TErrorRowsDitherer(lookup, width, 3, 2, divisor) {}
};

class TStuckiDitherer : public T5by3Ditherer {  // divisor 42
public:
    TStuckiDitherer(TColorLookup& lookup, int width) : T5by3Ditherer(lookup, width, 42) {}

protected:
    void Propagate(std::vector<std::vector<int>>& rows, int x, int d, int e) override;
};

class TSierraDitherer : public T5by3Ditherer {  // divisor 32
public:
    TSierraDitherer(TColorLookup& lookup, int width) : T5by3Ditherer(lookup, width, 32) {}

protected:
    void Propagate(std::vector<std::vector<int>>& rows, int x, int d, int e) override;
};

class TJaJuNiDitherer : public T5by3Ditherer {  // Jarvis-Judice-Ninke, divisor 48
public:
    TJaJuNiDitherer(TColorLookup& lookup, int width) : T5by3Ditherer(lookup, width, 48) {}

protected:
    void Propagate(std::vector<std::vector<int>>& rows, int x, int d, int e) override;
};

// Stevenson-Arce: four rows of width + 6 entries, divisor 200.
class TSteveArcheDitherer : public TErrorRowsDitherer {
public:
    TSteveArcheDitherer(TColorLookup& lookup, int width)
        : TErrorRowsDitherer(lookup, width, 4, 3, 200) {}

protected:
    void Propagate(std::vector<std::vector<int>>& rows, int x, int d, int e) override;
};

// Burkes: two rows of width + 4 entries, divisor 32.
class TBurkesDitherer : public TErrorRowsDitherer {
public:
    TBurkesDitherer(TColorLookup& lookup, int width)
        : TErrorRowsDitherer(lookup, width, 2, 2, 32) {}

protected:
    void Propagate(std::vector<std::vector<int>>& rows, int x, int d, int e) override;
};

std::unique_ptr<TDitherEngine> MakeDitherEngine(int method, TColorLookup& lookup, int width);

// A node of the octree: a leaf holds the pixel count and the colour sums.
struct TOctreeNode {
    bool leaf = false;
    long count = 0, red = 0, green = 0, blue = 0;
    TOctreeNode* nextReducible = nullptr;  // the next reducible node of its level
    std::unique_ptr<TOctreeNode> child[8];
};

// Octree quantiser over 24-bit colours.
class TColorQuantizer {
public:
    TColorQuantizer(int maxColors, int colorBits = 8);
    ~TColorQuantizer();
    void AddColor(int r, int g, int b);
    TGIFPalette Colors() const;
    int LeafCount() const { return FLeafCount; }

private:
    void Reduce();
    std::unique_ptr<TOctreeNode> FRoot;
    int FLeafCount = 0;
    int FMaxColors;
    int FColorBits;
    TOctreeNode* FReducible[9] = {};  // per level, the most recent first
};

// ---- Device-independent bitmaps -------------------------------------------------
// A bitmap and the pixel format (bits per pixel) a helper works in.
class TDIB {
public:
    TDIB(TGIFBitmap& bitmap, int pixelFormat) : FBitmap(bitmap), FPixelFormat(pixelFormat) {}
    virtual ~TDIB() = default;
    TGIFBitmap& Bitmap() const { return FBitmap; }
    int PixelFormat() const { return FPixelFormat; }

protected:
    TGIFBitmap& FBitmap;
    int FPixelFormat;
};

// Sets the bitmap to the pixel format (8 or 24 bits; an 8-bit bitmap read
// as 24 takes its table's colours) and hands out its own rows.
class TDIBReader : public TDIB {
public:
    TDIBReader(TGIFBitmap& bitmap, int pixelFormat);
    virtual uint8_t* ScanLine(int y);
};

// Builds a bitmap in memory, 8 bits a pixel with a 256-entry colour table
// (the palette's entries, then black) or 24 bits, and loads it into the
// target bitmap when it is freed. Only 8 and 24 bits ("Unsupported
// PixelFormat"), no zero width or height ("Invalid image dimensions"); the
// memory is taken on first need ("Failed to allocate memory for GIF DIB"
// when it cannot be); a row outside the bitmap is "Scan line index out of
// range".
class TDIBWriter : public TDIB {
public:
    TDIBWriter(TGIFBitmap& bitmap, const TGIFPalette& palette, int height, int width,
               int pixelFormat);
    ~TDIBWriter() override;
    uint8_t* ScanLine(int y);

private:
    void Build();
    TGIFPalette FPalette;
    int FHeight, FWidth;
    size_t FRowSize = 0;
    std::vector<uint8_t> FPixels;  // rows top to bottom
    bool FBuilt = false;
};

// Standard palettes.
TGIFPalette CubePalette();         // 216 colours
TGIFPalette GrayPalette();         // 256 greys
TGIFPalette MonochromePalette();   // black, white
TGIFPalette SystemGray4Palette();  // 0, 128, 192, 255
TGIFPalette System20Palette();     // the 20 system colours
TGIFPalette HalftonePalette();
// The optimised palette of RGB rows: Colours entries (236 quantised between
// the 20 system colours when withSystemColors).
TGIFPalette OptimizedPalette(const uint8_t* rgb, int width, int height, int colors,
                             bool withSystemColors);

// The result of a reduction: an 8-bit bitmap (indices into the palette), or,
// for crNone, a 24-bit copy of the source.
struct ReducedBitmap {
    int bitsPerPixel = 8;
    TGIFPalette palette;
    std::vector<uint8_t>
        indices;               // width x height, rows top to bottom; empty when nothing was made
    std::vector<uint8_t> rgb;  // 24 bits: red, green, blue a pixel, rows top to bottom
    bool empty() const { return bitsPerPixel == 24 ? rgb.empty() : indices.empty(); }
};

// Reduces RGB rows (red, green, blue bytes) to indices into the palette of
// the method; crNone gives a 24-bit copy; unknown methods or dither values
// give an empty result.
ReducedBitmap ReduceColors(const uint8_t* rgb, int width, int height, int method, int dither,
                           const TGIFPalette* customPalette, int depth);

}  // namespace vz::images
