#include "club/screens/tour/browser_tour.h"

#include <tuple>
#include <utility>
#include <vector>

#include "career/managers.h"
#include "club/browser_view.h"
#include "club/transfers.h"

#include "club/screens/club_browser.h"
#include "club/screens/offer_dialogs.h"
#include "club/screens/player_search_screen.h"
#include "club/screens/transfer_log_screen.h"
#include "controls/grid/edit.h"
#include "controls/grid/grid.h"
#include "controls/grid/testkit/grid_testing.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/vz_combo.h"
#include "platform/testkit/testkit.h"
#include "shell/club_record.h"
#include "shell/manager_record.h"
#include "shell/player_record.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/tour/tour_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

// Another club of the human's country with a full squad: the first one of
// the human's division that is not his.
int outroclube(const World& w) {
    const int u = w.geral.timeatual;
    for (int t = 0; t < w.geral.numtimes; ++t)
        if (t != u && w.times[size_t(t)].pais == w.times[size_t(u)].pais &&
            w.times[size_t(t)].numjogadores >= 16)
            return t;
    return u == 0 ? 1 : 0;
}

// The tree row of a club.
int noarvore(TForm14* b, int time) {
    TGxGrid* g = b->GxGrid1;
    for (int r = 0; r < g->GetRowCount(); ++r)
        if (g->GetCellTextByVariant("treeid", r) == QString::number(time)) return r;
    return -1;
}

// An icon of the main screen's toolbar, at a point of the bar's 800 x 66
// picture.
void icone(TForm13& principal, int x, int y) {
    Image* barra = principal.nova_barra;
    testkit::click(barra, QPoint(x * barra->width() / 800, y * barra->height() / 66));
}

// The offer dialog on top: `milhares` typed in its box and "Propor compra"
// pressed.
void propoe(Form& f, const QString& milhares) {
    auto* d = qobject_cast<TForm60*>(&f);
    if (!d) throw testkit::StepError("the offer dialog does not open");
    testkit::fill(d->Edit1, milhares);
    testkit::click(d->bt1);
}

// Moves for the transfer log's pictures, on a career that has played no day
// yet: two players of `clube` sold to other computer clubs and one bought,
// and two computer clubs swapping their managers.
void movimentosdemonstracao(World& w, int clube) {
    const int humano = w.geral.timeatual;
    std::vector<int> outros;
    for (int t = 0; t < w.geral.numtimes && outros.size() < 3; ++t)
        if (t != clube && t != humano && !w.times[size_t(t)].humano &&
            w.times[size_t(t)].numjogadores >= 16)
            outros.push_back(t);
    if (outros.size() < 3) return;
    int vendidos = 0;
    bool comprado = false;
    for (size_t p = 1; p < w.jogadores.size(); ++p) {
        const jogador_& j = w.jogadores[p];
        const int valor = int(unidadesMoeda(j.passe));
        if (j.time == clube && vendidos < 2) {
            transferejogador(w, int(p), outros[size_t(vendidos)], valor);
            ++vendidos;
        } else if (j.time == outros[2] && !comprado) {
            transferejogador(w, int(p), clube, valor);
            comprado = true;
        }
    }
    const int a = outros[0], b = outros[1];
    const int ta = w.times[size_t(a)].tecnico, tb = w.times[size_t(b)].tecnico;
    if (!w.tecnicoValido(ta) || !w.tecnicoValido(tb)) return;
    deixatime(w, a, ta);
    deixatime(w, b, tb);
    assumetime(w, b, ta);
    assumetime(w, a, tb);
}

// The transfer log on top, pictured and closed by its "X".
std::function<void(Form&)> fotolog(const std::function<void(Form*, const char*, const char*)>& foto,
                                   const char* oque) {
    return [&foto, oque](Form& g) {
        auto* l = qobject_cast<TForm58*>(&g);
        if (!l) throw testkit::StepError("the transfer log does not open");
        foto(l, "TForm58", oque);
        testkit::click(l->bt3);
    };
}

}  // namespace

// Everything is pressed as a person presses it. What the questions need is
// staged on the career (a seller's reputation, a human seller), and the
// career goes back as it was at the end: nothing bought, nothing changed.
bool tournavegador(TForm13& principal,
                   const std::function<void(Form*, const char*, const char*)>& foto) {
    World& w = mundo();
    const World guardado = w;
    const int humano = w.geral.timeatual;
    const int outro = outroclube(w);
    bool visto = false;
    testkit::expectModal([&](Form& f) {
        auto* b = qobject_cast<TForm14*>(&f);
        if (!b) throw testkit::StepError("the club browser does not open");
        visto = true;
        foto(b, "TForm14", "browser-own");

        // Another club by its row of the tree, opened down to it; a player
        // of its squad.
        const int r = noarvore(b, outro);
        testkit::openTreeTo(b->GxGrid1, r);
        testkit::clickRow(b->GxGrid1, r);
        testkit::clickRow(b->joglist, std::min(3, b->joglist->GetRowCount() - 1));
        foto(b, "TForm14", "browser-card");
        const int jogador = b->jogadorselecionado();
        jogador_& j = w.jogadores[size_t(jogador)];
        const int32_t passe = int32_t(unidadesMoeda(j.passe));

        // The offer dialog, and an offer of a thousand that his club refuses.
        testkit::expectModal([&](Form& d) {
            foto(&d, "TForm60", "offer");
            testkit::expectModal([&](Form& g) {
                foto(&g, "TForm61", "refused");
                if (auto* m = qobject_cast<TForm61*>(&g)) testkit::click(m->bt2);
            });
            propoe(d, "1");
        });
        testkit::click(b->bt2);

        // Three times his value, which his club accepts; a young player of
        // a club of the top reputation asks a club one below for a raise of
        // 90 %, refused.
        const auto reputacoes =
            std::pair{w.times[size_t(outro)].reputacao, w.times[size_t(humano)].reputacao};
        const auto idade = j.idade;
        w.times[size_t(outro)].reputacao = 5;
        w.times[size_t(humano)].reputacao = 4;
        j.idade = 20;
        testkit::expectModal([&](Form& d) {
            testkit::expectModal([&](Form& g) {
                foto(&g, "TForm61", "salarydemand");
                if (auto* m = qobject_cast<TForm61*>(&g)) testkit::click(m->btconf);
            });
            propoe(d, QString::number(3 * passe / 1000 + 1));
        });
        testkit::click(b->bt2);
        std::tie(w.times[size_t(outro)].reputacao, w.times[size_t(humano)].reputacao) = reputacoes;
        j.idade = idade;

        // His club managed by a human: its manager is asked, and says "Não".
        w.times[size_t(outro)].humano = true;
        testkit::expectModal([&](Form& d) {
            testkit::expectModal([&](Form& g) {
                foto(&g, "TForm49", "hotseat");
                if (auto* m = qobject_cast<TForm49*>(&g)) testkit::click(m->bt2);
            });
            propoe(d, "1500");
        });
        testkit::click(b->bt2);
        w.times[size_t(outro)].humano = false;
        if (j.time != outro) throw testkit::StepError("a refused offer moved the player");

        testkit::click(b->Image13);
        foto(b, "TForm14", "browser-history");

        // The log shows moves: a few made now, gone with the rest at the end.
        movimentosdemonstracao(w, outro);

        // The club's transfers through its link.
        testkit::expectModal(fotolog(foto, "transfers-club"));
        testkit::click(b->lbtransfers);
        testkit::click(b->bt3);
    });
    icone(principal, 440, 20);  // "Ver todos os times"
    if (!visto) {
        w = guardado;
        return false;
    }

    // The transfer log from the menus: every club's transfers from the
    // rankings menu, the managers' moves from the managers' menu.
    testkit::expectModal(fotolog(foto, "transfers-all"));
    icone(principal, 700, 20);
    testkit::choose(principal.menurankings, QString::fromUtf8("Transferências de Jogadores"));
    testkit::expectModal(fotolog(foto, "transfers-managers"));
    icone(principal, 562, 20);
    testkit::choose(principal.menutecnicos, QString::fromUtf8("Últimas contratações de técnicos"));

    // The search: every forward of the human's country above strength 50.
    testkit::expectModal([&](Form& f) {
        auto* s = qobject_cast<TForm27*>(&f);
        if (!s) throw testkit::StepError("the player search does not open");
        testkit::choose(s->c2, 4);
        testkit::choose(s->c1, 3);
        testkit::click(s->button2);
        foto(s, "TForm27", "search");
        testkit::click(s->btfechar);
    });
    icone(principal, 500, 20);  // "Procurar jogador"

    // The career as it was; the decisions in force stay those of now (the
    // copy was taken outside every screen that installs its own).
    Decisions* decisoes = w.decisoes;
    w = guardado;
    w.decisoes = decisoes;
    return true;
}

// The tour's stop: the club browser from the toolbar, its deal dialogs, the
// player search and the transfer log in each list; nothing bought, nothing
// changed.
VZ_TOUR_STOP(Trecho::antesdosdias, 40, "browser", [](TForm13*& principal, tour::Fotos& fotos) {
    return std::string(tournavegador(*principal, tour::fotografo(fotos)) ? "" : "club browser");
});

}  // namespace vz
