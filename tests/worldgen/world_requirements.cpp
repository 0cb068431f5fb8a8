#include "tests/worldgen/world_requirements.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace vz::worldtest {
namespace {

int comprimento(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The foreign-club list of the world builder: country ids by list position,
// and how many clubs each position may bring (14 for the first, 12 for the
// next ten, 10 for the rest).
const std::vector<int>& listaestrangeiros() {
    static const std::vector<int> l = {
        29,  11,  195, 150, 46,  42, 60, 26,  151, 198, 131, 104, 65,  3,  72,  97, 154, 162, 107,
        192, 159, 21,  160, 171, 78, 9,  51,  38,  68,  14,  57,  129, 1,  190, 43, 49,  143, 141,
        62,  193, 85,  15,  52,  31, 88, 179, 76,  142, 180, 27,  152, 54, 157, 59, 148};
    return l;
}
int cotaestrangeiros(int pais) {
    const auto& l = listaestrangeiros();
    auto it = std::find(l.begin(), l.end(), pais);
    if (it == l.end()) return 0;
    size_t pos = size_t(it - l.begin());
    return pos == 0 ? 14 : pos <= 10 ? 12 : 10;
}

// The deepest place each country must supply to the continental cups: the
// South American draw takes Brazil and Argentina places 1-8, Uruguai, Paraguai,
// Chile, Colômbia, México and Equador up to place 6, Peru, Bolivia and
// Venezuela up to place 4; the European draw takes England, Spain, Italy and
// Germany to place 7, France to 5, Holanda and Portugal to 4, Rússia and
// Turquia to 3, Ucrânia, Grécia, Romênia, Escócia and Bélgica to 2, and place 1
// of the rest of its list (the wildcards included).
const std::map<int, int>& lugarescontinentais() {
    static const std::map<int, int> m = {
        {29, 8},  {11, 8},  {195, 6}, {150, 6}, {42, 6},  {46, 6},  {131, 6}, {60, 6},
        {151, 4}, {26, 4},  {198, 4}, {97, 7},  {65, 7},  {104, 7}, {3, 7},   {72, 5},
        {85, 4},  {154, 4}, {162, 3}, {192, 3}, {193, 2}, {78, 2},  {160, 2}, {62, 2},
        {21, 2},  {159, 1}, {152, 1}, {180, 1}, {76, 1},  {142, 1}, {27, 1},  {54, 1},
        {52, 1},  {31, 1},  {88, 1},  {171, 1}, {179, 1}, {15, 1}};
    return m;
}

// Countries of the Club World Cup draws, by continent group.
const std::vector<std::vector<int>>& gruposmundial() {
    static const std::vector<std::vector<int>> g = {{107, 9, 43, 49, 59},    // Asia
                                                    {57, 129, 1, 157, 190},  // Africa
                                                    {51, 38, 68, 131},  // North and Central America
                                                    {14, 143, 148}};    // Oceania
    return g;
}

// Every country the three tournaments can call: the Copa América lists, the
// Eurocopa pots, the fixed World Cup draw and the World Cup hosts.
const std::set<int>& selecoesexigidas() {
    static const std::set<int> s = {// Copa América lists.
                                    46, 151, 26, 198, 11, 131, 195, 60, 29, 150, 51, 42, 68,
                                    // Eurocopa pots.
                                    3, 97, 65, 104, 72, 85, 154, 159, 78, 162, 179, 192, 152, 193,
                                    54, 52, 160, 142, 171, 31, 63, 180, 21, 100,
                                    // Fixed World Cup draw.
                                    1, 141, 49, 10, 64, 14, 75, 107, 36, 143, 48, 50, 86,
                                    // World Cup hosts.
                                    39};
    return s;
}
const std::vector<int>& sedesmundial() {
    static const std::vector<int> s = {29, 162, 39, 65, 11, 104, 131, 97, 154, 107, 3};
    return s;
}

// Players a state championship takes into its levels.
int niveisestaduais(int clubes) {
    if (clubes >= 24) return 4;
    if (clubes >= 18) return 3;
    if (clubes >= 12) return 2;
    if (clubes >= 6) return 1;
    return 0;
}

bool nomevalido(const std::string& n) { return !n.empty() && n != "nome\xC3\xB8"; }

bool chavesegura(const std::string& k) {
    if (k.empty() || k.find("..") != std::string::npos) return false;
    for (unsigned char c : k)
        if (c < 0x20 || c >= 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
            c == '"' || c == '<' || c == '>' || c == '|' || c == ' ')
            return false;
    return true;
}

class Verificador {
public:
    explicit Verificador(const MundoVisto& m) : m_(m) {}

    std::vector<std::string> executa() {
        clubes();
        unicos();
        brasil();
        jogaveis();
        continentais();
        mundialdeclubes();
        selecoes();
        return falhas_;
    }

private:
    template <typename... A>
    void falha(A&&... partes) {
        std::ostringstream o;
        (o << ... << partes);
        falhas_.push_back(o.str());
    }

    bool clubevalido(const ClubeVisto& c) const { return c.valido != 0 && c.marca == 11; }

    void elenco(const std::string& quem, const std::vector<JogadorVisto>& js, int maximo,
                int minimogoleiros, int minimolinha) {
        int goleiros = 0, linha = 0, titulares = 0, goleirostitulares = 0;
        if (int(js.size()) > maximo) falha(quem, ": ", js.size(), " players, room for ", maximo);
        for (const auto& j : js) {
            if (!nomevalido(j.nome) || comprimento(j.nome) > 20)
                falha(quem, ": player name '", j.nome, "' empty or over 20 characters");
            if (j.posicao < 0 || j.posicao > 4) falha(quem, ": position ", j.posicao);
            if (j.idade < 16 || j.idade > 40) falha(quem, ": ", j.nome, " aged ", j.idade);
            if (j.lado != 0 && j.lado != 1) falha(quem, ": foot ", j.lado);
            const bool goleiro = j.posicao == 0;
            for (int c : {j.caract1, j.caract2}) {
                // Goalkeepers have the characteristics 0..3, the others 4..13.
                if (goleiro ? (c < 0 || c > 3) : (c < 4 || c > 13))
                    falha(quem, ": ", j.nome, " characteristic ", c, " for position ", j.posicao);
            }
            if (j.caract1 == j.caract2) falha(quem, ": ", j.nome, " has one characteristic twice");
            (goleiro ? goleiros : linha)++;
            if (j.titular) {
                ++titulares;
                if (goleiro) ++goleirostitulares;
            }
        }
        if (goleiros < minimogoleiros || linha < minimolinha)
            falha(quem, ": ", goleiros, " goalkeepers and ", linha, " outfield players, needs ",
                  minimogoleiros, " and ", minimolinha);
        if (titulares != 11 || goleirostitulares != 1)
            falha(quem, ": ", titulares, " starters with ", goleirostitulares, " goalkeepers");
    }

    void clubes() {
        for (const auto& c : m_.clubes) {
            const std::string quem = "club " + c.arquivo;
            if (!clubevalido(c))
                falha(quem, ": not valid (flag ", c.valido, ", format ", c.marca, ")");
            if (c.pais < 0 || c.pais > 201) falha(quem, ": country ", c.pais);
            if (c.nivel < 1 || c.nivel > 25) falha(quem, ": level ", c.nivel);
            if (c.reputacao < 0 || c.reputacao > 5) falha(quem, ": reputation ", c.reputacao);
            if (c.nomecurto.empty() || comprimento(c.nomecurto) > 25)
                falha(quem, ": short name '", c.nomecurto, "'");
            if (c.nome.empty() || comprimento(c.nome) > 25)
                falha(quem, ": full name '", c.nome, "'");
            if (c.estadio.empty() || comprimento(c.estadio) > 30)
                falha(quem, ": stadium '", c.estadio, "'");
            if (c.tecnico.empty() || comprimento(c.tecnico) > 25)
                falha(quem, ": manager '", c.tecnico, "'");
            if (!chavesegura(c.arquivo) || c.arquivo.size() > 25)
                falha(quem, ": file key unsafe or long");
            if (!chavesegura(c.imagem) || c.imagem.size() > 25)
                falha(quem, ": picture name '", c.imagem, "'");
            if (!c.arquivodisco.empty() && c.arquivodisco != c.arquivo + ".t11")
                falha(quem, ": stored in ", c.arquivodisco);
            if (c.pais == 29 && (c.estado < 0 || c.estado > 26))
                falha(quem, ": Brazilian club without a state");
            elenco(quem, c.jogadores, 25, 2, 16);
        }
    }

    void unicos() {
        std::set<std::string> chaves, nomes, imagens, imagenssel;
        for (const auto& c : m_.clubes) {
            if (!chaves.insert(c.arquivo).second) falha("file key used twice: ", c.arquivo);
            if (!nomes.insert(c.nomecurto).second) falha("club name used twice: ", c.nomecurto);
            if (!imagens.insert(c.imagem).second) falha("club picture used twice: ", c.imagem);
        }
        std::set<int> paises;
        for (const auto& s : m_.selecoes) {
            if (!paises.insert(s.pais).second) falha("two national teams for country ", s.pais);
            if (!imagenssel.insert(s.imagem).second)
                falha("national picture used twice: ", s.imagem);
        }
    }

    std::map<int, std::vector<const ClubeVisto*>> porpais() const {
        std::map<int, std::vector<const ClubeVisto*>> r;
        for (const auto& c : m_.clubes)
            if (clubevalido(c) && !c.nomecurto.empty()) r[c.pais].push_back(&c);
        return r;
    }

    void brasil() {
        auto pp = porpais();
        const auto& br = pp[29];
        // Four divisions of 20 need 82 clubs (80 in divisions and the threshold
        // of the placement); four of 10 need 42.
        if (br.size() < 82) falha("Brazil has ", br.size(), " clubs, four divisions of 20 need 82");

        // The national divisions take the 80 strongest; a club below the 80th
        // level is surely without a division.
        std::vector<int> niveis;
        for (auto* c : br) niveis.push_back(c->nivel);
        std::sort(niveis.rbegin(), niveis.rend());
        const int corte = niveis.size() >= 80 ? niveis[79] : 0;

        std::map<int, std::vector<int>> estados;
        for (auto* c : br)
            if (c->estado >= 0 && c->estado <= 26) estados[c->estado].push_back(c->nivel);
        int semdivisao = 0;
        for (int uf = 0; uf < 27; ++uf) {
            auto& v = estados[uf];
            const int niveis_uf = niveisestaduais(int(v.size()));
            if (niveis_uf == 0) {
                falha("state ", uf, " has ", v.size(), " clubs, a championship needs 6");
                continue;
            }
            std::sort(v.rbegin(), v.rend());
            const size_t jogados = size_t(6 * niveis_uf);
            // Surely in a played level: strictly above the first club left out.
            const int fora = v.size() > jogados ? v[jogados] : 0;
            for (size_t i = 0; i < jogados; ++i)
                if (v[i] < corte && v[i] > fora) ++semdivisao;
        }
        // The regional fourth division needs 32 state clubs without a national
        // division in the levels played.
        if (semdivisao < 32)
            falha(
                "only ", semdivisao,
                " state clubs surely without a national division, the regional division needs 32");
    }

    void jogaveis() {
        auto j = paisesjogaveis(m_);
        if (std::find(j.begin(), j.end(), 29) == j.end()) falha("Brazil is not playable");
        if (j.size() < 5) falha("only ", j.size(), " playable countries");
        // Leagues need favourites and underdogs: the 20 strongest of a playable
        // country span several levels.
        auto pp = porpais();
        for (int p : j) {
            std::vector<int> n;
            for (auto* c : pp[p]) n.push_back(c->nivel);
            std::sort(n.rbegin(), n.rend());
            n.resize(std::min<size_t>(n.size(), 20));
            if (n.front() - n.back() < 6)
                falha("country ", p, ": its first division spans levels ", n.back(), "..",
                      n.front());
        }
    }

    void continentais() {
        auto pp = porpais();
        auto j = paisesjogaveis(m_);
        for (const auto& [pais, lugar] : lugarescontinentais()) {
            const int n = int(pp[pais].size());
            const bool jogavel = std::find(j.begin(), j.end(), pais) != j.end();
            // Played, its league's first division gives ten places; not played,
            // its strongest clubs come in as foreign clubs, up to the list's cap.
            if (jogavel && lugar > 10) falha("country ", pais, " needs place ", lugar);
            const int estrangeiros = std::min(n, cotaestrangeiros(pais));
            if (estrangeiros < lugar)
                falha("country ", pais, " supplies ", estrangeiros,
                      " foreign clubs, the continental cups take place ", lugar);
        }
    }

    void mundialdeclubes() {
        auto pp = porpais();
        for (const auto& grupo : gruposmundial())
            for (int pais : grupo)
                if (pp[pais].empty() || cotaestrangeiros(pais) == 0)
                    falha("Club World Cup country ", pais, " has no club");
    }

    void selecoes() {
        std::map<int, const SelecaoVista*> por;
        for (const auto& s : m_.selecoes) {
            por[s.pais] = &s;
            const std::string quem = "national team " + std::to_string(s.pais);
            if (s.marca != 11) falha(quem, ": format byte ", s.marca);
            if (!s.valido) falha(quem, ": not valid");
            if (s.nivel < 1 || s.nivel > 25) falha(quem, ": level ", s.nivel);
            if (s.reputacao < 0 || s.reputacao > 5) falha(quem, ": reputation ", s.reputacao);
            if (s.tecnico.empty() || comprimento(s.tecnico) > 30)
                falha(quem, ": coach '", s.tecnico, "'");
            if (!chavesegura(s.imagem) || s.imagem.size() > 30)
                falha(quem, ": picture name '", s.imagem, "'");
            if (s.continente != continente(s.pais, true)) falha(quem, ": continent ", s.continente);
            if (!s.arquivodisco.empty() && s.arquivodisco != std::to_string(s.pais) + ".s11")
                falha(quem, ": stored in ", s.arquivodisco);
            // A national team that cannot call players from clubs plays with
            // its own file's squad: a full one, as a club needs.
            elenco(quem, s.jogadores, 28, 2, 18);
        }
        for (int p : selecoesexigidas())
            if (!por.count(p)) falha("no national team for country ", p);

        // World Cup quotas per confederation, whichever host: Europe 14 when the
        // host has no team (13 plus the host otherwise), South America 5,
        // Africa 5, Asia 5, North and Central America 3, Oceania 1.
        const int cotas[6] = {14, 5, 5, 5, 3, 1};
        for (int sede : sedesmundial()) {
            int conta[6] = {};
            for (const auto& s : m_.selecoes)
                if (s.marca == 11 && s.pais != sede) ++conta[continente(s.pais, true)];
            for (int c = 0; c < 6; ++c)
                if (conta[c] < cotas[c])
                    falha("World Cup hosted by ", sede, ": confederation ", c, " has ", conta[c],
                          " national teams, needs ", cotas[c]);
        }

        // A national team of a country with clubs calls up its players from
        // them: its strongest clubs (those that come into any world) must hold
        // 2 goalkeepers and 18 outfield players of that nationality.
        auto pp = porpais();
        for (const auto& [pais, sel] : por) {
            auto it = pp.find(pais);
            if (it == pp.end()) continue;
            std::vector<const ClubeVisto*> cs = it->second;
            std::sort(cs.begin(), cs.end(), [](auto* a, auto* b) { return a->nivel > b->nivel; });
            const int cota = cotaestrangeiros(pais);
            if (cota > 0 && int(cs.size()) > cota) cs.resize(size_t(cota));
            int goleiros = 0, linha = 0;
            for (auto* c : cs)
                for (const auto& jg : c->jogadores)
                    if (jg.nacionalidade == pais) (jg.posicao == 0 ? goleiros : linha)++;
            if (goleiros < 2 || linha < 18)
                falha("country ", pais, " has ", goleiros, " goalkeepers and ", linha,
                      " outfield players at its clubs, a call-up needs 2 and 18");
        }
    }

    const MundoVisto& m_;
    std::vector<std::string> falhas_;
};

}  // namespace

std::string junta(const std::vector<std::string>& linhas) {
    std::string r;
    for (size_t i = 0; i < linhas.size() && i < 40; ++i) r += linhas[i] + "\n";
    return r;
}

int continente(int pais, bool selecao) {
    static const std::set<int> america_sul = {11, 26, 29, 42, 46, 60, 131, 150, 151, 195, 198};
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
        6,  7,  8,  13, 17, 20, 22,  24,  38,  51,  53,  56,  58,  68,  77,  79,  80,
        84, 86, 90, 91, 93, 94, 106, 139, 147, 153, 158, 165, 166, 167, 168, 181, 189};
    if (selecao && pais == 131) return 4;
    if (america_sul.count(pais)) return 1;
    if (oceania.count(pais)) return 5;
    if (africa.count(pais)) return 2;
    if (asia.count(pais)) return 3;
    if (america_norte.count(pais)) return 4;
    return 0;
}

std::vector<int> paisesjogaveis(const MundoVisto& m) {
    std::map<int, int> conta;
    for (const auto& c : m.clubes)
        if (c.valido != 0 && c.marca == 11 && c.pais >= 0 && c.pais <= 201) ++conta[c.pais];
    std::vector<int> r;
    for (const auto& [p, n] : conta)
        if (n >= 22) r.push_back(p);
    return r;
}

std::vector<std::string> verificamundo(const MundoVisto& m) { return Verificador(m).executa(); }

}  // namespace vz::worldtest
