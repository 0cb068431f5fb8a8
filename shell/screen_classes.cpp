#include "shell/screen_classes.h"

#include <cstdint>
#include <numeric>

#include "shell/name_tables.h"

namespace vz {

namespace {
struct Tam {
    int l, a;
};
template <size_t N>
bool naLista(const Tam (&lista)[N], int l, int a) {
    for (const auto& t : lista)
        if (t.l == l && t.a == a) return true;
    return false;
}

const Tam lista43[] = {{640, 480},  {768, 576},   {1024, 768},  {1120, 840},  {1152, 864},
                       {1280, 960}, {1280, 1024}, {1400, 1050}, {1600, 1200}, {2048, 1536}};
const Tam listawide[] = {{1360, 768}, {1366, 768}, {1280, 800},  {1280, 768},
                         {1440, 900}, {1600, 900}, {1680, 1050}, {1920, 1200}};
// The design area every screen of telalogica must hold.
constexpr int kAreaL = 1024, kAreaA = 768;

// Whether a device screen of dl x da, divided by one factor and each side
// rounded to the nearest pixel, becomes l x a: the factor that makes one side
// exact gives the other its rounded length.
bool mesmaforma(int dl, int da, int l, int a) {
    auto arredonda = [](int64_t num, int64_t den) { return (2 * num + den) / (2 * den); };
    return arredonda(int64_t(da) * l, dl) == a || arredonda(int64_t(dl) * a, da) == l;
}
}  // namespace

int resolucao(int l, int a) {
    static const Tam classes[] = {{640, 480},  {800, 600},  {1024, 768}, {1152, 864},
                                  {1280, 720}, {1280, 960}, {1280, 1024}};
    for (int i = 0; i < 7; ++i)
        if (classes[i].l == l && classes[i].a == a) return i;
    return 7;
}

bool tela43(int l, int a) { return naLista(lista43, l, a); }

bool telawide(int l, int a) { return naLista(listawide, l, a); }

TamanhoTela telalogica(int dl, int da) {
    TamanhoTela melhor;
    if (dl <= 0 || da <= 0) return melhor;
    auto ve = [&](const Tam& t) {
        if (t.l < kAreaL || t.a < kAreaA || !mesmaforma(dl, da, t.l, t.a)) return;
        if (melhor.largura == 0 || int64_t(t.l) * t.a < int64_t(melhor.largura) * melhor.altura)
            melhor = {t.l, t.a};
    };
    for (const Tam& t : lista43) ve(t);
    for (const Tam& t : listawide) ve(t);
    return melhor;
}

Escala escalatela(int l, int a) {
    Escala e{0, 0};
    if (l != larguraprojeto && tela43(l, a))
        e = {l, larguraprojeto};
    else if (telawide(l, a))
        e = {133, 100};
    else if (telagrande(l, a))
        e = {150, 100};
    // The form at the factor, rounded as the forms' scaling rounds (halves
    // up: every size here is positive).
    auto escalado = [](int v, const Escala& f) {
        return int((int64_t(v) * f.numerador * 2 + f.denominador) / (int64_t(f.denominador) * 2));
    };
    if (e.denominador > 0 && escalado(larguraprojeto, e) <= l && escalado(alturaprojeto, e) <= a)
        return e;
    if (l <= 0 || a <= 0) return {1, 1};
    // The largest factor that fits: the narrower of the two ratios, in its
    // lowest terms.
    e = int64_t(l) * alturaprojeto <= int64_t(a) * larguraprojeto ? Escala{l, larguraprojeto}
                                                                  : Escala{a, alturaprojeto};
    const int g = std::gcd(e.numerador, e.denominador);
    return {e.numerador / g, e.denominador / g};
}

}  // namespace vz
