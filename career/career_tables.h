#pragma once
// Career tables of a manager or a player, one page at a time, as markup for
// the smooth panels and markup labels: a header, the season rows (newest
// first; a season's year only on its first row), and the totals of the whole
// career. Callers page forward with `proxima` and back by one page size.
#include <string>

namespace vz {

struct World;

struct t_info {
    int proxima = -1;   // first row of the next page, -1 at the end of the career
    int anterior = -1;  // 1 when the first row shown is above 1, else -1
    std::string texto;  // the table as markup
};

inline constexpr int kPaginaTecnico = 15;
inline constexpr int kPaginaJogador = 17;

// A manager's page from row `primeira` (below 0 means 0). When the past
// seasons cannot be read from the career's own file, the page says so
// (kMsgArquivoIlegivel).
t_info carreiratecnico(const World& w, int tecnico, int primeira);
// A player's page; the first page of a player with a club whose page has no
// row of the current season starts with that season's line of zeros. When
// the past seasons cannot be read from the career's own file, the page says
// so (kMsgArquivoIlegivel).
t_info carreirajogador(const World& w, int jogador, int primeira);

}  // namespace vz
