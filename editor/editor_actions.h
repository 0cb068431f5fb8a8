#pragma once
// The editor's actions on clubs, national teams and players. Each works on
// a copy of the record, writes it through the game's writers, and only then
// keeps it in the tables: when it refuses or the write fails, the returned
// `Resultado` carries the message and nothing has changed, in memory or on
// disk. The queries a screen asks before it enables a button or opens a
// dialog are here too; the action checks the same query again.
//
// Typed texts come as UTF-8 and are refused, with a message naming the
// field and the characters, when the files' Windows-1252 cannot hold them.
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_lists.h"
#include "shell/name_tables.h"

namespace vz::editor {

// Messages shown by the editor's screens, exactly as the player reads them.
inline constexpr std::string_view kMsgElencoCheio = "Você já tem 25 jogadores no time";
inline constexpr std::string_view kMsgNomeJogadorVazio = "Nome do jogador em Branco";
inline constexpr std::string_view kMsgNomeCompleto = "Nome completo não informado";
inline constexpr std::string_view kMsgNomeAbreviado = "Nome abreviado não informado";
inline constexpr std::string_view kMsgTecnico = "Técnico não informado";
inline constexpr std::string_view kMsgEstadio = "Estádio não informado";
inline constexpr std::string_view kMsgArquivo = "Nome arquivo não informado";
inline constexpr std::string_view kMsgArquivoExiste = "Arquivo já existe, escolha outro nome";
inline constexpr std::string_view kMsgTecnicoSelecao = "Nome do técnico não inserido";
inline constexpr std::string_view kMsgSelecaoExiste =
    "Esta seleção já existe, você pode edita-la clicando em editar";

// --- characteristics by position group ----------------------------------------

// A goalkeeper (position 0) has the codes 0..3, everyone else 4..13.
int primeiracaract(int posicao);
int numcaract(int posicao);
// The code of entry `indice` of a characteristic list for that position
// (an entry outside the list gives the group's first code).
int codigocaract(int posicao, int indice);
// The entry of a code in that position's list, -1 when the code is not of
// that group.
int indicecaract(int posicao, int codigo);
// The entries of "Caract. 1:" ("F1 - Colocação", ...) or "Caract. 2:"
// ("0 - Colocação", ...): the shortcut key of each entry in front.
std::vector<std::string> itenscaract(int posicao, bool primeira);
// A code kept within the position's group: the code when it belongs to it,
// else the group's first code.
int caractdogrupo(int posicao, int codigo);

// --- squad ------------------------------------------------------------------

// The add-player dialog opens while the squad list has fewer than 25 rows.
bool podeadicionarjogador(const Editor& ed, Elenco e);

// Starter toggle: a non-starter becomes one while fewer than 11 rows are
// starters; a starter stops being one. A club is written only when the mark
// changed; a national team is written also when it did not.
Resultado alternatitular(Editor& ed, Elenco e, int slot);
// The slot becomes "nomeø" (its other columns stay as they were).
Resultado excluijogador(Editor& ed, Elenco e, int slot);
// F5: one year older, up to 42 (written also at 42).
Resultado envelhecejogador(Editor& ed, int clube, int slot);
// F8 / F9: left (1) or right (0) foot.
Resultado mudalado(Editor& ed, int clube, int slot, int lado);

// The fields of the player dialogs.
struct DadosJogador {
    std::string nome;  // UTF-8
    int posicao = 0;
    int nacionalidade = kPaisBrasil;  // clubs only
    int idade = 25;
    bool idolo = false;
    int caract1 = 0, caract2 = 0;  // codes
    int lado = 0;
};
// The player of a slot, as the edit dialog shows him.
DadosJogador dadosjogador(const Editor& ed, Elenco e, int slot);
// Puts a new player into the first free slot: for a club the first "nomeø"
// slot, for a national team the first slot that holds no player. With none
// free nothing changes (ok, `*slot` -1). A new player is never a starter.
Resultado adicionajogador(Editor& ed, Elenco e, const DadosJogador& d, int* slot = nullptr);
// Changes the player of a slot; an empty name keeps the old one.
Resultado editajogador(Editor& ed, Elenco e, int slot, const DadosJogador& d);

// --- clubs ---------------------------------------------------------------------

// The fields of the add-club dialog and of a club's header.
struct DadosClube {
    std::string nome, nomecurto, tecnico, estadio;  // UTF-8
    int nivel = 10;                                 // level entry 0..26 ("ST" is 26)
    int reputacao = 0;
    int pais = kPaisBrasil;
    int estado = -1;  // -1: no state chosen
    int cor1 = 0xFFFFFF, cor2 = 0;
    std::string imagem;   // badge base name
    std::string arquivo;  // file key
};
DadosClube dadosclube(const Editor& ed, int clube);
// Creates the club and its file "teams/<arquivo>.t11"; its row is appended
// and `*novo` gets its index. Refused, in this order, for: an empty full name,
// short name, manager, stadium or file name; a text the file cannot hold; an
// unsafe key; a key whose file already exists (the extension and the case of
// the letters do not matter, so no two clubs can share a file anywhere).
Resultado adicionaclube(Editor& ed, const DadosClube& d, int* novo = nullptr);

// The edit-club dialog's pending values: only those set are applied.
struct EdicaoClube {
    std::optional<std::string> nome, nomecurto, tecnico, estadio;
    std::optional<int> nivel, pais, estado, cor1, cor2, reputacao;
};
// Applies the pending values (an emptied text keeps the old one) and writes
// the club, also when nothing changed.
Resultado editaclube(Editor& ed, int clube, const EdicaoClube& p);
// The question asked before a club is deleted.
std::string perguntaexclusao(const Editor& ed, int clube);
// Deletes the club's own file; the row stays, unlisted and never saved again.
// A club whose file is shipped with the game is refused: the game would go
// on reading it.
Resultado excluiclube(Editor& ed, int clube);

// --- pictures -------------------------------------------------------------------

// The picture files the badge picker lists: "*.gif", then "*.bmp", then
// "*.png" of the folders (the shipped one's and the user's, each name once),
// sorted by name.
std::vector<std::string> listafiguras(const PastasDados& pasta);
// A file name with every ".png", ".gif" and ".bmp" removed: the base name
// stored in a record.
std::string nomefigura(const std::string& arquivo);
// The refusal of a picture name for a field of `capacidade` characters,
// empty when it fits.
std::string validafigura(const std::string& nome, int capacidade);
// The club's badge becomes that picture name; the club is written.
Resultado escolheescudo(Editor& ed, int clube, const std::string& nome);
// The national team's symbol becomes that picture name; it is written.
Resultado escolhesimbolo(Editor& ed, int pais, const std::string& nome);

// --- national teams -----------------------------------------------------------

struct DadosSelecao {
    int pais = -1;
    int nivel = 15;  // 1..25; 0: no level chosen
    std::string tecnico;
    std::string imagem;  // symbol base name
    int cor1 = 0xFFFFFF, cor2 = 0;
};
DadosSelecao dadosselecao(const Editor& ed, int pais);
// The national team of that country is listed already.
bool checkapais(const Editor& ed, int pais);
// Adds the national team of d.pais (a country 0..201 not yet listed); its
// slots stay as they are, and its player count is counted from them.
Resultado adicionaselecao(Editor& ed, const DadosSelecao& d);
// Changes manager, colours and level of a listed national team.
Resultado editaselecao(Editor& ed, int pais, const DadosSelecao& d);

// --- moves ------------------------------------------------------------------------

// "Transferir" is enabled while the target club holds fewer than 25 players.
bool podetransferir(const Editor& ed, int destino);
// Moves the player of `slot` of club `origem` into the first "nomeø" slot of
// `destino`, as a non-starter with his own data (foot included); the source
// slot becomes "nomeø". Both clubs are written; with no "nomeø" slot in the
// target nothing moves (ok, nothing written).
Resultado transferejogador(Editor& ed, int slot, int origem, int destino);

enum class Copia {
    copiado,
    semselecao,  // the player's country has no national team
    semvaga,     // every slot of the national team holds a player
    erro,        // the write failed; nothing changed
};
// Copies a club player into his national team (the club keeps him): the
// first slot that holds no player gets his name, position, characteristics,
// age, idol mark and foot, as a non-starter. `selecaoeditada` becomes his
// country when it has a national team.
Copia dragjogadorselecao(Editor& ed, int clube, int slot, std::string* mensagem = nullptr);

}  // namespace vz::editor
