/*
 * Sets up a national-team tournament: it clears the shared tournament state, picks the host, fills
 * gruposselecoes with club rows, marks those rows as entrants and splits them into strength tiers.
 * The source tables hold country ids, which selecaodotime turns into rows of w.times, with -1 for
 * a missing team. Groups must be filled before registra and ordenados, since both read them back
 * from w.geral. verificatorneio comes after a draw and decides whether the tournament can be
 * played. forcagerada stands apart and rates single players.
 */
#include "season/tournaments.h"

#include "season/internal.h"
#include "season/services.h"
#include "shell/club_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/main_record.h"
#include "shell/national_team_record.h"
#include "shell/player_record.h"
#include "shell/world.h"

namespace vz {

using namespace temporada_interno;

const int32_t kListasCopaAmerica[5][12] = {
    {46, 151, 26, 198, 11, 131, 195, 60, 29, 150, 51, 42},
    {46, 42, 60, 198, 29, 131, 151, 150, 11, 195, 26, 51},
    {29, 46, 60, 151, 195, 150, 131, 198, 11, 26, 68, 42},
    {11, 42, 26, 131, 29, 151, 68, 60, 46, 198, 150, 195},
    {29, 150, 51, 42, 46, 151, 26, 198, 11, 131, 195, 60},
};

const int32_t kPotesEurocopa[3][8] = {
    {3, 97, 65, 104, 72, 85, 154, 159},
    {78, 162, 179, 192, 152, 193, 54, 52},
    {160, 142, 171, 31, 63, 180, 21, 100},
};

const int32_t kSorteioMundialFixo[8][4] = {
    {1, 131, 195, 72}, {11, 141, 49, 78},   {97, 68, 10, 64},  {3, 14, 171, 75},
    {85, 54, 107, 36}, {104, 150, 143, 63}, {29, 48, 50, 154}, {65, 180, 86, 42},
};

namespace {

// Host tables: country ids by edition.
const int32_t kSedesMundial[11] = {29, 162, 39, 65, 11, 104, 131, 97, 154, 107, 3};

// One entry to be sorted. The field time is normally a club row, but the Eurocopa pots put country
// ids in it.
struct Linha {
    int32_t time;
    int32_t forca;
    int32_t chave;
};

// Sorts by strength, then random key, both descending.
void ordena(std::vector<Linha>& v) {
    ordenalinhas(v, [](const Linha& a, const Linha& b) {
        if (a.forca != b.forca) return a.forca > b.forca ? -1 : 1;
        return a.chave > b.chave ? -1 : (a.chave < b.chave ? 1 : 0);
    });
}

// A missing team counts as level 0, so the tiers can still be sorted when a group has a hole.
int32_t nivelde(const World& w, int32_t t) {
    return linhavalida(w, t) ? w.times[static_cast<size_t>(t)].nivel : 0;
}

// Clears the call-up flags and the list of human national teams and returns to phase 1, round 1.
// Each draw relies on this having run first, because the draws themselves write only groups,
// tiers, host and club marks.
void reset(World& w) {
    // The knockout slots stay as the last tournament left them: each slot
    // this one uses is written before it is shown or read.
    geral_& g = w.geral;
    g.convocacaofeita = 0;
    g.convocacaovista = 0;
    g.numselhumanas = 0;
    g.fasetorneio = 1;
    g.rodadatorneio = 1;
    for (auto& s : g.selhumanas) s = -1;
}

// Copies a group place back to the club row, so the team knows its own group and position. Both
// numbers are 1-based here and in the club row, while the array is 0-based. A missing team is
// skipped.
void registra(World& w, int grupo, int lugar) {
    const int32_t t = w.geral.gruposselecoes[grupo - 1][lugar - 1];
    if (!linhavalida(w, t)) return;
    time_& c = w.times[static_cast<size_t>(t)];
    c.posgrupo = lugar;
    c.grupo = grupo;
    c.natorneio = 1;
}

// Tier t (1-based) entries from a sorted list, starting at list position de.
void potes(World& w, const std::vector<Linha>& v, int tier, size_t de, size_t n) {
    // Stops at the end of the list, so a short tier fills only its first places and leaves the
    // others untouched.
    for (size_t k = 0; k < n && de + k < v.size(); ++k) w.geral.potes[tier - 1][k] = v[de + k].time;
}

// Tiers from the teams of the first `grupos` groups, by club-row level.
std::vector<Linha> ordenados(World& w, int grupos) {
    std::vector<Linha> v;
    for (int g = 1; g <= grupos; ++g)
        for (int p = 1; p <= 4; ++p) {
            const int32_t t = w.geral.gruposselecoes[g - 1][p - 1];
            v.push_back({t, nivelde(w, t), sorteio(w, 100)});
        }
    ordena(v);
    return v;
}

// Seven hosts in turn: edition count 0 gives 1, 6 gives 7, and 7 gives 1 again. Counts outside 0
// to 55 fall back to host 1.
int32_t sedeciclica(int32_t edicoes) {
    return (edicoes >= 0 && edicoes <= 55) ? (edicoes % 7) + 1 : 1;
}

}  // namespace

int32_t selecaodotime(const World& w, int pais) {
    for (const selecao_& s : w.selecoes)
        if (s.pais == pais) return s.time;
    return -1;
}

int paisdaselecao(const World& w, int time) {
    if (!w.timeValido(time)) return -1;
    const int s = w.times[static_cast<size_t>(time)].estado;
    // For a national team, estado is its index in selecoes. An ordinary club uses the same field
    // for its state, so the entry must also point back to this row before its country is taken.
    if (s >= 0 && s < static_cast<int>(w.selecoes.size()) &&
        w.selecoes[static_cast<size_t>(s)].time == time)
        return w.selecoes[static_cast<size_t>(s)].pais;
    return w.times[static_cast<size_t>(time)].pais;
}

void sorteiacopaamerica(World& w) {
    reset(w);
    const int k = sorteio(w, 5);
    // Each list is read four at a time: entry 5 goes to the second group, second place.
    for (int i = 0; i < 12; ++i)
        w.geral.gruposselecoes[i / 4][i % 4] = selecaodotime(w, kListasCopaAmerica[k][i]);
    for (int g = 1; g <= 3; ++g)
        for (int p = 1; p <= 4; ++p) registra(w, g, p);
    const auto v = ordenados(w, 3);
    // Twelve teams make one full tier of eight and a second of four.
    potes(w, v, 1, 0, 8);
    potes(w, v, 2, 8, 4);
    w.geral.sede = sedeciclica(w.geral.edicoes[1]);
}

void sorteiaeurocopa(World& w) {
    reset(w);
    int32_t pote[3][8];
    for (int p = 0; p < 3; ++p) {
        std::vector<Linha> v;
        // With every strength at 0 only the random key counts, so the sort is a shuffle within the
        // pot.
        for (int i = 0; i < 8; ++i) v.push_back({kPotesEurocopa[p][i], 0, sorteio(w, 100)});
        ordena(v);
        for (int i = 0; i < 8; ++i) pote[p][i] = v[static_cast<size_t>(i)].time;
    }
    const int32_t(&A)[8] = pote[0];
    const int32_t(&B)[8] = pote[1];
    const int32_t(&C)[8] = pote[2];
    // Takes all eight countries of the first pot, six of the second and two of the third, which
    // makes 16. The other two and six stay out of this edition.
    const int32_t grupos[4][4] = {
        {A[0], A[4], B[0], B[4]},
        {A[1], A[5], B[1], B[5]},
        {A[2], A[6], B[2], C[0]},
        {A[3], A[7], B[3], C[1]},
    };
    for (int g = 0; g < 4; ++g)
        for (int p = 0; p < 4; ++p) w.geral.gruposselecoes[g][p] = selecaodotime(w, grupos[g][p]);
    for (int g = 1; g <= 4; ++g)
        for (int p = 1; p <= 4; ++p) registra(w, g, p);
    const auto v = ordenados(w, 4);
    potes(w, v, 1, 0, 8);
    potes(w, v, 2, 8, 8);
    w.geral.sede = sedeciclica(w.geral.edicoes[2]);
}

int32_t sedecopadomundo(World& w, bool& listada) {
    const int32_t e = w.geral.edicoes[0];
    // The first eleven editions visit every host in table order; from then
    // on the first ten take turns, for as many editions as a career lasts.
    int32_t sede = 1;
    // Edition count 10 gives host 11, 11 goes back to host 1, 20 gives host 10 and 21 host 1
    // again.
    if (e >= 0 && e <= 10)
        sede = e + 1;
    else if (e >= 11)
        sede = ((e - 11) % 10) + 1;
    w.geral.sede = sede;
    listada = false;
    const int32_t pais = kSedesMundial[sede - 1];
    // The host may have no national team in play; the draw then has to fill its place with another
    // team.
    for (const selecao_& s : w.selecoes)
        if (s.pais == pais) listada = true;
    return pais;
}

void preparacopadomundo(World& w) {
    reset(w);
    sorteiacopadomundo(w);
}

void sorteiacopadomundo(World& w) {
    geral_& g = w.geral;
    bool listada = false;
    const int32_t sede = sedecopadomundo(w, listada);

    int32_t grupos[8][4];
    // The fixed draw is used once and then cleared, so the next World Cup is drawn at random. It
    // skips the test for missing teams below, which leaves them to verificatorneio.
    if (g.sorteioreal) {
        for (int i = 0; i < 8; ++i)
            for (int p = 0; p < 4; ++p) grupos[i][p] = selecaodotime(w, kSorteioMundialFixo[i][p]);
        g.sorteioreal = 0;
    } else {
        // Places per confederation: 0 Europe, 1 South America, 2 Africa, 3 Asia,
        // 4 North and Central America, 5 Oceania.
        int vagas[6] = {13, 4, 5, 5, 3, 1};
        // Half of the draws give Oceania's place to a fifth South American team. The total stays
        // at 31 places, plus one for the host.
        if (sorteio(w, 100) < 50) {
            vagas[1] = 5;
            vagas[5] = 0;
        }
        // Without a host team, a fourteenth European brings the total back to 32.
        if (!listada) vagas[0] = 14;

        std::vector<int32_t> q[6];
        for (int c = 0; c < 6; ++c) {
            std::vector<Linha> v;
            // The host is kept out of its confederation's list, since it enters through its own
            // place and would otherwise be drawable twice.
            for (const selecao_& s : w.selecoes)
                if (s.continente == c && s.pais != sede)
                    v.push_back({s.time, s.nivel, sorteio(w, 100)});
            ordena(v);
            std::vector<int32_t> a;
            for (const Linha& l : v) a.push_back(l.time);
            const int n = static_cast<int>(a.size());
            if (c == 0) {
                for (int i = 5; i <= 10 && i < n; ++i) {
                    const int j = 5 + sorteio(w, 6);
                    if (j < n) std::swap(a[static_cast<size_t>(i)], a[static_cast<size_t>(j)]);
                }
            }
            if (c != 5) {
                for (int i = 1; i <= n - 1; ++i)
                    std::swap(a[static_cast<size_t>(i)], a[static_cast<size_t>(sorteio(w, n - 1))]);
            }
            // Cuts the list to its places or pads it with -1; a padded place that gets used makes
            // the draw fail below.
            a.resize(static_cast<size_t>(std::max(vagas[c], 0)), -1);
            if (c == 5 && vagas[5] == 0) a.clear();
            q[c] = a;
        }
        auto E = [&](int i) {
            return i <= static_cast<int>(q[0].size()) ? q[0][static_cast<size_t>(i - 1)] : -1;
        };
        auto S = [&](int i) {
            return i <= static_cast<int>(q[1].size()) ? q[1][static_cast<size_t>(i - 1)] : -1;
        };
        auto F = [&](int i) {
            return i <= static_cast<int>(q[2].size()) ? q[2][static_cast<size_t>(i - 1)] : -1;
        };
        auto A = [&](int i) {
            return i <= static_cast<int>(q[3].size()) ? q[3][static_cast<size_t>(i - 1)] : -1;
        };
        auto N = [&](int i) {
            return i <= static_cast<int>(q[4].size()) ? q[4][static_cast<size_t>(i - 1)] : -1;
        };
        // X and H settle the host's place together. With a host team, E(6) goes to X and the host
        // to H; without one, E(14) goes to X and E(6) moves to H. Either way each European is used
        // once.
        const int32_t X = listada ? E(6) : E(14);
        // The group that receives Y has no other South American, so S(5) cannot meet one there.
        const int32_t Y = vagas[5] == 1 ? (q[5].empty() ? -1 : q[5][0]) : S(5);
        const int32_t H = listada ? selecaodotime(w, sede) : E(6);
        const int32_t pacotes[8][4] = {
            {E(1), X, S(3), A(1)},     {E(2), E(7), S(4), A(2)},  {E(3), E(8), Y, N(1)},
            {E(4), E(9), F(1), A(3)},  {E(5), E(10), F(2), A(4)}, {S(1), E(11), F(3), A(5)},
            {S(2), E(12), F(4), N(2)}, {H, E(13), F(5), N(3)},
        };
        int ordem[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        // Only the order of the groups is shuffled; the mix of confederations inside each one
        // stays fixed.
        for (int k = 1; k <= 8; ++k) std::swap(ordem[k - 1], ordem[sorteio(w, 8)]);
        for (int i = 0; i < 8; ++i)
            for (int p = 0; p < 4; ++p) grupos[i][p] = pacotes[ordem[i] - 1][p];

        // A draw that cannot fill every place switches the World Cup off and
        // records nothing.
        for (const auto& gr : grupos)
            for (int32_t t : gr)
                if (t < 0) {
                    g.copadomundoon = 0;
                    return;
                }
    }
    for (int i = 0; i < 8; ++i)
        for (int p = 0; p < 4; ++p) g.gruposselecoes[i][p] = grupos[i][p];
    for (int gr = 1; gr <= 8; ++gr)
        for (int p = 1; p <= 4; ++p) registra(w, gr, p);
    const auto v = ordenados(w, 8);
    // Tier 3, for example, starts at list position 16 and takes the teams ranked 17 to 24.
    for (int t = 1; t <= 4; ++t) potes(w, v, t, static_cast<size_t>(8 * (t - 1)), 8);
}

bool verificatorneio(World& w, int tipo) {
    geral_& g = w.geral;
    // Points at the tournament's own switch so it can be turned off below. Any other tipo gives
    // null and returns early, which also keeps nomes[tipo - 7] within its three entries.
    uint8_t* ligado = tipo == 7   ? &g.copadomundoon
                      : tipo == 8 ? &g.copaamericaon
                      : tipo == 9 ? &g.eurocopaon
                                  : nullptr;
    // A draw that switched its tournament off itself (the World Cup's, when
    // it cannot fill its 32 places) did so silently.
    if (!ligado || !*ligado) return false;
    const int grupos = tipo == 7 ? 8 : tipo == 8 ? 3 : 4;
    bool completo = true;
    const int emjogo = w.numTimesEmJogo();
    for (int gr = 0; gr < grupos && completo; ++gr)
        for (int p = 0; p < 4; ++p) {
            const int32_t t = g.gruposselecoes[gr][p];
            // National teams stand after the clubs in play, so a row below emjogo is an ordinary
            // club and does not count as a team.
            if (!linhavalida(w, t) || t < emjogo) completo = false;
        }
    if (completo) return true;
    *ligado = 0;
    static const char* const nomes[3] = {"a Copa do Mundo", "a Copa América", "a Eurocopa"};
    mostramensagem(w, std::string("Não foi possível montar ") + nomes[tipo - 7] +
                          ": falta o arquivo de alguma seleção. A competição foi desligada.");
    return false;
}

int32_t forcagerada(World& w, int jogador, int nivel) {
    static const int32_t antes[26] = {0,  7,  7,  7,  7,  7,  12, 12, 12, 12, 12, 15, 17,
                                      19, 22, 25, 27, 30, 35, 37, 40, 50, 55, 60, 65, 70};
    static const int32_t depois[26] = {0,  12, 12, 12, 12, 12, 15, 15, 15, 15, 15, 17, 25,
                                       30, 35, 38, 40, 42, 45, 50, 55, 70, 75, 80, 85, 90};
    // From season 3 on the higher table applies: level 20 starts from 40 before that and from 55
    // afterwards. A level outside 1 to 25 has base 0.
    const int32_t base =
        (nivel >= 1 && nivel <= 25) ? (w.geral.temporada < 3 ? antes[nivel] : depois[nivel]) : 0;
    int32_t forca = base + sorteio(w, 6);
    if (jogador >= 0 && jogador < static_cast<int>(w.jogadores.size())) {
        const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
        // The bonuses add up: a level 20 starter who is also an idol has 40 + 3 + 5 = 48 in the
        // first seasons, before the random part.
        if (j.titular == 1) forca += 3;
        if (j.idolo) forca += 5;
    }
    return forca;
}

}  // namespace vz
