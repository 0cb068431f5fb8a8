#include "tools/worldgen/world_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "tools/worldgen/world_names.h"

namespace vz::worldgen {
namespace {

// A country that gets club files: how many, and the level of its strongest
// and weakest club (levels in between are spread over the list).
struct PaisClubes {
    uint8_t pais;
    const char* sigla;  // prefix of the file keys
    int clubes;
    int topo, base;
    Estilo estilo;
};

// Countries offered for play (22 clubs or more) and the foreign clubs that
// fill every continental cup place and every Club World Cup draw. Brazil is
// planned separately, state by state.
constexpr PaisClubes paisesclubes[] = {
    // Playable leagues.
    {11, "arg", 42, 24, 4, Estilo::espanhol},
    {97, "ing", 42, 25, 5, Estilo::ingles},
    {65, "esp", 42, 25, 5, Estilo::espanhol},
    {104, "ita", 42, 25, 5, Estilo::italiano},
    {3, "ale", 32, 24, 5, Estilo::alemao},
    {72, "fra", 32, 23, 4, Estilo::frances},
    {154, "por", 22, 22, 4, Estilo::portugues_pt},
    {131, "mex", 22, 20, 4, Estilo::espanhol},
    // South America: up to six places (Uruguai..Equador), four (the rest).
    {195, "uru", 8, 19, 8, Estilo::espanhol},
    {150, "par", 8, 17, 7, Estilo::espanhol},
    {42, "chi", 8, 17, 7, Estilo::espanhol},
    {46, "col", 8, 18, 7, Estilo::espanhol},
    {60, "equ", 8, 16, 6, Estilo::espanhol},
    {151, "per", 6, 15, 6, Estilo::espanhol},
    {26, "bol", 6, 13, 5, Estilo::espanhol},
    {198, "ven", 6, 13, 5, Estilo::espanhol},
    // Europe: the places of both cups, with a club or two to spare.
    {85, "hol", 6, 21, 12, Estilo::holandes},
    {162, "rus", 5, 19, 11, Estilo::eslavo},
    {193, "ucr", 4, 18, 11, Estilo::eslavo},
    {78, "gre", 4, 17, 10, Estilo::grego},
    {160, "rom", 4, 16, 9, Estilo::romeno},
    {62, "esc", 4, 18, 9, Estilo::ingles},
    {21, "bel", 4, 18, 10, Estilo::frances},
    {159, "tch", 3, 16, 10, Estilo::eslavo},
    {192, "tur", 5, 18, 10, Estilo::turco},
    {15, "aus", 3, 15, 9, Estilo::alemao},
    {52, "cro", 3, 16, 10, Estilo::eslavo},
    {31, "bul", 3, 14, 8, Estilo::eslavo},
    {88, "hun", 3, 14, 8, Estilo::hungaro},
    {171, "ser", 3, 16, 9, Estilo::eslavo},
    {179, "sue", 3, 15, 9, Estilo::nordico},
    {152, "pol", 3, 15, 9, Estilo::eslavo},
    {180, "sui", 3, 16, 9, Estilo::alemao},
    {76, "geo", 3, 12, 6, Estilo::georgiano},
    {142, "nor", 3, 15, 8, Estilo::nordico},
    {27, "bos", 3, 12, 6, Estilo::eslavo},
    {54, "din", 3, 15, 9, Estilo::nordico},
    // Club World Cup countries (Mexico is above).
    {107, "jap", 4, 16, 10, Estilo::japones},
    {9, "ara", 3, 15, 9, Estilo::arabe},
    {43, "chn", 3, 14, 8, Estilo::chines},
    {49, "cor", 3, 15, 9, Estilo::coreano},
    {57, "egi", 3, 15, 9, Estilo::arabe},
    {129, "mar", 3, 14, 8, Estilo::arabe},
    {1, "afs", 3, 13, 7, Estilo::africano},
    {190, "tun", 3, 13, 8, Estilo::arabe},
    {51, "cos", 3, 12, 7, Estilo::espanhol},
    {38, "can", 3, 12, 7, Estilo::ingles},
    {68, "eua", 4, 15, 8, Estilo::ingles},
    {14, "aul", 3, 13, 7, Estilo::ingles},
    {143, "nze", 3, 10, 5, Estilo::ingles},
    {157, "con", 3, 13, 7, Estilo::africano},
    {59, "emi", 3, 13, 7, Estilo::arabe},
    {148, "pap", 3, 7, 3, Estilo::ingles},
    {141, "nig", 3, 13, 7, Estilo::africano},
};

// Brazil: clubs per state (index = state id, in the order of the state
// codes) with the level range of each state. Every state has at least six
// clubs, so all 27 state championships are held.
struct EstadoClubes {
    int clubes, topo, base;
};
constexpr std::array<EstadoClubes, 27> estadosbrasil = {{
    {6, 11, 1},   // AC
    {6, 13, 2},   // AL
    {6, 12, 1},   // AM
    {6, 9, 1},    // AP
    {8, 19, 2},   // BA
    {7, 17, 2},   // CE
    {6, 11, 1},   // DF
    {6, 12, 1},   // ES
    {7, 18, 2},   // GO
    {6, 11, 1},   // MA
    {13, 24, 3},  // MG
    {6, 11, 1},   // MS
    {6, 11, 1},   // MT
    {7, 15, 2},   // PA
    {6, 12, 1},   // PB
    {8, 19, 2},   // PE
    {6, 11, 1},   // PI
    {9, 20, 3},   // PR
    {13, 24, 3},  // RJ
    {6, 12, 1},   // RN
    {6, 10, 1},   // RO
    {6, 9, 1},    // RR
    {12, 23, 3},  // RS
    {7, 17, 2},   // SC
    {6, 11, 1},   // SE
    {26, 25, 3},  // SP
    {6, 10, 1},   // TO
}};

// National teams: every country that the Copa América lists, the Eurocopa
// pots, the World Cup hosts, quotas and fixed draw can call, and every
// country that has clubs.
struct SelecaoTabela {
    uint8_t pais;
    int nivel;
    Estilo estilo;
};
constexpr SelecaoTabela selecoestabela[] = {
    {29, 25, Estilo::portugues_br}, {11, 24, Estilo::espanhol},      {195, 20, Estilo::espanhol},
    {150, 17, Estilo::espanhol},    {42, 18, Estilo::espanhol},      {46, 19, Estilo::espanhol},
    {131, 18, Estilo::espanhol},    {60, 16, Estilo::espanhol},      {151, 15, Estilo::espanhol},
    {26, 12, Estilo::espanhol},     {198, 13, Estilo::espanhol},     {51, 13, Estilo::espanhol},
    {68, 16, Estilo::ingles},       {3, 24, Estilo::alemao},         {97, 22, Estilo::ingles},
    {65, 24, Estilo::espanhol},     {104, 23, Estilo::italiano},     {72, 23, Estilo::frances},
    {85, 22, Estilo::holandes},     {154, 21, Estilo::portugues_pt}, {159, 17, Estilo::eslavo},
    {78, 16, Estilo::grego},        {162, 18, Estilo::eslavo},       {179, 17, Estilo::nordico},
    {192, 17, Estilo::turco},       {152, 16, Estilo::eslavo},       {193, 16, Estilo::eslavo},
    {54, 17, Estilo::nordico},      {52, 19, Estilo::eslavo},        {160, 15, Estilo::romeno},
    {142, 14, Estilo::nordico},     {171, 16, Estilo::eslavo},       {31, 13, Estilo::eslavo},
    {63, 14, Estilo::eslavo},       {180, 17, Estilo::alemao},       {21, 19, Estilo::frances},
    {100, 14, Estilo::ingles},      {1, 13, Estilo::africano},       {141, 16, Estilo::africano},
    {49, 15, Estilo::coreano},      {10, 14, Estilo::arabe},         {64, 13, Estilo::eslavo},
    {14, 15, Estilo::ingles},       {75, 16, Estilo::africano},      {107, 16, Estilo::japones},
    {36, 15, Estilo::africano},     {143, 11, Estilo::ingles},       {48, 10, Estilo::coreano},
    {50, 17, Estilo::africano},     {86, 12, Estilo::espanhol},      {39, 11, Estilo::arabe},
    {9, 13, Estilo::arabe},         {43, 12, Estilo::chines},        {57, 14, Estilo::arabe},
    {129, 15, Estilo::arabe},       {190, 14, Estilo::arabe},        {38, 12, Estilo::ingles},
    {157, 12, Estilo::africano},    {59, 11, Estilo::arabe},         {148, 6, Estilo::ingles},
    {62, 15, Estilo::ingles},       {15, 15, Estilo::alemao},        {88, 14, Estilo::hungaro},
    {76, 12, Estilo::georgiano},    {27, 13, Estilo::eslavo},
};

// Continent of a country as the game computes it (Mexico plays its national
// team in North and Central America, its clubs in South America).
int continenteselecao(uint8_t pais) {
    static const std::set<int> america_sul = {11, 26, 29, 42, 46, 60, 150, 151, 195, 198};
    static const std::set<int> oceania = {14, 69, 143, 148, 163, 184, 197};
    static const std::set<int> africa = {
        1,   5,   10,  23,  28,  32,  33,  35,  36,  47,  50,  55,  57,  61,  67,  73,  74,
        75,  81,  82,  83,  109, 113, 116, 117, 123, 126, 127, 129, 130, 133, 137, 140, 141,
        156, 157, 161, 169, 170, 172, 175, 177, 178, 186, 187, 188, 190, 194, 200, 201};
    static const std::set<int> asia = {0,   9,   18,  19,  30,  34,  37,  39,  41,  43,  45,  48,
                                       49,  59,  71,  87,  89,  95,  96,  98,  99,  107, 108, 111,
                                       112, 115, 121, 124, 125, 132, 136, 138, 144, 146, 149, 155,
                                       173, 174, 176, 182, 183, 185, 191, 196, 199};
    static const std::set<int> america_norte = {
        6,  7,  8,  13, 17, 20,  22,  24,  38,  51,  53,  56,  58,  68,  77,  79,  80, 84,
        86, 90, 91, 93, 94, 106, 131, 139, 147, 153, 158, 165, 166, 167, 168, 181, 189};
    if (america_sul.count(pais)) return 1;
    if (oceania.count(pais)) return 5;
    if (africa.count(pais)) return 2;
    if (asia.count(pais)) return 3;
    if (america_norte.count(pais)) return 4;
    return 0;
}

// Club colours: a background and a readable text colour on it.
struct Cor {
    uint8_t r, g, b;
};
constexpr Cor paleta[] = {
    {255, 255, 255}, {20, 20, 20},    {200, 16, 32},  {120, 10, 20},
    {20, 60, 190},   {10, 25, 80},    {90, 170, 230}, {20, 140, 60},
    {10, 80, 35},    {250, 210, 20},  {240, 120, 20}, {110, 40, 140},
    {128, 0, 48},    {130, 130, 130}, {200, 160, 40}, {0, 128, 128},
};
double luminancia(const Cor& c) { return (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) / 255.0; }

void escolhecores(Sorteador& s, uint32_t& cor1, uint32_t& cor2) {
    const int n = int(std::size(paleta));
    const Cor& a = paleta[s.sorteio(n)];
    for (;;) {
        const Cor& b = paleta[s.sorteio(n)];
        if (std::fabs(luminancia(a) - luminancia(b)) >= 0.35) {
            cor1 = corwindows(a.r, a.g, a.b);
            cor2 = corwindows(b.r, b.g, b.b);
            return;
        }
    }
}

int reputacaodonivel(int nivel) {
    if (nivel >= 23) return 5;
    if (nivel >= 20) return 4;
    if (nivel >= 16) return 3;
    if (nivel >= 11) return 2;
    if (nivel >= 6) return 1;
    return 0;
}

// Level of the i-th strongest of n clubs between topo and base, with a
// little noise so neighbours can swap.
int nivelnalista(Sorteador& s, int i, int n, int topo, int base) {
    double t = n > 1 ? double(i) / double(n - 1) : 0.0;
    int v = int(std::lround(topo - (topo - base) * std::pow(t, 0.85))) + s.entre(-1, 1);
    return std::clamp(v, 1, 25);
}

Estilo estilodopais(uint8_t pais) {
    if (pais == 29) return Estilo::portugues_br;
    for (const auto& p : paisesclubes)
        if (p.pais == pais) return p.estilo;
    for (const auto& p : selecoestabela)
        if (p.pais == pais) return p.estilo;
    return Estilo::espanhol;
}

// Characteristics that suit each position (codes of the characteristic list).
const std::vector<uint8_t>& caractsdaposicao(int pos) {
    static const std::vector<uint8_t> tabela[5] = {{0, 1, 2, 3},
                                                   {6, 13, 10, 7, 11, 12},
                                                   {5, 7, 10, 12, 11},
                                                   {4, 11, 8, 12, 6, 10, 9},
                                                   {9, 8, 5, 13, 12}};
    return tabela[pos];
}

JogadorPlano criajogador(Sorteador& s, uint8_t nacionalidade, int pos, bool titular) {
    JogadorPlano j;
    j.nome = nomepessoa(s, estilodopais(nacionalidade), 20);
    j.posicao = uint8_t(pos);
    j.nacionalidade = nacionalidade;
    j.titular = titular;
    j.idade = uint8_t(titular ? s.entre(21, 32) : s.entre(17, pos == goleiro ? 37 : 34));
    const auto& c = caractsdaposicao(pos);
    j.caract1 = c[size_t(s.sorteio(int(c.size())))];
    do {
        j.caract2 = c[size_t(s.sorteio(int(c.size())))];
    } while (j.caract2 == j.caract1);
    j.lado = s.chance(22) ? 1 : 0;
    return j;
}

// A squad: goalkeepers, full-backs, centre-backs, midfielders and forwards,
// the first of each position starting in a 4-4-2.
std::vector<JogadorPlano> criaelenco(Sorteador& s, uint8_t pais, int nivel, int extras,
                                     bool selecao) {
    std::array<int, 5> quantos = {3, 4, 4, 7, 5};
    for (int e = 0; e < extras; ++e) ++quantos[size_t(s.entre(2, 4))];
    constexpr std::array<int, 5> titulares = {1, 2, 2, 4, 2};
    // Countries whose players are found abroad.
    static const uint8_t exportadores[] = {29, 11, 195, 46, 154, 72, 65, 141};

    std::vector<JogadorPlano> elenco;
    for (int pos = 0; pos < 5; ++pos) {
        for (int k = 0; k < quantos[size_t(pos)]; ++k) {
            uint8_t nac = pais;
            if (!selecao && s.chance(12)) {
                uint8_t f = exportadores[s.sorteio(int(std::size(exportadores)))];
                if (f != pais) nac = f;
            }
            JogadorPlano j = criajogador(s, nac, pos, k < titulares[size_t(pos)]);
            if (pos == lateral && k < 2) j.lado = uint8_t(k == 0 ? 1 : 0);
            elenco.push_back(std::move(j));
        }
    }
    // Idols: strong teams have more of them, always among the starters.
    int idolos = 0;
    if (nivel >= 15) {
        idolos += s.chance(60) ? 1 : 0;  // one draw per statement: their order is the world's
        idolos += s.chance(15) ? 1 : 0;
    } else {
        idolos += s.chance(30) ? 1 : 0;
    }
    if (selecao) idolos = nivel >= 18 ? 2 : 1;
    for (int tentativa = 0; idolos > 0 && tentativa < 50; ++tentativa) {
        JogadorPlano& j = elenco[size_t(s.sorteio(int(elenco.size())))];
        if (!j.titular || j.idolo) continue;
        j.idolo = true;
        j.idade = uint8_t(std::max<int>(j.idade, s.entre(25, 33)));
        --idolos;
    }
    return elenco;
}

class Planejador {
public:
    explicit Planejador(uint32_t semente) : s_(semente) {}

    MundoPlano planeja() {
        MundoPlano m;
        planejabrasil(m);
        for (const auto& p : paisesclubes) {
            for (int i = 0; i < p.clubes; ++i)
                m.times.push_back(criatime(p.pais, p.sigla, p.estilo, 255,
                                           nivelnalista(s_, i, p.clubes, p.topo, p.base)));
        }
        for (const auto& sel : selecoestabela) m.selecoes.push_back(criaselecao(sel));
        return m;
    }

private:
    void planejabrasil(MundoPlano& m) {
        for (size_t uf = 0; uf < estadosbrasil.size(); ++uf) {
            const EstadoClubes& e = estadosbrasil[uf];
            for (int i = 0; i < e.clubes; ++i)
                m.times.push_back(criatime(29, "bra", Estilo::portugues_br, uint8_t(uf),
                                           nivelnalista(s_, i, e.clubes, e.topo, e.base)));
        }
    }

    TimePlano criatime(uint8_t pais, const char* sigla, Estilo estilo, uint8_t estado, int nivel) {
        TimePlano t;
        std::string cidade;
        for (;;) {
            cidade = nomecidade(s_, estilo);
            nomeclube(s_, estilo, cidade, t.nomecurto, t.nome);
            t.arquivo = std::string(sigla) + "_" + chaveascii(cidade);
            if (t.arquivo.size() <= 25 && !nomesusados_.count(t.nomecurto) &&
                !chavesusadas_.count(t.arquivo))
                break;
        }
        nomesusados_.insert(t.nomecurto);
        chavesusadas_.insert(t.arquivo);
        t.imagem = t.arquivo;
        t.estadio = nomeestadio(s_, estilo, cidade);
        t.tecnico = nomepessoa(s_, estilo, 25);
        t.pais = pais;
        t.estado = estado;
        t.nivel = uint8_t(nivel);
        t.reputacao = reputacaodonivel(nivel);
        escolhecores(s_, t.cor1, t.cor2);
        t.desenho = uint8_t(s_.sorteio(6));
        t.elenco = criaelenco(s_, pais, nivel, s_.sorteio(3), false);
        return t;
    }

    SelecaoPlano criaselecao(const SelecaoTabela& tab) {
        SelecaoPlano sp;
        sp.pais = tab.pais;
        sp.continente = continenteselecao(tab.pais);
        sp.imagem = "sel_" + std::to_string(int(tab.pais));
        sp.tecnico = nomepessoa(s_, tab.estilo, 30);
        sp.nivel = tab.nivel;
        sp.reputacao = reputacaodonivel(tab.nivel);
        escolhecores(s_, sp.cor1, sp.cor2);
        sp.desenho = uint8_t(s_.sorteio(6));
        sp.elenco = criaelenco(s_, tab.pais, tab.nivel, 0, true);
        return sp;
    }

    Sorteador s_;
    std::set<std::string> nomesusados_, chavesusadas_;
};

}  // namespace

MundoPlano planejamundo(uint32_t semente) { return Planejador(semente).planeja(); }

}  // namespace vz::worldgen
