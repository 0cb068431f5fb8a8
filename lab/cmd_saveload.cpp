// varzelan-lab saveload FILE [--repeat N] [--out FILE2]: times loading a
// saved career as the game does (the file read and checked, the calendar and
// the list of players for sale made again) and saving it back (a temporary
// file, fsync and rename: FILE2, or a file beside FILE that is removed), N
// times each (1 by default), and prints `key value` lines:
//   bytes                        the file's size
//   load_seconds, save_seconds   wall time of the first load and save, as a
//                                game that loads a career at its start pays
//   load_cpu_seconds, save_cpu_seconds   the process's processor time for them
//   warm_load_seconds, warm_save_seconds the quickest of the later ones (N > 1),
//                                the memory of the loads before reused
// The save written (FILE2) differs from FILE only in the name of the file it
// was loaded from (`nomesave`): two builds' FILE2 must be the same bytes. A
// refused file prints the game's message and exits with 2.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "club/values.h"
#include "lab/lab_command.h"
#include "season/calendar.h"
#include "shell/save_file.h"
#include "shell/world.h"

namespace {

constexpr const char* kUso = "saveload FILE [--repeat N] [--out FILE2]";

int uso(const std::string& erro) {
    if (!erro.empty()) std::fprintf(stderr, "saveload: %s\n", erro.c_str());
    std::fprintf(stderr, "usage: varzelan-lab %s\n", kUso);
    return 1;
}

double cpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double agora() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int runSaveLoad(const std::vector<std::string>& args) {
    std::string entrada, saida;
    long repeticoes = 1;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--repeat" && i + 1 < args.size()) {
            char* fim = nullptr;
            repeticoes = std::strtol(args[++i].c_str(), &fim, 10);
            if (*fim != '\0' || repeticoes < 1 || repeticoes > 1000)
                return uso("--repeat needs a number from 1 to 1000");
        } else if (a == "--out" && i + 1 < args.size()) {
            saida = args[++i];
        } else if (entrada.empty() && a.rfind("--", 0) != 0) {
            entrada = a;
        } else {
            return uso("unknown argument \"" + a + "\"");
        }
    }
    if (entrada.empty()) return uso("");
    const std::filesystem::path caminho(entrada);
    const std::string pasta = caminho.has_parent_path() ? caminho.parent_path().string() : ".";
    const bool guarda = !saida.empty();
    if (!guarda)
        saida =
            (std::filesystem::path(pasta) / (".saveload." + std::to_string(::getpid()) + ".s11"))
                .string();

    const vz::GanchosCarga ganchos{vz::iniciacalendario, vz::listaavenda};
    double carga = 0, cargacpu = 0, grava = 0, gravacpu = 0;
    double cargaquente = 1e300, gravaquente = 1e300;
    for (long r = 0; r < repeticoes; ++r) {
        auto w = std::make_unique<vz::World>();
        double t0 = agora(), c0 = cpu();
        const vz::ResultadoCarga res =
            vz::carregajogo(*w, pasta, caminho.filename().string(), ganchos);
        double t1 = agora(), c1 = cpu();
        if (res.resultado != vz::Carregou::carregado) {
            std::fprintf(stderr, "%s\n", vz::mensagemcarga(res).c_str());
            return 2;
        }
        if (r == 0) {
            carga = t1 - t0;
            cargacpu = c1 - c0;
        } else {
            cargaquente = std::min(cargaquente, t1 - t0);
        }
        std::string erro;
        t0 = agora();
        c0 = cpu();
        const bool ok = vz::salvajogoem(*w, saida, &erro);
        t1 = agora();
        c1 = cpu();
        if (!ok) {
            std::fprintf(stderr, "%s\n%s\n", vz::kMsgErroSalvar, erro.c_str());
            return 1;
        }
        if (r == 0) {
            grava = t1 - t0;
            gravacpu = c1 - c0;
        } else {
            gravaquente = std::min(gravaquente, t1 - t0);
        }
    }
    if (!guarda) std::filesystem::remove(saida);
    std::printf("bytes %lld\n", static_cast<long long>(std::filesystem::file_size(caminho)));
    std::printf("load_seconds %.4f\n", carga);
    std::printf("load_cpu_seconds %.4f\n", cargacpu);
    std::printf("save_seconds %.4f\n", grava);
    std::printf("save_cpu_seconds %.4f\n", gravacpu);
    if (repeticoes > 1) {
        std::printf("warm_load_seconds %.4f\n", cargaquente);
        std::printf("warm_save_seconds %.4f\n", gravaquente);
    }
    return 0;
}

}  // namespace

VZ_LAB_COMMAND("saveload",
               "saveload FILE [--repeat N] [--out FILE2]   time loading and saving a career\n"
               "  Loads FILE as the game does and saves it back (to FILE2 when given), N\n"
               "  times (1), and prints the first load's and save's wall and processor\n"
               "  seconds, and with N > 1 the quickest of the later ones.",
               runSaveLoad);
