// The transfer log's lists: every club's transfers (the newest 200), one
// club's (all of them), the managers' moves (years, the newest 200).
#include <gtest/gtest.h>

#include "club/transfer_log_view.h"
#include "shell/dates.h"
#include "shell/manager_move_record.h"
#include "shell/manager_record.h"
#include "shell/transfer_record.h"
#include "shell/world.h"
#include "tests/club/small_world.h"

using namespace vz;
using namespace vzclube;

namespace {

TEST(Listatransferencias, NewestFirstWithTheLimitsOfEachList) {
    Mundo m;
    const int a = m.clube(), b = m.clube(), c = m.clube();
    m.t(a).nome.setUtf8("Alfa");
    m.t(b).nome.setUtf8("Beta");
    m.t(c).nome.setUtf8("Gama");
    const int p = m.jogador(a);
    m.j(p).nome.setUtf8("Nenê");
    // 250 moves of club a; every fifth one a loan; one move between b and c.
    for (int i = 0; i < 250; ++i) {
        transferencia_ t{};
        t.jogador = p;
        t.data = codificadata(2011, 1, 1) + i;
        t.de = i % 2 ? a : b;
        t.para = i % 2 ? b : a;
        t.valor = i % 5 ? 1000 * i : 0;
        m.w.historicotransferencias.push_back(t);
    }
    transferencia_ outra{};
    outra.jogador = p;
    outra.data = codificadata(2011, 12, 31);
    outra.de = b;
    outra.para = c;
    outra.valor = 1234567;
    m.w.historicotransferencias.push_back(outra);

    ListaTransferencias l = listatransferencias(m.w, ModoTransferencias::todos, -1);
    EXPECT_EQ(l.subtitulo, "Jogadores - todos");
    ASSERT_EQ(l.linhas.size(), 200u);
    EXPECT_EQ(l.linhas[0].id, 250);
    EXPECT_EQ(l.linhas[0].data, "31/12/2011");
    EXPECT_EQ(l.linhas[0].jogador, "Nenê");
    EXPECT_EQ(l.linhas[0].origem, "Beta");
    EXPECT_EQ(l.linhas[0].destino, "Gama");
    EXPECT_EQ(l.linhas[0].valor, "$1 234 567");
    EXPECT_EQ(l.linhas[199].id, 51);
    EXPECT_EQ(l.linhas[1].valor, "$249 000");
    EXPECT_EQ(l.linhas[5].valor, "$0");  // row 245: a loan

    l = listatransferencias(m.w, ModoTransferencias::clube, a);
    EXPECT_EQ(l.subtitulo, "Jogadores - Alfa");
    ASSERT_EQ(l.linhas.size(), 250u);
    EXPECT_EQ(l.linhas.front().id, 249);
    EXPECT_EQ(l.linhas.back().id, 0);
    EXPECT_EQ(listatransferencias(m.w, ModoTransferencias::clube, c).linhas.size(), 1u);
    // The subtitle is its label's markup: the club's name escaped, so it shows
    // as written; the rows stay the grid's plain text.
    m.t(c).nome.setUtf8("Gama <b>& Cia</b>");
    l = listatransferencias(m.w, ModoTransferencias::clube, c);
    EXPECT_EQ(l.subtitulo, "Jogadores - Gama &lt;b&gt;&amp; Cia&lt;/b&gt;");
    EXPECT_EQ(l.linhas[0].destino, "Gama <b>& Cia</b>");
    m.t(c).nome.setUtf8("Gama");

    // The managers' moves: the season's year, the manager, the club he joined.
    tecnico_ t{};
    t.nome.setUtf8("Tite Novo");
    m.w.tecnicos.push_back(t);
    for (int i = 0; i < 230; ++i) m.w.trocastecnicos.push_back({0, 1 + i / 100, i % 2 ? c : b});
    l = listatransferencias(m.w, ModoTransferencias::tecnicos, -1);
    EXPECT_EQ(l.subtitulo, "Técnicos");
    ASSERT_EQ(l.linhas.size(), 200u);
    EXPECT_EQ(l.linhas[0].id, 229);
    EXPECT_EQ(l.linhas[0].data, "2013");
    EXPECT_EQ(l.linhas[0].jogador, "Tite Novo");
    EXPECT_EQ(l.linhas[0].destino, "Gama");
    EXPECT_EQ(l.linhas[199].data, "2011");
}

}  // namespace
