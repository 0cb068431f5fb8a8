#pragma once
// Small worlds for the career loop's tests: the round tests' clubs (full
// squads, managers, accounts, one country) with human managers on chosen
// clubs, and a decisions stub that records what the rules asked.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "loop/day_loop.h"
#include "loop/main_screen_rules.h"
#include "shell/club_record.h"
#include "shell/decisions.h"
#include "shell/manager_record.h"
#include "shell/player_record.h"
#include "shell/world.h"
#include "tests/support/round/fixture.h"
#include "tests/support/scripted_random.h"

namespace vzplay {

using namespace vz;
using vzt::sementepara;

// n clubs of Brazil in one division (or two), today calendar day 20 of the
// kind, with human managers on the clubs listed (slot 1 first).
inline void mundo(World& w, int n, int tipo, const std::vector<int>& humanos = {},
                  int divisoes = 1) {
    vzrodada::criamundo(w, n, tipo, 11u, 29, divisoes);
    w.geral.numhumanos = static_cast<int>(humanos.size());
    for (int k = 1; k <= 6; ++k) {
        w.geral.humanos[k] = -1;
        w.geral.tecnicoshumanos[k] = -1;
    }
    for (size_t k = 0; k < humanos.size(); ++k) {
        const int t = humanos[k];
        w.times[static_cast<size_t>(t)].humano = 1;
        w.tecnicos[static_cast<size_t>(t)].humano = 1;
        w.geral.humanos[static_cast<int>(k) + 1] = t;
        w.geral.tecnicoshumanos[static_cast<int>(k) + 1] = t;
    }
    w.geral.timeatual = humanos.empty() ? 0 : humanos[0];
}

// Answers chosen by a test; every notice is counted.
struct DecisoesTeste : HeadlessDecisions {
    std::function<RespostaSimNao(World&, int)> demissaopedida;
    std::function<RespostaConvite(World&, const PedidoConvite&)> convite;
    std::vector<PedidoCompraComputador> compras;
    std::vector<PedidoEmprestimoComputador> emprestimos;
    std::vector<int> falecidos;
    RespostaSimNao compracomputador(World&, const PedidoCompraComputador& p) override {
        compras.push_back(p);
        return {false, false};
    }
    RespostaSimNao emprestimocomputador(World&, const PedidoEmprestimoComputador& p) override {
        emprestimos.push_back(p);
        return {false, false};
    }
    std::vector<PedidoConvite> convites;
    int relatoriosestaduais = 0;
    RespostaSimNao confirmademissao(World& w, int time) override {
        return demissaopedida ? demissaopedida(w, time) : RespostaSimNao{};
    }
    RespostaConvite conviteselecao(World& w, const PedidoConvite& p) override {
        convites.push_back(p);
        return convite ? convite(w, p) : RespostaConvite{};
    }
    void falecimento(World&, int jogador) override { falecidos.push_back(jogador); }
    bool campeoesestaduais(World&, const RelatorioEstaduais&) override {
        ++relatoriosestaduais;
        return false;
    }
};

// The players of a club in row order.
inline std::vector<int> elenco(const World& w, int time) {
    std::vector<int> v;
    for (size_t p = 1; p < w.jogadores.size(); ++p)
        if (w.jogadores[p].time == time) v.push_back(static_cast<int>(p));
    return v;
}

}  // namespace vzplay
