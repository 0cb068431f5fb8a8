// varzelan-lab calendar --season N --format F [--legend]: books the calendar of
// season N (the year 2010 + N) for league format F (2 or 4) with every
// competition switched on and prints one line per day: index, date and kind;
// with --legend, a first line explains the day codes.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "lab/lab_command.h"
#include "season/calendar.h"
#include "shell/calendar_day_record.h"
#include "shell/main_record.h"
#include "shell/world.h"

namespace {

// Accepts a whole decimal number from -100000 to 100000 and leaves v untouched on failure. "12x"
// fails because strtol stops at the x. The limits also turn away numbers too long for strtol,
// which come back as the extreme values of long, and keep the cast to int exact.
bool inteiro(const std::string& s, int& v) {
    if (s.empty()) return false;
    char* fim = nullptr;
    const long n = std::strtol(s.c_str(), &fim, 10);
    if (*fim != '\0' || n < -100000 || n > 100000) return false;
    v = static_cast<int>(n);
    return true;
}

// The day codes, on one line.
constexpr const char* kLegenda =
    "# kind: -1 free day, -2 kept for a competition that is off, 1001 eve of a national-team "
    "tournament, 0 friendly, 1 national league, 2 national cup, 3 state championship, "
    "4 first continental cup, 5 club world cup, 6 second continental cup, 7 World Cup, "
    "8 Copa América, 9 Euro, 10 super cup";

// Reads and checks the arguments before any world is built. Returns 2 after a message on stderr
// for bad input, and 0 once the days are printed.
int runCalendar(const std::vector<std::string>& args) {
    // -1 lies outside both accepted ranges, so an option that was not given fails the checks
    // below.
    int temporada = -1, formato = -1;
    bool legenda = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--legend") {
            legenda = true;
        } else if ((a == "--season" || a == "--format") && i + 1 < args.size()) {
            int v = 0;
            if (!inteiro(args[i + 1], v)) {
                std::fprintf(stderr, "calendar: %s needs a whole number, got \"%s\"\n", a.c_str(),
                             args[i + 1].c_str());
                return 2;
            }
            (a == "--season" ? temporada : formato) = v;
            // Steps over the value just read. An option standing last, with no value after it,
            // does not enter this branch and is reported as an unknown argument.
            ++i;
        } else {
            std::fprintf(stderr, "calendar: unknown argument \"%s\"\n", a.c_str());
            return 2;
        }
    }
    if (temporada < 1 || temporada > 1000) {
        std::fprintf(stderr, "calendar: --season N with N from 1 to 1000 is required\n");
        return 2;
    }
    if (formato != 2 && formato != 4) {
        std::fprintf(stderr, "calendar: --format must be 2 or 4\n");
        return 2;
    }
    auto w = std::make_unique<vz::World>();
    vz::geral_& g = w->geral;
    // The season, the format and the competition switches must be in place before
    // iniciacalendario, which books the days from this world.
    g.temporada = temporada;
    g.formato = formato;
    g.copanacional = 1;
    g.estaduaison = 1;
    g.continentalon = 1;
    g.continental2on = 1;
    g.copadomundoon = 1;
    g.copaamericaon = 1;
    g.eurocopaon = 1;
    vz::iniciacalendario(*w);
    if (legenda) std::printf("%s\n", kLegenda);
    // Days count from 1, and 366 rows are printed whatever the length of the season's year.
    for (int i = 1; i <= 366; ++i) {
        std::printf("%d %s %d\n", i, vz::datatexto(w->calendario[i].data).c_str(),
                    w->calendario[i].tipo);
    }
    return 0;
}

}  // namespace

VZ_LAB_COMMAND("calendar",
               "calendar --season N --format F [--legend]\n"
               "  Books the calendar of season N (the year 2010 + N, N from 1 to 1000) for\n"
               "  the league format F (2: divisions of 20 clubs, 4: divisions of 10) with\n"
               "  every competition on, and prints one line per day: index, date, kind.\n"
               "  --legend   first prints one line that explains the kinds.",
               runCalendar);
