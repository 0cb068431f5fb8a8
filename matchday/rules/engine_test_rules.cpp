/*
 * Runs the match models over and over on two lineups and turns the counts into markup for a test
 * screen. One test steps through resolveacao directly, one draws quick results, and one plays
 * whole matches in slot 1 of the round with lancepartida. The last two first copy both lineups and
 * their players, then put them back between runs, so that each run starts from the same state.
 * Only those records are restored: the numbers drawn from w.rng stay consumed, and the round
 * prepared for the full engine stays as the last match left it.
 */
#include "matchday/rules/engine_test_rules.h"

#include <algorithm>
#include <array>

#include "matchday/matchday.h"
#include "shell/club_record.h"
#include "shell/event_record.h"
#include "shell/lineup_record.h"
#include "shell/match_record.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/world.h"

namespace vz {

namespace {

// The lower bound matters as much as the upper one: preparajogoteste uses -1 for a side without a
// lineup.
bool linhaexiste(const World& w, int linha) {
    return linha >= 0 && linha < static_cast<int>(w.escalacoes.size());
}

std::string n(int v) { return std::to_string(v); }

// Per cent of a part, 0 for an empty whole.
int pct(long long parte, long long todo) {
    // Multiplied before dividing, in 64 bits, and cut rather than rounded: 2 of 3 gives 66. Shares
    // of one whole can therefore add up to less than 100.
    return todo > 0 ? static_cast<int>(parte * 100 / todo) : 0;
}

// Appends without looking for repeats; guardalinhas removes them. Slots that hold no valid player
// are left out.
void poejogadores(const World& w, const escalacao_& e, std::vector<int>& lista) {
    for (int p : e.titulares)
        if (w.jogadorValido(p)) lista.push_back(p);
    for (int p : e.reservas)
        if (w.jogadorValido(p)) lista.push_back(p);
}

// The counts of many matches between the same two sides.
struct Contagem {
    // The three counts add up to the number of matches counted.
    int vitorias1 = 0, vitorias2 = 0, empates = 0;
    // Each side's largest score is kept on its own, so the two may come from different matches:
    // after 3x1 and 0x2 they are 3 and 2.
    int maior1 = 0, maior2 = 0;  // the largest score of each side
    void conta(int g1, int g2) {
        if (g1 > g2) ++vitorias1;
        if (g2 > g1) ++vitorias2;
        if (g1 == g2) ++empates;
        maior1 = std::max(maior1, g1);
        maior2 = std::max(maior2, g2);
    }
    std::string texto() const {
        return "vitória time 1=" + n(vitorias1) + "<br>vitória time 2=" + n(vitorias2) +
               "<br>empates=" + n(empates) + "<br>Maior placar t1=" + n(maior1) +
               "<br>Maior placar t2=" + n(maior2) + "<br>";
    }
};

}  // namespace

// One entry per lineup, in the order of w.escalacoes, so a position in the list is also the
// lineup's index. A lineup whose club can't be found keeps an empty entry; skipping it would shift
// all those after it.
std::vector<std::string> entradasteste(const World& w) {
    std::vector<std::string> r;
    for (const escalacao_& e : w.escalacoes) {
        const int p = e.titulares[0];
        const int time = w.jogadorValido(p) ? w.jogadores[static_cast<size_t>(p)].time : -1;
        r.push_back(w.timeValido(time) ? w.times[static_cast<size_t>(time)].nome.utf8()
                                       : std::string());
    }
    return r;
}

// The same lineup may be given for both sides.
bool linhasteste(const World& w, int linha1, int linha2) {
    return linhaexiste(w, linha1) && linhaexiste(w, linha2);
}

// Call it before anything alters the lineups or their players, since what it copies is what
// restauralinhas will bring back.
LinhasGuardadas guardalinhas(const World& w, int linha1, int linha2) {
    LinhasGuardadas g;
    if (!linhasteste(w, linha1, linha2)) return g;
    g.linha1 = linha1;
    g.linha2 = linha2;
    g.escalacao1 = w.escalacoes[static_cast<size_t>(linha1)];
    g.escalacao2 = w.escalacoes[static_cast<size_t>(linha2)];
    std::vector<int> jogadores;
    poejogadores(w, g.escalacao1, jogadores);
    poejogadores(w, g.escalacao2, jogadores);
    // std::unique drops only neighbouring repeats, so the sort has to come first. Repeats are
    // certain when both sides use the same lineup.
    std::sort(jogadores.begin(), jogadores.end());
    jogadores.erase(std::unique(jogadores.begin(), jogadores.end()), jogadores.end());
    for (int p : jogadores) g.jogadores.emplace_back(p, w.jogadores[static_cast<size_t>(p)]);
    return g;
}

// Whole records are overwritten, so every change made to these players and lineups since the copy
// is lost. Players outside the two lineups are not touched.
void restauralinhas(World& w, const LinhasGuardadas& g) {
    if (!linhasteste(w, g.linha1, g.linha2)) return;
    w.escalacoes[static_cast<size_t>(g.linha1)] = g.escalacao1;
    w.escalacoes[static_cast<size_t>(g.linha2)] = g.escalacao2;
    for (const auto& [p, j] : g.jogadores)
        if (w.jogadorValido(p)) w.jogadores[static_cast<size_t>(p)] = j;
}

// Plays a hundred matches between lineups 0 and 1, each a chain of 182 steps in which the outcome
// of one step is the input of the next. No match slot is used: the score and statistics are kept
// in local counters.
ResultadoResolucao testeresolucao(World& w) {
    ResultadoResolucao res;
    if (!linhasteste(w, 0, 1)) {
        res.partidas = "Não há escalações para o teste.<br>";
        return res;
    }
    // Done once for all hundred matches, and before the first call of resolveacao.
    forcasetores(w, 0);
    forcasetores(w, 1);
    // Per side [1], [2]: goals, shots, completed and wrong passes, balls
    // won, fouls suffered, corners, goal kicks, possession.
    struct Lado {
        long long gols = 0, chutes = 0, passes = 0, errados = 0, roubadas = 0, faltas = 0,
                  escanteios = 0, tiros = 0, posse = 0;
    };
    // Sides are numbered 1 and 2 and index these arrays directly; entry 0 stays unused.
    std::array<Lado, 3> total{};
    std::array<long long, 10> resultados{};  // by step result 1..9
    Contagem c;
    for (int partida = 1; partida <= 100; ++partida) {
        std::array<Lado, 3> l{};
        // Every match starts alike: side 1 has the ball in zone 5, with no earlier result.
        int zona = 5, lado = 1, estado = 0;
        for (int passo = 0; passo < 182; ++passo) {
            // Counted before the step is resolved, so it goes to the side that had the ball going
            // in. The two sides' possession adds up to 182 in a match.
            ++l[static_cast<size_t>(lado)].posse;
            const acao_ a = resolveacao(w, zona, lado, estado, 0, 1);
            // Result 10 has no entry in this table, yet the switch below still counts it as a
            // wrong pass.
            if (a.evento >= 1 && a.evento <= 9) ++resultados[static_cast<size_t>(a.evento)];
            // The side that acted, while a.lado is the side the step's result names. A lost ball
            // is thus credited to a.lado as won, and a shot wide gives the shooter a shot and
            // a.lado a goal kick.
            Lado& meu = l[static_cast<size_t>(lado)];
            switch (a.evento) {
            case 1: ++l[static_cast<size_t>(a.lado)].roubadas; break;
            case 2: ++meu.passes; break;
            case 3:
                ++meu.chutes;
                ++l[static_cast<size_t>(a.lado)].tiros;
                break;
            case 4: ++meu.chutes; break;
            case 5: ++meu.faltas; break;
            case 7:
                ++meu.chutes;
                ++meu.escanteios;
                break;
            case 9:
            case 10: ++meu.errados; break;
            default: break;
            }
            // The switch has already counted the shot, so a goal is also one of the shots in the
            // goals per shot figure.
            if (a.evento == 4) {
                // A goal: the side that conceded kicks off.
                ++meu.gols;
                zona = zonasaida(a.lado);
                lado = a.lado;
                estado = -1;
                // Skips the normal hand-over below, which would replace the kick-off zone and the
                // state -1 with the values of the goal itself.
                continue;
            }
            zona = a.zona;
            lado = a.lado;
            // The result becomes the state given to the next step, so resolveacao can tell what
            // came just before.
            estado = a.evento;
        }
        // The match is counted before its figures are added to the totals, as the largest score
        // needs each match on its own.
        c.conta(static_cast<int>(l[1].gols), static_cast<int>(l[2].gols));
        res.partidas +=
            n(static_cast<int>(l[1].gols)) + "x" + n(static_cast<int>(l[2].gols)) + "<br>";
        for (size_t s = 1; s <= 2; ++s) {
            total[s].gols += l[s].gols;
            total[s].chutes += l[s].chutes;
            total[s].passes += l[s].passes;
            total[s].errados += l[s].errados;
            total[s].roubadas += l[s].roubadas;
            total[s].faltas += l[s].faltas;
            total[s].escanteios += l[s].escanteios;
            total[s].tiros += l[s].tiros;
            total[s].posse += l[s].posse;
        }
    }
    std::string& texto = res.totais;
    texto = c.texto();
    const char* const gols[3] = {"", "gols time 1=", "gols time 2="};
    const char* const chutes[3] = {"", "chutes time 1=", "chutes time 2="};
    for (size_t s = 1; s <= 2; ++s)
        texto += std::string(gols[s]) + std::to_string(total[s].gols) + "<br>";
    for (size_t s = 1; s <= 2; ++s)
        texto += std::string(chutes[s]) + std::to_string(total[s].chutes) + "<br>";
    for (size_t s = 1; s <= 2; ++s)
        texto += "gols/chute time " + std::to_string(s) + "=" +
                 n(pct(total[s].gols, total[s].chutes)) + "%<br>";
    // Indexed by the step's result, so the order must follow the result numbers; entry 0 is a
    // filler.
    const char* const nomes[10] = {"",
                                   "perdeu bola",
                                   "passou a bola",
                                   "chute fora",
                                   "chute certo",
                                   "sofreu falta",
                                   "sofreu penalty",
                                   "escanteio",
                                   "tiro meta",
                                   "errou passe"};
    for (size_t e = 1; e <= 9; ++e)
        texto += std::string(nomes[e]) + "=" + std::to_string(resultados[e]) + "<br>";
    return res;
}

// A quick look at the generator: 2000 of 10000 values count, so about 20 of the 100 draws should.
int testesorteio(World& w) {
    int abaixo = 0;
    for (int i = 0; i < 100; ++i)
        if (w.rng.Random(10000) < 2000) ++abaixo;
    return abaixo;
}

// The two strengths are shown as stored, but the difference is on the model's scale: tenths
// rounded, subtracted, divided by three and held within 30 either way. Strengths 850 and 700 give
// 85 - 70 = 15, shown as 5. A positive value favours the first lineup.
std::string mostrarating(const World& w, int linha1, int linha2) {
    if (!linhasteste(w, linha1, linha2)) return "Escolha duas escalações.";
    const escalacao_& a = w.escalacoes[static_cast<size_t>(linha1)];
    const escalacao_& b = w.escalacoes[static_cast<size_t>(linha2)];
    return "t1: " + n(a.forca) + " (" + textoformacao(w, linha1) + ")   t2: " + n(b.forca) + " (" +
           textoformacao(w, linha2) + ")   diferença: " + n(diferencaforca(w, linha1, linha2));
}

// Unlike predefineplacar, it adds no club reputation to the difference, so the results depend on
// the lineups alone.
ResultadoRapido testerapido(World& w, int linha1, int linha2, int vezes) {
    ResultadoRapido res;
    if (!linhasteste(w, linha1, linha2)) {
        res.rating = "Escolha duas escalações.";
        return res;
    }
    const LinhasGuardadas g = guardalinhas(w, linha1, linha2);
    // Taken before the first forcasetores, so it shows the strengths as they were stored.
    res.rating = mostrarating(w, linha1, linha2);
    Contagem c;
    for (int i = 0; i < vezes; ++i) {
        // The restore must come first in each run: it overwrites both lineups, so done after
        // forcasetores it would undo what that call wrote into them.
        restauralinhas(w, g);
        forcasetores(w, linha1);
        forcasetores(w, linha2);
        // Neither neutral ground nor knockout: the first lineup plays at home in a league match.
        // At difference 0 that means 46% home wins, 29% draws and 25% away wins.
        const resultado_rapido_ r =
            resultadorapido(w, diferencaforca(w, linha1, linha2), false, false);
        c.conta(r.gols1, r.gols2);
        res.placares += n(r.gols1) + "x" + n(r.gols2) + "<br>g:";
        // A distinct tick of 1..96 for every goal.
        std::vector<int> tiques;
        // The second condition guarantees an end: there are only 96 distinct ticks, and a 97th
        // would be searched for forever. The ticks print in the order drawn, not sorted or split
        // by side.
        while (static_cast<int>(tiques.size()) < r.gols1 + r.gols2 && tiques.size() < 96) {
            const int t = w.rng.Random(96) + 1;
            if (std::find(tiques.begin(), tiques.end(), t) == tiques.end()) tiques.push_back(t);
        }
        for (int t : tiques) res.placares += " " + n(t);
        res.placares += "<br>-------------<br>";
    }
    // Undoes the last run, which no later pass of the loop would restore.
    restauralinhas(w, g);
    res.contagem = c.texto();
    return res;
}

// Reads slot 10, not the slot 0 that entradasteste uses. Gives -1 for a missing lineup or a slot
// without a valid player.
int timedogoleiro(const World& w, int linha) {
    if (!linhaexiste(w, linha)) return -1;
    const int p = w.escalacoes[static_cast<size_t>(linha)].titulares[10];
    return w.jogadorValido(p) ? w.jogadores[static_cast<size_t>(p)].time : -1;
}

// Clears the whole round and sets up a single match in slot 1, the slot testemotorcompleto passes
// to lancepartida. The clearing comes first so that it can't wipe the match written after it.
void preparajogoteste(World& w, int time1, int time2, int linha1, int linha2) {
    limparodada(w);
    auto& r = *w.rodadaatual;
    r.numjogos = 1;
    r.tickrodada = 0;
    r.amarelados.clear();
    jogos& s = w.jogosrodada[1];
    s = jogos{};
    s.time1 = time1;
    s.time2 = time2;
    // A negative index means the club's current lineup; if the club is invalid too, the side gets
    // -1 and the loop below skips it.
    s.escalacao1 = linha1 >= 0 ? linha1 : (w.timeValido(time1) ? w.times[time1].escalacao : -1);
    s.escalacao2 = linha2 >= 0 ? linha2 : (w.timeValido(time2) ? w.times[time2].escalacao : -1);
    s.substituicoes[0] = s.substituicoes[1] = 3;
    s.partida = -1;
    for (int lado = 1; lado <= 2; ++lado) {
        const int linha = lado == 1 ? s.escalacao1 : s.escalacao2;
        if (!linhaexiste(w, linha)) continue;
        const escalacao_& e = w.escalacoes[static_cast<size_t>(linha)];
        // The slot gets its own copy of the eleven players and their codes, so later changes to
        // the lineup don't reach it by themselves.
        std::copy(e.titulares, e.titulares + 11, lado == 1 ? s.jogadores1 : s.jogadores2);
        std::copy(e.posicoes, e.posicoes + 11, lado == 1 ? s.posicoes1 : s.posicoes2);
    }
}

std::string placarteste(const jogos& s) { return n(s.gols1) + " x " + n(s.gols2); }

// Any side other than 2 is read as side 1. Before the first tick the total possession is 0 and the
// share shows as 0%.
std::string estatisticasteste(const jogos& s, int lado) {
    const size_t k = lado == 2 ? 1 : 0;
    const long long posse = static_cast<long long>(s.posse[0]) + s.posse[1];
    const std::string l = std::to_string(k + 1);
    return "t" + l + ": posse " + n(pct(s.posse[k], posse)) + "%  chutes " + n(s.chutes[k]) +
           "  passes " + n(s.passescertos[k]) + "  errados " + n(s.passeserrados[k]) +
           "  roubadas " + n(s.roubadas[k]) + "  faltas " + n(s.faltas[k]) + "  ca " +
           n(s.amarelosjogo[k]) + "  cv " + n(s.expulsoes[k]);
}

ResultadoMotor testemotorcompleto(World& w, int linha1, int linha2, int vezes, bool semtela,
                                  const std::function<void(const jogos&)>& aovivo) {
    ResultadoMotor res;
    if (!linhasteste(w, linha1, linha2)) {
        res.contagem = "Escolha duas escalações.";
        return res;
    }
    auto& r = *w.rodadaatual;
    // Makes registralance write each event into tracolances, which is returned below as the list
    // of events.
    r.testemotor = true;
    const LinhasGuardadas g = guardalinhas(w, linha1, linha2);
    // Looked up once, before any match is played, so every run uses the same two clubs.
    const int time1 = timedaescalacao(w, linha1), time2 = timedaescalacao(w, linha2);
    Contagem c;
    struct Somas {
        long long gols = 0, chutes = 0, posse = 0, passes = 0, errados = 0, roubadas = 0,
                  faltas = 0, amarelos = 0, vermelhos = 0, contusoes = 0, penaltis = 0;
    };
    std::array<Somas, 2> t{};
    for (int i = 0; i < vezes; ++i) {
        preparajogoteste(w, time1, time2, linha1, linha2);
        // Set for every match, after preparajogoteste has cleared the round.
        r.semtela = semtela;
        for (int tique = 1; tique <= 184; ++tique) {
            // The clock is advanced by hand here and must be set before lancepartida plays the
            // tick.
            r.tickrodada = tique;
            lancepartida(w, 1);
            // The callback may be empty. When given, it sees the match after each tick, 184 times
            // a match.
            if (aovivo) aovivo(w.jogosrodada[1]);
        }
        const jogos& s = w.jogosrodada[1];
        c.conta(s.gols1, s.gols2);
        // Overwritten on each pass, so the score returned is that of the last match.
        res.placar = placarteste(s);
        for (size_t k = 0; k < 2; ++k) {
            t[k].gols += k == 0 ? s.gols1 : s.gols2;
            t[k].chutes += s.chutes[k];
            t[k].posse += s.posse[k];
            t[k].passes += s.passescertos[k];
            t[k].errados += s.passeserrados[k];
            t[k].roubadas += s.roubadas[k];
            t[k].faltas += s.faltas[k];
            t[k].amarelos += s.amarelosjogo[k];
            t[k].vermelhos += s.expulsoes[k];
            t[k].contusoes += s.contusoes[k];
            t[k].penaltis += s.penaltis[k];
        }
        // Comes after the match's figures are read, and also follows the last match, so the
        // lineups and players end as they began.
        restauralinhas(w, g);
    }
    res.lances = r.tracolances;
    res.passos = r.tracopassos;
    res.contagem = c.texto();
    // Possession is shared out over all the matches together, not averaged match by match.
    const long long posse = t[0].posse + t[1].posse;
    const char* const cartoes[2] = {"Cartoes t1=ca:", "Cartoes t2=ca:"};
    const char* const contusoes[2] = {"Contusao t1=", "Contusao t2="};
    const char* const penaltis[2] = {"Penaltys t1=", "Penaltys t2="};
    for (size_t k = 0; k < 2; ++k) {
        const std::string l = std::to_string(k + 1);
        const Somas& s = t[k];
        res.lado[k] = "gols t" + l + "=" + std::to_string(s.gols) + "<br>chutes t" + l + "=" +
                      std::to_string(s.chutes) + " (" + n(pct(s.gols, s.chutes)) + "%)<br>posse t" +
                      l + "=" + n(pct(s.posse, posse)) + "%<br>passes t" + l + "=" +
                      std::to_string(s.passes) + "<br>errados=" + std::to_string(s.errados) +
                      "<br>roubadas=" + std::to_string(s.roubadas) +
                      "<br>faltas=" + std::to_string(s.faltas) + "<br>" + cartoes[k] +
                      std::to_string(s.amarelos) + " cv:" + std::to_string(s.vermelhos) + "<br>" +
                      contusoes[k] + std::to_string(s.contusoes) + "<br>" + penaltis[k] +
                      std::to_string(s.penaltis) + "<br>";
    }
    // Cut percentages of the matches asked for: 4, 2 and 1 of 7 show as 57, 28 and 14. With no
    // matches all three are 0.
    res.percentuais = "vitórias t1=" + n(pct(c.vitorias1, vezes)) +
                      "%<br>empates=" + n(pct(c.empates, vezes)) +
                      "%<br>vitórias t2=" + n(pct(c.vitorias2, vezes)) + "%<br>";
    return res;
}

// One row for each difference that the model accepts, 61 in all, with no random draw. The home
// table's row for -30 reads 0, 11 and 89: the home share comes out just below zero and rounds to
// 0, and the away side takes what the draw leaves.
std::string tabelapercentuais(TabelaTeste t) {
    std::string texto;
    for (int a = -30; a <= 30; ++a) {
        const percentuais_ p = t == TabelaTeste::neutro
                                   ? percentuaisneutro(a)
                                   : percentuaiscasa(a, t == TabelaTeste::casamatamata);
        texto += n(a) + " " + n(p.casa) + " " + n(p.empate) + " " + n(p.fora) + " <br>";
    }
    return texto;
}

}  // namespace vz
