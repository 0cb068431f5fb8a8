#pragma once
// The stadium: ticket prices per sector, the largest sectors of each era, the
// quote of an expansion (price per seat by the sector's new size and the
// club's division, plus the project), the works (`obra_`) and their
// completion on the day they end. Sectors 1..4: geral, arquibancada,
// cadeiras, camarotes.
#include <cstdint>
#include <string>
#include <string_view>

namespace vz {

struct World;

// The largest number of seats a sector (1..4) may reach in a season.
int32_t capacidademaxima(int temporada, int setor);
// Price of each seat added to a sector (1..4) whose total after the works is
// `total`, before the division factor.
int32_t precoampliacao(int setor, int32_t total);
// Days the works take for `assentos` seats in all: 1 up to 1 000, else the
// thousands rounded half to even.
int32_t diasobra(int32_t assentos);
// A sector's entry box: a whole number above 0, anything else 0.
int32_t leassentos(std::string_view texto);

// The last quote (the expansion dialog's `orcamentoobra`), kept with the
// club it was asked for and the day it was asked: only that club starts it,
// and only on that day (its end date counts from it).
struct orcamentoobra_ {
    int time = -1;                       // the club quoted
    double data = 0;                     // the day of the quote
    int32_t assentos[4] = {0, 0, 0, 0};  // seats requested per sector 1..4
    int32_t custo = 0;                   // whole units, project included
    double fim = 0;                      // the day the works end
};
enum class Orcamento { feito, semtecnologia, vazio };
struct ResultadoOrcamento {
    Orcamento resultado = Orcamento::vazio;
    orcamentoobra_ orcamento;
    std::string mensagem;  // the dialog's text (UTF-8), lines joined by "\n"
};
// "Pedir orçamento" for the club's requests per sector 1..4 (0 none).
ResultadoOrcamento pedeorcamento(const World& w, int time, const int32_t (&pedidos)[4]);

// Works of the club not yet applied to its stadium, or -1.
int obrapendente(const World& w, int time);
enum class Obra { iniciada, semdinheiro, emandamento, invalida };
struct ResultadoObra {
    Obra resultado = Obra::invalida;
    std::string mensagem;  // UTF-8
};
// "Iniciar construção" with the last quote: pays it and books the works. A
// quote of another club or of another day is refused (invalida).
ResultadoObra iniciaobra(World& w, int time, const orcamentoobra_& orcamento);
// The main screen's refresh: the club's first pending works whose end date
// has come add their seats. True when works were completed.
bool concluiobras(World& w, int time);
// The day loop: every club's pending works whose end date has come add their
// seats, whoever manages the club now. Returns how many were completed.
int concluiobrasdodia(World& w);

// What the stadium screen shows (UTF-8).
struct TelaEstadio {
    std::string titulo;         // stadium name, " - ", total seats, " lugares"
    std::string lugares[4];     // seats per sector 1..4
    int32_t ingresso[4] = {};   // ticket prices
    std::string referencia[4];  // "$" + the reference price of the club's division
    std::string obra;           // "Expansão em andamento, previsão de término:" + date, or empty
};
TelaEstadio telaestadio(const World& w, int time);
// The expansion dialog: "Capacidade atual:G:.. A:.. C:.. Cm:.." and, per sector
// 1..4, "(máximo + room left)".
std::string capacidadeatual(const World& w, int time);
std::string textomaximo(const World& w, int time, int setor);

// A price arrow: the sector's ticket price moves by `passo` within 1..100
// (geral) or 0..100 (the others). Returns the price now.
int32_t mudaingresso(World& w, int time, int setor, int passo);

}  // namespace vz
