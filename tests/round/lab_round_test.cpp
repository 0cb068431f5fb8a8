// varzelan-lab round: a saved career's day played from the command line.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "season/calendar.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/fixture_record.h"
#include "shell/match_report_record.h"
#include "shell/save_file.h"
#include "shell/world.h"
#include "tests/support/lab.h"
#include "tests/support/round/fixture.h"

namespace {

using namespace vzrodada;
namespace fs = std::filesystem;

// Builds a career in memory, saves it, lets the lab program play the day from that file, then
// checks both the printed keys and the career it wrote. The scores are not fixed, so the checks
// rest on totals and on state that must change.
TEST(LabRound, PlaysTheSavedDayAndSavesTheCareer) {
    const fs::path pasta =
        fs::temp_directory_path() / ("vz_lab_round_" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    World w;
    criamundo(w, 20, 1);  // a save holds at least 20 clubs and 200 players
    w.geral.versao = kVersaoFormato;
    w.geral.numhumanos = 1;
    // Human 1 runs club 0. The list of humans, the club's own mark and its country's mark are set
    // together so that they agree.
    w.geral.humanos[1] = 0;
    w.times[0].humano = 1;
    w.paises[0].comhumano = 1;
    iniciacalendario(w);
    // Looks for the first day of kind 1, the kind the lab must report below. The bound is tested
    // first, so the calendar is not read at 366.
    int dia = 1;
    while (dia < 366 && w.calendario[dia].tipo != 1) ++dia;
    w.geral.dia = dia;
    std::vector<std::pair<int, int>> pares;
    // Pairs 0-1, 2-3 up to 18-19: each club plays once, which gives the 10 matches expected later.
    for (int t = 0; t < 20; t += 2) pares.push_back({t, t + 1});
    jogoshoje(w, 1, 0, pares);
    std::string erro;
    ASSERT_TRUE(salvajogoem(w, (pasta / "dia.s11").string(), &erro)) << erro;

    const vzt::SaidaLab s = vzt::lab("round " + (pasta / "dia.s11").string() + " --out " +
                                     (pasta / "depois.s11").string());
    // Fatal on purpose: after a failed run the keys may be absent, and at() would throw.
    ASSERT_EQ(s.status, 0);
    const auto r = vzt::chaves(s.saida);
    EXPECT_EQ(r.at("kind"), "1");
    EXPECT_EQ(r.at("matches"), "10");
    EXPECT_EQ(r.at("reports"), "10");
    const int vitorias = std::stoi(r.at("home_wins")), empates = std::stoi(r.at("draws")),
              derrotas = std::stoi(r.at("away_wins"));
    EXPECT_EQ(vitorias + empates + derrotas, 10);
    EXPECT_GT(std::stoi(r.at("crowd")), 0);
    EXPECT_GT(std::stoi(r.at("receipts")), 0);
    // Only presence is checked, as the goals and the time taken vary from run to run.
    EXPECT_TRUE(r.count("goals") && r.count("seconds"));

    World depois;
    const ResultadoCarga c = carregajogo(depois, pasta.string(), "depois.s11");
    ASSERT_EQ(c.resultado, Carregou::carregado) << c.mensagem;
    // The lab worked on the file, so w still holds the round number from before the day was
    // played.
    EXPECT_EQ(depois.geral.rodada, w.geral.rodada + 1);
    EXPECT_EQ(depois.sumulas.size(), 10u);
    for (const partida_& p : depois.partidas) EXPECT_TRUE(p.jogado);
    fs::remove_all(pasta);
}

TEST(LabRound, ARefusedFileGivesTheGamesMessage) {
    const fs::path pasta =
        fs::temp_directory_path() / ("vz_lab_round_ruim_" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    {
        // The inner block closes the stream, which flushes the text to disk before the lab opens
        // the file.
        std::ofstream f(pasta / "ruim.s11", std::ios::binary);
        f << "not a career";
    }
    const vzt::SaidaLab s =
        vzt::lab("round " + (pasta / "ruim.s11").string() + " --out " + (pasta / "x.s11").string());
    EXPECT_EQ(s.status, 2);
    EXPECT_TRUE(vzt::chaves(s.saida).empty());
    // Only the first line of the error output has to match the message; further lines may follow
    // it.
    EXPECT_EQ(s.erro.substr(0, s.erro.find('\n')), kMsgArquivoInvalido);
    EXPECT_FALSE(fs::exists(pasta / "x.s11"));
    fs::remove_all(pasta);
}

}  // namespace
