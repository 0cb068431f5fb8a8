// varzelan-lab new: builds a new career from a data folder with no window, as
// the set-up, the club choice and the world builder do, saves it with the
// game's writer and prints its figures as `key value` lines.
//
// The choices default to the set-up screen's: every offered country ticked
// ("Sel. todas"), divisions of 20, state championships off, every other
// competition on, one human. Human k takes the k-th club of the first
// division that the club choice shows first, in the order it lists them, and
// is named "Técnico k".
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "lab/lab_command.h"
#include "newgame/club_choice.h"
#include "newgame/setup.h"
#include "newgame/world_builder.h"
#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/country_record.h"
#include "shell/disk.h"
#include "shell/fixture_record.h"
#include "shell/manager_record.h"
#include "shell/national_team_record.h"
#include "shell/player_record.h"
#include "shell/save_file.h"
#include "shell/settings.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"

namespace {

// The usage: its first line, then what the command does.
constexpr const char* kUso =
    "new --data DIR --out FILE [--seed S] [--format 2|4] [--humans K] "
    "[--countries all|ID,ID,...] [--states] [--no-cup] [--no-continental] "
    "[--no-continental2] [--no-world-cup] [--no-euro] [--no-copa-america] [--custom]\n"
    "  Builds a new career from the club and national-team files of DIR, as the\n"
    "  set-up, the club choice and the world builder do, saves it to FILE and\n"
    "  prints its figures as key value lines. The choices are the set-up's\n"
    "  unless given: every country offered (or the ids listed), divisions of 20\n"
    "  clubs (format 4: of 10), no state championships (--states: with them),\n"
    "  every other competition on (each --no-... leaves one out) and one human\n"
    "  (K from 0 to 6), each taking the next club of the first division the club\n"
    "  choice lists first; the random generator is seeded with S (1 when not\n"
    "  given). --custom builds a custom championship of the countries chosen.";

struct Argumentos {
    std::string dados;
    std::string saida;
    uint32_t semente = 1;
    int formato = 2;
    int humanos = 1;
    bool todos = true;
    std::set<int> paises;
    bool estaduais = false;
    bool copa = true, continental = true, continental2 = true;
    bool copamundo = true, eurocopa = true, copaamerica = true;
    bool personalizado = false;
};

// Prints the reason and returns the exit status 2, so a caller can fail with a single return.
int falha(const std::string& texto) {
    std::fprintf(stderr, "new: %s\n", texto.c_str());
    return 2;
}

// Accepts a whole number from minimo to maximo, both included, and leaves v alone on failure. The
// limit of 12 characters keeps strtoll far from overflowing while leaving room for the ten digits
// of the largest seed. Trailing text, as in "12a", is refused.
bool numero(const std::string& s, long long minimo, long long maximo, long long& v) {
    if (s.empty() || s.size() > 12) return false;
    char* fim = nullptr;
    const long long n = std::strtoll(s.c_str(), &fim, 10);
    if (*fim != '\0' || n < minimo || n > maximo) return false;
    v = n;
    return true;
}

// Splits the text at its commas and refuses the whole list at the first bad id; ids read before
// that stay in the set, and repeated ones collapse. For "3,17" the first pass takes "3" and moves
// to position 2, and the second finds no comma, takes "17" and moves to 5, past the end.
bool listapaises(const std::string& texto, std::set<int>& paises) {
    size_t inicio = 0;
    // The comparison includes the end of the text so that an empty last piece is still looked at:
    // "3," and "" are both refused because numero does not take an empty string.
    while (inicio <= texto.size()) {
        const size_t fim = std::min(texto.find(',', inicio), texto.size());
        long long id = 0;
        if (!numero(texto.substr(inicio, fim - inicio), 0, 201, id)) return false;
        paises.insert(static_cast<int>(id));
        inicio = fim + 1;
    }
    return !paises.empty();
}

// Reads the arguments; an empty text when they are usable, else why not.
std::string leargumentos(const std::vector<std::string>& args, Argumentos& a) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& o = args[i];
        const bool temvalor = i + 1 < args.size();
        long long v = 0;
        if (o == "--data" || o == "--out" || o == "--seed" || o == "--format" || o == "--humans" ||
            o == "--countries") {
            if (!temvalor) return o + " needs a value";
            // Stepping i here consumes the value, so the loop does not read it as an option. o
            // still refers to the option itself, which the error messages name.
            const std::string& valor = args[++i];
            if (o == "--data") {
                a.dados = valor;
            } else if (o == "--out") {
                a.saida = valor;
            } else if (o == "--seed") {
                // The upper limit is the largest value of 32 unsigned bits, so the cast below
                // loses nothing.
                if (!numero(valor, 0, 4294967295LL, v)) return "--seed needs 0 .. 4294967295";
                a.semente = static_cast<uint32_t>(v);
            } else if (o == "--format") {
                if (valor != "2" && valor != "4") return "--format must be 2 or 4";
                a.formato = valor == "2" ? 2 : 4;
            } else if (o == "--humans") {
                if (!numero(valor, 0, 6, v)) return "--humans needs 0 .. 6";
                a.humanos = static_cast<int>(v);
            } else {
                a.todos = valor == "all";
                if (!a.todos && !listapaises(valor, a.paises))
                    return "--countries needs all or country ids 0 .. 201 joined by commas";
            }
        } else if (o == "--states") {
            a.estaduais = true;
        } else if (o == "--no-cup") {
            a.copa = false;
        } else if (o == "--no-continental") {
            a.continental = false;
        } else if (o == "--no-continental2") {
            a.continental2 = false;
        } else if (o == "--no-world-cup") {
            a.copamundo = false;
        } else if (o == "--no-euro") {
            a.eurocopa = false;
        } else if (o == "--no-copa-america") {
            a.copaamerica = false;
        } else if (o == "--custom") {
            a.personalizado = true;
        } else {
            return "unknown argument \"" + o + "\"";
        }
    }
    // Checked after the loop, so that the options can come in any order.
    if (a.dados.empty()) return "--data DIR is required";
    if (a.saida.empty()) return "--out FILE is required";
    return {};
}

// Ticks the rows of a list the arguments ask for; the first country id asked
// for that the list lacks, or -1.
int marcapaises(std::vector<vz::PaisOferecido>& lista, const Argumentos& a) {
    for (vz::PaisOferecido& p : lista) p.marcado = a.todos || a.paises.count(p.pais) > 0;
    for (int id : a.paises) {
        bool achou = false;
        for (const vz::PaisOferecido& p : lista) achou = achou || p.pais == id;
        if (!achou) return id;
    }
    return -1;
}

// Whether the folder holds a club file.
bool temclubes(const std::string& pasta) {
    // With an error code the iterator does not throw when the folder cannot be opened; the loop
    // then has nothing to visit and the answer is false. This is what lets the caller try a teams
    // folder that may not exist.
    std::error_code erro;
    for (const auto& e : std::filesystem::directory_iterator(pasta, erro))
        if (e.path().extension() == ".t11") return true;
    return false;
}

// Checks the arguments and the folder, fills the configuration, chooses the clubs, builds the
// world and saves it. Returns 2 when the career cannot be built and 1 when it cannot be saved.
int runNew(const std::vector<std::string>& args) {
    Argumentos a;
    const std::string erro = leargumentos(args, a);
    // kUso also holds the longer description for the command list, so just its first line is shown
    // with an error.
    if (!erro.empty()) return falha(erro + "\nusage: varzelan-lab " + lab::primeiralinha(kUso));
    if (!std::filesystem::is_directory(a.dados))
        return falha("the data folder \"" + a.dados + "\" does not exist");
    if (!temclubes(a.dados)) {
        // The usual slip: the data root (share/varzelan, build/bin) in place
        // of its teams/ folder.
        const std::filesystem::path teams = std::filesystem::path(a.dados) / "teams";
        return falha(
            "--data wants the folder of the club files (*.t11); \"" + a.dados + "\" holds none" +
            (temclubes(teams.string()) ? ": did you mean --data " + teams.string() + "?" : ""));
    }

    const auto inicio = std::chrono::steady_clock::now();
    auto w = std::make_unique<vz::World>();
    // The seed is set before any of the steps that receive the world, so that none of them can
    // draw from the generator earlier.
    w->rng.randseed = a.semente;
    vz::ConfiguracaoNovoJogo c;
    vz::criaconfiguracao(*w, c, a.dados);
    // The files left out are told once: the build's list holds the scan's.
    auto falhaantes = [&c](const std::string& texto) {
        for (const std::string& aviso : c.avisos) std::fprintf(stderr, "%s\n", aviso.c_str());
        return falha(texto);
    };

    // Both values are positions and not the format number itself: format 4 is 0 and format 2 is 1.
    // The second line sets the same choice for a custom championship.
    c.indiceformato = a.formato == 4 ? 0 : 1;
    c.formulaper = a.formato == 4 ? 0 : 1;
    // The boxes are set before iniciaconfiguracao runs in either branch below, since it takes the
    // configuration as it then stands.
    vz::marcacaixa(c, vz::Caixa::estadual, a.estaduais);
    vz::marcacaixa(c, vz::Caixa::copa, a.copa);
    vz::marcacaixa(c, vz::Caixa::copamundo, a.copamundo);
    vz::marcacaixa(c, vz::Caixa::eurocopa, a.eurocopa);
    vz::marcacaixa(c, vz::Caixa::copaamerica, a.copaamerica);
    vz::marcacaixa(c, vz::Caixa::inter2, a.continental2);
    vz::marcacaixa(c, vz::Caixa::inter1, a.continental);
    c.copaper = a.copa;
    w->geral.numhumanos = a.humanos;

    // The two modes need opposite orders. Here iniciaconfiguracao runs first and the custom list
    // is ticked after it; in the other branch the ticks are set first and iniciaconfiguracao then
    // works from them.
    if (a.personalizado) {
        c.modoreal = false;
        vz::iniciaconfiguracao(*w, c);
        const int faltante = marcapaises(c.listapersonalizada, a);
        if (faltante >= 0)
            return falhaantes("country " + std::to_string(faltante) + " has no usable club in " +
                              a.dados);
        // Counted only so that the message can say how many clubs the chosen countries have; the
        // decision itself is made by continuapersonalizado.
        const vz::ContagemPersonalizado n = vz::contagempersonalizado(c);
        if (!vz::continuapersonalizado(*w, c))
            return falhaantes(
                "a custom championship needs at least 42 clubs; the countries chosen have " +
                std::to_string(n.times));
    } else {
        const int faltante = marcapaises(c.lista, a);
        if (faltante >= 0)
            return falhaantes("country " + std::to_string(faltante) +
                              " has fewer than 22 usable clubs in " + a.dados);
        if (vz::iniciaconfiguracao(*w, c) == vz::InicioConfiguracao::nenhumaliga)
            return falhaantes(std::string(vz::kMsgNenhumaLiga) + " (no country of " + a.dados +
                              " has 22 usable clubs)");
    }

    vz::EscolhaClubes e;
    vz::iniciaescolha(*w, e);
    // Humans are numbered from 1 and the lists from 0, so human 1 takes entry 0. Each choice is
    // made on the same e, one after another. With 0 humans the loop does not run.
    for (int k = 1; k <= a.humanos; ++k) {
        // Stays at -1 when the first division's list is shorter than k, and is passed on like
        // that.
        int time = -1;
        // The club choice keeps its first division in a different place for each kind of screen: a
        // list of club numbers for divisions of 20, and otherwise a row of radio entries that
        // carry the club.
        if (e.tela == vz::TelaEscolha::divisoes20) {
            if (static_cast<size_t>(k) <= e.listas[1].size()) time = e.listas[1][k - 1];
        } else if (static_cast<size_t>(k) <= e.radios[1].size()) {
            time = e.radios[1][static_cast<size_t>(k) - 1].time;
        }
        if (vz::escolhetime(*w, e, time, "Técnico " + std::to_string(k)) ==
            vz::ResultadoEscolha::nenhum)
            return falhaantes("the first division has no club for human " + std::to_string(k));
    }

    vz::ResultadoMundo r = vz::criamundo(*w, c, e, vz::arquivoini());
    // Printed before the result is tested, so the warnings are seen when building fails as well.
    // They go to stderr, which keeps the figures on stdout easy to read by a script.
    for (const std::string& aviso : r.avisos) std::fprintf(stderr, "%s\n", aviso.c_str());
    if (!r.ok) return falha(r.mensagem);
    // The clock stops before the save is written, so the printed seconds cover setting up and
    // building but not the disk write.
    const double segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

    std::string erroarquivo;
    if (!vz::salvajogoem(*w, a.saida, &erroarquivo)) {
        std::fprintf(stderr, "%s\n%s\n", vz::kMsgErroSalvar, erroarquivo.c_str());
        return 1;
    }
    int tecnicos = 0;
    // Only managers with a name are counted, so the figure can be smaller than the size of the
    // table.
    for (const vz::tecnico_& t : w->tecnicos) tecnicos += !t.nome.empty();
    std::printf("clubs %d\n", w->geral.numtimes);
    std::printf("foreign_clubs %d\n", w->geral.numextras);
    std::printf("national_teams %zu\n", w->selecoes.size());
    // One entry of the table is left out of the count. The test for an empty table is needed
    // because subtracting 1 from an unsigned 0 would give a huge number.
    std::printf("players %zu\n", w->jogadores.empty() ? size_t{0} : w->jogadores.size() - 1);
    std::printf("managers %d\n", tecnicos);
    std::printf("fixtures %zu\n", w->partidas.size());
    std::printf("competitions %zu\n", w->campeonatos.size());
    std::printf("first_screen %s\n", r.tela == vz::PrimeiraTela::principal ? "main" : "round");
    std::printf("seconds %.3f\n", segundos);
    return 0;
}

}  // namespace

VZ_LAB_COMMAND("new", kUso, runNew);
