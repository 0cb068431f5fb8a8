/*
 * Pins entries of the fixed text and number tables by position, since an index is what ties a code
 * to its text. Sampled rows catch an entry inserted, removed or reordered, and blanks or empty
 * texts count as content. The last test goes through the lookup functions instead, checking what
 * they return for codes that have no entry.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "shell/characteristics.h"
#include "shell/name_tables.h"
#include "shell/start_tables.h"

using namespace vz;

TEST(NameTables, CountriesKeepTheirIdsAndOddities) {
    EXPECT_EQ(nomespaises[0], "Afeganistão");
    // The closing blank belongs to the stored text, so trimming the table would break this.
    EXPECT_EQ(nomespaises[18], "Bahrain ");
    EXPECT_EQ(nomespaises[29], "Brasil");
    EXPECT_EQ(nomespaises[104], "Itália");
    // Montenegro sits between Itália and Jamaica, out of alphabetical order; sorting the table
    // would shift the ids after it.
    EXPECT_EQ(nomespaises[105], "Montenegro");
    EXPECT_EQ(nomespaises[106], "Jamaica");
    EXPECT_EQ(nomespaises[202], "Personalizado");
    // nomeSeguro answers an empty text for an index outside the table, where plain indexing would
    // read past it.
    EXPECT_EQ(nomeSeguro(nomespaises, 203), "");
    EXPECT_EQ(nomeSeguro(nomespaises, -1), "");
}

TEST(NameTables, StatesVenuesAndHosts) {
    EXPECT_EQ(siglasestados[25], "SP");
    EXPECT_EQ(adjetivosestados[22], "Gaúcho");
    EXPECT_EQ(nomesestados[7], "Espírito Santos");
    EXPECT_EQ(estadiosmundial[0], "Maracanã");
    // A flat table read in groups of eight: group 2, place 7 is entry 23, and 87 below is group
    // 10, place 7.
    EXPECT_EQ(estadiosmundial[8 * 2 + 7], "Doha");
    EXPECT_EQ(estadiosmundial[87], "Nuremberg");
    EXPECT_EQ(sedesmundial[10], 3);
    EXPECT_EQ(cidadescopaamerica[9], "Vinã del Mar");
    EXPECT_EQ(cidadeseurocopa[23], "Donestk");
    EXPECT_EQ(siglasposicao[1], "G");
    EXPECT_EQ(siglasposicao[9], "L");
    EXPECT_EQ(siglasposicao[17], "M");
    EXPECT_EQ(siglasposicao[25], "A");
    EXPECT_EQ(taticas[5], "");
    EXPECT_EQ(apelidos[3][5], "");
    EXPECT_EQ(funcoes[2][1], "Líbero");
    // Each formation lists 11 distinct codes 1..25, goalkeeper first.
    for (const auto& f : formacoescodigos) {
        EXPECT_EQ(f[0], 1);
        // A set drops repeats, so fewer than 11 entries betrays a code listed twice. It is also
        // sorted, so its first and last elements are the smallest and largest codes.
        std::set<int> s(f.begin(), f.end());
        EXPECT_EQ(s.size(), 11u);
        EXPECT_GE(*s.begin(), 1);
        EXPECT_LE(*s.rbegin(), 25);
    }
}

TEST(StartTables, MailboxTextsKeepTheirBlanks) {
    for (int i : {48, 49, 63, 64, 65}) EXPECT_EQ(textosmensagens[i], "") << i;
    EXPECT_EQ(textosmensagens[21], textosmensagens[22]);
    EXPECT_EQ(textosmensagens[66], textosmensagens[67]);
    // back() needs a non-empty text, so these rows must never be blank.
    for (int i : {34, 55, 68}) EXPECT_EQ(textosmensagens[i].back(), ' ') << i;
    EXPECT_EQ(textosmensagens[68], "O jogador que estava à venda foi vendido por ");
    EXPECT_EQ(assuntosmensagens[0], "Bem vindo ao ");
    EXPECT_EQ(assuntosmensagens[1], " expulso");
    EXPECT_EQ(assuntosmensagens[18], " não pode voltar.");
    EXPECT_EQ(sons[0].alias, "gol");
    EXPECT_EQ(sons[6].arquivo, "sons/expulsao.wav");
}

TEST(StartTables, ReferenceTicketPricesByClassAndSector) {
    // class: geral, arquibancada, cadeiras, camarotes
    const int esperado[5][4] = {
        {3, 12, 15, 25}, {10, 15, 25, 80}, {7, 13, 20, 70}, {5, 12, 17, 40}, {3, 12, 15, 30}};
    // Sectors count from 1 in the table but from 0 in esperado: class 1, sector 4 is
    // esperado[1][3], or 80.
    for (int c = 0; c <= 4; ++c)
        for (int s = 1; s <= 4; ++s) EXPECT_EQ(kPrecoingresso[c][s], esperado[c][s - 1]) << c << s;
    // Copied whole into a career, the table lies in the saved order: class 0
    // sector 1 first, class 4 sector 4 last.
    static_assert(sizeof(kPrecoingresso) == sizeof(esperado));
    // The equal sizes asserted above keep this comparison within both tables and leave no room for
    // an unused sector 0.
    EXPECT_EQ(std::memcmp(&kPrecoingresso, esperado, sizeof(esperado)), 0);
}

// A player's characteristics as the lists and cards show them; a code from a
// damaged record or file names nothing instead of reading past the table.
TEST(NameTables, CharacteristicTextsOfAPlayer) {
    // Two equal codes collapse to one full name in lista and ficha, while dica and siglas repeat
    // it. A code without a name leaves its side of the slash empty, so 14 and 5 give /Cab.
    struct Caso {
        int c1, c2;
        const char *lista, *dica, *siglas, *ficha;
    };
    for (const Caso& c : {
             Caso{9, 13, "Fin/Vel", "Finalização/Velocidade", "Fin/Vel", "Finalização/Velocidade"},
             Caso{8, 8, "Drible", "Drible/Drible", "Dri/Dri", "Drible"},
             Caso{0, 3, "Col/Sai", "Colocação/Saída gol", "Col/Sai", "Colocação/Saída gol"},
             Caso{14, 5, "/Cab", "/Cabeceio", "/Cab", "/Cabeceio"},
             Caso{-1, -1, "", "/", "/", ""},
         }) {
        const TextoCaracteristicas t = caracteristicasnalista(c.c1, c.c2);
        EXPECT_EQ(t.texto, c.lista) << c.c1 << " " << c.c2;
        EXPECT_EQ(t.dica, c.dica) << c.c1 << " " << c.c2;
        EXPECT_EQ(siglascaracteristicas(c.c1, c.c2), c.siglas) << c.c1 << " " << c.c2;
        EXPECT_EQ(nomescaracteristicas(c.c1, c.c2), c.ficha) << c.c1 << " " << c.c2;
    }
    EXPECT_EQ(nomecaracteristica(13), "Velocidade");
    EXPECT_EQ(siglacaracteristica(13), "Vel");
    EXPECT_EQ(nomecaracteristica(14), "");
    EXPECT_EQ(siglacaracteristica(-1), "");
}
