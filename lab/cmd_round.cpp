// varzelan-lab round FILE --out FILE2: loads a saved career, plays the round
// of its current day with no window (every human side gets a computer lineup
// and the automatic answers), saves the career to FILE2 and prints the day's
// figures as `key value` lines. A refused file prints the game's message and
// exits with status 2.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "career/services.h"
#include "club/values.h"
#include "lab/lab_command.h"
#include "round/round_day.h"
#include "round/round_driver.h"
#include "season/calendar.h"
#include "shell/match_report_record.h"
#include "shell/save_file.h"
#include "shell/world.h"

namespace {

constexpr const char* kUso = "round FILE --out FILE2";

int runRound(const std::vector<std::string>& args) {
    std::string entrada, saida;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size())
            saida = args[++i];
        else if (entrada.empty() && args[i].rfind("--", 0) != 0)
            entrada = args[i];
        else {
            std::fprintf(stderr, "round: unknown argument \"%s\"\nusage: varzelan-lab %s\n",
                         args[i].c_str(), kUso);
            return 1;
        }
    }
    if (entrada.empty() || saida.empty()) {
        std::fprintf(stderr, "usage: varzelan-lab %s\n", kUso);
        return 1;
    }

    const std::filesystem::path caminho(entrada);
    const std::string pasta = caminho.has_parent_path() ? caminho.parent_path().string() : ".";
    auto w = std::make_unique<vz::World>();
    const vz::GanchosCarga ganchos{vz::iniciacalendario, vz::listaavenda};
    const vz::ResultadoCarga r = vz::carregajogo(*w, pasta, caminho.filename().string(), ganchos);
    if (r.resultado != vz::Carregou::carregado) {
        std::fprintf(stderr, "%s\n", vz::mensagemcarga(r).c_str());
        return 2;
    }
    vz::instalaservicoscarreira(*w);

    const auto inicio = std::chrono::steady_clock::now();
    const int tipo = w->geral.tipo;
    // The first day of a national-team tournament calls up the computer
    // sides (the day loop does it before the tournament screen opens).
    if (tipo >= 7 && tipo <= 9 && w->geral.convocacaofeita == 0) vz::convocaselecoes(*w);
    vz::primeirolote(*w);
    vz::escalacoesautomaticas(*w);
    const size_t antes = w->sumulas.size();
    const int jogos = vz::jogarodada(*w);
    const double segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

    long gols = 0, casa = 0, empates = 0, fora = 0, publico = 0, renda = 0;
    for (size_t i = antes; i < w->sumulas.size(); ++i) {
        const vz::sumula_& s = w->sumulas[i];
        gols += s.gols1 + s.gols2;
        if (s.gols1 > s.gols2)
            ++casa;
        else if (s.gols1 < s.gols2)
            ++fora;
        else
            ++empates;
        publico += s.publico;
        renda += s.renda;
    }

    std::string erro;
    if (!vz::salvajogoem(*w, saida, &erro)) {
        std::fprintf(stderr, "%s\n%s\n", vz::kMsgErroSalvar, erro.c_str());
        return 1;
    }
    std::printf("kind %d\n", tipo);
    std::printf("matches %d\n", jogos);
    std::printf("goals %ld\n", gols);
    std::printf("home_wins %ld\n", casa);
    std::printf("draws %ld\n", empates);
    std::printf("away_wins %ld\n", fora);
    std::printf("crowd %ld\n", publico);
    std::printf("receipts %ld\n", renda);
    std::printf("reports %zu\n", w->sumulas.size() - antes);
    std::printf("seconds %.3f\n", segundos);
    return 0;
}

}  // namespace

VZ_LAB_COMMAND("round", "round FILE --out FILE2   play the current day's round of a saved career",
               runRound);
