/*
 * Turns the career's tables into what the club browser draws: rows for the club tree and squad
 * grid, and text or markup for the club panel and player card. Everything reads a const World and
 * returns new values, so the calls need no set order. A club row from the tree leads to its panel
 * and squad, and a squad row to its grid line and card. The panel and the per-player functions
 * answer an invalid row with an empty or default result.
 */
#include "club/browser_view.h"

#include <algorithm>

#include "club/internal.h"
#include "shell/characteristics.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/dates.h"
#include "shell/lookups.h"
#include "shell/manager_record.h"
#include "shell/markup_text.h"
#include "shell/money_text.h"
#include "shell/name_tables.h"
#include "shell/player_record.h"
#include "shell/suspension_text.h"
#include "shell/world.h"

namespace vz {

namespace {

using economia_interno::hoje;

// The result indexes a player's per-competition suspension and card arrays, so a stored kind
// outside 0..kNumTiposCampeonato-1 becomes 0 here.
int tipohoje(const World& w) {
    const int t = w.geral.tipo;
    return t >= 0 && t < kNumTiposCampeonato ? t : 0;
}

int32_t inteiro(moeda m) { return static_cast<int32_t>(economia_interno::unidades(m)); }

std::string nomeclube(const World& w, int t) {
    return w.timeValido(t) ? w.times[static_cast<size_t>(t)].nome.utf8() : std::string();
}

std::string nomepais(int pais) {
    return pais >= 0 && pais < kNumPaises ? std::string(nomespaises[static_cast<size_t>(pais)])
                                          : std::string();
}

// Keeps one byte of the position's name, which is a whole letter as long as the names begin with
// an ASCII one. A position outside 0..4 gives an empty text.
std::string letraposicao(int p) {
    return p >= 0 && p < 5 ? std::string(posicoes[static_cast<size_t>(p)].substr(0, 1))
                           : std::string();
}

std::string divisaotexto(int d) { return std::to_string(d) + "ª divisão"; }

// The clubs of `linhas`, sorted by name (ordinal comparison of the stored
// texts), appended at `nivel`.
void poeordenados(const World& w, std::vector<int> linhas, int nivel, std::vector<NoArvore>& nos) {
    std::stable_sort(linhas.begin(), linhas.end(), [&](int a, int b) {
        return w.times[static_cast<size_t>(a)].nome.bytes() <
               w.times[static_cast<size_t>(b)].nome.bytes();
    });
    for (int t : linhas) nos.push_back({nomeclube(w, t), nivel, t});
}

}  // namespace

// Builds the tree flat, in display order: a node's children are the deeper rows that follow it, up
// to the next row of its own level or above. The order of the push_back calls is therefore the
// structure itself.
std::vector<NoArvore> arvoretimes(const World& w) {
    std::vector<NoArvore> nos;
    const bool personalizado = w.geral.paisinicial == kPaisPersonalizado;
    const int tamanho = w.geral.formato == 2 ? 20 : 10;
    // Clamped to the table's size, as the loops below index `times` with it directly.
    const int emjogo = std::min<int>(w.numTimesEmJogo(), static_cast<int>(w.times.size()));
    for (const pais_& p : w.paises) {
        nos.push_back({personalizado ? std::string("Personalizado") : nomepais(p.pais), 0, -1});
        for (int d = 1; d <= std::min(p.numdivisoes, 4); ++d) {
            const int32_t* slots = p.divisoes[d - 1];
            // An invalid first slot marks the whole division as absent, heading included; gaps in
            // later slots are just skipped.
            if (!w.timeValido(slots[0])) continue;
            nos.push_back({divisaotexto(d), 1, -1});
            std::vector<int> clubes;
            for (int k = 0; k < tamanho; ++k)
                if (w.timeValido(slots[k])) clubes.push_back(slots[k]);
            poeordenados(w, clubes, 2, nos);
        }
        // This heading is added even when no club follows it. Its clubs stay in row order, unlike
        // the sorted divisions.
        nos.push_back({personalizado ? std::string("Outros") : std::string("Regional"), 1, -1});
        for (int t = 0; t < emjogo; ++t) {
            const time_& c = w.times[static_cast<size_t>(t)];
            if (c.pais == p.pais && c.divisao == 0) nos.push_back({nomeclube(w, t), 2, t});
        }
    }
    if (!personalizado) {
        nos.push_back({"Outros", 0, -1});
        std::vector<int> extras;
        // The rows from numtimes up to the clubs in play: with numtimes 100 and 103 in play, rows
        // 100, 101 and 102.
        for (int t = w.geral.numtimes; t < emjogo; ++t) extras.push_back(t);
        poeordenados(w, extras, 1, nos);
    }
    return nos;
}

PainelTime paineltime(const World& w, int time) {
    PainelTime r;
    if (!w.timeValido(time)) return r;
    const time_& c = w.times[static_cast<size_t>(time)];
    // Picks one 0..255 channel out of a 0x00BBGGRR colour: shift 0 is red, 8 green, 16 blue.
    const auto parte = [](int32_t cor, int desloca) { return (cor >> desloca) & 0xFF; };
    const int32_t texto = c.cores[1];
    // A near-white second colour gives way to the first: 0x00F0F0F0 has 240 in all three channels
    // and is replaced, while 0x0000FFFF has blue 0 and stays.
    r.corgauge = parte(texto, 0) > 230 && parte(texto, 8) > 230 && parte(texto, 16) > 230
                     ? c.cores[0]
                     : texto;
    r.nome = escapamarkup(c.nome.utf8());
    r.temtecnico = w.tecnicoValido(c.tecnico);
    r.tecnico = r.temtecnico ? escapamarkup(w.tecnicos[static_cast<size_t>(c.tecnico)].nome.utf8())
                             : std::string("(técnico interino)");
    r.reputacao = c.reputacao >= 0 && c.reputacao < static_cast<int>(reputacoes.size())
                      ? std::string(reputacoes[static_cast<size_t>(c.reputacao)])
                      : std::string();
    r.links = indicepais(w, c.pais) != -1;
    // When this fails the text stays empty. A placing below 1 is left out: division 2 alone gives
    // "2ª divisão", and with placing 3 "2ª divisão - 3º colocado".
    if (r.links && c.divisao <= 4 && time < w.numTimesEmJogo()) {
        const int p = c.classificacao[1];
        if (c.divisao > 0)
            r.divisao = p < 1 ? divisaotexto(c.divisao)
                              : divisaotexto(c.divisao) + " - " + std::to_string(p) + "º colocado";
        else
            r.divisao = "Divisão regional";
    }
    r.confianca = std::max(0, c.confianca);
    r.torcida = std::max(0, c.torcida);
    r.pais = c.pais;
    r.nomepais = nomepais(c.pais);
    return r;
}

std::vector<int> elenconavegador(const World& w, int time) {
    std::vector<int> r;
    // Row 0 is never listed. Rows are gathered in ascending order, which the stable sort then
    // keeps within each position.
    for (int p = 1; p < static_cast<int>(w.jogadores.size()); ++p)
        if (w.jogadores[static_cast<size_t>(p)].time == time) r.push_back(p);
    std::stable_sort(r.begin(), r.end(), [&](int a, int b) {
        return w.jogadores[static_cast<size_t>(a)].posicao <
               w.jogadores[static_cast<size_t>(b)].posicao;
    });
    return r;
}

// The first match wins, so the order of the tests is the priority: an idol both injured and
// suspended gets 7, not 5. The injury date must be later than today, so one that ends today no
// longer shows.
int iconenavegador(const World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return 0;
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    const int t = tipohoje(w);
    const bool idolo = j.idolo != 0;
    if (j.contundidoate > hoje(w)) return idolo ? 7 : 3;
    if (j.suspensoes[t] >= 1) return idolo ? 5 : 1;
    if (j.amarelos[t] == 3) return idolo ? 8 : 2;
    return idolo ? 12 : 0;
}

LinhaNavegador linhanavegador(const World& w, int jogador, int exibido) {
    LinhaNavegador r;
    if (!w.jogadorValido(jogador)) return r;
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    r.jogador = jogador;
    r.posicao = letraposicao(j.posicao);
    r.lado = j.lado != 0 ? "E" : "D";
    r.nome = j.nome.utf8();
    r.emprestado = j.emprestado == 2;
    r.forca = j.forca;
    r.energia = std::to_string(j.energia) + "%";
    // The club on show decides here, not the player's own club field; for a computer club the
    // value is shown even if the player is listed.
    const bool preco =
        w.timeValido(exibido) && w.times[static_cast<size_t>(exibido)].humano && j.avenda;
    const int32_t passe = inteiro(preco ? j.precovenda : j.passe);
    r.passe = formatadinheirok(passe);
    r.passedica = formatadinheiro(passe);
    r.salario = formatanumero(inteiro(j.salario));
    r.idade = j.idade;
    r.gols = j.carreiragols;
    TextoCaracteristicas car = caracteristicasnalista(j.caract1, j.caract2);
    r.habilidade = std::move(car.texto);
    r.habilidadedica = std::move(car.dica);
    r.status = iconenavegador(w, jogador);
    r.nacionalidade = j.nacionalidade;
    r.nomepais = nomepais(j.nacionalidade);
    r.avenda = j.avenda != 0;
    r.paraemprestimo = j.emprestado == 1;
    return r;
}

std::string textovenda(const World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return {};
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    std::string t = j.avenda ? "Disponível para venda" : "Não disponível para venda";
    // The loan's end follows on the same line.
    if (j.emprestado == 2) t += "Emprestado até " + datatexto(j.contratoate);
    return t;
}

std::string textostatusficha(const World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return {};
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    const int t = tipohoje(w);
    // Suspension is tested before injury, the reverse of iconenavegador: a player with both shows
    // the injury icon but the suspension text.
    if (std::string s = textosuspensao(j, t, LinhaSuspensao::ficha); !s.empty()) return s;
    if (j.contundidoate > hoje(w)) return "Jogador contundido até " + datatexto(j.contundidoate);
    return {};
}

std::string cabecalhojogador(const World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return {};
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    return "<FONT face=\"Arial\" size=\"10\" color=\"#FFFF00\"><SHAD>" + letraposicao(j.posicao) +
           " - " + escapamarkup(j.nome.utf8()) + "</SHAD></FONT><BR><BR>";
}

std::string fichajogador(const World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return {};
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    const std::string coluna = "<IND x=\"200\">";
    const std::string car = nomescaracteristicas(j.caract1, j.caract2);
    // The header closes its own SHAD tag, so the body opens another and closes it after the status
    // text. With no status the last bold pair is simply empty.
    return cabecalhojogador(w, jogador) + "<SHAD><B>Força:</B>" + std::to_string(j.forca) + coluna +
           "<B>Idade</B>:" + std::to_string(j.idade) + "<BR><BR><B>Valor Passe:</B>$" +
           formatanumero(inteiro(j.passe)) + coluna + "<B>Salário</B>:$" +
           formatanumero(inteiro(j.salario)) + "<BR><BR><B>Jogos:</B>" +
           std::to_string(j.carreirajogos) + " <B>Gols:</B>" + std::to_string(j.carreiragols) +
           " <B>Cartões:</B>" + std::to_string(j.amarelos[tipohoje(w)]) +
           "<BR><BR><B>Características:</B>" + car + "<BR><BR>" + textovenda(w, jogador) +
           "<BR><BR><B>" + textostatusficha(w, jogador) + "</B></SHAD>";
}

}  // namespace vz
