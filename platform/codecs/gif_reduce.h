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

// The family that spreads the error over several rows with a weight table.
class TMultiRowDitherer : public TDitherEngine {
public:
    struct Weight {
        int row, offset, weight;  // offset along the row in the direction of travel
    };
    TMultiRowDitherer(TColorLookup& lookup, int width, int rows, int margin, int divisor,
                      std::vector<Weight> weights);
    int Dither(int r, int g, int b, int& cr, int& cg, int& cb) override;
    void NextLine() override;

private:
    int FMargin, FDivisor;
    std::vector<Weight> FWeights;
    // [channel][row] of width + 2 * margin entries
    std::vector<std::vector<int>> FErr[3];
};

std::unique_ptr<TDitherEngine> MakeDitherEngine(int method, TColorLookup& lookup, int width);

// Octree quantiser over 24-bit colours.
class TColorQuantizer {
public:
    TColorQuantizer(int maxColors, int colorBits = 8);
    ~TColorQuantizer();
    void AddColor(int r, int g, int b);
    TGIFPalette Colors() const;
    int LeafCount() const { return FLeafCount; }

private:
    struct Node;
    void Reduce();
    std::unique_ptr<Node> FRoot;
    int FLeafCount = 0;
    int FMaxColors;
    int FColorBits;
    std::vector<Node*> FReducible[9];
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
