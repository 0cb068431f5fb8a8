/*
 * Shows the champions of the season that ended and then carries the career into the new one.
 * TForm26 takes its facts from resumo_, which the constructor sets before any grid is filled, and
 * draws both grids through preenche with one shared badge list, escudos_. The button, Enter and
 * the fast-mode timer all end in bt3Click, which hands iniciatemporada to seguetemporada. That
 * function puts a DecisoesTemporada into w.decisoes while the step runs, so questions raised
 * inside the step open modal forms such as TForm85. The previous decisions are back in place
 * before the next screen opens.
 */
#include "matchday/screens/season_summary_screen.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <cmath>

#include "controls/grid/grid.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/vz_combo.h"
#include "matchday/screens/match_kit.h"
#include "matchday/screens/season_decisions.h"
#include "matchday/screens/state_finals_screen.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/services.h"
#include "shell/country_record.h"
#include "shell/friendly_record.h"
#include "shell/name_tables.h"
#include "shell/screens/play_road.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

// layout: ours (the rules name the controls; the international grid leaves
// the national one at left 192, the country list at 195, when it is hidden)
constexpr int kRapido = 1000;
// With both grids shown, the left one spans 44 to 384 and the right one 416 to 756, which leaves a
// gap of 32.
constexpr int kLarguraGrid = 340;
constexpr int kEsquerdaSo = 192;

// The pictures of the rows: 1 a champion's cup, 2 a runner-up's medal, 5 a
// top scorer's ball; the others stay empty (header rows show "0").
const ImageList& figurasresumo() {
    // Built on the first call and kept for the life of the program, because the grid columns hold
    // a pointer to this list. Each painter lives in its own block so that it has finished with its
    // pixmap before the pixmap is added below.
    static ImageList lista = [] {
        ImageList l(16, 16);
        auto nova = [] {
            QPixmap pm(16, 16);
            pm.fill(Qt::transparent);
            return pm;
        };
        QPixmap vazio = nova();
        QPixmap taca = nova();
        {
            QPainter p(&taca);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QColor(140, 100, 0));
            p.setBrush(QColor(250, 200, 40));
            QPainterPath copa;
            copa.moveTo(3, 2);
            copa.lineTo(13, 2);
            copa.cubicTo(13, 8, 10, 10, 8, 10);
            copa.cubicTo(6, 10, 3, 8, 3, 2);
            p.drawPath(copa);
            p.drawRect(QRectF(6.5, 10, 3, 2.5));
            p.drawRect(QRectF(4.5, 12.5, 7, 2));
        }
        QPixmap medalha = nova();
        {
            QPainter p(&medalha);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 90, 200));
            p.drawPolygon(QPolygonF({QPointF(4, 0), QPointF(7, 0), QPointF(9, 7), QPointF(6, 7)}));
            p.setBrush(QColor(200, 40, 40));
            p.drawPolygon(
                QPolygonF({QPointF(12, 0), QPointF(9, 0), QPointF(7, 7), QPointF(10, 7)}));
            p.setPen(QColor(110, 110, 120));
            p.setBrush(QColor(205, 210, 220));
            p.drawEllipse(QPointF(8, 11), 4.2, 4.2);
        }
        QPixmap bola = nova();
        {
            QPainter p(&bola);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QColor(60, 60, 60));
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
            p.setBrush(QColor(30, 30, 30));
            QPolygonF gomo;
            for (int i = 0; i < 5; ++i) {
                // The five corners start straight up and go round in steps of 72 degrees: i = 0
                // gives the point (8, 5.2), since y grows downwards.
                const double a = -M_PI / 2 + i * 2 * M_PI / 5;
                gomo << QPointF(8 + 2.8 * std::cos(a), 8 + 2.8 * std::sin(a));
            }
            p.drawPolygon(gomo);
        }
        // The order is the contract: preenche writes LinhaResumo::imagem into the cell as a
        // picture number, so the blanks at 3 and 4 are needed to keep the ball at 5.
        l.add(vazio);    // 0
        l.add(taca);     // 1
        l.add(medalha);  // 2
        l.add(vazio);    // 3
        l.add(vazio);    // 4
        l.add(bola);     // 5
        return l;
    }();
    return lista;
}

QPixmap trofeu() {
    QPixmap pm(72, 72);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ouro(0, 0, 72, 0);
    ouro.setColorAt(0, QColor(170, 120, 10));
    ouro.setColorAt(0.45, QColor(255, 225, 90));
    ouro.setColorAt(1, QColor(150, 100, 0));
    p.setPen(QPen(QColor(110, 75, 0), 1.5));
    p.setBrush(ouro);
    QPainterPath copa;
    copa.moveTo(16, 8);
    copa.lineTo(56, 8);
    copa.cubicTo(56, 34, 46, 42, 36, 42);
    copa.cubicTo(26, 42, 16, 34, 16, 8);
    p.drawPath(copa);
    // The handles are drawn without a fill, or the parts that overlap the bowl would cover it; the
    // gold brush comes back for the stem and the base.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(6, 12, 14, 16));
    p.drawEllipse(QRectF(52, 12, 14, 16));
    p.setBrush(ouro);
    p.drawRect(QRectF(32, 42, 8, 10));
    p.drawRoundedRect(QRectF(22, 52, 28, 10), 2, 2);
    return pm;
}

}  // namespace

TForm26::TForm26(QWidget* owner, bool novatemporada) : Form(owner) {
    setObjectName("Form26");
    setClientSize(800, 600);
    tileBackground = true;
    answerKey(Qt::Key_Return, [this] { bt3Click(); });  // "Continuar >>"
    criapainel(this, "Panel1", 24, 16, 752, 568);
    Image1 = new Image(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(364, 24, 72, 72);
    Image1->setPicture(trofeu());
    combopais = criacombo(this, "combopais", 44, 132, 240);
    auto grade = [this](const char* nome, const char* img1, const char* img2, const char* info,
                        int x) {
        // The second column points at the member escudos_, which is still empty here; its pictures
        // are added later, as rows are filled.
        TGxGrid* g = criagrid(this, nome, x, 160, kLarguraGrid, 356,
                              {{img1, "", 22, TipoColuna::imagem, true, true, &figurasresumo()},
                               {img2, "", 22, TipoColuna::imagem, true, true, &escudos_},
                               {info, "", kLarguraGrid - 48}});
        g->SetOptions(goSelectFullRow);
        g->OnCellFormating = [g, img1](int col, int row, TColor& cor, uint8_t& estilo, TCellState) {
            if (col != 2) return;
            // Picture number "0" marks a header row, so its text in column 2 turns navy and bold.
            // The test reads the cell's text, which is why preenche must write the number even for
            // rows without a picture.
            if (g->GetCellTextByVariant(img1, row) == "0") {
                cor = clNavy;
                estilo |= 1;  // bold
            }
        };
        return g;
    };
    gridc = grade("gridc", "gximg1", "gximg2", "gxinfo1", 44);
    gridi = grade("gridi", "gximg1i", "gximg2i", "gxinfo1i", 416);
    bt3 = criabotaobrilho(this, "bt3", "Continuar >>", 576, 530, 180, 38);
    bt3->onClick = [this] { bt3Click(); };
    Timer1 = new Timer(this, kRapido);
    Timer1->setEnabled(false);
    Timer1->onTimer = [this] {
        // Stopped first, so the timer fires once. Whether to go on is asked at this moment, not
        // when the timer was started.
        Timer1->setEnabled(false);
        if (continuaresumo(mundo())) bt3Click();
    };

    // The rollover runs as the summary is created; what it shows is the
    // season that ended.
    World& w = mundo();
    QPixmap vazio(18, 18);
    vazio.fill(Qt::transparent);
    // The blank must be added before any row is filled: it takes index 0, which preenche uses for
    // "no badge".
    escudos_.add(vazio);
    if (novatemporada) {
        // This call changes the World, so it has to come before the grids and the country list
        // read it. The other branch derives the same fields from the World as it stands and starts
        // no new season.
        resumo_ = criaresumotemporada(w);
    } else {
        resumo_.temporadaencerrada = w.geral.temporada;
        resumo_.mostrapaises = w.paises.size() > 1;
        resumo_.internacional = w.geral.temporada > 1 && w.geral.continentalon;
    }
    if (resumo_.mostrapaises) {
        for (const pais_& p : w.paises)
            combopais->addItem(qs(nomeSeguro(nomespaises, p.pais)),
                               bandeiras().get(std::clamp(p.pais, 0, 202)));
        // The first country is chosen before onChange is set, so the first fill comes from the
        // explicit call below. The list follows the order of w.paises, and its item index is the
        // row handed to campeoesnacionais.
        combopais->setItemIndex(resumo_.linhapais);
        combopais->onChange = [this] { campeoesnacionais(combopais->itemIndex()); };
    } else {
        combopais->hide();
    }
    campeoesnacionais(resumo_.linhapais);
    if (resumo_.internacional) {
        preenche(gridi, campeoesinternacionais(w, resumo_.temporadaencerrada));
    } else {
        // The national grid alone, in the middle: its left at 192, as wide as
        // the two grids' place leaves it on either side.
        gridi->hide();
        // The width is 800 - 2 * 192 = 416, so the grid runs from 192 to 608. These are design
        // units, so this must happen before scaleToScreen.
        gridc->setGeometry(kEsquerdaSo, gridc->y(), 800 - 2 * kEsquerdaSo, gridc->height());
        combopais->move(kEsquerdaSo + 3, combopais->y());
    }
    if (w.geral.rapido) Timer1->setEnabled(true);
    scaleToScreen();
    // Scaling follows all placement in design units, and the text columns are stretched after it.
    esticacolunas(gridc, {"gxinfo1"});
    esticacolunas(gridi, {"gxinfo1i"});
}

void TForm26::preenche(TGxGrid* g, const std::vector<LinhaResumo>& linhas) {
    const World& w = mundo();
    // The two grids differ in their column names alone, so the grid passed in selects the set; any
    // grid other than gridc is treated as the international one.
    const bool nacional = g == gridc;
    const char* img1 = nacional ? "gximg1" : "gximg1i";
    const char* img2 = nacional ? "gximg2" : "gximg2i";
    const char* info = nacional ? "gxinfo1" : "gxinfo1i";
    g->BeginUpdate();
    g->ClearRows();
    for (const LinhaResumo& l : linhas) {
        const int r = g->AddRow(1);
        g->SetCellTextByVariant(img1, r, QString::number(l.imagem));
        int escudo = 0;
        if (l.time >= 0) {
            const QPixmap p = miniescudo(w, l.time);
            // Badges are appended and the list is not cleared between fills, because the other
            // grid's cells hold indexes into the same list. A row without a club (time below 0) or
            // with a null badge keeps index 0.
            if (!p.isNull()) escudo = escudos_.add(p);
        }
        g->SetCellTextByVariant(img2, r, QString::number(escudo));
        g->SetCellTextByVariant(info, r, qs(l.texto));
    }
    g->EndUpdate();
}

void TForm26::campeoesnacionais(int linhapais) {
    // The vz:: is needed: inside the class the plain name finds this member, not the free function
    // that gathers the rows.
    preenche(gridc, vz::campeoesnacionais(mundo(), linhapais, resumo_.temporadaencerrada));
}

void TForm26::bt3Click() {
    if (continuou_) return;
    // Set before the step runs, because the step can open modal questions whose event loop could
    // deliver another click, Enter or timer tick; a second pass would start the season twice.
    continuou_ = true;
    Timer1->setEnabled(false);
    seguetemporada(*this, iniciatemporada);
}

Form* abreresumotemporada() {
    auto* f = new TForm26();
    f->showForm();
    return f;
}

// ------------------------------------------------------------- TForm85 --

// layout: ours
TForm85::TForm85(QWidget* owner)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}) {
    setObjectName("Form85");
    setClientSize(400, 170);
    tileBackground = true;
    closeOnKey(Qt::Key_Escape);  // as "Não"
    auto* titulo =
        criarotulo(this, "Label1", QString::fromUtf8("Amistosos de Pré-temporada"), 20, 16, 13);
    (void)titulo;
    criarotulo(this, "Label3", QString::fromUtf8("Deseja marcar amistosos de pré-temporada?"), 20,
               60, 10);
    btsim = criabotaobrilho(this, "btsim", "Sim", 60, 110, 120, 36);
    btnao = criabotaobrilho(this, "btnao", QString::fromUtf8("Não"), 220, 110, 120, 36);
    btsim->onClick = [this] {
        // The answer is stored before closing, since amistosospretemporada reads it through sim()
        // once showModal returns.
        sim_ = true;
        setModalResult(mrYes);
        closeForm();
    };
    btnao->onClick = [this] {
        sim_ = false;
        setModalResult(mrNo);
        closeForm();
    };
    centreOnScreen();
}

// ------------------------------------------------------ the decisions --

void seguetemporada(Form& tela, ProximaTela (*passo)(World&)) {
    World& w = mundo();
    // Built while w.decisoes still holds the earlier decisions, so questions it does not answer
    // itself can be passed on to them.
    DecisoesTemporada decisoes(w.decisoes, &tela);
    ProximaTela p;
    {
        struct Repoe {
            World& w;
            Decisions* anteriores;
            // Runs as the block ends, even if passo throws. It must come before decisoes goes out
            // of scope, or w.decisoes would point at a destroyed local object.
            ~Repoe() { w.decisoes = anteriores; }
        } repoe{w, w.decisoes};
        w.decisoes = &decisoes;
        p = passo(w);
    }
    tela.hide();
    // Opened while tela is hidden but not yet closed; tela goes last because it was also the owner
    // of the dialogs shown during the step.
    seguecarreira(p);
    tela.closeForm();
}

bool DecisoesTemporada::campeoesestaduais(World&, const RelatorioEstaduais& r) {
    auto* f = new TForm66(dono_, r);
    f->demissoes = true;
    // Modal, so the step that raised the report waits here until it is closed; demissoes has to be
    // set before this.
    f->showModal();
    return true;
}

// The friendlies screen in pre-season mode, when the club screens put it in
// place.
void DecisoesTemporada::marcaamistosos(World& w, int time) {
    if (telaspartida().amistosos) {
        telaspartida().amistosos(time);
        return;
    }
    // With no friendlies screen registered, the request goes down the chain to the earlier
    // decisions.
    DecisoesEncadeadas::marcaamistosos(w, time);
}

RespostaSimNao DecisoesTemporada::amistosospretemporada(World&) {
    auto* f = new TForm85(dono_);
    QPointer<TForm85> guarda(f);
    // Closing must not free the form, because the answer is read from it afterwards. The guard
    // turns null if the form is destroyed while the question is open, and r.sim then keeps its
    // default.
    f->closeAction = CloseAction::None;
    f->showModal();
    RespostaSimNao r;
    r.automatico = false;
    if (guarda) {
        r.sim = guarda->sim();
        // With the answer copied, the form is switched to free itself and closed a second time,
        // which releases it.
        guarda->closeAction = CloseAction::Free;
        guarda->closeForm();
    }
    return r;
}

// Opened by the registry, the summary passes false and so shows the World as it stands, without
// the rollover.
VZ_FORM(TForm26, "the season summary and the new season's start", "`summary` (season)",
        [](QWidget* o) { return new TForm26(o, false); });

VZ_FORM(TForm85, "the pre-season friendlies question (\"Amistosos de Pré-temporada\")",
        "`friendlies` (season)", [](QWidget* o) { return new TForm85(o); });

}  // namespace vz
