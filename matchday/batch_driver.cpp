// The batch driver shared by the round screen (with display, one tick per
// clock interval) and the quiet simulation (a whole batch in one loop), and
// the core of the lineup screen's automatic lineup.
#include <algorithm>
#include <cstdio>

#include "matchday/batch_marks.h"
#include "matchday/lineup_marks.h"
#include "matchday/matchday.h"
#include "shell/club_record.h"
#include "shell/event_record.h"
#include "shell/fill_rows.h"
#include "shell/lineup_record.h"
#include "shell/lookups.h"
#include "shell/match_record.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/sorting.h"
#include "shell/world.h"

namespace vz {

void limparodada(World& w) {
    w.lancesrodada.clear();
    esvazialances(*w.rodadaatual);
    w.rodadaatual->amarelados.clear();
    esvaziagols(*w.rodadaatual);
    // The slots are cleared in place when they are all there already.
    if (w.jogosrodada.size() == 41)
        zeralinhas(w.jogosrodada.data(), 41);
    else
        w.jogosrodada.assign(41, jogos{});
    for (auto& e : w.rodadaatual->estadios) e.clear();
    w.rodadaatual->numjogos = 0;
    w.rodadaatual->tickrodada = 0;
    w.rodadaatual->linhaslote.tamanho = linhaslote_::kNenhuma;
}

void preparajogo(World& w, int jogo, int tipo, int partida, int timefora, int timecasa) {
    if (jogo < 1 || jogo > 40) return;
    if (static_cast<int>(w.jogosrodada.size()) < 41) w.jogosrodada.resize(41);
    w.rodadaatual->linhaslote.tamanho = linhaslote_::kNenhuma;
    jogos& s = w.jogosrodada[jogo];
    s.time1 = timecasa;
    s.time2 = timefora;
    s.divisao = w.timeValido(timecasa) ? w.times[timecasa].divisao : 0;
    s.escalacao1 = w.timeValido(timecasa) ? w.times[timecasa].escalacao : -1;
    s.escalacao2 = w.timeValido(timefora) ? w.times[timefora].escalacao : -1;
    s.substituicoes[0] = s.substituicoes[1] = 3;
    s.partida = partida;
    if (w.timeValido(timecasa)) {
        const time_& c = w.times[timecasa];
        s.campeonato = indicecompeticao(w, tipo, c.pais, c.divisao, c.estado, c.divestadual);
    } else {
        s.campeonato = 0;
    }
}

void iniciabatch(World& w) {
    auto& r = *w.rodadaatual;
    // The clock re-seed of a game in play happens here, once per batch; in
    // tests and the lab the policy keeps the seed.
    w.rng.Randomize();
    esvaziagols(r);
    r.tickrodada = 0;
    r.linhaslote.tamanho = linhaslote_::kNenhuma;
    const int n = std::min<int>(r.numjogos, static_cast<int>(w.jogosrodada.size()) - 1);
    for (int j = 1; j <= n; ++j) {
        jogos& s = w.jogosrodada[j];
        for (int lado = 1; lado <= 2; ++lado) {
            const int linha = lado == 1 ? s.escalacao1 : s.escalacao2;
            int32_t* jogadores = lado == 1 ? s.jogadores1 : s.jogadores2;
            int32_t* posicoes = lado == 1 ? s.posicoes1 : s.posicoes2;
            if (linha < 0 || linha >= static_cast<int>(w.escalacoes.size())) continue;
            escalacao_& e = w.escalacoes[linha];
            // A computer lineup left unread for a club without a match
            // today is read once a match takes it, before anything of the
            // batch reads its strengths.
            if (e.semleitura) {
                e.semleitura = 0;
                forcasetoresescalada(w, linha);
            }
            std::copy(e.titulares, e.titulares + 11, jogadores);
            std::copy(e.posicoes, e.posicoes + 11, posicoes);
        }
        predefineplacar(w, j);
    }
}

tiquejogo_ jogatickjogo(World& w, int tick, int jogo, bool semtela) {
    tiquejogo_ t;
    if (tick <= 182 || w.jogosrodada[jogo].tickfinal >= tick) t.evento = lancepartida(w, jogo);
    if (jogaagendados(w, tick, jogo, semtela)) t.gols = marcagols(w, tick, jogo);
    return t;
}

std::vector<int> jogatick(World& w, int tick) {
    std::vector<int> eventos;
    auto& r = *w.rodadaatual;
    r.tickrodada = tick;
    const int n = std::min<int>(r.numjogos, static_cast<int>(w.jogosrodada.size()) - 1);
    struct Lista final : OuvinteTick {
        std::vector<int>& eventos;
        explicit Lista(std::vector<int>& e) : eventos(e) {}
        void lances(World&, int, const std::vector<int>& gols, int evento) override {
            if (evento >= 0) eventos.push_back(evento);
            eventos.insert(eventos.end(), gols.begin(), gols.end());
        }
    } lista(eventos);
    tickcomlances(w, tick, n, lista);
    return eventos;
}

void simularodada(World& w) {
    iniciabatch(w);
    // As jogatick, tick by tick and slot by slot, without listing the events
    // nobody shows.
    auto& r = *w.rodadaatual;
    // The slots that score on each tick, looked up once: the schedule is
    // fixed at kick-off (looked up again should anything be scheduled).
    golsportick_ gols;
    montagolsportick(r, gols);
    // Nothing but the batch's ticks runs between them: the slots' lineups
    // are looked up once for all of them.
    linhaslote_ lote;
    // Nothing reads the goals' season statistics either: the statistics
    // hook counts them at the end, together.
    r.adiagols = r.contagolsadiados != nullptr;
    for (int t = 1; t <= 190; ++t) {
        r.tickrodada = t;
        const int n = std::min<int>(r.numjogos, static_cast<int>(w.jogosrodada.size()) - 1);
        if (r.golsindexados != r.golsagendados.size()) montagolsportick(r, gols);
        tickquieto(w, t, n, gols.slots[static_cast<size_t>(t)], lote);
    }
    r.adiagols = false;
    if (!r.golsadiados.empty()) r.contagolsadiados(w);
}

// ------------------------------------------------------ automatic lineup --

namespace {

struct candidatoauto_ {
    int32_t jogador, linha, forca, energia, lado, posicao, funcao, escolhido;
};

// Ascending on strength, then energy: the weakest candidate first.
int comparaforca(const candidatoauto_& a, const candidatoauto_& b) {
    if (a.forca != b.forca) return a.forca > b.forca ? 1 : -1;
    if (a.energia != b.energia) return a.energia > b.energia ? 1 : -1;
    return 0;
}

int melhorcandidato(std::vector<candidatoauto_>& candidatos, std::vector<linhaelenco_>& lista,
                    requisito_ req, int codigo) {
    for (const regrabusca_& r : regrasbusca(req, codigo, false)) {
        const int varreduras = r.umpasso ? 1 : 3;
        for (int v = 1; v <= varreduras; ++v) {
            for (int i = static_cast<int>(candidatos.size()) - 1; i >= 0; --i) {
                candidatoauto_& c = candidatos[i];
                if (c.escolhido != 0 || !aceitanabusca(r, req, v, c.posicao, c.lado, c.funcao))
                    continue;
                const int estado = req.funcao == 12 ? 2 : 1;
                c.escolhido = estado;
                if (c.linha >= 0 && c.linha < static_cast<int>(lista.size()))
                    lista[c.linha].estado = estado;
                return c.jogador;
            }
        }
    }
    return -1;
}

}  // namespace

bool escalacaoautomatica(World& w, std::vector<linhaelenco_>& lista, vaga_ (&vagas)[19],
                         int formacao, const char* arquivodebug) {
    if (formacao < 1 || formacao > 10) return true;
    for (auto& l : lista)
        if (l.estado >= 0 && l.estado <= 2) l.estado = 0;

    std::vector<candidatoauto_> candidatos;
    for (int i = 0; i < static_cast<int>(lista.size()); ++i) {
        const int p = lista[i].jogador;
        if (lista[i].estado == 3 || lista[i].estado == 4 || !w.jogadorValido(p)) continue;
        jogador_& j = w.jogadores[p];
        j.titular = 0;
        candidatos.push_back({p, i, j.forca, j.energia, j.lado, j.posicao, j.funcao, 0});
    }
    ordenaregistros(candidatos, 0, static_cast<int>(candidatos.size()) - 1, comparaforca);

    // The list of candidates goes to a debug file; a file that cannot be
    // written never stops the lineup.
    bool gravou = true;
    if (arquivodebug) {
        std::FILE* f = std::fopen(arquivodebug, "wb");
        if (!f) {
            gravou = false;
        } else {
            for (size_t i = 0; i < candidatos.size(); ++i) {
                const std::string linha = std::to_string(i) + " " +
                                          w.jogadores[candidatos[i].jogador].nome.str() + " " +
                                          std::to_string(candidatos[i].forca) + "\r\n";
                if (std::fwrite(linha.data(), 1, linha.size(), f) != linha.size()) gravou = false;
            }
            if (std::fclose(f) != 0) gravou = false;
        }
    }

    vagas[1].codigo = formacoescodigos[formacao - 1][0];
    for (int i = 2; i <= 11; ++i) vagas[i].codigo = formacoescodigos[formacao - 1][i - 1];
    for (int i = 12; i <= 18; ++i) vagas[i].codigo = 0;
    int proximobanco = 12;
    for (int i = 1; i <= 18; ++i) {
        int jogador;
        int codigo = -1;
        if (i <= 11) {
            codigo = vagas[i].codigo;
            jogador = codigo >= 1 && codigo <= 25
                          ? melhorcandidato(candidatos, lista, requisitosposicao[codigo], codigo)
                          : -1;
        } else {
            jogador = melhorcandidato(candidatos, lista, modelobanco[i - 12], -1);
        }
        vagas[i].jogador = -1;
        if (jogador > 0) {
            const int s = i <= 11 ? i : proximobanco++;
            vagas[s].jogador = jogador;
            vagas[s].codigo = codigo;
        }
    }
    return gravou;
}

}  // namespace vz
