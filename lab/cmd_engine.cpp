// varzelan-lab engine: the match-engine harness. Prints the quick model's
// percentage tables and plays batches of full matches between two generated
// sides (quick model at kick-off, then every tick of the play-by-play engine).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lab/lab_command.h"
#include "matchday/matchday.h"
#include "matchday/test_world.h"
#include "shell/match_record.h"
#include "shell/world.h"

namespace {

// Succeeds only if the whole string is a number. Unlike a plain check, it writes v even when it
// fails: "12x" returns false but leaves 12 in v, so callers must stop on false.
bool inteiro(const std::string& s, long long& v) {
    if (s.empty()) return false;
    char* fim = nullptr;
    v = std::strtoll(s.c_str(), &fim, 10);
    return fim && *fim == '\0';
}

// Prints 61 rows, one for each difference from -30 to 30. Mode 1 asks for the neutral-ground
// chances; modes 0 and 2 share percentuaiscasa, with its flag true only for mode 2, the knockout.
void tabela(int modo) {
    for (int a = -30; a <= 30; ++a) {
        const vz::percentuais_ p =
            modo == 1 ? vz::percentuaisneutro(a) : vz::percentuaiscasa(a, modo == 2);
        std::printf("%d %d %d %d\n", a, p.casa, p.empate, p.fora);
    }
}

// Plays the batch and prints its totals. args[0] is the word "matches" itself, so the number of
// matches is args[1] and the options start at args[2].
int partidas(const std::vector<std::string>& args) {
    long long n = 0, semente = 1, casa = 50, fora = 50;
    if (args.size() < 2 || !inteiro(args[1], n) || n < 0) {
        std::fprintf(stderr, "engine matches: N must be a whole number >= 0\n");
        return 2;
    }
    // Options come in pairs: a name and its value.
    for (size_t i = 2; i < args.size(); i += 2) {
        // Points at the variable the option fills and stays null for an unknown name. The test
        // below then covers an unknown name, a missing value and a value that is not a number, all
        // with one message.
        long long* alvo = nullptr;
        if (args[i] == "--seed")
            alvo = &semente;
        else if (args[i] == "--home")
            alvo = &casa;
        else if (args[i] == "--away")
            alvo = &fora;
        if (!alvo || i + 1 >= args.size() || !inteiro(args[i + 1], *alvo)) {
            std::fprintf(stderr, "engine matches: bad argument '%s'\n", args[i].c_str());
            return 2;
        }
    }
    // Checked while the values are still long long, so the casts to int below cannot cut them.
    if (casa < 1 || casa > 100 || fora < 1 || fora > 100) {
        std::fprintf(stderr, "engine matches: strengths go from 1 to 100\n");
        return 2;
    }
    vz::World w;
    // The world is made and seeded once, before the loop, and the matches are then played one
    // after another in it. The seed keeps its low 32 bits: 4294967297 gives the same as 1.
    vz::criamundoteste(w, {static_cast<int>(casa), static_cast<int>(fora)},
                       static_cast<uint32_t>(semente));
    long long vcasa = 0, empates = 0, vfora = 0, gols = 0, chutes = 0, faltas = 0, amarelos = 0,
              vermelhos = 0, penaltis = 0, contusoes = 0;
    for (long long i = 0; i < n; ++i) {
        vz::jogarodadateste(w);
        // Entry 1 holds the match just played; it is read before the next round is played in the
        // same world.
        const vz::jogos& s = w.jogosrodada[1];
        if (s.gols1 > s.gols2)
            ++vcasa;
        else if (s.gols1 == s.gols2)
            ++empates;
        else
            ++vfora;
        gols += s.gols1 + s.gols2;
        // Adds up both sides, so the averages are per match and not per side: 12 and 9 fouls count
        // as 21.
        for (int l = 0; l < 2; ++l) {
            chutes += s.chutes[l];
            faltas += s.faltas[l];
            amarelos += s.amarelosjogo[l];
            vermelhos += s.expulsoes[l];
            penaltis += s.penaltis[l];
            contusoes += s.contusoes[l];
        }
    }
    // With N = 0 nothing was played, and dividing by 1 prints averages of 0.000.
    const double d = n > 0 ? static_cast<double>(n) : 1.0;
    // Wins and draws are printed as counts, the rest as averages: 27 goals in 10 matches give
    // 2.700.
    std::printf("matches %lld\n", n);
    std::printf("home_wins %lld\n", vcasa);
    std::printf("draws %lld\n", empates);
    std::printf("away_wins %lld\n", vfora);
    std::printf("goals_per_match %.3f\n", gols / d);
    std::printf("shots_per_match %.3f\n", chutes / d);
    std::printf("fouls_per_match %.3f\n", faltas / d);
    std::printf("yellow_cards_per_match %.3f\n", amarelos / d);
    std::printf("red_cards_per_match %.3f\n", vermelhos / d);
    std::printf("penalties_per_match %.3f\n", penaltis / d);
    std::printf("injuries_per_match %.3f\n", contusoes / d);
    return 0;
}

// Picks the mode from the first argument. No argument at all gives an empty word, which matches no
// mode and ends in the usage text and code 2. The table modes ignore further arguments.
int runEngine(const std::vector<std::string>& args) {
    const std::string sub = args.empty() ? "" : args[0];
    if (sub == "table")
        tabela(0);
    else if (sub == "neutral")
        tabela(1);
    else if (sub == "knockout")
        tabela(2);
    else if (sub == "matches")
        return partidas(args);
    else {
        std::fprintf(stderr,
                     "usage: varzelan-lab engine table|neutral|knockout|matches N --seed S [--home "
                     "F --away F]\n");
        return 2;
    }
    return 0;
}

}  // namespace

VZ_LAB_COMMAND("engine",
               "engine table|neutral|knockout|matches N --seed S [--home F --away F]\n"
               "  The match engine between two generated sides. table, neutral and knockout\n"
               "  print one line for every difference of strength from -30 to 30: the\n"
               "  difference and the quick result's chances, in percent, of a home win, a\n"
               "  draw and an away win, at home, on neutral ground and in a knockout match.\n"
               "  matches plays N whole matches (the quick result at kick-off, then every\n"
               "  tick of the play-by-play engine) between sides of strengths F (1 to 100,\n"
               "  50 when not given), the random generator seeded with S (1 when not\n"
               "  given), and prints the wins, the draws and the goals, shots, fouls,\n"
               "  cards, penalties and injuries per match.",
               runEngine);
