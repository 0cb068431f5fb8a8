// The engine test form's work on two lineup rows: the quick model's tables,
// the rows and players put back after every run, no dialog asked when the
// runs go without them, and rows that do not exist refused, never read.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "matchday/rules/engine_test_rules.h"
#include "shell/club_record.h"
#include "shell/decisions.h"
#include "shell/lineup_record.h"
#include "shell/match_record.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/world.h"
#include "tests/support/round/fixture.h"

namespace {

using namespace vzrodada;

// The line of a difference in a table.
std::string linha(const std::string& tabela, int a) {
    const std::string inicio = std::to_string(a) + " ";
    size_t p = 0;
    while (p < tabela.size()) {
        const size_t fim = tabela.find("<br>", p);
        const std::string l = tabela.substr(p, fim - p);
        if (l.rfind(inicio, 0) == 0) return l;
        if (fim == std::string::npos) break;
        p = fim + 4;
    }
    return {};
}

// Counts the dialogs the engine asks for.
class Contadas : public HeadlessDecisions {
public:
    int perguntas = 0;
    RespostaContusao substitutocontusao(World& w, const PedidoContusao& p) override {
        ++perguntas;
        return HeadlessDecisions::substitutocontusao(w, p);
    }
    RespostaPenalti cobrancapenalti(World& w, const PedidoPenalti& p) override {
        ++perguntas;
        return HeadlessDecisions::cobrancapenalti(w, p);
    }
};

bool iguais(const World& a, const World& b, int linha) {
    return std::memcmp(&a.escalacoes[size_t(linha)], &b.escalacoes[size_t(linha)],
                       sizeof(escalacao_)) == 0;
}

}  // namespace

TEST(TesteMotor, TheQuickModelsTablesReadTheirPercentages) {
    struct Caso {
        TabelaTeste t;
        int a;
        const char* esperada;
    };
    for (const Caso& c : {Caso{TabelaTeste::casa, 30, "30 93 5 2 "},
                          Caso{TabelaTeste::casamatamata, 30, "30 97 5 0 "},
                          Caso{TabelaTeste::casa, 0, "0 46 29 25 "}}) {
        const std::string t = tabelapercentuais(c.t);
        EXPECT_EQ(linha(t, c.a), c.esperada) << c.a;
        EXPECT_EQ(linha(t, -30).empty(), false);
        size_t linhas = 0;
        for (size_t p = t.find("<br>"); p != std::string::npos; p = t.find("<br>", p + 1)) ++linhas;
        EXPECT_EQ(linhas, 61u);
    }
    const std::string neutro = tabelapercentuais(TabelaTeste::neutro);
    const percentuais_ p = percentuaisneutro(12);
    EXPECT_EQ(linha(neutro, 12), "12 " + std::to_string(p.casa) + " " + std::to_string(p.empate) +
                                     " " + std::to_string(p.fora) + " ");
}

TEST(TesteMotor, RunsPutTheRowsAndTheirPlayersBackAndAskNothingWithoutDialogs) {
    World w;
    criamundo(w, 2, 1);
    w.times[0].humano = w.times[1].humano = 1;  // both sides would be asked
    escalatodos(w);
    ASSERT_GE(w.escalacoes.size(), 2u);
    const World antes = w;
    Contadas d;
    w.decisoes = &d;

    // The running match is seen after every one of its 184 steps.
    int passos = 0;
    const ResultadoMotor r = testemotorcompleto(w, 0, 1, 40, true, [&](const jogos& s) {
        ++passos;
        EXPECT_EQ(placarteste(s), std::to_string(s.gols1) + " x " + std::to_string(s.gols2));
    });
    EXPECT_EQ(passos, 40 * 184);
    EXPECT_EQ(d.perguntas, 0);
    EXPECT_TRUE(w.rodadaatual->testemotor);  // the caller clears it
    EXPECT_NE(r.contagem.find("vitória time 1="), std::string::npos) << r.contagem;
    EXPECT_NE(r.lado[0].find("Cartoes t1=ca:"), std::string::npos) << r.lado[0];
    EXPECT_NE(r.lado[1].find("Contusao t2="), std::string::npos);
    EXPECT_NE(r.lado[0].find("Penaltys t1="), std::string::npos);
    EXPECT_NE(r.percentuais.find("empates="), std::string::npos);
    EXPECT_FALSE(r.passos.empty());
    // Forty matches: someone was booked or hurt, and it was all undone.
    EXPECT_TRUE(iguais(w, antes, 0));
    EXPECT_TRUE(iguais(w, antes, 1));
    for (size_t p = 1; p < w.jogadores.size(); ++p)
        EXPECT_EQ(std::memcmp(&w.jogadores[p], &antes.jogadores[p], sizeof(jogador_)), 0) << p;

    // The quick model's runs put them back too.
    const ResultadoRapido rapido = testerapido(w, 0, 1, 20);
    EXPECT_NE(rapido.contagem.find("vitória time 1="), std::string::npos);
    EXPECT_EQ(rapido.rating, mostrarating(w, 0, 1));
    EXPECT_TRUE(iguais(w, antes, 0));
    EXPECT_TRUE(iguais(w, antes, 1));

    // One row may play both sides.
    EXPECT_TRUE(linhasteste(w, 0, 0));
    testemotorcompleto(w, 0, 0, 3, true);
    EXPECT_TRUE(iguais(w, antes, 0));
}

// "Button1": every match's score, the totals and the nine counts of the
// step results, no more.
TEST(TesteMotor, TheZoneResolutionsMatchesAndCounts) {
    World w;
    criamundo(w, 2, 1);
    escalatodos(w);
    const ResultadoResolucao r = testeresolucao(w);
    size_t partidas = 0;
    for (size_t p = r.partidas.find("<br>"); p != std::string::npos;
         p = r.partidas.find("<br>", p + 1))
        ++partidas;
    EXPECT_EQ(partidas, 100u);
    EXPECT_EQ(r.partidas.find(' '), std::string::npos) << r.partidas;  // "2x1<br>"
    for (const char* texto :
         {"vitória time 1=", "vitória time 2=", "empates=", "Maior placar t1=", "Maior placar t2=",
          "gols time 1=", "gols time 2=", "chutes time 1=", "chutes time 2=", "perdeu bola=",
          "passou a bola=", "chute fora=", "chute certo=", "sofreu falta=", "sofreu penalty=",
          "escanteio=", "tiro meta=", "errou passe="})
        EXPECT_NE(r.totais.find(texto), std::string::npos) << texto;
    EXPECT_EQ(r.totais.find("zona vazia"), std::string::npos);
    EXPECT_EQ(r.totais.find("passes t"), std::string::npos);
}

TEST(TesteMotor, RowsThatDoNotExistAreRefusedNeverRead) {
    World w;
    criamundo(w, 2, 1);
    ASSERT_TRUE(w.escalacoes.empty());  // nobody has lined up yet
    EXPECT_TRUE(entradasteste(w).empty());
    EXPECT_FALSE(linhasteste(w, 0, 1));
    EXPECT_EQ(testeresolucao(w).partidas, "Não há escalações para o teste.<br>");
    EXPECT_EQ(testemotorcompleto(w, 0, 1, 3, true).contagem, "Escolha duas escalações.");
    EXPECT_FALSE(w.rodadaatual->testemotor);
    EXPECT_EQ(testerapido(w, 0, 1, 3).rating, "Escolha duas escalações.");
    EXPECT_EQ(mostrarating(w, -1, 0), "Escolha duas escalações.");
    restauralinhas(w, guardalinhas(w, 0, 1));  // nothing kept, nothing written
    escalatodos(w);
    EXPECT_FALSE(linhasteste(w, 0, int(w.escalacoes.size())));
    EXPECT_TRUE(linhasteste(w, 0, 1));
    EXPECT_EQ(entradasteste(w)[0], w.times[0].nome.utf8());
}
