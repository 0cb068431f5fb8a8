/*
 * Builds the panel's text for one player from the World's tables, without changing them. A caller
 * first collects a club's goal and game rows with listagols, then hands those lists to
 * infojogador, which adds up the player's counts and joins them with the status and contract
 * lines. Both of those lines compare dates with the calendar's current day. The competition kind
 * of the day picks which suspension and yellow cards are shown.
 */
#include "shell/player_panel.h"

#include "shell/calendar_day_record.h"
#include "shell/characteristics.h"
#include "shell/dates.h"
#include "shell/markup_text.h"
#include "shell/money_text.h"
#include "shell/name_tables.h"
#include "shell/player_record.h"
#include "shell/statistic_record.h"
#include "shell/suspension_text.h"
#include "shell/world.h"

namespace vz {

namespace {

// Adds up the counts of every pair naming the player, since he may have several rows: with (7,2),
// (9,1), (7,3), player 7 gets 5.
int soma(const std::vector<std::pair<int32_t, int32_t>>& l, int jogador) {
    int n = 0;
    for (const auto& [j, c] : l)
        if (j == jogador) n += c;
    return n;
}

// Outside days 1 to 366 the date is 0, so any later injury or contract date then counts as still
// running.
data_ hoje(const World& w) {
    const int dia = w.geral.dia;
    return dia >= 1 && dia <= 366 ? w.calendario[dia].data : 0;
}

// The result indexes the per-kind arrays of jogador_, so a kind out of range falls back to 0.
int tipohoje(const World& w) {
    const int t = w.geral.tipo;
    return t >= 0 && t < kNumTiposCampeonato ? t : 0;
}

// Whole money units of a record's money, as the screens show them.
int32_t inteiro(moeda m) { return static_cast<int32_t>(unidadesMoeda(m)); }

}  // namespace

ListasTemporada listagols(const World& w, int time) {
    ListasTemporada l;
    auto junta = [&](const std::vector<estatistica_>& linhas, auto& destino) {
        // The row's player is checked before he indexes the table. His present club decides, so
        // the rows of a player who has left drop out.
        for (const estatistica_& e : linhas)
            if (w.jogadorValido(e.jogador) && w.jogadores[size_t(e.jogador)].time == time)
                destino.emplace_back(e.jogador, e.total);
    };
    junta(w.estatgols, l.gols);
    junta(w.estatjogos, l.jogos);
    return l;
}

int golsjogador(const ListasTemporada& l, int jogador) { return soma(l.gols, jogador); }
int jogosjogador(const ListasTemporada& l, int jogador) { return soma(l.jogos, jogador); }

std::string textostatus(const World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return {};
    const jogador_& j = w.jogadores[size_t(jogador)];
    const int t = tipohoje(w);
    // A suspension hides an injury; the injury shows when there is no suspension text.
    if (std::string s = textosuspensao(j, t, LinhaSuspensao::painel); !s.empty()) return s;
    // The end date itself no longer counts as injured, whereas a contract still holds on its last
    // day.
    if (j.contundidoate > hoje(w)) return "Contundido até " + datatexto(j.contundidoate);
    return {};
}

std::string textocontrato(const World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return {};
    const jogador_& j = w.jogadores[size_t(jogador)];
    // The order matters: a recent arrival hides the loan and contract lines, and a loan shows its
    // date even when past.
    if (j.recemchegado) return "Jogador só disponível no próximo jogo";
    if (j.emprestado == 2) return "Emprestado até " + datatexto(j.contratoate);
    if (j.contratoate >= hoje(w)) return "Contrato até " + datatexto(j.contratoate);
    return "Jogador com contrato expirado";
}

TextosJogador infojogador(const World& w, int jogador, const ListasTemporada& l, bool grande) {
    TextosJogador r;
    if (!w.jogadorValido(jogador)) return r;
    const jogador_& j = w.jogadores[size_t(jogador)];
    // A screen taller than 600 pixels puts the second column further out
    // and a blank line between the lines.
    const std::string coluna = grande ? "<IND x=\"200\">" : "<IND x=\"150\">";
    const std::string quebra = grande ? "<BR>" : "";
    // One letter of the position's name; a position outside 0..4 leaves it blank.
    const std::string posicao = j.posicao >= 0 && j.posicao < 5
                                    ? std::string(posicoes[size_t(j.posicao)].substr(0, 1))
                                    : "";
    // Shirt 0 drops the number and dash: "10 - Name" becomes "Name".
    r.nome = "<B><SHAD>" + (j.camisa >= 1 ? std::to_string(j.camisa) + " - " : std::string()) +
             escapamarkup(j.nome.utf8()) + coluna + posicao + "</SHAD></B>";

    const std::string car = nomescaracteristicas(j.caract1, j.caract2);
    const int t = tipohoje(w);
    r.detalhes = "<SHAD><B>Força:</B>" + std::to_string(j.forca) + coluna +
                 "<B>Idade</B>:" + std::to_string(j.idade) + "<BR>" + quebra +
                 "<B>Valor Passe:</B>$" + formatanumero(inteiro(j.passe)) + coluna +
                 "<B>Salário</B>:$" + formatanumero(inteiro(j.salario)) + "<BR>" + quebra +
                 "<B>Jogos:</B>" + std::to_string(jogosjogador(l, jogador)) + " <B>Gols:</B>" +
                 std::to_string(golsjogador(l, jogador)) + " <B>C.A.:</B>" +
                 std::to_string(j.amarelos[t]) + "<BR>" + quebra + "<B>Características:</B>" + car +
                 "<BR>" + quebra + "<B>Contrato:</B>" + textocontrato(w, jogador) + "<BR>" +
                 quebra + "</shad><shad><B>" + textostatus(w, jogador) + "</B></SHAD>";
    return r;
}

}  // namespace vz
