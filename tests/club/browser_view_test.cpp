// The club browser's view: the club tree in both league formats, with the
// state championships' regional clubs and in the custom championship; the
// club panel's texts and gauge colour; the squad order, rows and status
// icons; the player card with its sale and status texts.
#include <gtest/gtest.h>

#include "club/browser_view.h"
#include "shell/country_record.h"
#include "shell/dates.h"
#include "shell/manager_record.h"
#include "shell/money_text.h"
#include "shell/name_tables.h"
#include "shell/player_record.h"
#include "shell/world.h"
#include "tests/club/small_world.h"

using namespace vz;
using namespace vzclube;

namespace {

// The tree test shows this country id as the root "Itália".
constexpr int kItalia = 104;

// The tree as "level:name" lines, a club's row after a '#'.
std::vector<std::string> linhas(const World& w) {
    std::vector<std::string> r;
    // A node whose time is negative is a heading and gets no row suffix, so a club filed under the
    // wrong row shows up as a different line even when its name is right.
    for (const NoArvore& n : arvoretimes(w))
        r.push_back(std::to_string(n.nivel) + ":" + n.nome +
                    (n.time >= 0 ? "#" + std::to_string(n.time) : std::string()));
    return r;
}

struct Arvore : Mundo {
    explicit Arvore(int formato) : Mundo(formato) {}
    int nomeado(const char* nome, int pais, int divisao) {
        const int c = clube(pais, divisao);
        t(c).nome.setUtf8(nome);
        return c;
    }
    // Appends a country row and hands back a reference into w.paises. The next call may reallocate
    // that vector, so a returned reference must not be used once another country has been added.
    pais_& pais(int id, int numdivisoes) {
        pais_ p{};
        // -1 marks an empty slot. The zeros left by the braces would not do, since 0 is a valid
        // club row.
        for (auto& d : p.divisoes) std::fill(std::begin(d), std::end(d), -1);
        p.pais = id;
        p.numdivisoes = numdivisoes;
        w.paises.push_back(p);
        return w.paises.back();
    }
};

// Spells one expected line just as linhas() does. Leave time at -1 for a heading; a club in row 0
// still gets its "#0".
std::string no(int nivel, const char* nome, int time = -1) {
    return std::to_string(nivel) + ":" + nome + (time >= 0 ? "#" + std::to_string(time) : "");
}

TEST(Arvoretimes, DivisionsSortedRegionalInRowOrderExtrasUnderOutros) {
    // Brazil's first division holds a club in slot 13 (a division of 20
    // only); its second division has no club in its first slot.
    for (const int formato : {2, 4}) {
        // Both formats build the same world and differ in one expected line only. Names run
        // against creation order on purpose: Zeta is made before Alfa yet listed after it, while
        // the regional Zulu stays ahead of Ares because that group keeps row order.
        Arvore a(formato);
        const int zeta = a.nomeado("Zeta", 29, 1), alfa = a.nomeado("Alfa", 29, 1);
        const int kapa = a.nomeado("Kapa", 29, 1), beta = a.nomeado("Beta", 29, 2);
        const int zulu = a.nomeado("Zulu", 29, 0), ares = a.nomeado("Ares", 29, 0);
        const int itala = a.nomeado("Itala", kItalia, 1);
        const int ext2 = a.nomeado("Fora", 80, 0), ext1 = a.nomeado("Borda", 81, 0);
        // The first seven clubs are the regular ones and the two after them the extras, so Fora
        // and Borda must be created last. A club added above has to raise this count.
        a.w.geral.numtimes = 7;
        a.w.geral.numextras = 2;
        pais_& br = a.pais(29, 2);
        br.divisoes[0][0] = zeta;
        br.divisoes[0][1] = alfa;
        br.divisoes[0][13] = kapa;
        // Slot 0 of this division stays -1, and the expected tree then has neither a "2ª divisão"
        // heading nor Beta, not even under "Regional".
        br.divisoes[1][1] = beta;
        // The last use of br is above this call, which may move the country rows.
        a.pais(kItalia, 1).divisoes[0][0] = itala;
        std::vector<std::string> esperado = {no(0, "Brasil"), no(1, "1ª divisão"),
                                             no(2, "Alfa", alfa)};
        // Slot 13 is read in format 2 only. In format 4 Kapa is missing from the whole tree: its
        // divisao is 1, so it does not fall back to "Regional" either.
        if (formato == 2) esperado.push_back(no(2, "Kapa", kapa));
        // Italy has no regional club and still gets its "Regional" heading. The extras come out as
        // Borda, Fora, although Fora has the lower row.
        for (const std::string& s :
             {no(2, "Zeta", zeta), no(1, "Regional"), no(2, "Zulu", zulu), no(2, "Ares", ares),
              no(0, "Itália"), no(1, "1ª divisão"), no(2, "Itala", itala), no(1, "Regional"),
              no(0, "Outros"), no(1, "Borda", ext1), no(1, "Fora", ext2)})
            esperado.push_back(s);
        EXPECT_EQ(linhas(a.w), esperado) << "formato " << formato;
        (void)beta;
    }
}

TEST(Arvoretimes, StateChampionshipsAndTheCustomChampionship) {
    // With the state championships Brazil's fourth division is emptied and
    // its clubs play regionally.
    Arvore a(2);
    const int d1 = a.nomeado("Primeiro", 29, 1), r1 = a.nomeado("Sertao", 29, 0);
    a.w.geral.numtimes = 2;
    pais_& br = a.pais(29, 4);
    br.divisoes[0][0] = d1;
    // Divisions two to four hold only -1 and leave no heading, whereas the "Outros" root is
    // expected even with no extra club under it.
    EXPECT_EQ(linhas(a.w),
              (std::vector<std::string>{no(0, "Brasil"), no(1, "1ª divisão"), no(2, "Primeiro", d1),
                                        no(1, "Regional"), no(2, "Sertao", r1), no(0, "Outros")}));

    // The custom championship: one root, its clubs without a division under
    // "Outros", no root for extra clubs.
    Arvore c(4);
    c.w.geral.paisinicial = kPaisPersonalizado;
    const int p1 = c.nomeado("Liga B", kPaisPersonalizado, 1);
    const int p2 = c.nomeado("Liga A", kPaisPersonalizado, 1);
    const int sem = c.nomeado("Avulso", kPaisPersonalizado, 0);
    pais_& p = c.pais(kPaisPersonalizado, 1);
    p.divisoes[0][0] = p1;
    p.divisoes[0][1] = p2;
    // "Outros" sits one level deeper here than in the ordinary tree: level 1 inside the single
    // root, with its clubs at level 2. Liga A precedes Liga B though it fills the later slot.
    EXPECT_EQ(linhas(c.w), (std::vector<std::string>{no(0, "Personalizado"), no(1, "1ª divisão"),
                                                     no(2, "Liga A", p2), no(2, "Liga B", p1),
                                                     no(1, "Outros"), no(2, "Avulso", sem)}));
}

TEST(Painelclube, ManagerDivisionPlacingGaugesAndLinks) {
    Arvore a(4);
    const int c = a.nomeado("Clube", 29, 2);
    const int estrangeiro = a.nomeado("Longe", 80, 1);
    // Only country 29 gets a row. Country 80 has none, which is what leaves the foreign club
    // without division text and links further down.
    a.pais(29, 2);
    tecnico_ t{};
    t.nome.setUtf8("Ademar");
    a.w.tecnicos.push_back(t);

    PainelTime p = paineltime(a.w, c);
    EXPECT_EQ(p.tecnico, "(técnico interino)");
    EXPECT_FALSE(p.temtecnico);
    // tecnico is a row in w.tecnicos, so 0 is a real manager and not "none".
    a.t(c).tecnico = 0;
    a.t(c).reputacao = 3;
    p = paineltime(a.w, c);
    EXPECT_EQ(p.tecnico, "Ademar");
    EXPECT_EQ(p.nome, "Clube");
    EXPECT_EQ(p.reputacao, std::string(reputacoes[3]));
    EXPECT_TRUE(p.links);

    struct Caso {
        int divisao, posicao;
        const char* texto;
    };
    // Placing 0 means no placing yet, so the suffix is dropped. The regional text ignores the
    // placing: division 0 with placing 3 reads just "Divisão regional". Division 5 gives an empty
    // text.
    for (const Caso& k : {Caso{2, 0, "2ª divisão"}, Caso{2, 5, "2ª divisão - 5º colocado"},
                          Caso{0, 3, "Divisão regional"}, Caso{5, 1, ""}}) {
        a.t(c).divisao = k.divisao;
        a.t(c).classificacao[1] = k.posicao;
        EXPECT_EQ(paineltime(a.w, c).divisao, k.texto) << k.divisao << "/" << k.posicao;
    }
    // A club of a country without leagues: no division, no history links.
    p = paineltime(a.w, estrangeiro);
    EXPECT_EQ(p.divisao, "");
    EXPECT_FALSE(p.links);

    // Gauges: the text colour, unless it is near white; never below 0.
    struct Cor {
        int32_t fundo, texto, gauge;
    };
    // The limit lies between E6 and E7 and all three bytes must reach it: E7E7E7 falls back to the
    // background colour 0000FF, while E6FFFF, with a single byte below, is kept as the gauge
    // colour.
    for (const Cor& k : {Cor{0x0000FF, 0xE7E7E7, 0x0000FF}, Cor{0x0000FF, 0xE6FFFF, 0xE6FFFF},
                         Cor{0x0000FF, 0x102030, 0x102030}}) {
        a.t(c).cores[0] = k.fundo;
        a.t(c).cores[1] = k.texto;
        EXPECT_EQ(paineltime(a.w, c).corgauge, k.gauge) << std::hex << k.texto;
    }
    a.t(c).confianca = -4;
    a.t(c).torcida = 61;
    p = paineltime(a.w, c);
    EXPECT_EQ(p.confianca, 0);
    EXPECT_EQ(p.torcida, 61);

    // The club's and the manager's names are the labels' markup: escaped,
    // they show as written.
    a.t(c).nome.setUtf8("Ana <b>Teste</b> & Cia");
    a.w.tecnicos[0].nome.setUtf8("Zé <i>&</i>");
    p = paineltime(a.w, c);
    // Each ampersand is escaped once. Replacing it after the angle brackets would escape the
    // entities again and break this text.
    EXPECT_EQ(p.nome, "Ana &lt;b&gt;Teste&lt;/b&gt; &amp; Cia");
    EXPECT_EQ(p.tecnico, "Zé &lt;i&gt;&amp;&lt;/i&gt;");
}

TEST(Navegador, SquadOrderRowsAndStatusIcons) {
    Mundo m;
    const int c = m.clube();
    const int ata = m.jogador(c, 4), gol = m.jogador(c, 0), mei = m.jogador(c, 3);
    const int gol2 = m.jogador(c, 0);
    m.jogador(m.clube(), 0);  // another club's
    // Positions ascend 0, 3, 4, and the two goalkeepers keep their row order.
    EXPECT_EQ(elenconavegador(m.w, c), (std::vector<int>{gol, gol2, mei, ata}));

    struct Caso {
        bool contundido;
        int suspensoes, amarelos;
        int comum, idolo;
    };
    // For the icon an injury outranks a suspension, and a suspension outranks three yellow cards;
    // two cards alone give the plain icon. Each state has a second number for an idol.
    for (const Caso& k : {Caso{true, 1, 3, 3, 7}, Caso{false, 2, 3, 1, 5}, Caso{false, 0, 3, 2, 8},
                          Caso{false, 0, 2, 0, 12}}) {
        jogador_& j = m.j(mei);
        // The date must lie after today to count as an injury; today itself means he is fit.
        j.contundidoate = m.hoje() + (k.contundido ? 1 : 0);
        j.suspensoes[1] = k.suspensoes;
        j.amarelos[1] = k.amarelos;
        j.idolo = 0;
        EXPECT_EQ(iconenavegador(m.w, mei), k.comum);
        j.idolo = 1;
        EXPECT_EQ(iconenavegador(m.w, mei), k.idolo);
    }

    // A row: the asking price shows on a human club's listed player only.
    jogador_& j = m.j(ata);
    j.passe = paraMoeda(2500000);
    // 3 000 000.5 lies between 3 000 000 and 3 000 001, and the even one is what the row must show
    // below.
    j.precovenda = paraMoeda(3000000) + 5000;  // half a unit rounds to the even unit
    j.avenda = 1;
    j.caract1 = j.caract2 = 2;
    j.energia = 87;
    j.lado = 1;
    // The club is still a computer club, so the listed player shows his value of 2 500 000 and not
    // the asking price.
    LinhaNavegador l = linhanavegador(m.w, ata, c);
    EXPECT_EQ(l.passe, formatadinheirok(2500000));
    m.t(c).humano = 1;
    l = linhanavegador(m.w, ata, c);
    EXPECT_EQ(l.passe, formatadinheirok(3000000));
    EXPECT_EQ(l.passedica, formatadinheiro(3000000));
    EXPECT_EQ(l.energia, "87%");
    EXPECT_EQ(l.lado, "E");
    EXPECT_EQ(l.posicao, "A");
    EXPECT_EQ(l.habilidade, std::string(caracteristicas[2]));
    // Two equal traits were shown once by the full name. Two different ones are abbreviated in the
    // column, with the full names left to the hint.
    j.caract2 = 5;
    l = linhanavegador(m.w, ata, c);
    EXPECT_EQ(l.habilidade,
              std::string(caracteristicasabrev[2]) + "/" + std::string(caracteristicasabrev[5]));
    EXPECT_EQ(l.habilidadedica,
              std::string(caracteristicas[2]) + "/" + std::string(caracteristicas[5]));
}

TEST(Fichajogador, TheCardWithItsSaleAndStatusTexts) {
    Mundo m;
    const int c = m.clube();
    const int p = m.jogador(c, 1, 64, 27, 12345, 1500000);
    jogador_& j = m.j(p);
    j.nome.setUtf8("Dario <Dedé>");
    j.caract1 = 0;
    j.caract2 = 3;
    j.carreirajogos = 120;
    j.carreiragols = 7;
    j.amarelos[1] = 2;
    // Unlike the squad row, the card writes both traits out in full.
    const std::string car = std::string(caracteristicas[0]) + "/" + std::string(caracteristicas[3]);
    EXPECT_EQ(fichajogador(m.w, p),
              "<FONT face=\"Arial\" size=\"10\" color=\"#FFFF00\"><SHAD>L - Dario &lt;Dedé&gt;"
              "</SHAD></FONT><BR><BR><SHAD><B>Força:</B>64<IND x=\"200\"><B>Idade</B>:27<BR><BR>"
              "<B>Valor Passe:</B>$1 500 000<IND x=\"200\"><B>Salário</B>:$12 345<BR><BR>"
              "<B>Jogos:</B>120 <B>Gols:</B>7 <B>Cartões:</B>2<BR><BR><B>Características:</B>" +
                  car + "<BR><BR>Não disponível para venda<BR><BR><B></B></SHAD>");

    j.avenda = 1;
    EXPECT_EQ(textovenda(m.w, p), "Disponível para venda");
    j.emprestado = 2;
    // Encoded as year, month, day; the card prints it as day, month, year.
    j.contratoate = codificadata(2011, 9, 7);
    EXPECT_EQ(textovenda(m.w, p), "Disponível para vendaEmprestado até 07/09/2011");

    // Three yellow cards come before an injury, suspensions before it too.
    j.contundidoate = m.hoje() + 5;
    // The two yellow cards set earlier are still there and are too few to hide the injury.
    EXPECT_EQ(textostatusficha(m.w, p), "Jogador contundido até " + datatexto(m.hoje() + 5));
    j.suspensoes[1] = 2;
    EXPECT_EQ(textostatusficha(m.w, p), "Suspenso por 2 jogo(s)");
    j.amarelos[1] = 3;
    // The two suspensions are still set, yet the card reports the cards' one match. This order
    // differs from the row icon above, where suspensions win over cards.
    EXPECT_EQ(textostatusficha(m.w, p), "Suspenso por 1 jogo");
    j.amarelos[1] = 0;
    j.suspensoes[1] = 0;
    // With cards and suspensions cleared only the date decides, and an injury lasting until today
    // is already over.
    j.contundidoate = m.hoje();
    EXPECT_EQ(textostatusficha(m.w, p), "");
}

}  // namespace
