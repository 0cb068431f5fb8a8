// varzelan-lab play FILE [--days N | --seasons N] [--out FILE2]: loads a
// saved career and plays it with no window, every question answered as the
// computer would, for N days (a round and the day loop after it) or N season
// rollovers (one season when neither is given), saves it to FILE2 when given
// and prints its figures as `key value` lines. After each rollover one line
// per title decided: `champion SEASON KIND COUNTRY-OR-STATE DIVISION-OR-LEVEL
// CLUB-NAME`. A refused file prints the game's message and exits with 2.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "club/values.h"
#include "lab/lab_command.h"
#include "loop/career_driver.h"
#include "season/calendar.h"
#include "shell/champion_record.h"
#include "shell/loan_record.h"
#include "shell/message_record.h"
#include "shell/save_file.h"
#include "shell/world.h"

namespace {

constexpr const char* kUso = "play FILE [--days N | --seasons N] [--out FILE2]";

// An empty message prints the usage line alone, as for a call with no file. The result is always
// 1, so a caller can leave with `return uso(...)`, and 2 stays for a refused file.
int uso(const std::string& erro) {
    if (!erro.empty()) std::fprintf(stderr, "play: %s\n", erro.c_str());
    std::fprintf(stderr, "usage: varzelan-lab %s\n", kUso);
    return 1;
}

// The limit of nine characters keeps the value at 999999999 or less, so the later casts to int
// lose nothing. "12x" fails because strtol stops at the x, and "-5" is parsed but fails the sign
// test. `v` may have been written even when the result is false.
bool numero(const std::string& s, long& v) {
    if (s.empty() || s.size() > 9) return false;
    char* fim = nullptr;
    v = std::strtol(s.c_str(), &fim, 10);
    return *fim == '\0' && v >= 0;
}

int runPlay(const std::vector<std::string>& args) {
    std::string entrada, saida;
    // -1 means the option was not given. 0 is a real limit: the career is loaded but no day is
    // played.
    long dias = -1, temporadas = -1;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option in last place has no value, so it matches none of the option branches and ends
        // as an unknown argument, since a file name may not start with "--".
        const bool temvalor = i + 1 < args.size();
        if (a == "--out" && temvalor) {
            saida = args[++i];
        } else if (a == "--days" && temvalor) {
            if (!numero(args[++i], dias)) return uso("--days needs a whole number");
        } else if (a == "--seasons" && temvalor) {
            if (!numero(args[++i], temporadas)) return uso("--seasons needs a whole number");
        } else if (entrada.empty() && a.rfind("--", 0) != 0) {
            entrada = a;
        } else {
            return uso("unknown argument \"" + a + "\"");
        }
    }
    if (entrada.empty()) return uso("");
    // Zero counts as given here, so `--days 0 --seasons 0` is refused too.
    if (dias >= 0 && temporadas >= 0) return uso("give --days or --seasons, not both");
    if (dias < 0 && temporadas < 0) temporadas = 1;

    // The clock starts before the load and stops before the save, so `seconds` and
    // `matches_per_second` include the load and leave out the writing of FILE2.
    const auto inicio = std::chrono::steady_clock::now();
    const std::filesystem::path caminho(entrada);
    // A bare file name has no parent path, so the folder becomes the current one.
    const std::string pasta = caminho.has_parent_path() ? caminho.parent_path().string() : ".";
    auto w = std::make_unique<vz::World>();
    const vz::GanchosCarga ganchos{vz::iniciacalendario, vz::listaavenda};
    const vz::ResultadoCarga r = vz::carregajogo(*w, pasta, caminho.filename().string(), ganchos);
    if (r.resultado != vz::Carregou::carregado) {
        std::fprintf(stderr, "%s\n", vz::mensagemcarga(r).c_str());
        return 2;
    }
    vz::instalaservicos(*w);

    vz::DecisoesCarreira decisoes;
    // Must come after the load has been accepted: it reads the day's kind from the World, and on a
    // tournament day without human teams it already prepares the round.
    vz::ProximaTela proxima = vz::telainicialcarga(*w);
    vz::OpcoesCarreira opcoes;
    // A limit not given stays -1, which the driver takes as no limit.
    opcoes.dias = static_cast<int>(dias);
    opcoes.temporadas = static_cast<int>(temporadas);
    const vz::FigurasCarreira f = vz::jogacarreira(*w, decisoes, proxima, opcoes);
    const double segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

    // A failed save leaves with 1 before any figure is printed, so the output is either complete
    // or absent.
    if (!saida.empty()) {
        std::string erro;
        if (!vz::salvajogoem(*w, saida, &erro)) {
            std::fprintf(stderr, "%s\n%s\n", vz::kMsgErroSalvar, erro.c_str());
            return 1;
        }
    }
    std::printf("days %d\n", f.dias);
    std::printf("matches %lld\n", static_cast<long long>(f.jogos));
    // With `--days 0` there are no matches, and the test avoids dividing zero by zero.
    std::printf("goals_per_match %.3f\n",
                f.jogos > 0 ? static_cast<double>(f.gols) / static_cast<double>(f.jogos) : 0.0);
    std::printf("home_wins %lld\n", static_cast<long long>(f.vitoriascasa));
    std::printf("draws %lld\n", static_cast<long long>(f.empates));
    std::printf("away_wins %lld\n", static_cast<long long>(f.vitoriasfora));
    std::printf("transfers %lld\n", static_cast<long long>(f.transferencias));
    std::printf("loans %lld\n", static_cast<long long>(f.emprestimos));
    std::printf("fired %lld\n", static_cast<long long>(f.demitidos));
    std::printf("job_offers %lld\n", static_cast<long long>(f.propostas));
    std::printf("retired %lld\n", static_cast<long long>(f.aposentados));
    std::printf("youth %lld\n", static_cast<long long>(f.juniores));
    std::printf("deaths %lld\n", static_cast<long long>(f.mortes));
    std::printf("messages %lld\n", static_cast<long long>(f.mensagens));
    // The season is stored as an offset from 2010: 3 prints 2013.
    std::printf("season %d\n", 2010 + w->geral.temporada);
    std::printf("dia %d\n", w->geral.dia);
    std::printf("seconds %.3f\n", segundos);
    std::printf("matches_per_second %.1f\n",
                segundos > 0 ? static_cast<double>(f.jogos) / segundos : 0.0);
    for (const std::string& l : f.campeoes) std::printf("champion %s\n", l.c_str());
    return 0;
}

}  // namespace

// Registration runs while static objects are built, before main() looks for the command. The list
// shows just the first line of this text; `play --help` prints all of it.
VZ_LAB_COMMAND("play",
               "play FILE [--days N | --seasons N] [--out FILE2]   play a saved career headless\n"
               "  A day is one round and the day loop after it; a season ends with its\n"
               "  rollover. Without --days or --seasons one season is played. Every question\n"
               "  gets the computer's answer. Prints key value lines, and after each rollover\n"
               "  one line per title: champion SEASON KIND COUNTRY-OR-STATE DIVISION CLUB.",
               runPlay);
