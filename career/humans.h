#pragma once
// The human managers of a career: up to six, listed, added and removed from
// the main screen. A new human starts without a club and finds one through
// the job offers for unemployed managers; a human who still has a club or
// still coaches a national team cannot be removed (he resigns first, or the
// tournament ends).
//
// Every archive (careers, titles, champions, club records, manager moves)
// names a manager by his row. A removed human therefore keeps his row, with
// his name, his history and his `humano` mark (which keeps the manager market
// from hiring him): only his slot is freed. A new human takes a row that no
// archive names, or a new row at the end of the table, which the save holds
// like any other (the table is saved with its length).
#include <string>
#include <string_view>
#include <vector>

namespace vz {

struct World;

inline constexpr int kMaxHumanos = 6;
inline constexpr const char* kAvisoRemoverHumano =
    "Para remover um técnico antes é necessário demiti-lo do time.";
inline constexpr const char* kAvisoRemoverSelecao =
    "Este técnico ainda comanda uma seleção. Ele só poderá ser removido quando deixar a "
    "seleção, ao fim do torneio.";

// One row of the list "Técnicos Humanos:", in slot order.
struct LinhaHumano {
    int numero = 0;     // 1, 2, ...
    int tecnico = -1;   // the manager row (hidden column)
    std::string nome;   // "Técnico"
    std::string clube;  // "Clube Atual", empty without a club
};
std::vector<LinhaHumano> listahumanos(const World& w);

// "Adicionar novo" is enabled while fewer than six humans are listed.
bool podeadicionarhumano(const World& w);

// Why a typed name cannot be a new human's: characters the career's records
// cannot hold (they would turn into "?"). Empty when the name can be taken
// as typed (a name of blanks too).
std::string nometecnicorecusado(std::string_view nome);

// "Adicionar novo" with the typed name (UTF-8, cut to 25 characters): the
// first manager row that is free (empty name, named by no archive, club or
// human slot; a new row when there is none) becomes a human without a club,
// of the game's starting country, offered jobs from division 2 (format 2)
// or 4. Returns the row, or -1 when the name is empty or refused
// (nometecnicorecusado) or the six slots are taken.
int adicionahumano(World& w, std::string_view nome);

// Whether a manager row can be given to a new human: no name, and nothing in
// the career names it.
bool linhalivrehumano(const World& w, int tecnico);

// Whether the manager coaches a national team now.
bool treinaselecao(const World& w, int tecnico);

// "Remover selecionado": a human with a club (kAvisoRemoverHumano) or with a
// national team (kAvisoRemoverSelecao) is kept and the message returned;
// otherwise his slot is freed, his pending re-invitations are dropped and ""
// is returned: his row is emptied (free for the next human) when nothing of
// the career names him, and keeps its name and history, no longer a human's,
// when an archive, a title or a national team does.
std::string removehumano(World& w, int tecnico);

}  // namespace vz
