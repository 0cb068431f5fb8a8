/*
 * Builds the season's day table and walks through it. iniciacalendario dates and frees the 366
 * days, then montacalendario replays a week table through marcadia, which goes on from the last
 * used day, so the order of bookings decides the dates. proximodia moves geral.dia forward over
 * the result and asks the friendly list whether a day of kind 0 has a match. Friendlies are tied
 * to a day by its date, not by its number.
 */
#include "season/calendar.h"

#include "season/internal.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/friendly_record.h"
#include "shell/main_record.h"
#include "shell/world.h"

namespace vz {

double temporada_interno::datahoje(const World& w) {
    const int d = w.geral.dia;
    return (d >= 1 && d <= 366) ? w.calendario[d].data : 0.0;
}

// The calendar year is 2010 + temporada: temporada 4 gives 2014, remainder 2; temporada 1 gives
// 2011, remainder 3; temporada 2 gives 2012, remainder 0.
bool anocopadomundo(const World& w) { return (2010 + w.geral.temporada) % 4 == 2; }
bool anocopaamerica(const World& w) { return (2010 + w.geral.temporada) % 4 == 3; }
bool anoeurocopa(const World& w) { return (2010 + w.geral.temporada) % 4 == 0; }

// The three year tests need different remainders, so at most one can hold and their order does not
// matter.
int32_t torneiodoano(const World& w) {
    if (w.geral.copadomundoon && anocopadomundo(w)) return 7;
    if (w.geral.copaamericaon && anocopaamerica(w)) return 8;
    if (w.geral.eurocopaon && anoeurocopa(w)) return 9;
    return kDiaReservado;
}

// The reset must come before the booking: marcadia takes only free days after the last used one,
// so on a table still booked the new season would be appended behind the old. With a formato other
// than 2 or 4 the days simply stay free.
void iniciacalendario(World& w) {
    const double primeiro = codificadata(2010 + w.geral.temporada, 1, 1);
    for (int i = 1; i <= 366; ++i) {
        diacalendario_& d = w.calendario[i];
        d.dia = i;
        // In a year of 365 days, day 366 already carries the date of the next 1 January.
        d.data = primeiro + (i - 1);
        d.tipo = kDiaLivre;
    }
    montacalendario(w);
}

int marcadia(World& w, int diasemana, int tipo) {
    int inicio = 5;
    // Searches backwards for the last used day. Reserved days count as used although their value
    // is negative, and days 1 to 4 are never booked.
    for (int i = 366; i >= 5; --i) {
        const int32_t t = w.calendario[i].tipo;
        if (t >= 0 || t == kDiaReservado) {
            inicio = i;
            break;
        }
    }
    for (int i = inicio; i <= 366; ++i) {
        diacalendario_& d = w.calendario[i];
        // If 1 January is a Saturday, days 2 and 9 are Sundays, so the first Sunday booking lands
        // on day 9 and a Wednesday booked next lands on day 12.
        if (d.tipo == kDiaLivre && diadasemana(d.data) == diasemana) {
            d.tipo = tipo;
            return i;
        }
    }
    return -1;
}

namespace {

// Codes of the booking sequences besides the plain kinds.
constexpr int kT = 100;          // the season's national-team tournament
constexpr int kVespera = 101;    // Thursday eve, booked only in a tournament year
constexpr int kDomingo20 = 102;  // Sunday: the World Cup's seventh day, else a friendly

constexpr int Dom = 1, Ter = 3, Qua = 4, Qui = 5;

struct Marca {
    int diasemana;
    int codigo;
};

// A week pattern: the first n marks of m are booked in order, and the whole pattern vezes times
// over. Marks must follow the order of the weekdays, since a Sunday listed after a Wednesday would
// fall in the next week.
struct Semana {
    int vezes;
    int n;
    Marca m[3];
};

// One line per week, in order; each line may repeat.
const Semana kFormato2[] = {
    {2, 1, {{Dom, 0}}},
    {3, 2, {{Dom, 3}, {Qua, 3}}},
    {4, 2, {{Dom, 3}, {Qua, 4}}},
    {1, 1, {{Dom, 3}}},
    {1, 2, {{Dom, 3}, {Qua, 4}}},
    {1, 2, {{Dom, 1}, {Qua, 0}}},
    {1, 2, {{Dom, 1}, {Qua, 4}}},
    {1, 2, {{Dom, 1}, {Qua, 2}}},
    {1, 2, {{Dom, 1}, {Qua, 4}}},
    {1, 3, {{Dom, 1}, {Qua, 2}, {Qui, 0}}},
    {1, 2, {{Dom, 1}, {Qua, 4}}},
    {1, 2, {{Dom, 1}, {Qua, 2}}},
    {2, 3, {{Dom, 1}, {Qua, 4}, {Qui, 6}}},
    {1, 2, {{Dom, 1}, {Qua, 2}}},
    {1, 3, {{Dom, 1}, {Qua, 4}, {Qui, 6}}},
    {1, 2, {{Dom, 1}, {Qua, 2}}},
    {1, 3, {{Dom, 1}, {Qua, 4}, {Qui, 6}}},
    {1, 3, {{Dom, 1}, {Qua, 2}, {Qui, kVespera}}},
    {3, 2, {{Dom, kT}, {Qua, kT}}},
    {1, 1, {{Dom, kDomingo20}}},
    {1, 3, {{Dom, 1}, {Qua, 4}, {Qui, 6}}},
    {1, 2, {{Dom, 1}, {Qua, 2}}},
    {1, 3, {{Dom, 1}, {Qua, 4}, {Qui, 6}}},
    {1, 2, {{Dom, 1}, {Qua, 2}}},
    {1, 3, {{Dom, 1}, {Qua, 6}, {Qui, 0}}},
    {1, 2, {{Dom, 1}, {Qua, 2}}},
    {1, 3, {{Dom, 1}, {Qua, 6}, {Qui, 0}}},
    {1, 2, {{Dom, 1}, {Qua, 2}}},
    {2, 3, {{Dom, 1}, {Qua, 6}, {Qui, 0}}},
    {1, 3, {{Dom, 1}, {Ter, 10}, {Qui, 1}}},
    {1, 3, {{Dom, 1}, {Qua, 6}, {Qui, 0}}},
    {1, 2, {{Dom, 1}, {Qua, 6}}},
    {1, 3, {{Dom, 1}, {Qua, 1}, {Qui, 6}}},
    {1, 3, {{Dom, 1}, {Ter, 10}, {Qui, 1}}},
    {1, 3, {{Dom, 1}, {Qua, 1}, {Qui, 6}}},
    {1, 2, {{Dom, 1}, {Qua, 1}}},
    {1, 2, {{Dom, 1}, {Qua, 0}}},
    {1, 3, {{Dom, 1}, {Qua, 5}, {Qui, 5}}},
    {1, 1, {{Dom, 5}}},
};

// As in the table for formato 2, code 10 occurs exactly twice, which gives jogosrecopa its two
// dates.
const Semana kFormato4[] = {
    {3, 1, {{Dom, 0}}},
    {3, 2, {{Dom, 3}, {Qua, 3}}},
    {4, 2, {{Dom, 3}, {Qua, 4}}},
    {1, 1, {{Dom, 3}}},
    {1, 2, {{Dom, 3}, {Qua, 4}}},
    {1, 2, {{Dom, 0}, {Qua, 0}}},
    {1, 2, {{Dom, 0}, {Qua, 4}}},
    {1, 2, {{Dom, 0}, {Qua, 2}}},
    {1, 2, {{Dom, 1}, {Qua, 4}}},
    {1, 2, {{Dom, 1}, {Qua, 2}}},
    {1, 2, {{Dom, 0}, {Qua, 4}}},
    {1, 2, {{Dom, 1}, {Qua, 2}}},
    {2, 3, {{Dom, 0}, {Qua, 4}, {Qui, 6}}},
    {1, 2, {{Dom, 1}, {Qua, 2}}},
    {1, 3, {{Dom, 0}, {Qua, 4}, {Qui, 6}}},
    {1, 2, {{Dom, 0}, {Qua, 2}}},
    {1, 3, {{Dom, 1}, {Qua, 4}, {Qui, 6}}},
    {1, 3, {{Dom, 0}, {Qua, 2}, {Qui, kVespera}}},
    {3, 2, {{Dom, kT}, {Qua, kT}}},
    {1, 1, {{Dom, kDomingo20}}},
    {1, 3, {{Dom, 0}, {Qua, 4}, {Qui, 6}}},
    {1, 2, {{Dom, 1}, {Qua, 2}}},
    {1, 3, {{Dom, 0}, {Qua, 4}, {Qui, 6}}},
    {1, 2, {{Dom, 0}, {Qua, 2}}},
    {1, 3, {{Dom, 1}, {Qua, 6}, {Qui, 0}}},
    {1, 2, {{Dom, 1}, {Qua, 2}}},
    {1, 3, {{Dom, 0}, {Qua, 6}, {Qui, 0}}},
    {1, 2, {{Dom, 1}, {Qua, 2}}},
    {1, 3, {{Dom, 0}, {Qua, 6}, {Qui, 0}}},
    {1, 3, {{Dom, 1}, {Qua, 6}, {Qui, 0}}},
    {1, 1, {{Dom, 1}}},
    {1, 3, {{Dom, 1}, {Qua, 6}, {Qui, 0}}},
    {1, 2, {{Dom, 1}, {Qua, 6}}},
    {1, 2, {{Dom, 1}, {Qui, 6}}},
    {1, 2, {{Dom, 0}, {Qua, 10}}},
    {1, 2, {{Dom, 1}, {Qui, 6}}},
    {1, 2, {{Dom, 1}, {Qua, 10}}},
    {1, 2, {{Dom, 1}, {Qua, 0}}},
    {1, 3, {{Dom, 1}, {Qua, 5}, {Qui, 5}}},
    {1, 1, {{Dom, 5}}},
};

}  // namespace

void montacalendario(World& w) {
    const geral_& g = w.geral;
    const Semana* linhas = nullptr;
    size_t n = 0;
    if (g.formato == 2) {
        linhas = kFormato2;
        n = std::size(kFormato2);
    } else if (g.formato == 4) {
        linhas = kFormato4;
        n = std::size(kFormato4);
    } else {
        return;
    }

    const bool cont = g.continentalon && g.temporada >= 2;
    const bool cont2 = g.continental2on && g.temporada >= 2;
    // Looks one season further back than the cups: they start in season 2, so season 3 is the
    // first with winners from the season before.
    const bool recopa = g.temporada >= 3 && g.continentalon && g.continental2on;
    const int32_t torneio = torneiodoano(w);

    // Turns a table code into the kind to store. A competition switched off yields a reserved day
    // rather than none, so its slot is still used up and the later bookings keep their dates.
    auto tipode = [&](int codigo) -> int32_t {
        switch (codigo) {
        case 0:
        case 1: return codigo;
        case 2: return g.copanacional ? 2 : kDiaReservado;
        case 3: return g.estaduaison ? 3 : kDiaReservado;
        case 4:
        case 5: return cont ? codigo : kDiaReservado;
        case 6: return cont2 ? 6 : kDiaReservado;
        case 10: return recopa ? 10 : kDiaReservado;
        case kT: return torneio;
        case kDomingo20: return torneio == 7 ? 7 : 0;
        default: return kDiaReservado;
        }
    };

    for (size_t k = 0; k < n; ++k) {
        const Semana& s = linhas[k];
        for (int v = 0; v < s.vezes; ++v) {
            for (int j = 0; j < s.n; ++j) {
                const Marca& m = s.m[j];
                if (m.codigo == kVespera) {
                    // Without a tournament the eve is left out and its Thursday stays free; the
                    // next mark is a Sunday, which falls on the same date either way.
                    if (torneio != kDiaReservado) marcadia(w, m.diasemana, kDiaVespera);
                    continue;
                }
                marcadia(w, m.diasemana, tipode(m.codigo));
            }
        }
    }
}

void proximodia(World& w) {
    geral_& g = w.geral;
    if (g.dia >= 366) return;
    for (int i = g.dia + 1; i <= 366; ++i) {
        const int32_t t = w.calendario[i].tipo;
        // Free and reserved days are negative and get skipped, as is a day of kind 0 without an
        // open friendly. Day 366 stops the walk whatever its kind, so geral.dia never passes the
        // end of the table.
        if (t > 0 || (t == 0 && amistososdia(w, i)) || i == 366) {
            g.dia = i;
            return;
        }
    }
}

namespace {

template <typename F>
void porcadaamistoso(const World& w, int d, F f) {
    if (d < 1 || d > 366) return;
    const double data = w.calendario[d].data;
    for (const amistoso_& a : w.amistosos) {
        // Exact comparison of doubles: a friendly is found only if its date equals the stored day
        // value. Played and cancelled friendlies both have feito set and are passed over.
        if (!a.feito && a.data == data) f(a);
    }
}

}  // namespace

int32_t amistososhoje(const World& w) {
    int32_t n = 0;
    porcadaamistoso(w, w.geral.dia, [&](const amistoso_&) { ++n; });
    return n;
}

bool amistososdia(const World& w, int d) {
    bool achou = false;
    porcadaamistoso(w, d, [&](const amistoso_&) { achou = true; });
    return achou;
}

bool amistosohumano(const World& w, int d) {
    bool achou = false;
    auto humano = [&](int32_t t) {
        return t >= 0 && t < static_cast<int32_t>(w.times.size()) && w.times[t].humano;
    };
    porcadaamistoso(w, d, [&](const amistoso_& a) {
        if (humano(a.time1) || humano(a.time2)) achou = true;
    });
    return achou;
}

bool temamistoso(const World& w, int d, int time) {
    bool achou = false;
    porcadaamistoso(w, d, [&](const amistoso_& a) {
        if (a.time1 == time || a.time2 == time) achou = true;
    });
    return achou;
}

// The record stays in the list but loses both clubs, so the opponent is freed too. Setting feito
// keeps it from counting as an open friendly, which could otherwise still make proximodia stop on
// that day.
void cancelaamistosos(World& w, int time) {
    for (amistoso_& a : w.amistosos) {
        if (!a.feito && (a.time1 == time || a.time2 == time)) {
            a.feito = 1;
            a.time1 = -1;
            a.time2 = -1;
        }
    }
}

}  // namespace vz
