// The built world put through the season's own set-up: new games with the
// playable countries, the state championships, both continental draws of
// both continents, the Club World Cup entrants and the three national-team
// tournaments, each run many times, must find every place filled.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "season/continental.h"
#include "season/placement.h"
#include "season/services.h"
#include "season/state_championships.h"
#include "season/tournaments.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/lookups.h"
#include "shell/national_team_record.h"
#include "shell/state_championship_record.h"
#include "shell/team_files.h"
#include "shell/world.h"
#include "tests/support/paths.h"

namespace vz {
namespace {

const std::string kTeams = std::string(VZ_BIN_DIR) + "/teams";

// The new-game scan's header rows, in folder order.
std::vector<CabecalhoClube> cabecalhos() {
    std::vector<CabecalhoClube> r;
    for (const std::string& nome : listaclubes(kTeams)) {
        arqtime_ t{};
        if (lercabecalhoclube(kTeams + "/" + nome, t) != Leitura::ok) continue;
        CabecalhoClube h;
        h.pais = t.pais;
        h.valido = t.valido;
        h.marca = t.marca;
        h.nivel = t.nivel;
        h.estado = t.estado;
        h.nomecurto = t.nomecurto.str();
        h.imagem = t.imagem.str();
        h.arquivo = nome;
        r.push_back(h);
    }
    return r;
}

// The foreign-club list of the world builder and each position's cap.
const int32_t kEstrangeiros[55] = {29, 11, 195, 150, 46,  42,  60,  26, 151, 198, 131, 104, 65, 3,
                                   72, 97, 154, 162, 107, 192, 159, 21, 160, 171, 78,  9,   51, 38,
                                   68, 14, 57,  129, 1,   190, 43,  49, 143, 141, 62,  193, 85, 15,
                                   52, 31, 88,  179, 76,  142, 180, 27, 152, 54,  157, 59,  148};

// A new game as the set-up and the world builder make it, far enough for the
// draws: the played countries' clubs dealt into divisions, the foreign clubs
// of the continental cups after them, then one row per national team.
struct NovoJogo {
    World w;
    std::vector<int> jogados;

    NovoJogo(std::vector<int> paises, int formato, uint32_t semente) : jogados(std::move(paises)) {
        w.rng.randseed = semente;
        w.geral.formato = formato;
        w.geral.temporada = 1;
        w.geral.estaduaison = std::count(jogados.begin(), jogados.end(), 29) ? 1 : 0;
        w.geral.continentalon = 1;
        w.geral.continental2on = 1;
        w.geral.copadomundoon = w.geral.copaamericaon = w.geral.eurocopaon = 1;
        ColocacaoClubes c;
        c.cabecalhos = cabecalhos();
        for (size_t linha = 0; linha < jogados.size(); ++linha) {
            pais_ p{};
            for (auto& d : p.divisoes) std::fill(std::begin(d), std::end(d), -1);
            for (auto& d : p.classificacaofinal) std::fill(std::begin(d), std::end(d), -1);
            p.pais = jogados[linha];
            w.paises.push_back(p);
        }
        for (size_t linha = 0; linha < jogados.size(); ++linha)
            addtimesextras(w, c, int(linha), jogados[linha]);
        estrangeiros(c.cabecalhos);
        selecoes();
    }

    void estrangeiros(std::vector<CabecalhoClube> hs) {
        std::stable_sort(hs.begin(), hs.end(), [](const auto& a, const auto& b) {
            return a.nivel != b.nivel ? a.nivel > b.nivel : a.pais < b.pais;
        });
        for (int pos = 0; pos < 55; ++pos) {
            const int pais = kEstrangeiros[pos];
            if (std::count(jogados.begin(), jogados.end(), pais)) continue;
            int cota = pos == 0 ? 14 : pos <= 10 ? 12 : 10;
            for (const auto& h : hs) {
                if (cota == 0) break;
                if (h.pais != pais || !h.valido || h.marca != 11) continue;
                time_ t{};
                t.nome.set(h.nomecurto);
                t.pais = h.pais;
                t.nivel = h.nivel;
                t.estado = h.estado;
                w.times.push_back(t);
                ++w.geral.numextras;
                --cota;
            }
        }
    }

    void selecoes() {
        for (const std::string& nome : listaselecoes(kTeams + "/selecoes")) {
            arqselecao_ s{};
            ASSERT_EQ(lerarquivoselecao(kTeams + "/selecoes/" + nome, s), Leitura::ok);
            if (s.marca != 11) continue;
            selecao_ sel{};
            sel.pais = s.pais;
            sel.continente = s.pais == 131 ? 4 : continentepais(s.pais);
            sel.nivel = s.nivel;
            sel.time = int32_t(w.times.size());
            time_ t{};
            t.pais = s.pais;
            t.nivel = s.nivel;
            t.estado = int32_t(w.selecoes.size());
            w.times.push_back(t);
            w.selecoes.push_back(sel);
        }
    }
};

class ComCampeoes : public ::testing::Test {
protected:
    void TearDown() override { restauraservicostemporada(); }
};

TEST(WorldSeason, EveryPlayableCountryFillsItsDivisions) {
    const std::vector<int> jogaveis = {3, 11, 29, 65, 72, 97, 104, 131, 154};
    for (int formato : {2, 4}) {
        for (int pais : jogaveis) {
            NovoJogo j({pais}, formato, 17);
            const pais_& p = j.w.paises[0];
            const int tamanho = formato == 2 ? 20 : 10;
            ASSERT_GE(p.numdivisoes, formato == 2 ? 1 : 2) << pais;
            for (int d = 0; d < p.numdivisoes; ++d)
                for (int s = 0; s < tamanho; ++s)
                    EXPECT_GE(p.divisoes[d][s], 0) << pais << " div " << d + 1;
        }
    }
    // Brazil plays four divisions in either format.
    EXPECT_EQ(NovoJogo({29}, 2, 1).w.paises[0].numdivisoes, 4);
    EXPECT_EQ(NovoJogo({29}, 4, 1).w.paises[0].numdivisoes, 4);
}

TEST(WorldSeason, AllTwentySevenStateChampionshipsAndTheRegionalDivision) {
    for (uint32_t semente : {1u, 2u, 3u, 99u}) {
        NovoJogo j({29}, 2, semente);
        sorteiaestaduais(j.w);
        for (int uf = 0; uf <= 26; ++uf) {
            EXPECT_TRUE(j.w.estaduais[uf].ativo) << "state " << uf;
            EXPECT_GE(j.w.estaduais[uf].numgrupos, 1) << "state " << uf;
        }
        EXPECT_TRUE(j.w.geral.estaduaison);
        EXPECT_TRUE(temtimesestaduais(j.w));
    }
}

// Both cups of both continents: 8 groups of 4 distinct clubs each, whichever
// countries are played, in the first draw and with a previous champion.
TEST_F(ComCampeoes, ContinentalGroupsAreFullWhateverIsPlayed) {
    const std::vector<std::vector<int>> cenarios = {
        {29}, {11}, {97},  {65},  {104},
        {3},  {72}, {154}, {131}, {29, 11, 97, 65, 104, 3, 72, 154, 131}};
    for (const auto& jogados : cenarios) {
        for (int temporada : {1, 3}) {
            NovoJogo j(jogados, 2, 5 + temporada);
            j.w.geral.temporada = temporada;
            // From the third season last season's South American winner leaves
            // its country's row and takes a place of its own: let it be a
            // Brazilian club (there is one in play whether Brazil is played or not).
            int brasileiro = -1;
            for (int t = 0; t < j.w.numTimesEmJogo() && brasileiro < 0; ++t)
                if (j.w.times[size_t(t)].pais == 29) brasileiro = t;
            servicostemporada().achacampeao = [=](const World& w, int tipo, int pais, int) {
                return tipo == 4 && pais == 29 && w.geral.temporada > 2 ? brasileiro : -1;
            };
            sorteiacontinentais(j.w, temporada, -1);
            sorteiasulamericana(j.w);
            sorteiaeuropa(j.w);
            std::set<int> vistos;
            for (int bloco = 0; bloco < 4; ++bloco)
                for (int g = 1; g <= 8; ++g)
                    for (int s = 1; s <= 4; ++s) {
                        const int t = j.w.geral.grupocont(bloco, g, s);
                        EXPECT_GE(t, 0) << "played " << jogados[0] << " season " << temporada
                                        << " block " << bloco << " group " << g << " slot " << s;
                        if (t >= 0) {
                            EXPECT_TRUE(vistos.insert(t).second) << "club " << t << " drawn twice";
                        }
                    }
        }
    }
}

TEST_F(ComCampeoes, TheClubWorldCupFindsItsSixEntrants) {
    for (const auto& jogados : std::vector<std::vector<int>>{{29}, {97}, {131}}) {
        for (uint32_t semente = 1; semente <= 60; ++semente) {
            NovoJogo j(jogados, 2, semente);
            // Winners of both first cups: a Brazilian (or, every other run, a
            // Mexican) club and a European one.
            int br = -1, mx = -1, eu = -1;
            for (int t = 0; t < j.w.numTimesEmJogo(); ++t) {
                const int p = j.w.times[size_t(t)].pais;
                if (p == 29 && br < 0) br = t;
                if (p == 131 && mx < 0) mx = t;
                if (continentepais(p) == 0 && eu < 0) eu = t;
            }
            const int sul = semente % 2 ? br : mx;
            servicostemporada().achacampeao = [=](const World&, int tipo, int pais, int) {
                if (tipo != 4) return -1;
                return pais == 29 ? sul : pais == 3 ? eu : -1;
            };
            EXPECT_TRUE(montamundial(j.w)) << "played " << jogados[0] << " seed " << semente;
        }
    }
}

TEST(WorldSeason, EveryNationalTeamTournamentFillsItsGroups) {
    for (uint32_t semente = 1; semente <= 40; ++semente) {
        NovoJogo j({29}, 2, semente);
        sorteiacopaamerica(j.w);
        for (int g = 1; g <= 3; ++g)
            for (int s = 1; s <= 4; ++s)
                EXPECT_GE(j.w.geral.gruposelecao(g, s), 0) << "Copa América";
        sorteiaeurocopa(j.w);
        for (int g = 1; g <= 4; ++g)
            for (int s = 1; s <= 4; ++s) EXPECT_GE(j.w.geral.gruposelecao(g, s), 0) << "Eurocopa";
        // Every host of the World Cup table, by edition.
        for (int edicao = 0; edicao <= 10; ++edicao) {
            j.w.geral.copadomundoon = 1;
            j.w.geral.edicoes[0] = edicao;
            preparacopadomundo(j.w);
            ASSERT_TRUE(j.w.geral.copadomundoon) << "edition " << edicao << " seed " << semente;
            std::set<int> vistos;
            for (int g = 1; g <= 8; ++g)
                for (int s = 1; s <= 4; ++s) {
                    const int t = j.w.geral.gruposelecao(g, s);
                    EXPECT_GE(t, 0);
                    EXPECT_TRUE(vistos.insert(t).second);
                }
        }
        // The fixed draw names its own 32 countries.
        j.w.geral.sorteioreal = 1;
        j.w.geral.edicoes[0] = 0;
        preparacopadomundo(j.w);
        for (int g = 1; g <= 8; ++g)
            for (int s = 1; s <= 4; ++s) EXPECT_GE(j.w.geral.gruposelecao(g, s), 0) << "fixed draw";
    }
}

}  // namespace
}  // namespace vz
