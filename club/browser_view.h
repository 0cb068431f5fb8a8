#pragma once
// What the club browser shows, as plain data: the tree of every country's
// divisions and clubs, the club panel's texts, the squad in the browser's
// order with each player's row, status icon and card. The browser's buttons
// are the offers' (club/offers.h) and the loans' (club/loans.h).
#include <cstdint>
#include <string>
#include <vector>

namespace vz {

struct World;

// A row of the club tree: level 0 a country (or "Outros"), level 1 a
// division, "Regional" / "Outros" or an extra club under the root "Outros",
// level 2 a club of a division. `time` is the club row, -1 on a country or
// division node.
struct NoArvore {
    std::string nome;  // UTF-8
    int nivel = 0;
    int time = -1;
};
std::vector<NoArvore> arvoretimes(const World& w);

// The club panel of club `time`. The four texts are the markup of the
// panel's markup labels: the club's and the manager's names come escaped
// (escapamarkup), so they show as written.
struct PainelTime {
    std::string nome;     // Label4
    std::string tecnico;  // Label3: the manager, or "(técnico interino)"
    bool temtecnico = false;
    std::string reputacao;  // Label1
    std::string divisao;    // Label5: division and placing, or empty
    int32_t corgauge = 0;   // the gauges' colour (a stored club colour, 0x00BBGGRR)
    int confianca = 0;      // gp1, 0 when below 1
    int torcida = 0;        // gp2
    bool links = false;     // "Retrospecto", "Calendário", "Troféus": its country plays a league
    int pais = 0;           // the flag's country id
    std::string nomepais;   // its hint
};
PainelTime paineltime(const World& w, int time);

// The club's players in the browser's order: by position (goalkeepers
// first), then by row.
std::vector<int> elenconavegador(const World& w, int time);

// The status icon of a squad row for today's competition kind: 3 injured,
// 1 suspended, 2 three yellow cards, 0 nothing; an idol's are 7, 5, 8, 12.
int iconenavegador(const World& w, int jogador);

// A row of the browser's squad grid (UTF-8 texts).
struct LinhaNavegador {
    int jogador = 0;
    std::string posicao, lado, nome;
    bool emprestado = false;  // on loan at this club: the name in green
    int forca = 0;
    std::string energia;
    std::string passe, passedica;  // in thousands; in words
    std::string salario;
    int idade = 0, gols = 0;
    std::string habilidade, habilidadedica;
    int status = 0;  // iconenavegador
    int nacionalidade = 0;
    std::string nomepais;         // the flag's hint
    bool avenda = false;          // "A venda"
    bool paraemprestimo = false;  // "Disponível para empréstimo"
};
// `exibido` is the club on show: a human club's listed player shows his
// asking price instead of his value.
LinhaNavegador linhanavegador(const World& w, int jogador, int exibido);

// The player card of the browser's player panel, as markup: title, strength
// and age, value and salary, career figures, characteristics, the sale text
// and the status text.
std::string fichajogador(const World& w, int jogador);
// "Disponível para venda" / "Não disponível para venda", with "Emprestado
// até DATE" right after it, on the same line, for a player on loan at his
// club.
std::string textovenda(const World& w, int jogador);
// "Suspenso por 1 jogo", "Suspenso por N jogo(s)", "Jogador contundido até
// DATE" or empty.
std::string textostatusficha(const World& w, int jogador);
// The first line of the card and of the history view: the position's
// letter, " - " and the name, in yellow over its shadow.
std::string cabecalhojogador(const World& w, int jogador);

}  // namespace vz
