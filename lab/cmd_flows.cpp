// varzelan-lab flows FILE [--seasons N]: plays a saved career headless, as
// `play` does, and prints where the clubs' money goes. Per season, for the
// computer league clubs and for the human clubs: the wages paid (and on how
// many club-days), gate receipts, prizes, sales, purchases, sponsorship,
// interest, and the cash moved outside the accounts (a new manager's budget,
// the prizes the accounts do not list). Per division: the weekly wage bill,
// the gate of a home league match, the wage payments per club. Every 28 days
// played: the spread of the computer league clubs' cash and how many of their
// boards are below 10. Each board review that changes 20 managers or more.
// The rollover's own money (the computer clubs' new cash, the humans'
// sponsorship) falls between two seasons and is in neither.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "club/values.h"
#include "lab/lab_command.h"
#include "loop/career_driver.h"
#include "season/calendar.h"
#include "shell/club_record.h"
#include "shell/finance_record.h"
#include "shell/fixture_record.h"
#include "shell/rounding.h"
#include "shell/save_file.h"
#include "shell/world.h"

namespace {

constexpr const char* kUso = "flows FILE [--seasons N]";

int64_t inteiro(vz::moeda m) { return vz::unidadesMoeda(m); }

// Sums for one group of clubs over a season, in whole money units except pagamentos, which counts
// the club-days on which wages were paid. fora is the part of the cash change that the accounts do
// not explain.
struct Fluxos {
    int64_t salarios = 0, pagamentos = 0, ingressos = 0, premios = 0, vendas = 0, compras = 0,
            patrocinio = 0, estadio = 0, multas = 0, juros = 0, fora = 0;
};

// Sums for one division, from which the averages are taken when printing. pagamentos grows day by
// day, while the other four are filled in when the season is over.
struct Divisao {
    int64_t clubes = 0, folha = 0, renda = 0, jogos = 0, pagamentos = 0;
};

// What a day changes is measured against the day before.
struct Foto {
    // All three lists are indexed by club, in the order of the world's clubs and of their
    // accounts.
    std::vector<vz::moeda> caixa;
    std::vector<vz::financa_> contas;
    std::vector<int> tecnico;
};

// Copies the values out, so the snapshot stays as it was while the world plays on. It has to be
// taken again after each day and after each rollover, or the next comparison would cover more than
// one day.
Foto fotografa(const vz::World& w) {
    Foto f;
    for (const vz::time_& t : w.times) {
        f.caixa.push_back(t.caixa);
        f.tecnico.push_back(t.tecnico);
    }
    f.contas = w.financas;
    return f;
}

void linhafluxos(const char* grupo, const Fluxos& x) {
    std::printf(
        "  %s wages %lld (%lld club-days) gates %lld prizes %lld sales %lld purchases %lld "
        "sponsorship %lld stadium %lld fines %lld interest %lld outside_accounts %lld\n",
        grupo, static_cast<long long>(x.salarios), static_cast<long long>(x.pagamentos),
        static_cast<long long>(x.ingressos), static_cast<long long>(x.premios),
        static_cast<long long>(x.vendas), static_cast<long long>(x.compras),
        static_cast<long long>(x.patrocinio), static_cast<long long>(x.estadio),
        static_cast<long long>(x.multas), static_cast<long long>(x.juros),
        static_cast<long long>(x.fora));
}

// The computer league clubs on a day: their cash and their boards.
void amostra(const vz::World& w) {
    std::vector<int64_t> caixas;
    int comdivisao = 0, baixas = 0, endividadas = 0, torcidabaixa = 0;
    for (int t = 0; t < w.geral.numtimes && t < static_cast<int>(w.times.size()); ++t) {
        const vz::time_& c = w.times[static_cast<size_t>(t)];
        if (c.humano) continue;
        caixas.push_back(inteiro(c.caixa));
        // The cash was added before this test, so clubs without a division count in the spread but
        // not among the boards.
        if (c.divisao <= 0) continue;
        ++comdivisao;
        if (c.confianca >= 10) continue;
        ++baixas;
        // The comparisons add 0 or 1. A club can be counted both in debt and with low support, so
        // the two figures need not add up to baixas.
        endividadas += c.caixa < 0;
        torcidabaixa += c.torcida < 40;
    }
    // Besides leaving out a pointless line, this protects the percentile below, where size() - 1
    // would wrap round on an empty list.
    if (caixas.empty()) return;
    std::sort(caixas.begin(), caixas.end());
    // Takes the value at a fraction of the sorted list, rounding the position down. With 100 clubs
    // the positions are 9 for 0.1, 49 for 0.5 and 89 for 0.9.
    const auto q = [&](double p) {
        return static_cast<long long>(caixas[static_cast<size_t>(p * (caixas.size() - 1))]);
    };
    const long long negativas =
        std::count_if(caixas.begin(), caixas.end(), [](int64_t c) { return c < 0; });
    std::printf(
        "  day %d cash of %zu computer clubs: %lld below 0, p10 %lld p50 %lld p90 %lld; boards "
        "below 10: %d of %d with a division (%d in debt, %d with support below 40)\n",
        w.geral.dia, caixas.size(), negativas, q(0.1), q(0.5), q(0.9), baixas, comdivisao,
        endividadas, torcidabaixa);
}

// Loads the save, then lets jogacarreira play it; the figures are gathered and printed by the two
// callbacks. Returns 1 for bad arguments and 2 when the save does not load.
int runFlows(const std::vector<std::string>& args) {
    std::string entrada;
    long temporadas = 1;
    for (size_t i = 0; i < args.size(); ++i) {
        // When --seasons is the last argument it has no value, fails this test and ends in the
        // usage message, as does a second file name.
        if (args[i] == "--seasons" && i + 1 < args.size()) {
            char* fim = nullptr;
            temporadas = std::strtol(args[++i].c_str(), &fim, 10);
            // Text left over after the digits, as in "3x", is refused. An empty value converts to
            // 0 and is refused by the second test.
            if (*fim != '\0' || temporadas < 1) {
                std::fprintf(stderr, "flows: --seasons needs a whole number above 0\n");
                return 1;
            }
        } else if (entrada.empty() && args[i].rfind("--", 0) != 0) {
            entrada = args[i];
        } else {
            std::fprintf(stderr, "usage: varzelan-lab %s\n", kUso);
            return 1;
        }
    }
    if (entrada.empty()) {
        std::fprintf(stderr, "usage: varzelan-lab %s\n", kUso);
        return 1;
    }
    const std::filesystem::path caminho(entrada);
    // The loader takes the folder and the file name apart: "saves/a" becomes "saves" and "a", and
    // a bare name is looked for in ".".
    const std::string pasta = caminho.has_parent_path() ? caminho.parent_path().string() : ".";
    auto mundo = std::make_unique<vz::World>();
    const vz::GanchosCarga ganchos{vz::iniciacalendario, vz::listaavenda};
    const vz::ResultadoCarga r =
        vz::carregajogo(*mundo, pasta, caminho.filename().string(), ganchos);
    if (r.resultado != vz::Carregou::carregado) {
        std::fprintf(stderr, "%s\n", vz::mensagemcarga(r).c_str());
        return 2;
    }
    vz::instalaservicos(*mundo);

    std::array<Fluxos, 2> fluxos{};  // [0] computer league clubs, [1] human clubs
    // Slots 0 to 4 are division numbers; slot 0 takes the clubs without a division.
    std::array<Divisao, 5> divisoes{};
    // The starting point for the first day's differences, taken after loading and before anything
    // is played.
    Foto antes = fotografa(*mundo);
    int dias = 0;

    vz::OpcoesCarreira opcoes;
    opcoes.temporadas = static_cast<int>(temporadas);
    // Runs after each day played. The accounts hold running totals, so what a day brought is
    // today's figure minus the one in antes. The callbacks capture these locals by reference,
    // which holds because jogacarreira is called and returns inside this function.
    opcoes.aposdia = [&](vz::World& w) {
        ++dias;
        int trocas = 0;
        // The snapshot's length is a limit too, because each club is compared with its entry from
        // the day before.
        const int n = std::min<int>(w.geral.numtimes, static_cast<int>(antes.contas.size()));
        for (int t = 0; t < n; ++t) {
            const vz::time_& c = w.times[static_cast<size_t>(t)];
            const vz::financa_& a = antes.contas[static_cast<size_t>(t)];
            const vz::financa_& d = w.financas[static_cast<size_t>(t)];
            Fluxos& x = fluxos[c.humano ? 1 : 0];
            const int64_t salarios = d.salarios - a.salarios;
            // Interest is charged with the wages, on the same days.
            const int64_t juros =
                salarios != 0 && d.divida > 0 ? vz::arredonda(d.divida * 0.03) : 0;
            // The cash change the accounts explain: gates, prizes, sales and sponsorship, less
            // fines, wages, purchases, stadium costs and interest. An entry missing here would
            // turn up under fora.
            const int64_t contas = (d.ingressos - a.ingressos) + (d.premios - a.premios) +
                                   (d.vendas - a.vendas) - (d.multas - a.multas) +
                                   (d.patrocinio - a.patrocinio) - salarios -
                                   (d.compras - a.compras) - (d.estadio - a.estadio) - juros;
            x.salarios += salarios;
            x.pagamentos += salarios != 0;
            x.ingressos += d.ingressos - a.ingressos;
            x.premios += d.premios - a.premios;
            x.vendas += d.vendas - a.vendas;
            x.compras += d.compras - a.compras;
            x.patrocinio += d.patrocinio - a.patrocinio;
            x.estadio += d.estadio - a.estadio;
            x.multas += d.multas - a.multas;
            x.juros += juros;
            // If a club's cash rose by 500 and its accounts explain 300, the other 200 is added
            // here. The sum is signed, so movements in opposite directions cancel out over the
            // season.
            x.fora += inteiro(c.caixa - antes.caixa[static_cast<size_t>(t)]) - contas;
            // The clamp keeps the index inside the five slots: a number below 0 goes to slot 0 and
            // one above 4 to slot 4.
            if (salarios != 0)
                divisoes[static_cast<size_t>(std::clamp(c.divisao, 0, 4))].pagamentos++;
            // Counts human and computer clubs alike, comparing with the manager each had the day
            // before.
            trocas += c.tecnico != antes.tecnico[static_cast<size_t>(t)];
        }
        if (trocas >= 20) {
            int baixas = 0;
            for (int t = 0; t < n; ++t)
                baixas += w.times[static_cast<size_t>(t)].divisao > 0 &&
                          w.times[static_cast<size_t>(t)].confianca < 10;
            std::printf("  day %d: %d clubs changed managers, %d boards still below 10\n",
                        w.geral.dia, trocas, baixas);
        }
        // dias restarts at each rollover, so the samples fall on days 28, 56 and so on of the days
        // played in each season, not on calendar days.
        if (dias % 28 == 0) amostra(w);
        if (w.geral.tipo == -1) {
            // The season is over: its league gates and the wage bills now.
            for (const vz::partida_& p : w.partidas)
                if (p.tipo == 1 && p.jogado && w.timeValido(p.time1)) {
                    Divisao& d = divisoes[static_cast<size_t>(
                        std::clamp(w.times[static_cast<size_t>(p.time1)].divisao, 0, 4))];
                    d.renda += p.renda;
                    d.jogos += 1;
                }
            for (int t = 0; t < n; ++t) {
                Divisao& d = divisoes[static_cast<size_t>(
                    std::clamp(w.times[static_cast<size_t>(t)].divisao, 0, 4))];
                d.clubes += 1;
                d.folha += w.financas[static_cast<size_t>(t)].folha;
            }
        }
        // This must stay the last step, since everything above compares with the previous day.
        // Left out, the same amounts would be added again the next day.
        antes = fotografa(w);
    };
    // Prints the season's sums and clears them for the next one. They were complete before the
    // rollover, as the daily callback had already added the gates and wage bills.
    opcoes.aposrollover = [&](vz::World& w) {
        // A temporada of 3 at this point prints 2012.
        std::printf("season %d: %d days\n", 2010 + w.geral.temporada - 1, dias);
        linhafluxos("computer", fluxos[0]);
        linhafluxos("human", fluxos[1]);
        for (int k = 0; k <= 4; ++k) {
            const Divisao& d = divisoes[static_cast<size_t>(k)];
            // Skipping divisions without clubs also keeps the divisions by d.clubes below from
            // dividing by zero.
            if (d.clubes == 0) continue;
            std::printf(
                "  division %d: %lld clubs, weekly wage bill %lld, league gate per home match "
                "%lld, wage payments per club %.1f\n",
                k, static_cast<long long>(d.clubes), static_cast<long long>(d.folha / d.clubes),
                static_cast<long long>(d.jogos ? d.renda / d.jogos : 0),
                static_cast<double>(d.pagamentos) / static_cast<double>(d.clubes));
        }
        amostra(w);
        fluxos = {};
        divisoes = {};
        dias = 0;
        // Without a new snapshot, the money the rollover itself moves would be counted in the next
        // season's first day.
        antes = fotografa(w);
    };
    // Shows the state of the loaded save before the first day, as a baseline for the later
    // samples.
    amostra(*mundo);
    vz::DecisoesCarreira decisoes;
    vz::ProximaTela proxima = vz::telainicialcarga(*mundo);
    const vz::FigurasCarreira f = vz::jogacarreira(*mundo, decisoes, proxima, opcoes);
    std::printf("fired %lld\n", static_cast<long long>(f.demitidos));
    return 0;
}

}  // namespace

VZ_LAB_COMMAND("flows",
               "flows FILE [--seasons N]   a career played headless, with its money flows\n"
               "  Plays N seasons (1 when not given) as `play` does and prints, per season,\n"
               "  the wages, gates, prizes, transfers, sponsorship and interest of the\n"
               "  computer and the human clubs, the wage bills and gates by division, the\n"
               "  computer clubs' cash and boards every 28 days played, and the board\n"
               "  reviews that change 20 managers or more.",
               runFlows);
