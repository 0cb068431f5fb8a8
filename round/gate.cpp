// Attendance and gate receipts: every match with a crowd fills the four
// sectors of the home club's stadium by one of six gate rules chosen by the
// competition kind. The set-up turns the crowd into receipts with the home
// club's ticket prices.
#include <algorithm>

#include "matchday/matchday.h"
#include "round/round_day.h"
#include "shell/club_record.h"
#include "shell/world.h"

namespace vz {

namespace {

// Sector indexes count from 0 here, while the club's capacity and price arrays hold the same
// sectors from 1, hence the k + 1 below.
constexpr int kGeral = 0, kArquibancada = 1, kCadeiras = 2, kCamarotes = 3;

// The working values of one rule.
struct Publico {
    World& w;
    const time_& h;
    const time_& v;
    // cap is the limit the rule works with and may be lowered by division; cheio keeps the
    // stadium's real capacity; dif is the price difference per sector.
    int32_t cap[4]{}, cheio[4]{}, dif[4]{};
    int32_t fill[4]{};

    // Both indexes must have passed valida, as nothing is checked here. h and v refer straight
    // into w.times, which must not be reallocated while this object lives.
    Publico(World& mundo, int casa, int fora)
        : w(mundo), h(mundo.times[casa]), v(mundo.times[fora]) {
        for (int k = 0; k < 4; ++k) cap[k] = cheio[k] = h.capacidade[k + 1];
    }

    // Draws from the world's shared generator, so adding, dropping or reordering a draw changes
    // everything drawn after it.
    int sorteio(int n) { return w.rng.Random(n); }

    // pct(p): p is evaluated anew for every sector, in sector order.
    template <typename P>
    void pct(P p) {
        // Replaces fill rather than adding to it, so the last pct call of a rule wins. 60 percent
        // of a cap of 20000 gives 12000.
        for (int k = 0; k < 4; ++k)
            fill[k] = arred(static_cast<long double>(p()) / 100.0L * cap[k]);
    }

    // The caps of the lower divisions (league and state rules).
    void tetosdivisao() {
        struct Teto {
            int32_t acima, base, faixa;
        };
        // The sector is cut only when it exceeds the threshold, and only then is a number drawn. A
        // fourth-division stand of 40000 gets 13000 plus a draw from 2000. Base plus range equals
        // the threshold in every row.
        auto aplica = [&](int k, Teto t) {
            if (cap[k] > t.acima) cap[k] = t.base + sorteio(t.faixa);
        };
        switch (h.divisao) {
        case 4:
            aplica(kGeral, {3000, 2000, 1000});
            aplica(kArquibancada, {15000, 13000, 2000});
            aplica(kCadeiras, {1000, 900, 100});
            aplica(kCamarotes, {150, 100, 50});
            break;
        case 3:
            aplica(kGeral, {15000, 13000, 2000});
            aplica(kArquibancada, {35000, 30000, 5000});
            aplica(kCadeiras, {4000, 3000, 1000});
            aplica(kCamarotes, {500, 300, 200});
            break;
        case 2: aplica(kArquibancada, {70000, 60000, 10000}); break;
        // Other divisions keep the stadium's real capacity as their cap.
        default: break;
        }
    }

    // Reference price minus own price; a division without a row gives 0.
    void diferencapreco(bool soDivisoes) {
        // soDivisoes leaves out row 0 of the price table. A difference of 0 makes efeitopreco pass
        // over the sector.
        const int d = h.divisao;
        const bool temlinha = soDivisoes ? (d >= 1 && d <= 4) : (d >= 0 && d <= 4);
        for (int k = 0; k < 4; ++k)
            dif[k] = temlinha ? w.precoingresso[d][k + 1] - h.ingresso[k + 1] : 0;
    }

    // Only a human home club's prices move its crowd: 12 % per unit.
    void efeitopreco() {
        if (!h.humano) return;
        for (int k = 0; k < 4; ++k) {
            if (dif[k] == 0) continue;
            // Cheaper tickets than the reference raise the crowd, dearer ones lower it. From
            // 10000, a difference of 5 adds 6000; one of -10 takes off 12000, and the result is
            // held at 0.
            fill[k] += arred(static_cast<long double>(fill[k]) * 0.12L * dif[k]);
            if (fill[k] < 0) fill[k] = 0;
            // Bounded by the real capacity, not by the division's cap; limita, called afterwards,
            // applies the lower limit.
            if (fill[k] > cheio[k]) fill[k] = cheio[k];
        }
    }

    void limita() {
        for (int k = 0; k < 4; ++k) fill[k] = std::min(fill[k], cap[k]);
    }

    void guarda(int k) {
        // Acts, and draws, only for a negative sector; an empty one is left to piso.
        if (fill[k] >= 0) return;
        switch (k) {
        case kGeral: fill[k] = 50 + sorteio(100); break;
        case kArquibancada: fill[k] = 50 + sorteio(200); break;
        case kCadeiras: fill[k] = 50 + sorteio(50); break;
        default: fill[k] = 0; break;
        }
    }
    // The order decides which sector gets which draw, so each rule's own list has to be kept.
    void guarda(std::initializer_list<int> ordem) {
        for (int k : ordem) guarda(k);
    }

    void piso(bool estadual) {
        // Lifts a nearly empty sector to a small random crowd. A draw is made only for a sector
        // below its threshold.
        if (fill[kGeral] < 50) fill[kGeral] = 50 + sorteio(100);
        if (fill[kArquibancada] < 100) fill[kArquibancada] = 50 + sorteio(200);
        if (fill[kCadeiras] < 10) fill[kCadeiras] = 50 + sorteio(50);
        if (fill[kCamarotes] < 0) fill[kCamarotes] = estadual ? sorteio(20) : 0;
    }

    void cresce(int k, long double fator) {
        // The growth is a share of the present crowd, so successive calls compound.
        fill[k] += arred(static_cast<long double>(fill[k]) * fator);
    }

    publico_ resultado() const { return {fill[0], fill[1], fill[2], fill[3]}; }
};

bool valida(const World& w, int casa, int fora) { return w.timeValido(casa) && w.timeValido(fora); }

bool em(int x, std::initializer_list<int> valores) {
    return std::find(valores.begin(), valores.end(), x) != valores.end();
}

// Continental bands (A: a visitor of the home club's own country, B: a
// foreign one) by the home club's fans and the cup's round.
struct Faixa {
    int a, b;
};
// The row comes from the fans (above 80, 51 to 80, 50 or less), the column from the round (up to
// 3, then 4, 5, 6, and 7 or more). With 60 fans in round 5 the first cup gives {70, 75}.
Faixa faixacontinental(bool segunda, int torcida, int r) {
    static const Faixa primeira[3][5] = {
        {{45, 55}, {60, 65}, {70, 75}, {80, 85}, {85, 85}},
        {{40, 45}, {60, 65}, {70, 75}, {80, 80}, {85, 85}},
        {{30, 35}, {50, 60}, {60, 65}, {70, 75}, {80, 80}},
    };
    static const Faixa segundacopa[3][5] = {
        {{25, 35}, {30, 40}, {40, 45}, {60, 60}, {65, 75}},
        {{20, 30}, {25, 30}, {35, 40}, {55, 55}, {65, 65}},
        {{15, 25}, {20, 30}, {30, 40}, {45, 50}, {60, 60}},
    };
    // A round outside 0..100 has no band, which leaves the lot's shift and the random part alone
    // to make the percentage.
    if (r < 0 || r > 100) return {0, 0};
    const int linha = torcida > 80 ? 0 : torcida > 50 ? 1 : 2;
    const int coluna = r <= 3 ? 0 : r >= 7 ? 4 : r - 3;
    return segunda ? segundacopa[linha][coluna] : primeira[linha][coluna];
}

// Shared by both continental cups; segunda selects the band table, the round counter, the lot
// adjustment and whether price row 0 counts.
publico_ continental(World& w, int casa, int fora, bool segunda) {
    if (!valida(w, casa, fora)) return {};
    Publico p(w, casa, fora);
    p.diferencapreco(segunda);
    const int r = segunda ? w.geral.cont2[1] : w.geral.cont1[1];
    Faixa f = faixacontinental(segunda, p.h.torcida, r);
    // Lot 1 of the first cup draws 5 points less from both bands; the second cup has its own rise
    // in lot 2, larger for foreign visitors.
    if (!segunda && w.loteatual == 1) {
        f.a -= 5;
        f.b -= 5;
    }
    if (segunda && w.loteatual == 2) {
        f.a += 5;
        f.b += 10;
    }
    const int base = p.h.pais == p.v.pais ? f.a : f.b;
    p.pct([&] { return base + p.sorteio(15); });
    // Without a band, the first cup's shift in lot 1 makes the base -5, so a draw of 3 gives -2
    // percent; such sectors are replaced before prices act on them.
    p.guarda({kGeral, kArquibancada, kCadeiras, kCamarotes});
    p.efeitopreco();
    p.limita();
    p.piso(false);
    return p.resultado();
}

}  // namespace

publico_ publicoliga(World& w, int casa, int fora) {
    if (!valida(w, casa, fora)) return {};
    Publico p(w, casa, fora);
    // Must precede pct, which takes its percentages from the lowered caps.
    p.tetosdivisao();
    p.diferencapreco(false);
    // The opening round ignores the fans. Later ones depend mostly on them: 80 fans give 64
    // percent plus the draw.
    if (w.geral.rodada == 1 && w.geral.turno == 1)
        p.pct([&] { return 50 + p.sorteio(30); });
    else
        p.pct([&] { return p.sorteio(20) + 0.8L * p.h.torcida; });
    // A visitor of a higher level draws 15 percent more to the two cheaper-indexed sectors, 0 and
    // 1.
    if (p.v.nivel > p.h.nivel) {
        p.cresce(kGeral, 0.15L);
        p.cresce(kArquibancada, 0.15L);
    }
    // Two Brazilian clubs of the same state. This compounds with the rise above: 10000 in sector 0
    // becomes 11500, then 14375.
    if (p.h.pais == kPaisBrasil && p.v.pais == kPaisBrasil && p.h.estado == p.v.estado) {
        p.cresce(kGeral, 0.25L);
        p.cresce(kArquibancada, 0.35L);
        p.cresce(kCadeiras, 0.1L);
    }
    p.guarda({kArquibancada, kCadeiras, kGeral, kCamarotes});
    // Prices act on the raw crowd, the cap then cuts it, and the floor comes last so that it has
    // the final word.
    p.efeitopreco();
    p.limita();
    p.piso(false);
    return p.resultado();
}

publico_ publicocopa(World& w, int casa, int fora) {
    if (!valida(w, casa, fora)) return {};
    Publico p(w, casa, fora);
    p.diferencapreco(false);
    struct Bandas {
        int a, b, c, d;
    };
    // One row per cup phase: a is the base for a stronger home club, b for a weaker one, c for two
    // top-division clubs, and d the random range that goes with b and c.
    static const Bandas bandas[6] = {
        {0, 0, 0, 0},    {40, 65, 55, 25},  {70, 90, 85, 10},
        {80, 95, 90, 5}, {90, 100, 100, 1}, {95, 100, 100, 1},
    };
    const int fase = w.geral.fasecopa;
    const Bandas b = fase >= 1 && fase <= 5 ? bandas[fase] : bandas[0];
    const int f = w.geral.formato;
    const int dh = p.h.divisao, dv = p.v.divisao;
    // The six pairings exclude each other, so at most one of them sets the crowd.
    if (f == 4 && em(dh, {5, 4, 3}) && em(dv, {1, 2})) p.pct([&] { return b.b + p.sorteio(b.d); });
    if (f == 2 && em(dh, {5, 3, 2}) && dv == 1) p.pct([&] { return b.b + p.sorteio(b.d); });
    if (f == 4 && em(dh, {1, 2}) && em(dv, {4, 5})) p.pct([&] { return b.a + p.sorteio(15); });
    if (f == 2 && dh == 1 && em(dv, {2, 3})) p.pct([&] { return b.a + p.sorteio(15); });
    if (f == 4 && em(dh, {1, 2}) && em(dv, {1, 2})) p.pct([&] { return b.c + p.sorteio(b.d); });
    if (f == 2 && dh == 1 && dv == 1) p.pct([&] { return b.c + p.sorteio(b.d); });
    // Catches pairings that no line above covers, such as format 4 with a division 1 club hosting
    // one of division 3. With 60 fans it gives 30 percent plus the draw.
    if (p.fill[kGeral] == 0 && p.fill[kArquibancada] == 0)
        p.pct([&] { return p.sorteio(30) + 0.5L * p.h.torcida; });
    p.guarda({kArquibancada, kCadeiras, kGeral, kCamarotes});
    p.efeitopreco();
    p.limita();
    p.piso(false);
    return p.resultado();
}

publico_ publicocontinental(World& w, int casa, int fora) {
    return continental(w, casa, fora, false);
}

publico_ publicocontinental2(World& w, int casa, int fora) {
    return continental(w, casa, fora, true);
}

publico_ publicoestadual(World& w, int casa, int fora) {
    if (!valida(w, casa, fora)) return {};
    Publico p(w, casa, fora);
    p.tetosdivisao();
    p.diferencapreco(false);
    // Always drawn, even when a pairing below replaces it, so the draws it uses up are part of the
    // sequence.
    p.pct([&] { return p.sorteio(20) + 0.5L * p.h.torcida; });
    const int f = w.geral.formato;
    const int dh = p.h.divisao, dv = p.v.divisao;
    auto cheio = [&] { p.pct([&] { return 70 + p.sorteio(30); }); };
    auto fraco = [&] { p.pct([&] { return p.sorteio(30) + 0.2L * p.h.torcida; }); };
    if (f == 4 && em(dh, {0, 4}) && em(dv, {1, 2})) cheio();
    if (f == 2 && em(dh, {3, 2}) && dv == 1) cheio();
    if (f == 4 && em(dh, {1, 2}) && em(dv, {4, 0})) fraco();
    if (f == 2 && dh == 1 && em(dv, {2, 3})) fraco();
    if (f == 4 && em(dh, {1, 2}) && em(dv, {1, 2})) cheio();
    if (f == 2 && dh == 1 && dv == 1) cheio();
    // Late phases come last and override whatever the pairing gave, a weak crowd included.
    if (w.geral.faseestadual > 5) cheio();
    // Here the floor comes before prices and caps, unlike in the other rules, so dear tickets or a
    // small sector can still bring a crowd below it.
    p.piso(true);
    p.efeitopreco();
    p.limita();
    p.guarda({kGeral, kArquibancada, kCadeiras, kCamarotes});
    return p.resultado();
}

publico_ publicoamistoso(World& w, int casa, int fora) {
    if (!valida(w, casa, fora)) return {};
    Publico p(w, casa, fora);
    p.diferencapreco(false);
    const bool mesmopais = p.h.pais == p.v.pais;
    // The first base and range serve two clubs of the same country, the second pair a foreign
    // visitor.
    auto escolhe = [&](int base1, int faixa1, int base2, int faixa2) {
        if (mesmopais)
            p.pct([&] { return base1 + p.sorteio(faixa1); });
        else
            p.pct([&] { return base2 + p.sorteio(faixa2); });
    };
    if (mesmopais)
        p.pct([&] { return p.sorteio(20) + 0.2L * p.h.torcida; });
    else
        p.pct([&] { return 30 + p.sorteio(20); });
    const int nh = p.h.nivel, nv = p.v.nivel;
    // The tests run from general to specific and each match redraws the crowd, so the last one
    // that applies decides.
    if (nh - nv >= 4) escolhe(10, 10, 10, 20);
    if (p.h.divisao == 1 && p.v.divisao > 1) escolhe(5, 10, 5, 15);
    // A base of 70 with a range of 35 can pass 100 percent; limita brings it back to the sector's
    // cap.
    if (nh <= 12 && nv >= 17) escolhe(50, 20, 70, 35);
    if ((nh == 13 || nh == 14) && nv >= 17) escolhe(40, 20, 65, 35);
    if (nh >= 15 && nv >= 17) escolhe(20, 10, 60, 40);
    p.guarda({kArquibancada, kCadeiras, kGeral, kCamarotes});
    p.efeitopreco();
    p.limita();
    p.piso(false);
    return p.resultado();
}

}  // namespace vz
