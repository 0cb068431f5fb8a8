// Career tables, rankings, the human managers' list and the champions line.
#include <gtest/gtest.h>

#include "career/career_tables.h"
#include "career/honours.h"
#include "career/humans.h"
#include "career/managers.h"
#include "career/rankings.h"
#include "fixture.h"
#include "shell/champion_record.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/invitation_record.h"
#include "shell/lookups.h"
#include "shell/manager_move_record.h"
#include "shell/manager_record.h"
#include "shell/manager_season_record.h"
#include "shell/player_record.h"
#include "shell/player_season_record.h"
#include "shell/scorer_record.h"
#include "shell/title_record.h"
#include "shell/world.h"

namespace {

using vzc::mundo;

int contalinhas(const std::string& s) {
    int n = 0;
    for (size_t p = s.find("<br>"); p != std::string::npos; p = s.find("<br>", p + 1)) ++n;
    return n;
}

TEST(Carreira, ManagerTableGolden) {
    auto w = mundo(2);
    const int a = vzc::novotime(*w, "Alvorada"), b = vzc::novotime(*w, "<b>&");
    auto linha = [&](int temporada, int time, int j, int v, int d, int pr, int tit) {
        w->historicotecnicos.push_back({0, j, v, d, pr, tit, time, temporada});
    };
    linha(1, a, 10, 5, 2, 30, 0);
    linha(2, a, 8, 3, 3, 20, 1);
    w->historicotecnicos.push_back({1, 9, 9, 9, 9, 9, a, 2});  // another manager
    linha(2, b, 4, 1, 2, 5, 0);
    const vz::t_info info = vz::carreiratecnico(*w, 0, 0);
    EXPECT_EQ(info.texto,
              "<IND x=\"5\">Ano <IND x=\"40\">Clube <IND x=\"173\">J<IND x=\"205\">V"
              "<IND x=\"235\">D<IND x=\"265\">PR<IND x=\"297\">Tit.<br>"
              "2012<IND x=\"40\">&lt;b&gt;&amp;<IND x=\"173\">4<IND x=\"207\">1<IND x=\"238\">2"
              "<IND x=\"268\">5<IND x=\"300\">0<br>"
              "<IND x=\"40\">Alvorada<IND x=\"173\">8<IND x=\"207\">3<IND x=\"238\">3"
              "<IND x=\"268\">20<IND x=\"300\">1<br>"
              "2011<IND x=\"40\">Alvorada<IND x=\"173\">10<IND x=\"207\">5<IND x=\"238\">2"
              "<IND x=\"268\">30<IND x=\"300\">0<br>"
              "<b>Total na carreira:<IND x=\"173\">22<IND x=\"207\">9<IND x=\"238\">7"
              "<IND x=\"268\">55 <IND x=\"300\">1</b>");
    EXPECT_EQ(info.proxima, -1);
    EXPECT_EQ(info.anterior, -1);
}

TEST(Carreira, PagesOfLongCareersAndTheCurrentSeasonLine) {
    auto w = mundo(50);
    const int a = vzc::novotime(*w, "Alvorada");
    for (int k = 1; k <= 31; ++k) w->historicotecnicos.push_back({0, 1, 0, 0, 0, 0, a, k});
    struct Pagina {
        int primeira, linhas, proxima, anterior;
    };
    for (const Pagina& p : {Pagina{0, 15, 15, -1}, Pagina{15, 15, 30, 1}, Pagina{30, 1, -1, 1}}) {
        const vz::t_info i = vz::carreiratecnico(*w, 0, p.primeira);
        EXPECT_EQ(contalinhas(i.texto), 1 + p.linhas) << p.primeira;  // the header too
        EXPECT_EQ(i.proxima, p.proxima) << p.primeira;
        EXPECT_EQ(i.anterior, p.anterior) << p.primeira;
        // Totals count the whole career on every page.
        EXPECT_NE(i.texto.find("<b>Total na carreira:<IND x=\"173\">31<"), std::string::npos);
    }

    const int j = vzc::novojogador(*w, "Tonho", a);
    for (int k = 1; k <= 40; ++k) w->historicojogadores.push_back({j, 1, 0, 0, 1, 0, k, a});
    for (const Pagina& p : {Pagina{0, 18, 17, -1}, Pagina{17, 17, 34, 1}, Pagina{34, 6, -1, 1}}) {
        const vz::t_info i = vz::carreirajogador(*w, j, p.primeira);
        // The first page also has the current season's line (50 is not in his rows).
        EXPECT_EQ(contalinhas(i.texto), 1 + p.linhas) << p.primeira;
        EXPECT_EQ(i.proxima, p.proxima) << p.primeira;
        EXPECT_EQ(i.anterior, p.anterior) << p.primeira;
    }

    // No rows: header, the current-season line of a player with a club, zeros.
    const int novo = vzc::novojogador(*w, "Novato", a);
    EXPECT_EQ(vz::carreirajogador(*w, novo, 0).texto,
              "<IND x=\"5\">Ano <IND x=\"40\">Clube <IND x=\"173\">J<IND x=\"205\">"
              "<IMG src=\"i_gol\"><IND x=\"235\"><IMG src=\"i_ca\"><IND x=\"265\">"
              "<IMG src=\"i_cv\"><IND x=\"292\"><IMG src=\"i_ct\"><br>"
              "2060<IND x=\"40\">Alvorada<IND x=\"173\">0<IND x=\"207\">0<IND x=\"238\">0"
              "<IND x=\"268\">0<IND x=\"295\">0<br>"
              "<b>Total na carreira:<IND x=\"173\">0<IND x=\"207\">0<IND x=\"238\">0"
              "<IND x=\"268\">0 <IND x=\"295\">0</b>");
    // A free player, or one whose newest row is this season's, has no such line.
    w->jogadores[novo].time = -1;
    EXPECT_EQ(contalinhas(vz::carreirajogador(*w, novo, 0).texto), 1);
    w->jogadores[novo].time = a;
    w->historicojogadores.push_back({novo, 2, 0, 0, 3, 0, 50, a});
    EXPECT_EQ(contalinhas(vz::carreirajogador(*w, novo, 0).texto), 2);
}

TEST(Ranking, ManagersByPointsTitlesThenClub) {
    auto w = mundo();
    vzc::novopais(*w, 29, 1);
    vzc::novopais(*w, 97, 1);
    const int a = vzc::novotime(*w, "A"), b = vzc::novotime(*w, "B"), c = vzc::novotime(*w, "C");
    auto tecnico = [&](const char* nome, int time, int pontos, int pontosint) {
        const int m = vzc::novotecnico(*w, nome);
        w->tecnicos[m].time = time;
        w->tecnicos[m].empregado = time >= 0;
        w->tecnicos[m].pontos = pontos;
        w->tecnicos[m].pontosint = pontosint;
        return m;
    };
    const int m0 = tecnico("Zeca", c, 100, 90);
    const int m1 = tecnico("Ari", b, 100, 90);
    const int m2 = tecnico("Sem Clube", -1, 100, 90);
    const int m3 = tecnico("Campeão", a, 100, 80);
    w->tecnicos[m3].conquistas[6] = 1;  // a second continental cup breaks the tie
    const int m4 = tecnico("Estadual", a, 100, 95);
    w->tecnicos[m4].conquistas[3] = 5;  // state titles: only for Brazil
    w->tecnicos[m4].pais = 97;
    w->times[a].pais = 97;
    w->tecnicos[m4].time = a;
    vzc::novotecnico(*w, "");  // a row kept for a human: never listed
    const int m5 = tecnico("Topo", b, 300, 10);
    w->tecnicos[m5].humano = 1;

    const auto brasil = vz::rankingtecnicos(*w, 29);
    std::vector<int> ordem;
    for (const auto& l : brasil) ordem.push_back(l.tecnico);
    EXPECT_EQ(ordem, (std::vector<int>{m5, m2, m1, m0}));
    EXPECT_TRUE(brasil[0].humano);
    EXPECT_EQ(brasil[1].timeatual, "");
    EXPECT_EQ(brasil[2].timeatual, "B");
    EXPECT_EQ(brasil[3].colocacao, 4);

    const auto inglaterra = vz::rankingtecnicos(*w, 97);
    ASSERT_EQ(inglaterra.size(), 2u);
    EXPECT_EQ(inglaterra[0].tecnico, m3);  // the continental title beats 5 uncounted state titles
    EXPECT_EQ(inglaterra[1].estadual, 0);

    const auto mundial = vz::rankingtecnicos(*w, -1);
    EXPECT_EQ(mundial[0].tecnico, m4);  // 95 international points
    EXPECT_EQ(mundial[0].pontos, 95);
    EXPECT_EQ(vz::linharanking(mundial, m0), 3);
    EXPECT_EQ(vz::linharanking(mundial, 99), 0);
    EXPECT_EQ(vz::marcacaopontostecnico(*w, m4),
              "<B><FONT color=\"#D9D900\"><SHAD>100 pontos</SHAD></FONT></B>");
}

TEST(Ranking, TitlesTextOfAManager) {
    auto w = mundo();
    w->geral.continentalon = 1;
    const int copamundo = vzc::novocampeonato(*w, 7, -1, -1);
    const int mundial = vzc::novocampeonato(*w, 5, -1, -1);
    const int lib = vzc::novocampeonato(*w, 4, -1, 1);
    const int br = vzc::novocampeonato(*w, 1, 29, 1);
    const int en = vzc::novocampeonato(*w, 1, 97, 1);
    const int br3 = vzc::novocampeonato(*w, 1, 29, 3);
    const int a = vzc::novotime(*w, "A", 29), b = vzc::novotime(*w, "B", 97);
    auto titulo = [&](int campeonato, int time, int colocacao) {
        w->titulos.push_back({1, campeonato, time, colocacao, 0});
    };
    titulo(mundial, a, 1);
    titulo(copamundo, a, 1);
    titulo(lib, a, 1);
    titulo(br, a, 1);
    titulo(br, a, 1);
    titulo(en, b, 1);
    titulo(br3, a, 1);
    titulo(br, b, 2);  // a runner-up place is no title
    EXPECT_EQ(vz::titulostecnico(*w, 0),
              "Copa do Mundo:1\r\nMundial:1\r\nLibertadores:1\r\n"
              "Nacional 1ª divisão:3 (Brasileiro:2Inglês:1)\r\nNacional 3ª divisão:1\r\n");
    EXPECT_EQ(vz::titulostecnico(*w, 1), "");
}

TEST(Ranking, ClubsByPlacingPointsAndByAllTimePoints) {
    auto w = mundo();
    w->geral.estaduaison = 1;
    vzc::novopais(*w, 29, 1);
    const int a = vzc::novotime(*w, "A"), b = vzc::novotime(*w, "B"), c = vzc::novotime(*w, "C");
    w->times[a].pontoscolocacao[1] = 100;
    w->times[a].pontoscolocacao[3] = 50;  // state points: the world leaves them out
    w->times[b].pontoscolocacao[2] = 120;
    const auto pais = vz::rankingcolocacao(*w, 29);
    EXPECT_EQ(pais[0].time, a);
    EXPECT_EQ(pais[0].total, 150);
    EXPECT_EQ(pais[0].pontos[3], "50 pts");
    EXPECT_EQ(pais[2].time, c);
    const auto mundo_ = vz::rankingcolocacao(*w, -1);
    EXPECT_EQ(mundo_[0].time, b);
    EXPECT_EQ(mundo_[1].total, 100);

    auto campanha = [&](int t, int k, int p, int gp, int gc) {
        w->times[t].historico[k][0] = p;
        w->times[t].historico[k][1] = gp;
        w->times[t].historico[k][2] = gc;
    };
    campanha(a, 1, 60, 40, 30);
    campanha(b, 1, 60, 35, 20);  // better difference
    campanha(c, 1, 60, 50, 35);  // same difference as b, more goals
    campanha(a, 3, 10, 5, 5);    // the state championship, left out of the world
    const auto pontos = vz::rankingpontos(*w, -1);
    EXPECT_EQ(pontos[0].time, c);
    EXPECT_EQ(pontos[1].time, b);
    EXPECT_EQ(pontos[2].time, a);
    EXPECT_EQ(pontos[2].pontos, 60);
    EXPECT_EQ(pontos[2].campanhas[1], "(60/40/30)");
    EXPECT_EQ(vz::rankingpontos(*w, 29)[0].time, a);  // 70 points with its state ones

    const vz::ColunasRanking col = vz::colunasranking(*w, 29);
    EXPECT_EQ(col.nome1, "Libertadores");
    EXPECT_TRUE(col.estadual);
    EXPECT_FALSE(col.continentais);
    EXPECT_FALSE(vz::colunasranking(*w, -1).estadual);
}

TEST(Ranking, TheCountryBoxListsTheLeaguesThenTheWorldAndOpensOnBrazil) {
    struct Caso {
        std::vector<int> ligas;  // countries with a league row, in row order
        std::vector<int> entradas;
        int inicial;
        bool visivel;
    };
    const Caso casos[] = {
        {{10, 29, 40}, {10, 29, 40, -1}, 1, true},  // Brazil where it stands
        {{10, 40}, {10, 40, -1}, 0, true},          // no Brazil: the first entry
        {{29}, {29}, 0, false},                     // one country: no box, no world
        {{60}, {60}, 0, false},
        {{}, {-1}, 0, false},  // no league at all: the world's list
    };
    for (const Caso& c : casos) {
        auto w = mundo();
        for (int p : c.ligas) vzc::novopais(*w, p, 1);
        const vz::EntradasRanking e = vz::entradasranking(*w);
        EXPECT_EQ(e.paises, c.entradas) << c.ligas.size();
        EXPECT_EQ(e.inicial, c.inicial) << c.ligas.size();
        EXPECT_EQ(e.visivel, c.visivel) << c.ligas.size();
    }
}

TEST(Humanos, AddAndRemoveHumansUpToSix) {
    auto w = mundo(1, 4);
    w->geral.paisinicial = 29;
    const int clube = vzc::novotime(*w, "Alvorada");
    for (int k = 0; k < 8; ++k) vzc::novotecnico(*w, k < 2 ? "Computador" : "");
    EXPECT_EQ(vz::adicionahumano(*w, ""), -1);  // closed without a name
    int ultimo = -1;
    for (int k = 0; k < 6; ++k) {
        EXPECT_TRUE(vz::podeadicionarhumano(*w));
        ultimo = vz::adicionahumano(*w, "Humano " + std::to_string(k));
    }
    EXPECT_FALSE(vz::podeadicionarhumano(*w));
    EXPECT_EQ(vz::adicionahumano(*w, "Sétimo"), -1);
    const auto lista = vz::listahumanos(*w);
    ASSERT_EQ(lista.size(), 6u);
    EXPECT_EQ(lista[0].tecnico, 2);  // the first row with an empty name
    EXPECT_EQ(lista[5].numero, 6);
    const vz::tecnico_& t = w->tecnicos[2];
    EXPECT_EQ(t.humano, 1);
    EXPECT_EQ(t.novo, 1);
    EXPECT_EQ(t.pais, 29);
    EXPECT_EQ(t.divisaooferta, 4);
    EXPECT_EQ(t.time, -1);

    // A human with a club is kept.
    w->tecnicos[ultimo].time = clube;
    EXPECT_EQ(vz::removehumano(*w, ultimo), vz::kAvisoRemoverHumano);
    EXPECT_EQ(vz::listahumanos(*w)[5].clube, "Alvorada");
    EXPECT_FALSE(vz::podeadicionarhumano(*w));
    w->tecnicos[ultimo].time = -1;
    EXPECT_EQ(vz::removehumano(*w, 3), "");
    EXPECT_TRUE(vz::podeadicionarhumano(*w));
    EXPECT_EQ(vz::listahumanos(*w).size(), 5u);
}

// Every archive names a manager by his row: a removed human keeps his row
// (name, titles, career, club records), and the next human gets a row that
// nothing names, a new one when the reserved rows are all taken.
TEST(Humanos, ARemovedHumanKeepsHisRowAndHistoryAndTheNextStartsClean) {
    auto w = mundo(3, 2);
    w->geral.paisinicial = 29;
    const int liga = vzc::novocampeonato(*w, 1, 29, 1);
    const int clube = vzc::novotime(*w, "Alvorada");
    vzc::novotecnico(*w, "Computador");
    const int velho = vzc::novotecnico(*w, "");  // emptied by an older version of the game
    vzc::novotecnico(*w, "");
    const int linhas = static_cast<int>(w->tecnicos.size());
    w->titulos.push_back({1, liga, clube, 1, velho});

    const int m = vz::adicionahumano(*w, "Seu Lunga");
    EXPECT_EQ(m, velho + 1);  // the emptied row still named by a title is passed by
    w->tecnicos[static_cast<size_t>(m)].pontos = 90;
    w->tecnicos[static_cast<size_t>(m)].conquistas[1] = 1;
    w->titulos.push_back({2, liga, clube, 1, m});
    w->campeoes.push_back({2, 1, clube, m, 1, 1, 29});
    w->historicotecnicos.push_back({m, 30, 20, 5, 65, 1, clube, 2});
    w->trocastecnicos.push_back({m, 2, clube});
    w->convites.push_back({m, clube});  // dismissed, to be invited back at the season's end
    w->convites.push_back({0, clube});
    ASSERT_EQ(vz::removehumano(*w, m), "");
    // Nobody plays him now: the invitation goes, the other stays.
    ASSERT_EQ(w->convites.size(), 1u);
    EXPECT_EQ(w->convites[0].tecnico, 0);
    const vz::tecnico_& saiu = w->tecnicos[static_cast<size_t>(m)];
    EXPECT_EQ(saiu.nome.utf8(), "Seu Lunga");
    EXPECT_EQ(saiu.pontos, 90);
    EXPECT_EQ(saiu.conquistas[1], 1);
    EXPECT_EQ(saiu.humano, 0);  // no longer listed as a human
    bool listado = false;
    for (const auto& l : vz::rankingtecnicos(*w, -1))
        if (l.tecnico == m) {
            listado = true;
            EXPECT_FALSE(l.humano);
        }
    EXPECT_TRUE(listado);
    // Never hired by a computer club: no free manager is he.
    EXPECT_NE(vz::tecnicolivre(*w, -1), m);
    EXPECT_NE(vz::tecnicolivre(*w, 29), m);
    EXPECT_FALSE(vz::linhalivrehumano(*w, m));
    EXPECT_NE(vz::titulostecnico(*w, m), "");

    const int novo = vz::adicionahumano(*w, "Zé Novo");
    EXPECT_EQ(novo, linhas);  // a new row: no reserved row is free any more
    ASSERT_EQ(static_cast<int>(w->tecnicos.size()), linhas + 1);
    const vz::tecnico_& n = w->tecnicos[static_cast<size_t>(novo)];
    EXPECT_EQ(n.nome.utf8(), "Zé Novo");
    EXPECT_EQ(n.time, -1);
    EXPECT_EQ(n.timeanterior, -1);
    EXPECT_EQ(n.pontos, 0);
    EXPECT_EQ(n.divisaooferta, 2);
    EXPECT_EQ(vz::titulostecnico(*w, novo), "");
    EXPECT_TRUE(vz::galeriatrofeus(*w, novo).empty());
    EXPECT_NE(vz::carreiratecnico(*w, novo, 0).texto.find("Total na carreira:<IND x=\"173\">0<"),
              std::string::npos);
    EXPECT_EQ(vz::listahumanos(*w).size(), 1u);
    EXPECT_EQ(vz::listahumanos(*w)[0].nome, "Zé Novo");
}

// A removed human whom nothing of the career names is emptied (name, club,
// employment) and his row goes to the next human; one whom an archive, a
// title or a national team names keeps his row with his name, and the next
// human takes another.
TEST(Humanos, ARemovedHumanIsEmptiedUnlessTheCareerNamesHim) {
    struct Caso {
        const char* como;
        void (*nomeia)(vz::World&, int tecnico, int clube, int liga);
        bool mantem;
    };
    const Caso casos[] = {
        {"nothing", [](vz::World&, int, int, int) {}, false},
        {"a title",
         [](vz::World& w, int m, int c, int l) {
             w.titulos.push_back({1, l, c, 1, m});
         },
         true},
        {"a career row",
         [](vz::World& w, int m, int c, int) {
             w.historicotecnicos.push_back({m, 3, 1, 1, 4, 0, c, 1});
         },
         true},
        {"a national team", [](vz::World& w, int m, int, int) { w.times.back().tecnico = m; },
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        auto w = mundo(3, 2);
        w->geral.paisinicial = 29;
        const int liga = vzc::novocampeonato(*w, 1, 29, 1);
        const int clube = vzc::novotime(*w, "Alvorada");
        vzc::novotime(*w, "Brasil");  // a national team's row, coached by nobody
        w->times.back().tecnico = -1;
        vzc::novotecnico(*w, "Computador");
        vzc::novotecnico(*w, "");
        vzc::novotecnico(*w, "");
        const int m = vz::adicionahumano(*w, "Seu Lunga");
        ASSERT_GE(m, 0);
        c.nomeia(*w, m, clube, liga);
        ASSERT_EQ(vz::removehumano(*w, m), "");
        const vz::tecnico_& t = w->tecnicos[static_cast<size_t>(m)];
        EXPECT_EQ(t.nome.utf8(), c.mantem ? "Seu Lunga" : "");
        EXPECT_EQ(t.time, -1);
        EXPECT_EQ(t.empregado, 0);
        EXPECT_TRUE(vz::listahumanos(*w).empty());
        const int novo = vz::adicionahumano(*w, "Zé Novo");
        EXPECT_EQ(novo == m, !c.mantem) << novo;
    }
}

// A human without a club who still coaches a national team keeps his post
// and his slot until the tournament releases him.
TEST(Humanos, AHumanCoachingANationalTeamCannotBeRemoved) {
    auto w = mundo(4, 2);
    vzc::novotime(*w, "Alvorada");
    const int selecao = vzc::novotime(*w, "Brasil");
    vzc::novotecnico(*w, "");
    const int m = vz::adicionahumano(*w, "Seu Lunga");
    ASSERT_GE(m, 0);
    struct Caso {
        const char* como;
        bool marca;   // the manager's own mark
        bool tabela;  // the game's list of human national teams
    };
    for (const Caso& c : {Caso{"mark", true, false}, Caso{"list", false, true}}) {
        SCOPED_TRACE(c.como);
        w->tecnicos[static_cast<size_t>(m)].naselecao = c.marca;
        w->times[static_cast<size_t>(selecao)].tecnico = c.tabela ? m : -1;
        w->geral.numselhumanas = c.tabela ? 1 : 0;
        w->geral.selhumanas[0] = c.tabela ? selecao : -1;
        EXPECT_EQ(vz::removehumano(*w, m), vz::kAvisoRemoverSelecao);
        EXPECT_EQ(vz::listahumanos(*w).size(), 1u);
    }
    // Released at the tournament's end: removed.
    w->tecnicos[static_cast<size_t>(m)].naselecao = 0;
    w->times[static_cast<size_t>(selecao)].tecnico = -1;
    w->geral.numselhumanas = 0;
    EXPECT_EQ(vz::removehumano(*w, m), "");
    EXPECT_TRUE(vz::listahumanos(*w).empty());
}

// The gallery groups a manager's titles by competition, in competition
// order, each in table order; titles archived without a manager (-1, a
// foreign club's) never reach a gallery, not even one opened on nobody.
TEST(Galeria, AManagersTitlesByCompetitionAndNothingForNobody) {
    auto w = mundo(5);
    const int liga = vzc::novocampeonato(*w, 1, 29, 1);
    const int copa = vzc::novocampeonato(*w, 2, 29, -1);
    const int a = vzc::novotime(*w, "Alvorada"), b = vzc::novotime(*w, "Barreiro", 3);
    const int m = vzc::novotecnico(*w, "Seu Lunga");
    w->titulos.push_back({1, copa, a, 1, m});
    w->titulos.push_back({1, liga, b, 1, -1});
    w->titulos.push_back({2, liga, a, 1, m});
    w->titulos.push_back({2, liga, b, 2, m});  // a second place is no title
    w->titulos.push_back({3, liga, b, 1, m});
    const std::vector<vz::LinhaGaleria> g = vz::galeriatrofeus(*w, m);
    ASSERT_EQ(g.size(), 5u);
    EXPECT_TRUE(g[0].cabecalho);
    EXPECT_EQ(g[0].clube, vz::nomecompeticao(*w, liga));
    EXPECT_EQ(g[0].pais, -2);
    EXPECT_EQ(g[1].ano, "2012");
    EXPECT_EQ(g[1].clube, "Alvorada");
    EXPECT_EQ(g[1].pais, 29);
    EXPECT_EQ(g[2].ano, "2013");
    EXPECT_EQ(g[2].clube, "Barreiro");
    EXPECT_EQ(g[2].pais, 3);
    EXPECT_TRUE(g[3].cabecalho);
    EXPECT_EQ(g[3].clube, vz::nomecompeticao(*w, copa));
    EXPECT_EQ(g[4].ano, "2011");
    for (int nenhum : {-1, 99}) EXPECT_TRUE(vz::galeriatrofeus(*w, nenhum).empty()) << nenhum;
}

TEST(Campeoes, HistoryLineGolden) {
    auto w = mundo(3);
    const int liga = vzc::novocampeonato(*w, 1, 29, 1);
    vzc::novopais(*w, 29, 1);
    const int a = vzc::novotime(*w, "Alvorada"), b = vzc::novotime(*w, "B&B");
    const int m = vzc::novotecnico(*w, "Seu Lunga");
    const int j = vzc::novojogador(*w, "Tonho", a);
    w->titulos.push_back({2, liga, b, 1, -1});
    w->titulos.push_back({3, liga, a, 1, m});
    w->titulos.push_back({3, liga, b, 2, -1});
    w->artilheiros.push_back({3, liga, a, j, 0, 12, 0});
    std::vector<int> pedidos;
    const std::string texto = vz::campeoes(*w, 1, 0, 1, [&](int t) {
        pedidos.push_back(t);
        return t == a ? "idx:0" : "";
    });
    EXPECT_EQ(texto,
              "<FONT color=\"#008040\">2013<IND x=\"38\"><IMG src=\"idx:0\"><IND x=\"45\">"
              "Alvorada<IND x=\"185\"><IMG src=\"\"><IND x=\"192\">B&amp;B<IND x=\"330\">"
              "Tonho (Alvorada) - 12 gols<IND x=\"580\">Seu Lunga</FONT><br>"
              "<FONT color=\"#008040\">2012<IND x=\"38\"><IMG src=\"\"><IND x=\"45\">B&amp;B"
              "<IND x=\"185\"><IMG src=\"\"><IND x=\"192\"><IND x=\"330\"><IND x=\"580\">"
              "</FONT><br>");
    EXPECT_EQ(pedidos, (std::vector<int>{a, b, b}));
}

}  // namespace
