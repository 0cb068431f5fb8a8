/*
 * Works out what players are worth and what they ask, and keeps the club figures that depend on
 * them: wage bills, squad counts, contract ends and sale lists. Values and wage demands are
 * computed from the player's and club's current rows without storing anything. The squad counts
 * written by contaelencos feed elencocheio and excedentesavenda, so they must be refreshed after
 * players move. excedentesavenda marks players for sale, and listaavenda gathers the marked ones
 * into the market list.
 */
#include "club/values.h"

#include "club/internal.h"
#include "matchday/matchday.h"
#include "shell/callup_record.h"
#include "shell/club_record.h"
#include "shell/dates.h"
#include "shell/finance_record.h"
#include "shell/finance_sums.h"
#include "shell/lookups.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/rounding.h"
#include "shell/sale_listing_record.h"
#include "shell/world.h"

namespace vz {

using namespace economia_interno;

namespace economia_interno {

// Finds the club that pays the player: his own when it is in play, else, for a player standing in
// another valid team's row, the origin club of his call-up. It gives -1 when neither is in play.
int clubefolha(const World& w, int jogador) {
    if (jogador < 0 || jogador >= static_cast<int>(w.jogadores.size())) return -1;
    const int t = w.jogadores[static_cast<size_t>(jogador)].time;
    if (clubeemjogo(w, t)) return t;
    if (!w.timeValido(t)) return -1;  // no club: only a national team's row looks further
    for (const convocado_& c : w.convocados)
        if (c.jogador == jogador) return clubeemjogo(w, c.timeorigem) ? c.timeorigem : -1;
    return -1;
}

// Takes the salary as it stands now off one bill and adds it to the other, so a new salary must be
// set after the move or booked separately. A side without a finance record is skipped.
void movefolha(World& w, int jogador, int de, int para) {
    if (jogador < 0 || jogador >= static_cast<int>(w.jogadores.size())) return;
    const int64_t salario = unidades(w.jogadores[static_cast<size_t>(jogador)].salario);
    if (financa_* f = financa(w, de)) soma32(f->folha, -salario);
    if (financa_* f = financa(w, para)) soma32(f->folha, salario);
}

}  // namespace economia_interno

namespace {

// Base of the value by the club's continent and, in Europe, its level.
int32_t basepasse(int continente, int nivel) {
    switch (continente) {
    case kEuropa:
        if (nivel >= 21) return 750;
        if (nivel == 20) return 600;
        if (nivel >= 18) return 500;
        if (nivel >= 12) return 400;
        return 366;
    case kAmericaDoSul: return 366;
    case kAfrica:
    case kAsia: return 326;
    case kAmericaDoNorte:
    case kOceania: return 300;
    default: return 366;
    }
}

// The five leagues that pay the highest wages.
bool ligarica(int pais) {
    return pais == 3 || pais == 65 || pais == 72 || pais == 97 || pais == 104;
}

}  // namespace

// Builds a base from club, status and age, then multiplies it by four times the strength squared.
// A South American club's starter aged 24 with strength 30, no idol: 366 + 73 + 160 = 599, and 599
// * 4 * 900 = 2 156 400. Ten career goals by season 2 make five a season and add 5 per cent, 107
// 820.
int32_t valorpasse(const World& w, int jogador) {
    if (jogador < 0 || jogador >= static_cast<int>(w.jogadores.size())) return 0;
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    const bool temclube = w.timeValido(j.time);
    const int continente = temclube ? continentepais(w.times[static_cast<size_t>(j.time)].pais) : 0;
    const int nivel = temclube ? w.times[static_cast<size_t>(j.time)].nivel : 0;
    const bool europeu = continente == kEuropa;

    int64_t b = basepasse(continente, nivel);
    if (j.idolo) {
        if (europeu && nivel >= 22)
            b *= 3;
        else if (europeu && nivel == 21)
            b *= 2;
        else
            b += divarredonda(b * 6, 10);
    }
    // The starter's fifth is taken after the idol's increase, so it grows with it; the age amounts
    // below are plain additions.
    if (j.titular == 1) b += divarredonda(b * 2, 10);

    const int64_t a = j.idade;
    if (a < 20)
        b += 27 * (32 - a);
    else if (a <= 25)
        b += (europeu ? 28 : 20) * (32 - a);
    else if (a <= 31)
        b += 15 * (32 - a);
    else if (a <= 33)
        b += 50 * (35 - a);
    else {
        // From 35 on, each year past 34 takes 200 off. The floor keeps the value positive: a base
        // of 366 at age 36 would be -34 and becomes 100.
        b -= 200 * (a - 34);
        if (b <= 0) b = 100;
    }

    // The product of the game's 32-bit integers.
    int32_t v = static_cast<int32_t>(b * 4 * static_cast<int64_t>(j.forca) * j.forca);

    // Goal bonus: one per cent of value per goal a season, at most doubled.
    int64_t g = 0;
    // Before the first season there is nothing to divide by, so the bonus stays 0.
    if (w.geral.temporada >= 1)
        g = arredonda(static_cast<double>(j.carreiragols) / w.geral.temporada);
    if (g >= 1) {
        if (g > 100) g = 100;
        const float p = static_cast<float>(static_cast<double>(g) / 100.0);
        v = static_cast<int32_t>(v + arredonda(static_cast<double>(v) * p));
    }
    return v;
}

// A rate per strength point is built from the club and position, then multiplied by strength. In a
// top division of a rich league, with 15 000 000 in cash, level 21 and position 4, the rate is 750
// + 50 + 50 + 50 = 900. Strength 40 asks 36 000; an idol adds 10 000, and age 34 takes off 600.
// The result is at least 500, also the answer for a row outside the table.
int32_t pedidosalario(const World& w, int jogador) {
    if (jogador < 0 || jogador >= static_cast<int>(w.jogadores.size())) return 500;
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    int64_t s = 400;
    if (w.timeValido(j.time)) {
        const time_& c = w.times[static_cast<size_t>(j.time)];
        const bool rica = ligarica(c.pais);
        switch (c.divisao) {
        case 1: s = rica ? 750 : 600; break;
        case 2: s = rica ? 550 : 500; break;
        case 3: s = rica ? 500 : 450; break;
        default: s = rica ? 450 : 400; break;
        }
        // The larger bound is tested first, so a club gets one of the two cash increases, not
        // both.
        if (c.caixa > paraMoeda(20000000))
            s += 100;
        else if (c.caixa > paraMoeda(10000000))
            s += 50;
        if (c.nivel > 20) s += 50;
    }
    static constexpr int kAjustePosicao[5] = {-70, -30, -40, 0, 50};
    if (j.posicao >= 0 && j.posicao <= 4) s += kAjustePosicao[j.posicao];

    int64_t salario = j.forca * s;
    if (j.idolo) salario += 250 * static_cast<int64_t>(j.forca);
    if (j.idade >= 32) salario -= 300 * static_cast<int64_t>(j.idade - 32);
    if (salario < 500) salario = 500;
    return static_cast<int32_t>(salario);
}

// Rebuilds one club's bill from the players instead of adjusting it, summing in 64 bits and
// limiting the total when it is stored.
void somasalarios(World& w, int time) {
    financa_* f = financa(w, time);
    if (!f) return;
    int64_t folha = 0;
    for (const int32_t p : jogadoresemjogo(w)) {
        // A player of a club in play is on that club's bill; only the
        // others (called up, or without a club) need the longer look.
        const int t = w.jogadores[static_cast<size_t>(p)].time;
        const bool dele = t == time || (!clubeemjogo(w, t) && clubefolha(w, p) == time);
        if (dele) folha += unidades(w.jogadores[static_cast<size_t>(p)].salario);
    }
    f->folha = limita32(folha);
}

// Does all bills in one pass over the players, using the club's row as the index. A club that pays
// nobody gets a bill of 0.
void somasalarios(World& w) {
    std::vector<int64_t> folhas(w.financas.size(), 0);
    for (const int32_t p : jogadoresemjogo(w)) {
        const int t = clubefolha(w, p);
        if (t >= 0 && static_cast<size_t>(t) < folhas.size())
            folhas[static_cast<size_t>(t)] += unidades(w.jogadores[static_cast<size_t>(p)].salario);
    }
    for (int t = 0; t < static_cast<int>(folhas.size()); ++t)
        if (financa_* f = financa(w, t)) f->folha = limita32(folhas[static_cast<size_t>(t)]);
}

namespace {

// The club's counts from its players (rows ascending).
void contaelencode(World& w, int time, const std::vector<int>& elenco) {
    // The total includes players whose position is outside 0 to 4, so it can exceed the sum of
    // porposicao.
    time_& c = w.times[static_cast<size_t>(time)];
    c.numjogadores = static_cast<int32_t>(elenco.size());
    for (int32_t& n : c.porposicao) n = 0;
    for (int p : elenco) {
        const jogador_& j = w.jogadores[static_cast<size_t>(p)];
        if (j.posicao >= 0 && j.posicao <= 4) c.porposicao[j.posicao] += 1;
    }
    contadisponiveis(w, time, elenco);
}

}  // namespace

void contaelenco(World& w, int time) {
    const int um[1] = {time};
    contaelencos(w, um);
}

void contaelencos(World& w, std::span<const int> times) {
    // The available players are counted among the club's squad.
    for (int t : times)
        if (w.timeValido(t)) contaelencode(w, t, elencoclube(w, t));
}

// Relies on numjogadores being up to date. A row that is no club counts as full, which keeps a
// caller from adding a player to it.
bool elencocheio(const World& w, int time) {
    if (!w.timeValido(time)) return true;
    int n = w.times[static_cast<size_t>(time)].numjogadores;
    // A called-up player stands in the national team's row until the
    // tournament ends and he goes back.
    for (const convocado_& c : w.convocados)
        if (c.timeorigem == time && w.jogadorValido(c.jogador)) {
            // Only a player now standing in a team that is not in play is added; one already back
            // at his club is in numjogadores and would count twice.
            const int t = w.jogadores[static_cast<size_t>(c.jogador)].time;
            if (w.timeValido(t) && !clubeemjogo(w, t)) ++n;
        }
    return n >= kMaxElenco;
}

void contratosemanas(World& w, int semanas, int jogador) {
    if (!w.jogadorValido(jogador)) return;
    jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    // Dates count in days, so 10 weeks end 70 days from today. Clearing avisocontrato goes with
    // every new end date here.
    j.contratoate = hoje(w) + 7.0 * semanas;
    j.avisocontrato = 0;
}

void contratomeses(World& w, int meses, int jogador) {
    if (!w.jogadorValido(jogador)) return;
    int ano, mes, dia;
    decodificadata(hoje(w), ano, mes, dia);
    // Months are counted from 0 so that the year carries by division, backwards too. From January,
    // -2 months gives total -2: one year back and month 11. From 31 January 2023, 13 months gives
    // February 2024, where the day is cut to 29.
    int total = (mes - 1) + meses;
    ano += total >= 0 ? total / 12 : -((11 - total) / 12);
    mes = ((total % 12) + 12) % 12 + 1;
    static constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int ultimo = kDiasMes[mes - 1];
    if (mes == 2 && ((ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0)) ultimo = 29;
    if (dia > ultimo) dia = ultimo;
    jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    j.contratoate = codificadata(ano, mes, dia);
    j.avisocontrato = 0;
}

// Gives a rank from position and function; rows, positions or functions outside the table give 0,
// as position 0 does.
int32_t ordemposicao(const World& w, int jogador) {
    if (jogador < 0 || jogador >= static_cast<int>(w.jogadores.size())) return 0;
    static constexpr int32_t kOrdem[5][3] = {
        {0, 0, 0}, {2, 3, 6}, {4, 5, 4}, {7, 8, 6}, {9, 10, 11}};
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    if (j.posicao < 0 || j.posicao > 4 || j.funcao < 0 || j.funcao > 2) return 0;
    return kOrdem[j.posicao][j.funcao];
}

void excedentesavenda(World& w, int time) {
    if (!w.timeValido(time) || w.times[static_cast<size_t>(time)].humano) return;
    excedentesavenda(w, time, elencoclube(w, time));
}

void excedentesavenda(World& w, int time, const std::vector<int>& jogadores) {
    if (!w.timeValido(time) || w.times[static_cast<size_t>(time)].humano) return;
    std::vector<int> elenco;
    // A list handed in by the caller may be out of date, so players of other clubs are dropped
    // here, along with those whose emprestado is 2 or more.
    for (int p : jogadores)
        if (w.jogadores[static_cast<size_t>(p)].time == time &&
            w.jogadores[static_cast<size_t>(p)].emprestado < 2)
            elenco.push_back(p);
    const int n = static_cast<int>(elenco.size());
    // The shuffle decides who is offered, since the loop below takes the first player who fits.
    for (int i = 0; i < n; ++i) std::swap(elenco[i], elenco[w.rng.Random(n - 1)]);

    // Per position: listed above this count; loan offer when a draw on 100
    // passes the bound and the player is weaker than the strength limit.
    struct Regra {
        int limite, sorteio, forca;
    };
    static constexpr Regra kRegras[5] = {
        {2, -1, 0}, {3, 30, 40}, {3, 30, 40}, {5, 40, 45}, {3, 30, 40}};
    const time_& c = w.times[static_cast<size_t>(time)];
    for (int pos = 0; pos < 5; ++pos) {
        // With a limit of 5, position 3 offers someone from the sixth player on. The count is not
        // lowered here, and the break below ends the search after one player, so a call marks at
        // most one per position.
        if (c.porposicao[pos] <= kRegras[pos].limite) continue;
        for (int p : elenco) {
            jogador_& j = w.jogadores[static_cast<size_t>(p)];
            if (j.posicao != pos || j.idolo || j.titular != 0) continue;
            j.avenda = 1;
            j.precovenda = j.passe;
            // Position 0 has a negative bound, so it makes no draw and no loan offer. For the
            // others the draw comes before the strength test; swapping them would change how many
            // random numbers are used.
            if (kRegras[pos].sorteio >= 0 && w.rng.Random(100) > kRegras[pos].sorteio &&
                j.forca < kRegras[pos].forca)
                j.emprestado = 1;
            break;
        }
    }
}

// Rebuilds the list from the avenda flags, so it has to run after they change. Players whose
// current team is not in play are left out even when marked.
void listaavenda(World& w) {
    w.jogadoresavenda.clear();
    for (const int32_t p : jogadoresemjogo(w)) {
        const jogador_& j = w.jogadores[static_cast<size_t>(p)];
        if (j.avenda && clubeemjogo(w, j.time)) w.jogadoresavenda.push_back({p, j.time, 1});
    }
}

}  // namespace vz
