// varzelan-lab play: a saved career of the default world played from the
// command line for days or seasons; and the rollover on the default world.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "club/values.h"
#include "loop/career_driver.h"
#include "loop/season_summary.h"
#include "newgame/world_builder.h"
#include "season/calendar.h"
#include "season/queries.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/event_record.h"
#include "shell/finance_record.h"
#include "shell/fixture_record.h"
#include "shell/lookups.h"
#include "shell/match_report_record.h"
#include "shell/player_record.h"
#include "shell/save_file.h"
#include "shell/team_files.h"
#include "shell/title_record.h"
#include "shell/world.h"
#include "tests/support/lab.h"
#include "tests/support/loop/carreira.h"
#include "tests/support/scratch.h"

namespace vz {
namespace {

namespace fs = std::filesystem;

// The default career of two humans (seed 7), on the first human's main
// screen, as a person starts playing it.
std::unique_ptr<World> carreiradedois(ProximaTela& p) {
    auto w = vzt::carreirapadrao(2, 1, 7u);
    w->telainicial = 0;
    p.tela = Tela::principal;
    return w;
}

using vzt::bytesde;
using vzt::chaves;
using vzt::lab;

TEST(LabPlay, DaysOfADefaultWorldCareerTwiceTheSame) {
    const fs::path pasta =
        fs::temp_directory_path() / ("vz_lab_play_" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    const std::string novo = (pasta / "novo.s11").string();
    ASSERT_EQ(lab("new --data " + vzt::kTeams + " --out " + novo + " --humans 2 --states --seed 5")
                  .status,
              0);
    const vzt::SaidaLab sa = lab("play " + novo + " --days 12 --out " + (pasta / "a.s11").string());
    const vzt::SaidaLab sb = lab("play " + novo + " --days 12 --out " + (pasta / "b.s11").string());
    ASSERT_EQ(sa.status, 0);
    const auto a = chaves(sa.saida), b = chaves(sb.saida);
    for (const char* k : {"days", "matches", "goals_per_match", "home_wins", "draws", "away_wins",
                          "transfers", "loans", "fired", "job_offers", "retired", "youth", "deaths",
                          "messages", "season", "dia", "seconds", "matches_per_second"})
        EXPECT_EQ(a.count(k), 1u) << k;
    EXPECT_EQ(a.at("days"), "12");
    EXPECT_GT(std::stoi(a.at("matches")), 500);
    EXPECT_EQ(a.at("season"), "2011");
    EXPECT_EQ(a.at("matches"), b.at("matches"));
    EXPECT_EQ(bytesde((pasta / "a.s11").string()), bytesde((pasta / "b.s11").string()));
    // A played career loads and goes on.
    const vzt::SaidaLab c = lab("play " + (pasta / "a.s11").string() + " --days 2");
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(chaves(c.saida).at("days"), "2");
    fs::remove_all(pasta);
}

TEST(LabPlay, BadArgumentsAndRefusedFiles) {
    const fs::path pasta =
        fs::temp_directory_path() / ("vz_lab_play_ruim_" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    {
        std::ofstream f(pasta / "lixo.s11", std::ios::binary);
        f << "not a career";
    }
    EXPECT_EQ(lab("play " + (pasta / "lixo.s11").string()).status, 2);
    EXPECT_EQ(lab("play " + (pasta / "nada.s11").string()).status, 2);
    EXPECT_EQ(lab("play x.s11 --days 1 --seasons 1").status, 1);
    EXPECT_EQ(lab("play x.s11 --days -3").status, 1);
    EXPECT_EQ(lab("play").status, 1);
    fs::remove_all(pasta);
}

// varzelan-lab saveload: the timed save writes what a plain load and save
// (resave) writes, byte for byte, however many times it loads; a refused
// file is refused as play refuses it and leaves nothing behind.
TEST(LabPlay, SaveLoadTimesTheGamesOwnLoadAndSave) {
    const fs::path pasta =
        fs::temp_directory_path() / ("vz_lab_saveload_" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    const std::string novo = (pasta / "novo.s11").string();
    ASSERT_EQ(lab("new --data " + vzt::kTeams + " --out " + novo + " --humans 1 --states --seed 3")
                  .status,
              0);
    const std::string jogado = (pasta / "jogado.s11").string();
    ASSERT_EQ(lab("play " + novo + " --days 5 --out " + jogado).status, 0);
    const std::string resalvo = (pasta / "resalvo.s11").string();
    ASSERT_EQ(lab("resave " + jogado + " " + resalvo).status, 0);
    const std::string medido = (pasta / "medido.s11").string();
    const vzt::SaidaLab s = lab("saveload " + jogado + " --repeat 2 --out " + medido);
    ASSERT_EQ(s.status, 0) << s.erro;
    const auto k = chaves(s.saida);
    for (const char* c : {"bytes", "load_seconds", "load_cpu_seconds", "save_seconds",
                          "save_cpu_seconds", "warm_load_seconds", "warm_save_seconds"})
        EXPECT_EQ(k.count(c), 1u) << c;
    EXPECT_EQ(k.at("bytes"), std::to_string(fs::file_size(jogado)));
    EXPECT_EQ(bytesde(medido), bytesde(resalvo));
    // Without --out the file it wrote is removed: the folder holds what it held.
    ASSERT_EQ(lab("saveload " + jogado).status, 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta), fs::directory_iterator()), 4);
    {
        std::ofstream f(pasta / "lixo.s11", std::ios::binary);
        f << "not a career";
    }
    const vzt::SaidaLab r = lab("saveload " + (pasta / "lixo.s11").string());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.erro.find(kMsgArquivoInvalido), std::string::npos);
    EXPECT_EQ(lab("saveload").status, 1);
    EXPECT_EQ(lab("saveload " + jogado + " --repeat 0").status, 1);
    fs::remove_all(pasta);
}

// varzelan-lab flows: a season of the default world (divisions of 20, no
// state championships) with its money. Every club of a division pays its
// weekly wage bill once on each league day that is a Sunday: 33 of the
// season's 38 league days.
TEST(LabPlay, FlowsOfASeasonPayTheWagesOnceEachSundayLeagueDay) {
    const fs::path pasta =
        fs::temp_directory_path() / ("vz_lab_flows_" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    const std::string novo = (pasta / "novo.s11").string();
    ASSERT_EQ(lab("new --data " + vzt::kTeams + " --out " + novo + " --humans 0").status, 0);
    const vzt::SaidaLab fluxos = lab("flows " + novo);
    EXPECT_EQ(fluxos.status, 0);
    const std::string& saida = fluxos.saida;
    fs::remove_all(pasta);
    EXPECT_NE(saida.find("season 2011: "), std::string::npos) << saida;
    EXPECT_NE(saida.find("  computer wages "), std::string::npos) << saida;
    for (int d = 1; d <= 4; ++d)
        EXPECT_NE(saida.find("division " + std::to_string(d) + ": "), std::string::npos) << d;
    size_t pagamentos = 0;
    for (size_t i = saida.find("wage payments per club 33.0\n"); i != std::string::npos;
         i = saida.find("wage payments per club 33.0\n", i + 1))
        ++pagamentos;
    EXPECT_EQ(pagamentos, 4u) << saida;
    EXPECT_NE(saida.find("\nfired "), std::string::npos);
}

// Days played one by one (as `play --days 1` again and again does) can stop
// on the season's last day: the career is saved with no next event (kind
// -1), loads, opens the season summary and goes on into the new season.
TEST(LabPlay, ACareerSavedAfterTheSeasonsLastDayGoesOnFromTheSummary) {
    ProximaTela p;
    auto w = carreiradedois(p);
    DecisoesCarreira d;
    OpcoesCarreira umdia;
    umdia.dias = 1;
    for (int k = 0; k < 400 && p.tela != Tela::resumo; ++k) jogacarreira(*w, d, p, umdia);
    ASSERT_EQ(p.tela, Tela::resumo);
    EXPECT_EQ(w->geral.tipo, -1);
    EXPECT_EQ(w->geral.temporada, 1);

    const fs::path pasta =
        fs::temp_directory_path() / ("vz_lab_play_fim_" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    ASSERT_TRUE(salvajogoem(*w, (pasta / "fim.s11").string()));
    auto x = std::make_unique<World>();
    const GanchosCarga ganchos{iniciacalendario, listaavenda};
    const ResultadoCarga r = carregajogo(*x, pasta.string(), "fim.s11", ganchos);
    fs::remove_all(pasta);
    ASSERT_EQ(r.resultado, Carregou::carregado) << r.mensagem;
    instalaservicos(*x);
    ProximaTela q = telainicialcarga(*x);
    ASSERT_EQ(q.tela, Tela::resumo);
    DecisoesCarreira e;
    const FigurasCarreira f = jogacarreira(*x, e, q, umdia);
    EXPECT_EQ(f.temporadas, 1);
    EXPECT_EQ(f.dias, 1);
    EXPECT_EQ(x->geral.temporada, 2);
    EXPECT_GE(x->geral.tipo, 0);
}

// A headless season of two humans: after each day's start every player of
// every human club (one on loan there aside; a national team's called-up
// players are their clubs' again after the tournament) is under contract,
// whether his club has a main-screen turn that day or not, as the players of
// a career a person goes on with at the desktop must be.
TEST(LabPlay, TheHumansPlayersStayUnderContractThroughASeason) {
    ProximaTela p;
    auto w = carreiradedois(p);
    DecisoesCarreira d;
    OpcoesCarreira o;
    o.temporadas = 1;
    int dias = 0, vistos = 0;
    std::vector<std::string> expirados;
    o.aposdia = [&](World& x) {
        ++dias;
        const int dia = x.geral.dia;
        const double hoje = dia >= 1 && dia <= 366 ? x.calendario[size_t(dia)].data : 0.0;
        for (size_t j = 1; j < x.jogadores.size(); ++j) {
            const jogador_& q = x.jogadores[j];
            bool humano = false;  // a human's club (a national team's call-up aside)
            for (int k = 1; k <= 6; ++k)
                humano = humano || (q.time >= 0 && q.time == x.geral.humanos[k]);
            if (!humano || q.emprestado == 2) continue;
            ++vistos;
            if (q.contratoate < hoje)
                expirados.push_back("day " + std::to_string(dia) + " club " +
                                    std::to_string(q.time) + " player " + std::to_string(j));
        }
    };
    jogacarreira(*w, d, p, o);
    EXPECT_GT(dias, 30);
    EXPECT_GT(vistos, 30 * 2 * 11);
    EXPECT_TRUE(expirados.empty()) << expirados.size() << ", first " << expirados.front();
}

// The rollover of a default-world career: counters reset (the super cup's
// cards kept),
// players a year older, computer clubs' cash set anew, new fixtures.
TEST(Rollover, ADefaultWorldSeasonTurns) {
    auto w = vzt::carreirapadrao(2, 1, 31u);
    World& x = *w;
    const int humano = x.geral.humanos[1];
    // A computer club of a first division.
    const size_t c =
        static_cast<size_t>(x.paises[0].divisoes[0][5] == humano ? x.paises[0].divisoes[0][6]
                                                                 : x.paises[0].divisoes[0][5]);
    x.times[c].pontos[3] = 9;
    x.times[c].confianca = 20;
    x.financas[c].divida = 1234;
    x.financas[c].premios = 99;
    int jogador = 1;
    while (x.jogadores[static_cast<size_t>(jogador)].time < 0) ++jogador;
    x.jogadores[static_cast<size_t>(jogador)].amarelos[10] = 2;
    x.jogadores[static_cast<size_t>(jogador)].amarelos[1] = 2;
    std::vector<int> idades;
    for (const jogador_& j : x.jogadores) idades.push_back(j.idade);
    const int64_t caixahumano = x.times[static_cast<size_t>(humano)].caixa;
    // The human's players: a veteran who never retires here, one listed for
    // sale and offered for loan who stays so, and two salaries: one whose
    // contract outlasts the season keeps his pay, one whose contract ended
    // gets a new demand. A computer club's players: the listing and the loan
    // offer end, a borrowed player stays borrowed.
    std::vector<int> dohumano, docomputador;
    for (size_t p = 1; p < x.jogadores.size(); ++p) {
        if (x.jogadores[p].time == humano) dohumano.push_back(static_cast<int>(p));
        if (x.jogadores[p].time == static_cast<int>(c)) docomputador.push_back(static_cast<int>(p));
    }
    ASSERT_GE(dohumano.size(), 4u);
    ASSERT_GE(docomputador.size(), 3u);
    auto J = [&](int p) -> jogador_& { return x.jogadores[static_cast<size_t>(p)]; };
    const double fim = x.calendario[366].data;
    J(dohumano[0]).idade = 48;
    idades[static_cast<size_t>(dohumano[0])] = 48;
    J(dohumano[1]).avenda = 1;
    J(dohumano[1]).emprestado = 1;
    J(dohumano[2]).contratoate = fim + 30;
    J(dohumano[2]).salario = paraMoeda(1234);
    J(dohumano[3]).contratoate = fim - 30;
    J(dohumano[3]).salario = paraMoeda(1234);
    J(docomputador[0]).avenda = 1;
    J(docomputador[1]).emprestado = 1;
    J(docomputador[2]).emprestado = 2;
    const size_t jogadores = x.jogadores.size();
    // A match report of the ending season with one of its events: the
    // rollover empties the reports; the events wait for the summary's
    // continue button. The rest of the world between the summary and the new
    // season's first day is one the loader accepts.
    x.sumulas.resize(x.sumulas.size() + 1);
    x.lances.push_back(
        {4, humano, dohumano[0], -1, 10, static_cast<int32_t>(x.sumulas.size()) - 1});

    const ResumoTemporada r = criaresumotemporada(x);
    EXPECT_EQ(x.lances.size(), 1u);
    EXPECT_TRUE(x.sumulas.empty());
    World semlances = x;
    semlances.lances.clear();
    EXPECT_EQ(valorforadafaixa(semlances), "");
    EXPECT_EQ(r.temporadaencerrada, 1);
    EXPECT_EQ(x.geral.temporada, 2);
    EXPECT_EQ(x.times[c].pontos[3], 0);
    EXPECT_EQ(x.times[c].confianca, 80);
    EXPECT_EQ(x.financas[c].divida, 1234);
    EXPECT_EQ(x.financas[c].premios, 0);
    EXPECT_EQ(x.jogadores[static_cast<size_t>(jogador)].amarelos[10], 2);
    EXPECT_EQ(x.jogadores[static_cast<size_t>(jogador)].amarelos[1], 0);
    // Every player who had a club is a year older (youth players join at
    // the end of the table).
    for (size_t p = 1; p < jogadores; ++p)
        if (x.jogadores[p].time >= 0) {
            EXPECT_EQ(x.jogadores[p].idade, idades[p] + 1) << p;
        }
    EXPECT_GT(x.jogadores.size(), jogadores);
    EXPECT_EQ(J(dohumano[0]).time, humano);
    EXPECT_EQ(J(dohumano[0]).idade, 49);
    EXPECT_EQ(J(dohumano[1]).avenda, 1);
    EXPECT_EQ(J(dohumano[1]).emprestado, 1);
    EXPECT_EQ(J(dohumano[2]).salario, paraMoeda(1234));
    EXPECT_EQ(J(dohumano[3]).salario, paraMoeda(pedidosalario(x, dohumano[3])));
    EXPECT_NE(J(dohumano[3]).salario, paraMoeda(1234));
    EXPECT_EQ(J(docomputador[0]).avenda, 0);
    EXPECT_EQ(J(docomputador[1]).emprestado, 0);
    EXPECT_EQ(J(docomputador[2]).emprestado, 2);
    // A computer club of the first division starts with 12 000 000 to
    // 12 999 999 (state championships on); the human gets his sponsorship.
    const int t0 = x.paises[0].divisoes[0][0] == humano ? x.paises[0].divisoes[0][1]
                                                        : x.paises[0].divisoes[0][0];
    EXPECT_GE(x.times[static_cast<size_t>(t0)].caixa, paraMoeda(12000000));
    EXPECT_LT(x.times[static_cast<size_t>(t0)].caixa, paraMoeda(13000000));
    const int dh = x.times[static_cast<size_t>(humano)].divisao;
    const int64_t patrocinio[5] = {0, 3000000, 1500000, 1000000, 800000};
    EXPECT_EQ(x.times[static_cast<size_t>(humano)].caixa - caixahumano, paraMoeda(patrocinio[dh]));
    EXPECT_GT(x.partidas.size(), 5000u);
    EXPECT_EQ(x.geral.reavaliacaofeita, 0);
}

}  // namespace
}  // namespace vz

namespace vz {
namespace {

// A country of 22 clubs (a national cup of 16 entrants, no first-round tie)
// in league format 4, one human: the first event of the season is a cup day
// of the first round, which no country plays. The first screen jumps to day
// 45, a league day, with the cup's second phase next; the season is played
// to its end: every league fixture is played, the league and the national
// cup have their champions.
TEST(PrimeiroDia, ASeasonOpeningOnACupDayWithoutFirstRoundTiesPlaysEveryCompetition) {
    vzt::Pasta p;
    const fs::path teams = fs::path(p.caminho) / "teams";
    fs::create_directories(teams / "selecoes");
    int n = 0;
    for (const std::string& nome : listaclubes(vzt::kTeams))
        if (nome.rfind("arg_", 0) == 0 && n++ < 22)
            fs::copy_file(fs::path(vzt::kTeams) / nome, teams / nome);
    ASSERT_EQ(n >= 22, true);
    vzt::NovoJogo jogo(
        teams.string(),
        [](ConfiguracaoNovoJogo& c) {
            c.indiceformato = 0;
            marcacaixa(c, Caixa::copamundo, false);
            marcacaixa(c, Caixa::eurocopa, false);
            marcacaixa(c, Caixa::copaamerica, false);
        },
        [](World& w, EscolhaClubes& e) {
            w.geral.numhumanos = 1;
            escolhetime(w, e, e.radios[1][0].time, "Ana");
        });
    ASSERT_TRUE(jogo.r.ok) << jogo.r.mensagem;
    World& w = *jogo.w;
    ASSERT_FALSE(temcopanacional(w));
    ProximaTela proxima;
    if (jogo.r.tela == PrimeiraTela::principal) {
        w.telainicial = 0;
        proxima.tela = Tela::principal;
    }
    DecisoesCarreira d;
    OpcoesCarreira o;
    o.temporadas = 1;
    int naojogados = -1;
    bool campeaocopa = false, campeaoliga = false;
    const int pais = w.paises[0].pais;
    o.aposdia = [&](World& x) {
        if (x.geral.temporada != 1) return;
        naojogados = 0;
        for (const partida_& f : x.partidas)
            if (f.tipo == 1 && !f.jogado) ++naojogados;
        const int copa = indicecompeticao(x, 2, pais, -1, -1, -1);
        const int liga = indicecompeticao(x, 1, pais, 1, -1, -1);
        campeaocopa = campeaoliga = false;
        for (const titulo_& t : x.titulos) {
            if (t.temporada == 1 && t.campeonato == copa && t.colocacao == 1) campeaocopa = true;
            if (t.temporada == 1 && t.campeonato == liga && t.colocacao == 1) campeaoliga = true;
        }
    };
    // The first screen: the main screen on day 45, a league day, the cup's
    // second phase next.
    EXPECT_EQ(jogo.r.tela, PrimeiraTela::principal);
    EXPECT_EQ(w.geral.dia, 45);
    EXPECT_EQ(w.geral.tipo, 1);
    EXPECT_EQ(w.geral.fasecopa, 2);
    jogacarreira(w, d, proxima, o);
    EXPECT_EQ(naojogados, 0);
    EXPECT_TRUE(campeaocopa);
    EXPECT_TRUE(campeaoliga);
}

}  // namespace
}  // namespace vz
