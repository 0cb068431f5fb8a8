// Colour reduction: lookups, dither engines, octree quantiser, palettes.
#include "platform/codecs/gif_reduce.h"

#include <algorithm>

namespace vz::images {

namespace {
inline int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
}  // namespace

// ---- Lookups ----------------------------------------------------------------
TSlowColorLookup::TSlowColorLookup(const TGIFPalette& palette) : FPalette(palette) {
    if (FPalette.size() > 256) FPalette.resize(256);
    FColors = int(FPalette.size());
}

int TSlowColorLookup::Lookup(int r, int g, int b, int& cr, int& cg, int& cb) {
    int best = 0;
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

int TNetscapeColorLookup::Lookup(int r, int g, int b, int& cr, int& cg, int& cb) {
    int ri = (r + 3) / 51, gi = (g + 3) / 51, bi = (b + 3) / 51;
    cr = 51 * ri, cg = 51 * gi, cb = 51 * bi;
    return ri * 36 + gi * 6 + bi;
}

int TGrayScaleLookup::Lookup(int r, int g, int b, int& cr, int& cg, int& cb) {
    int y = (r * 77 + g * 150 + b * 29) >> 8;
    cr = cg = cb = y;
    return y;
}

int TMonochromeLookup::Lookup(int r, int g, int b, int& cr, int& cg, int& cb) {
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
    FColumn += FDirection;
    return i;
}

void TDitherEngine::NextLine() {
    FDirection = -FDirection;
    FColumn = FDirection > 0 ? 0 : FWidth - 1;
}

TFloydSteinbergDitherer::TFloydSteinbergDitherer(TColorLookup& lookup, int width)
    : TDitherEngine(lookup, width) {
    for (auto& ch : FCh) ch.row.assign(size_t(width) + 2, 0);
    FPointer = 0;
}

int TFloydSteinbergDitherer::Apply(Channel& ch, int value, int& out) {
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
        int e = v[c] - chosen[c];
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
    FPointer += FDirection;
    TDitherEngine::SkipPixel();
}

void TFloydSteinbergDitherer::NextLine() {
    for (auto& ch : FCh) {
        ch.row[size_t(FPointer)] = ch.belowPrev;
        ch.current = ch.belowPrev = ch.below = 0;
    }
    TDitherEngine::NextLine();
    FPointer = FDirection > 0 ? 0 : FWidth + 1;
}

TMultiRowDitherer::TMultiRowDitherer(TColorLookup& lookup, int width, int rows, int margin,
                                     int divisor, std::vector<Weight> weights)
    : TDitherEngine(lookup, width),
      FMargin(margin),
      FDivisor(divisor),
      FWeights(std::move(weights)) {
    for (auto& ch : FErr) ch.assign(size_t(rows), std::vector<int>(size_t(width + 2 * margin), 0));
}

int TMultiRowDitherer::Dither(int r, int g, int b, int& cr, int& cg, int& cb) {
    const int x = FColumn + FMargin;
    int in[3] = {r, g, b}, v[3];
    for (int c = 0; c < 3; ++c)
        v[c] = Clamp255(in[c] + (FErr[c][0][size_t(x)] + FDivisor / 2) / FDivisor);
    int i = FLookup.Lookup(v[0], v[1], v[2], cr, cg, cb);
    int chosen[3] = {cr, cg, cb};
    for (int c = 0; c < 3; ++c) {
        int e = v[c] - chosen[c];
        if (e == 0) continue;
        for (const auto& w : FWeights) {
            int pos = x + w.offset * FDirection;
            if (pos >= 0 && pos < int(FErr[c][size_t(w.row)].size()))
                FErr[c][size_t(w.row)][size_t(pos)] += e * w.weight;
        }
    }
    FColumn += FDirection;
    return i;
}

void TMultiRowDitherer::NextLine() {
    for (auto& ch : FErr) {
        std::fill(ch[0].begin(), ch[0].end(), 0);
        std::rotate(ch.begin(), ch.begin() + 1, ch.end());
    }
    TDitherEngine::NextLine();
}

std::unique_ptr<TDitherEngine> MakeDitherEngine(int method, TColorLookup& lookup, int width) {
    using W = TMultiRowDitherer::Weight;
    switch (method) {
    case dtNearest: return std::make_unique<TDitherEngine>(lookup, width);
    case dtFloydSteinberg: return std::make_unique<TFloydSteinbergDitherer>(lookup, width);
    case dtStucki:
        return std::make_unique<TMultiRowDitherer>(lookup, width, 3, 2, 42,
                                                   std::vector<W>{{0, 1, 8},
                                                                  {0, 2, 4},
                                                                  {1, -2, 2},
                                                                  {1, 2, 2},
                                                                  {1, -1, 4},
                                                                  {1, 1, 4},
                                                                  {1, 0, 8},
                                                                  {2, -2, 1},
                                                                  {2, 2, 1},
                                                                  {2, -1, 2},
                                                                  {2, 1, 2},
                                                                  {2, 0, 4}});
    case dtSierra:
        return std::make_unique<TMultiRowDitherer>(lookup, width, 3, 2, 32,
                                                   std::vector<W>{{0, 1, 5},
                                                                  {0, 2, 3},
                                                                  {1, -2, 2},
                                                                  {1, 2, 2},
                                                                  {1, -1, 4},
                                                                  {1, 1, 4},
                                                                  {1, 0, 5},
                                                                  {2, -1, 2},
                                                                  {2, 1, 2},
                                                                  {2, 0, 3}});
    case dtJaJuNi:
        return std::make_unique<TMultiRowDitherer>(lookup, width, 3, 2, 48,
                                                   std::vector<W>{{0, 1, 7},
                                                                  {0, 2, 5},
                                                                  {1, -2, 3},
                                                                  {1, 2, 3},
                                                                  {1, -1, 5},
                                                                  {1, 1, 5},
                                                                  {1, 0, 7},
                                                                  {2, -2, 1},
                                                                  {2, 2, 1},
                                                                  {2, -1, 3},
                                                                  {2, 1, 3},
                                                                  {2, 0, 5}});
    case dtSteveArche:
        return std::make_unique<TMultiRowDitherer>(lookup, width, 4, 3, 200,
                                                   std::vector<W>{{0, 2, 32},
                                                                  {1, -3, 12},
                                                                  {1, -1, 26},
                                                                  {1, 1, 30},
                                                                  {1, 3, 16},
                                                                  {2, -2, 12},
                                                                  {2, 0, 26},
                                                                  {2, 2, 12},
                                                                  {3, -3, 5},
                                                                  {3, 3, 5},
                                                                  {3, -1, 12},
                                                                  {3, 1, 12}});
    case dtBurkes:
        return std::make_unique<TMultiRowDitherer>(
            lookup, width, 2, 2, 32,
            std::vector<W>{
                {0, 1, 8}, {0, 2, 4}, {1, -2, 2}, {1, 2, 2}, {1, -1, 4}, {1, 1, 4}, {1, 0, 8}});
    }
    return nullptr;
}

// ---- Octree --------------------------------------------------------------------------
struct TColorQuantizer::Node {
    bool leaf = false;
    long count = 0, red = 0, green = 0, blue = 0;
    std::unique_ptr<Node> child[8];
};

TColorQuantizer::TColorQuantizer(int maxColors, int colorBits)
    : FRoot(std::make_unique<Node>()),
      FMaxColors(maxColors < 1 ? 1 : maxColors),
      FColorBits(colorBits) {}

TColorQuantizer::~TColorQuantizer() = default;

void TColorQuantizer::AddColor(int r, int g, int b) {
    Node* n = FRoot.get();
    int level = 0;
    while (!n->leaf) {
        int shift = 7 - level;
        int idx = (((r >> shift) & 1) << 2) | (((g >> shift) & 1) << 1) | ((b >> shift) & 1);
        if (!n->child[idx]) {
            n->child[idx] = std::make_unique<Node>();
            Node* c = n->child[idx].get();
            if (level + 1 >= FColorBits) {
                c->leaf = true;
                ++FLeafCount;
            } else {
                FReducible[level + 1].insert(FReducible[level + 1].begin(), c);
            }
        }
        n = n->child[idx].get();
        ++level;
    }
    ++n->count;
    n->red += r, n->green += g, n->blue += b;
    while (FLeafCount > FMaxColors) Reduce();
}

void TColorQuantizer::Reduce() {
    int level = 7;
    while (level > 0 && FReducible[level].empty()) --level;
    Node* n;
    if (FReducible[level].empty()) {
        if (FRoot->leaf) return;
        n = FRoot.get();
    } else {
        n = FReducible[level].front();
        FReducible[level].erase(FReducible[level].begin());
    }
    int children = 0;
    for (auto& c : n->child) {
        if (!c) continue;
        n->count += c->count, n->red += c->red, n->green += c->green, n->blue += c->blue;
        // A child that was itself reducible leaves its list.
        for (auto& list : FReducible)
            list.erase(std::remove(list.begin(), list.end(), c.get()), list.end());
        c.reset();
        ++children;
    }
    n->leaf = true;
    FLeafCount -= children - 1;
}

TGIFPalette TColorQuantizer::Colors() const {
    TGIFPalette out;
    std::function<void(const Node*)> walk = [&](const Node* n) {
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

// ---- Palettes ----------------------------------------------------------------------------
TGIFPalette CubePalette() {
    TGIFPalette p;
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
    TGIFPalette p(size_t(withSystemColors ? 256 : colors), TGIFColor{});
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
        int d = depth < 1 ? 1 : (depth > 8 ? 8 : depth);
        out.palette = OptimizedPalette(rgb, width, height, 1 << d, false);
        break;
    }
    case crOptimizedSystem: out.palette = OptimizedPalette(rgb, width, height, 256, true); break;
    case crCustomPalette:
        if (customPalette) out.palette = *customPalette;
        break;
    }
    if (!lookup) lookup = std::make_unique<TSlowColorLookup>(out.palette);
    if (lookup->Colors() == 0 || dither < 0 || dither > dtBurkes) {
        out.palette.clear();
        return out;
    }
    auto engine = MakeDitherEngine(dither, *lookup, width);
    out.indices.assign(size_t(width) * size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgb + size_t(y) * size_t(width) * 3;
        uint8_t* dst = &out.indices[size_t(y) * size_t(width)];
        for (int x = engine->Column(); x >= 0 && x < width; x = engine->Column()) {
            int cr, cg, cb;
            dst[x] =
                uint8_t(engine->Dither(row[3 * x], row[3 * x + 1], row[3 * x + 2], cr, cg, cb));
        }
        engine->NextLine();
    }
    return out;
}

}  // namespace vz::images
