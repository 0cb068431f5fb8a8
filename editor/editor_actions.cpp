/*
 * Carries out the editor's changes to clubs, national teams and their players, held as rows in
 * Editor. Actions check their input, then go through mudaclube or mudaselecao, which apply a
 * lambda to a copy of the row and hand the result to gravaclube or gravaselecao; adding and
 * deleting a club manage the rows and files themselves. Slots are numbered from 1 outside and from
 * 0 in the arrays. The club vectors in Editor are parallel, so one club index must mean the same
 * club in each of them.
 */
#include "editor/editor_actions.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "shell/case_compare.h"
#include "shell/cp1252.h"
#include "shell/disk.h"
#include "shell/name_tables.h"

namespace vz::editor {

namespace {

// Field captions named by the refusals of typed texts.
constexpr std::string_view kCampoNome = "Nome";
constexpr std::string_view kCampoNomeCompleto = "Nome completo";
constexpr std::string_view kCampoNomeAbreviado = "Nome abreviado";
constexpr std::string_view kCampoTecnico = "Técnico";
constexpr std::string_view kCampoEstadio = "Estádio";
constexpr std::string_view kCampoArquivo = "Nome do arquivo";
constexpr std::string_view kCampoFigura = "Nome da figura";
constexpr std::string_view kMsgNomeReservado =
    "\"nomeø\" marca uma vaga vazia e não pode ser nome de jogador";
constexpr std::string_view kMsgChaveInvalida =
    "Nome do arquivo inválido: não use barras nem caracteres de controle";
constexpr std::string_view kMsgSemPais = "Escolha o país da seleção";
constexpr std::string_view kMsgSemSlot = "Jogador inexistente";

// Limits handed to validatexto before a text is stored with setUtf8. This one must agree with the
// FixedString<35> used in validanomejogador.
constexpr int kCapNomeJogador = 35;
constexpr int kCapNomeClube = 25;
constexpr int kCapEstadio = 30;
constexpr int kCapChave = 25;
constexpr int kCapTecnicoSelecao = 30;
constexpr int kCapSimbolo = 30;

// Slots count from 1, so slot - 1 is in range for the arrays once this has passed.
bool slotvalido(Elenco e, int slot) { return slot >= 1 && slot <= slotsde(e); }

// The slot is a row of the squad list (the rows the screen acts on).
bool slotlistado(const Editor& ed, Elenco e, int slot) {
    // The existence test comes first because the lines below index ed by e.indice and the arrays
    // by slot - 1.
    if (!elencoexiste(ed, e) || !slotvalido(e, slot)) return false;
    const int k = slot - 1;
    if (e.selecao) {
        const arqselecao_& s = ed.arqselecoes[e.indice];
        return temjogador(s.nomes[k]) && s.posicao[k] >= 0 && s.posicao[k] <= 4;
    }
    const arqelenco_& c = ed.arqelencos[e.indice];
    // A club row is ruled out by the vacancy marker, not by an empty name, whereas a national team
    // row needs temjogador to hold.
    return !vagamarcada(c.nomes[k]) && c.posicao[k] <= 4;
}

// A typed player name, as it will be stored.
std::string validanomejogador(const std::string& nome) {
    // The length check runs before the text goes into the 35-character field. The reserved name is
    // then tested on the converted value, because vagamarcada works on the stored form.
    std::string m = validatexto(nome, kCapNomeJogador, kCampoNome);
    if (!m.empty()) return m;
    FixedString<35> f;
    f.setUtf8(nome);
    if (vagamarcada(f)) return std::string(kMsgNomeReservado);
    return {};
}

// Writes the squad after `muda` changed a copy of it.
template <class Muda>
Resultado mudaclube(Editor& ed, int clube, Muda muda) {
    if (!clubevalido(ed, clube)) return Resultado::erro("Time inexistente");
    // The lambda works on copies, so the rows in ed are untouched until gravaclube is called with
    // the finished result.
    arqtime_ cab = ed.arqtimes[clube];
    arqelenco_ el = ed.arqelencos[clube];
    muda(cab, el);
    return gravaclube(ed, clube, cab, el);
}

template <class Muda>
Resultado mudaselecao(Editor& ed, int pais, Muda muda) {
    // Only the index range is checked, not whether the team is listed: adicionaselecao relies on
    // this to fill the entry of a country that has no team yet.
    if (pais < 0 || pais > kUltimoPais) return Resultado::erro("Seleção inexistente");
    arqselecao_ s = ed.arqselecoes[pais];
    muda(s);
    return gravaselecao(ed, pais, s);
}

}  // namespace

// --- characteristics ----------------------------------------------------------

int primeiracaract(int posicao) { return posicao == 0 ? 0 : 4; }
// Position 0 owns codes 0 to 3; the other positions share codes 4 to 13.
int numcaract(int posicao) { return posicao == 0 ? 4 : 10; }

// Turns a list row into a stored code. Position 2 with row 3 gives 4 + 3 = 7; a row outside the
// group counts as row 0, so position 0 with row 6 gives 0.
int codigocaract(int posicao, int indice) {
    if (indice < 0 || indice >= numcaract(posicao)) indice = 0;
    return primeiracaract(posicao) + indice;
}

// The inverse of codigocaract: code 7 is row 3 for position 2, but -1 for position 0, whose group
// ends at code 3.
int indicecaract(int posicao, int codigo) {
    int i = codigo - primeiracaract(posicao);
    return (i >= 0 && i < numcaract(posicao)) ? i : -1;
}

// Keeps a code that belongs to the position's group and replaces a foreign one with the group's
// first: code 2 stays 2 for position 0 and becomes 4 for position 3.
int caractdogrupo(int posicao, int codigo) {
    return indicecaract(posicao, codigo) >= 0 ? codigo : primeiracaract(posicao);
}

// The items follow code order, so an item's place in the list is the row that codigocaract and
// indicecaract use. The first list is labelled F1, F2 and so on, the second from 0; for a position
// other than 0 they end at F10 and 9.
std::vector<std::string> itenscaract(int posicao, bool primeira) {
    std::vector<std::string> itens;
    for (int k = 0; k < numcaract(posicao); ++k) {
        std::string tecla = primeira ? "F" + std::to_string(k + 1) : std::to_string(k);
        itens.push_back(tecla + " - " + std::string(caracteristicas[primeiracaract(posicao) + k]));
    }
    return itens;
}

// --- squad ------------------------------------------------------------------

bool podeadicionarjogador(const Editor& ed, Elenco e) {
    // The limit is on listed rows, not on vacant slots, so adicionajogador still has to search for
    // a slot after this returns true.
    return elencoexiste(ed, e) && static_cast<int>(listaelenco(ed, e).size()) < kMaxLinhasElenco;
}

Resultado alternatitular(Editor& ed, Elenco e, int slot) {
    if (!slotlistado(ed, e, slot)) return Resultado::erro(std::string(kMsgSemSlot));
    const int k = slot - 1;
    // Counted before the change. Taking a starter out is not limited; only making a new one needs
    // n below kMaxTitulares.
    const int n = contatitulares(listaelenco(ed, e));
    if (e.selecao) {
        return mudaselecao(ed, e.indice, [&](arqselecao_& s) {
            if (s.titular[k] == 1)
                s.titular[k] = 0;
            else if (n < kMaxTitulares)
                s.titular[k] = 1;
        });
    }
    const uint8_t atual = ed.arqelencos[e.indice].titular[k];
    if (atual == 0 && n >= kMaxTitulares) return {};  // a 12th starter: nothing changes
    return mudaclube(ed, e.indice,
                     [&](arqtime_&, arqelenco_& el) { el.titular[k] = atual == 0 ? 1 : 0; });
}

// Deleting only writes the vacancy marker over the name. The slot's other values stay behind until
// the next player overwrites them, which is why adicionajogador and transferejogador also reset
// titular.
Resultado excluijogador(Editor& ed, Elenco e, int slot) {
    if (!slotlistado(ed, e, slot)) return Resultado::erro(std::string(kMsgSemSlot));
    // The length is given explicitly, so the view doesn't depend on a terminator after the bytes.
    const std::string_view vazio(reinterpret_cast<const char*>(kNomeVazio), 5);
    if (e.selecao)
        return mudaselecao(ed, e.indice, [&](arqselecao_& s) { s.nomes[slot - 1].set(vazio); });
    return mudaclube(ed, e.indice,
                     [&](arqtime_&, arqelenco_& el) { el.nomes[slot - 1].set(vazio); });
}

Resultado envelhecejogador(Editor& ed, int clube, int slot) {
    if (!slotlistado(ed, elencoclube(clube), slot))
        return Resultado::erro(std::string(kMsgSemSlot));
    return mudaclube(ed, clube, [&](arqtime_&, arqelenco_& el) {
        uint8_t& idade = el.idade[slot - 1];
        // At kIdadeMaxima the age stays put and the call goes on to save as usual, without an
        // error.
        if (idade < kIdadeMaxima) ++idade;
    });
}

Resultado mudalado(Editor& ed, int clube, int slot, int lado) {
    if (!slotlistado(ed, elencoclube(clube), slot))
        return Resultado::erro(std::string(kMsgSemSlot));
    // Only 1 is kept as 1; another value is stored as 0.
    return mudaclube(ed, clube,
                     [&](arqtime_&, arqelenco_& el) { el.lado[slot - 1] = lado == 1 ? 1 : 0; });
}

DadosJogador dadosjogador(const Editor& ed, Elenco e, int slot) {
    DadosJogador d;
    // Only the slot number is checked, not slotlistado, so a vacant slot can be read too. A bad
    // team or slot gives the default DadosJogador.
    if (!elencoexiste(ed, e) || !slotvalido(e, slot)) return d;
    const int k = slot - 1;
    if (e.selecao) {
        const arqselecao_& s = ed.arqselecoes[e.indice];
        d.nome = s.nomes[k].utf8();
        d.posicao = s.posicao[k];
        d.idade = s.idade[k];
        d.idolo = s.idolo[k] != 0;
        d.caract1 = s.caract1[k];
        d.caract2 = s.caract2[k];
        d.lado = s.lado[k];
        // A national team row has its nationality implied by the team, so the team's index is
        // reported here.
        d.nacionalidade = e.indice;
    } else {
        const arqelenco_& c = ed.arqelencos[e.indice];
        d.nome = c.nomes[k].utf8();
        d.posicao = c.posicao[k];
        d.idade = c.idade[k];
        d.idolo = c.idolo[k] != 0;
        d.caract1 = c.caract1[k];
        d.caract2 = c.caract2[k];
        d.lado = c.lado[k];
        d.nacionalidade = c.nacionalidade[k];
    }
    return d;
}

namespace {
// The dialog's values as they are stored: position 0..4, age 16..42, the
// characteristics within the position's group, foot 0 or 1.
DadosJogador normaliza(DadosJogador d) {
    // The position must be clamped before the characteristics, since their group depends on it.
    // Position 7 with caract1 2 becomes position 4, and 2, being outside codes 4 to 13, then
    // becomes 4.
    d.posicao = std::clamp(d.posicao, 0, 4);
    d.idade = std::clamp(d.idade, kIdadeMinima, kIdadeMaxima);
    d.caract1 = caractdogrupo(d.posicao, d.caract1);
    d.caract2 = caractdogrupo(d.posicao, d.caract2);
    d.lado = d.lado == 1 ? 1 : 0;
    return d;
}

// One template serves both squad types, which use the same names for these fields. It leaves out
// titular and nacionalidade: the first is up to the caller, the second is set for clubs only.
template <class Slots>
void gravaslot(Slots& s, int k, const DadosJogador& d, bool comnome) {
    // Without comnome the stored name is left as it is; editajogador uses this when the typed name
    // is empty.
    if (comnome) s.nomes[k].setUtf8(d.nome);
    s.posicao[k] = d.posicao;
    s.caract1[k] = d.caract1;
    s.caract2[k] = d.caract2;
    s.lado[k] = static_cast<uint8_t>(d.lado);
    s.idade[k] = d.idade;
    s.idolo[k] = d.idolo ? 1 : 0;
}
}  // namespace

Resultado adicionajogador(Editor& ed, Elenco e, const DadosJogador& dados, int* slot) {
    // Set first, so a refusal or a failed save leaves the caller with -1 rather than an old slot
    // number.
    if (slot) *slot = -1;
    if (dados.nome.empty()) return Resultado::erro(std::string(kMsgNomeJogadorVazio));
    if (std::string m = validanomejogador(dados.nome); !m.empty()) return Resultado::erro(m);
    if (!elencoexiste(ed, e)) return Resultado::erro("Time inexistente");
    if (!podeadicionarjogador(ed, e)) return Resultado::erro(std::string(kMsgElencoCheio));
    const DadosJogador d = normaliza(dados);
    if (e.selecao) {
        const arqselecao_& s = ed.arqselecoes[e.indice];
        int k = 0;
        while (k < kSlotsSelecao && temjogador(s.nomes[k])) ++k;
        // No error is reported here; the caller can tell that nobody was added because *slot is
        // still -1.
        if (k == kSlotsSelecao) return {};
        Resultado r = mudaselecao(ed, e.indice, [&](arqselecao_& n) {
            gravaslot(n, k, d, true);
            // Clears the starter flag that a deleted player may have left in this slot.
            n.titular[k] = 0;
        });
        if (r.ok && slot) *slot = k + 1;
        return r;
    }
    const arqelenco_& c = ed.arqelencos[e.indice];
    int k = 0;
    while (k < kSlotsClube && !vagamarcada(c.nomes[k])) ++k;
    if (k == kSlotsClube) return {};  // free slots with empty names are not free for a club
    Resultado r = mudaclube(ed, e.indice, [&](arqtime_&, arqelenco_& n) {
        gravaslot(n, k, d, true);
        n.titular[k] = 0;
        n.nacionalidade[k] =
            static_cast<uint8_t>(paisexiste(d.nacionalidade) ? d.nacionalidade : 0);
    });
    if (r.ok) {
        // Read back from the saved row rather than from d, so an unknown country is remembered as
        // the 0 that was stored in its place.
        ed.ultimanacionalidade = ed.arqelencos[e.indice].nacionalidade[k];
        if (slot) *slot = k + 1;
    }
    return r;
}

Resultado editajogador(Editor& ed, Elenco e, int slot, const DadosJogador& dados) {
    if (!slotlistado(ed, e, slot)) return Resultado::erro(std::string(kMsgSemSlot));
    // An empty name is not an error when editing: it means the name stays, so only a typed one is
    // validated.
    if (!dados.nome.empty())
        if (std::string m = validanomejogador(dados.nome); !m.empty()) return Resultado::erro(m);
    const DadosJogador d = normaliza(dados);
    const int k = slot - 1;
    const bool comnome = !dados.nome.empty();
    if (e.selecao)
        return mudaselecao(ed, e.indice, [&](arqselecao_& s) { gravaslot(s, k, d, comnome); });
    return mudaclube(ed, e.indice, [&](arqtime_&, arqelenco_& el) {
        gravaslot(el, k, d, comnome);
        // An unknown country leaves the stored nationality alone, unlike adicionajogador, which
        // falls back to 0.
        if (paisexiste(d.nacionalidade))
            el.nacionalidade[k] = static_cast<uint8_t>(d.nacionalidade);
    });
}

// --- clubs ---------------------------------------------------------------------

DadosClube dadosclube(const Editor& ed, int clube) {
    DadosClube d;
    if (!clubevalido(ed, clube)) return d;
    const arqtime_& t = ed.arqtimes[clube];
    d.nome = t.nome.utf8();
    d.nomecurto = t.nomecurto.utf8();
    d.tecnico = t.tecnico.utf8();
    d.estadio = t.estadio.utf8();
    d.nivel = t.nivel;
    d.reputacao = t.reputacao;
    d.pais = t.pais;
    // A stored state above kUltimoEstado is shown as -1. adicionaclube turns -1 back into
    // kSemEstado, and editaclube ignores it.
    d.estado = t.estado <= kUltimoEstado ? t.estado : -1;
    d.cor1 = t.cor1;
    d.cor2 = t.cor2;
    d.imagem = t.imagem.utf8();
    d.arquivo = t.arquivo.utf8();
    return d;
}

namespace {
// A key some club file already uses: the files of the folder and the clubs
// of this run, letters in any case (as Windows would see them).
bool chaveemuso(const Editor& ed, const std::string& chave) {
    // The folder's names carry four more characters than the key. A six-character key is compared
    // only with names of ten, so a longer name that merely starts with the key doesn't match.
    for (const std::string& nome : listaclubes(ed.pastateams))
        if (nome.size() == chave.size() + 4 && igualsemcaixa(nome.substr(0, chave.size()), chave))
            return true;
    // Rows of deleted clubs are skipped, so a key becomes available again after excluiclube.
    for (size_t i = 0; i < ed.arqtimes.size(); ++i)
        if (!ed.excluidos[i] && igualsemcaixa(ed.arqtimes[i].arquivo.utf8(), chave)) return true;
    return false;
}
}  // namespace

Resultado adicionaclube(Editor& ed, const DadosClube& d, int* novo) {
    if (novo) *novo = -1;
    if (d.nome.empty()) return Resultado::erro(std::string(kMsgNomeCompleto));
    if (d.nomecurto.empty()) return Resultado::erro(std::string(kMsgNomeAbreviado));
    if (d.tecnico.empty()) return Resultado::erro(std::string(kMsgTecnico));
    if (d.estadio.empty()) return Resultado::erro(std::string(kMsgEstadio));
    if (d.arquivo.empty()) return Resultado::erro(std::string(kMsgArquivo));
    // The first entry spells out std::tuple so that the list's type can be deduced from it. The
    // picture name is checked here as well, although it may be empty.
    for (auto [texto, cap, campo] : {std::tuple{&d.nome, kCapNomeClube, kCampoNomeCompleto},
                                     {&d.nomecurto, kCapNomeClube, kCampoNomeAbreviado},
                                     {&d.tecnico, kCapNomeClube, kCampoTecnico},
                                     {&d.estadio, kCapEstadio, kCampoEstadio},
                                     {&d.arquivo, kCapChave, kCampoArquivo},
                                     {&d.imagem, kCapNomeClube, kCampoFigura}})
        if (std::string m = validatexto(*texto, cap, campo); !m.empty()) return Resultado::erro(m);
    // The key becomes part of a file name, so it is checked as one, and then against the keys in
    // use, before a row is built.
    if (!disk::nomeseguro(d.arquivo)) return Resultado::erro(std::string(kMsgChaveInvalida));
    if (chaveemuso(ed, d.arquivo)) return Resultado::erro(std::string(kMsgArquivoExiste));

    arqtime_ t{};
    t.arquivo.setUtf8(d.arquivo);
    t.marca = kMarcaFormato;
    t.nomecurto.setUtf8(d.nomecurto);
    t.nome.setUtf8(d.nome);
    t.tecnico.setUtf8(d.tecnico);
    t.estadio.setUtf8(d.estadio);
    t.pais = static_cast<uint8_t>(paisexiste(d.pais) ? d.pais : kPaisBrasil);
    // Out-of-range numbers are pulled to the nearest limit instead of refused: a level of 30 is
    // stored as 26.
    t.nivel = static_cast<uint8_t>(std::clamp(d.nivel, 0, 26));
    t.cor1 = d.cor1;
    t.cor2 = d.cor2;
    t.estado =
        (d.estado >= 0 && d.estado <= kUltimoEstado) ? static_cast<uint8_t>(d.estado) : kSemEstado;
    t.reputacao = std::clamp(d.reputacao, 0, 5);
    t.imagem.setUtf8(d.imagem);
    arqelenco_ el{};
    const std::string_view vazio(reinterpret_cast<const char*>(kNomeVazio), 5);
    // A zeroed name would not do: adicionajogador and transferejogador look for the marker to find
    // a club's free slot, so the new club must start with it in each one.
    for (auto& nome : el.nomes) nome.set(vazio);

    // The row exists only once its file does.
    ed.arqtimes.push_back(t);
    // The four vectors grow together, keeping the new club at the same index in each. This must
    // precede gravaclube, which is given that index.
    ed.arqelencos.push_back(el);
    ed.arquivostimes.emplace_back();
    ed.excluidos.push_back(0);
    const int n = static_cast<int>(ed.arqtimes.size()) - 1;
    Resultado r = gravaclube(ed, n, t, el);
    // A failed save removes the new last entry from the four vectors, so they keep equal lengths
    // and no club is left without its file.
    if (!r.ok) {
        ed.arqtimes.pop_back();
        ed.arqelencos.pop_back();
        ed.arquivostimes.pop_back();
        ed.excluidos.pop_back();
        return r;
    }
    ed.timeeditado = n;
    if (novo) *novo = n;
    return r;
}

// An absent value means no change, and so does an empty text. Unknown countries and states are
// ignored, while level and reputation are clamped.
Resultado editaclube(Editor& ed, int clube, const EdicaoClube& p) {
    if (!clubevalido(ed, clube)) return Resultado::erro("Time inexistente");
    // The table holds pointers to optionals, hence the double dereference. Empty texts are skipped
    // because the lambda below won't store them either.
    for (auto [texto, cap, campo] : {std::tuple{&p.nome, kCapNomeClube, kCampoNomeCompleto},
                                     {&p.nomecurto, kCapNomeClube, kCampoNomeAbreviado},
                                     {&p.tecnico, kCapNomeClube, kCampoTecnico},
                                     {&p.estadio, kCapEstadio, kCampoEstadio}})
        if (*texto && !(*texto)->empty())
            if (std::string m = validatexto(**texto, cap, campo); !m.empty())
                return Resultado::erro(m);
    return mudaclube(ed, clube, [&](arqtime_& t, arqelenco_&) {
        auto texto = [](auto& campo, const std::optional<std::string>& v) {
            if (v && !v->empty()) campo.setUtf8(*v);
        };
        texto(t.nome, p.nome);
        texto(t.nomecurto, p.nomecurto);
        texto(t.tecnico, p.tecnico);
        if (p.nivel) t.nivel = static_cast<uint8_t>(std::clamp(*p.nivel, 0, 26));
        texto(t.estadio, p.estadio);
        if (p.pais && paisexiste(*p.pais)) t.pais = static_cast<uint8_t>(*p.pais);
        if (p.cor1) t.cor1 = *p.cor1;
        if (p.cor2) t.cor2 = *p.cor2;
        if (p.estado && *p.estado >= 0 && *p.estado <= kUltimoEstado)
            t.estado = static_cast<uint8_t>(*p.estado);
        if (p.reputacao) t.reputacao = std::clamp(*p.reputacao, 0, 5);
    });
}

std::string perguntaexclusao(const Editor& ed, int clube) {
    // An unknown club gives an empty name, so the question can still be built without indexing ed.
    std::string nome = clubevalido(ed, clube) ? ed.arqtimes[clube].nomecurto.utf8() : "";
    return "Quer mesmo excluir o time " + nome +
           ". Campeonatos podem deixar de funcionar corretamente por isso.";
}

Resultado excluiclube(Editor& ed, int clube) {
    if (!clubelistado(ed, clube)) return Resultado::erro("Time inexistente");
    const std::string& arquivo = ed.arquivostimes[clube];
    // A club shipped with the game stays: the game would read it again.
    if (!arquivo.empty() && ed.pastateams.dojogo(arquivo))
        return Resultado::erro("O time " + ed.arqtimes[clube].nomecurto.utf8() +
                               " vem com o jogo e não pode ser excluído.");
    // A club with no file name has nothing to erase on disk and is only marked as deleted.
    if (!arquivo.empty()) {
        const std::string caminho = disk::junta(ed.pastateams.gravacao(), arquivo);
        // A failed remove counts as an error only if the file is still there; one that had already
        // gone doesn't block the deletion.
        if (std::remove(caminho.c_str()) != 0 && disk::existe(caminho))
            return Resultado::erro("Não foi possível apagar o arquivo " + arquivo);
    }
    // Marked only after the file is dealt with. The row is flagged rather than erased from the
    // vectors, because erasing it would shift the index of each club after it.
    ed.excluidos[clube] = 1;
    ed.arquivostimes[clube].clear();
    return {};
}

// --- pictures -------------------------------------------------------------------

std::vector<std::string> listafiguras(const PastasDados& pasta) {
    std::vector<std::string> nomes;
    for (const char* ext : {".gif", ".bmp", ".png"}) {
        auto v = listapastas(pasta, ext);
        nomes.insert(nomes.end(), v.begin(), v.end());
    }
    // The names were collected one extension at a time, so they are sorted again to mix the three
    // kinds.
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

std::string nomefigura(const std::string& arquivo) {
    std::string nome = arquivo;
    for (const char* ext : {".png", ".gif", ".bmp"}) {
        // Removes the extension wherever it occurs, searching from the start after each cut.
        // "a.png.gif" becomes "a", and so does "a.p.pngng", whose first cut leaves "a.png". The
        // match is case-sensitive.
        for (size_t i; (i = nome.find(ext)) != std::string::npos;) nome.erase(i, 4);
    }
    return nome;
}

std::string validafigura(const std::string& nome, int capacidade) {
    std::string m = validatexto(nome, capacidade, kCampoFigura);
    if (!m.empty()) return m;
    // An empty name passes, which lets escolheescudo and escolhesimbolo clear the picture.
    if (!nome.empty() && !disk::nomeseguro(nome))
        return std::string(kCampoFigura) + ": nome inválido";
    return {};
}

Resultado escolheescudo(Editor& ed, int clube, const std::string& nome) {
    if (std::string m = validafigura(nome, kCapNomeClube); !m.empty()) return Resultado::erro(m);
    return mudaclube(ed, clube, [&](arqtime_& t, arqelenco_&) { t.imagem.setUtf8(nome); });
}

Resultado escolhesimbolo(Editor& ed, int pais, const std::string& nome) {
    if (std::string m = validafigura(nome, kCapSimbolo); !m.empty()) return Resultado::erro(m);
    return mudaselecao(ed, pais, [&](arqselecao_& s) { s.imagem.setUtf8(nome); });
}

// --- national teams -----------------------------------------------------------

DadosSelecao dadosselecao(const Editor& ed, int pais) {
    DadosSelecao d;
    // For a bad index the default DadosSelecao is returned, with its pais not set from the
    // argument.
    if (pais < 0 || pais > kUltimoPais) return d;
    const arqselecao_& s = ed.arqselecoes[pais];
    d.pais = pais;
    d.nivel = s.nivel;
    d.tecnico = s.tecnico.utf8();
    d.imagem = s.imagem.utf8();
    d.cor1 = s.cor1;
    d.cor2 = s.cor2;
    return d;
}

bool checkapais(const Editor& ed, int pais) { return selecaolistada(ed, pais); }

Resultado adicionaselecao(Editor& ed, const DadosSelecao& d) {
    if (!paisexiste(d.pais)) return Resultado::erro(std::string(kMsgSemPais));
    if (checkapais(ed, d.pais)) return Resultado::erro(std::string(kMsgSelecaoExiste));
    if (d.tecnico.empty()) return Resultado::erro(std::string(kMsgTecnicoSelecao));
    if (std::string m = validatexto(d.tecnico, kCapTecnicoSelecao, kCampoTecnico); !m.empty())
        return Resultado::erro(m);
    if (std::string m = validafigura(d.imagem, kCapSimbolo); !m.empty()) return Resultado::erro(m);
    // The entry for the country already exists in arqselecoes, so adding a team fills in its
    // header fields; the player slots are not touched here.
    return mudaselecao(ed, d.pais, [&](arqselecao_& s) {
        s.tecnico.setUtf8(d.tecnico);
        s.pais = d.pais;
        s.cor1 = d.cor1;
        s.cor2 = d.cor2;
        // A new team is given a level from 1 to 25: 0 becomes 1 and 30 becomes 25. editaselecao
        // instead stores 0 for a level outside that range.
        s.nivel = std::clamp(d.nivel, 1, 25);
        s.imagem.setUtf8(d.imagem);
    });
}

Resultado editaselecao(Editor& ed, int pais, const DadosSelecao& d) {
    if (!paisexiste(pais)) return Resultado::erro("Seleção inexistente");
    if (d.tecnico.empty()) return Resultado::erro(std::string(kMsgTecnicoSelecao));
    if (std::string m = validatexto(d.tecnico, kCapTecnicoSelecao, kCampoTecnico); !m.empty())
        return Resultado::erro(m);
    // The team is chosen by the pais argument; d.pais and d.imagem are not used. The picture is
    // changed through escolhesimbolo.
    return mudaselecao(ed, pais, [&](arqselecao_& s) {
        s.tecnico.setUtf8(d.tecnico);
        s.cor1 = d.cor1;
        s.cor2 = d.cor2;
        // The level list's entry + 1: 0 when a level the list cannot show
        // was left without a choice.
        s.nivel = d.nivel >= 1 && d.nivel <= 25 ? d.nivel : 0;
    });
}

// --- moves ------------------------------------------------------------------------

bool podetransferir(const Editor& ed, int destino) {
    // This compares the player count with the number of slots; transferejogador must still find a
    // slot that carries the marker.
    return clubelistado(ed, destino) && contajogadores(ed.arqelencos[destino]) < kSlotsClube;
}

Resultado transferejogador(Editor& ed, int slot, int origem, int destino) {
    if (!clubelistado(ed, origem) || !slotvalido(elencoclube(origem), slot) ||
        !temjogador(ed.arqelencos[origem].nomes[slot - 1]))
        return Resultado::erro(std::string(kMsgSemSlot));
    if (!podetransferir(ed, destino)) return Resultado::erro("Time inexistente ou cheio");
    const arqelenco_& alvo = ed.arqelencos[destino];
    int k = 0;
    while (k < kSlotsClube && !vagamarcada(alvo.nomes[k])) ++k;
    if (k == kSlotsClube) return {};  // free slots with empty names take no one

    const int j = slot - 1;
    // Both squads are copied before the first save: chega reads the player from the old source
    // squad, and velhodestino is what gets written back if the second save fails.
    const arqelenco_ velhoorigem = ed.arqelencos[origem];
    const arqelenco_ velhodestino = ed.arqelencos[destino];
    const std::string_view vazio(reinterpret_cast<const char*>(kNomeVazio), 5);
    // Fills the target slot from the copied source squad. The player arrives as a non-starter,
    // whatever he was before.
    auto chega = [&](arqelenco_& n) {
        n.titular[k] = 0;
        n.nomes[k] = velhoorigem.nomes[j];
        n.posicao[k] = velhoorigem.posicao[j];
        n.caract1[k] = velhoorigem.caract1[j];
        n.caract2[k] = velhoorigem.caract2[j];
        n.idade[k] = velhoorigem.idade[j];
        n.nacionalidade[k] = velhoorigem.nacionalidade[j];
        n.idolo[k] = velhoorigem.idolo[j];
        n.lado[k] = velhoorigem.lado[j];
    };
    if (origem == destino) {
        // A move within the club: one write, the player in his new slot.
        return mudaclube(ed, origem, [&](arqtime_&, arqelenco_& n) {
            // The player is copied to slot k before slot j is vacated; both changes go into the
            // same copy of the squad.
            chega(n);
            n.nomes[j].set(vazio);
        });
    }
    // The target is saved first, so a failure here leaves the player where he was and there is
    // nothing to undo.
    Resultado r = mudaclube(ed, destino, [&](arqtime_&, arqelenco_& n) { chega(n); });
    if (!r.ok) return r;
    Resultado s = mudaclube(ed, origem, [&](arqtime_&, arqelenco_& n) { n.nomes[j].set(vazio); });
    if (!s.ok) {
        // The player must not end up in both clubs: the target gets its old squad back.
        Resultado volta = gravaclube(ed, destino, ed.arqtimes[destino], velhodestino);
        // If restoring the target fails too, its message is added on a new line, so the user sees
        // both failures.
        if (!volta.ok) s.mensagem += "\n" + volta.mensagem;
        return s;
    }
    // A successful save may also carry a message; those of the two clubs are joined, with a line
    // break only when both have text.
    if (!s.mensagem.empty()) r.mensagem += (r.mensagem.empty() ? "" : "\n") + s.mensagem;
    return r;
}

// Copies the player into the national team of his nationality; his club row is not changed. The
// result separates having no player or team, having no free slot, and a failed save.
Copia dragjogadorselecao(Editor& ed, int clube, int slot, std::string* mensagem) {
    if (!clubevalido(ed, clube) || !slotvalido(elencoclube(clube), slot) ||
        !temjogador(ed.arqelencos[clube].nomes[slot - 1]))
        return Copia::semselecao;
    const arqelenco_& c = ed.arqelencos[clube];
    const int j = slot - 1;
    const int nat = c.nacionalidade[j];
    // A national team without a coach counts as not created. paisexiste is tested first, before
    // nat is used as an index.
    if (!paisexiste(nat) || ed.arqselecoes[nat].tecnico.empty()) return Copia::semselecao;
    // Set before the search for a slot, so this team is the edited one even if it turns out to be
    // full or the save fails.
    ed.selecaoeditada = nat;
    // Free slots are counted in the slots themselves, never taken from the
    // stored player count.
    const arqselecao_& s = ed.arqselecoes[nat];
    int k = 0;
    while (k < kSlotsSelecao && temjogador(s.nomes[k])) ++k;
    if (k == kSlotsSelecao) return Copia::semvaga;
    // Nationality is not copied, because a national team's index already gives it. c stays usable
    // inside the lambda, since it refers to the club's row and the copy being changed is the
    // national team's.
    Resultado r = mudaselecao(ed, nat, [&](arqselecao_& n) {
        n.nomes[k] = c.nomes[j];
        n.posicao[k] = c.posicao[j];
        n.caract1[k] = c.caract1[j];
        n.caract2[k] = c.caract2[j];
        n.idade[k] = c.idade[j];
        n.idolo[k] = c.idolo[j];
        n.lado[k] = c.lado[j];
        n.titular[k] = 0;
    });
    // Reached only once a save has been tried; the earlier returns leave *mensagem untouched.
    if (mensagem) *mensagem = r.mensagem;
    return r.ok ? Copia::copiado : Copia::erro;
}

}  // namespace vz::editor
