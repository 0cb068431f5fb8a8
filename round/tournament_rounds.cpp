// National-team tournament rounds: the day's matches from the groups or the
// knockout slots, the end of a tournament day (scores, ties, shoot-outs, the
// next slots), the tournament's end, the Copa América and Eurocopa group end
// and the computer national teams' call-ups.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "career/archives.h"
#include "career/statistics.h"
#include "matchday/matchday.h"
#include "round/round_day.h"
#include "round/round_driver.h"
#include "season/pairings.h"
#include "season/queries.h"
#include "season/tournaments.h"
#include "shell/callup_record.h"
#include "shell/club_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/lookups.h"
#include "shell/main_record.h"
#include "shell/manager_record.h"
#include "shell/match_record.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/round_state_record.h"
#include "shell/sorting.h"
#include "shell/start_tables.h"
#include "shell/world.h"

namespace vz {

namespace {

// Plays the national-team tournaments, with fasetorneio as the state that ties everything
// together. montaselecoes turns groups or knockout slots into the day's matches; fimselecoes
// copies the scores back, raises the phase, settles level ties, fills the next knockout slots and
// closes the tournament after its last phase. fechagruposselecoes ranks the groups of kinds 8 and
// 9 and fills their first knockout slots once the phase is 4. The call-ups at the end move players
// from their clubs to the national teams and note where each came from.
int gruposdotipo(int tipo) { return tipo == 7 ? 8 : tipo == 8 ? 3 : tipo == 9 ? 4 : 0; }

// First slot of the phase's knockout round: World Cup phases 4..7, the other
// two tournaments phases 4..6; -1 in a group phase.
int primeirachave(int tipo, int fase) {
    // The value is an offset, one below the round's first slot, because callers add a match number
    // starting at 1. World Cup phase 5 gives 8, so its ties are slots 9 to 12.
    if (tipo == 7) {
        switch (fase) {
        case 4: return 0;
        case 5: return 8;
        case 6: return 12;
        case 7: return 14;
        default: return -1;
        }
    }
    switch (fase) {
    case 4: return 0;
    case 5: return 4;
    case 6: return 6;
    default: return -1;
    }
}

int jogosdafase(int tipo, int fase) {
    // Two matches for each group: 8 groups make 16, 3 make 6 and 4 make 8.
    if (fase >= 1 && fase <= 3) return tipo == 7 ? 16 : tipo == 8 ? 6 : 8;
    if (fase == 4) return tipo == 7 ? 8 : 4;
    if (fase == 5) return tipo == 7 ? 4 : 2;
    // Two matches are either the semi-finals or, in the last phase, the final and the third-place
    // match.
    if (fase == 6 || (fase == 7 && tipo == 7)) return 2;
    return 0;
}

// Needs vencedor to be set: anything other than time1 there makes time1 the loser.
int perdedor(const chave_& c) { return c.vencedor == c.time1 ? c.time2 : c.time1; }

void classifica(World& w, int tipo, int chave, int lado) {
    if (tipo == 7)
        classificacopadomundo(w, chave, lado);
    else
        classificaselecoes(w, chave, lado);
}

void montaselecoes(World& w, VisaoRodada& v) {
    auto& r = *w.rodadaatual;
    const geral_& g = w.geral;
    const int tipo = g.tipo;
    const int fase = g.fasetorneio;
    r.intervalorelogio = intervalorodada(w, humanoselecao(w));
    r.periodo = "1º tempo";
    const std::string nome = tipo == 7 ? "Copa do Mundo" : tipo == 8 ? "Copa América" : "Eurocopa";
    if (fase >= 1 && fase <= 3) {
        r.legenda = nome + " - " + std::to_string(fase) + "ª" + " rodada";
    } else {
        static const char* const mata[8] = {
            "", "", "", "", "Oitavas de final", "Quartas de final", "Semi-final", "Final"};
        // Kinds 8 and 9 have no round of sixteen, so their phase 4 must read the entry of World
        // Cup phase 5, "Quartas de final".
        const int indice = tipo == 7 ? fase : fase + 1;
        r.legenda = nome + " - " + (indice >= 4 && indice <= 7 ? mata[indice] : "");
    }

    const int campeonato = indicecompeticao(w, tipo, -1, -1, -1, -1);
    r.numjogos = 0;
    // A pairing with an invalid club takes no slot, and neither does one beyond the fortieth.
    auto poejogo = [&](int casa, int fora, int grupo) {
        if (!w.timeValido(casa) || !w.timeValido(fora) || r.numjogos >= 40) return;
        const int jogo = ++r.numjogos;
        jogos& s = w.jogosrodada[jogo];
        s.time1 = casa;
        s.time2 = fora;
        s.escalacao1 = w.times[casa].escalacao;
        s.escalacao2 = w.times[fora].escalacao;
        s.substituicoes[0] = s.substituicoes[1] = 3;
        s.campeonato = campeonato;
        s.partida = -1;
        marcajogohumano(w, jogo);
        // The slot number picks the city: a group's two matches follow each other, so one is odd
        // and the other even. Knockout matches, and all World Cup ones, go through cidadejogo.
        if ((tipo == 8 || tipo == 9) && fase <= 3)
            cidadegrupo(w, grupo, jogo);
        else
            defineestadio(w, jogo, cidadejogo(w, w.times[casa].grupo, jogo));
    };
    if (fase >= 1 && fase <= 3) {
        for (int grupo = 1; grupo <= gruposdotipo(tipo); ++grupo) {
            for (int k = 1; k <= 2; ++k) {
                // The pairing names places 1 to 4 within the group, not clubs; gruposelecao turns
                // them into teams.
                const Confronto c = confrontos4(fase, 1, k);
                if (c.casa < 1 || c.fora < 1) continue;
                poejogo(g.gruposelecao(grupo, c.casa), g.gruposelecao(grupo, c.fora), grupo);
            }
        }
    } else {
        const int f = primeirachave(tipo, fase);
        // Outside the knockout phases f is -1 and the loop does not run, leaving a day without
        // matches.
        for (int i = 1; f >= 0 && i <= jogosdafase(tipo, fase); ++i) {
            const chave_& c = w.chavesselecoes[f + i];
            poejogo(c.time1, c.time2, 0);
        }
    }
    v.atualiza(w);
    ligarelogio(w, v);
}

void fimselecoes(World& w, VisaoRodada& v) {
    auto& r = *w.rodadaatual;
    geral_& g = w.geral;
    const int tipo = g.tipo;
    paralogio(w, v);
    r.periodo = "Fim de jogo";
    // The phase just played is kept, with its offset and match count, because fasetorneio is
    // raised further down.
    const int fase = g.fasetorneio;
    const int f = primeirachave(tipo, fase);
    const int n = std::min(r.numjogos, jogosdafase(tipo, fase));
    if (f >= 0) {
        for (int i = 1; i <= n; ++i) {
            // Match slot i and knockout slot f + i are the same tie because montaselecoes placed
            // them in this order, which holds as long as each tie had both clubs.
            chave_& c = w.chavesselecoes[f + i];
            c.gols1 = w.jogosrodada[i].gols1;
            c.gols2 = w.jogosrodada[i].gols2;
            c.resultado.setUtf8(std::to_string(c.gols1) + "x" + std::to_string(c.gols2));
        }
    }
    // Must come before the shoot-outs, the filling of the next slots and the closing checks, since
    // they all read the raised phase.
    g.fasetorneio += 1;
    // Group days leave here: after phase 3 the value is 4. Nothing has to be settled in the
    // knockout slots yet.
    if (g.fasetorneio < 5 || f < 0) {
        fecharodada(w, v);
        return;
    }
    r.filapenaltis.clear();
    // Level ties are queued and settled after this loop, once the decided ones have gone through.
    for (int i = 1; i <= n; ++i) {
        const chave_& c = w.chavesselecoes[f + i];
        if (c.gols1 > c.gols2)
            classifica(w, tipo, f + i, 1);
        else if (c.gols2 > c.gols1)
            classifica(w, tipo, f + i, 2);
        else
            addpenaltis(w, f + i);
    }
    const bool penaltis = !r.filapenaltis.empty();
    for (int s : r.filapenaltis) {
        const chave_ c = w.chavesselecoes[s];
        // A shoot-out that was played has written the winner and the text into the slot already.
        // The code below handles 0, where it was not.
        if (disputacomtela(w, v, s, c.time1, c.time2) != 0) continue;
        const int a = 3 + w.rng.Random(7);
        const int b = 3 + w.rng.Random(7);
        // Turns two draws into a score one goal apart. Draws of 5 and 8 give 7-8, 6 and 4 give
        // 6-5, and equal draws of 6 give 6-5, so a tie between the draws favours the first team.
        const int g1 = b > a ? b - 1 : a;
        const int g2 = b > a ? b : a - 1;
        const int jogo = achapartida(w, c.time1, c.time2);
        if (jogo > 0) {
            w.jogosrodada[jogo].pordisputa = 1;
            w.jogosrodada[jogo].golsdisputa[0] = g1;
            w.jogosrodada[jogo].golsdisputa[1] = g2;
        }
        chave_& cc = w.chavesselecoes[s];
        std::string texto =
            cc.resultado.utf8() + ";" + "P:" + std::to_string(g1) + "x" + std::to_string(g2);
        if (texto.size() > 17) texto.resize(17);
        cc.resultado.setUtf8(texto);
        classifica(w, tipo, s, b > a ? 2 : 1);
    }
    // Needs each winner of the round, so it waits until the queued ties are settled.
    if (tipo == 7)
        chavecopadomundo(w);
    else
        finalselecoes(w);
    if (penaltis) {
        anotadisputas(w);
        r.periodo = "Desempate por Penaltis";
        v.atualiza(w);
        v.pausa(w, 3000);
    }
    // Called after each knockout day, but these act only when the phase has passed the
    // tournament's last.
    if (tipo == 7)
        encerracopadomundo(w);
    else if (tipo == 8)
        encerracopaamerica(w);
    else
        encerraeurocopa(w);
    fecharodada(w, v);
}

// final and terceiro are knockout slots whose winners must be known, since places 2 and 4 come
// from perdedor.
void encerra(World& w, int tipo, int final, int terceiro) {
    geral_& g = w.geral;
    g.torneioencerrado = 1;
    for (tecnico_& t : w.tecnicos) t.naselecao = 0;
    // Kinds 7, 8 and 9 use entries 0, 1 and 2.
    g.edicoes[tipo - 7] += 1;
    const chave_& f = w.chavesselecoes[final];
    const chave_& t = w.chavesselecoes[terceiro];
    addtitulo(w, tipo, f.vencedor, -1, -1, -1, -1, 1);
    addtitulo(w, tipo, perdedor(f), -1, -1, -1, -1, 2);
    addtitulo(w, tipo, t.vencedor, -1, -1, -1, -1, 3);
    addtitulo(w, tipo, perdedor(t), -1, -1, -1, -1, 4);
    const int campeao = f.vencedor;
    // A champion without a manager still gets its title but adds no champion entry.
    if (w.timeValido(campeao) && w.times[campeao].tecnico >= 0) {
        const int pais = paisdaselecao(w, campeao);
        addcampeao(w, g.tipo, pais, w.times[campeao].tecnico, -1, 1, pais);
    }
    premiaartilheiro(w, tipo, -1, -1, -1, -1);
    w.fimtorneio = 1;
}

}  // namespace

void montacopadomundo(World& w, VisaoRodada& v) { montaselecoes(w, v); }

void montacopaselecoes(World& w, VisaoRodada& v) { montaselecoes(w, v); }

std::string nomecidadegrupo(const World& w, int tipo, int grupo, int jogo) {
    const geral_& g = w.geral;
    const auto& cidades = tipo == 8 ? cidadescopaamerica : cidadeseurocopa;
    int par = -1;
    // Groups 1 and 3 share the host's first two cities; group 2, and group 4 in kind 9, share the
    // other two. Group 4 in kind 8 has none.
    if (grupo == 1 || grupo == 3) par = 0;
    if (grupo == 2 || (grupo == 4 && tipo == 9)) par = 2;
    const int base = 4 * (g.sede - 1);
    if (par < 0 || g.sede < 1) return {};
    // Odd matches take the first city of the pair. Kind 9, host 2, group 4, match 3 gives 4 + 2 +
    // 0 = 6, and match 4 gives 7.
    const int indice = base + par + (jogo % 2 == 1 ? 0 : 1);
    return indice < static_cast<int>(cidades.size()) ? std::string(cidades[indice]) : std::string();
}

void cidadegrupo(World& w, int grupo, int jogo) {
    defineestadio(w, jogo, nomecidadegrupo(w, w.geral.tipo, grupo, jogo));
}

// Follows the same choice as montaselecoes, but for a given kind and phase and without needing a
// match slot.
std::string localjogotorneio(const World& w, int tipo, int fase, int grupo, int jogo) {
    if ((tipo == 8 || tipo == 9) && fase <= 3) return nomecidadegrupo(w, tipo, grupo, jogo);
    return cidadejogo(w, tipo, fase, grupo, jogo);
}

void fimcopadomundo(World& w, VisaoRodada& v) { fimselecoes(w, v); }

void fimcopaselecoes(World& w, VisaoRodada& v) { fimselecoes(w, v); }

void chavecopadomundo(World& w) {
    auto& c = *w.chavesselecoes;
    auto poe = [&](int s, int a, int b) {
        c[s].time1 = a;
        c[s].time2 = b;
    };
    // The phase is the one about to be played. Slots 9 and 10 meet in slot 13, so the winners of
    // ties 1, 2, 5 and 6 form one half of the draw.
    switch (w.geral.fasetorneio) {
    case 5:
        poe(9, c[1].vencedor, c[2].vencedor);
        poe(10, c[5].vencedor, c[6].vencedor);
        poe(11, c[3].vencedor, c[4].vencedor);
        poe(12, c[7].vencedor, c[8].vencedor);
        break;
    case 6:
        poe(13, c[9].vencedor, c[10].vencedor);
        poe(14, c[11].vencedor, c[12].vencedor);
        break;
    case 7:
        // The final goes to 15 and the third-place match to 16, the numbers encerracopadomundo
        // relies on.
        poe(15, c[13].vencedor, c[14].vencedor);
        poe(16, perdedor(c[13]), perdedor(c[14]));
        break;
    default: break;
    }
}

void finalselecoes(World& w) {
    auto& c = *w.chavesselecoes;
    auto poe = [&](int s, int a, int b) {
        c[s].time1 = a;
        c[s].time2 = b;
    };
    switch (w.geral.fasetorneio) {
    case 5:
        poe(5, c[1].vencedor, c[2].vencedor);
        poe(6, c[3].vencedor, c[4].vencedor);
        break;
    case 6:
        // Slot 7 is the final and 8 the third-place match, as both closing functions below expect.
        poe(7, c[5].vencedor, c[6].vencedor);
        poe(8, perdedor(c[5]), perdedor(c[6]));
        break;
    default: break;
    }
}

void encerracopadomundo(World& w) {
    // 8 is one past the last phase, reached when fimselecoes raises it after the final.
    if (w.geral.fasetorneio == 8) encerra(w, 7, 15, 16);
}

void encerracopaamerica(World& w) {
    if (w.geral.fasetorneio == 7) encerra(w, 8, 7, 8);
}

void encerraeurocopa(World& w) {
    if (w.geral.fasetorneio == 7) encerra(w, 9, 7, 8);
}

void fechagruposselecoes(World& w, int tipo) {
    if (w.geral.fasetorneio != 4 || (tipo != 8 && tipo != 9)) return;
    struct Linha {
        int time, pontos, jogos, vitorias, empates, derrotas, pro, contra, saldo;
    };
    // Order is points, wins, goal difference, goals scored. Teams equal in all four keep their
    // order in the list, as both sorts are stable.
    auto compara = [](const Linha& a, const Linha& b) {
        if (a.pontos != b.pontos) return a.pontos > b.pontos;
        if (a.vitorias != b.vitorias) return a.vitorias > b.vitorias;
        if (a.saldo != b.saldo) return a.saldo > b.saldo;
        return a.pro > b.pro;
    };
    // Group g puts its winner in q[2g - 1] and its runner-up in q[2g]: group 2 fills 3 and 4.
    // Entry 0 is unused, and a place nobody fills stays -1.
    int q[9];
    std::fill(std::begin(q), std::end(q), -1);
    std::vector<Linha> terceiros;
    for (int grupo = 1; grupo <= gruposdotipo(tipo); ++grupo) {
        std::vector<Linha> linhas;
        for (int lugar = 1; lugar <= 4; ++lugar) {
            const int t = w.geral.gruposelecao(grupo, lugar);
            if (!w.timeValido(t)) continue;
            const time_& c = w.times[t];
            linhas.push_back({t, c.pontos[tipo], c.disputados[tipo], c.vitorias[tipo],
                              c.empates(tipo), c.derrotas[tipo], c.golspro[tipo],
                              c.golscontra[tipo], c.golspro[tipo] - c.golscontra[tipo]});
        }
        std::stable_sort(linhas.begin(), linhas.end(), compara);
        for (size_t i = 0; i < linhas.size(); ++i) {
            time_& c = w.times[linhas[i].time];
            c.classificacao[tipo] = static_cast<int32_t>(i) + 1;
            // Third and fourth are out for now; in kind 8 the two best thirds are put back below.
            if (i >= 2) c.natorneio = 0;
        }
        if (linhas.size() >= 1) q[2 * grupo - 1] = linhas[0].time;
        if (linhas.size() >= 2) q[2 * grupo] = linhas[1].time;
        if (linhas.size() >= 3) terceiros.push_back(linhas[2]);
    }
    // Three groups fill places 1 to 6, so the two best thirds take 7 and 8, which belong to group
    // 4 in kind 9.
    if (tipo == 8) {
        std::stable_sort(terceiros.begin(), terceiros.end(), compara);
        for (size_t i = 0; i < 2 && i < terceiros.size(); ++i) {
            q[7 + i] = terceiros[i].time;
            w.times[terceiros[i].time].natorneio = 1;
        }
    }
    auto poe = [&](int s, int a, int b) {
        chave_& c = w.chavesselecoes[s];
        c.time1 = a;
        c.time2 = b;
    };
    // Winner of group 1 against runner-up of group 2, and the reverse in tie 3. Ties 2 and 4 do
    // the same with groups 3 and 4, or with the best thirds in kind 8.
    poe(1, q[1], q[4]);
    poe(2, q[5], q[8]);
    poe(3, q[3], q[2]);
    poe(4, q[7], q[6]);
}

namespace {

struct Convocavel {
    int32_t jogador, forca, gols;
};

// The candidates of a country: its players at clubs in play (a retired or
// dead player, club -1, is none), ascending rows.
std::vector<Convocavel> convocaveis(const World& w, int pais) {
    const int emjogo = w.numTimesEmJogo();
    std::vector<Convocavel> candidatos;
    for (const int32_t p : jogadoresemjogo(w)) {
        const jogador_& j = w.jogadores[static_cast<size_t>(p)];
        if (j.nacionalidade != pais || j.time < 0 || j.time >= emjogo) continue;
        candidatos.push_back({p, j.forca, j.carreiragols});
    }
    return candidatos;
}

// The call-up of national team `time` from its country's candidates: the
// strongest (then the top scorers) up to the quota of each position and 25 in
// all; the team's own players wait without a club.
void convocade(World& w, int time, std::vector<Convocavel> candidatos) {
    // Both bounds are inclusive, hence the size less one.
    if (candidatos.size() > 1)
        ordenaregistros(candidatos.data(), 0, static_cast<int>(candidatos.size()) - 1,
                        [](const Convocavel& a, const Convocavel& b) {
                            if (a.forca != b.forca) return a.forca > b.forca ? -1 : 1;
                            if (a.gols != b.gols) return a.gols > b.gols ? -1 : 1;
                            return 0;
                        });
    // Indexed by position, 0 being the goalkeepers. The quotas add up to 25, so the overall limit
    // is reached just when each position is full.
    static const int cota[5] = {3, 4, 4, 8, 6};
    int contagem[5] = {};
    std::vector<int> escolhidos;
    for (const Convocavel& c : candidatos) {
        if (escolhidos.size() >= 25) break;
        const int pos = w.jogadores[c.jogador].posicao;
        // A full position is skipped, not the end of the search: a weaker player of another
        // position can still get in.
        if (pos < 0 || pos > 4 || contagem[pos] >= cota[pos]) continue;
        contagem[pos] += 1;
        escolhidos.push_back(c.jogador);
    }
    // Read before the chosen players arrive, so the squad sent away holds none of them.
    const std::vector<int32_t> proprios = elencoclube(w, time);
    for (const int32_t p : proprios) {
        w.convocados.push_back({p, time});
        w.jogadores[static_cast<size_t>(p)].time = -1;
    }
    for (int p : escolhidos) {
        // The old club is noted before it is overwritten; the convocados entry is what keeps it.
        w.convocados.push_back({p, w.jogadores[p].time});
        w.jogadores[p].time = time;
        mudouclube(w, p);
    }
}

}  // namespace

void convocaselecoes(World& w) {
    const int tipo = w.geral.tipo;
    struct Selecao {
        int time, pais;
    };
    std::vector<Selecao> selecoes;
    for (int grupo = 1; grupo <= gruposdotipo(tipo); ++grupo) {
        for (int lugar = 1; lugar <= 4; ++lugar) {
            const int t = w.geral.gruposelecao(grupo, lugar);
            // Teams run by a human are left out, so their call-up is not made here.
            if (!w.timeValido(t) || w.times[t].humano) continue;
            selecoes.push_back({t, paisdaselecao(w, t)});
        }
    }
    // The candidates of every country called, gathered in one pass: a
    // call-up moves only players of its own country (to its national team)
    // and the team's own players (none of them a candidate), so what one
    // country's call-up finds is as the calls before it left it. A country
    // called a second time looks again.
    int maiorpais = -1;
    for (const Selecao& s : selecoes) maiorpais = std::max(maiorpais, s.pais);
    // With no teams, or none with a country, maiorpais is -1 and the table is empty.
    std::vector<int> grupodopais(static_cast<size_t>(maiorpais + 1), -1);
    std::vector<std::vector<Convocavel>> grupos;
    for (const Selecao& s : selecoes)
        if (s.pais >= 0 && grupodopais[static_cast<size_t>(s.pais)] < 0) {
            grupodopais[static_cast<size_t>(s.pais)] = static_cast<int>(grupos.size());
            grupos.emplace_back();
        }
    const int emjogo = w.numTimesEmJogo();
    for (const int32_t p : jogadoresemjogo(w)) {
        const jogador_& j = w.jogadores[static_cast<size_t>(p)];
        if (j.nacionalidade < 0 || j.nacionalidade > maiorpais || j.time < 0 || j.time >= emjogo)
            continue;
        const int g = grupodopais[static_cast<size_t>(j.nacionalidade)];
        if (g >= 0) grupos[static_cast<size_t>(g)].push_back({p, j.forca, j.carreiragols});
    }
    const double hoje = datahoje(w);
    std::vector<bool> chamado(grupos.size(), false);
    for (const Selecao& s : selecoes) {
        const int g = s.pais >= 0 ? grupodopais[static_cast<size_t>(s.pais)] : -1;
        // A team without a country, or the second of one country, has no list left to use, since
        // the first call-up may have moved it away. It is checked and searched afresh.
        if (g < 0 || chamado[static_cast<size_t>(g)]) {
            if (selecaocompleta(w, s.pais)) convocaselecao(w, s.pais, s.time);
            continue;
        }
        chamado[static_cast<size_t>(g)] = true;
        // Complete: 18 outfield players and 2 goalkeepers fit to play.
        int linha = 0, goleiros = 0;
        for (const Convocavel& c : grupos[static_cast<size_t>(g)]) {
            const jogador_& j = w.jogadores[static_cast<size_t>(c.jogador)];
            // An injured player does not count towards the minimum, but he stays in the list
            // convocade picks from.
            if (j.contundidoate > hoje) continue;
            if (j.posicao == 0)
                ++goleiros;
            else
                ++linha;
        }
        // With 17 fit outfield players and 3 goalkeepers the team gets no call-up and keeps its
        // players.
        if (linha >= 18 && goleiros >= 2)
            convocade(w, s.time, std::move(grupos[static_cast<size_t>(g)]));
    }
    w.geral.convocacaofeita = 1;
}

// Does not check that the country has enough players; the loop above asks selecaocompleta first.
void convocaselecao(World& w, int pais, int time) {
    if (!w.timeValido(time)) return;
    convocade(w, time, convocaveis(w, pais));
}

}  // namespace vz
