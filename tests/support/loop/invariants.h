#pragma once
// What must hold after every day of a career: fixtures, league tables,
// squads, managers, money, loans and the statistics' indexes. Each broken
// rule is one line of text.
#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "career/statistics.h"
#include "season/fixtures.h"
#include "shell/club_record.h"
#include "shell/event_record.h"
#include "shell/fixture_record.h"
#include "shell/lineup_record.h"
#include "shell/loan_record.h"
#include "shell/manager_record.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/save_file.h"
#include "shell/world.h"

namespace vzt {

// `pontosperdidos`: {club, points} the league table lost to deaths this season.
// `resumo`: the world on the season summary, after the rollover: the ended
// season's events wait there for the continue button, which empties them
// (no save is made in between), and are left out of the loader's check.
// `carregado`: the day a saved career was loaded on: the match marks of a
// lineup chosen before the save stay as saved until the day's close (each
// club's new lineup clears its own).
inline std::vector<std::string> invariantes(const vz::World& w,
                                            const std::vector<std::pair<int, int>>& pontosperdidos,
                                            bool resumo = false, bool carregado = false) {
    using namespace vz;
    std::vector<std::string> erros;
    auto erro = [&](const std::string& s) {
        if (erros.size() < 20) erros.push_back(s);
    };
    const int emjogo = w.numTimesEmJogo();
    const int n = static_cast<int>(w.times.size());

    // No played fixture without its clubs; the league tables are the sums of
    // the played league fixtures.
    struct Soma {
        int j = 0, v = 0, e = 0, d = 0, gp = 0, gc = 0;
    };
    std::vector<Soma> soma(static_cast<size_t>(n));
    for (size_t i = 0; i < w.partidas.size(); ++i) {
        const partida_& p = w.partidas[i];
        if (!p.jogado) continue;
        if (p.time1 < 0 || p.time2 < 0 || p.time1 >= n || p.time2 >= n) {
            erro("played fixture " + std::to_string(i) + " of kind " + std::to_string(p.tipo) +
                 " without a club");
            continue;
        }
        if (p.tipo != 1) continue;
        Soma& a = soma[static_cast<size_t>(p.time1)];
        Soma& b = soma[static_cast<size_t>(p.time2)];
        ++a.j, ++b.j;
        a.gp += p.gols1, a.gc += p.gols2, b.gp += p.gols2, b.gc += p.gols1;
        if (p.gols1 > p.gols2)
            ++a.v, ++b.d;
        else if (p.gols1 < p.gols2)
            ++b.v, ++a.d;
        else
            ++a.e, ++b.e;
    }
    std::vector<int> perdidos(static_cast<size_t>(n), 0);
    for (const auto& [t, p] : pontosperdidos)
        if (t >= 0 && t < n) perdidos[static_cast<size_t>(t)] += p;
    for (int t = 0; t < std::min(w.geral.numtimes, n); ++t) {
        const time_& c = w.times[static_cast<size_t>(t)];
        const Soma& s = soma[static_cast<size_t>(t)];
        if (c.disputados[1] != s.j || c.vitorias[1] != s.v || c.derrotas[1] != s.d ||
            c.golspro[1] != s.gp || c.golscontra[1] != s.gc ||
            c.pontos[1] != 3 * s.v + s.e - perdidos[static_cast<size_t>(t)])
            erro("league table of " + c.nome.utf8() + " differs from its fixtures: " +
                 std::to_string(c.pontos[1]) + " pts " + std::to_string(c.disputados[1]) + " j / " +
                 std::to_string(3 * s.v + s.e) + " pts " + std::to_string(s.j) + " j");
    }

    // Every player of a club counted in its squad, squads within limits.
    std::vector<int> elenco(static_cast<size_t>(n), 0);
    for (size_t p = 1; p < w.jogadores.size(); ++p) {
        const int t = w.jogadores[p].time;
        if (t < -1 || t >= n)
            erro("player " + std::to_string(p) + " of club row " + std::to_string(t));
        if (t >= 0 && t < n) ++elenco[static_cast<size_t>(t)];
    }
    for (int t = 0; t < std::min(emjogo, n); ++t) {
        const time_& c = w.times[static_cast<size_t>(t)];
        if (c.numjogadores != elenco[static_cast<size_t>(t)])
            erro(c.nome.utf8() + " counts " + std::to_string(c.numjogadores) + " players, has " +
                 std::to_string(elenco[static_cast<size_t>(t)]));
        if (elenco[static_cast<size_t>(t)] > 28)
            erro(c.nome.utf8() + " has " + std::to_string(elenco[static_cast<size_t>(t)]) +
                 " players");
        // A club's manager points back at it. A club may stand with a
        // caretaker (-1): its manager was hired away as a human's successor
        // and nobody took over (a state club may reach the regional division so).
        if (c.tecnico != -1 &&
            (!w.tecnicoValido(c.tecnico) || w.tecnicos[static_cast<size_t>(c.tecnico)].time != t))
            erro(c.nome.utf8() + " has manager " + std::to_string(c.tecnico) + " who is elsewhere");
        // Money stays finite: far below the 64-bit range.
        if (c.caixa > paraMoeda(1000000000000LL) || c.caixa < -paraMoeda(1000000000000LL))
            erro(c.nome.utf8() + " has cash " + std::to_string(c.caixa));
    }
    for (size_t m = 0; m < w.tecnicos.size(); ++m) {
        // A row without a name is no manager yet (kept for a human to come).
        if (w.tecnicos[m].nome.empty()) continue;
        const int t = w.tecnicos[m].time;
        if (t >= 0 && t < emjogo && w.times[static_cast<size_t>(t)].tecnico != static_cast<int>(m))
            erro("manager " + std::to_string(m) + " thinks he manages " +
                 w.times[static_cast<size_t>(t)].nome.utf8());
    }

    // The lists the day's loops walk describe the table: the players in play
    // and each club's players are those a look at every row finds, and a row
    // out of play that the resets of every player pass over holds no mark.
    {
        const std::vector<int32_t>& emjogo_ = jogadoresemjogo(w);
        std::vector<bool> visto(w.jogadores.size(), false);
        for (const int32_t p : emjogo_) visto[static_cast<size_t>(p)] = true;
        for (const int32_t p : w.emjogo.marcados) visto[static_cast<size_t>(p)] = true;
        std::vector<std::vector<int32_t>> elencos(static_cast<size_t>(n));
        for (size_t p = 1; p < w.jogadores.size(); ++p) {
            const jogador_& j = w.jogadores[p];
            if (j.time >= 0 && j.time < n)
                elencos[static_cast<size_t>(j.time)].push_back(int32_t(p));
            if (j.time != -1 && !visto[p])
                erro("player " + std::to_string(p) + " of club row " + std::to_string(j.time) +
                     " is not in play");
            if (!visto[p] && (j.emcampo || j.auxjogo || j.energia != 100 || j.negociadoaux))
                erro("player " + std::to_string(p) + " out of play keeps a mark");
            // The day's close cleared every match mark with the lineups,
            // walking only the rows that could hold one.
            if (!carregado && w.escalacoes.empty() && (j.emcampo || j.auxjogo))
                erro("player " + std::to_string(p) + " keeps a match mark after the day");
        }
        for (int t = 0; t < n; ++t)
            if (elencoclube(w, t) != elencos[static_cast<size_t>(t)])
                erro("the list of club row " + std::to_string(t) + " holds " +
                     std::to_string(elencoclube(w, t).size()) + " players, the table " +
                     std::to_string(elencos[static_cast<size_t>(t)].size()));
    }

    // The day's preparation before the matches visits only its list: every
    // row with a club that it would change (a recent arrival, a strength or
    // an age out of bounds, a suspension, a third yellow card of any kind) is
    // on it, once the list stands for this season's table.
    {
        const indicejogadores_& ix = w.emjogo;
        if (!ix.refazerpreparo && ix.temporadapreparo == w.geral.temporada) {
            std::vector<bool> nalista(w.jogadores.size(), false);
            for (const int32_t p : ix.apreparar) {
                if (p < 1 || static_cast<size_t>(p) >= w.jogadores.size() || nalista[size_t(p)])
                    erro("the preparation's list holds row " + std::to_string(p) + " wrongly");
                else
                    nalista[static_cast<size_t>(p)] = true;
            }
            const size_t linhas = std::min(ix.linhaspreparo, w.jogadores.size());
            for (size_t p = 1; p < linhas; ++p) {
                const jogador_& j = w.jogadores[p];
                bool muda = j.recemchegado != 0 || j.forca < 1 || j.forca > 100 || j.idade < 16 ||
                            j.idade > 70;
                for (int k = 0; k < kNumTiposCampeonato; ++k)
                    muda = muda || j.suspensoes[k] > 0 || j.amarelos[k] > 2;
                if (j.time >= 0 && muda && !nalista[p])
                    erro("player " + std::to_string(p) + " is left out of the day's preparation");
                if (nalista[p] != (ix.napreparacao[p] != 0))
                    erro("player " + std::to_string(p) + " is marked apart from the list");
            }
        }
    }

    // The fixtures' index answers as a search through the list does: each
    // round's first fixture, each day's fixtures and a club's first of the day.
    {
        std::map<std::tuple<int, int, int>, int32_t> primeira;
        std::map<double, std::vector<int32_t>> pordata;
        for (size_t i = 0; i < w.partidas.size(); ++i) {
            const partida_& p = w.partidas[i];
            primeira.emplace(std::make_tuple(p.tipo, p.lote, p.rodada), int32_t(i));
            pordata[p.data].push_back(int32_t(i));
        }
        for (const auto& [k, i] : primeira) {
            const auto& [tipo, lote, rodada] = k;
            if (achajogo(w, lote, tipo, rodada) != i)
                erro("the first fixture of kind " + std::to_string(tipo) + ", batch " +
                     std::to_string(lote) + ", round " + std::to_string(rodada) + " is found at " +
                     std::to_string(achajogo(w, lote, tipo, rodada)) + ", the list holds it at " +
                     std::to_string(i));
        }
        if (achajogo(w, -7, 99, 0) != -1) erro("a fixture found for a round that has none");
        for (const auto& [d, linhas] : pordata) {
            if (partidasnadata(w, d) != linhas)
                erro("the fixtures dated " + std::to_string(d) + " are " +
                     std::to_string(partidasnadata(w, d).size()) + ", the list holds " +
                     std::to_string(linhas.size()));
            for (const int32_t i : linhas) {
                const partida_& p = w.partidas[static_cast<size_t>(i)];
                for (const int t : {p.time1, p.time2}) {
                    int32_t primeiro = -1;
                    for (const int32_t k : linhas)
                        if (w.partidas[size_t(k)].time1 == t || w.partidas[size_t(k)].time2 == t) {
                            primeiro = k;
                            break;
                        }
                    if (achajogodia(w, t, d) != primeiro)
                        erro("club row " + std::to_string(t) + "'s fixture dated " +
                             std::to_string(d) + " is found at " +
                             std::to_string(achajogodia(w, t, d)) + ", the list holds it at " +
                             std::to_string(primeiro));
                }
            }
        }
        if (!partidasnadata(w, -1).empty()) erro("fixtures found for a day that has none");
    }

    // The season statistics and the season's rows of the history are found
    // through their indexes where a search through each table finds them.
    if (!estatisticasindexadas(w))
        erro("an index of the statistics or of the history misses a row of its table");

    // No active loan for a player who has left the game or his borrower.
    for (const emprestimo_& e : w.emprestimos) {
        if (e.jogador == -1) continue;
        if (!w.jogadorValido(e.jogador)) {
            erro("loan of a player row " + std::to_string(e.jogador) + " that does not exist");
            continue;
        }
        const jogador_& j = w.jogadores[static_cast<size_t>(e.jogador)];
        if (j.time < 0 || j.time == e.dono || j.emprestado != 2)
            erro("loan of player " + std::to_string(e.jogador) + " who is at " +
                 std::to_string(j.time) + " (owner " + std::to_string(e.dono) + ")");
    }

    // Every value stays within the range the loader accepts: the game can
    // always load what it saves.
    std::string fora;
    if (resumo && !w.lances.empty()) {
        World semlances = w;
        semlances.lances.clear();
        fora = valorforadafaixa(semlances);
    } else {
        fora = valorforadafaixa(w);
    }
    if (!fora.empty()) erro("a value the loader refuses: " + fora);
    return erros;
}

}  // namespace vzt
