#pragma once
// The two moods of a club, 0..100: the board's confidence in the manager
// (`confianca`) and the fans' support (`torcida`). After every round of the
// league, the state championships and the continental cups each club that
// played has both moved by its result, the opponent's level, its place in
// the table and, for the board, money trouble. The board review reads the
// confidence before it fires a manager.
//
// Results are seen from the club's side: 0 draw, 1 win, 2 loss.
namespace vz {

struct World;

// One finished match of kind `tipo` applied to both clubs. The sixth
// argument of the round closers is not read.
void resultadodiretoria(World& w, int tipo, int time1, int time2, int gols1, int gols2,
                        int naousado = 0);
// The board step of one club: `diferenca` is its level minus the opponent's;
// `lado` judges a draw as at home (1) or away (2) and a loss by the table of
// a defeat away (1) or at home (2). Ends with the fans' step. A club whose
// country plays no league in the game is left as it is.
void ajustadiretoria(World& w, int tipo, int time, int resultado, int diferenca, int lado);
// The fans' step (by the kind of the day being closed, geral.tipo), then
// unhappy fans (below 40) cost the board 5 (big club, level above 20) or 8,
// and both values are kept within 0..100.
void ajustatorcida(World& w, int tipo, int time, int resultado);

}  // namespace vz
