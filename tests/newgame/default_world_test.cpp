// New careers built from the generated default world (beside the program):
// the structure every later subsystem relies on, the game's own load checks,
// byte-identical twins, and the lab's `new` command.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/country_record.h"
#include "shell/finance_record.h"
#include "shell/fixture_record.h"
#include "shell/lookups.h"
#include "shell/main_record.h"
#include "shell/manager_record.h"
#include "shell/message_record.h"
#include "shell/national_team_record.h"
#include "shell/player_record.h"
#include "shell/save_file.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"
#include "tests/support/lab.h"
#include "tests/support/newgame/novo_jogo.h"
#include "tests/support/paths.h"
#include "tests/support/scratch.h"

namespace vz {
namespace {

const std::string kTeams = std::string(VZ_BIN_DIR) + "/teams";

// Humans take the first clubs of the first division shown.
auto humanos(int k) {
    // Captures k by value, because the lambda is run by NovoJogo after humanos has returned and
    // its parameter is gone.
    return [k](World& w, EscolhaClubes& e) {
        w.geral.numhumanos = k;
        for (int h = 1; h <= k; ++h) {
            // The two screens keep their clubs in different members: listas[1] holds club rows,
            // radios[1] holds buttons with the row in time. Index h - 1 gives every human another
            // club, which matters because escolhetime refuses one already taken.
            const int time = e.tela == TelaEscolha::divisoes20
                                 ? e.listas[1][static_cast<size_t>(h) - 1]
                                 : e.radios[1][static_cast<size_t>(h) - 1].time;
            // The result is dropped here; a choice that did not go through is left for confere to
            // find when it checks humanos[1] to humanos[k].
            escolhetime(w, e, time, "Técnico " + std::to_string(h));
        }
    };
}

// The structure of a freshly built career.
void confere(const World& w, int numhumanos) {
    const geral_& g = w.geral;
    // The border inside w.times: rows below emjogo are clubs in play, rows from emjogo on belong
    // to national teams. Finance rows exist for the clubs only, and the manager list is six longer
    // than the clubs.
    const int emjogo = w.numTimesEmJogo();
    EXPECT_EQ(g.versao, 11);
    EXPECT_EQ(g.temporada, 1);
    EXPECT_EQ(g.tipo, w.calendario[g.dia].tipo);
    EXPECT_GT(g.tipo, 0);
    // Row 0 of jogadores belongs to no club, so the loop over players below starts at 1.
    EXPECT_EQ(w.jogadores[0].time, -1);
    EXPECT_TRUE(w.arquivostimes.empty());
    ASSERT_EQ(w.financas.size(), static_cast<size_t>(emjogo));
    ASSERT_EQ(w.tecnicos.size(), static_cast<size_t>(emjogo) + 6);
    const double hoje = w.calendario[g.dia].data;

    // Squad sizes are counted afresh from the players, so that numjogadores can be checked against
    // a figure the builder did not store.
    std::vector<int> elenco(w.times.size(), 0);
    for (size_t p = 1; p < w.jogadores.size(); ++p) {
        const jogador_& j = w.jogadores[p];
        // Has to be an ASSERT: the row is used as an index on the next line.
        ASSERT_TRUE(w.timeValido(j.time)) << p;
        ++elenco[static_cast<size_t>(j.time)];
        EXPECT_GE(j.forca, 1);
        EXPECT_LE(j.forca, 100);
        if (j.time >= emjogo) continue;  // national teams
        EXPECT_GT(j.passe, 0) << p;
        EXPECT_GT(j.salario, 0) << p;
        // Dates count in days, so a contract ends between 70 days (ten weeks) and 7 * 39 = 273
        // days after the career's current day.
        EXPECT_GE(j.contratoate, hoje + 70) << p;
        EXPECT_LE(j.contratoate, hoje + 7 * 39) << p;
    }
    for (int t = 0; t < emjogo; ++t) {
        const time_& c = w.times[static_cast<size_t>(t)];
        // Manager t belongs to club t. The lines below index tecnicos by the club's row and rely
        // on this.
        ASSERT_EQ(c.tecnico, t);
        EXPECT_EQ(w.tecnicos[static_cast<size_t>(t)].time, t);
        EXPECT_EQ(w.tecnicos[static_cast<size_t>(t)].empregado, 1);
        EXPECT_FALSE(w.tecnicos[static_cast<size_t>(t)].nome.empty()) << t;
        EXPECT_GE(elenco[static_cast<size_t>(t)], 16) << c.nome.utf8();
        EXPECT_LE(elenco[static_cast<size_t>(t)], 28) << c.nome.utf8();
        EXPECT_EQ(c.numjogadores, elenco[static_cast<size_t>(t)]);
        EXPECT_GT(c.caixa, 0);
        EXPECT_GT(c.capacidade[1], 0);
        EXPECT_GT(c.ingresso[1], 0);
        EXPECT_GT(w.financas[static_cast<size_t>(t)].folha, 0);
        EXPECT_NE(c.capitao, 0);
    }
    // National teams and their club rows point at each other.
    for (size_t s = 0; s < w.selecoes.size(); ++s) {
        const int t = w.selecoes[s].time;
        ASSERT_TRUE(w.timeValido(t));
        EXPECT_GE(t, emjogo);
        // In a national team's row estado is no state: it holds the team's row in selecoes, the
        // way back from w.times.
        EXPECT_EQ(w.times[static_cast<size_t>(t)].estado, static_cast<int>(s));
        EXPECT_GE(elenco[static_cast<size_t>(t)], 16);
    }
    EXPECT_EQ(w.times.size(), static_cast<size_t>(emjogo) + w.selecoes.size());

    int humanosvistos = 0;
    for (int k = 1; k <= numhumanos; ++k) {
        const int t = g.humanos[k];
        ASSERT_TRUE(w.timeValido(t));
        EXPECT_EQ(w.times[static_cast<size_t>(t)].humano, 1);
        EXPECT_EQ(w.tecnicos[static_cast<size_t>(t)].humano, 1);
        ++humanosvistos;
    }
    // One message for each human and no others, so a career without humans must start with an
    // empty list.
    EXPECT_EQ(static_cast<int>(w.mensagens.size()), humanosvistos);

    // Fixtures of every competition that is switched on, each on a day of its kind.
    std::map<std::pair<int, int>, int> porlote;
    for (const partida_& p : w.partidas) {
        // Fixtures are counted by kind and lot. The lot is the country's row for kinds 1 (league)
        // and 2 (national cup), and the state's number for kind 3 (state championship).
        ++porlote[{p.tipo, p.lote}];
        // Date and kind must match on the same calendar day; a day with the right date but another
        // kind does not count.
        bool dia = false;
        for (int d = 1; d <= 366; ++d)
            dia = dia || (w.calendario[d].data == p.data && w.calendario[d].tipo == p.tipo);
        EXPECT_TRUE(dia) << "kind " << p.tipo;
        // Only league and state fixtures must name both clubs from the start; for the other kinds
        // nothing is asked of the two sides.
        if (p.tipo == 1 || p.tipo == 3) {
            EXPECT_TRUE(w.timeValido(p.time1));
            EXPECT_TRUE(w.timeValido(p.time2));
        }
    }
    for (size_t linha = 0; linha < w.paises.size(); ++linha) {
        const int l = static_cast<int>(linha);
        const int tamanho = g.formato == 2 ? 20 : 10;
        const int n = w.paises[linha].numdivisoes;
        // Everyone meets everyone twice. A division of 20 has 10 games a round over 19 * 2 rounds,
        // 380 in all; one of 10 has 5 * 9 * 2 = 90. A lot without fixtures reads as 0 from the map
        // and fails here instead of being passed over.
        EXPECT_EQ((porlote[{1, l}]), n * (tamanho / 2) * (tamanho - 1) * 2) << linha;
        if (g.copanacional) {
            EXPECT_GT((porlote[{2, l}]), 0) << linha;
        }
    }
    int estados = 0;
    for (int s = 0; s <= 26; ++s) {
        if (!w.estaduais[s].ativo) continue;
        ++estados;
        EXPECT_EQ((porlote[{3, s}]), w.estaduais[s].numgrupos * 30) << s;
    }
    // Holds both ways: with the championships on at least one state is active, with them off none
    // is.
    EXPECT_EQ(estados > 0, g.estaduaison != 0);

    // Every competition has its entry in the list, and the list has no twins.
    std::set<std::tuple<int, int, int>> entradas;
    // The set drops repeated keys, so equal sizes mean that no two entries share kind, country and
    // division.
    for (const campeonato_& c : w.campeonatos) entradas.insert({c.tipo, c.pais, c.divisao});
    EXPECT_EQ(entradas.size(), w.campeonatos.size());
    for (const partida_& p : w.partidas) {
        if (p.tipo == 1) {
            const pais_& pais = w.paises[static_cast<size_t>(p.lote)];
            // A fixture does not carry its division, so it is taken from the first club. The entry
            // is looked up by the country's code (pais.pais), while lote is only its row.
            const int d = w.times[static_cast<size_t>(p.time1)].divisao;
            EXPECT_TRUE(entradas.count({1, pais.pais, d})) << pais.pais << " " << d;
        }
    }
}

TEST(MundoPadrao, BothFormatsWithStateChampionships) {
    for (int formato : {2, 4}) {
        SCOPED_TRACE(formato);
        auto ajusta = [formato](ConfiguracaoNovoJogo& c) {
            // The set-up stores a position in its list of formats, not the format: 0 stands for
            // format 4 and 1 for format 2, as geral.formato confirms below.
            c.indiceformato = formato == 4 ? 0 : 1;
            c.estadual = true;
        };
        vzt::NovoJogo n(kTeams, ajusta, humanos(3), 1);
        ASSERT_TRUE(n.r.ok) << n.r.mensagem;
        EXPECT_TRUE(n.r.avisos.empty());
        const World& w = *n.w;
        EXPECT_EQ(w.geral.formato, formato);
        EXPECT_EQ(w.geral.estaduaison, 1);
        EXPECT_GT(w.geral.numextras, 0);
        EXPECT_GT(w.selecoes.size(), 0u);
        confere(w, 3);
        if (formato == 2) {
            // Brazil's fourth division of 20 is the regional one: three
            // national divisions played, four in the competition list.
            EXPECT_EQ(w.geral.regional, 1);
            const pais_& brasil = w.paises[static_cast<size_t>(indicepais(w, 29))];
            EXPECT_EQ(brasil.numdivisoes, 3);
            EXPECT_GT(indicecompeticao(w, 1, 29, 4, -1, -1), 0);
        }

        // The game's loader takes the career back whole; a twin is the same to the byte.
        const std::vector<uint8_t> bytes = gravajogo(w);
        auto lido = std::make_unique<World>();
        EXPECT_TRUE(lejogo(bytes, *lido));
        EXPECT_EQ(gravajogo(*lido), bytes);
        // Built with the same arguments as n, so a value that depends on anything else, such as
        // the clock or uninitialised memory, would break the comparison.
        vzt::NovoJogo gemeo(kTeams, ajusta, humanos(3), 1);
        EXPECT_EQ(gravajogo(*gemeo.w), bytes);
    }
}

TEST(MundoPadrao, CustomChampionshipAndNoHumans) {
    // The empty function in third place means nobody chooses a club.
    vzt::NovoJogo n(
        kTeams, [](ConfiguracaoNovoJogo& c) { c.modoreal = false; }, {}, 3);
    ASSERT_TRUE(n.r.ok) << n.r.mensagem;
    const World& w = *n.w;
    EXPECT_EQ(w.geral.numextras, 0);
    EXPECT_TRUE(w.selecoes.empty());
    // Without humans the career opens on the round, whereas the lab's career with two humans below
    // reports "main".
    EXPECT_EQ(n.r.tela, PrimeiraTela::rodada);
    confere(w, 0);
    auto lido = std::make_unique<World>();
    EXPECT_TRUE(lejogo(gravajogo(w), *lido));
}

// --- varzelan-lab new ---------------------------------------------------------

// Runs varzelan-lab new.
vzt::SaidaLab labnew(const std::string& args) { return vzt::lab("new " + args); }

TEST(LabNew, TwinRunsWriteTheSameCareer) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const auto pasta =
        std::filesystem::temp_directory_path() / ("vz_lab_new_" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta);
    const std::string a = (pasta / "a.s11").string(), b = (pasta / "b.s11").string();
    const std::string comum = "--data " + kTeams + " --seed 5 --humans 2 --format 4 --states";
    const vzt::SaidaLab s1 = labnew(comum + " --out " + a);
    const vzt::SaidaLab s2 = labnew(comum + " --out " + b);
    ASSERT_EQ(s1.status, 0);
    ASSERT_EQ(s2.status, 0);
    const auto chaves = vzt::chaves(s1.saida);
    for (const char* k : {"clubs", "foreign_clubs", "national_teams", "players", "managers",
                          "fixtures", "competitions", "first_screen", "seconds"})
        EXPECT_EQ(chaves.count(k), 1u) << k;
    EXPECT_EQ(chaves.at("first_screen"), "main");
    // The files are compared and not the printed output, since that includes the seconds taken,
    // which may differ between twins.
    const std::vector<uint8_t> ba = vzt::bytesde(a);
    // Without this, two empty results would pass as equal twins.
    EXPECT_FALSE(ba.empty());
    EXPECT_EQ(ba, vzt::bytesde(b));
    auto w = std::make_unique<World>();
    EXPECT_TRUE(lejogo(ba, *w));
    EXPECT_EQ(std::to_string(w->geral.numtimes), chaves.at("clubs"));
    EXPECT_EQ(w->geral.numhumanos, 2);
    std::filesystem::remove_all(pasta);
}

TEST(LabNew, BadArgumentsWriteNothing) {
    const auto saida = std::filesystem::temp_directory_path() /
                       ("vz_lab_new_nada_" + std::to_string(::getpid()) + ".s11");
    // A file left by an earlier run would make the check that nothing was written fail.
    std::filesystem::remove(saida);
    const std::string out = " --out " + saida.string();
    // Each case spoils one thing: a value out of range (7 humans, where a world has six places),
    // an unknown option, a folder that is missing or has no club files, or a required argument
    // left out. The last two strings with only one of --data and --out cover the latter.
    for (const std::string& a :
         {"--data " + kTeams + " --format 3" + out, "--data " + kTeams + " --humans 7" + out,
          "--data " + kTeams + " --countries 5" + out, "--data " + kTeams + " --bogus" + out,
          "--data " + kTeams + " --custom --countries 60" + out, "--data /nonexistent/x" + out,
          "--data " + kTeams, "--data " + std::string(VZ_BIN_DIR) + "/teams/escudos" + out, out}) {
        const vzt::SaidaLab s = labnew(a);
        EXPECT_EQ(s.status, 2) << a;
        EXPECT_TRUE(vzt::chaves(s.saida).empty()) << a;
        EXPECT_FALSE(std::filesystem::exists(saida)) << a;
    }
}

TEST(LabNew, TheDataRootInPlaceOfItsTeamsFolderIsNamed) {
    const auto saida = std::filesystem::temp_directory_path() /
                       ("vz_lab_new_raiz_" + std::to_string(::getpid()) + ".s11");
    const std::string raiz = VZ_BIN_DIR;
    const vzt::SaidaLab s = labnew("--data " + raiz + " --out " + saida.string());
    EXPECT_EQ(s.status, 2);
    // The message has two parts, checked apart: what --data expects, and the teams folder found
    // under the path that was given.
    EXPECT_NE(s.erro.find("--data wants the folder of the club files (*.t11)"), std::string::npos)
        << s.erro;
    EXPECT_NE(s.erro.find("did you mean --data " + raiz + "/teams?"), std::string::npos) << s.erro;
    EXPECT_FALSE(std::filesystem::exists(saida));
    // A folder with no club files and no teams/ beside them gets no guess.
    const vzt::SaidaLab escudos =
        labnew("--data " + raiz + "/teams/escudos --out " + saida.string());
    EXPECT_EQ(escudos.status, 2);
    // The line break directly after "holds none" is the point: a suggestion added to that sentence
    // would come before it and fail the search.
    EXPECT_NE(escudos.erro.find("holds none\n"), std::string::npos) << escudos.erro;
}

}  // namespace
}  // namespace vz
