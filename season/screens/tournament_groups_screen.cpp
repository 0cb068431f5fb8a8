/*
 * Builds the modal window that shows a national-team tournament's groups beside its knockout
 * bracket, and opens match reports from it. The constructor creates the labels for the largest
 * layout, eight groups and a round of 16, and FormCreate then hides what a smaller tournament
 * lacks and fills the rest. One set of group labels is reused: a click on a letter refills the
 * table and the six matches. The bracket is filled once, at creation. Each match's labels sit in a
 * Jogo record together with its report index, which is how a clicked score finds its report.
 */
#include "season/screens/tournament_groups_screen.h"

#include "controls/widgets/grad_button.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "season/screens/competition_kit.h"
#include "season/screens/standings_table.h"
#include "season/tournaments.h"
#include "season/views/tournament_view.h"
#include "shell/club_record.h"
#include "shell/name_tables.h"
#include "shell/screens/dialog_kit.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

constexpr int kLargura = 815, kAltura = 478;
// layout: ours, but for the group table (rank cells at left 15, rows from
// top 102, 19 pixels apart).
constexpr int kTabelaX = 15, kTabelaY = 102;
constexpr int kBotoesY = 58, kBotaoL = 22;
// A group match takes 27 pixels of its 32: the 16-pixel score line, then the venue, which starts
// 15 below the line's top and is 12 high.
constexpr int kJogosY = 190, kJogoPasso = 32;
constexpr int kChaveX = 395;
constexpr int kLinha = 17;
constexpr int kNomeGrupo = 130, kNomeChave = 110;
constexpr TColor kPlacar = 0x404040;
constexpr TColor kLocal = 0x9FE3F5;
constexpr int kMaxNome = 26;

// The knockout rounds' titles and where each begins: the first match of the
// round and the title's top.
struct Rodada {
    const char* titulo;
    // Match numbers, both ends included; they are also the indices into chave_. The tops must
    // leave 16 pixels for the title and kLinha for each match: the round of 16 starts at 40, its
    // matches at 56, and eight of them end at 192, just above the next title at 196.
    int primeiro, ultimo, y;
};
constexpr Rodada kRodadas[5] = {{"Oitavas de Final", 1, 8, 40},
                                {"Quartas de Final", 9, 12, 196},
                                {"Semi-Final", 13, 14, 284},
                                {"Final", 15, 15, 338},
                                {"Decisão 3º lugar", 16, 16, 375}};

QString nome26(const World& w, int time) { return nomeclube(w, time).left(kMaxNome); }

}  // namespace

TForm78::TForm78(QWidget* owner)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}), w_(mundo()) {
    setObjectName("Form78");
    setClientSize(kLargura, kAltura);
    setColor(clGreen);
    tileBackground = true;
    closeOnKey(Qt::Key_Escape);
    fechacomenter(this);
    const int t = tipotorneio(w_);
    // Any type outside 7 to 9 is shown as 7, so the group count and the layout rest on a known
    // type even when no tournament is on.
    tipo_ = t >= 7 && t <= 9 ? t : 7;

    GradButton1 = botaofechar(this, kLargura - 42, 8);
    GradButton1->onClick = [this] { closeForm(); };

    // Eight letters are made whatever the tournament; FormCreate hides the surplus. Each handler
    // copies its own g, since the loop variable is gone by the time of a click.
    for (int g = 1; g <= 8; ++g) {
        auto* b = novorotulo(this, letragrupo(g).c_str());
        b->setObjectName(QString("gr%1").arg(g));
        b->setGeometry(kTabelaX + (g - 1) * kBotaoL, kBotoesY, kBotaoL - 2, 18);
        b->setAlignment(Qt::AlignCenter);
        b->setFont(makeFont("Tahoma", 10, false, false, true));
        b->setFontColor(clWhite);
        b->setTransparent(true);
        b->tag = g;
        b->onClick = [this, g] { gr1Click(g); };
        botoes_[static_cast<size_t>(g - 1)] = b;
    }

    tabela = new TabelaClassificacao(this, 4, 16, 136);
    tabela->setObjectName("tabelagrupo");
    tabela->setFonteNomes(makeFont("Arial", 8));
    tabela->setPosicaoNegrito(false);  // white text, not bold
    tabela->posiciona(kTabelaX, kTabelaY);
    tabela->limpa({coreszona[3], coreszona[3], clWhite, clWhite});

    for (int k = 0; k < 6; ++k)
        grupos_[static_cast<size_t>(k)] =
            criajogo(QString("g%1").arg(k + 1), kTabelaX, kJogosY + k * kJogoPasso, false);
    for (int r = 0; r < 5; ++r) {
        const Rodada& rd = kRodadas[r];
        auto* titulo = novorotulo(this, rd.titulo);
        titulo->setObjectName(QString("titulo%1").arg(r + 1));
        titulo->setGeometry(kChaveX, rd.y, 300, 16);
        titulo->setFont(makeFont("Tahoma", 9, true));
        titulo->setFontColor(clYellow);
        titulo->setTransparent(true);
        titulos_[static_cast<size_t>(r)] = titulo;
        for (int m = rd.primeiro; m <= rd.ultimo; ++m)
            chave_[static_cast<size_t>(m)] =
                criajogo(QString::number(m), kChaveX, rd.y + 16 + (m - rd.primeiro) * kLinha, true);
    }
    // Takes the place of the round of 16: from top 40 it is 150 high, so it ends at 190, before
    // the quarter-finals' title at 196. It stays hidden unless FormCreate needs it.
    figura = new Image(this);
    figura->setObjectName("Image1");
    figura->setBounds(kChaveX, 40, kLargura - kChaveX - 10, 150);
    figura->center = true;
    figura->hide();

    FormCreate();
}

// Lays one match out from left to right, every offset counted from cx. For a knockout match at x
// 395 the number takes 16 pixels, cx becomes 413, the score falls at 543, the second name at 599
// and the venue at 711, ending at 807 inside the 815-pixel window. Group matches get no number
// label, so their numero stays null.
TForm78::Jogo TForm78::criajogo(const QString& sufixo, int x, int y, bool comnumero) {
    Jogo j;
    const int nome = comnumero ? kNomeChave : kNomeGrupo;
    auto rotulo = [this](const QString& n, int x, int y, int w, int h, Qt::Alignment a) {
        auto* l = novorotulo(this);
        l->setObjectName(n);
        l->setGeometry(x, y, w, h);
        l->setAlignment(a | Qt::AlignVCenter);
        l->setFont(makeFont("Arial", 8, true));
        l->setFontColor(clWhite);
        l->setTransparent(true);
        return l;
    };
    auto bandeira = [this](const QString& n, int x, int y) {
        auto* b = new Image(this);
        b->setObjectName(n);
        b->setBounds(x, y + 2, 18, 12);
        b->center = true;
        return b;
    };
    int cx = x;
    if (comnumero) {
        j.numero = rotulo("num" + sufixo, cx, y, 16, kLinha - 1, Qt::AlignRight);
        j.numero->setFontColor(kLocal);
        cx += 18;
    }
    j.time1 = rotulo("time1_" + sufixo, cx, y, nome, kLinha - 1, Qt::AlignRight);
    j.bandeira1 = bandeira("band1_" + sufixo, cx + nome + 1, y);
    j.placar = rotulo("p" + sufixo, cx + nome + 20, y, 34, kLinha - 1, Qt::AlignHCenter);
    j.placar->setColor(kPlacar);
    // Undoes the transparency that rotulo gives each label, so that the score's own background
    // colour is painted.
    j.placar->setTransparent(false);
    j.placar->setFontColor(clYellow);
    // The handler keeps the label's pointer, not the Jogo: j is a local that is copied out on
    // return, and p1Click looks the record up again by this pointer.
    j.placar->onClick = [this, p = j.placar] { p1Click(p); };
    j.bandeira2 = bandeira("band2_" + sufixo, cx + nome + 56, y);
    j.time2 = rotulo("time2_" + sufixo, cx + nome + 76, y, nome, kLinha - 1, Qt::AlignLeft);
    // The venue: beside a knockout match, under a group match.
    if (comnumero)
        j.local = rotulo("local" + sufixo, cx + 2 * nome + 78, y, 96, kLinha - 1, Qt::AlignLeft);
    else
        j.local = rotulo("local" + sufixo, cx, y + kLinha - 2, 2 * nome + 76, 12, Qt::AlignHCenter);
    j.local->setFont(makeFont("Arial", 7));
    j.local->setFontColor(kLocal);
    return j;
}

void TForm78::FormCreate() {
    const bool america = tipo_ == 8, euro = tipo_ == 9;
    if (america || euro) {
        // No round of 16: its place shows a picture; the buttons of the
        // groups the tournament lacks go.
        for (int g = gruposdotorneio(tipo_) + 1; g <= 8; ++g)
            botoes_[static_cast<size_t>(g - 1)]->hide();
        titulos_[0]->hide();
        for (int m = 1; m <= 8; ++m) {
            Jogo& j = chave_[static_cast<size_t>(m)];
            for (QWidget* c : std::initializer_list<QWidget*>{j.time1, j.time2, j.placar, j.numero,
                                                              j.local, j.bandeira1, j.bandeira2})
                c->hide();
        }
        figura->setPicture(emblematorneio(tipo_, figura->width(), figura->height()));
        figura->show();
    }
    // Group 1 goes in first because gr1Click returns without drawing when its number is outside
    // the tournament's groups; the table then still has content.
    preenchegrupo(1);
    gr1Click(grupoinicialtorneio(w_));
    mostrachave();
}

void TForm78::gr1Click(int g) {
    if (g < 1 || g > gruposdotorneio(tipo_)) return;
    // Each letter goes back to the underlined, clickable look before the chosen one turns bold, so
    // the previous choice needs no remembering.
    for (Label* b : botoes_) {
        b->setFont(makeFont("Tahoma", 10, false, false, true));
        b->setCursorNumber(screen::crHandPoint);
    }
    Label* b = botoes_[static_cast<size_t>(g - 1)];
    b->setFont(makeFont("Tahoma", 10, true));
    b->setCursorNumber(screen::crDefault);
    preenchegrupo(g);
}

// Does not check g itself: gr1Click has checked the range, and FormCreate passes 1. Four teams
// meeting once each give the six matches, 4 x 3 / 2.
void TForm78::preenchegrupo(int g) {
    grupo_ = g;
    tabela->setTitulo("Grupo " + qs(letragrupo(g)));
    tabela->setLinhas(linhasdesenho(
        tabelagruposelecao(w_, g), 4, [this](int c) { return nome26(w_, c); },
        [this](int c) { return bandeirapais(paisdaselecao(w_, c)); }));
    const auto jogos = jogosgruposelecao(w_, g);
    for (int k = 0; k < 6; ++k) {
        const JogoTorneio& j = jogos[static_cast<size_t>(k)];
        Jogo& l = grupos_[static_cast<size_t>(k)];
        // A place left empty (a national team without its file) shows no
        // name: nothing of the group shown before stays.
        for (Label* t : {l.time1, l.time2}) t->setCaption({});
        for (Image* b : {l.bandeira1, l.bandeira2}) b->setPicture({});
        mostrajogo(l, j.time1, j.time2, j.placar, j.sumula);
        l.local->setCaption(qs(j.local));
    }
}

// Serves both group and knockout matches. A side whose team is not valid is left untouched, so the
// caller decides what an open place shows: preenchegrupo has blanked it, mostrachave has written
// the place's label there. A report index of 0 or more, zero included, makes the score underlined
// with a hand cursor; a negative one means there is nothing to open.
void TForm78::mostrajogo(Jogo& j, int time1, int time2, const std::string& placar, int sumula) {
    auto lado = [this](Label* l, Image* b, int time, bool esquerda) {
        if (!w_.timeValido(time)) return;
        l->setCaption(esquerda ? nome26(w_, time) + " " : " " + nome26(w_, time));
        b->setPicture(bandeirapais(paisdaselecao(w_, time)));
    };
    lado(j.time1, j.bandeira1, time1, true);
    lado(j.time2, j.bandeira2, time2, false);
    j.sumula = sumula;
    j.placar->setCaption(qs(placar));
    QFont f = makeFont("Arial", 8, true, false, sumula >= 0);
    j.placar->setFont(f);
    j.placar->setCursorNumber(sumula >= 0 ? screen::crHandPoint : screen::crDefault);
}

void TForm78::mostrachave() {
    const ChaveTorneio c = chavetorneio(w_);
    // Without a round of 16 the bracket starts at match 9, as places 1 to 8 are hidden. The place
    // labels are written before mostrajogo, which replaces them with team names once the teams are
    // known; the other order would cover the names.
    for (int m = c.oitavas ? 1 : 9; m <= 16; ++m) {
        Jogo& j = chave_[static_cast<size_t>(m)];
        const JogoTorneio& k = c.jogos[static_cast<size_t>(m)];
        j.time1->setCaption(qs(c.rotulo1[static_cast<size_t>(m)]));
        j.time2->setCaption(qs(c.rotulo2[static_cast<size_t>(m)]));
        j.numero->setCaption(qs(c.numero[static_cast<size_t>(m)]));
        j.local->setCaption(qs(k.local));
        mostrajogo(j, k.time1, k.time2, k.placar, k.sumula);
    }
}

void TForm78::p1Click(Label* placar) {
    for (const Jogo& j : grupos_)
        if (j.placar == placar && j.sumula >= 0) abresumula(this, j.sumula, 1);
    // Entry 0 of chave_ is not built and its score label is null, hence the extra test before
    // comparing.
    for (const Jogo& j : chave_)
        if (j.placar && j.placar == placar && j.sumula >= 0) abresumula(this, j.sumula, 1);
}

// Registered under its class name, which is how abreregistrada can open it from a plain string.
VZ_FORM(TForm78, "a national-team tournament's groups and bracket", "`bracket`, `groups`",
        [](QWidget* o) { return new TForm78(o); });

}  // namespace vz
