// The news: which message each event files, the mailbox rows and texts, the
// unread label, detaching a club's messages.
#include "news/news.h"

#include <gtest/gtest.h>

#include <memory>

#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/dates.h"
#include "shell/message_record.h"
#include "shell/player_record.h"
#include "shell/world.h"

namespace {

using vz::World;

// Three clubs, four players, today = calendar day 10 (1 March 2011).
std::unique_ptr<World> mundo() {
    auto w = std::make_unique<World>();
    const char* clubes[] = {"Alvorada", "Barreiro", "Cascalho"};
    for (const char* n : clubes) {
        vz::time_ t{};
        t.nome.setUtf8(n);
        w->times.push_back(t);
    }
    w->jogadores.resize(5);
    const char* jogadores[] = {"", "Zé Lima", "Tonho", "Dida", "Biro"};
    for (int j = 1; j <= 4; ++j) {
        w->jogadores[static_cast<size_t>(j)].nome.setUtf8(jogadores[j]);
        w->jogadores[static_cast<size_t>(j)].time = 0;
    }
    w->geral.dia = 10;
    w->calendario[10].data = vz::codificadata(2011, 3, 1);
    w->geral.timeatual = 0;
    return w;
}

const vz::mensagem_& ultima(const World& w) { return w.mensagens.back(); }

TEST(Noticias, EachEventFilesItsSenderSubjectAndCopiedFields) {
    struct Caso {
        int tipo, sub;
        int corpomin, corpomax, remetente, assunto;
        int jogador, jogador2, valor;  // expected copies of (1, 2, 900)
        bool multa;
    };
    const Caso casos[] = {
        {0, 0, 73, 73, 1, 1, 0, 0, 0, false},     {0, 1, 1, 1, 1, 1, 0, 0, 0, false},
        {1, 10, 2, 3, 1, 2, 1, 0, 0, true},       {1, 5, 4, 6, 1, 2, 1, 0, 0, true},
        {1, 3, 7, 11, 1, 2, 1, 0, 0, true},       {1, 2, 12, 17, 1, 2, 1, 0, 0, true},
        {2, 0, 18, 21, 3, 3, 1, 0, 0, false},     {2, 1, 67, 67, 3, 10, 1, 0, 0, false},
        {2, 2, 53, 54, 3, 11, 1, 0, 0, false},    {2, 4, 57, 58, 3, 13, 1, 2, 0, false},
        {2, 5, 59, 61, 3, 14, 1, 0, 0, false},    {2, 6, 62, 63, 3, 11, 1, 0, 0, false},
        {3, 2, 25, 27, 5, 4, 1, 0, 0, false},     {3, 3, 28, 29, 5, 4, 1, 0, 0, false},
        {3, 4, 30, 31, 5, 4, 1, 0, 0, false},     {3, 6, 32, 35, 5, 4, 1, 0, 0, false},
        {3, 7, 36, 37, 5, 4, 1, 0, 0, false},     {3, 9, 38, 41, 5, 4, 1, 0, 0, false},
        {3, 17, 42, 45, 5, 4, 1, 0, 0, false},    {9, 0, 22, 24, 4, 8, 1, 2, 0, false},
        {9, 1, 70, 70, 1, 16, 0, 0, 0, false},    {11, 0, 51, 52, 1, 9, 1, 0, 0, false},
        {12, 0, 69, 69, 1, 15, 1, 2, 900, false}, {13, 0, 71, 71, 1, 17, 1, 2, 900, false},
        {13, 1, 72, 72, 1, 18, 1, 2, 900, false}, {14, 0, 74, 74, 1, 19, 1, 2, 900, false},
    };
    for (const Caso& c : casos) {
        auto w = mundo();
        w->rng.randseed = 99;
        vz::addmensagem(*w, 2, c.tipo, c.sub, 1, 2, 900);
        ASSERT_EQ(w->mensagens.size(), 1u) << c.tipo << "," << c.sub;
        const vz::mensagem_& m = ultima(*w);
        const std::string caso = std::to_string(c.tipo) + "," + std::to_string(c.sub);
        EXPECT_EQ(m.time, 2) << caso;
        EXPECT_EQ(m.data, vz::codificadata(2011, 3, 1)) << caso;
        EXPECT_GE(m.texto, c.corpomin) << caso;
        EXPECT_LE(m.texto, c.corpomax) << caso;
        EXPECT_EQ(m.remetente, c.remetente) << caso;
        EXPECT_EQ(m.assunto, c.assunto) << caso;
        EXPECT_EQ(m.jogador, c.jogador) << caso;
        EXPECT_EQ(m.jogador2, c.jogador2) << caso;
        EXPECT_EQ(m.valor, c.valor) << caso;
        EXPECT_EQ(m.multapendente, c.multa ? 1 : 0) << caso;
        EXPECT_EQ(m.lida, 0) << caso;
        // A single body is taken without a draw.
        if (c.corpomin == c.corpomax) {
            EXPECT_EQ(w->rng.randseed, 99u) << caso;
        }
    }
}

TEST(Noticias, SeededDrawsPickBodiesAndTheProtestSubject) {
    // Expected values computed apart from the game's generator rule
    // (seed := seed * 134775813 + 1; Random(n) = high 32 bits of seed * n).
    auto w = mundo();
    w->rng.randseed = 555;
    vz::addmensagem(*w, 0, 1, 10, 1, 0, 0);  // Random(2) -> 0: body 2
    vz::addmensagem(*w, 0, 0, 0, 0, 0, 0);   // no draw: body 73
    vz::addmensagem(*w, 0, 4, 0, 0, 0, 0);   // Random(3) -> 1: body 47; Random(3) -> 1: subject 6
    vz::addmensagem(*w, 0, 3, 15, 1, 0, 0);  // Random(4) -> 0: body 42
    vz::addmensagem(*w, 0, 2, 4, 1, 2, 0);   // Random(2) -> 1: body 58
    ASSERT_EQ(w->mensagens.size(), 5u);
    EXPECT_EQ(w->mensagens[0].texto, 2);
    EXPECT_EQ(w->mensagens[1].texto, 73);
    EXPECT_EQ(w->mensagens[2].texto, 47);
    EXPECT_EQ(w->mensagens[2].assunto, 6);
    EXPECT_EQ(w->mensagens[3].texto, 42);
    EXPECT_EQ(w->mensagens[4].texto, 58);
}

TEST(Noticias, EventsOutsideTheTableFileNothing) {
    auto w = mundo();
    w->rng.randseed = 7;
    vz::addmensagem(*w, 0, 12, 0, 0, 1, 500);  // a sale of no player
    vz::addmensagem(*w, 0, 3, 12, 1, 0, 0);    // 12 weeks is not a listed injury
    vz::addmensagem(*w, 0, 1, 1, 1, 0, 0);     // a one-match suspension
    vz::addmensagem(*w, 0, 7, 0, 1, 0, 0);     // no such event
    vz::addmensagem(*w, -1, 0, 0, 0, 0, 0);    // no club
    vz::addmensagem(*w, 3, 0, 0, 0, 0, 0);     // not a club row
    EXPECT_TRUE(w->mensagens.empty());
    EXPECT_EQ(w->rng.randseed, 7u);
}

TEST(Caixa, ListsTheCurrentClubsMessagesNewestFirstWithComposedSubjects) {
    auto w = mundo();
    vz::addmensagem(*w, 0, 0, 0, 0, 0, 0);         // "Bem vindo ao " + current club
    vz::addmensagem(*w, 1, 4, 0, 0, 0, 0);         // another club's message
    vz::addmensagem(*w, 0, 1, 5, 1, 0, 0);         // player + " expulso"
    vz::addmensagem(*w, 0, 12, 0, 1, 2, 1500000);  // player + " vendido ao " + club
    vz::addmensagem(*w, 0, 2, 4, 3, 4, 0);         // "Briga entre " + both players
    vz::addmensagem(*w, 0, 13, 1, 4, 0, 0);        // "Contrato encerrado: " + player
    vz::addmensagem(*w, 0, 2, 0, 2, 0, 0);         // the subject alone
    vz::addmensagem(*w, 0, 9, 1, 0, 0, 0);         // subject 16, no player: no name
    vz::addmensagem(*w, 0, 3, 2, 2, 0, 0);         // player + " contundido"

    const auto linhas = vz::caixaemails(*w);
    ASSERT_EQ(linhas.size(), 8u);
    const std::pair<int, const char*> esperado[] = {
        {8, "Tonho contundido"},        {7, "Convites para seleção"},
        {6, ":que negócio é esse?"},    {5, "Contrato encerrado: Biro"},
        {4, "Briga entre Dida e Biro"}, {3, "Zé Lima vendido ao Cascalho"},
        {2, "Zé Lima expulso"},         {0, "Bem vindo ao Alvorada"},
    };
    for (size_t i = 0; i < linhas.size(); ++i) {
        EXPECT_EQ(linhas[i].id, esperado[i].first) << i;
        EXPECT_EQ(linhas[i].assunto, esperado[i].second) << i;
        EXPECT_FALSE(linhas[i].lida);
        EXPECT_EQ(linhas[i].data, "01/03/2011");
    }
    EXPECT_EQ(linhas[0].remetente, "Dep. Médico");
    EXPECT_EQ(linhas[4].remetente, "Jogador: Dida");
    EXPECT_EQ(linhas[7].remetente, "Diretoria");

    // The other human sees his own message once his club is on turn.
    w->geral.timeatual = 1;
    const auto outras = vz::caixaemails(*w);
    ASSERT_EQ(outras.size(), 1u);
    EXPECT_EQ(outras[0].remetente, "Torcida");
}

TEST(Caixa, ASaleReportEndsWithThePriceInWords) {
    auto w = mundo();
    vz::addmensagem(*w, 0, 12, 0, 1, 2, 1234000);
    EXPECT_EQ(vz::textomensagem(*w, ultima(*w)),
              "O jogador que estava à venda foi vendido por 1 milhão 234 mil");
    vz::addmensagem(*w, 0, 13, 0, 1, 0, 0);
    EXPECT_EQ(vz::textomensagem(*w, ultima(*w)),
              "O jogador termina seu contrato em menos de 3 semanas.");
}

TEST(Caixa, ReadingAndTheFineQuestionAndTheUnreadLabel) {
    auto w = mundo();
    vz::addmensagem(*w, 0, 1, 3, 1, 0, 0);  // a suspension: the fine question is open
    vz::addmensagem(*w, 0, 2, 1, 2, 0, 0);
    EXPECT_EQ(vz::naolidas(*w, 0), 2);
    EXPECT_EQ(vz::textonaolidas(vz::naolidas(*w, 0)), "<shad>2 notícias não lidas</shad>");

    EXPECT_TRUE(vz::lemensagem(*w, 0));  // the panel shows
    EXPECT_EQ(vz::naolidas(*w, 0), 1);
    EXPECT_EQ(vz::textonaolidas(1), "<shad>1 notícia não lida</shad>");
    EXPECT_TRUE(vz::lemensagem(*w, 0));  // not answered: still open next time
    vz::respondemulta(*w, 0, true);
    EXPECT_FALSE(vz::lemensagem(*w, 0));
    EXPECT_FALSE(vz::lemensagem(*w, 1));
    EXPECT_FALSE(vz::lemensagem(*w, 9));  // no such message
    EXPECT_EQ(vz::textonaolidas(vz::naolidas(*w, 0)), "<shad>Sem novas notícias</shad>");
    EXPECT_TRUE(vz::caixaemails(*w)[0].lida);
}

TEST(Caixa, DetachedMessagesAreShownToNobody) {
    auto w = mundo();
    vz::addmensagem(*w, 0, 0, 0, 0, 0, 0);
    vz::addmensagem(*w, 1, 0, 0, 0, 0, 0);
    vz::apagamensagens(*w, 0);
    EXPECT_EQ(w->mensagens.size(), 2u);  // kept in the table and the save
    EXPECT_EQ(w->mensagens[0].time, -1);
    EXPECT_EQ(w->mensagens[1].time, 1);
    EXPECT_TRUE(vz::caixaemails(*w).empty());
    // A new manager of the same club starts with only the new messages.
    vz::addmensagem(*w, 0, 0, 1, 0, 0, 0);
    ASSERT_EQ(vz::caixaemails(*w).size(), 1u);
    EXPECT_EQ(vz::caixaemails(*w)[0].id, 2);
    // A human without a club does not see the detached ones either.
    w->geral.timeatual = -1;
    EXPECT_TRUE(vz::caixaemails(*w).empty());
    EXPECT_EQ(vz::naolidas(*w, -1), 0);
}

}  // namespace
