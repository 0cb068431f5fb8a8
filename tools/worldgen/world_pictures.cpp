#include "tools/worldgen/world_pictures.h"

#include <algorithm>
#include <cmath>

namespace vz::worldgen {
namespace {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

Rgba dacor(uint32_t corwin) {
    return Rgba{uint8_t(corwin & 0xFF), uint8_t((corwin >> 8) & 0xFF),
                uint8_t((corwin >> 16) & 0xFF), 255};
}
const Rgba transparente{0, 0, 0, 0};
const Rgba contorno{25, 25, 25, 255};

bool igual(const Rgba& a, const Rgba& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A picture as a function of the point (x, y) in 0..1 (y downwards). A pixel
// whose four corners and centre agree takes that colour; any other pixel (an
// edge) averages 3 x 3 samples so that edges are smooth.
template <typename F>
Quadro rasteriza(F&& f) {
    constexpr int n = ladofigura, amostras = 3;
    Quadro q;
    q.largura = q.altura = n;
    q.rgba.resize(size_t(n) * n * 4);
    std::vector<Rgba> cantos(size_t(n + 1) * (n + 1));
    for (int y = 0; y <= n; ++y)
        for (int x = 0; x <= n; ++x)
            cantos[size_t(y) * (n + 1) + x] = f(double(x) / n, double(y) / n);
    for (int py = 0; py < n; ++py) {
        for (int px = 0; px < n; ++px) {
            uint8_t* p = &q.rgba[(size_t(py) * n + px) * 4];
            const Rgba c = f((px + 0.5) / n, (py + 0.5) / n);
            const Rgba* l0 = &cantos[size_t(py) * (n + 1) + px];
            const Rgba* l1 = l0 + (n + 1);
            if (igual(c, l0[0]) && igual(c, l0[1]) && igual(c, l1[0]) && igual(c, l1[1])) {
                if (c.a > 0) {
                    p[0] = c.r;
                    p[1] = c.g;
                    p[2] = c.b;
                    p[3] = c.a;
                }
                continue;
            }
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < amostras; ++sy) {
                for (int sx = 0; sx < amostras; ++sx) {
                    const Rgba s =
                        f((px + (sx + 0.5) / amostras) / n, (py + (sy + 0.5) / amostras) / n);
                    // Premultiplied, so transparent samples do not darken edges.
                    r += s.r * s.a;
                    g += s.g * s.a;
                    b += s.b * s.a;
                    a += s.a;
                }
            }
            if (a > 0) {
                p[0] = uint8_t(std::lround(r / a));
                p[1] = uint8_t(std::lround(g / a));
                p[2] = uint8_t(std::lround(b / a));
                p[3] = uint8_t(std::lround(a / (amostras * amostras)));
            }
        }
    }
    return q;
}

// Shield outline: flat top, straight sides, pointed bottom. `margem` shrinks it.
bool noescudo(double x, double y, double margem) {
    const double esq = 0.10 + margem, dir = 0.90 - margem, topo = 0.06 + margem;
    if (y < topo || x < esq || x > dir) return false;
    if (y <= 0.55) return true;
    // Below the middle the sides curve to a point at the bottom centre.
    const double fundo = 0.95 - margem;
    if (y > fundo) return false;
    const double t = (y - 0.55) / (fundo - 0.55);
    const double meia = (dir - esq) / 2 * std::sqrt(std::max(0.0, 1 - t * t));
    return std::fabs(x - 0.5) <= meia;
}

bool naestrela(double x, double y, double cx, double cy, double raio) {
    // Five-pointed star: radius varies with the angle between outer and inner.
    const double dx = x - cx, dy = y - cy;
    const double d = std::hypot(dx, dy);
    if (d > raio) return false;
    const double pi = 3.14159265358979323846;
    double ang = std::atan2(dx, -dy);                                   // 0 at the top
    double setor = std::fmod(ang + 2 * pi, 2 * pi / 5) / (2 * pi / 5);  // 0..1 per point
    double k = std::fabs(setor - 0.5) * 2;  // 1 at a point, 0 between points
    const double interno = raio * 0.42;
    return d <= interno + (raio - interno) * std::pow(k, 2.2);
}

// The inside pattern of a badge or symbol by its layout number.
Rgba padrao(uint8_t desenho, double x, double y, Rgba a, Rgba b) {
    switch (desenho % 6) {
    case 0:  // vertical stripes
        return int(std::floor(x * 7)) % 2 ? b : a;
    case 1:  // diagonal halves
        return x + y < 1.0 ? a : b;
    case 2:  // plain with a star
        return naestrela(x, y, 0.5, 0.45, 0.22) ? b : a;
    case 3:  // horizontal band
        return (y > 0.36 && y < 0.56) ? b : a;
    case 4:  // chevron
        return (y > 0.30 + std::fabs(x - 0.5) * 0.8 && y < 0.48 + std::fabs(x - 0.5) * 0.8) ? b : a;
    default:  // quarters
        return ((x < 0.5) != (y < 0.5)) ? b : a;
    }
}

struct Ponto {
    double x, y;
};

// A convex polygon whose corners run clockwise (y downwards), kept as its
// edges' starting points and inward unit normals.
class Poligono {
public:
    explicit Poligono(std::initializer_list<Ponto> cantos) {
        std::vector<Ponto> p(cantos);
        for (size_t i = 0; i < p.size(); ++i) {
            const Ponto& a = p[i];
            const Ponto& b = p[(i + 1) % p.size()];
            const double ex = b.x - a.x, ey = b.y - a.y, len = std::hypot(ex, ey);
            arestas_.push_back({a.x, a.y, -ey / len, ex / len});
        }
    }
    // Inside, at least `margem` away from every edge.
    bool contem(double x, double y, double margem) const {
        for (const auto& e : arestas_)
            if ((x - e.x) * e.nx + (y - e.y) * e.ny < margem) return false;
        return true;
    }

private:
    struct Aresta {
        double x, y, nx, ny;
    };
    std::vector<Aresta> arestas_;
};

}  // namespace

Quadro desenhaescudo(uint32_t cor1, uint32_t cor2, uint8_t desenho) {
    const Rgba a = dacor(cor1), b = dacor(cor2);
    return rasteriza([&](double x, double y) {
        if (!noescudo(x, y, 0.0)) return transparente;
        if (!noescudo(x, y, 0.04)) return contorno;
        return padrao(desenho, x, y, a, b);
    });
}

Quadro desenhasimbolo(uint32_t cor1, uint32_t cor2, uint8_t desenho) {
    const Rgba a = dacor(cor1), b = dacor(cor2);
    return rasteriza([&](double x, double y) {
        const double d = std::hypot(x - 0.5, y - 0.5);
        if (d > 0.46) return transparente;
        if (d > 0.42) return contorno;
        if (d > 0.36) return b;
        // A band across and a star above it.
        if (naestrela(x, y, 0.5, 0.32, 0.12)) return b;
        return (y > 0.46 && y < 0.62 && desenho % 2 == 0) ? b : a;
    });
}

Quadro desenhacamisa(uint32_t cor1, uint32_t cor2, uint8_t desenho) {
    const Rgba a = dacor(cor1), b = dacor(cor2);
    // Convex pieces, corners clockwise: the body and the two sleeves.
    static const Poligono corpo{{0.26, 0.10}, {0.74, 0.10}, {0.74, 0.92}, {0.26, 0.92}};
    static const Poligono mangaesq{{0.26, 0.10}, {0.27, 0.36}, {0.12, 0.44}, {0.03, 0.30}};
    static const Poligono mangadir{{0.74, 0.10}, {0.97, 0.30}, {0.88, 0.44}, {0.73, 0.36}};
    constexpr double borda = 0.025;
    return rasteriza([&](double x, double y) {
        const bool c = corpo.contem(x, y, 0), me = mangaesq.contem(x, y, 0),
                   md = mangadir.contem(x, y, 0);
        if (!c && !me && !md) return transparente;
        // V collar.
        const double dx = std::fabs(x - 0.5);
        if (y >= 0.10 && y <= 0.10 + (0.12 - dx) * 1.1 && dx < 0.12)
            return y <= 0.10 + (0.12 - dx) * 1.1 - 0.05 ? transparente : b;
        const bool dentro = corpo.contem(x, y, borda) || mangaesq.contem(x, y, borda) ||
                            mangadir.contem(x, y, borda);
        if (!dentro) return contorno;
        if (!c) return (desenho % 3 == 1) ? a : b;  // sleeves
        switch (desenho % 3) {
        case 0: return int(std::floor((x - 0.26) * 14)) % 2 ? b : a;  // stripes
        case 1: return (y > 0.40 && y < 0.54) ? b : a;                // band
        default: return a;                                            // plain
        }
    });
}

Quadro desenhanullescudo() {
    const Rgba cinza{170, 170, 170, 255}, claro{215, 215, 215, 255};
    return rasteriza([&](double x, double y) {
        if (!noescudo(x, y, 0.0)) return transparente;
        if (!noescudo(x, y, 0.04)) return contorno;
        return (y > 0.36 && y < 0.56) ? claro : cinza;
    });
}

}  // namespace vz::worldgen
