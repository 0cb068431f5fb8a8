/*
 * Turns the editor's in-memory tables into plain rows and panels that a screen can draw, changing
 * nothing in the tables. The list builders filter the row numbers and hand each survivor to a
 * single-row builder, which checks it again, so one row can also be rebuilt alone after an edit. A
 * bad row number gives an empty list or a struct with its defaults. Ordering is separate: it takes
 * club row numbers and gives them back sorted, so it works on whatever subset the caller lists.
 */
#include "editor/editor_lists.h"

#include <cstring>

#include "shell/characteristics.h"
#include "shell/name_tables.h"
#include "shell/sorting.h"

namespace vz::editor {

namespace {

constexpr std::string_view kTotal = "Total:";
constexpr std::string_view kJogadores = " jogadores";
constexpr std::string_view kLadoEsquerdo = "E";
constexpr std::string_view kLadoDireito = "D";

std::string nome(Nome n) { return std::string(n); }

// The id is checked before it indexes the table, because callers pass values straight from
// records, such as a player's nationality.
std::string nomedopais(int pais) {
    return paisexiste(pais) ? nome(nomespaises[pais]) : std::string();
}

}  // namespace

bool elencoexiste(const Editor& ed, Elenco e) {
    return e.selecao ? (e.indice >= 0 && e.indice <= kUltimoPais) : clubevalido(ed, e.indice);
}

int slotsde(Elenco e) { return e.selecao ? kSlotsSelecao : kSlotsClube; }

// --- club list --------------------------------------------------------------

LinhaClube linhaclube(const Editor& ed, int clube) {
    LinhaClube l;
    // The row returned for an invalid club keeps id -1, which is how a caller can tell it from a
    // real one.
    if (!clubevalido(ed, clube)) return l;
    const arqtime_& t = ed.arqtimes[clube];
    l.id = clube;
    l.clube = t.nomecurto.utf8();
    l.bandeira = paisexiste(t.pais) ? t.pais : -1;
    l.paisnome = nomedopais(t.pais);
    l.nivel = t.nivel;
    l.valido = t.valido != 0;
    return l;
}

std::vector<LinhaClube> linhasclubes(const Editor& ed) {
    std::vector<LinhaClube> linhas;
    for (int i = 0; i < static_cast<int>(ed.arqtimes.size()); ++i)
        if (clubelistado(ed, i)) linhas.push_back(linhaclube(ed, i));
    return linhas;
}

namespace {
// A row of the country-and-level order.
struct MyRec {
    int id;
    int nivel;
    int pais;
    // A view owns no bytes: the text it points into must stay unchanged until the sort is done.
    std::string_view nome;  // Windows-1252 bytes of the short name
};

int comparapaisnivel(const MyRec& a, const MyRec& b) {
    if (a.pais != b.pais) return a.pais < b.pais ? -1 : 1;
    // The signs are swapped here to put higher levels first: within one country, level 20 comes
    // before level 12.
    if (a.nivel != b.nivel) return a.nivel > b.nivel ? -1 : 1;
    // Byte order: an upper-case initial comes before a lower-case one.
    const size_t n = std::min(a.nome.size(), b.nome.size());
    // memcmp compares unsigned bytes, so accented letters, above 127 in Windows-1252, come after
    // plain ones. With an empty name there is nothing to compare and the lengths decide.
    int c = n ? std::memcmp(a.nome.data(), b.nome.data(), n) : 0;
    if (c != 0) return c;
    // When one name begins the other, the shorter comes first: "Santo" before "Santos".
    return a.nome.size() == b.nome.size() ? 0 : (a.nome.size() < b.nome.size() ? -1 : 1);
}
}  // namespace

std::vector<int> sortbypaisnivel(const Editor& ed, const std::vector<int>& ids) {
    std::vector<MyRec> rec;
    for (int id : ids) {
        // Invalid ids are dropped, so the result can be shorter than the input; a repeated id
        // stays repeated.
        if (!clubevalido(ed, id)) continue;
        const arqtime_& t = ed.arqtimes[id];
        rec.push_back({id, t.nivel, t.pais, t.nomecurto.bytes()});
    }
    // The bounds are the first and last index, both included; an empty list passes 0 and -1.
    ordenaregistros(rec, 0, static_cast<int>(rec.size()) - 1, comparapaisnivel);
    std::vector<int> r;
    for (const MyRec& m : rec) r.push_back(m.id);
    return r;
}

// --- national-team list -------------------------------------------------------

LinhaSelecao linhaselecao(const Editor& ed, int pais) {
    LinhaSelecao l;
    if (!paisexiste(pais)) return l;
    l.id = pais;
    l.nome = nomedopais(pais);
    l.nivel = ed.arqselecoes[pais].nivel;
    return l;
}

std::vector<LinhaSelecao> linhasselecoes(const Editor& ed) {
    std::vector<LinhaSelecao> linhas;
    for (int p = 0; p < kNumSelecoes; ++p)
        if (selecaolistada(ed, p)) linhas.push_back(linhaselecao(ed, p));
    return linhas;
}

// --- squad list -------------------------------------------------------------

std::vector<LinhaJogador> listaelenco(const Editor& ed, Elenco e) {
    std::vector<LinhaJogador> linhas;
    if (!elencoexiste(ed, e)) return linhas;
    // One pass over the slots for each position groups the rows without a sort. Positions 0, 4, 0
    // in slots 1, 2, 3 give the slot order 1, 3, 2.
    for (int pos = 0; pos <= 4; ++pos) {
        for (int k = 0; k < slotsde(e); ++k) {
            LinhaJogador l;
            // Slots count from 1 in the row but from 0 in the record arrays; code that goes back
            // to the record subtracts 1.
            l.slot = k + 1;
            if (e.selecao) {
                const arqselecao_& s = ed.arqselecoes[e.indice];
                if (!temjogador(s.nomes[k]) || s.posicao[k] != pos) continue;
                // In a national team only 1 marks a starter, while any non-zero side is "E". The
                // club branch tests the two fields the other way round, so the branches can't
                // share these lines.
                l.titular = s.titular[k] == 1;
                l.idolo = s.idolo[k] != 0;
                l.nome = s.nomes[k].utf8();
                l.bandeira = paisexiste(e.indice) ? e.indice : -1;
                l.paisnome = nomedopais(e.indice);
                l.idade = s.idade[k];
                l.carac = caracteristicasnalista(s.caract1[k], s.caract2[k]).texto;
                l.lado = std::string(s.lado[k] != 0 ? kLadoEsquerdo : kLadoDireito);
            } else {
                const arqelenco_& c = ed.arqelencos[e.indice];
                if (vagamarcada(c.nomes[k]) || c.posicao[k] != pos) continue;
                l.titular = c.titular[k] != 0;
                l.idolo = c.idolo[k] != 0;
                l.nome = c.nomes[k].utf8();
                l.bandeira = paisexiste(c.nacionalidade[k]) ? c.nacionalidade[k] : -1;
                l.paisnome = nomedopais(c.nacionalidade[k]);
                l.idade = c.idade[k];
                l.carac = caracteristicasnalista(c.caract1[k], c.caract2[k]).texto;
                l.lado = std::string(c.lado[k] == 1 ? kLadoEsquerdo : kLadoDireito);
            }
            l.posicao = pos;
            l.posicaonome = nome(posicoes[pos]);
            linhas.push_back(std::move(l));
        }
    }
    return linhas;
}

int contatitulares(const std::vector<LinhaJogador>& linhas) {
    int n = 0;
    // Counts listed rows, not record slots: a starter that listaelenco left out is not counted.
    for (const LinhaJogador& l : linhas) n += l.titular ? 1 : 0;
    return n;
}

std::string textototal(int jogadores) {
    return std::string(kTotal) + std::to_string(jogadores) + std::string(kJogadores);
}

// --- panels -------------------------------------------------------------------

PainelClube painelclube(const Editor& ed, int clube) {
    PainelClube p;
    if (!clubevalido(ed, clube)) return p;
    const arqtime_& t = ed.arqtimes[clube];
    p.nomecurto = t.nomecurto.utf8();
    p.nome = t.nome.utf8();
    p.reputacao = nome(nomeSeguro(reputacoes, t.reputacao));
    p.estadio = t.estadio.utf8();
    p.tecnico = t.tecnico.utf8();
    p.nivel = std::to_string(t.nivel);
    p.bandeira = paisexiste(t.pais) ? t.pais : -1;
    p.paisnome = nomedopais(t.pais);
    // A Brazilian club shows its state; a state left unchosen (255) shows
    // nothing, as there is no flag or code for it.
    p.mostraestado = t.pais == kPaisBrasil && t.estado <= kUltimoEstado;
    if (p.mostraestado) {
        p.estado = t.estado;
        p.siglaestado = nome(siglasestados[t.estado]);
    }
    p.cor1 = t.cor1;
    p.cor2 = t.cor2;
    p.escudo = getescudo(ed, clube);
    p.camisa = getcamisa(ed, clube);
    return p;
}

PainelSelecao painelselecao(const Editor& ed, int pais) {
    PainelSelecao p;
    if (pais < 0 || pais > kUltimoPais) return p;
    const arqselecao_& s = ed.arqselecoes[pais];
    // The name comes from the country stored in the record, while the pictures below are looked up
    // by the row number passed in.
    p.nome = nomedopais(s.pais);
    p.tecnico = s.tecnico.utf8();
    p.nivel = std::to_string(s.nivel);
    p.cor1 = s.cor1;
    p.cor2 = s.cor2;
    p.simbolo = getsimbolo(ed, pais);
    p.camisa = getcamisaselecao(ed, pais);
    return p;
}

}  // namespace vz::editor
