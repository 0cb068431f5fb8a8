#pragma once
// The state finals report: once both legs of the state finals have been
// played, every state's champion is decided and honoured (titles, archives,
// ranking points, prize money), the top scorers of every level are paid, and
// with the regional option Brazil's fourth division is formed from the state
// championships. Its continue button dismisses every human manager whose club
// has no national division, remembering him for a re-invitation.
#include <string>
#include <vector>

namespace vz {

struct World;

// The final of a state: a, b the group winner's and the runner-up's goals in
// leg 1, c, d in leg 2. More legs won, then the larger aggregate, then the
// group winner: 1 the group winner is champion, 2 the runner-up.
int decidefinalestadual(int a, int b, int c, int d);

// One row of the report's grid.
struct LinhaCampeaoEstadual {
    int estado = 0;
    std::string sigla;  // "SP"
    int campeao = -1;   // club rows
    int vice = -1;
    std::string nomecampeao;  // UTF-8, plain text
    std::string nomevice;
    std::string artilheiro;  // "Nome (Clube) - 12 gols", or empty
};
struct RelatorioEstaduais {
    std::string titulo;  // "Campeões Estaduais 2011"
    std::vector<LinhaCampeaoEstadual> linhas;
};

// TForm66.FormCreate: the whole evaluation, returning what the report shows.
RelatorioEstaduais campeoesestaduais(World& w);
// Brazil's fourth division of 20 clubs from the candidates of the state
// groups (w.colocacoesestaduais); with fewer than 20, Brazil plays the season
// with three divisions.
void divisaoregional(World& w);
// TForm66's "Continuar >>": every human club without a national division
// loses its manager (the dismissal notice goes through the decisions), and
// the pair is kept in w.convites for the re-invitation at the season change.
void demissoesestaduais(World& w);

}  // namespace vz
