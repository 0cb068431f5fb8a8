#include "season/views/standings_view.h"

#include <algorithm>

#include "season/services.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/lookups.h"
#include "shell/main_record.h"
#include "shell/name_tables.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"

namespace vz {

namespace {

// Two rows share a place when they are level on every key of the order.
bool empatados(const timesort_& a, const timesort_& b) {
    return a.pontos == b.pontos && a.saldo == b.saldo && a.golspro == b.golspro &&
           a.vitorias == b.vitorias;
}

const pais_* paisdalinha(const World& w, int linhapais) {
    if (linhapais < 0 || linhapais >= static_cast<int>(w.paises.size())) return nullptr;
    return &w.paises[static_cast<size_t>(linhapais)];
}

int numdivisoes(const pais_& p) { return std::clamp<int>(p.numdivisoes, 0, 4); }

}  // namespace

std::vector<std::string> textosposicao(const std::vector<timesort_>& linhas) {
    std::vector<std::string> r;
    r.reserve(linhas.size());
    for (size_t i = 0; i < linhas.size(); ++i) {
        if (i > 0 && empatados(linhas[i], linhas[i - 1]))
            r.emplace_back();
        else
            r.push_back(std::to_string(i + 1) + "º");
    }
    return r;
}

std::vector<LinhaTabela> linhastabela(const std::vector<timesort_>& linhas) {
    const std::vector<std::string> pos = textosposicao(linhas);
    std::vector<LinhaTabela> r(linhas.size());
    for (size_t i = 0; i < linhas.size(); ++i) {
        r[i].time = linhas[i].time;
        r[i].posicao = pos[i];
        r[i].numeros = linhas[i];
    }
    return r;
}

int timespordivisao(const World& w) { return w.geral.formato == 4 ? 10 : 20; }

int linhapaisinicial(const World& w) {
    const int t = w.geral.timeatual;
    const int pais = w.timeValido(t) ? w.times[static_cast<size_t>(t)].pais : kPaisBrasil;
    return std::max(indicepais(w, pais), 0);
}

std::array<std::array<int, 20>, 4> coresnacionais(const World& w, int linhapais) {
    std::array<std::array<int, 20>, 4> c{};
    const bool formato4 = w.geral.formato == 4;
    auto pinta = [&](int d, int de, int ate, int cor) {
        for (int r = de; r <= ate; ++r)
            c[static_cast<size_t>(d - 1)][static_cast<size_t>(r - 1)] = cor;
    };
    // The format's places: up from the lower divisions, down from all.
    if (formato4) {
        pinta(1, 9, 10, kZonaRebaixamento);
        for (int d = 2; d <= 4; ++d) {
            pinta(d, 1, 2, kZonaAcesso);
            pinta(d, 9, 10, kZonaRebaixamento);
        }
    } else {
        pinta(1, 17, 20, kZonaRebaixamento);
        for (int d = 2; d <= 4; ++d) {
            pinta(d, 1, 4, kZonaAcesso);
            pinta(d, 19, 20, kZonaRebaixamento);
        }
    }
    const pais_* p = paisdalinha(w, linhapais);
    if (!p) return c;
    const int n = numdivisoes(*p);
    const bool regionalbrasil = w.geral.regional && p->pais == kPaisBrasil;
    if (!formato4) {
        // The lowest division sends its last two out of the league; Brazil's
        // third sends four to the regional fourth division.
        if (n == 1) pinta(1, 17, 18, kZonaNormal);
        if (n >= 3) {
            pinta(2, 17, 20, kZonaRebaixamento);
            if (regionalbrasil) pinta(3, 17, 20, kZonaRebaixamento);
        }
        if (n == 2) pinta(2, 17, 18, kZonaNormal);
        if (n >= 4) {
            pinta(3, 17, 20, kZonaRebaixamento);
            if (regionalbrasil) {
                pinta(4, 17, 20, kZonaNormal);
            } else {
                pinta(4, 17, 18, kZonaNormal);
                pinta(4, 19, 20, kZonaRebaixamento);
            }
        }
    }
    // The continental places, for a country of Europe or South America.
    const int continente = continentepais(p->pais);
    if (continente != 0 && continente != 1) return c;
    const int bloco = continente == 1 ? 1 : 2;
    // The first cup's places less one (when above one), the second cup's.
    int L = vagascontinentais(p->pais, 4, bloco);
    if (L > 1) L -= 1;
    int S = vagascontinentais(p->pais, 6, bloco);
    // The national cup's winner, once the cup is decided (not with a single
    // first-cup place), and this season's first cup's champion (South
    // America): each one's row is blue wherever it stands, and one in the
    // first division's places takes a place more for the others.
    const int temporada = w.geral.temporada;
    const int W = w.geral.fasecopa >= 6 && L >= 2 ? achacampeao(w, 2, p->pais, temporada) : -1;
    const int C = continente == 1 ? achacampeao(w, 4, p->pais, temporada) : -1;
    const int linhas = timespordivisao(w);
    auto marca = [&](int t) {
        for (int d = 1; d <= n; ++d)
            for (int r = 1; r <= linhas; ++r) {
                if (p->classificacaofinal[d - 1][r - 1] != t) continue;
                pinta(d, r, r, kZonaContinental1);
                if (d != 1) continue;
                if (r <= L) L += 1;
                if (r <= L + S) S += 1;
            }
    };
    if (W >= 0) marca(W);
    if (C >= 0 && C != W) marca(C);
    if (w.geral.continentalon) pinta(1, 1, std::min(L, linhas), kZonaContinental1);
    if (w.geral.continental2on)
        for (int r = L + 1; r <= L + S && r <= 8 && r <= linhas; ++r)
            if (c[0][static_cast<size_t>(r - 1)] != kZonaContinental1)
                pinta(1, r, r, kZonaContinental2);
    return c;
}

bool divisaovisivel(const World& w, int numdivisoes, int d) {
    if (d == 1) return true;
    if (w.geral.formato == 4) return d == 2 || d <= numdivisoes;
    return d == 2 && numdivisoes >= 2;
}

TabelasNacionais tabelasnacionais(const World& w, int linhapais) {
    TabelasNacionais r;
    r.linhas = timespordivisao(w);
    const pais_* p = paisdalinha(w, linhapais);
    if (!p) return r;
    r.pais = p->pais;
    r.numdivisoes = numdivisoes(*p);
    r.titulo = "Campeonato " + adjetivopais(p->pais);
    const auto cores = coresnacionais(w, linhapais);
    for (int d = 1; d <= r.numdivisoes; ++d) {
        // The day report keeps classificacaofinal in standing order: the
        // rows are read as they stand, each ranked against the row above.
        std::vector<timesort_> v;
        for (int k = 0; k < r.linhas; ++k)
            v.push_back(linhatabela(w, p->classificacaofinal[d - 1][k], 1));
        auto linhas = linhastabela(v);
        for (int k = 0; k < r.linhas; ++k) {
            LinhaTabela& l = linhas[static_cast<size_t>(k)];
            l.cor = cores[static_cast<size_t>(d - 1)][static_cast<size_t>(k)];
            if (!w.timeValido(l.time)) {
                l = LinhaTabela{};
                l.cor = cores[static_cast<size_t>(d - 1)][static_cast<size_t>(k)];
            }
        }
        r.divisoes[static_cast<size_t>(d - 1)] = std::move(linhas);
    }
    if (w.geral.formato != 4) {
        r.ver[0] = r.ver[1] = r.numdivisoes >= 3;
        r.ver[2] = r.numdivisoes >= 4;
        const bool estadual = p->pais == kPaisBrasil && w.geral.tipo == 3;
        // Brazil's regional fourth division is formed from the state
        // championships: while they are played it has no table yet.
        if (w.geral.regional && estadual && r.numdivisoes == 3) r.ver[2] = true;
        r.ver4ativo = !estadual;
    }
    return r;
}

std::vector<int> estadosativos(const World& w) {
    std::vector<int> r;
    for (int s = 0; s <= 26; ++s)
        if (w.estaduais[s].ativo) r.push_back(s);
    return r;
}

int estadoinicialclassificacao(const World& w) {
    const int t = w.geral.timeatual;
    if (w.timeValido(t)) {
        const time_& c = w.times[static_cast<size_t>(t)];
        if (c.pais == kPaisBrasil && c.estado >= 0 && c.estado <= kUltimoEstado &&
            w.estaduais[c.estado].ativo)
            return c.estado;
    }
    const auto ativos = estadosativos(w);
    return ativos.empty() ? -1 : ativos.back();
}

std::vector<LinhaTabela> tabelaestadual(const World& w, int estado, int grupo) {
    if (estado < 0 || estado > 26 || grupo < 1 || grupo > 4) return {};
    const estadual_& e = w.estaduais[estado];
    if (grupo > e.numgrupos) return {};
    auto linhas = linhastabela(tabela(w, e.grupos[grupo - 1], 6, 3));
    // Level 1 sends its first two to the final; a lower level sends its
    // winner up; the last of every level goes down.
    const int acesso = grupo == 1 ? 2 : 1;
    for (size_t k = 0; k < linhas.size(); ++k) {
        if (static_cast<int>(k) < acesso) linhas[k].cor = kZonaAcesso;
        if (k == 5) linhas[k].cor = kZonaRebaixamento;
    }
    return linhas;
}

std::string tituloestadual(int estado) {
    return "Campeonato " + std::string(nomeSeguro(adjetivosestados, estado));
}

int tabelagruposcont(int tipo, int bloco) { return (tipo == 6 ? 2 : 0) + (bloco == 2 ? 1 : 0); }

std::vector<LinhaTabela> tabelacontinental(const World& w, int tipo, int bloco, int grupo) {
    if (grupo < 1 || grupo > 8 || (tipo != 4 && tipo != 6)) return {};
    const int32_t* clubes = w.geral.gruposcont[tabelagruposcont(tipo, bloco)][grupo - 1];
    auto linhas = linhastabela(tabela(w, clubes, 4, tipo));
    for (size_t k = 0; k < linhas.size() && k < 2; ++k) linhas[k].cor = kZonaAcesso;
    return linhas;
}

std::string titulocontinental(const World& w, int tipo, int bloco) {
    std::string t;
    if (tipo == 4)
        t = bloco == 2 ? "Liga dos Campeões da Europa" : "Libertadores";
    else
        t = bloco == 2 ? "Liga Europa" : "Copa Sul-Americana";
    if (!gruposcontinentaissorteados(w)) t += " (grupos ainda não sorteados)";
    return t;
}

bool gruposcontinentaissorteados(const World& w) { return w.geral.temporada != 1; }

AberturaClassificacao aberturaclassificacao(const World& w) {
    const geral_& g = w.geral;
    AberturaClassificacao a;
    a.estadual = g.estaduaison != 0;
    a.continental1 = g.continentalon && g.paisinicial != kPaisPersonalizado;
    a.continental2 = g.continental2on && g.paisinicial != kPaisPersonalizado;
    switch (g.tipo) {
    case 3: a.tipo = a.estadual ? 3 : 1; break;
    case 4: a.tipo = a.continental1 ? 4 : 1; break;
    case 6: a.tipo = a.continental2 ? 6 : 1; break;
    default: a.tipo = 1; break;
    }
    return a;
}

}  // namespace vz
