#pragma once
// A small hand-made world for the economy tests: a calendar whose day d is
// 1 March 2011 + d - 1, clubs with finance rows, players with salaries and
// values, and the checks every economy test repeats (wage bills, money).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/values.h"
#include "shell/calendar_day_record.h"
#include "shell/callup_record.h"
#include "shell/club_record.h"
#include "shell/dates.h"
#include "shell/finance_record.h"
#include "shell/player_record.h"
#include "shell/world.h"

namespace vzclube {

using namespace vz;

struct Mundo {
    World w;

    explicit Mundo(int formato = 4, int dia = 10) {
        w.geral.formato = formato;
        w.geral.temporada = 1;
        w.geral.tipo = 1;
        w.geral.dia = dia;
        const double inicio = codificadata(2011, 3, 1);
        for (int d = 1; d <= 366; ++d) {
            w.calendario[d].data = inicio + d - 1;
            w.calendario[d].tipo = -1;
        }
        jogador_ vazio{};
        vazio.time = -1;
        w.jogadores.push_back(vazio);
    }

    double hoje() const { return w.calendario[w.geral.dia].data; }

    // A league club; returns its row.
    int clube(int pais = 29, int divisao = 1, int nivel = 15, bool humano = false,
              int64_t caixa = 10000000, int reputacao = 2) {
        time_ t{};
        t.pais = pais;
        t.divisao = divisao;
        t.nivel = nivel;
        t.humano = humano ? 1 : 0;
        t.caixa = paraMoeda(caixa);
        t.reputacao = reputacao;
        t.tecnico = -1;
        t.escalacao = -1;
        t.moral = 2;
        t.batedor = -1;
        w.times.push_back(t);
        w.financas.push_back(financa_{});
        w.geral.numtimes = static_cast<int>(w.times.size());
        return static_cast<int>(w.times.size()) - 1;
    }

    // A player; salary and value in whole units.
    int jogador(int time, int posicao = 3, int forca = 50, int idade = 25, int64_t salario = 1000,
                int64_t passe = 100000) {
        jogador_ j{};
        j.nome.setUtf8("Jog" + std::to_string(w.jogadores.size()));
        j.time = time;
        j.posicao = posicao;
        j.forca = forca;
        j.idade = idade;
        j.salario = paraMoeda(salario);
        j.passe = paraMoeda(passe);
        j.precovenda = j.passe;
        j.energia = 100;
        j.moral = 2;
        j.contratoate = hoje() - 1;
        j.nacionalidade = 29;
        w.jogadores.push_back(j);
        return static_cast<int>(w.jogadores.size()) - 1;
    }

    // n players of a position.
    std::vector<int> jogadores(int time, int posicao, int n, int forca = 50) {
        std::vector<int> v;
        for (int i = 0; i < n; ++i) v.push_back(jogador(time, posicao, forca));
        return v;
    }

    // Counts and wage bills of every club, as the world builder leaves them.
    void acerta() {
        for (int t = 0; t < static_cast<int>(w.times.size()); ++t) {
            contaelenco(w, t);
            somasalarios(w, t);
        }
    }

    jogador_& j(int p) { return w.jogadores[static_cast<size_t>(p)]; }
    time_& t(int c) { return w.times[static_cast<size_t>(c)]; }
    financa_& f(int c) { return w.financas[static_cast<size_t>(c)]; }

    int64_t caixatotal() const {
        int64_t s = 0;
        for (const time_& t : w.times) s += t.caixa;
        return s;
    }
};

// Every club's wage bill is the sum of its own players' salaries, rounded one
// by one (a called-up player counts for the club he came from).
inline ::testing::AssertionResult folhascorretas(const World& w) {
    for (int t = 0; t < w.numTimesEmJogo() && t < static_cast<int>(w.financas.size()); ++t) {
        int64_t soma = 0;
        for (size_t p = 1; p < w.jogadores.size(); ++p) {
            int dono = w.jogadores[p].time;
            for (const convocado_& c : w.convocados)
                if (c.jogador == static_cast<int>(p) && dono >= w.numTimesEmJogo())
                    dono = c.timeorigem;
            if (dono != t) continue;
            const int64_t s = w.jogadores[p].salario;
            int64_t u = s / 10000, r = s % 10000;
            if (r > 5000 || (r == 5000 && (u & 1))) ++u;
            soma += u;
        }
        if (soma != w.financas[static_cast<size_t>(t)].folha)
            return ::testing::AssertionFailure()
                   << "club " << t << ": folha " << w.financas[static_cast<size_t>(t)].folha
                   << ", salaries " << soma;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace vzclube
