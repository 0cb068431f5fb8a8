// The generator's plan, before any file is written: it must already serve
// every competition, for the build's seed and for others, and be the same for
// the same seed.
#include <gtest/gtest.h>

#include <set>

#include "shell/cp1252.h"
#include "tests/worldgen/world_requirements.h"
#include "tools/worldgen/world_names.h"
#include "tools/worldgen/world_plan.h"

namespace vz::worldtest {
namespace {

using worldgen::JogadorPlano;
using worldgen::MundoPlano;
using worldgen::planejamundo;

// The fields are filled by position, so this order must follow the declaration of JogadorVisto;
// swapping two numeric fields there would still compile and mix up the values. The two flags
// become 1 or 0, the form the files use.
JogadorVisto vejo(const JogadorPlano& j) {
    return JogadorVisto{j.nome,          j.posicao, j.idade,   j.nacionalidade, j.titular ? 1 : 0,
                        j.idolo ? 1 : 0, j.caract1, j.caract2, j.lado};
}

// The plan as the files would show it: the writers set the format byte and
// the validity flag, so the plan is judged with the flag they would set.
MundoVisto vistadoplano(const MundoPlano& m) {
    MundoVisto v;
    for (const auto& t : m.times) {
        ClubeVisto c;
        c.pais = t.pais;
        c.marca = 11;
        c.nivel = t.nivel;
        c.estado = t.estado;
        c.reputacao = t.reputacao;
        c.nomecurto = t.nomecurto;
        c.nome = t.nome;
        c.estadio = t.estadio;
        c.arquivo = t.arquivo;
        c.imagem = t.imagem;
        c.tecnico = t.tecnico;
        // Position 0 counts as goalkeeper and every other position as outfield. The conditional
        // below picks which counter the increment changes.
        int goleiros = 0, linha = 0;
        for (const auto& j : t.elenco) {
            c.jogadores.push_back(vejo(j));
            (j.posicao == 0 ? goleiros : linha)++;
        }
        // One goalkeeper and eleven outfield players are the least that pass: a squad of 1 + 10
        // gets 0, and so does one of 0 + 20.
        c.valido = goleiros >= 1 && linha >= 11;
        v.clubes.push_back(std::move(c));
    }
    for (const auto& s : m.selecoes) {
        SelecaoVista sv;
        sv.pais = s.pais;
        sv.continente = s.continente;
        sv.nivel = s.nivel;
        sv.marca = 11;
        sv.reputacao = s.reputacao;
        sv.imagem = s.imagem;
        sv.tecnico = s.tecnico;
        int goleiros = 0, linha = 0;
        for (const auto& j : s.elenco) {
            sv.jogadores.push_back(vejo(j));
            (j.posicao == 0 ? goleiros : linha)++;
        }
        // National teams need more outfield players than clubs: 1 + 14 is still not valid, 1 + 15
        // is.
        sv.valido = goleiros >= 1 && linha >= 15;
        v.selecoes.push_back(std::move(sv));
    }
    return v;
}

TEST(WorldPlan, ServesEveryCompetitionForSeveralSeeds) {
    // The last seed is the largest 32-bit value, so the generator's seed arithmetic is tried at
    // the end of its range as well.
    for (uint32_t semente : {worldgen::sementepadrao, 1u, 7u, 123456789u, 0xFFFFFFFFu}) {
        auto falhas = verificamundo(vistadoplano(planejamundo(semente)));
        EXPECT_TRUE(falhas.empty()) << "seed " << semente << ":\n" << junta(falhas);
    }
}

TEST(WorldPlan, OffersBrazilAndSeveralOtherLeagues) {
    // The vectors are compared element by element, so the order counts as well as the members. The
    // scan of the built files expects this same list, and a change to the playable countries has
    // to reach both tests.
    auto jogaveis = paisesjogaveis(vistadoplano(planejamundo(worldgen::sementepadrao)));
    EXPECT_EQ(jogaveis, (std::vector<int>{3, 11, 29, 65, 72, 97, 104, 131, 154}));
}

TEST(WorldPlan, SameSeedSameWorldOtherSeedOtherWorld) {
    auto a = planejamundo(42), b = planejamundo(42), c = planejamundo(43);
    // The size checks are ASSERTs because the loops index b with a's bounds; going on after a
    // mismatch could read past its end.
    ASSERT_EQ(a.times.size(), b.times.size());
    for (size_t i = 0; i < a.times.size(); ++i) {
        EXPECT_EQ(a.times[i].nomecurto, b.times[i].nomecurto);
        ASSERT_EQ(a.times[i].elenco.size(), b.times[i].elenco.size());
        for (size_t k = 0; k < a.times[i].elenco.size(); ++k)
            EXPECT_EQ(a.times[i].elenco[k].nome, b.times[i].elenco[k].nome);
    }
    // Names are compared index by index, so a name that both worlds use at different places does
    // not count. The limit is an integer division: with 650 clubs it is 162, and at most 161
    // places may agree.
    int iguais = 0;
    for (size_t i = 0; i < a.times.size() && i < c.times.size(); ++i)
        iguais += a.times[i].nomecurto == c.times[i].nomecurto;
    EXPECT_LT(iguais, int(a.times.size()) / 4);
}

// Every text must survive the files' Windows-1252 encoding.
TEST(WorldPlan, EveryTextHasWindows1252Characters) {
    auto m = planejamundo(worldgen::sementepadrao);
    // A character the code page lacks cannot come back as itself, so the round trip exposes it.
    // EXPECT lets the loops go on and list every bad text in one run.
    auto confere = [](const std::string& t) { EXPECT_EQ(cp1252ToUtf8(utf8ToCp1252(t)), t) << t; };
    for (const auto& t : m.times) {
        // The list holds pointers because an initializer list of strings would copy each one.
        for (const auto* s : {&t.nomecurto, &t.nome, &t.estadio, &t.tecnico, &t.arquivo})
            confere(*s);
        for (const auto& j : t.elenco) confere(j.nome);
    }
    for (const auto& s : m.selecoes) {
        confere(s.tecnico);
        for (const auto& j : s.elenco) confere(j.nome);
    }
}

// The checks themselves: each broken rule of a good world is reported.
TEST(WorldRequirements, ReportEachBrokenRule) {
    const MundoVisto bom = vistadoplano(planejamundo(worldgen::sementepadrao));
    // The starting world must have no failures, or a case below could find its text in a line that
    // was there before the damage.
    ASSERT_TRUE(verificamundo(bom).empty());
    // Each case damages its own copy of the good world, so damages do not add up and the order of
    // the cases is free. One line containing the fragment is enough; other failures caused by the
    // same damage are accepted. The fragments are parts of the messages of verificamundo, so
    // rewording a message means changing them here too.
    auto acusa = [&](const char* oque, auto&& estraga, const std::string& trecho) {
        MundoVisto m = bom;
        estraga(m);
        auto falhas = verificamundo(m);
        bool achou = false;
        for (const auto& f : falhas) achou |= f.find(trecho) != std::string::npos;
        EXPECT_TRUE(achou) << oque << ": expected a line with '" << trecho << "' in\n"
                           << junta(falhas);
    };
    acusa(
        "state without clubs",
        [](MundoVisto& m) {
            std::erase_if(m.clubes,
                          [](const ClubeVisto& c) { return c.pais == 29 && c.estado == 0; });
        },
        "state 0 has 0 clubs");
    acusa(
        "invalid club", [](MundoVisto& m) { m.clubes[5].valido = 0; }, "not valid");
    acusa(
        "level out of range", [](MundoVisto& m) { m.clubes[0].nivel = 30; }, "level 30");
    // Takes the first player of the first club to be a goalkeeper; if the plan ordered its squads
    // otherwise, this index would have to move.
    acusa(
        "outfield characteristic on a goalkeeper",
        [](MundoVisto& m) { m.clubes[0].jogadores[0].caract1 = 9; }, "characteristic 9");
    // The name has 10 + 1 + 11 = 22 characters, two more than the limit.
    acusa(
        "long player name",
        [](MundoVisto& m) { m.clubes[0].jogadores[0].nome = "Abcdefghij Klmnopqrstu"; },
        "over 20 characters");
    // Reserve goalkeepers go and the starting one stays. The valid flag was computed before the
    // damage and is not updated, so the expected line has to come from counting the players.
    acusa(
        "too few goalkeepers",
        [](MundoVisto& m) {
            std::erase_if(m.clubes[3].jogadores,
                          [](const JogadorVisto& j) { return j.posicao == 0 && !j.titular; });
        },
        "goalkeepers and");
    acusa(
        "repeated picture", [](MundoVisto& m) { m.clubes[1].imagem = m.clubes[0].imagem; },
        "picture used twice");
    acusa(
        "missing host national team",
        [](MundoVisto& m) {
            std::erase_if(m.selecoes, [](const SelecaoVista& s) { return s.pais == 39; });
        },
        "no national team for country 39");
    // Teams are chosen by what continente() gives for their country, not by the continent stored
    // in the record.
    acusa(
        "Oceania empty",
        [](MundoVisto& m) {
            std::erase_if(m.selecoes,
                          [](const SelecaoVista& s) { return continente(s.pais, true) == 5; });
        },
        "confederation 5");
    acusa(
        "Dutch clubs missing",
        [](MundoVisto& m) {
            std::erase_if(m.clubes, [](const ClubeVisto& c) { return c.pais == 85; });
        },
        "country 85 supplies 0");
    acusa(
        "Papua without clubs",
        [](MundoVisto& m) {
            std::erase_if(m.clubes, [](const ClubeVisto& c) { return c.pais == 148; });
        },
        "Club World Cup country 148");
    // With every club of the country at level 15 the spread is zero, whichever of them make up the
    // first division.
    acusa(
        "flat league",
        [](MundoVisto& m) {
            for (auto& c : m.clubes)
                if (c.pais == 97) c.nivel = 15;
        },
        "country 97: its first division spans");
}

TEST(WorldNames, AsciiKeysFoldAccentsAndDropSeparators) {
    EXPECT_EQ(worldgen::chaveascii("Xerêbeté"), "xerebete");
    EXPECT_EQ(worldgen::chaveascii("Saint-Valac"), "saint_valac");
    // Slash and backslash vanish without a trace, while the two dots together leave a single
    // underscore.
    EXPECT_EQ(worldgen::chaveascii("a/b\\c..d"), "abc_d");
    // The length counts characters, not bytes: the accented letter takes two bytes in UTF-8, so
    // the string itself is 7 bytes long.
    EXPECT_EQ(worldgen::comprimento("Grêmio"), 6);
}

}  // namespace
}  // namespace vz::worldtest
