/*
 * Turns the countries and options picked for a new game into country rows, general settings and
 * placed clubs. contatimesarquivos scans the team folders into club headers and counts per
 * country, which the later steps draw on. iniciaconfiguracao then either creates a row for each
 * ticked country and places the clubs, or, with modoreal off, prepares a second list of countries.
 * That list is ticked in turn, and continuapersonalizado merges its countries into one custom
 * championship. Both paths end in colocatimes, which needs the rows in w.paises to exist already.
 */
#include "newgame/setup.h"

#include <algorithm>

#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/disk.h"
#include "shell/lookups.h"
#include "shell/main_record.h"
#include "shell/name_tables.h"
#include "shell/save_checks.h"
#include "shell/world.h"

namespace vz {

namespace {

// Country ids that can have leagues: 0..201 (202 is the custom championship).
constexpr int kPaisesReais = 202;

// Slots start at -1 because 0 is a real club index; a zeroed row would show club 0 in every place.
pais_ novopais(int32_t pais) {
    pais_ p{};
    for (auto& d : p.divisoes) std::fill(std::begin(d), std::end(d), -1);
    for (auto& d : p.classificacaofinal) std::fill(std::begin(d), std::end(d), -1);
    p.pais = pais;
    return p;
}

std::string nomepais(int pais) { return std::string(nomeSeguro(nomespaises, pais)); }

// The placement's running count starts again, then each country row gets its
// clubs in row order.
void colocatimes(World& w, ConfiguracaoNovoJogo& c) {
    // Trimming comes first because it rebuilds the header list inside the same colocacao that
    // addtimesextras receives.
    limitaclubes(w, c);
    c.colocacao.contador = 0;
    c.colocacao.lista.clear();
    for (size_t linha = 0; linha < w.paises.size(); ++linha)
        addtimesextras(w, c.colocacao, static_cast<int>(linha), w.paises[linha].pais);
}

}  // namespace

// Drops files when the chosen countries hold more placeable clubs than a game takes, sharing the
// room evenly. With a limit of 101 and countries of 60, 50 and 10, the share is 45 (45 + 45 + 10 =
// 100) and the one place left goes to the first country: 46, 45 and 10 stay.
void limitaclubes(const World& w, ConfiguracaoNovoJogo& c) {
    std::vector<CabecalhoClube>& cabecalhos = c.colocacao.cabecalhos;
    // The placeable files of each country row, in scan order.
    std::vector<std::vector<size_t>> dopais(w.paises.size());
    size_t total = 0;
    for (size_t i = 0; i < cabecalhos.size(); ++i) {
        if (!clubecolocavel(cabecalhos[i])) continue;
        for (size_t linha = 0; linha < w.paises.size(); ++linha)
            if (w.paises[linha].pais == cabecalhos[i].pais) {
                dopais[linha].push_back(i);
                ++total;
                // Stopping at the first matching row counts a file once. Files of countries
                // without a row are not counted.
                break;
            }
    }
    const auto maximo = static_cast<size_t>(kMaximoClubesLigas);
    if (total <= maximo) return;
    // Each country keeps as many clubs as the others, or all it has when it
    // has fewer: the largest share that fits, then one more for the first
    // countries with more than it while room is left.
    auto cabem = [&](size_t parte) {
        // This total never falls as the share grows, which is what lets the search below halve its
        // range.
        size_t n = 0;
        for (const auto& v : dopais) n += std::min(v.size(), parte);
        return n;
    };
    size_t parte = 0;
    for (size_t de = 0, ate = maximo; de <= ate;) {
        const size_t meio = de + (ate - de) / 2;
        if (cabem(meio) <= maximo) {
            parte = meio;
            de = meio + 1;
        } else {
            // This cannot wrap below zero: a share of 0 always fits, so meio is at least 1 here.
            ate = meio - 1;
        }
    }
    // What is left is smaller than the number of countries with clubs beyond the share, or a share
    // one larger would have fitted. One extra club each is therefore enough to use it up.
    size_t sobra = maximo - cabem(parte);
    // Marks are kept by header position, so sorting a country's indexes below doesn't disturb the
    // headers themselves.
    std::vector<bool> fora(cabecalhos.size(), false);
    for (std::vector<size_t>& v : dopais) {
        size_t ficam = std::min(v.size(), parte);
        if (v.size() > parte && sobra > 0) {
            ++ficam;
            --sobra;
        }
        if (ficam == v.size()) continue;
        // The strongest stay, as the placement deals them (the earlier file
        // of two of one level).
        std::stable_sort(v.begin(), v.end(), [&](size_t a, size_t b) {
            return cabecalhos[a].nivel > cabecalhos[b].nivel;
        });
        for (size_t k = ficam; k < v.size(); ++k) fora[v[k]] = true;
    }
    const std::string motivo = "os países escolhidos têm " + std::to_string(total) +
                               " clubes, e um jogo comporta até " + std::to_string(maximo) +
                               " (ficam os de nível mais alto de cada país)";
    std::vector<CabecalhoClube> ficam;
    ficam.reserve(maximo);
    // Walking the headers in scan order keeps that order for those that stay. Files that were
    // never counted are unmarked and stay too.
    for (size_t i = 0; i < cabecalhos.size(); ++i) {
        if (fora[i])
            c.avisos.push_back("O arquivo de time " + cabecalhos[i].arquivo +
                               " ficou de fora: " + motivo + ".");
        else
            ficam.push_back(std::move(cabecalhos[i]));
    }
    cabecalhos = std::move(ficam);
}

// A club is usable when both the reading and the normalising succeed; whichever step fails is
// handed motivo for the reason.
bool leclubenovojogo(const std::string& caminho, ArquivoClube& clube, std::string& motivo) {
    if (lerarquivoclube(caminho, clube, &motivo) != Leitura::ok) return false;
    return normalizaclube(clube, &motivo);
}

// Counts, headers, offered countries and the default country are rebuilt from nothing, but avisos
// is not emptied, so its messages add up over repeated scans.
void contatimesarquivos(ConfiguracaoNovoJogo& c) {
    c.colocacao.cabecalhos.clear();
    c.timesporpais.assign(kPaisesReais, 0);
    c.lista.clear();
    c.paisinicial = -1;
    avisosirregulares(c.pastateams, false, c.avisos);
    // Files refused for a fault are told; those the game does not use (all
    // zeros, another format, not valid, no short name) count for no country
    // and are placed in no league, without a word.
    for (ClubeEncontrado& e : varreclubes(c.pastateams, c.avisos)) {
        const arqtime_& t = e.dados.cabecalho;
        CabecalhoClube h;
        h.pais = t.pais;
        h.valido = t.valido;
        h.marca = t.marca;
        h.nivel = t.nivel;
        h.estado = t.estado;
        h.nomecurto = t.nomecurto.str();
        h.imagem = t.imagem.str();
        h.arquivo = std::move(e.arquivo);
        c.colocacao.cabecalhos.push_back(std::move(h));
    }
    // A country is offered with 22 clubs that count for it; its leagues take
    // those of them with a name, and these must fill its first divisions
    // (20 places), or a league would hold an empty place.
    std::vector<int32_t> colocaveis(kPaisesReais, 0);
    for (const CabecalhoClube& h : c.colocacao.cabecalhos) {
        // The range test protects the two count tables. A header that fails it still stays in
        // cabecalhos.
        if (h.pais < 0 || h.pais >= kPaisesReais || !clubecontado(h)) continue;
        ++c.timesporpais[static_cast<size_t>(h.pais)];
        if (clubecolocavel(h)) ++colocaveis[static_cast<size_t>(h.pais)];
    }
    for (int pais = 0; pais < kPaisesReais; ++pais) {
        const int32_t n = c.timesporpais[static_cast<size_t>(pais)];
        // Both minimums must hold: 22 counted files of which 19 can be placed are not enough.
        if (n >= kMinimoTimesPais && colocaveis[static_cast<size_t>(pais)] >= kLugaresMinimos)
            c.lista.push_back({pais, n, false});
    }
    // Brazil wins wherever it stands in the list; otherwise the lowest country id offered is
    // taken, and -1 remains when none is.
    for (const PaisOferecido& p : c.lista)
        if (p.pais == kPaisBrasil) c.paisinicial = kPaisBrasil;
    if (c.paisinicial < 0 && !c.lista.empty()) c.paisinicial = c.lista.front().pais;
}

void criaconfiguracao(World& w, ConfiguracaoNovoJogo& c, PastasDados pastateams) {
    c = ConfiguracaoNovoJogo{};
    // The folders must be stored after the reset, which would wipe them, and before the scan,
    // which reads them.
    c.pastateams = std::move(pastateams);
    contatimesarquivos(c);
    w.geral.numhumanos = 1;
}

LegendasConfiguracao legendasconfiguracao(const ConfiguracaoNovoJogo& c) {
    LegendasConfiguracao l;
    if (c.paisinicial == kPaisBrasil) {
        l.mostraestadual = true;
        l.copa = "Jogar Copa do Brasil";
    } else {
        l.copa = "Jogar Copa do(a) " + nomepais(c.paisinicial);
    }
    // Every country outside Europe gets the South American cup names, whatever its continent.
    if (continentepais(c.paisinicial) != kEuropa) {
        l.inter1 = "Jogar Taça Libertadores";
        l.inter2 = "Jogar Copa Sul-Americana";
    } else {
        l.inter1 = "Jogar Copa dos Campeões";
        l.inter2 = "Jogar Liga Europa da UEFA";
    }
    return l;
}

// The argument is a row of the offered list, not a country id; a second call on the same row
// unticks it.
void marcapais(ConfiguracaoNovoJogo& c, int linha) {
    if (linha < 0 || linha >= static_cast<int>(c.lista.size())) return;
    PaisOferecido& p = c.lista[static_cast<size_t>(linha)];
    p.marcado = !p.marcado;
}

void selecionatodas(ConfiguracaoNovoJogo& c) {
    for (PaisOferecido& p : c.lista) p.marcado = true;
}

// Keeps the rule that the second continental cup needs the first. Unticking inter1 clears inter2,
// while ticking inter2 with inter1 off switches inter1 on.
void marcacaixa(ConfiguracaoNovoJogo& c, Caixa caixa, bool marcada) {
    switch (caixa) {
    case Caixa::estadual: c.estadual = marcada; break;
    case Caixa::copa: c.copa = marcada; break;
    case Caixa::inter1: c.inter1 = marcada; break;
    case Caixa::inter2: c.inter2 = marcada; break;
    case Caixa::copamundo: c.copamundo = marcada; break;
    case Caixa::eurocopa: c.eurocopa = marcada; break;
    case Caixa::copaamerica: c.copaamerica = marcada; break;
    }
    // The new value is already stored at this point, so the rule is checked against the boxes as
    // they now stand.
    switch (caixa) {
    case Caixa::inter1:
    case Caixa::copa:
    case Caixa::estadual:
        if (!c.inter1) c.inter2 = false;
        break;
    case Caixa::inter2:
    case Caixa::copamundo:
    case Caixa::eurocopa:
    case Caixa::copaamerica:
        if (!c.inter1 && c.inter2) c.inter1 = true;
        break;
    }
}

// Indexes 0 to 5 become 1 to 6 humans, matching slots 1 to 6 of geral.humanos.
void escolhenumhumanos(World& w, int indice) { w.geral.numhumanos = std::clamp(indice, 0, 5) + 1; }

// Rows are added behind whatever `paises` already holds, in ascending country id, and that order
// is also the order of placement.
void criapaises(World& w, const ConfiguracaoNovoJogo& c) {
    for (const PaisOferecido& p : c.lista)
        if (p.marcado) w.paises.push_back(novopais(p.pais));
}

void leescolhas(World& w, const ConfiguracaoNovoJogo& c) {
    geral_& g = w.geral;
    // The value 2 is the one tested later for divisions of 20.
    g.formato = c.indiceformato == 0 ? 4 : 2;
    g.paisinicial = c.paisinicial;
    g.copanacional = c.copa;
    // The box may still be ticked while another country is the start, so the country is tested
    // again.
    g.estaduaison = c.paisinicial == kPaisBrasil && c.estadual;
    g.continentalon = c.inter1;
    g.continental2on = c.inter1 && c.inter2;
    if (c.paisinicial == kPaisBrasil)
        g.nomecopa.setUtf8("Copa do Brasil");
    else
        g.nomecopa.setUtf8("Copa " + nomepais(c.paisinicial));
}

void leescolhastorneios(World& w, const ConfiguracaoNovoJogo& c) {
    geral_& g = w.geral;
    g.sorteioreal = 0;
    g.copadomundoon = c.copamundo;
    g.eurocopaon = c.eurocopa;
    g.copaamericaon = c.copaamerica;
}

InicioConfiguracao iniciaconfiguracao(World& w, ConfiguracaoNovoJogo& c) {
    if (!c.modoreal) {
        // Reads timesporpais, so it has to run before the counts are cleared. The world is not
        // touched on this path.
        criapersonalizado(c);
        c.timesporpais.clear();
        return InicioConfiguracao::personalizado;
    }
    // Tested before any row is created, so the world is unchanged when no country is ticked.
    if (std::none_of(c.lista.begin(), c.lista.end(),
                     [](const PaisOferecido& p) { return p.marcado; }))
        return InicioConfiguracao::nenhumaliga;
    // colocatimes walks w.paises, so the rows must be there before it runs.
    criapaises(w, c);
    leescolhas(w, c);
    leescolhastorneios(w, c);
    colocatimes(w, c);
    c.timesporpais.clear();
    return w.geral.formato == 2 ? InicioConfiguracao::escolha20 : InicioConfiguracao::escolha10;
}

// Empties the counts and headers but keeps the offered list and its ticks; contatimesarquivos has
// to fill them again before clubs can be placed.
void voltaconfiguracao(ConfiguracaoNovoJogo& c) {
    c.timesporpais.clear();
    c.colocacao.cabecalhos.clear();
}

// One counted file is enough for a country to be listed here, unlike the offered list with its two
// minimums. If the counts were already cleared, the size test leaves the list empty.
void criapersonalizado(ConfiguracaoNovoJogo& c) {
    c.listapersonalizada.clear();
    for (int pais = 0; pais < kPaisesReais && pais < static_cast<int>(c.timesporpais.size());
         ++pais) {
        const int32_t n = c.timesporpais[static_cast<size_t>(pais)];
        if (n >= 1) c.listapersonalizada.push_back({pais, n, false});
    }
}

void marcapaispersonalizado(ConfiguracaoNovoJogo& c, int linha) {
    if (linha < 0 || linha >= static_cast<int>(c.listapersonalizada.size())) return;
    PaisOferecido& p = c.listapersonalizada[static_cast<size_t>(linha)];
    p.marcado = !p.marcado;
}

// The two flags are independent: continuapersonalizado looks at continuar alone, and limite just
// reports that the ticked countries go over the limit.
ContagemPersonalizado contagempersonalizado(const ConfiguracaoNovoJogo& c) {
    ContagemPersonalizado r;
    for (const PaisOferecido& p : c.listapersonalizada) {
        if (!p.marcado) continue;
        ++r.paises;
        r.times += p.times;
    }
    r.continuar = r.times >= kMinimoTimesPersonalizado;
    r.limite = r.times > kLimitePersonalizado;
    return r;
}

bool continuapersonalizado(World& w, ConfiguracaoNovoJogo& c) {
    if (!contagempersonalizado(c).continuar) return false;
    // Headers of the ticked countries take the custom id before placement, because clubs are
    // matched to rows by country id. Their own country is not kept in the header.
    for (CabecalhoClube& h : c.colocacao.cabecalhos) {
        for (const PaisOferecido& p : c.listapersonalizada)
            if (p.marcado && p.pais == h.pais) h.pais = kPaisPersonalizado;
    }
    geral_& g = w.geral;
    g.copadomundoon = g.copaamericaon = g.eurocopaon = 0;
    g.estaduaison = g.continentalon = g.continental2on = 0;
    // The cup and format come from copaper and formulaper, separate from the choices that
    // leescolhas reads.
    g.copanacional = c.copaper;
    g.nomecopa.setUtf8("Copa Internacional");
    g.formato = c.formulaper == 0 ? 4 : 2;
    g.paisinicial = kPaisPersonalizado;
    w.paises.clear();
    w.paises.push_back(novopais(kPaisPersonalizado));
    // Set here because escolhetime skips this mark for a custom championship.
    w.paises.back().comhumano = 1;
    colocatimes(w, c);
    return true;
}

}  // namespace vz
