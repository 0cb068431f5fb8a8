// The lineup screen's rules: squad list, shirts, drops, the automatic and the
// kept lineup, and the commit into the club's lineup row for the day.
#include "matchday/rules/lineup_rules.h"

#include <algorithm>

#include "club/values.h"
#include "news/news.h"
#include "shell/club_record.h"
#include "shell/kept_lineup_record.h"
#include "shell/lineup_record.h"
#include "shell/markup_text.h"
#include "shell/name_tables.h"
#include "shell/player_record.h"
#include "shell/settings.h"
#include "shell/sorting.h"
#include "shell/world.h"

namespace vz {

// Top-left corner of each zone square in pixels, indexed by position code. Entry 0 is a filler:
// codes run from 1 to 25, and zonadoponto starts its search at 1.
const ponto_ pontoscampo[26] = {
    {0, 0},                                                      //
    {165, 533}, {25, 392},  {98, 470},  {165, 470}, {237, 470},  // 1..5
    {98, 400},  {165, 400}, {237, 400}, {305, 392}, {25, 265},   // 6..10
    {98, 300},  {165, 300}, {237, 300}, {98, 220},  {165, 220},  // 11..15
    {237, 220}, {305, 265}, {25, 100},  {98, 140},  {165, 140},  // 16..20
    {237, 140}, {98, 60},   {165, 60},  {237, 60},  {305, 100},  // 21..25
};
const int pontosbanco[8] = {0, 56, 117, 186, 247, 308, 369, 430};
// Holds each code 1..25 exactly once. lugarexibicao reads it backwards, so a missing or repeated
// code would change the place it returns.
const int ordemexibicao[25] = {1,  9,  3,  4,  5,  6,  7,  8,  2,  17, 13, 12, 11,
                               16, 15, 14, 10, 25, 21, 20, 19, 24, 23, 22, 18};

// Returns the index of the code in ordemexibicao: code 9 gives 1, code 2 gives 8, code 18 gives
// 24. An unknown code gives 25, after all the real ones.
int lugarexibicao(int codigo) {
    for (int i = 0; i < 25; ++i)
        if (ordemexibicao[i] == codigo) return i;
    return 25;
}

namespace {

constexpr int kLarguraNome = 55;  // pixels of Arial 8 before a name is cut
constexpr const char* kAmarelo = "<FONT color=\"#DFDF00\">";

// The result indexes the per-type card and suspension arrays of a player, so a type out of range
// is pulled to the first or last entry.
int tipodia(const World& w) { return std::clamp<int>(w.geral.tipo, 0, kNumTiposCampeonato - 1); }

// The first UTF-8 character of a text.
std::string primeiraletra(std::string_view s) {
    if (s.empty()) return {};
    size_t n = 1;
    // The cast matters where char is signed: a lead byte such as 0xC3 would compare as negative,
    // and an accented letter would be cut to its first byte.
    const auto c = static_cast<unsigned char>(s[0]);
    if (c >= 0xF0)
        n = 4;
    else if (c >= 0xE0)
        n = 3;
    else if (c >= 0xC0)
        n = 2;
    return std::string(s.substr(0, std::min(n, s.size())));
}

// Indexes the players without a check, so the caller must pass a valid player number.
std::string letraposicao(const World& w, int jogador) {
    return primeiraletra(nomeSeguro(posicoes, w.jogadores[jogador].posicao));
}

// The row found also indexes icones, condicoes and dicas, which preencheelenco fills in step with
// the list. Gives -1 for a player not listed.
int linhadojogador(const EscalacaoTela& e, int jogador) {
    for (size_t i = 0; i < e.lista.size(); ++i)
        if (e.lista[i].jogador == jogador) return static_cast<int>(i);
    return -1;
}

int iconecamisa(int n, int estado);

// A row's state changes and its icon is recomputed.
void mudaestado(const World& w, EscalacaoTela& e, int jogador, int estado) {
    const int l = linhadojogador(e, jogador);
    if (l < 0) return;
    e.lista[l].estado = estado;
    if (l < static_cast<int>(e.icones.size())) e.icones[l] = iconestatus(w, jogador, estado);
}

// Every row's icon recomputed, or only the rows of the states 0, 1 and 2.
void atualizaicones(const World& w, EscalacaoTela& e, bool todas) {
    // Resized first so that every row has an icon to write to. With `todas` false, blocked and
    // unavailable rows keep the icon they had.
    e.icones.resize(e.lista.size());
    for (size_t l = 0; l < e.lista.size(); ++l)
        if (todas || e.lista[l].estado <= kReserva)
            e.icones[l] = iconestatus(w, e.lista[l].jogador, e.lista[l].estado);
}

// A sort row of the squad list: position key, strength, energy.
struct chaveelenco_ {
    int32_t chave, forca, energia, jogador;
};
// Compares by position key, then strength, then energy, the larger value giving 1. With equal
// keys, strength 12 against 9 gives 1 whatever the energies are.
int comparaelenco(const chaveelenco_& a, const chaveelenco_& b) {
    if (a.chave != b.chave) return a.chave > b.chave ? 1 : -1;
    if (a.forca != b.forca) return a.forca > b.forca ? 1 : -1;
    if (a.energia != b.energia) return a.energia > b.energia ? 1 : -1;
    return 0;
}

}  // namespace

// ------------------------------------------------------ the squad list --

int condicaoescalacao(const World& w, int jogador) {
    // The codes are 4 for three yellow cards, 1 for a suspension and 3 for an injury, tested in
    // that order, with 4 added for an idol (8, 5 and 7). A player free to play gives 0, or 12 if
    // he is an idol, so callers must accept both values. An invalid player also gives 0.
    if (!w.jogadorValido(jogador)) return 0;
    const jogador_& j = w.jogadores[jogador];
    const int k = tipodia(w);
    const int idolo = j.idolo ? 4 : 0;
    if (j.amarelos[k] >= 3) return 4 + idolo;
    if (j.suspensoes[k] > 0) return 1 + idolo;
    // Strictly later than today: a player whose injury date is today can already play.
    if (j.contundidoate > datahoje(w)) return 3 + idolo;
    return j.idolo ? 12 : 0;
}

// Rebuilds the list and its three parallel vectors from the World; e.time and e.selecao must be
// set before. The slots are not touched. The World is not const because out-of-range
// characteristics are repaired in the player records.
void preencheelenco(World& w, EscalacaoTela& e) {
    e.lista.clear();
    e.condicoes.clear();
    e.icones.clear();
    e.dicas.clear();
    std::vector<chaveelenco_> chaves;
    // Starts at 1 because a player number of 0 or less means an empty slot elsewhere in these
    // rules.
    for (int p = 1; p < static_cast<int>(w.jogadores.size()); ++p) {
        const jogador_& j = w.jogadores[p];
        // The test on e.time keeps a negative club from collecting the players whose own club
        // field has that same negative value.
        if (j.time == e.time && e.time >= 0)
            chaves.push_back({ordemposicao(w, p), j.forca, j.energia, p});
    }
    ordenaregistros(chaves.data(), 0, static_cast<int>(chaves.size()) - 1, comparaelenco);

    const double hoje = datahoje(w);
    const int k = tipodia(w);
    for (const chaveelenco_& c : chaves) {
        const int p = c.jogador;
        jogador_& j = w.jogadores[p];
        // A later test wins over an earlier one: a new arrival who is also suspended ends as
        // unavailable, not blocked. National teams ignore arrival and contract, and a contract
        // that ends today still counts.
        int estado = kLivre;
        if (!e.selecao && (j.recemchegado || j.contratoate < hoje)) estado = kBloqueado;
        // Broken characteristics take the position's defaults.
        if (j.caract1 < 0 || j.caract1 > 13) j.caract1 = j.posicao == 0 ? 0 : 13;
        // Each characteristic is repaired on its own: outside position 0, a first value of 20
        // becomes 13 while a valid second one stays.
        if (j.caract2 < 0 || j.caract2 > 13) j.caract2 = j.posicao == 0 ? 1 : 11;
        const int condicao = condicaoescalacao(w, p);
        if (condicao != 0 && condicao != 12) estado = kIndisponivel;
        const bool contundido = j.contundidoate > hoje;
        // The hint has its own order, with injury before cards, so an injured player with three
        // yellows has condition 4 but the injury text. An expired contract hides the other
        // reasons, except for a national team.
        std::string dica;
        if (j.contratoate >= hoje || e.selecao) {
            if (contundido)
                dica = "Jogador contundido";
            else if (j.amarelos[k] >= 3 || j.suspensoes[k] > 0)
                dica = "Suspenso para este jogo";
            else if (j.recemchegado)
                dica = "Disponível só no próximo jogo";
        } else {
            dica = "Contrato expirado";
        }
        e.lista.push_back({p, estado});
        e.condicoes.push_back(condicao);
        // A national team's list starts every available player at 58.
        e.icones.push_back(e.selecao && estado != kIndisponivel ? 58 : iconestatus(w, p, estado));
        e.dicas.push_back(std::move(dica));
    }
}

namespace {
// The icons lie in blocks of 29, one per shirt 0..28: starters from 0, bench from 29, free players
// from 58, then 87 and 88 without a number. Shirt 10 gives 10, 39 or 68. A number outside the
// range is drawn as shirt 0.
int iconecamisa(int n, int estado) {
    if (n < 0 || n > 28) n = 0;
    switch (estado) {
    case kLivre: return n + 58;
    case kTitular: return n;
    case kReserva: return n + 29;
    case kIndisponivel: return 87;
    default: return 88;
    }
}
}  // namespace

int iconestatus(const World& w, int jogador, int estado) {
    return iconecamisa(w.jogadorValido(jogador) ? w.jogadores[jogador].camisa : 0, estado);
}

// Prefers the stored icon, which can differ from the computed one: preencheelenco starts national
// team rows at 58. It computes one just for rows beyond the stored icons.
int iconelinha(const World& w, const EscalacaoTela& e, int linha) {
    if (linha < 0 || linha >= static_cast<int>(e.lista.size())) return 0;
    if (linha < static_cast<int>(e.icones.size())) return e.icones[linha];
    return iconestatus(w, e.lista[linha].jogador, e.lista[linha].estado);
}

// Keeps the order of e.lista, so an item's index is also its row.
std::vector<std::string> itensjogadores(const World& w, const EscalacaoTela& e) {
    std::vector<std::string> itens;
    for (const linhaelenco_& l : e.lista)
        itens.push_back(w.jogadores[l.jogador].nome.utf8() + " - " + letraposicao(w, l.jogador));
    return itens;
}

int itemdojogador(const World& w, const EscalacaoTela& e, int jogador) {
    if (!w.jogadorValido(jogador)) return -1;
    const std::string texto = w.jogadores[jogador].nome.utf8() + " - " + letraposicao(w, jogador);
    const std::vector<std::string> itens = itensjogadores(w, e);
    for (size_t i = 0; i < itens.size(); ++i)
        if (itens[i] == texto) return static_cast<int>(i);
    return -1;
}

EscalacaoTela abreescalacao(World& w, int time, bool selecao) {
    EscalacaoTela e;
    e.time = time;
    e.selecao = selecao;
    // The list must come first: restauracamisas drops any kept player it cannot find there.
    // Formation 4 then gives every field slot a code, which stays wherever the kept lineup has no
    // valid one.
    preencheelenco(w, e);
    posicionacamisas(e, 4);
    if (w.geral.manterescalacao) restauracamisas(w, e);
    return e;
}

// ------------------------------------------------------------ shirts --

void posicionacamisas(EscalacaoTela& e, int formacao) {
    // Changes just the codes; the players stay in their slots. Bench slots get code 0, and a
    // formation outside 1..10 leaves everything as it was.
    if (formacao < 1 || formacao > 10) return;
    const auto& codigos = formacoescodigos[formacao - 1];
    for (int i = 1; i <= 11; ++i) e.vagas[i].codigo = codigos[i - 1];
    for (int i = 12; i <= 18; ++i) e.vagas[i].codigo = 0;
}

int vagadojogador(const EscalacaoTela& e, int jogador) {
    // Empty slots hold 0 or -1, so without this test a search for such a number would find an
    // empty slot.
    if (jogador <= 0) return -1;
    for (int i = 1; i <= 18; ++i)
        if (e.vagas[i].jogador == jogador) return i;
    return -1;
}

// The left and top edges belong to a square and the right and bottom ones do not, so squares that
// touch never share a point. Outside all squares the result is 0.
int zonadoponto(int x, int y) {
    for (int c = 1; c <= 25; ++c) {
        const ponto_ p = pontoscampo[c];
        if (p.x <= x && x < p.x + kLadoQuadrado && p.y <= y && y < p.y + kLadoQuadrado) return c;
    }
    return 0;
}

bool improvisado(const World& w, int jogador, int codigo) {
    if (codigo < 1 || codigo > 25 || !w.jogadorValido(jogador)) return false;
    const int p = w.jogadores[jogador].posicao;
    // Position 3 is also at home on codes 10 and 17, whatever position the table asks for there.
    if (p == 3 && (codigo == 10 || codigo == 17)) return false;
    return p != requisitosposicao[codigo].posicao;
}

std::string nomecurto(const std::string& nome, const MedeTexto& largura) {
    const size_t espaco = nome.find(' ');
    // A name without a space cannot be shortened, and without a measuring function the full name
    // is kept. Otherwise "Primeiro Segundo", if too wide, becomes "Primeiro S.".
    if (espaco == std::string::npos || !largura || largura(nome) <= kLarguraNome) return nome;
    const std::string inicial = primeiraletra(std::string_view(nome).substr(espaco + 1));
    return nome.substr(0, espaco) + (inicial.empty() ? "" : " " + inicial + ".");
}

std::string nomecamisa(const World& w, int jogador, const MedeTexto& largura) {
    if (!w.jogadorValido(jogador)) return {};
    const jogador_& j = w.jogadores[jogador];
    // The width is measured before the shirt number is added, so the number does not count towards
    // the limit.
    std::string nome = nomecurto(j.nome.utf8(), largura);
    if (j.camisa > 0) nome = std::to_string(j.camisa) + " - " + nome;
    return nome;
}

LegendaCamisa legendacamisa(const World& w, int vaga, int jogador, int codigo,
                            const MedeTexto& largura) {
    LegendaCamisa l;
    if (!w.jogadorValido(jogador)) return l;
    const jogador_& j = w.jogadores[jogador];
    const bool banco = vaga >= 12;
    // On the bench the second line shows the player's own position letter; on the field it shows
    // the abbreviation of the slot's code, empty for a code outside 1..25.
    const std::string segunda =
        banco ? letraposicao(w, jogador)
              : std::string(codigo >= 1 && codigo <= 25 ? siglasposicao[codigo] : "");
    const bool amarelo = !banco && improvisado(w, jogador, codigo);
    l.markup = std::string("<P align=\"center\"><shad><B>") + (amarelo ? kAmarelo : "") +
               escapamarkup(nomecamisa(w, jogador, largura)) + "</shad></B><BR><shad>" + segunda +
               " (" + std::to_string(j.energia) + "%)</shad>" + (amarelo ? "</font>" : "") + "</P>";
    if (amarelo) l.dica = letraposicao(w, jogador) + " improvisado como " + segunda;
    return l;
}

// --------------------------------------------------------------- drops --

bool soltanacamisa(const World& w, EscalacaoTela& e, int jogador, int vaga) {
    // Refuses a bad slot, a player not in the list and one who is blocked or unavailable.
    // Otherwise the player leaves his old slot before he takes the new one, so he does not stand
    // in both.
    if (vaga < 1 || vaga > 18) return false;
    const int linha = linhadojogador(e, jogador);
    if (linha < 0 || e.lista[linha].estado > kReserva) return false;
    const int s = vagadojogador(e, jogador);
    if (s > 0 && s != vaga) {
        e.vagas[s].jogador = -1;
        if (s == 1) e.camisagoleiro = false;
    }
    const int q = e.vagas[vaga].jogador;
    // A shirt dropped on its own slot changes nothing and gives false.
    if (q == jogador) return s > 0 && s != vaga;
    // The player who stood there becomes free; he does not move to the slot the newcomer left.
    // trocacamisas is the one that exchanges two players.
    if (q > 0) mudaestado(w, e, q, kLivre);
    e.vagas[vaga].jogador = jogador;
    mudaestado(w, e, jogador, vaga <= 11 ? kTitular : kReserva);
    return true;
}

bool trocacamisas(const World& w, EscalacaoTela& e, int a, int b) {
    if (a == b || a < 1 || a > 18 || b < 1 || b > 18) return false;
    // Only the players change places, the codes stay with the slots. Either slot may be empty. The
    // states are set again because a swap between field and bench turns a starter into a reserve.
    std::swap(e.vagas[a].jogador, e.vagas[b].jogador);
    if (a == 1 || b == 1) e.camisagoleiro = false;
    for (int v : {a, b})
        if (e.vagas[v].jogador > 0)
            mudaestado(w, e, e.vagas[v].jogador, v <= 11 ? kTitular : kReserva);
    return true;
}

int movecamisa(EscalacaoTela& e, int vaga, int x, int y) {
    // Slot 1 cannot be moved and bench slots have no place on the field. A result of 0 means that
    // the slot kept its code.
    if (vaga < 2 || vaga > 11) return 0;
    const int c = zonadoponto(x, y);
    if (c > 0) e.vagas[vaga].codigo = c;
    return c;
}

// ---------------------------------------------------- automatic lineup --

bool escolheformacao(World& w, EscalacaoTela& e, int formacao, const char* arquivodebug) {
    // An unknown formation changes nothing and still gives true; otherwise the result is the one
    // escalacaoautomatica returns.
    if (formacao < 1 || formacao > 10) return true;
    posicionacamisas(e, formacao);
    e.camisagoleiro = false;
    const bool gravou = escalacaoautomatica(w, e.lista, e.vagas, formacao, arquivodebug);
    // escalacaoautomatica receives the list but not the icons, so they are brought up to date
    // here.
    atualizaicones(w, e, false);
    // The kept lineup follows every player placed, keep option or not.
    bool algum = false;
    for (int i = 1; i <= 18; ++i) algum = algum || e.vagas[i].jogador > 0;
    // Skipped when nobody was placed, so an empty result does not wipe the lineup kept earlier.
    if (algum) guardaescalacao(w, e.time, e.vagas);
    return gravou;
}

// -------------------------------------------------------- kept lineups --

void guardaescalacao(World& w, int time, const vaga_ (&vagas)[19]) {
    if (time < 0) return;
    // One record per club: an existing one is overwritten, empty slots included, and a missing one
    // is appended.
    auto it = std::find_if(w.escalacoessalvas.begin(), w.escalacoessalvas.end(),
                           [&](const escalacaoguardada_& g) { return g.time == time; });
    if (it == w.escalacoessalvas.end()) {
        escalacaoguardada_ g{};
        g.time = time;
        w.escalacoessalvas.push_back(g);
        // push_back may move the vector's storage, which makes the old iterator invalid, so it is
        // taken again.
        it = w.escalacoessalvas.end() - 1;
    }
    for (int i = 1; i <= 11; ++i) it->codigosvaga[i - 1] = vagas[i].codigo;
    for (int i = 1; i <= 18; ++i) it->jogadoresvaga[i - 1] = vagas[i].jogador;
}

void restauracamisas(World& w, EscalacaoTela& e) {
    auto it = std::find_if(w.escalacoessalvas.begin(), w.escalacoessalvas.end(),
                           [&](const escalacaoguardada_& g) { return g.time == e.time; });
    if (it == w.escalacoessalvas.end()) return;
    escalacaoguardada_& g = *it;
    e.camisagoleiro = true;
    // Players who left the club, cannot play today, or (in a damaged save)
    // stand in two slots leave their slot empty.
    for (int i = 0; i < 18; ++i) {
        // A reference into the World: clearing p also removes the player from the kept record, not
        // just from the screen.
        int& p = g.jogadoresvaga[i];
        if (p <= 0) continue;
        const int linha = linhadojogador(e, p);
        bool repetido = false;
        // The first of two equal entries wins: with player 25 in slots 3 and 7, slot 3 keeps him
        // and slot 7 becomes empty.
        for (int k = 0; k < i; ++k) repetido = repetido || g.jogadoresvaga[k] == p;
        // The order of the tests matters: the player is checked before his club is read, and the
        // row before its state is read.
        if (!w.jogadorValido(p) || w.jogadores[p].time != e.time || linha < 0 ||
            e.lista[linha].estado > kReserva || repetido)
            p = 0;
    }
    for (int i = 1; i <= 11; ++i)
        if (g.codigosvaga[i - 1] >= 1 && g.codigosvaga[i - 1] <= 25)
            e.vagas[i].codigo = g.codigosvaga[i - 1];
    // Overwrites the slots without freeing whoever stood there, so the list should be freshly
    // filled, as abreescalacao does.
    for (int i = 1; i <= 18; ++i) {
        e.vagas[i].jogador = g.jogadoresvaga[i - 1];
        if (e.vagas[i].jogador > 0)
            mudaestado(w, e, e.vagas[i].jogador, i <= 11 ? kTitular : kReserva);
    }
    // Covers all rows, so the 58 a national team's rows start with gives way to icons with the
    // shirt number.
    atualizaicones(w, e, true);
}

void defineopcaoescalacao(World& w, bool manter) {
    // Set in the World for the running game and written to the settings file as well; the two must
    // agree.
    w.geral.manterescalacao = manter ? 1 : 0;
    gravarini("opcoes", "opescalacao", manter ? "1" : "0");
}

// ------------------------------------------------------------ settings --

void defineestilo(World& w, int time, int estilo) {
    // A value out of range or an unknown club is ignored and the old setting stays; the setters
    // below work the same way.
    if (w.timeValido(time) && estilo >= 0 && estilo <= 2) w.times[time].estilo = estilo;
}
void definemarcacao(World& w, int time, int marcacao) {
    if (w.timeValido(time) && marcacao >= 0 && marcacao <= 2) w.times[time].marcacao = marcacao;
}
void defineataque(World& w, int time, int ataque) {
    if (w.timeValido(time) && ataque >= 0 && ataque <= 1) w.times[time].ataque = ataque;
}
void definecapitao(World& w, int time, int jogador) {
    if (w.timeValido(time) && w.jogadorValido(jogador)) w.times[time].capitao = jogador;
}
void definebatedor(World& w, int time, int jogador) {
    if (w.timeValido(time) && w.jogadorValido(jogador)) w.times[time].batedor = jogador;
}

// -------------------------------------------------------------- commit --

bool confirmaescalacao(World& w, EscalacaoTela& e) {
    const int k = e.time;
    if (!w.timeValido(k)) return false;
    // Done before the eleven are checked, so an incomplete lineup is kept even when the commit is
    // refused.
    if (w.geral.manterescalacao) guardaescalacao(w, k, e.vagas);
    // All eleven are checked before any player or lineup row is changed, so a refusal leaves no
    // half-written row.
    for (int i = 1; i <= 11; ++i)
        if (e.vagas[i].jogador <= 0 || !w.jogadorValido(e.vagas[i].jogador)) return false;

    // Clears the marks of the whole squad so that nobody stays marked from an earlier lineup.
    // Clearing recemchegado is what lets a new arrival be picked the next time the list is filled.
    for (const linhaelenco_& l : e.lista) {
        jogador_& j = w.jogadores[l.jogador];
        j.emcampo = 0;
        j.titular = 0;
        j.recemchegado = 0;
    }
    // Each commit appends a new row and points the club at it; earlier rows stay in place, so
    // their indexes remain valid.
    w.escalacoes.push_back(escalacao_{});
    const int linha = static_cast<int>(w.escalacoes.size()) - 1;
    // Set before the slots are filled, because colocatitular is given the club and not the row
    // number.
    w.times[k].escalacao = linha;

    // The screen's goalkeeper is the row's slot 11; its slots 2..11 are the
    // row's 1..10.
    for (int i = 1; i <= 11; ++i) {
        // Screen slot 1 becomes row slot 11, stored at posicoes[10]; screen slot 2 becomes row
        // slot 1, stored at posicoes[0].
        const int vaga = i == 1 ? 11 : i - 1;
        const int p = e.vagas[i].jogador;
        w.escalacoes[linha].posicoes[vaga - 1] = e.vagas[i].codigo;
        colocatitular(w, k, p, vaga);
        jogador_& j = w.jogadores[p];
        // Fielding a player with energy below 15 sets his morale to 1, marks him tired and sends
        // the club a message. National teams and players with first characteristic 12 are exempt.
        if (!e.selecao && j.energia < 15 && j.caract1 != 12) {
            j.moral = 1;
            j.cansado = 1;
            addmensagem(w, k, 2, 6, p, 0, 0);
        }
    }
    // Counts separately from the slot so that the reserves are packed without gaps: players in
    // slots 12 and 15 go to reservas[0] and reservas[1].
    int banco = 0;
    for (int i = 12; i <= 18; ++i) {
        const int p = e.vagas[i].jogador;
        if (p <= 0 || !w.jogadorValido(p)) continue;
        w.jogadores[p].emcampo = 0;
        w.jogadores[p].titular = 2;
        w.escalacoes[linha].reservas[banco++] = p;
    }
    contadisponiveis(w, k);
    // Must follow both loops, since the strengths are worked out for a row that has to hold its
    // players already.
    forcasetores(w, linha);
    w.loteatual = 0;
    return true;
}

void voltaescalacao(World& w, const EscalacaoTela& e) {
    // Saves the slots as they stand, complete or not, and leaves the players and the day's lineup
    // rows alone.
    if (w.geral.manterescalacao) guardaescalacao(w, e.time, e.vagas);
}

}  // namespace vz
