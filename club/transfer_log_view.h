#pragma once
// What the transfer log shows: the archived transfers of every club or of one
// club, newest first, or the managers' moves to new clubs.
#include <string>
#include <vector>

namespace vz {

struct World;

// The log's three lists.
enum class ModoTransferencias {
    todos = 1,     // players' transfers of every club, the newest 200
    tecnicos = 2,  // managers' moves, the newest 200
    clube = 3,     // players' transfers of one club, all of them
};
inline constexpr int kLimiteTransferencias = 200;

// A row of the log (UTF-8). In the managers' list `data` is the year,
// `jogador` the manager and `destino` the club he joined.
struct LinhaTransferencia {
    int id = 0;  // the row of the log it shows
    std::string data, jogador, origem, destino, valor;
};
struct ListaTransferencias {
    // "Jogadores - todos", "Técnicos", "Jogadores - CLUB": the markup of the
    // subtitle's markup label, the club's name escaped (escapamarkup).
    std::string subtitulo;
    std::vector<LinhaTransferencia> linhas;
    // The log's rows in the career's own file could not be read: no rows,
    // and the screen tells so (kMsgArquivoIlegivel).
    bool ilegivel = false;
};
// The list, read from the log's newest row back (those in the career's own
// file too).
ListaTransferencias listatransferencias(const World& w, ModoTransferencias modo, int time);

}  // namespace vz
