// The round driver: creation of the round screen and its dispatch by kind,
// the clock tick of a shown batch, the batch loop with the quiet simulation,
// the state-by-state loop of the state championships, the counters advanced
// once every batch is played, the events shown on the rows, and the one entry
// point that plays a whole day without a window.
#include "round/round_driver.h"

#include <algorithm>

#include "club/player_life.h"
#include "matchday/matchday.h"
#include "round/round_day.h"
#include "season/fixtures.h"
#include "season/queries.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/event_record.h"
#include "shell/fixture_record.h"
#include "shell/friendly_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/main_record.h"
#include "shell/markup_text.h"
#include "shell/match_record.h"
#include "shell/match_report_record.h"
#include "shell/money_text.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/round_state_record.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"

namespace vz {

namespace {

bool humano(const World& w, int time) { return w.timeValido(time) && w.times[time].humano != 0; }

void tocasom(World& w, VisaoRodada& v, const char* alias) {
    if (!w.rodadaatual->semtela && w.geral.som) v.som(w, alias);
}

// What the creation of the round screen resets.
void reiniciarodada(World& w) {
    auto& r = *w.rodadaatual;
    limparodada(w);
    r.tempojogo = 1;
    r.jogoshumanos.clear();
    r.filapenaltis.clear();
    r.resultadopenaltis = -1;
    r.semtela = false;
    r.diarodada = w.geral.dia;
    r.descricaorodada.clear();
    r.legenda.clear();
    r.periodo = "1º tempo";
    r.divisaovista = 2;
    r.intervalorelogio = 1000;
    r.relogioligado = false;
    r.emtique = false;
    r.intervaloativo = false;
    r.fimdejogo = false;
    r.passo = 0;
}

// Half time: the live-match screens of the human matches, when asked.
void intervalo(World& w, VisaoRodada& v) {
    auto& r = *w.rodadaatual;
    r.intervaloativo = true;
    tocasom(w, v, "intervalo");
    if (w.geral.intervalo && w.geral.numhumanos > 0) {
        const std::vector<int32_t> jogos = r.jogoshumanos;
        for (int j : jogos) v.partidaaovivo(w, j, 1);
    }
    v.intervalo(w);
    r.tempojogo = 2;
    r.periodo = "2º tempo";
    r.intervaloativo = false;
}

// The clubs of the day's kind in which a human club takes part.
bool joga(const World& w, int time) {
    const geral_& g = w.geral;
    const double hoje = w.geral.dia >= 1 && w.geral.dia <= 366 ? w.calendario[g.dia].data : 0.0;
    switch (g.tipo) {
    case 0:
        for (const amistoso_& a : w.amistosos)
            if (!a.feito && a.data == hoje && (a.time1 == time || a.time2 == time)) return true;
        return false;
    case 5: {
        const int f = g.fasemundial;
        if (f < 1 || f > 3) return false;
        for (int k : {2 * f - 1, 2 * f}) {
            const chave_& c = w.chavesmundial[k];
            if (c.time1 == time || c.time2 == time) return true;
        }
        return false;
    }
    case 7:
    case 8:
    case 9: return w.timeValido(time) && w.times[time].natorneio;
    default:
        for (const partida_& p : w.partidas)
            if (!p.jogado && p.tipo == g.tipo && p.data == hoje &&
                (p.time1 == time || p.time2 == time))
                return true;
        return false;
    }
}

// The round is over. The day's matches are over and the players' growth has
// seen who played: the `jogou` marks (cleared here unless the day's close
// with the growth cleared them already) wait for the next day's lineups. Only a player in
// play ever takes part in a match.
void encerrarodada(World& w, VisaoRodada& v, bool zerajogou) {
    paralogio(w, v);
    if (zerajogou) limpajogou(w);
    w.rodadaatual->passo = static_cast<int32_t>(PassoRodada::fim);
    v.atualiza(w);
}

}  // namespace

// ---------------------------------------------------------------- clock --

void ligarelogio(World& w, VisaoRodada& v) {
    auto& r = *w.rodadaatual;
    r.relogioligado = true;
    r.passo = static_cast<int32_t>(PassoRodada::relogio);
    v.ligarelogio(w, r.intervalorelogio);
}

void paralogio(World& w, VisaoRodada& v) {
    w.rodadaatual->relogioligado = false;
    v.pararelogio(w);
}

void religarelogio(World& w, VisaoRodada& v) {
    const auto& r = *w.rodadaatual;
    // While a tick runs, its own end restarts the clock; the half-time pass
    // and the engine test go on by themselves.
    if (r.emtique || r.intervaloativo || r.testemotor) return;
    if (r.passo != static_cast<int32_t>(PassoRodada::relogio)) return;
    ligarelogio(w, v);
}

// ------------------------------------------------------- round screen --

PassoRodada criarodada(World& w, VisaoRodada& v) {
    reiniciarodada(w);
    auto& r = *w.rodadaatual;
    switch (w.geral.tipo) {
    case 0: montaamistosos(w, v); break;
    case 1:
    case 2:
    case 4:
    case 6: jogabloco(w, v); break;
    case 3: montaestadual(w, v); break;
    case 5: montamundial(w, v); break;
    case 7: montacopadomundo(w, v); break;
    case 8:
    case 9: montacopaselecoes(w, v); break;
    case 10: montarecopa(w, v); break;
    default: fecharodada(w, v); break;
    }
    if (w.geral.rapido) r.intervalorelogio = 1;
    return static_cast<PassoRodada>(r.passo);
}

PassoRodada relogio(World& w, VisaoRodada& v) {
    auto& r = *w.rodadaatual;
    const auto passo = static_cast<PassoRodada>(r.passo);
    // A tick never runs inside another, nor while the clock is stopped (a
    // dialog is open), nor after its batch has ended.
    if (r.emtique || !r.relogioligado || passo != PassoRodada::relogio) return passo;
    r.emtique = true;
    paralogio(w, v);
    if (r.tickrodada == 0) iniciabatch(w);
    const int t = ++r.tickrodada;
    if (t == 1) {
        r.tempojogo = 1;
        r.periodo = "1º tempo";
        r.fimdejogo = false;
    }
    const int n = std::min<int>(r.numjogos, static_cast<int>(w.jogosrodada.size()) - 1);
    // Each slot's goals, then its engine event, shown before the next slot
    // plays.
    struct Mostra final : OuvinteTick {
        VisaoRodada& v;
        explicit Mostra(VisaoRodada& visao) : v(visao) {}
        void lances(World& mundo, int, const std::vector<int>& gols, int evento) override {
            for (int e : gols) mostralance(mundo, v, e);
            if (evento >= 0) mostralance(mundo, v, evento);
        }
    } mostra(v);
    tickcomlances(w, t, n, mostra);
    if (t == 92) intervalo(w, v);
    // From the last tick the minute reads "Fim de Jogo", until the next
    // shown batch kicks off.
    if (t >= 190) r.fimdejogo = true;
    v.atualiza(w);
    if (t >= 190) {
        r.tickrodada = 0;
        fimrodada(w, v);
    } else {
        ligarelogio(w, v);
    }
    r.emtique = false;
    return static_cast<PassoRodada>(r.passo);
}

void jogabloco(World& w, VisaoRodada& v) {
    auto& r = *w.rodadaatual;
    geral_& g = w.geral;
    const int tipo = g.tipo;
    const int lotes = (tipo == 1 || tipo == 2) ? static_cast<int>(w.paises.size()) : 3;
    if (tipo == 2 && g.fasecopa == 1)
        while (w.loteatual < lotes && achajogo(w, w.loteatual, 2, 1) < 0) ++w.loteatual;
    const int seguido = tipo == 2 ? paismostracopa(w) : tipo == 1 ? paismostracamp(w) : -1;
    const int lote = w.loteatual;
    if (lote >= 0 && lote < lotes) {
        bool mostra = tipo == 4 || tipo == 6;
        if (!mostra) {
            const pais_& p = w.paises[lote];
            mostra = p.comhumano || p.mostrarjogos || seguido == lote;
        }
        if (!mostra) {
            limparodada(w);
            r.semtela = true;
            simularodada(w, v);
        } else {
            r.semtela = false;
            limparodada(w);
            r.tempojogo = 1;
            r.jogoshumanos.clear();
            montarodada(w, v, tipo);
            if (g.rapido) r.intervalorelogio = 1;
            iniciajogos(w, v);
        }
        return;
    }

    // Every batch is played: the day's counters move on.
    bool fechado = false;  // the day's `jogou` marks cleared already
    switch (tipo) {
    case 1:
        evoluiefechadia(w);
        fechado = true;
        g.rodada += 1;
        if (g.rodada == (g.formato == 4 ? 10 : 20)) {
            if (g.turno == 1) {
                g.turno = 2;
                g.rodada = 1;
            } else {
                w.ligaencerrada = 1;
            }
        }
        break;
    case 2:
        if (g.jogocopa == 1) {
            g.jogocopa = 2;
        } else {
            g.fasecopa += 1;
            g.jogocopa = 1;
        }
        break;
    case 4:
    case 6: {
        int32_t* c = tipo == 4 ? g.cont1 : g.cont2;
        if (c[1] > 3) {
            if (c[2] == 1) {
                c[2] = 2;
            } else {
                c[1] += 1;
                c[2] = 1;
            }
        } else {
            c[1] += 1;
            if (c[1] == 4 && c[0] == 1) {
                c[0] = 2;
                c[1] = 1;
            }
        }
        break;
    }
    default: break;
    }
    encerrarodada(w, v, !fechado);
}

void proximobloco(World& w, VisaoRodada& v) {
    w.loteatual += 1;
    jogabloco(w, v);
}

void simularodada(World& w, VisaoRodada& v) {
    montarodada(w, v, w.geral.tipo);
    simularodada(w);
    fimrodada(w, v);
}

void simulaestadual(World& w, VisaoRodada& v) {
    if (w.estadoatual >= 0 && w.estadoatual <= 26) w.estaduais[w.estadoatual].encerrado = 1;
    preparaestadual(w);
    simularodada(w);
    fimrodada(w, v);
}

void fimestadual(World& w, VisaoRodada& v) {
    auto& r = *w.rodadaatual;
    geral_& g = w.geral;
    paralogio(w, v);
    r.periodo = "Fim de jogo";
    if (w.estadoatual >= 0 && w.estadoatual <= 26 && r.numjogos >= 1 && g.turnoestadual == 2) {
        estadual_& e = w.estaduais[w.estadoatual];
        const jogos& s = w.jogosrodada[1];
        if (g.faseestadual == 6) {
            e.golsfinal[0] = s.gols2;
            e.golsfinal[1] = s.gols1;
        } else if (g.faseestadual == 7) {
            e.golsfinal[2] = s.gols1;
            e.golsfinal[3] = s.gols2;
        }
    }
    int proximo = -1;
    for (int e = 0; e <= 26 && proximo < 0; ++e)
        if (w.estaduais[e].ativo && !w.estaduais[e].encerrado) proximo = e;
    if (proximo < 0) {
        g.faseestadual += 1;
        if (g.turnoestadual == 1 && g.faseestadual == 6) {
            g.turnoestadual = 2;
            g.faseestadual = 1;
        }
        if (!humanoestadual(w)) {
            int escolhido = -1;
            for (int e : {25, 18, 10})
                if (escolhido < 0 && w.estaduais[e].ativo) escolhido = e;
            for (int e = 0; e <= 26 && escolhido < 0; ++e)
                if (w.estaduais[e].ativo) escolhido = e;
            if (escolhido >= 0) w.estadoatual = escolhido;
        }
        evoluiefechadia(w);
        encerrarodada(w, v, false);
        return;
    }
    w.estadoatual = proximo;
    r.tempojogo = 1;
    if (w.estaduais[proximo].comhumano) {
        r.semtela = false;
        limparodada(w);
        r.passo = static_cast<int32_t>(PassoRodada::novatela);
    } else {
        limparodada(w);
        r.semtela = true;
        simulaestadual(w, v);
    }
}

void fimamistosos(World& w, VisaoRodada& v) { fecharodada(w, v); }

void fecharodada(World& w, VisaoRodada& v) { encerrarodada(w, v, true); }

void addpenaltis(World& w, int jogo) { w.rodadaatual->filapenaltis.push_back(jogo); }

// ------------------------------------------------------------ the rows --

std::string textolance(const World& w, int evento) {
    if (evento < 0 || evento >= static_cast<int>(w.lancesrodada.size())) return {};
    const lance_& l = w.lancesrodada[evento];
    auto nome = [&](int p) {
        return escapamarkup(w.jogadorValido(p) ? w.jogadores[p].nome.utf8() : std::string());
    };
    std::string texto;
    if (l.tipo == 19 || l.tipo == 20)
        texto = "(" + nome(l.jogador) + ") " + nome(l.detalhe);
    else
        texto = nome(l.jogador);
    switch (l.tipo) {
    case 8: texto += " (contra)"; break;
    case 14: texto += " (de falta)"; break;
    case 15: texto += " (de penalti)"; break;
    case 16: texto += " (perdeu penalti)"; break;
    default: break;
    }
    std::string cor = "#DFDF00";
    if (l.tipo == 4 || l.tipo == 14 || l.tipo == 15 || l.tipo == 19) cor = "clwhite";
    if (l.tipo == 13) cor = l.detalhe == 1 ? "clyellow" : "clred";
    if (l.tipo == 18 || l.tipo == 20) cor = "clred";
    const bool casa = l.jogo >= 1 && l.jogo < static_cast<int>(w.jogosrodada.size()) &&
                      l.time == w.jogosrodada[l.jogo].time1;
    return "<FONT color=\"" + cor + "\"  size=\"11\" face=\"Arial\"><shad>" +
           (w.geral.negrito && casa ? "<b>" : "") + texto + " " +
           std::to_string(minutojogo(l.tick)) + "'" + "</shad></font>";
}

void mostralance(World& w, VisaoRodada& v, int evento) {
    if (evento < 0 || evento >= static_cast<int>(w.lancesrodada.size())) return;
    const lance_ l = w.lancesrodada[evento];
    if (l.jogo < 1 || l.jogo >= static_cast<int>(w.jogosrodada.size())) return;
    const jogos& s = w.jogosrodada[l.jogo];
    if (l.tipo == 4 || l.tipo == 8 || l.tipo == 14) {
        const int outro = l.time == s.time1 ? s.time2 : s.time1;
        if (humano(w, l.time))
            tocasom(w, v, "gol");
        else if (humano(w, outro))
            tocasom(w, v, "goladv");
    }
    v.mostralance(w, evento);
    // A human club's player sent off: the manager sees the match at once.
    if (!w.rodadaatual->semtela && l.tipo == 13 && (l.detalhe == 2 || l.detalhe == 3) &&
        humano(w, l.time)) {
        paralogio(w, v);
        tocasom(w, v, "expulsao");
        v.partidaaovivo(w, l.jogo, l.time == s.time1 ? 1 : 2);
    }
}

void abrejogo(World& w, VisaoRodada& v, int jogo) {
    if (jogo < 1 || jogo > w.rodadaatual->numjogos) return;
    paralogio(w, v);
    const jogos& s = w.jogosrodada[jogo];
    const int lado = humano(w, s.time2) && !humano(w, s.time1) ? 2 : 1;
    v.partidaaovivo(w, jogo, lado);
}

void teclarodada(World& w, VisaoRodada& v, TeclaRodada tecla) {
    auto& r = *w.rodadaatual;
    static const int velocidades[6] = {3000, 2000, 600, 300, 100, 50};
    switch (tecla) {
    case TeclaRodada::enter:
    case TeclaRodada::espaco:
        if (!r.jogoshumanos.empty()) abrejogo(w, v, r.jogoshumanos.front());
        break;
    case TeclaRodada::outra: break;
    default: w.geral.velocidade = velocidades[static_cast<int>(tecla) - 2]; break;
    }
    // After any key the clock runs at the chosen speed, also where the batch
    // ran at another (the 1 ms of fast mode).
    r.intervalorelogio = w.geral.velocidade;
    if (r.relogioligado) v.ligarelogio(w, r.intervalorelogio);
}

// ------------------------------------------------------ the entry point --

int jogarodada(World& w, VisaoRodada& v) {
    const size_t antes = w.sumulas.size();
    PassoRodada p = criarodada(w, v);
    // Bounded: a day is at most some thousands of ticks.
    for (long passos = 0; p != PassoRodada::fim && passos < 10000000; ++passos) {
        if (p == PassoRodada::relogio) {
            // Headless, the loop is the clock: nothing stays open to stop it.
            if (!w.rodadaatual->relogioligado) ligarelogio(w, v);
            p = relogio(w, v);
        } else if (p == PassoRodada::novatela)
            p = criarodada(w, v);
        else
            break;
    }
    return static_cast<int>(w.sumulas.size() - std::min(antes, w.sumulas.size()));
}

int jogarodada(World& w) {
    VisaoNula v;
    return jogarodada(w, v);
}

void primeirolote(World& w) {
    const int tipo = w.geral.tipo;
    w.loteatual = tipo == 4 || tipo == 6 ? 1 : 0;
    if (tipo != 3) return;
    w.estadoatual = 0;
    for (int e = 0; e <= 26; ++e) {
        if (w.estaduais[e].comhumano && w.estaduais[e].ativo) {
            w.estadoatual = e;
            break;
        }
    }
    if (w.estadoatual == 0 && w.estaduais[0].numgrupos == 0) {
        int escolhido = -1;
        for (int e : {25, 18, 10})
            if (escolhido < 0 && w.estaduais[e].ativo) escolhido = e;
        for (int e = 0; e <= 26 && escolhido < 0; ++e)
            if (w.estaduais[e].ativo) escolhido = e;
        if (escolhido >= 0) w.estadoatual = escolhido;
    }
}

void escalacoesautomaticas(World& w) {
    const geral_& g = w.geral;
    std::vector<int> humanos;
    if (g.tipo >= 7 && g.tipo <= 9) {
        for (int k = 0; k < std::clamp<int>(g.numselhumanas, 0, 6); ++k)
            humanos.push_back(g.selhumanas[k]);
    } else {
        for (int k = 1; k <= std::clamp<int>(g.numhumanos, 0, 6); ++k)
            humanos.push_back(g.humanos[k]);
    }
    for (int t : humanos)
        if (w.timeValido(t) && humano(w, t) && joga(w, t)) escalacaoia(w, t);
    escalacoesia(w);
}

}  // namespace vz
