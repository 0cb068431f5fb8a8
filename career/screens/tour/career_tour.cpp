#include "career/screens/tour/career_tour.h"

#include "career/screens/club_rankings_screen.h"
#include "career/screens/head_to_head_screen.h"
#include "career/screens/human_managers_dialog.h"
#include "career/screens/mailbox_screen.h"
#include "career/screens/manager_ranking_screen.h"
#include "career/screens/season_matches_screen.h"
#include "career/screens/trophy_gallery_screen.h"
#include "controls/grid/grid.h"
#include "controls/grid/testkit/grid_testing.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/vz_combo.h"
#include "loop/career_driver.h"
#include "platform/testkit/testkit.h"
#include "shell/manager_record.h"
#include "shell/message_record.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/tour/tour_kit.h"
#include "shell/title_record.h"
#include "shell/world.h"

namespace vz {

namespace {

// The managers' menu, dropped by its toolbar icon, and one of its items.
void menutecnicos(TForm13& principal, const char* item) {
    Image* barra = principal.nova_barra;
    testkit::click(barra, QPoint(562 * barra->width() / 800, 20 * barra->height() / 66));
    testkit::choose(principal.menutecnicos, QString::fromUtf8(item));
}

// The rankings menu, dropped by its toolbar icon, and one of its items.
void menurankings(TForm13& principal, const char* item) {
    Image* barra = principal.nova_barra;
    testkit::click(barra, QPoint(700 * barra->width() / 800, 20 * barra->height() / 66));
    testkit::choose(principal.menurankings, QString::fromUtf8(item));
}

// The managers' screens and the club rankings, on the career played on
// headless for two more seasons so that careers, titles and rankings have
// rows; the tour's own career is put back afterwards.
int tourtecnicos(TForm13& principal,
                 const std::function<void(Form*, const char*, const char*)>& foto) {
    int vistas = 0;
    World guardado = mundo();
    {
        DecisoesCarreira decisoes;
        ProximaTela proxima = telainicialcarga(mundo());
        OpcoesCarreira opcoes;
        opcoes.temporadas = 2;
        jogacarreira(mundo(), decisoes, proxima, opcoes);
    }
    const World& w = mundo();

    // The human managers: the list, the name dialog with a name typed, the
    // list with the new human.
    testkit::expectModal([&](Form& f) {
        auto* d = qobject_cast<TForm50*>(&f);
        if (!d) return;
        ++vistas;
        foto(d, "TForm50", "humanmanagers");
        testkit::expectModal([&](Form& n) {
            auto* d51 = qobject_cast<TForm51*>(&n);
            if (!d51) return;
            testkit::fill(d51->Edit1, "Zé Novato");
            foto(d51, "TForm51", "managername");
            testkit::click(d51->btok);
        });
        testkit::click(d->btadicionar);
        if (d->grid1->GetRowCount() > 1) testkit::clickRow(d->grid1, d->grid1->GetRowCount() - 1);
        foto(d, "TForm50", "humanmanagers-added");
        testkit::click(d->btfechar);
    });
    menutecnicos(principal, "Adicionar/Remover ténicos");

    // The ranking from the managers menu; a champion's titles and career in
    // the world's list, and his trophy gallery by the link.
    int campeao = -1;
    for (const titulo_& t : w.titulos)
        if (t.colocacao == 1 && w.tecnicoValido(t.tecnico) && !w.tecnicos[size_t(t.tecnico)].humano)
            campeao = t.tecnico;
    testkit::expectModal([&](Form& f) {
        auto* r = qobject_cast<TForm47*>(&f);
        if (!r) return;
        ++vistas;
        foto(r, "TForm47", "managersranking");
        testkit::choose(r->combopais, r->combopais->count() - 1);
        for (int row = 0; row < r->grid1->GetRowCount(); ++row)
            if (r->tecnicodalinha(row) == campeao) testkit::clickRow(r->grid1, row);
        foto(r, "TForm47", "managersranking-world");
        testkit::expectModal([&](Form& g) {
            if (!qobject_cast<TForm19*>(&g)) return;
            ++vistas;
            foto(&g, "TForm19", "trophygallery");
            g.closeForm();
        });
        testkit::click(r->lbgaleria);
        testkit::click(r->btfechar);
    });
    menutecnicos(principal, "Ranking de Técnicos");

    // "Ranking de clubes" in the rankings menu: the placings of the country
    // shown, the points list, and the whole world's.
    testkit::expectModal([&](Form& f) {
        auto* c = qobject_cast<TForm71*>(&f);
        if (!c) return;
        ++vistas;
        foto(c, "TForm71", "clubrankings");
        testkit::click(c->bt2);
        foto(c, "TForm71", "clubrankings-points");
        if (c->combopais->isVisible()) {
            testkit::choose(c->combopais, c->combopais->count() - 1);
            foto(c, "TForm71", "clubrankings-world");
        }
        testkit::click(c->btfechar);
    });
    menurankings(principal, "Ranking de clubes");

    mundo() = std::move(guardado);
    return vistas;
}

}  // namespace

int tourcarreira(TForm13& principal,
                 const std::function<void(Form*, const char*, const char*)>& foto) {
    int vistas = 0;
    // The mailbox by F7: the newest message selected; a suspension report's
    // fine question pictured on its own message and left open.
    testkit::expectModal([&](Form& f) {
        auto* c = qobject_cast<TForm62*>(&f);
        if (!c) return;
        ++vistas;
        const World& w = mundo();
        int multa = -1;
        for (int r = 0; r < c->grid->GetRowCount(); ++r) {
            const int m = c->mensagemdalinha(r);
            if (m >= 0 && w.mensagens[size_t(m)].multapendente) {
                multa = r;
                break;
            }
        }
        foto(c, "TForm62", "mailbox");
        if (c->grid->GetRowCount() > 0) {
            testkit::clickRow(c->grid, 0);
            foto(c, "TForm62", "mailbox-read");
        }
        if (multa > 0) {
            testkit::clickRow(c->grid, multa);
            foto(c, "TForm62", "mailbox-fine");
        }
        testkit::click(c->GradButton1);
    });
    testkit::key(&principal, Qt::Key_F7);

    // The season's matches by F4, and the report of the last match played.
    testkit::expectModal([&](Form& f) {
        auto* c = qobject_cast<TForm18*>(&f);
        if (!c) return;
        ++vistas;
        foto(c, "TForm18", "seasonmatches");
        int jogada = -1;
        for (int r = 0; r < c->list1->GetRowCount(); ++r)
            if (c->partidadalinha(r) >= 0) jogada = r;
        if (jogada >= 0) {
            testkit::expectModal([&](Form& s) {
                foto(&s, "TForm52", "seasonmatches-report");
                s.closeForm();
            });
            testkit::doubleClickRow(c->list1, jogada);
        }
        testkit::click(c->bt3);
    });
    testkit::key(&principal, Qt::Key_F4);

    // The head-to-head with the next opponent, from the last meeting's line.
    testkit::expectModal([&](Form& f) {
        auto* c = qobject_cast<TForm15*>(&f);
        if (!c) return;
        ++vistas;
        foto(c, "TForm15", "headtohead");
        testkit::key(c, Qt::Key_Escape);
    });
    testkit::click(principal.Image13);
    testkit::click(principal.lb_conf3);

    vistas += tourtecnicos(principal, foto);
    return vistas;
}

// The tour's stop after the days: the mailbox, the managers, the histories.
VZ_TOUR_STOP(Trecho::depoisdosdias, 10, "career screens",
             [](TForm13*& principal, tour::Fotos& fotos) {
                 return std::string(
                     tourcarreira(*principal, tour::fotografo(fotos)) < 1 ? "career screens" : "");
             });

}  // namespace vz
