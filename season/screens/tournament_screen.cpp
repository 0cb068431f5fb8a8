/*
 * Shows the tournament from the side of one human-run national team at a time: host, team, next
 * opponent, phase and squad. The constructor builds the widgets and ends in FormCreate, which sets
 * up the turn through criatelatorneio and draws the team held in geral.selatual. The main button
 * settles the lineup and moves on with proximaselecao, which redraws the same window for the next
 * human team or closes it and lets the career go on. The turn's place is kept in indice_, and an
 * autosave asked for at creation waits in salvar_ until the window is shown.
 */
#include "season/screens/tournament_screen.h"

#include <QPainter>
#include <QPointer>
#include <cmath>

#include "controls/canvas/blend.h"
#include "controls/grid/grid.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/markup_label.h"
#include "loop/day_loop.h"
#include "loop/main_screen_rules.h"
#include "matchday/matchday.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/graphics.h"
#include "season/queries.h"
#include "season/screens/competition_kit.h"
#include "season/screens/tournament_groups_screen.h"
#include "season/tournaments.h"
#include "season/views/tournament_view.h"
#include "shell/club_record.h"
#include "shell/lookups.h"
#include "shell/manager_record.h"
#include "shell/markup_text.h"
#include "shell/name_tables.h"
#include "shell/player_record.h"
#include "shell/screens/main_screen_pictures.h"
#include "shell/screens/options_screen.h"
#include "shell/screens/play_road.h"
#include "shell/screens/program.h"
#include "shell/screens/save_name_dialog.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/table_kit.h"
#include "shell/screens/user_places.h"
#include "shell/world.h"

namespace vz {

// Hook for a lineup screen, empty until something is assigned. When it is set, btjogarClick
// returns right after calling it, so moving on to the next team is then left to the hook's side.
std::function<void(TForm75&)> TForm75::abreescalacao;

namespace {

// The latest screen created. QPointer turns null by itself when the form is destroyed, so atual()
// gives null then, not a dangling pointer; callers must allow for that.
QPointer<TForm75> g_atual;

constexpr TColor kFundo = 0x1E3C0A;
// The status column's pictures: the plain one, a kept starter, a kept
// substitute, an unavailable player.
constexpr int kStatusNormal = 10, kStatusTitular = 9, kStatusReserva = 13, kStatusFora = 11;

// Used by position: 0 on the main button, 1 and 2 under the header pictures, 3 and 4 inside
// cabecalho. Changing the order means changing those indices too.
const char* const kTextos[] = {
    "Escalar Time",   // 0
    "Tabela jogos",   // 1
    "Opções",         // 2
    "Técnico: ",      // 3
    "Próximo jogo:",  // 4
};

TMarkupLabel* rotulo(QWidget* pai, const char* nome, int x, int y, int w, int h, int pontos,
                     bool negrito = false) {
    auto* l = new TMarkupLabel(pai);
    l->setObjectName(nome);
    l->setBounds(x, y, w, h);
    l->setTransparent(true);
    l->setFont(CanvasFont{makeFont("Arial", pontos, negrito), clWhite, 0});
    l->setShadowColor(clBlack);
    l->setShadowOffset(1);
    return l;
}

// The two pictures of the header: a table of matches and a gear.
QPixmap figuratabela() {
    QPixmap pm(40, 40);
    // A new pixmap's contents are undefined, so it has to be cleared before drawing, or the
    // corners could show rubbish.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 60, 30), 1.5));
    p.setBrush(QColor(245, 245, 230));
    p.drawRoundedRect(QRectF(4, 4, 32, 32), 3, 3);
    p.setPen(QPen(QColor(40, 110, 40), 1.5));
    for (int k = 1; k <= 4; ++k) p.drawLine(QPointF(8, 6 + 6.2 * k), QPointF(32, 6 + 6.2 * k));
    p.drawLine(QPointF(18, 8), QPointF(18, 33));
    return pm;
}

QPixmap figuraopcoes() {
    QPixmap pm(40, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(20, 20);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(QColor(200, 200, 210));
    // Eight teeth, 45 degrees apart. Saving and restoring around each keeps the turns from adding
    // up: without it the third tooth would land at 45 + 90 = 135 degrees, not 90. The teeth reach
    // in to radius 9 and the disc of radius 12 is drawn after them, hiding their inner ends.
    for (int k = 0; k < 8; ++k) {
        p.save();
        p.rotate(45.0 * k);
        p.drawRect(QRectF(-3, -17, 6, 8));
        p.restore();
    }
    p.drawEllipse(QPointF(0, 0), 12, 12);
    p.setBrush(QColor(60, 60, 70));
    p.drawEllipse(QPointF(0, 0), 5, 5);
    return pm;
}

}  // namespace

TForm75* TForm75::atual() { return g_atual.data(); }

// layout: ours (800 x 600 design space, scaled to the screen).
TForm75::TForm75(QWidget* owner) : Form(owner), w_(mundo()) {
    setObjectName("Form75");
    setClientSize(800, 600);
    setColor(kFundo);
    g_atual = this;
    // F2 saves, F3 opens the options.
    answerKey(Qt::Key_F2, [this] {
        screen::setCursor(screen::crHourGlass);
        salvajogonatela(this);
        screen::setCursor(screen::crDefault);
    });
    answerKey(Qt::Key_F3, [this] { (new TForm32(this))->showModal(); });

    imgcopa = new Image(this);
    imgcopa->setObjectName("imgcopa");
    imgcopa->setBounds(16, 8, 100, 100);
    imgcopa->center = true;
    // Second emblem, for types 8 and 9; FormCreate shows exactly one of the two.
    imgcopa2 = new Image(this);
    imgcopa2->setObjectName("imgcopa2");
    imgcopa2->setBounds(0, 8, 100, 100);
    imgcopa2->center = true;
    imgcopa2->hide();
    lbtitulo = novorotulo(this);
    lbtitulo->setObjectName("lbtitulo");
    lbtitulo->setGeometry(124, 14, 440, 40);
    lbtitulo->setFont(makeFont("Arial", 24, true));
    lbtitulo->setFontColor(clYellow);
    lbtitulo->setTransparent(true);
    imgsede = new Image(this);
    imgsede->setObjectName("imgsede");
    imgsede->setBounds(126, 66, 18, 14);
    imgsede->center = true;
    lbsede = rotulo(this, "lbsede", 150, 62, 300, 22, 12, true);

    imgopcoes = new Image(this);
    imgopcoes->setObjectName("imgopcoes");
    imgopcoes->setBounds(620, 14, 60, 40);
    imgopcoes->center = true;
    imgopcoes->setPicture(figuraopcoes());
    Label3 = rotulo(this, "Label3", 620, 56, 60, 18, 9, true);
    Label3->setHTMLText(QString("<P align=\"center\"><shad>") + kTextos[2] + "</shad></P>");
    imgtabela = new Image(this);
    imgtabela->setObjectName("imgtabela");
    imgtabela->setBounds(700, 14, 84, 40);
    imgtabela->center = true;
    imgtabela->setPicture(figuratabela());
    Label2 = rotulo(this, "Label2", 700, 56, 84, 18, 9, true);
    Label2->setHTMLText(QString("<P align=\"center\"><shad>") + kTextos[1] + "</shad></P>");
    // Picture and caption act as one button. The list names EventSink* because the two are of
    // different classes and the type could not be deduced from them.
    for (EventSink* s : std::initializer_list<EventSink*>{imgopcoes, Label3})
        s->onClick = [this] { Label3Click(); };
    for (EventSink* s : std::initializer_list<EventSink*>{imgtabela, Label2})
        s->onClick = [this] { Label2Click(); };
    for (EventSink* s : std::initializer_list<EventSink*>{imgopcoes, Label3, imgtabela, Label2})
        s->setCursorNumber(screen::crHandPoint);

    painelselecao = new Panel(this);
    painelselecao->setObjectName("painelselecao");
    painelselecao->setBounds(16, 116, 560, 80);
    painelselecao->setBevel(Panel::None);
    // Children of the panel are placed relative to it: 8,8 here is 24,124 on the form.
    imgescudo = new Image(painelselecao);
    imgescudo->setObjectName("imgescudo");
    imgescudo->setBounds(8, 8, 64, 64);
    imgescudo->center = true;
    lbnome = rotulo(painelselecao, "lbnome", 84, 8, 460, 34, 20, true);
    lbtecnico = rotulo(painelselecao, "lbtecnico", 84, 46, 460, 22, 11);
    lbproximo = rotulo(this, "lbproximo", 590, 116, 200, 44, 11, true);
    lbfase = rotulo(this, "lbfase", 590, 164, 200, 22, 11);

    // The column names are keys: preencheelenco writes cells by them and FormCreate sets widths by
    // them, so a renamed column must be renamed there too.
    gridview1 = criagradeelenco(this, 16, 206, 560, 384);
    colunanumero(gridview1, "id", "", 10, false);
    // Holds a number that picks a picture from camisas(); the kStatus constants are those numbers.
    colunaimagem(gridview1, "status", "", 20, &camisas(), false);
    colunatexto(gridview1, "posicaojog", "P", 20);
    colunaimagem(gridview1, "condicao", "", 22, &condicoes());
    colunatexto(gridview1, "nome", "Nome", 150, taLeftJustify);
    colunatexto(gridview1, "funcaojog", "Função", 70, taLeftJustify, false);
    colunanumero(gridview1, "forca", "F", 30);
    colunaenergia(gridview1, 90);
    colunatexto(gridview1, "gols", "G", 30, taCenter, false);
    colunatexto(gridview1, "habilidades", "Car.", 100);
    colunatexto(gridview1, "idade", "I", 30);
    colunaimagem(gridview1, "moral", "M", 22, &morais(), false);
    linhasalternadas(gridview1);

    btjogar = criabotaobrilho(this, "btjogar", kTextos[0], 600, 206, 180, 40);
    btjogar->onClick = [this] { btjogarClick(); };

    menuopcoes = new PopupMenu(this);
    menuopcoes->addItem(QString::fromUtf8("Salvar jogo\tF2"), [this] {
        screen::setCursor(screen::crHourGlass);
        salvajogonatela(this);
        screen::setCursor(screen::crDefault);
    });
    menuopcoes->addItem(QString::fromUtf8("Opções\tF3"),
                        [this] { (new TForm32(this))->showModal(); });
    menuopcoes->addItem(QString::fromUtf8("Sair do jogo"), [] {
        if (Application::instance()) Application::instance()->terminate();
    });

    // Must stay last: it fills, scales and looks up columns in the widgets made above.
    FormCreate();
}

void TForm75::FormCreate() {
    const int t = tipotorneio(w_);
    // A type outside 7 to 9 falls back to 7, the same rule TForm78 follows, so the two windows
    // agree on the tournament.
    const int tipo = t >= 7 && t <= 9 ? t : 7;
    const bool outra = tipo > 7;
    imgcopa->setPicture(emblematorneio(7, imgcopa->width(), imgcopa->height()));
    imgcopa->setVisible(!outra);
    if (outra) imgcopa2->setPicture(emblematorneio(tipo, imgcopa2->width(), imgcopa2->height()));
    imgcopa2->setVisible(outra);
    lbtitulo->setCaption(qs(nometorneio(tipo)));
    scaleToScreen();
    // Screens larger than the 800-pixel design widen five columns; none
    // stretches.
    if (screen::width() > 800) {
        gridview1->ColumnByName("nome")->SetWidth(100);
        gridview1->ColumnByName("gols")->SetWidth(30);
        gridview1->ColumnByName("funcaojog")->SetWidth(70);
        gridview1->ColumnByName("energia")->SetWidth(80);
        gridview1->ColumnByName("habilidades")->SetWidth(55);
    }
    // The day loop opens this screen when a human national team plays; one
    // that finds none has nothing to show and leaves the turn as it is.
    semselecao_ = !selecaohumanaemjogo(w_);
    // Leaves the team's part of the screen unfilled and salvar_ as it was; btjogarClick checks the
    // same flag and does nothing.
    if (semselecao_) return;
    // Comes before mostraselecao, which draws whichever team geral.selatual holds at that moment.
    const VezTorneio v = criatelatorneio(w_);
    indice_ = v.indice;
    salvar_ = v.salvar;
    mostraselecao();
}

void TForm75::formShow() {
    // The keyboard starts on the squad, not on a button: Enter presses
    // "Escalar Time" only once Tab has brought the focus there.
    if (gridview1) gridview1->setFocus();
    // The autosave, once the screen is up (it may ask for a name).
    if (!salvar_) return;
    // Cleared before saving, so another formShow, even one during the name dialog, does not start
    // a second save.
    salvar_ = false;
    salvajogonatela(this);
}

void TForm75::mostraselecao() {
    preencheelenco();
    cabecalho();
    contadisponiveis(w_, w_.geral.selatual);
}

// The host is written before the team is checked, so it appears even when selatual is not a valid
// team; the remaining texts then keep what they had.
void TForm75::cabecalho() {
    const int s = w_.geral.selatual;
    imgsede->setPicture(bandeirapais(sedetorneio(w_)));
    lbsede->setHTMLText(qs("<shad>" + textosede(w_) + "</shad>"));
    if (!w_.timeValido(s)) return;
    const time_& t = w_.times[static_cast<size_t>(s)];
    // The mask drops the top byte and leaves a plain colour: 0xFF123456 would become 0x123456. The
    // team's first colour fills the panel and its second colours the text on it.
    const TColor fundo = TColor(t.cores[0]) & 0xFFFFFF;
    painelselecao->setColor(fundo);
    const std::string cor = "<FONT color=\"" + MarkupColor(TColor(t.cores[1]) & 0xFFFFFF) + "\">";
    // Names are escaped because the label reads markup: a bare < in a name would be taken for the
    // start of a tag.
    lbnome->setHTMLText(qs(cor + "<B>" + escapamarkup(t.nome.utf8()) + "</B></FONT>"));
    const std::string tecnico =
        w_.tecnicoValido(t.tecnico) ? w_.tecnicos[static_cast<size_t>(t.tecnico)].nome.utf8() : "";
    lbtecnico->setHTMLText(qs(cor + kTextos[3] + escapamarkup(tecnico) + "</FONT>"));
    mostrafigura(imgescudo, caminhoescudo(w_, s, pastasdados()), QSize(64, 64));
    int32_t adversario = -1;
    // An opponent counts only if the call reports one and its index is valid; otherwise the
    // heading stays with an empty name below it.
    const bool tem = proximoadversario(w_, s, adversario);
    const std::string nome = tem && w_.timeValido(adversario)
                                 ? w_.times[static_cast<size_t>(adversario)].nome.utf8()
                                 : std::string();
    lbproximo->setHTMLText(qs(std::string("<shad>") + kTextos[4] + "<BR><FONT color=\"#FFFF00\">" +
                              escapamarkup(nome) + "</FONT></shad>"));
    lbfase->setHTMLText(qs("<shad>" + textofasetorneio(w_, s) + "</shad>"));
}

// Rebuilds the whole squad list for the current team, between BeginUpdate and EndUpdate so the
// grid takes the rows as one change. AddRow returns the row's index, which the writes for that
// player then use.
void TForm75::preencheelenco() {
    const int s = w_.geral.selatual;
    gridview1->BeginUpdate();
    gridview1->ClearRows();
    for (int jn : ordemelenco(w_, s)) {
        const jogador_& j = w_.jogadores[static_cast<size_t>(jn)];
        const int r = gridview1->AddRow(1);
        auto poe = [&](const char* coluna, const QString& v) {
            gridview1->SetCellTextByVariant(coluna, r, v);
        };
        const CondicaoJogador c = condicaojogador(w_, jn);
        int status = kStatusNormal;
        if (w_.geral.manterescalacao) status = j.titular == 1 ? kStatusTitular : kStatusReserva;
        // Comes last so that it wins over the kept lineup: a kept starter with code 3 gets 11,
        // while one with code 0 or 12 keeps 9. With no lineup kept, an available player shows 10.
        if (c.codigo != 0 && c.codigo != 12) status = kStatusFora;
        poecolunaselenco(gridview1, r, w_, jn, c.codigo);
        poe("status", QString::number(status));
        const int funcao = j.funcao;
        // Both indices are checked against the 5 x 5 table of names before it is read; a value
        // outside gives an empty cell.
        poe("funcaojog",
            j.posicao >= 0 && j.posicao < 5 && funcao >= 0 && funcao < 5
                ? qs(std::string(
                      funcoes[static_cast<size_t>(j.posicao)][static_cast<size_t>(funcao)]))
                : QString());
    }
    gridview1->EndUpdate();
    if (gridview1->GetRowCount() > 0) gridview1->SelectFirstRow(Qt::NoModifier);
}

void TForm75::btjogarClick() {
    if (semselecao_) return;
    // Runs before the choice between the lineup screen and the computer's lineup, so both ways
    // start from the same state.
    jogarselecao(w_);
    if (abreescalacao) {
        abreescalacao(*this);
        return;
    }
    // No lineup screen yet: the national team takes the computer's lineup.
    escalacaoia(w_, w_.geral.selatual);
    proximaselecao();
}

void TForm75::proximaselecao() {
    // The vz:: is needed: inside the class the bare name means this very method. With two human
    // teams, the first call gets rodada false and redraws for the second team; the next gets true
    // and leaves the screen.
    const VezTorneio v = vz::proximaselecao(w_, indice_);
    if (!v.rodada) {
        indice_ = v.indice;
        mostraselecao();
        return;
    }
    // After the last human national team the round is played.
    screen::setCursor(screen::crHourGlass);
    hide();
    // No field is read after this call, and the career is resumed last, once this window is out of
    // the way.
    closeForm();
    screen::setCursor(screen::crDefault);
    seguecarreira(ProximaTela{});
}

void TForm75::Label2Click() {
    // A new window each time, because TForm78 fills its bracket at creation and would otherwise
    // show old results.
    auto* f = new TForm78(this);
    f->showModal();
}

void TForm75::Label3Click() {
    // The menu drops at the picture's position.
    const QPoint p = imgopcoes->mapToGlobal(QPoint(0, 0));
    menuopcoes->popupAt(p.x(), p.y());
}

void TForm75::formPaint(QPainter& p) {
    // The screen's own background picture, over the whole screen.
    tilePicture(p, figurafixa("img/f02.bmp"), width(), height());
}

VZ_FORM(TForm75, "a national-team tournament", "`tournament`",
        [](QWidget* o) { return new TForm75(o); });

}  // namespace vz
