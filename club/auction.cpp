/*
 * Runs player auctions as a small state machine held in one estadoleilao_. abreleilao prepares a
 * lot and leaves the phase at lances, resultado or fechado; ofertaleilao takes one turn from each
 * human club able to bid, and after the last of them the lot is resolved against the computer
 * clubs. tiqueleilao then moves on to another lot or closes. jogaleilao drives these steps in a
 * loop, getting the bids from the decisions object, while leiloajogador only opens a human club's
 * own sale and leaves the driving to its caller.
 */
#include "club/auction.h"

#include "club/internal.h"
#include "club/transfers.h"
#include "club/values.h"
#include "shell/characteristics.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/lookups.h"
#include "shell/manager_record.h"
#include "shell/money_text.h"
#include "shell/name_tables.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/suspension_text.h"
#include "shell/world.h"

namespace vz {

using namespace economia_interno;

namespace {

// The smaller of the two counts bounds the loops, so an index up to this one always fits `times`.
// With no clubs the result is -1, which preparalote checks before it draws a seller.
int ultimoclube(const World& w) {
    return std::min<int>(w.numTimesEmJogo(), static_cast<int>(w.times.size())) - 1;
}

// Declared ahead because proximolicitante resolves the lot itself when no human can bid.
void resolveleilao(World& w, estadoleilao_& l);

void fimleilao(World& w, estadoleilao_& l, bool vendido, int comprador, int32_t preco) {
    l.vendido = vendido;
    l.comprador = vendido ? comprador : -1;
    l.preco = vendido ? preco : 0;
    // Remembered past this lot so that preparalote's first search does not put the club that has
    // just bought up as the next seller. An unsold lot clears it.
    l.ultimocompradorleilao = vendido ? comprador : -1;
    if (vendido) transferejogador(w, l.loteleilao, comprador, preco);
}

// The first human club from slot `desde` of the humans list that can bid:
// cash for the start price, room in the squad, not the seller. Slot k + 1.
int proximohumano(const World& w, const estadoleilao_& l, int desde) {
    // The conditions match those in ofertaleilao (under 28 players is the same as at most 27), so
    // the first bidder and the later ones pass one test. Change both together.
    for (int k = desde; k <= 6; ++k) {
        const int t = w.geral.humanos[k];
        if (!w.timeValido(t)) continue;
        const time_& c = w.times[static_cast<size_t>(t)];
        if (c.caixa >= paraMoeda(l.precoinicial) && c.numjogadores < 28 && t != l.vendedorleilao)
            return k;
    }
    // Zero can mean nobody because the search starts at slot 1.
    return 0;
}

// Opens the bidding on a prepared lot. The slot after the bidder is kept in posicaolicitante,
// where ofertaleilao resumes, so each human club is asked once per lot. With no human able to bid,
// the lot goes straight to its result with lancehumano false.
void proximolicitante(World& w, estadoleilao_& l) {
    l.lancehumano = false;
    const int k = proximohumano(w, l, 1);
    if (k == 0) {
        resolveleilao(w, l);
        return;
    }
    l.licitante = w.geral.humanos[k];
    l.posicaolicitante = k + 1;
    l.lancehumano = true;
    l.fase = FaseLeilao::lances;
}

// Needs loteleilao set beforehand: -1 draws a lot from a computer club, while a player's index
// puts up that player. On return the phase has been set on every path: fechado without a valid
// lot, otherwise lances or resultado.
void preparalote(World& w, estadoleilao_& l) {
    const int ultimo = ultimoclube(w);
    l.inicioleilao = 0;
    if (w.paises.size() >= 2) {
        const int pais =
            w.paises[static_cast<size_t>(w.rng.Random(static_cast<int32_t>(w.paises.size())))].pais;
        // The auction's clubs start at the first club of the drawn country and run to the last
        // club, so later countries in the table also take part. If the country has no club in
        // play, the start stays at 0.
        for (int t = 0; t <= ultimo; ++t)
            if (w.times[static_cast<size_t>(t)].pais == pais) {
                l.inicioleilao = t;
                break;
            }
    }
    if (l.loteleilao == -1 && ultimo >= 0) {
        int vendedor = -1;
        // First choice is the first computer club in table order with a large squad. If there is
        // none, the draws below accept a club by its available players alone, and there the last
        // buyer is not excluded.
        for (int t = l.inicioleilao; t <= ultimo && vendedor < 0; ++t) {
            const time_& c = w.times[static_cast<size_t>(t)];
            if (!c.humano && c.numjogadores > 25 && c.disponiveis > 11 &&
                t != l.ultimocompradorleilao)
                vendedor = t;
        }
        for (int k = 0; k < 250 && vendedor < 0; ++k) {
            const int t = l.inicioleilao + w.rng.Random(ultimo - l.inicioleilao);
            const time_& c = w.times[static_cast<size_t>(t)];
            if (!c.humano && c.disponiveis > 15) vendedor = t;
        }
        if (vendedor >= 0) {
            const time_& c = w.times[static_cast<size_t>(vendedor)];
            for (int k = 0; k < 250 && l.loteleilao == -1; ++k) {
                const int pos = w.rng.Random(5);
                // Only a position with three or more players is used, so the seller keeps at least
                // two there. If 250 draws find no listed player, loteleilao stays -1 and the
                // auction closes.
                if (c.porposicao[pos] <= 2) continue;
                // The seller's first listed player of the position in row
                // order: his squad's rows are ascending.
                for (const int32_t p : elencoclube(w, vendedor)) {
                    const jogador_& j = w.jogadores[static_cast<size_t>(p)];
                    if (j.posicao == pos && j.avenda) {
                        l.loteleilao = p;
                        break;
                    }
                }
            }
        }
    }
    if (!w.jogadorValido(l.loteleilao) ||
        !w.timeValido(w.jogadores[static_cast<size_t>(l.loteleilao)].time)) {
        // No lot: back to the day's main screen.
        l.fase = FaseLeilao::fechado;
        l.vendido = false;
        return;
    }
    const jogador_& j = w.jogadores[static_cast<size_t>(l.loteleilao)];
    l.vendedorleilao = j.time;
    // A human's lot starts at the price he asked; any other starts from a figure worked out from
    // the player's `passe` plus a small draw.
    l.precoinicial =
        l.lotehumano
            ? l.precoinicialhumano
            : static_cast<int32_t>(divarredonda(unidades(j.passe), 2) + w.rng.Random(1000));
    proximolicitante(w, l);
}

// Price a computer buyer pays over the start price: base + a draw on range.
int32_t lancecomputador(World& w, int32_t inicial) {
    struct Faixa {
        int32_t ate, base, faixa;
    };
    static constexpr Faixa kFaixas[4] = {{100000, 1000, 10000},
                                         {500000, 10000, 50000},
                                         {1000000, 30000, 100000},
                                         {2000000, 50000, 200000}};
    // The first band whose limit is not exceeded applies: a start of 300000 gives 310000 plus a
    // draw on 50000. Prices above 2000000, and those below 1, fall through to the last line.
    for (const Faixa& f : kFaixas)
        if (inicial >= 1 && inicial <= f.ate) return inicial + f.base + w.rng.Random(f.faixa);
    return inicial + 50000 + w.rng.Random(300000);
}

// Decides the lot in order: the human bid may win outright, a human's overpriced lot may be
// refused, then a computer buyer is sought, and the human bid is the fallback. It must run once
// per lot, since it transfers the player and counts the lot down.
void resolveleilao(World& w, estadoleilao_& l) {
    const jogador_& j = w.jogadores[static_cast<size_t>(l.loteleilao)];
    // After a human turn the highest bid has one chance in four of winning at once; the tests
    // below can still overrule the draw either way.
    if (l.lancehumano) l.lancehumano = w.rng.Random(4) == 1;
    const int k = w.rng.Random(3) == 1 ? 2 : 3;
    // A bid under the start price cannot win. One above both `passe` and k times the start price
    // always does: with a start of 400000 and k at 3, it must exceed 1200000. The product is taken
    // in 64 bits because three times a large int32 price would overflow.
    if (l.maiorlance < l.precoinicial)
        l.lancehumano = false;
    else if (j.passe < paraMoeda(l.maiorlance) &&
             static_cast<int64_t>(l.maiorlance) > static_cast<int64_t>(k) * l.precoinicial)
        l.lancehumano = true;

    if (l.lancehumano) {
        fimleilao(w, l, true, l.timemaiorlance, l.maiorlance);
    } else {
        const float margem = w.fatorleilao;
        // A stored margin of 0 stands for 12%, not for no margin. For a `passe` of 1000000 the
        // highest start price accepted is thus 1120000, or about 1100000 at 0.1 and 900000 at
        // -0.1.
        const long double m = margem == 0 ? 0.12L : static_cast<long double>(margem);
        const long double passe = static_cast<long double>(j.passe);
        // Applies only to a human's lot, and leaves it unsold even when another human has bid the
        // start price.
        if (l.lotehumano &&
            static_cast<long double>(paraMoeda(l.precoinicial)) > passe * m + passe) {
            fimleilao(w, l, false, -1, 0);
        } else {
            // The computer's price is built on the start price, so raising it to the best human
            // bid makes a computer buyer pay more than that bid.
            if (l.maiorlance > l.precoinicial) l.precoinicial = l.maiorlance;
            const int ultimo = ultimoclube(w);
            const time_& v = w.times[static_cast<size_t>(l.vendedorleilao)];
            const int continente = continentepais(v.pais);
            int comprador = -1;
            for (int n = 0; n < 500 && comprador < 0; ++n) {
                const int c = l.inicioleilao + w.rng.Random(ultimo - l.inicioleilao);
                const time_& t = w.times[static_cast<size_t>(c)];
                // A full squad takes no one, however few of it can play.
                if (c == l.vendedorleilao || t.humano || t.disponiveis >= 22 || elencocheio(w, c))
                    continue;
                // Players of strength 25 or more go to a club in a division, from two levels below
                // the seller to three above, on any continent. Weaker ones stay on the seller's
                // continent, within two levels either way.
                if (j.forca >= 25) {
                    if (t.divisao > 0 && t.nivel >= v.nivel - 2 && t.nivel <= v.nivel + 3)
                        comprador = c;
                } else if (t.nivel >= v.nivel - 2 && t.nivel <= v.nivel + 2 &&
                           continentepais(t.pais) == continente) {
                    comprador = c;
                }
            }
            if (comprador >= 0)
                fimleilao(w, l, true, comprador, lancecomputador(w, l.precoinicial));
            else if (l.maiorlance > 0 && l.maiorlance >= l.precoinicial)
                fimleilao(w, l, true, l.timemaiorlance, l.maiorlance);
            else
                fimleilao(w, l, false, -1, 0);
        }
    }
    l.fase = FaseLeilao::resultado;
    // A timer of 1 makes tiqueleilao close the auction and 2 makes it prepare another lot. A
    // human's own sale is always a single lot; with lotesleilao at 3, the count goes 2, 1, 0 and
    // the third result closes.
    if (l.leilaovenda) {
        l.temporizador = 1;
    } else {
        l.lotesleilao -= 1;
        l.temporizador = l.lotesleilao <= 0 ? 1 : 2;
    }
}

// The screen closes: the auction's values go back to rest.
void fechaleilao(estadoleilao_& l) {
    // The result fields (vendido, comprador, preco) are left alone, so the last outcome can still
    // be read after closing.
    l.fase = FaseLeilao::fechado;
    l.loteleilao = -1;
    l.lotehumano = false;
    l.precoinicialhumano = 0;
    l.maiorlance = 0;
    l.timemaiorlance = 0;
    l.leilaovenda = false;
}

}  // namespace

void sorteiamargemleilao(World& w) {
    // Draws 0 to 3 store 0, which resolveleilao reads as 12%; 4 to 7 store 10%, and the rest -10%.
    const int r = w.rng.Random(10);
    w.fatorleilao = r <= 3 ? 0.0f : r <= 7 ? 0.1f : -0.1f;
}

// The caller sets loteleilao and lotesleilao first; they are not reset here.
void abreleilao(World& w, estadoleilao_& l) {
    l.ultimocompradorleilao = -1;
    l.maiorlance = 0;
    l.timemaiorlance = 0;
    preparalote(w, l);
    if (l.fase == FaseLeilao::fechado) fechaleilao(l);
}

// False means the club has cash but less than the bid: nothing has changed and the same club must
// be asked again. A bid of 0 passes the turn. Outside the bidding phase the call does nothing and
// returns true.
bool ofertaleilao(World& w, estadoleilao_& l, int32_t lance) {
    if (l.fase != FaseLeilao::lances || !w.timeValido(l.licitante)) return true;
    const moeda caixa = w.times[static_cast<size_t>(l.licitante)].caixa;
    if (caixa > 0 && caixa < paraMoeda(lance)) return false;
    // Strictly greater, so of two equal bids the earlier one stands.
    if (lance > l.maiorlance) {
        l.maiorlance = lance;
        l.timemaiorlance = l.licitante;
    }
    // The next human club that may bid: room in the squad, not the seller,
    // cash for the start price.
    int k = 0;
    for (int s = l.posicaolicitante; s <= 6 && k == 0; ++s) {
        const int t = w.geral.humanos[s];
        if (!w.timeValido(t)) continue;
        const time_& c = w.times[static_cast<size_t>(t)];
        if (c.numjogadores <= 27 && t != l.vendedorleilao && c.caixa >= paraMoeda(l.precoinicial))
            k = s;
    }
    if (k == 0) {
        resolveleilao(w, l);
    } else {
        l.licitante = w.geral.humanos[k];
        l.posicaolicitante = k + 1;
    }
    return true;
}

void tiqueleilao(World& w, estadoleilao_& l) {
    if (l.fase != FaseLeilao::resultado) return;
    if (l.temporizador == 2) {
        // The old lot must be cleared, or preparalote would put the same player up again instead
        // of drawing one.
        l.loteleilao = -1;
        l.maiorlance = 0;
        l.timemaiorlance = 0;
        preparalote(w, l);
        if (l.fase == FaseLeilao::fechado) fechaleilao(l);
    } else {
        fechaleilao(l);
    }
}

void jogaleilao(World& w, estadoleilao_& l) {
    // Every step changes the phase or ends it: a bid is taken (or the bidder
    // asks again) at most a bounded number of times per lot.
    int passos = 0;
    while (l.fase != FaseLeilao::fechado && passos < 10000) {
        ++passos;
        if (l.fase == FaseLeilao::lances) {
            PedidoLance p;
            p.jogador = l.loteleilao;
            p.licitante = l.licitante;
            p.precoinicial = l.precoinicial;
            p.maiorlance = l.maiorlance;
            const RespostaLance r = decisoes(w).lanceleilao(w, p);
            // If the bid is refused for lack of cash, the turn is passed with 0, which is never
            // refused, so the loop always moves on.
            if (!ofertaleilao(w, l, r.automatico ? 0 : r.lance)) ofertaleilao(w, l, 0);
        } else {
            tiqueleilao(w, l);
        }
    }
}

// `jogador` is the first lot, or -1 to have it drawn; any further lots are drawn.
void jogaleilaododia(World& w, int lotes, int jogador) {
    estadoleilao_ l;
    l.lotesleilao = lotes;
    l.loteleilao = jogador;
    abreleilao(w, l);
    jogaleilao(w, l);
}

std::string textolicitante(const World& w, const estadoleilao_& l) {
    if (!w.timeValido(l.licitante)) return {};
    const time_& c = w.times[static_cast<size_t>(l.licitante)];
    const std::string tecnico =
        w.tecnicoValido(c.tecnico) ? w.tecnicos[static_cast<size_t>(c.tecnico)].nome.utf8() : "";
    return tecnico + " (" + c.nome.utf8() + ")" + " - Dinheiro em caixa: " + "$" +
           formatadinheiro(static_cast<int32_t>(unidades(c.caixa)));
}

std::string textoresultadoleilao(const World& w, const estadoleilao_& l) {
    if (!l.vendido || !w.timeValido(l.comprador)) return "Não houve compradores";
    return "Vendido ao " + w.times[static_cast<size_t>(l.comprador)].nome.utf8() + " por " + "$" +
           formatadinheiro(l.preco);
}

FichaLeilao fichaleilao(const World& w, const estadoleilao_& l) {
    FichaLeilao f;
    // Without a valid lot the card comes back with its default values.
    if (!w.jogadorValido(l.loteleilao)) return f;
    const jogador_& j = w.jogadores[static_cast<size_t>(l.loteleilao)];
    if (w.timeValido(l.vendedorleilao))
        f.vendedor = w.times[static_cast<size_t>(l.vendedorleilao)].nome.utf8() +
                     " está leiloando o jogador:";
    f.nome = j.nome.utf8();
    const std::string inicial =
        j.posicao >= 0 && j.posicao < 5
            ? std::string(posicoes[static_cast<size_t>(j.posicao)].substr(0, 1))
            : std::string();
    f.posicao = inicial + "(" + (j.lado ? "E" : "D") + ")";
    f.forca = "Força: " + std::to_string(j.forca);
    f.caracteristica = "Principal característica: " + nomecaracteristica(j.caract1) + "/" +
                       nomecaracteristica(j.caract2);
    f.idade = "Idade: " + std::to_string(j.idade);
    f.salario = "Salário: $" + formatanumero(static_cast<int32_t>(unidades(j.salario)));
    f.jogos = "Jogos: 0    0";  // the games, then the goals, both 0
    // Kept within the competition kinds because it indexes the yellow cards.
    const int tipo = std::clamp(w.geral.tipo, 0, kNumTiposCampeonato - 1);
    f.amarelos = std::to_string(j.amarelos[tipo]);
    f.energia = "Energia: " + std::to_string(j.energia) + "%";
    f.nacionalidade = j.nacionalidade;
    if (j.nacionalidade >= 0 && j.nacionalidade < kNumPaises)
        f.pais = std::string(nomespaises[static_cast<size_t>(j.nacionalidade)]);
    f.situacao = textosuspensao(j, tipo, LinhaSuspensao::leilao);
    // The injury shows only when there is no suspension text.
    if (f.situacao.empty() && j.contundidoate > hoje(w)) f.situacao = "Jogador contundido";
    f.precoinicial = "Preço inicial: " + formatadinheiro(l.precoinicial);
    return f;
}

// The remainder is dropped: 750900 gives 750, and anything under 1000 gives 0, which the two
// selling functions below take as 100 thousand.
int32_t milharesvenda(moeda valor) { return static_cast<int32_t>(unidades(valor) / 1000); }

namespace {

bool jogadordohumano(const World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return false;
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    return w.timeValido(j.time) && w.times[static_cast<size_t>(j.time)].humano && j.emprestado != 2;
}

}  // namespace

bool leiloajogador(World& w, estadoleilao_& l, int jogador, int32_t milhares) {
    // Checked before the state is reset, so a refused player leaves `l` as it was.
    if (!jogadordohumano(w, jogador)) return false;
    l = estadoleilao_{};
    l.loteleilao = jogador;
    // The price comes in thousands: 250 asks 250000, and zero or less asks 100000.
    l.precoinicialhumano = (milhares > 0 ? milhares : 100) * 1000;
    l.lotehumano = true;
    l.leilaovenda = true;
    abreleilao(w, l);
    return true;
}

// Only marks the player and his price. preparalote draws its lots from computer clubs, so this
// listing does not by itself bring a human's player to auction.
bool colocaavenda(World& w, int jogador, int32_t milhares) {
    if (!jogadordohumano(w, jogador)) return false;
    jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    j.avenda = 1;
    j.precovenda = paraMoeda(static_cast<int64_t>(milhares > 0 ? milhares : 100) * 1000);
    return true;
}

}  // namespace vz
