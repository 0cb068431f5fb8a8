// Saved careers: the block layout against an independently written save, byte
// identical round trips, every refusal of a load (which never touches the
// game in memory), and saving through a temporary file.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>

#include "shell/callup_record.h"
#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/disk.h"
#include "shell/event_record.h"
#include "shell/finance_record.h"
#include "shell/friendly_record.h"
#include "shell/invitation_record.h"
#include "shell/kept_lineup_record.h"
#include "shell/loan_record.h"
#include "shell/main_record.h"
#include "shell/manager_record.h"
#include "shell/manager_season_record.h"
#include "shell/message_record.h"
#include "shell/player_record.h"
#include "shell/player_season_record.h"
#include "shell/players_in_play.h"
#include "shell/referee_record.h"
#include "shell/result_record.h"
#include "shell/sale_listing_record.h"
#include "shell/save_checks.h"
#include "shell/save_file.h"
#include "shell/scorer_record.h"
#include "shell/transfer_record.h"
#include "shell/world.h"
#include "tests/support/file_fixtures.h"
#include "tests/support/paths.h"

using namespace vz;
using vzt::Pasta;

namespace {

// A career the loader accepts: 20 clubs, 200 player rows, some archive rows.
World carreira() {
    World w;
    w.geral.versao = kVersaoFormato;
    w.geral.timeatual = 3;
    w.geral.tipo = 1;
    w.geral.temporada = 2;
    w.geral.dia = 35;
    w.geral.numtimes = 20;
    w.jogadores.resize(200);
    for (size_t k = 1; k < w.jogadores.size(); ++k) {
        w.jogadores[k].nome.setUtf8("Jogador " + std::to_string(k));
        w.jogadores[k].forca = static_cast<int32_t>(k % 100);
        w.jogadores[k].time = static_cast<int32_t>(k % 20);
    }
    w.times.resize(20);
    w.tecnicos.resize(20);
    w.financas.resize(20);
    for (int k = 0; k < 20; ++k) {
        w.times[k].nome.setUtf8("Clube " + std::to_string(k));
        w.times[k].tecnico = k;
        w.tecnicos[k].nome.setUtf8("Técnico " + std::to_string(k));
    }
    w.mensagens.push_back(mensagem_{});
    w.mensagens[0].time = 3;
    w.mensagens[0].data = 40500.0;
    w.mensagens[0].texto = 12;
    w.resultados.push_back({1, 2, 3, 0, 2, 1});
    w.convites.push_back({4, 5});
    w.precoingresso[4][4] = 30;
    return w;
}

std::string fixturesave(const Pasta& p, const std::string& nome, const std::string& opcoes = "") {
    std::string caminho = p / nome;
    EXPECT_EQ(vzt::fixture("save '" + caminho + "' --nomesave '" + nome + "' " + opcoes), 0);
    return caminho;
}

}  // namespace

TEST(ArquivoSave, EmptyCareerIs10736Bytes) {
    World w;
    std::vector<uint8_t> b = gravajogo(w);
    EXPECT_EQ(b.size(), kTamanhoSaveVazio);
    EXPECT_EQ(b.size(), 10736u);
    int32_t v;
    std::memcpy(&v, b.data(), 4);
    EXPECT_EQ(v, 1);
    // The fixed blocks carry their own row counts: 5, 16, 6 and 27.
    std::memcpy(&v, b.data() + 4 + 5352 + 4 * 4, 4);
    EXPECT_EQ(v, 5);
    std::memcpy(&v, b.data() + 4 + 5352 + 7 * 4 + 80, 4);
    EXPECT_EQ(v, 16);
}

TEST(ArquivoSave, IndependentFixtureLoadsExactlyAndResavesIdentically) {
    Pasta p;
    const std::string arquivo = fixturesave(p, "carreira.s11", "--tipo 7");
    World w;
    // The career in play had seen its first messages as read: the loaded
    // one's are all looked at again.
    w.mensagensvistas = {2, 2};
    int calendario = 0, avenda = 0;
    GanchosCarga g{[&](World&) { ++calendario; }, [&](World&) { ++avenda; }};
    ResultadoCarga r = carregajogo(w, p.caminho, "carreira.s11", g);
    ASSERT_EQ(r.resultado, Carregou::carregado) << r.mensagem;
    EXPECT_TRUE(r.torneio);
    EXPECT_EQ(calendario, 1);
    EXPECT_EQ(avenda, 1);
    EXPECT_EQ(w.telainicial, 1);
    EXPECT_EQ(w.contadorsalvar, 0);

    EXPECT_EQ(w.geral.versao, 11);
    EXPECT_EQ(w.geral.temporada, 3);
    EXPECT_EQ(w.geral.rodada, 5);
    EXPECT_EQ(w.geral.turno, 2);
    EXPECT_EQ(w.geral.velocidade, 600);
    EXPECT_EQ(w.geral.dia, 40);
    EXPECT_EQ(w.geral.numtimes, 18);
    EXPECT_EQ(w.geral.numextras, 2);
    EXPECT_EQ(w.geral.nomesave.utf8(), "carreira.s11");
    EXPECT_EQ(w.geral.nometecnico.utf8(), "Fulano de Tal");
    ASSERT_EQ(w.jogadores.size(), 200u);
    EXPECT_EQ(w.jogadores[17].nome.utf8(), "Jogador 17");
    EXPECT_EQ(w.jogadores[17].idade, 22);
    EXPECT_EQ(w.jogadores[17].nacionalidade, 29);
    EXPECT_EQ(w.jogadores[17].time, 17);
    EXPECT_EQ(w.jogadores[17].posicao, 2);
    EXPECT_EQ(w.jogadores[17].forca, 18);
    EXPECT_EQ(w.jogadores[17].salario, 1234567 * 17);
    EXPECT_EQ(w.jogadores[17].contundidoate, 40017.0);
    ASSERT_EQ(w.times.size(), 20u);
    EXPECT_EQ(w.times[19].nome.utf8(), "Time 19");
    EXPECT_EQ(w.times[19].estado, 19);
    EXPECT_EQ(w.times[19].caixa, -5 * 10000 * 19);
    EXPECT_EQ(w.tecnicos[5].nome.utf8(), "Técnico 5");
    EXPECT_EQ(w.tecnicos[5].timeanterior, -1);
    EXPECT_EQ(w.precoingresso[3][2], 32);
    EXPECT_EQ(w.precoingresso[0][1], 1);
    ASSERT_EQ(w.mensagens.size(), 2u);
    EXPECT_EQ(w.mensagens[1].time, 1);
    EXPECT_EQ(w.mensagens[1].data, 40101.0);
    EXPECT_EQ(w.mensagens[1].texto, 11);
    EXPECT_EQ(w.mensagens[1].valor, 9000);
    EXPECT_EQ(w.mensagens[1].lida, 1);
    EXPECT_TRUE(w.mensagensvistas.empty());
    ASSERT_EQ(w.convites.size(), 1u);
    EXPECT_EQ(w.convites[0].tecnico, 3);
    EXPECT_EQ(w.convites[0].time, 4);
    EXPECT_EQ(w.resultados.linhas(), 3u);
    EXPECT_EQ(w.campeonatos.size(), 5u);
    EXPECT_EQ(w.escalacoessalvas.size(), 1u);

    // Saving it back gives the same bytes.
    EXPECT_EQ(gravajogo(w), vzt::bytesde(arquivo));

    // The fixed blocks' stored counts are ignored on reading: a file that
    // stores 99 for each loads the same tables and saves the true counts.
    Pasta q;
    fixturesave(q, "carreira.s11", "--tipo 7 --fixed-count 99");
    World w2;
    ASSERT_EQ(carregajogo(w2, q.caminho, "carreira.s11").resultado, Carregou::carregado);
    EXPECT_EQ(gravajogo(w2), vzt::bytesde(arquivo));
}

TEST(ArquivoSave, SaveLoadSaveIsByteIdentical) {
    Pasta p;
    World w = carreira();
    w.geral.nomesave.setUtf8("minha carreira.s11");
    ASSERT_EQ(salvajogo(w, p / "sav").resultado, Salvou::salvo);
    const std::string arquivo = p / "sav/minha carreira.s11";
    std::vector<uint8_t> primeiro = vzt::bytesde(arquivo);
    EXPECT_EQ(w.geral.nometecnico.utf8(), "Técnico 3");
    EXPECT_EQ(w.geral.nometime.utf8(), "Clube 3");

    World lido;
    ASSERT_EQ(carregajogo(lido, p / "sav", "minha carreira.s11").resultado, Carregou::carregado);
    EXPECT_EQ(gravajogo(lido), primeiro);
    ASSERT_EQ(salvajogo(lido, p / "sav").resultado, Salvou::salvo);
    EXPECT_EQ(vzt::bytesde(arquivo), primeiro);
    // Nothing but the save is left in the folder.
    EXPECT_EQ(listasaves(p / "sav"), std::vector<std::string>{"minha carreira.s11"});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p / "sav"), {}), 1);
}

TEST(ArquivoSave, PreviewNamesDuringANationalTeamTournament) {
    World w = carreira();
    w.geral.tipo = 7;
    w.geral.selatual = 10;
    w.times[10].nome.setUtf8("Seleção Brasileira");
    w.times[3].nome.setUtf8("Alfa");
    nomesdosave(w);
    EXPECT_EQ(w.geral.nometime.utf8(), "Seleção Brasileira (Alfa)");
    w.times[10].nome.setUtf8("Uma Seleção Com Nome Longo");
    nomesdosave(w);
    EXPECT_EQ(w.geral.nometime.utf8(), "Uma Seleção Com Nome Long");  // 25 characters
    // A name that cannot be found leaves the field as it was.
    w.geral.selatual = 99;
    nomesdosave(w);
    EXPECT_EQ(w.geral.nometime.utf8(), "Uma Seleção Com Nome Long");
    w.geral.tipo = 10;
    nomesdosave(w);
    EXPECT_EQ(w.geral.nometime.utf8(), "Alfa");
    w.times[3].tecnico = -1;  // a caretaker
    w.geral.timeatual = 500;
    nomesdosave(w);
    EXPECT_EQ(w.geral.nometecnico.utf8(), "Técnico 3");
}

TEST(ArquivoSave, EveryRefusalLeavesTheGameUntouched) {
    Pasta p;
    struct Caso {
        const char* nome;
        std::string opcoes;
    } casos[] = {
        {"versao.s11", "--versao 10"},
        {"times.s11", "--times 19"},
        {"jogadores.s11", "--jogadores 199"},
        {"dia0.s11", "--dia 0"},
        {"dia367.s11", "--dia 367"},
        {"tipo.s11", "--tipo 11"},
        {"tiponeg.s11", "--tipo -2"},
        {"emjogo.s11", "--numtimes 19"},  // 19 + 2 extras > 20 clubs
        {"humanos.s11", "--numhumanos 7"},
        {"temporadaneg.s11", "--temporada -1"},
        {"ano10000.s11", "--temporada 7990"},  // the calendar's year would pass 9999
        {"temporadamax.s11", "--temporada 2147483647"},
        {"negativo.s11", "--conta convites=-1"},
        {"negativo2.s11", "--conta jogadores=-5"},
        {"grande.s11", "--conta mensagens=1000000"},
        {"enorme.s11", "--conta sumulas=2147483647"},
        {"vazio.s11", "--trunca 0"},
        {"tres.s11", "--trunca 3"},
        {"geral.s11", "--trunca 5355"},
        {"semcontagem.s11", "--trunca 5356"},
        {"meiobloco.s11", "--trunca 20000"},
        {"fixo.s11", "--trunca 75000"},
        {"ultimo.s11", "--trunca 87679"},
    };
    World atual = carreira();
    const std::vector<uint8_t> antes = gravajogo(atual);
    std::vector<std::string> linhas{"save '" + p / "inteiro.s11" + "' --nomesave inteiro.s11"};
    for (const Caso& c : casos) linhas.push_back("save '" + p / c.nome + "' " + c.opcoes);
    vzt::fixtures(linhas);
    for (const Caso& c : casos) {
        ResultadoCarga r = carregajogo(atual, p.caminho, c.nome);
        EXPECT_EQ(r.resultado, Carregou::invalido) << c.nome;
        EXPECT_EQ(r.mensagem, "Este arquivo não é válido ou está corrompido") << c.nome;
        EXPECT_EQ(gravajogo(atual), antes) << c.nome;
    }
    // The complete file is 87680 bytes and loads, and so do one of the last
    // season whose year is a date (9999) and one saved after the last day of
    // its season (kind -1: the season summary comes next).
    EXPECT_EQ(vzt::bytesde(p / "inteiro.s11").size(), 87680u);
    World outro;
    EXPECT_EQ(carregajogo(outro, p.caminho, "inteiro.s11").resultado, Carregou::carregado);
    vzt::fixtures({"save '" + p / "ano9999.s11" + "' --temporada 7989",
                   "save '" + p / "encerrada.s11" + "' --tipo -1 --dia 366"});
    EXPECT_EQ(carregajogo(outro, p.caminho, "ano9999.s11").resultado, Carregou::carregado);
    const ResultadoCarga encerrada = carregajogo(outro, p.caminho, "encerrada.s11");
    EXPECT_EQ(encerrada.resultado, Carregou::carregado);
    EXPECT_FALSE(encerrada.torneio);
    EXPECT_EQ(outro.geral.tipo, -1);

    // Every cut of a valid file is refused, never read past its end.
    std::vector<uint8_t> inteiro = vzt::bytesde(p / "inteiro.s11");
    for (size_t corte = 0; corte < inteiro.size(); corte += (corte < 6000 ? 97 : 1009)) {
        World w;
        EXPECT_FALSE(lejogo(std::vector<uint8_t>(inteiro.begin(), inteiro.begin() + corte), w))
            << corte;
    }
    // Bytes after the last block are ignored.
    inteiro.push_back(0xAB);
    World w;
    EXPECT_TRUE(lejogo(inteiro, w));

    // A file that cannot be opened, or a name that must not reach a path.
    for (const char* nome :
         {"nao-existe.s11", "../inteiro.s11", "a/b.s11", "..", "", "x\x02.s11"}) {
        ResultadoCarga r = carregajogo(atual, p.caminho, nome);
        EXPECT_EQ(r.resultado, Carregou::erroabrir) << nome;
        EXPECT_EQ(r.mensagem, "Erro ao carregar o arquivo");
    }
    EXPECT_EQ(gravajogo(atual), antes);
}

// A file whose structure is sound but whose values are outside the ranges
// the game gives them is refused, each field at the first value past its
// range (and at the extremes of int32); the last value within every range
// loads. Playing such a file would overflow the game's arithmetic.
TEST(ArquivoSave, ValuesOutsideTheirRangesAreRefused) {
    struct Caso {
        const char* campo;
        std::function<int32_t&(World&)> valor;
        int32_t minimo, maximo;
    };
    const Caso casos[] = {
        {"rodada", [](World& w) -> int32_t& { return w.geral.rodada; }, 0, 1000},
        {"turno", [](World& w) -> int32_t& { return w.geral.turno; }, 0, 1000},
        {"fasecopa", [](World& w) -> int32_t& { return w.geral.fasecopa; }, 0, 1000},
        {"rodadacopa", [](World& w) -> int32_t& { return w.geral.rodadacopa; }, 0, 1000},
        {"jogocopa", [](World& w) -> int32_t& { return w.geral.jogocopa; }, 0, 1000},
        {"faseestadual", [](World& w) -> int32_t& { return w.geral.faseestadual; }, 0, 1000},
        {"turnoestadual", [](World& w) -> int32_t& { return w.geral.turnoestadual; }, 0, 1000},
        {"fasemundial", [](World& w) -> int32_t& { return w.geral.fasemundial; }, 0, 1000},
        {"fasetorneio", [](World& w) -> int32_t& { return w.geral.fasetorneio; }, 0, 1000},
        {"rodadatorneio", [](World& w) -> int32_t& { return w.geral.rodadatorneio; }, 0, 1000},
        {"sede", [](World& w) -> int32_t& { return w.geral.sede; }, 0, 11},
        {"numselhumanas", [](World& w) -> int32_t& { return w.geral.numselhumanas; }, 0, 6},
        {"cont1 bloco", [](World& w) -> int32_t& { return w.geral.cont1[0]; }, 0, 1000},
        {"cont1 rodada", [](World& w) -> int32_t& { return w.geral.cont1[1]; }, 0, 1000},
        {"cont2 jogo", [](World& w) -> int32_t& { return w.geral.cont2[2]; }, 0, 1000},
        {"edicoes", [](World& w) -> int32_t& { return w.geral.edicoes[2]; }, 0, kTemporadaMaxima},
        {"precoingresso", [](World& w) -> int32_t& { return w.precoingresso[2][3]; }, 0, 100},
        {"estado", [](World& w) -> int32_t& { return w.times[7].estado; }, -1, 255},
        {"divisao", [](World& w) -> int32_t& { return w.times[19].divisao; }, 0, 5},
        {"ingresso", [](World& w) -> int32_t& { return w.times[0].ingresso[4]; }, 0, 100},
        {"capacidade", [](World& w) -> int32_t& { return w.times[5].capacidade[2]; }, 0, 1250000},
        // A level as far as the rules' arithmetic on it (a difference of two
        // clubs' levels) takes it.
        {"nivel", [](World& w) -> int32_t& { return w.times[3].nivel; }, -kNivelExtremo,
         kNivelExtremo},
        {"reputacao", [](World& w) -> int32_t& { return w.times[3].reputacao; }, 0, 5},
        {"confianca", [](World& w) -> int32_t& { return w.times[3].confianca; }, 0, 100},
        {"torcida", [](World& w) -> int32_t& { return w.times[12].torcida; }, 0, 100},
        {"pontos", [](World& w) -> int32_t& { return w.times[4].pontos[1]; }, -100000000,
         100000000},
        {"golscontra", [](World& w) -> int32_t& { return w.times[4].golscontra[9]; }, 0, 100000000},
        {"historico", [](World& w) -> int32_t& { return w.times[4].historico[3][2]; }, 0,
         100000000},
        {"prestigio", [](World& w) -> int32_t& { return w.times[4].prestigio; }, 0, 100000000},
        {"forca", [](World& w) -> int32_t& { return w.jogadores[9].forca; }, 0, 100},
        {"energia", [](World& w) -> int32_t& { return w.jogadores[9].energia; }, 0, 100},
        {"carreiragols", [](World& w) -> int32_t& { return w.jogadores[199].carreiragols; }, 0,
         100000000},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        for (int32_t v : {c.minimo, c.maximo}) {
            World w = carreira();
            c.valor(w) = v;
            World lido;
            EXPECT_TRUE(lejogo(gravajogo(w), lido)) << v;
        }
        for (int64_t v : {int64_t{c.minimo} - 1, int64_t{c.maximo} + 1, int64_t{INT32_MIN},
                          int64_t{INT32_MAX}}) {
            World w = carreira();
            c.valor(w) = static_cast<int32_t>(v);
            World lido;
            EXPECT_FALSE(lejogo(gravajogo(w), lido)) << v;
            EXPECT_NE(valorforadafaixa(w), "") << v;
        }
    }
    // Money: a club's cash a thousand billion units either way; a player's
    // wage, value and asking price what a 32-bit offer can pay.
    const struct {
        const char* campo;
        std::function<moeda&(World&)> valor;
        moeda minimo, maximo;
    } dinheiro[] = {
        {"caixa", [](World& w) -> moeda& { return w.times[3].caixa; },
         -paraMoeda(1'000'000'000'000LL), paraMoeda(1'000'000'000'000LL)},
        {"salario", [](World& w) -> moeda& { return w.jogadores[9].salario; }, 0,
         paraMoeda(INT32_MAX)},
        {"passe", [](World& w) -> moeda& { return w.jogadores[9].passe; }, 0, paraMoeda(INT32_MAX)},
        {"precovenda", [](World& w) -> moeda& { return w.jogadores[9].precovenda; }, 0,
         paraMoeda(INT32_MAX)},
    };
    for (const auto& d : dinheiro) {
        SCOPED_TRACE(d.campo);
        for (moeda v : {d.minimo, d.maximo}) {
            World w = carreira();
            d.valor(w) = v;
            World lido;
            EXPECT_TRUE(lejogo(gravajogo(w), lido)) << v;
        }
        for (moeda v : {d.minimo - 1, d.maximo + 1, INT64_MIN, INT64_MAX}) {
            World w = carreira();
            d.valor(w) = v;
            World lido;
            EXPECT_FALSE(lejogo(gravajogo(w), lido)) << v;
        }
    }
}

// The players' and the managers' seasons are read with the head before the
// first row of the season under way noted (where it ends, its latest season,
// its last owner), as a pass over it from the top notes them: a head of any
// length (none, inside the first block of rows, spanning blocks, the whole
// table), holding later seasons anywhere in it (first row, a full block, the
// row just before the season's first).
TEST(ArquivoSave, TheSeasonsHeadIsNotedAsAPassFromTheTopWould) {
    // A career of enough seasons for 20,000 managers' seasons of 20 clubs.
    const int32_t kTemporada = 20;
    const struct {
        const char* nome;
        size_t cabeca;                    // rows before the season's first (all: none of it)
        size_t linhas;                    // rows of the table
        std::vector<size_t> posteriores;  // head rows of a later season
    } casos[] = {
        {"no head", 0, 50, {}},
        {"short head", 7, 50, {3}},
        {"head spanning blocks", 20'000, 20'100, {0}},
        {"later season in a full block", 20'000, 20'100, {9'000}},
        {"later season just before", 20'000, 20'100, {19'999}},
        {"whole table", 20'003, 20'003, {5, 17'000}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        World w = carreira();
        w.geral.temporada = kTemporada;
        for (size_t r = 0; r < c.linhas; ++r) {
            const bool cabeca = r < c.cabeca;
            int32_t t = cabeca ? static_cast<int32_t>(r % 2) : kTemporada;
            if (std::find(c.posteriores.begin(), c.posteriores.end(), r) != c.posteriores.end())
                t = kTemporada + 1 + static_cast<int32_t>(r % 3);
            temporadajogador_ j{};
            j.jogador = static_cast<int32_t>(1 + r % 199);
            j.temporada = t;
            j.time = static_cast<int32_t>(r % 20);
            w.historicojogadores.push_back(j);
            temporadatecnico_ m{};
            m.tecnico = static_cast<int32_t>(r % 20);
            m.temporada = t;
            m.time = static_cast<int32_t>(r % 20);
            w.historicotecnicos.push_back(m);
        }
        World lido;
        ASSERT_TRUE(lejogo(gravajogo(w), lido));
        auto confere = [&](const indicelinhas_& ix, const auto& tabela, auto dono) {
            size_t r = 0;
            int32_t maior = tabela.empty() ? 0 : tabela[0].temporada;
            for (; r < tabela.size() && tabela[r].temporada != kTemporada; ++r)
                maior = std::max(maior, tabela[r].temporada);
            EXPECT_EQ(ix.linhas, r);
            if (r == 0) return;
            EXPECT_EQ(ix.maiortemporada, maior);
            EXPECT_EQ(ix.ultimadono, dono(tabela[r - 1]));
            EXPECT_EQ(ix.temporada, kTemporada);
        };
        confere(lido.indicehistoricojogadores, lido.historicojogadores,
                [](const temporadajogador_& t) { return t.jogador; });
        confere(lido.indicehistoricotecnicos, lido.historicotecnicos,
                [](const temporadatecnico_& t) { return t.tecnico; });
    }
}

// The loader reads only a regular file, and only one of a size a save can
// have: a device, a pipe or a folder is refused at once as a file that
// cannot be read, a huge file as an invalid one, before any of it is read.
// The archives' rows are checked block by block as they are read, their
// ranges counted from the players and clubs read before them: the last row
// and club are taken and one past them refused, in the first block of rows
// or a later one.
TEST(ArquivoSave, ArchiveRowsAreCheckedAsTheyAreReadAgainstTheTablesBeforeThem) {
    const struct {
        const char* campo;
        size_t linha;  // the row changed, of 12,000 history rows (about a block and a half)
        std::function<int32_t&(World&, size_t)> valor;
        int32_t minimo, maximo;  // the career has 200 player rows and 20 clubs
    } casos[] = {
        {"historicojogadores.time first block", 7,
         [](World& w, size_t r) -> int32_t& { return w.historicojogadores[r].time; }, -1, 19},
        {"historicojogadores.time later block", 11'000,
         [](World& w, size_t r) -> int32_t& { return w.historicojogadores[r].time; }, -1, 19},
        {"historicojogadores.jogador later block", 9'000,
         [](World& w, size_t r) -> int32_t& { return w.historicojogadores[r].jogador; }, -1, 199},
        {"resultados.time2", 0,
         [](World& w, size_t r) -> int32_t& { return w.resultados[r].time2; }, -1, 19},
    };
    auto comhistorico = [] {
        World w = carreira();
        w.historicojogadores.resize(12'000);
        for (size_t r = 0; r < w.historicojogadores.size(); ++r) {
            w.historicojogadores[r].jogador = static_cast<int32_t>(1 + r % 199);
            w.historicojogadores[r].time = static_cast<int32_t>(r % 20);
            w.historicojogadores[r].temporada = static_cast<int32_t>(r / 6'000);
        }
        return w;
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        for (int32_t v : {c.minimo, c.maximo}) {
            World w = comhistorico();
            c.valor(w, c.linha) = v;
            World lido;
            ASSERT_TRUE(lejogo(gravajogo(w), lido)) << v;
            EXPECT_EQ(c.valor(lido, c.linha), v);
        }
        for (int32_t v : {c.minimo - 1, c.maximo + 1}) {
            World w = comhistorico();
            c.valor(w, c.linha) = v;
            World lido;
            EXPECT_FALSE(lejogo(gravajogo(w), lido)) << v;
            EXPECT_NE(valorforadafaixa(w), "") << v;
        }
    }
}

// The tables whose rows are only int32 values (the long archives among them)
// are checked as they are read several rows at a time: a value just outside
// (or just inside) its range gives the same answer in every field of every
// row, in a run of any length (shorter than a group of rows, a whole number
// of groups, groups and a remainder), in vectors of either width.
TEST(ArquivoSave, EveryValueOfEveryRowOfTheIntegerTablesIsChecked) {
    const World w = carreira();
    auto sointeiros = [](const TabelaSalva& t) {
        for (const CampoSalvo& c : t.campos)
            if (c.tipo != TipoCampo::int32 || c.elementos != 1 || c.temoutra) return false;
        return t.campos.size() * 4 == t.tamanho;
    };
    std::vector<std::string> vistas;
    for (size_t k = 0; k < tabelassalvas().size(); ++k) {
        const TabelaSalva& t = tabelassalvas()[k];
        if (!conferivelaoler(k) || !sointeiros(t)) continue;
        SCOPED_TRACE(t.nome);
        vistas.push_back(t.nome);
        // Every row with each field at its least value.
        std::vector<int32_t> base(t.tamanho / 4);
        for (const CampoSalvo& c : t.campos)
            base[c.deslocamento / 4] = static_cast<int32_t>(valordolimite(c.minimo, w));
        for (size_t linhas = 1; linhas <= 9; ++linhas) {
            std::vector<int32_t> dados;
            for (size_t r = 0; r < linhas; ++r) dados.insert(dados.end(), base.begin(), base.end());
            ASSERT_TRUE(linhasdentro(k, w, dados.data(), linhas)) << linhas;
            for (size_t r = 0; r < linhas; ++r) {
                for (const CampoSalvo& c : t.campos) {
                    const int64_t minimo = valordolimite(c.minimo, w);
                    const int64_t maximo = valordolimite(c.maximo, w);
                    int32_t& valor = dados[r * base.size() + c.deslocamento / 4];
                    for (int64_t v : {minimo - 1, minimo, maximo, maximo + 1, int64_t{INT32_MIN},
                                      int64_t{INT32_MAX}}) {
                        if (v < INT32_MIN || v > INT32_MAX) continue;
                        valor = static_cast<int32_t>(v);
                        for (Vetorizacao vetores : {Vetorizacao::amaislarga, Vetorizacao::quatro})
                            EXPECT_EQ(linhasdentro(k, w, dados.data(), linhas, vetores),
                                      v >= minimo && v <= maximo)
                                << linhas << " rows, row " << r << ", " << c.nome << " " << v
                                << (vetores == Vetorizacao::quatro ? ", 4 lanes" : "");
                    }
                    valor = base[c.deslocamento / 4];
                }
            }
        }
    }
    for (const char* longa : {"resultados", "historicojogadores"})
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), longa), vistas.end()) << longa;
}

// The players' seasons before the season under way (the head a reader
// notes) are checked and their latest season taken in one pass: the rows are
// taken as linhasdentro takes them but for a season of the season under way
// or later, and the latest season is the one a look at every row finds,
// whatever row of a run of any length (shorter than a group of rows, whole
// groups, groups and a remainder) holds it. A value just outside any range,
// or a row of the season under way or later, says no and takes nothing.
TEST(ArquivoSave, ThePlayersSeasonsBeforeTheSeasonUnderWayAreCheckedAndTheirLatestTakenInOnePass) {
    const World w = carreira();  // 200 player rows, 20 clubs
    const size_t k = indicedatabela("historicojogadores");
    const TabelaSalva& t = tabelassalvas()[k];
    ASSERT_EQ(t.tamanho, sizeof(temporadajogador_));
    const int32_t kTemporada = 30;
    auto poe = [](std::vector<temporadajogador_>& d, size_t r, uint32_t deslocamento, int64_t v) {
        const auto x = static_cast<int32_t>(v);
        std::memcpy(reinterpret_cast<uint8_t*>(d.data() + r) + deslocamento, &x, 4);
    };
    for (size_t linhas = 1; linhas <= 9; ++linhas) {
        std::vector<temporadajogador_> base(linhas);
        for (size_t r = 0; r < linhas; ++r) {
            base[r].jogador = static_cast<int32_t>(1 + r);
            base[r].time = static_cast<int32_t>(r);
            base[r].temporada = static_cast<int32_t>(r % 3);
        }
        for (size_t r = 0; r < linhas; ++r) {
            SCOPED_TRACE(testing::Message() << linhas << " rows, row " << r);
            // The latest season in this row; a value taken before that is
            // later stays.
            for (int32_t ultima : {3, kTemporada - 1}) {
                auto d = base;
                d[r].temporada = ultima;
                int32_t maior = -1;
                ASSERT_TRUE(temporadasanteriores(w, d.data(), linhas, kTemporada, maior));
                EXPECT_EQ(maior, ultima);
                maior = kTemporada + 5;
                ASSERT_TRUE(temporadasanteriores(w, d.data(), linhas, kTemporada, maior));
                EXPECT_EQ(maior, kTemporada + 5);
            }
            for (const CampoSalvo& c : t.campos) {
                const bool temporada = std::string_view(c.nome) == "temporada";
                const int64_t minimo = valordolimite(c.minimo, w);
                const int64_t maximo = valordolimite(c.maximo, w);
                const int64_t antes = temporada ? kTemporada - 1 : maximo;
                for (int64_t v : {minimo - 1, minimo, antes, antes + 1, maximo, maximo + 1,
                                  int64_t{INT32_MIN}, int64_t{INT32_MAX}}) {
                    if (v < INT32_MIN || v > INT32_MAX) continue;
                    auto d = base;
                    poe(d, r, c.deslocamento, v);
                    int32_t maior = -7;
                    const bool sim = temporadasanteriores(w, d.data(), linhas, kTemporada, maior);
                    EXPECT_EQ(sim, v >= minimo && v <= antes) << c.nome << " " << v;
                    if (!sim) {
                        EXPECT_EQ(maior, -7) << c.nome << " " << v;
                    }
                    EXPECT_EQ(linhasdentro(k, w, d.data(), linhas), v >= minimo && v <= maximo)
                        << c.nome << " " << v;
                }
            }
        }
        // No season comes before the first; every season the game can hold
        // comes before one past the last.
        int32_t maior = -1;
        EXPECT_FALSE(temporadasanteriores(w, base.data(), linhas, 0, maior));
        EXPECT_TRUE(temporadasanteriores(w, base.data(), linhas, INT32_MAX, maior));
        auto d = base;
        d[linhas - 1].temporada = kTemporadaMaxima;
        EXPECT_TRUE(temporadasanteriores(w, d.data(), linhas, kTemporadaMaxima + 1, maior));
        EXPECT_EQ(maior, kTemporadaMaxima);
    }
}

// The players' rows are checked block by block as they are read, before the
// clubs: every range but the club's upper bound then, that one once the
// clubs are read. The last club row and the bounds of the other fields are
// taken and one past them refused, in the first block of rows or a later
// one, in a field of each kind.
TEST(ArquivoSave, PlayerRowsAreCheckedAsTheyAreReadTheirClubOnceTheClubsAreRead) {
    struct Caso {
        const char* campo;
        size_t linha;  // the row changed, of 2,000 player rows (about two blocks)
        std::function<void(jogador_&, bool dentro, bool minimo)> poe;
    };
    auto inteiro = [](int32_t jogador_::*c, int32_t minimo, int32_t maximo) {
        return [=](jogador_& j, bool dentro, bool embaixo) {
            j.*c = embaixo ? (dentro ? minimo : minimo - 1) : (dentro ? maximo : maximo + 1);
        };
    };
    const Caso casos[] = {
        {"time first block", 5, inteiro(&jogador_::time, -1, 19)},
        {"time later block", 1'500, inteiro(&jogador_::time, -1, 19)},
        {"time last row", 1'999, inteiro(&jogador_::time, -1, 19)},
        {"forca later block", 1'200, inteiro(&jogador_::forca, 0, 100)},
        {"suspensoes[10] first block", 7,
         [](jogador_& j, bool dentro, bool embaixo) {
             j.suspensoes[10] = embaixo ? (dentro ? 0 : -1) : (dentro ? 1'000 : 1'001);
         }},
        {"salario later block", 1'900,
         [](jogador_& j, bool dentro, bool embaixo) {
             const moeda maximo = moeda{INT32_MAX} * kMoedaEscala;
             j.salario = embaixo ? (dentro ? 0 : -1) : (dentro ? maximo : maximo + 1);
         }},
        {"contratoate later block", 1'000,
         [](jogador_& j, bool dentro, bool embaixo) {
             j.contratoate = embaixo ? (dentro ? 0.0 : -0.5) : (dentro ? 3'000'000.0 : NAN);
         }},
        {"evolucao first block", 0,
         [](jogador_& j, bool dentro, bool embaixo) {
             j.evolucao = embaixo ? (dentro ? -1e9f : -2e9f) : (dentro ? 1e9f : INFINITY);
         }},
    };
    auto comjogadores = [] {
        World w = carreira();
        w.jogadores.resize(2'000);
        for (size_t k = 200; k < w.jogadores.size(); ++k) {
            w.jogadores[k] = w.jogadores[1 + k % 199];
            w.jogadores[k].time = static_cast<int32_t>(k % 20);
        }
        return w;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        for (bool embaixo : {true, false}) {
            World w = comjogadores();
            c.poe(w.jogadores[c.linha], true, embaixo);
            World lido;
            ASSERT_TRUE(lejogo(gravajogo(w), lido)) << embaixo;
            EXPECT_EQ(gravajogo(lido), gravajogo(w));
        }
        for (bool embaixo : {true, false}) {
            World w = comjogadores();
            c.poe(w.jogadores[c.linha], false, embaixo);
            World lido;
            EXPECT_FALSE(lejogo(gravajogo(w), lido)) << embaixo;
            EXPECT_NE(valorforadafaixa(w), "") << embaixo;
        }
    }
}

// The tables of mixed fields checked as they are read (the players among
// them, but for their club's upper bound) compare their int32 values several
// rows at a time and the others one by one: a value just outside (or just
// inside) its range, or either of its ranges, gives the same answer in every
// element of every field of every row, in a run of any length (shorter than
// a group of rows, whole groups, groups and a remainder: a group is up to 8
// rows of a table in vectors of 8 lanes), in vectors of either width.
TEST(ArquivoSave, EveryValueOfEveryRowOfTheMixedTablesIsChecked) {
    const World w = carreira();
    const size_t kJogadores = indicedatabela("jogadores");
    auto poe = [](uint8_t* p, TipoCampo t, double v) {
        if (t == TipoCampo::byte) *p = static_cast<uint8_t>(v);
        if (t == TipoCampo::int32) {
            const auto x = static_cast<int32_t>(v);
            std::memcpy(p, &x, 4);
        }
        if (t == TipoCampo::moeda) {
            const auto x = static_cast<int64_t>(v);
            std::memcpy(p, &x, 8);
        }
        if (t == TipoCampo::data) std::memcpy(p, &v, 8);
        if (t == TipoCampo::real) {
            const auto x = static_cast<float>(v);
            std::memcpy(p, &x, 4);
        }
    };
    // What the field can hold: an integer type's values, any double for the others.
    auto cabe = [](TipoCampo t, double v) {
        if (t == TipoCampo::byte) return v >= 0 && v <= 255 && v == std::floor(v);
        if (t == TipoCampo::int32) return v >= INT32_MIN && v <= INT32_MAX && v == std::floor(v);
        if (t == TipoCampo::moeda) return v >= -9e18 && v <= 9e18 && v == std::floor(v);
        if (t == TipoCampo::real)
            return std::isnan(v) || static_cast<double>(static_cast<float>(v)) == v;
        return true;
    };
    std::vector<std::string> vistas;
    for (size_t k = 0; k < tabelassalvas().size(); ++k) {
        const TabelaSalva& t = tabelassalvas()[k];
        const bool jogadores = k == kJogadores;
        bool sointeiros = t.campos.size() * 4 == t.tamanho;
        for (const CampoSalvo& c : t.campos)
            sointeiros &= c.tipo == TipoCampo::int32 && c.elementos == 1 && !c.temoutra;
        if (!jogadores && (!conferivelaoler(k) || sointeiros)) continue;
        SCOPED_TRACE(t.nome);
        vistas.push_back(t.nome);
        auto faixa = [&](const CampoSalvo& c, bool outra) {
            int64_t minimo = valordolimite(outra ? c.outrominimo : c.minimo, w);
            int64_t maximo = valordolimite(outra ? c.outromaximo : c.maximo, w);
            // The club's upper bound waits for the clubs.
            if (jogadores && std::string_view(c.nome) == "time") maximo = INT32_MAX;
            return std::pair<double, double>(static_cast<double>(minimo),
                                             static_cast<double>(maximo));
        };
        auto comfaixa = [](const CampoSalvo& c) {
            return c.tipo != TipoCampo::texto && c.tipo != TipoCampo::reservado;
        };
        // A row with each field at a value within its range (0 where it can).
        std::vector<uint8_t> base(t.tamanho);
        for (const CampoSalvo& c : t.campos) {
            if (!comfaixa(c)) continue;
            const auto [minimo, maximo] = faixa(c, false);
            for (uint32_t e = 0; e < c.elementos; ++e)
                poe(base.data() + c.deslocamento + e * largura(c.tipo), c.tipo,
                    std::clamp(0.0, minimo, maximo));
        }
        auto confere = [&](const std::vector<uint8_t>& dados, size_t linhas, Vetorizacao vetores) {
            if (!jogadores) return linhasdentro(k, w, dados.data(), linhas, vetores);
            int32_t maior = INT32_MIN;
            const bool ok = jogadoresdentro(dados.data(), linhas, maior, vetores);
            int32_t esperado = INT32_MIN;
            for (size_t r = 0; r < linhas; ++r) {
                int32_t clube;
                std::memcpy(&clube, dados.data() + r * t.tamanho + offsetof(jogador_, time), 4);
                esperado = std::max(esperado, clube);
            }
            EXPECT_EQ(maior, esperado);
            return ok;
        };
        for (size_t linhas = 1; linhas <= 9; ++linhas) {
            std::vector<uint8_t> dados;
            for (size_t r = 0; r < linhas; ++r) dados.insert(dados.end(), base.begin(), base.end());
            ASSERT_TRUE(confere(dados, linhas, Vetorizacao::amaislarga)) << linhas;
            ASSERT_TRUE(confere(dados, linhas, Vetorizacao::quatro)) << linhas;
            for (size_t r = 0; r < linhas; ++r) {
                for (const CampoSalvo& c : t.campos) {
                    if (!comfaixa(c)) continue;
                    const auto [minimo, maximo] = faixa(c, false);
                    const auto [outrominimo, outromaximo] = faixa(c, true);
                    std::vector<double> valores = {minimo - 1, minimo,    maximo, maximo + 1,
                                                   INT32_MIN,  INT32_MAX, NAN,    INFINITY};
                    if (c.temoutra)
                        valores.insert(valores.end(), {outrominimo - 1, outrominimo, outromaximo,
                                                       outromaximo + 1});
                    for (uint32_t e = 0; e < c.elementos; ++e) {
                        uint8_t* p =
                            dados.data() + r * t.tamanho + c.deslocamento + e * largura(c.tipo);
                        for (double v : valores) {
                            if (!cabe(c.tipo, v)) continue;
                            poe(p, c.tipo, v);
                            const bool dentro =
                                (v >= minimo && v <= maximo) ||
                                (c.temoutra && v >= outrominimo && v <= outromaximo);
                            for (Vetorizacao vetores :
                                 {Vetorizacao::amaislarga, Vetorizacao::quatro})
                                EXPECT_EQ(confere(dados, linhas, vetores), dentro)
                                    << linhas << " rows, row " << r << ", " << c.nome << "[" << e
                                    << "] " << v
                                    << (vetores == Vetorizacao::quatro ? ", 4 lanes" : "");
                        }
                        std::memcpy(p, base.data() + c.deslocamento + e * largura(c.tipo),
                                    largura(c.tipo));
                    }
                }
            }
        }
    }
    for (const char* mista : {"jogadores", "historicotransferencias", "mensagens"})
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), mista), vistas.end()) << mista;
}

TEST(ArquivoSave, OnlyARegularFileOfASaveSizeIsRead) {
    Pasta p;
    std::filesystem::create_symlink("/dev/zero", p / "zero.s11");
    ASSERT_EQ(::mkfifo((p / "cano.s11").c_str(), 0644), 0);
    std::filesystem::create_directory(p / "pasta.s11");
    vzt::gravabytes(p / "enorme.s11", {});
    std::filesystem::resize_file(p / "enorme.s11", uintmax_t{2} << 30);  // sparse
    struct Caso {
        const char* nome;
        Carregou resultado;
        const char* mensagem;
    } casos[] = {
        {"zero.s11", Carregou::erroabrir, "Erro ao carregar o arquivo"},
        {"cano.s11", Carregou::erroabrir, "Erro ao carregar o arquivo"},
        {"pasta.s11", Carregou::erroabrir, "Erro ao carregar o arquivo"},
        {"enorme.s11", Carregou::invalido, "Este arquivo não é válido ou está corrompido"},
    };
    World atual = carreira();
    const std::vector<uint8_t> antes = gravajogo(atual);
    vzt::LimiteDeTempo limite(20);
    for (const Caso& c : casos) {
        ResultadoCarga r = carregajogo(atual, p.caminho, c.nome);
        EXPECT_EQ(r.resultado, c.resultado) << c.nome;
        EXPECT_EQ(r.mensagem, c.mensagem) << c.nome;
        // The load screen's preview reads the start of a regular file only.
        EXPECT_EQ(previajogo(p.caminho, c.nome).has_value(), std::string(c.nome) == "enorme.s11")
            << c.nome;
    }
    EXPECT_EQ(gravajogo(atual), antes);
}

// A long career's save (about 0.9 MB more every season) grows past any fixed
// limit; the loader reads what the blocks declare, so the game reads back
// every save it writes. Here a save of 276 MB, past the 256 MiB a fixed limit
// once allowed, loads back whole: a career of three thousand seasons whose
// results archive holds 11.5 million rows, the file written with those rows
// as a hole (read as zeros) but for the last one.
TEST(ArquivoSave, ASaveOfAnySizeLoadsBack) {
    constexpr int32_t kResultados = 11'500'000;
    World w = carreira();
    w.geral.temporada = 3000;
    w.resultados.assign(1, resultado_{});
    w.resultados[0].gols1 = 7;
    w.resultados[0].temporada = 2999;
    const std::vector<uint8_t> um = gravajogo(w);
    w.resultados.resize(2);
    const std::vector<uint8_t> dois = gravajogo(w);
    // Where the results' count lies: the first byte where the two differ.
    const size_t conta =
        static_cast<size_t>(std::mismatch(um.begin(), um.end(), dois.begin()).first - um.begin());
    ASSERT_LT(conta + 4 + sizeof(resultado_), um.size());

    Pasta p;
    const std::string caminho = p / "longa.s11";
    {
        std::FILE* f = std::fopen(caminho.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(um.data(), 1, conta, f);
        std::fwrite(&kResultados, 4, 1, f);
        std::fseek(f, static_cast<long>((int64_t{kResultados} - 1) * sizeof(resultado_)), SEEK_CUR);
        std::fwrite(um.data() + conta + 4, 1, um.size() - conta - 4, f);
        std::fclose(f);
    }
    EXPECT_GT(std::filesystem::file_size(caminho), uintmax_t{256} << 20);
    World lido;
    ASSERT_EQ(carregajogo(lido, p.caminho, "longa.s11").resultado, Carregou::carregado);
    ASSERT_EQ(lido.resultados.linhas(), static_cast<size_t>(kResultados));
    resultado_ r{};
    ASSERT_TRUE(lido.resultados.le(lido, 0, r));
    EXPECT_EQ(r.gols1, 0);
    ASSERT_TRUE(lido.resultados.le(lido, kResultados - 1, r));
    EXPECT_EQ(r.gols1, 7);
    EXPECT_EQ(r.temporada, 2999);
    EXPECT_EQ(lido.mensagens.size(), 1u);
    ASSERT_EQ(lido.convites.size(), 1u);  // the last block, after the large one
    EXPECT_EQ(lido.convites[0].tecnico, 4);
}

// The bytes of a save whose block `tabela` declares `linhas` rows, each as a
// hole (read as zeros), the rest of the career after them as it was: a file
// as large as it says, that takes no room on the disk.
std::string saveesparso(const Pasta& p, const World& w, const std::string& tabela, int32_t linhas,
                        size_t tamanholinha) {
    World com1 = w, com2 = w;
    auto poe = [&](World& x, size_t n) {
        if (tabela == "convocados") x.convocados.assign(n, convocado_{1, 0});
        if (tabela == "resultados") x.resultados.assign(n, resultado_{});
        if (tabela == "historicotransferencias")
            x.historicotransferencias.assign(n, transferencia_{});
        if (tabela == "emprestimos") x.emprestimos.assign(n, emprestimo_{});
    };
    poe(com1, 1);
    poe(com2, 2);
    const std::vector<uint8_t> um = gravajogo(com1), dois = gravajogo(com2);
    const size_t conta =
        static_cast<size_t>(std::mismatch(um.begin(), um.end(), dois.begin()).first - um.begin());
    const std::string caminho = p / (tabela + ".s11");
    std::FILE* f = std::fopen(caminho.c_str(), "wb");
    std::fwrite(um.data(), 1, conta, f);
    std::fwrite(&linhas, 4, 1, f);
    std::fseek(f, static_cast<long>(int64_t{linhas} * static_cast<int64_t>(tamanholinha)),
               SEEK_CUR);
    std::fwrite(um.data() + conta + 4 + tamanholinha, 1, um.size() - conta - 4 - tamanholinha, f);
    std::fclose(f);
    return caminho;
}

#if defined(__SANITIZE_ADDRESS__)
#define VZ_SANITIZADO 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VZ_SANITIZADO 1
#endif
#endif

// A count is bounded by what the file holds: a file whose tables the memory
// cannot hold (a 2 GB file of holes, a few kilobytes on the disk, that
// declares 268 million called-up players; a loans table of 278 MB; each
// read by the lab under a limit of 192 MiB) is refused like any other, with
// the game's message and status. A results or a transfer archive as large loads under
// that limit (its rows stay in the file) and is written back byte for byte.
TEST(ArquivoSave, CountsAreBoundedAndMemoryThatRunsOutRefusesTheFile) {
#ifdef VZ_SANITIZADO
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit a test sets";
#else
    const std::string lab = std::string(VZ_BIN_DIR) + "/varzelan-lab";
    if (!std::filesystem::exists(lab)) GTEST_SKIP() << "varzelan-lab not built";
    Pasta p;
    World w = carreira();
    saveesparso(p, w, "convocados", 268'000'000, sizeof(convocado_));
    w.geral.temporada = 3000;
    saveesparso(p, w, "resultados", 11'500'000, sizeof(resultado_));
    saveesparso(p, w, "historicotransferencias", 8'700'000, sizeof(transferencia_));
    saveesparso(p, w, "emprestimos", 11'600'000, sizeof(emprestimo_));
    vzt::LimiteDeTempo limite(60);
    auto resave = [&](const char* nome) {
        return std::system(("ulimit -v " + std::to_string(192 * 1024) + "; '" + lab + "' resave '" +
                            (p / nome) + "' '" + (p / "x.s11") + "' 2>'" + (p / "erro.txt") + "'")
                               .c_str());
    };
    // The game's message, then why.
    const std::pair<const char*, const char*> recusados[] = {
        {"convocados.s11", "Não há memória para as tabelas do arquivo."},
        {"emprestimos.s11", "Não há memória para as tabelas do arquivo."},
    };
    for (const auto& [nome, motivo] : recusados) {
        SCOPED_TRACE(nome);
        const int st = resave(nome);
        const auto erro = vzt::bytesde(p / "erro.txt");
        EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 2) << st;
        EXPECT_EQ(std::string(erro.begin(), erro.end()),
                  std::string(kMsgArquivoInvalido) + "\n" + motivo + "\n");
        EXPECT_FALSE(std::filesystem::exists(p / "x.s11"));
    }
    for (const char* nome : {"resultados.s11", "historicotransferencias.s11"}) {
        SCOPED_TRACE(nome);
        const int st = resave(nome);
        EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << st;
        EXPECT_EQ(std::filesystem::file_size(p / "x.s11"), std::filesystem::file_size(p / nome));
        // Every table the same (the main record takes the new name).
        const std::string salta = std::to_string(4 + sizeof(geral_));
        EXPECT_EQ(
            std::system(
                ("cmp -s -i " + salta + " '" + (p / "x.s11") + "' '" + (p / nome) + "'").c_str()),
            0);
        std::filesystem::remove(p / "x.s11");
    }
    // In place, and without the limit, the called-up players are refused
    // (leaving the career in play as it was) and the transfer archive loads.
    World atual = carreira();
    const std::vector<uint8_t> antes = gravajogo(atual);
    EXPECT_EQ(carregajogo(atual, p.caminho, "convocados.s11").resultado, Carregou::invalido);
    EXPECT_EQ(gravajogo(atual), antes);
    EXPECT_EQ(carregajogo(atual, p.caminho, "historicotransferencias.s11").resultado,
              Carregou::carregado);
    EXPECT_EQ(atual.historicotransferencias.linhas(), 8'700'000u);
#endif
}

TEST(ArquivoSave, LoadReplacesTheCareerAndEmptiesTheDayTables) {
    Pasta p;
    fixturesave(p, "x.s11", "--tipo 1");
    World w = carreira();
    w.jogadoresavenda.push_back({1, 2, 1});
    w.lancesrodada.resize(3);
    w.arquivostimes.push_back("a.t11");
    w.rng.randseed = 1234;
    ResultadoCarga r = carregajogo(w, p.caminho, "x.s11");
    ASSERT_EQ(r.resultado, Carregou::carregado);
    EXPECT_FALSE(r.torneio);
    EXPECT_TRUE(w.jogadoresavenda.empty());
    EXPECT_TRUE(w.lancesrodada.empty());
    EXPECT_TRUE(w.arquivostimes.empty());
    EXPECT_EQ(w.mensagens.size(), 2u);
    EXPECT_EQ(w.rng.randseed, 1234u);  // the generator is not part of a career
    EXPECT_EQ(w.arbitros[1].tecnica, World().arbitros[1].tecnica);
}

// A load keeps the match marks of every row as saved (the rows of those who
// left the game included) and starts the list of the players in play as a
// look at the whole table makes it: the marked rows out of play and the
// players waiting for their national team with it; in a young career (nearly
// every row in play) and in a long one (most rows retired).
TEST(ArquivoSave, ALoadKeepsTheMatchMarksAndListsThePlayersInPlay) {
    for (const bool longa : {false, true}) {
        SCOPED_TRACE(longa ? "long career" : "young career");
        Pasta p;
        World salvo = carreira();
        if (longa)
            for (size_t r = 40; r < salvo.jogadores.size(); ++r) {
                salvo.jogadores[r].time = -1;
                salvo.jogadores[r].energia = 100;
            }
        const struct {
            size_t linha;
            int32_t time, energia, negociadoaux, auxjogo;
            uint8_t emcampo;
        } linhas[] = {
            {0, -1, 100, 0, 2, 1},    // row 0, marked by an empty lineup place
            {3, 4, 100, 0, 7, 1},     // on the pitch
            {10, -1, 100, 0, 5, 1},   // retired, still marked by the match
            {11, -1, 60, 0, 0, 0},    // retired, tired
            {12, -1, 100, 1, 0, 0},   // retired, marked by the market
            {13, -1, 100, 0, 0, 0},   // retired, waiting for his national team
            {199, -1, 100, 0, 1, 0},  // the last row, retired
        };
        for (const auto& l : linhas) {
            jogador_& j = salvo.jogadores[l.linha];
            j.time = l.time;
            j.energia = l.energia;
            j.negociadoaux = l.negociadoaux;
            j.auxjogo = l.auxjogo;
            j.emcampo = l.emcampo;
        }
        salvo.convocados.push_back({13, 2});
        ASSERT_TRUE(salvajogoem(salvo, p / "marcas.s11"));
        World w = carreira();
        jogadoresemjogo(w);  // the list of the career in play
        ASSERT_EQ(carregajogo(w, p.caminho, "marcas.s11").resultado, Carregou::carregado);
        for (const auto& l : linhas) {
            EXPECT_EQ(w.jogadores[l.linha].emcampo, l.emcampo) << l.linha;
            EXPECT_EQ(w.jogadores[l.linha].auxjogo, l.auxjogo) << l.linha;
        }
        World todas = w;
        todas.emjogo = {};
        EXPECT_EQ(jogadoresemjogo(w), jogadoresemjogo(todas));
        EXPECT_EQ(w.emjogo.marcados, todas.emjogo.marcados);
        EXPECT_EQ(w.emjogo.marcados, (std::vector<int32_t>{10, 11, 12, 199}));
        EXPECT_NE(std::find(w.emjogo.jogadores.begin(), w.emjogo.jogadores.end(), 13),
                  w.emjogo.jogadores.end());
        EXPECT_EQ(w.emjogo.espalhado, longa);
    }
}

TEST(ArquivoSave, SavingNeedsANameAndASafeOne) {
    Pasta p;
    World w = carreira();
    EXPECT_EQ(salvajogo(w, p / "sav").resultado, Salvou::semnome);
    EXPECT_FALSE(std::filesystem::exists(p / "sav"));
    for (const char* nome : {"../fora.s11", "a/b.s11", "a\\b.s11", "x\ty.s11", ".."}) {
        w.geral.nomesave.setUtf8(nome);
        ResultadoSalvar r = salvajogo(w, p / "sav");
        EXPECT_EQ(r.resultado, Salvou::erro) << nome;
        EXPECT_EQ(r.mensagem,
                  "Erro ao salvar, verifique se você tem permisão para salvar ou se não existe a "
                  "pasta sav");
    }
    EXPECT_FALSE(std::filesystem::exists(p / "fora.s11"));
    EXPECT_FALSE(std::filesystem::exists(p / "sav"));
}

TEST(ArquivoSave, AFailedSaveKeepsThePreviousFile) {
    Pasta p;
    World w = carreira();
    w.geral.nomesave.setUtf8("c.s11");
    ASSERT_EQ(salvajogo(w, p / "sav").resultado, Salvou::salvo);  // sav/ created
    std::vector<uint8_t> anterior = vzt::bytesde(p / "sav/c.s11");
    // The folder cannot take a new file: a regular file stands where the
    // folder should be, so the temporary file cannot be created.
    w.mensagens.resize(50);
    vzt::gravabytes(p / "ocupado", {1});
    ResultadoSalvar r = salvajogo(w, p / "ocupado");
    EXPECT_EQ(r.resultado, Salvou::erro);
    EXPECT_FALSE(r.detalhe.empty());
    // Saving over an existing file replaces it only when complete.
    ASSERT_EQ(salvajogo(w, p / "sav").resultado, Salvou::salvo);
    EXPECT_EQ(vzt::bytesde(p / "sav/c.s11").size(), anterior.size() + 49 * sizeof(mensagem_));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p / "sav"), {}), 1);
    // A rename that fails (a folder stands in the file's place) leaves no
    // temporary file behind and reports the error.
    std::filesystem::create_directories(p / "sav2/c.s11/dentro");
    EXPECT_EQ(salvajogo(w, p / "sav2").resultado, Salvou::erro);
    EXPECT_TRUE(std::filesystem::is_directory(p / "sav2/c.s11/dentro"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p / "sav2"), {}), 1);
}

// A failed save keeps the game's message and says why on a line of its own,
// naming the file it did not write (never its temporary file): a read-only
// file, a folder that cannot be made, a name that is no regular file (a
// folder, a link to nothing), a folder the user may not write, no room on
// the disk (a limit on the size of files, and a full disk), a name longer
// than the disk takes (told before anything is written).
TEST(ArquivoSave, ASaveFailureSaysWhy) {
    auto motivo = [](const std::string& arquivo, const std::string& porque) {
        return "O arquivo " + arquivo + " não foi gravado: " + porque + ".";
    };
    const std::string naoregular =
        "com esse nome já existe algo que não é um arquivo comum (uma pasta, um dispositivo ou um "
        "atalho para algo que não existe)";
    struct Caso {
        const char* nome;
        std::function<std::string(const Pasta&)> prepara;  // the folder to save into
        std::string porque;
    } casos[] = {
        {"a read-only file",
         [](const Pasta& p) {
             vzt::gravabytes(p / "c.s11", {9});
             ::chmod((p / "c.s11").c_str(), 0444);
             return p.caminho;
         },
         "o arquivo salvo é somente leitura"},
        {"a file where the folder should be",
         [](const Pasta& p) {
             vzt::gravabytes(p / "ocupado", {1});
             return p / "ocupado/sav";
         },
         "a pasta dos jogos salvos não existe e não pôde ser criada"},
        {"a folder of the save's name",
         [](const Pasta& p) {
             std::filesystem::create_directory(p / "c.s11");
             return p.caminho;
         },
         naoregular},
        {"a link to nothing",
         [](const Pasta& p) {
             std::filesystem::create_symlink(p / "nada.s11", p / "c.s11");
             return p.caminho;
         },
         naoregular},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Pasta p;
        World w = carreira();
        w.geral.nomesave.setUtf8("c.s11");
        const std::string pasta = c.prepara(p);
        const ResultadoSalvar r = salvajogo(w, pasta);
        EXPECT_EQ(r.resultado, Salvou::erro);
        EXPECT_EQ(r.mensagem, kMsgErroSalvar);
        EXPECT_EQ(r.detalhe, motivo(pasta + "/c.s11", c.porque));
    }
    // A folder the user may not write: as an ordinary user.
    {
        Pasta p;
        std::filesystem::create_directory(p / "sav");
        const std::string sav = p / "sav";
        ASSERT_TRUE(vzt::comousuariocomum(p.caminho, [&] {
            ::chmod(sav.c_str(), 0555);
            World w = carreira();
            w.geral.nomesave.setUtf8("c.s11");
            const ResultadoSalvar r = salvajogo(w, sav);
            const std::string esperado = motivo(
                sav + "/c.s11", "você não tem permissão para gravar na pasta dos jogos salvos");
            if (r.mensagem != kMsgErroSalvar || r.detalhe != esperado) {
                ADD_FAILURE() << r.mensagem << " / " << r.detalhe;
                if (::geteuid() != 0) ::_exit(1);
            }
        }));
    }
    // No room on the disk for the file: a child that may write no file
    // larger than 4 KiB.
    {
        Pasta p;
        const pid_t filho = ::fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit lim{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &lim);
            World w = carreira();
            w.geral.nomesave.setUtf8("c.s11");
            const ResultadoSalvar r = salvajogo(w, p.caminho);
            std::_Exit(r.mensagem == kMsgErroSalvar &&
                               r.detalhe == motivo(p / "c.s11", "o disco está cheio")
                           ? 0
                           : 1);
        }
        int estado = 0;
        ::waitpid(filho, &estado, 0);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
        EXPECT_FALSE(std::filesystem::exists(p / "c.s11"));
    }
    // A name longer than the disk takes: said before anything is written
    // (the temporary file's name is short, so without the check the whole
    // file would be written before the rename failed), in the lab's words.
    {
        Pasta p;
        World w = carreira();
        const std::string longo = p / (std::string(300, 'x') + ".s11");
        std::string porque;
        EXPECT_FALSE(salvajogoem(w, longo, &porque));
        EXPECT_EQ(porque, motivo(longo, "o nome do arquivo é longo demais para o disco"));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p.caminho), {}), 0);
    }
}

// A disk of short names (8 + 3 characters, or 14): a save of a short name is
// written through a temporary file of a name that disk takes, and the one a
// writer killed half-way left there is removed; a name longer than the
// disk takes is refused as such, before anything is written.
TEST(ArquivoSave, ADiskOfShortNamesTakesTheSaveOfAShortName) {
    struct Limite {
        explicit Limite(size_t n) { disk::limitanomes(n); }
        ~Limite() { disk::limitanomes(0); }
    };
    for (size_t nomes : {12u, 14u}) {
        SCOPED_TRACE(nomes);
        Pasta p;
        const Limite limite(nomes);
        vzt::gravabytes(p / "VZ00ABCD.TMP", {1, 2, 3});  // a writer killed half-way
        World w = carreira();
        w.geral.nomesave.setUtf8("a.s11");
        const ResultadoSalvar r = salvajogo(w, p.caminho);
        ASSERT_EQ(r.resultado, Salvou::salvo) << r.mensagem;
        std::vector<std::string> nomesnapasta;
        for (const auto& e : std::filesystem::directory_iterator(p.caminho))
            nomesnapasta.push_back(e.path().filename().string());
        EXPECT_EQ(nomesnapasta, std::vector<std::string>{"a.s11"});
        World lido;
        EXPECT_EQ(carregajogo(lido, p.caminho, "a.s11").resultado, Carregou::carregado);

        w.geral.nomesave.setUtf8("um nome longo.s11");
        const ResultadoSalvar longo = salvajogo(w, p.caminho);
        EXPECT_EQ(longo.resultado, Salvou::erro);
        EXPECT_EQ(longo.mensagem, kMsgErroSalvar);
        EXPECT_NE(longo.detalhe.find("o nome do arquivo é longo demais para o disco"),
                  std::string::npos)
            << longo.detalhe;
        EXPECT_FALSE(std::filesystem::exists(p / "um nome longo.s11"));
    }
}

// A disk that is full (a small file system of its own, where the test may
// make one): the message says so, naming the file; the old save keeps every
// byte and nothing is left beside it.
TEST(ArquivoSave, AFullDiskSaysTheDiskIsFull) {
    Pasta p;
    int canal[2];
    ASSERT_EQ(::pipe(canal), 0);
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        ::close(canal[0]);
        auto diz = [&](const std::string& s) {
            (void)!::write(canal[1], s.data(), s.size());
            std::_Exit(0);
        };
        // A mount of its own: as the administrator, or as the administrator
        // of a user namespace of its own where the system allows it.
        if (::unshare(CLONE_NEWNS) != 0) {
            const uid_t uid = ::geteuid();
            const gid_t gid = ::getegid();
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                diz("skip:no mount namespace (" + std::string(std::strerror(errno)) + ")");
            auto escreve = [](const char* arquivo, const std::string& texto) {
                FILE* f = std::fopen(arquivo, "w");
                if (!f) return;
                std::fputs(texto.c_str(), f);
                std::fclose(f);
            };
            escreve("/proc/self/setgroups", "deny");
            escreve("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
            escreve("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", p.caminho.c_str(), "tmpfs", 0, "size=64k") != 0)
            diz("skip:no small file system (" + std::string(std::strerror(errno)) + ")");
        vzt::gravabytes(p / "c.s11", {9, 9, 9});
        World w = carreira();  // some 80 KiB
        w.geral.nomesave.setUtf8("c.s11");
        const ResultadoSalvar r = salvajogo(w, p.caminho);
        std::string visto = r.mensagem + "\n" + r.detalhe + "\n--\n";
        const auto antigo = vzt::bytesde(p / "c.s11");
        visto += antigo == std::vector<uint8_t>{9, 9, 9} ? "old kept" : "old lost";
        visto += " " + std::to_string(std::distance(std::filesystem::directory_iterator(p.caminho),
                                                    std::filesystem::directory_iterator{}));
        diz(visto);
    }
    ::close(canal[1]);
    std::string visto;
    char b[512];
    for (ssize_t n; (n = ::read(canal[0], b, sizeof b)) > 0;)
        visto.append(b, static_cast<size_t>(n));
    ::close(canal[0]);
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    if (visto.rfind("skip:", 0) == 0) GTEST_SKIP() << visto.substr(5);
    EXPECT_EQ(visto, std::string(kMsgErroSalvar) + "\nO arquivo " + p / "c.s11" +
                         " não foi gravado: o disco está cheio.\n--\nold kept 1");
}

// A file with a value outside its range is refused naming, in the player's
// words, the table, the row (counted from 1), the field, the value and what
// the game accepts there: a value met as its table is read (a player's, a
// result's), one met once the whole file is read (a top scorer's, whose
// competition counts from the list read after it), one of the main record,
// and a rule between the main record's fields.
TEST(ArquivoSave, ARefusalNamesTheValueInThePlayersWords) {
    struct Caso {
        const char* nome;
        std::function<void(World&)> estraga;
        std::string porque;
    };
    const Caso casos[] = {
        {"a player's", [](World& x) { x.jogadores[5].forca = 300; },
         "O valor 300 de forca, na linha 6 da tabela jogadores, está fora do que o jogo aceita "
         "(de 0 a 100)."},
        {"a result's", [](World& x) { x.resultados[0].gols1 = -5; },
         "O valor -5 de gols1, na linha 1 da tabela resultados, está fora do que o jogo aceita "
         "(de 0 a 1000)."},
        {"a top scorer's",
         [](World& x) {
             artilheiro_ a{};
             a.temporada = 1;
             a.campeonato = -1;
             a.time = 2;
             a.jogador = 3;
             a.gols = 4;
             x.artilheiros.push_back(a);
         },
         "O valor -1 de campeonato, na linha 1 da tabela artilheiros, está fora do que o jogo "
         "aceita (de 0 a 0)."},
        {"the main record's", [](World& x) { x.geral.timeatual = 25; },
         "O valor 25 de timeatual, no registro principal do jogo (geral), está fora do que o jogo "
         "aceita (de -1 a 19)."},
        {"a rule of the main record", [](World& x) { x.geral.numextras = 5; },
         "No registro principal do jogo (geral), os times das ligas e os de fora (numtimes + "
         "numextras) somam 25, mais que os 20 times do arquivo."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Pasta p;
        World x = carreira();
        c.estraga(x);
        vzt::gravabytes(p / "x.s11", gravajogo(x));
        World w = carreira();
        const ResultadoCarga r = carregajogo(w, p.caminho, "x.s11");
        EXPECT_EQ(r.resultado, Carregou::invalido);
        EXPECT_EQ(mensagemcarga(r), std::string(kMsgArquivoInvalido) + "\n" + c.porque);
    }
}

// A career whose file the load would refuse is not written, and the save
// says why instead of reporting success: the old file stays.
TEST(ArquivoSave, ASaveTheLoadWouldRefuseIsNotWritten) {
    Pasta p;
    World w = carreira();
    w.geral.nomesave.setUtf8("c.s11");
    ASSERT_EQ(salvajogo(w, p.caminho).resultado, Salvou::salvo);
    const auto antes = vzt::bytesde(p / "c.s11");
    World lido;
    ASSERT_TRUE(lejogo(antes, lido));

    // A value outside its range, and too few rows.
    struct Caso {
        const char* nome;
        std::function<void(World&)> estraga;
        std::string porque;
    } casos[] = {
        {"a value outside its range", [](World& x) { x.times[3].reputacao = 9; },
         "o valor 9 de reputacao, na linha 4 da tabela times, está fora do que o jogo aceita "
         "(de 0 a 5)"},
        {"too few players", [](World& x) { x.jogadores.resize(150); },
         "um jogo salvo precisa de pelo menos 20 times e 200 jogadores, e a carreira tem 20 e "
         "150"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        World x = carreira();
        x.geral.nomesave.setUtf8("c.s11");
        c.estraga(x);
        EXPECT_EQ(recusadopelacarga(x), c.porque);
        const ResultadoSalvar r = salvajogo(x, p.caminho);
        EXPECT_EQ(r.resultado, Salvou::erro);
        // The box holds the game's message alone; the reason is for the log.
        EXPECT_EQ(r.mensagem, kMsgErroSalvar);
        EXPECT_EQ(r.detalhe, "O arquivo " + p / "c.s11" +
                                 " não foi gravado: ele não poderia ser carregado de volta (" +
                                 c.porque + ").");
        EXPECT_EQ(vzt::bytesde(p / "c.s11"), antes);
        std::string porque;
        EXPECT_FALSE(salvajogoem(x, p / "d.s11", &porque));
        EXPECT_FALSE(std::filesystem::exists(p / "d.s11"));
    }
}

// What no rule of play indexes by or overflows on is loaded as it stands:
// a player's age far outside a squad's, the squad file's ninth column, the
// reserved fields, more club rows than the main record's leagues hold, and
// more rows of a table than a career of its clubs would write. Saved again,
// the loaded career writes the same bytes.
TEST(ArquivoSave, ValuesNoRuleIndexesByLoadAsTheyStand) {
    const struct {
        const char* nome;
        std::function<void(World&)> muda;
    } casos[] = {
        {"an age", [](World& x) { x.jogadores[9].idade = 300; }},
        {"a negative age", [](World& x) { x.jogadores[8].idade = -4; }},
        {"the ninth column", [](World& x) { x.jogadores[9].extra = -77; }},
        {"a manager's reserved field", [](World& x) { x.tecnicos[2].reservado = 5; }},
        {"the accounts' reserved lines", [](World& x) { x.financas[1].reservado2 = 1234; }},
        {"a top scorer's reserved fields",
         [](World& x) {
             artilheiro_ a{};
             a.temporada = 1;
             a.time = 2;
             a.jogador = 3;
             a.reservado1 = 8;
             a.reservado2 = -8;
             x.artilheiros.push_back(a);
         }},
        {"more clubs than the leagues hold", [](World& x) { x.times.resize(20 + 203 + 5); }},
        {"more friendlies than the clubs play",
         [](World& x) { x.amistosos.resize(256 * x.times.size() + 1); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Pasta p;
        World x = carreira();
        c.muda(x);
        x.geral.nomesave.setUtf8("c.s11");
        EXPECT_EQ(recusadopelacarga(x), "");
        ASSERT_EQ(salvajogo(x, p.caminho).resultado, Salvou::salvo);
        const auto salvo = vzt::bytesde(p / "c.s11");
        World lido;
        const ResultadoCarga r = carregajogo(lido, p.caminho, "c.s11");
        ASSERT_EQ(r.resultado, Carregou::carregado) << mensagemcarga(r);
        ASSERT_EQ(salvajogo(lido, p.caminho).resultado, Salvou::salvo);
        EXPECT_EQ(vzt::bytesde(p / "c.s11"), salvo);
    }
}

TEST(ArquivoSave, PreviewAndList) {
    Pasta p;
    vzt::fixtures(
        {"save '" + p / "b.s11" + "' --tipo 1", "save '" + p / "A.S11" + "' --versao 12 --tipo 9"});
    vzt::gravabytes(p / "curto.s11", {1, 0, 0, 0, 5});
    vzt::gravabytes(p / "outro.txt", {1});
    EXPECT_EQ(listasaves(p.caminho), (std::vector<std::string>{"A.S11", "b.s11", "curto.s11"}));
    auto g = previajogo(p.caminho, "b.s11");
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->versao, 11);
    EXPECT_EQ(g->nometime.utf8(), "Alfa FC");
    EXPECT_EQ(textoproximojogo(*g), "Campeonato Nacional5ª rodada -2º turno");
    auto a = previajogo(p.caminho, "A.S11");
    ASSERT_TRUE(a.has_value());
    EXPECT_NE(a->versao, 11);  // the screen shows "arquivo inválido"
    EXPECT_EQ(textoproximojogo(*a), "Eurocopa");
    EXPECT_FALSE(previajogo(p.caminho, "curto.s11").has_value());
    EXPECT_FALSE(previajogo(p.caminho, "../b.s11").has_value());
    geral_ x{};
    x.tipo = 11;
    EXPECT_EQ(textoproximojogo(x), "");
    EXPECT_TRUE(apagasave(p.caminho, "b.s11"));
    EXPECT_FALSE(apagasave(p.caminho, "../A.S11"));
    EXPECT_EQ(listasaves(p.caminho), (std::vector<std::string>{"A.S11", "curto.s11"}));
}

TEST(ArquivoSave, LabResaveUsesTheGameMessagesAndStatus) {
    Pasta p;
    const std::string lab = std::string(VZ_BIN_DIR) + "/varzelan-lab";
    if (!std::filesystem::exists(lab)) GTEST_SKIP() << "varzelan-lab not built";
    vzt::fixtures({"save '" + p / "ok.s11" + "' --nomesave ok.s11",
                   "save '" + p / "ruim.s11" + "' --versao 3"});
    auto roda = [&](const std::string& args) {
        int st = std::system((lab + " resave " + args + " 2>'" + (p / "erro.txt") + "'").c_str());
        auto b = vzt::bytesde(p / "erro.txt");
        return std::pair{WEXITSTATUS(st), std::string(b.begin(), b.end())};
    };
    auto [st, msg] = roda("'" + (p / "ok.s11") + "' '" + (p / "novo.s11") + "'");
    EXPECT_EQ(st, 0) << msg;
    // timeatual is -1 in the fixture, so the preview names stay; nomesave is
    // the name it was saved under, which is its own.
    EXPECT_EQ(vzt::bytesde(p / "novo.s11"), vzt::bytesde(p / "ok.s11"));
    std::tie(st, msg) = roda("'" + (p / "ruim.s11") + "' '" + (p / "x.s11") + "'");
    EXPECT_EQ(st, 2);
    EXPECT_EQ(msg,
              "Este arquivo não é válido ou está corrompido\nNão é um jogo salvo deste jogo "
              "(formato 3; o jogo lê o 11).\n");
    std::tie(st, msg) = roda("'" + (p / "falta.s11") + "' '" + (p / "x.s11") + "'");
    EXPECT_EQ(st, 2);
    EXPECT_EQ(msg, "Erro ao carregar o arquivo\nO arquivo não existe.\n");
    EXPECT_FALSE(std::filesystem::exists(p / "x.s11"));
}

TEST(ArquivoSave, NameDialogRules) {
    Pasta p;
    World w;
    EXPECT_EQ(escolhenomesave(w, p.caminho, "", false), NomeSave::invalido);
    for (const char* ruim : {"a/b", "x\ty", "a\\b"})
        EXPECT_EQ(escolhenomesave(w, p.caminho, ruim, false), NomeSave::invalido);
    EXPECT_TRUE(w.geral.nomesave.empty());

    EXPECT_EQ(escolhenomesave(w, p.caminho, "minha", false), NomeSave::definido);
    EXPECT_EQ(w.geral.nomesave.utf8(), "minha.s11");
    vzt::gravabytes(p / "minha.s11", {1});
    w.geral.nomesave.clear();
    EXPECT_EQ(escolhenomesave(w, p.caminho, "minha", false), NomeSave::confirmar);
    EXPECT_TRUE(w.geral.nomesave.empty());
    EXPECT_EQ(escolhenomesave(w, p.caminho, "minha", true), NomeSave::definido);
    EXPECT_EQ(w.geral.nomesave.utf8(), "minha.s11");
    // The beginning of an existing name asks nothing.
    EXPECT_EQ(escolhenomesave(w, p.caminho, "min", false), NomeSave::definido);
    // The field keeps 30 characters: a 34-character save name.
    EXPECT_EQ(escolhenomesave(w, p.caminho, "Campeonato Brasileiro de Várzea 2011", false),
              NomeSave::definido);
    EXPECT_EQ(w.geral.nomesave.utf8(), "Campeonato Brasileiro de Várze.s11");
    EXPECT_EQ(w.geral.nomesave.length(), 34);
}

// A refused name is told what is wrong with it; every name the dialog
// refuses has its reason, and no name it takes has one.
TEST(ArquivoSave, ARefusedNameSaysWhy) {
    Pasta p;
    const std::string barras =
        "O nome não pode ter barras (\"/\" ou \"\\\"). Escolha outro nome para o jogo salvo.";
    const std::string controle =
        "O nome não pode ter caracteres de controle (como a tabulação). Escolha outro nome "
        "para o jogo salvo.";
    struct Caso {
        const char* nome;
        std::string motivo;
    } casos[] = {
        {"../rival", barras}, {"a/b", barras},     {"a\\b", barras}, {"/", barras},
        {"x\ty", controle},   {"x\x7F", controle}, {"..", ""},       {".", ""},
        {"my..save", ""},     {"Várzea 2011", ""}, {"", ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(motivonomesave(c.nome), c.motivo) << c.nome;
        World w;
        const NomeSave r = escolhenomesave(w, p.caminho, c.nome, false);
        EXPECT_EQ(r == NomeSave::invalido, !c.motivo.empty() || *c.nome == 0) << c.nome;
    }
}
