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
}  // namespace

int resolucao(int l, int a) {
    static const Tam classes[] = {{640, 480},  {800, 600},  {1024, 768}, {1152, 864},
                                  {1280, 720}, {1280, 960}, {1280, 1024}};
    for (int i = 0; i < 7; ++i)
        if (classes[i].l == l && classes[i].a == a) return i;
    return 7;
}

bool tela43(int l, int a) {
    static const Tam lista[] = {{640, 480},   {768, 576},  {1024, 768},  {1120, 840},
                                {1152, 864},  {1280, 960}, {1280, 1024}, {1400, 1050},
                                {1600, 1200}, {2048, 1536}};
    return naLista(lista, l, a);
}

bool telawide(int l, int a) {
    static const Tam lista[] = {{1360, 768}, {1366, 768}, {1280, 800},  {1280, 768},
                                {1440, 900}, {1600, 900}, {1680, 1050}, {1920, 1200}};
    return naLista(lista, l, a);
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
