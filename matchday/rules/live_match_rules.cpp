// The live-match screen's rules: drops on a side's lineup row during the
// match, and the texts of the screen.
#include "matchday/rules/live_match_rules.h"

#include <algorithm>

#include "round/round_view.h"

#include "shell/characteristics.h"
#include "shell/club_record.h"
#include "shell/event_record.h"
#include "shell/lineup_record.h"
#include "shell/main_record.h"
#include "shell/manager_record.h"
#include "shell/markup_text.h"
#include "shell/match_record.h"
#include "shell/money_text.h"
#include "shell/name_tables.h"
#include "shell/national_team_record.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"

namespace vz {

namespace {

// Caps only what mostralances prints. Its score and line counters keep running past this number.
constexpr int kLinhasLances = 15;  // events listed before the "..." line

// Match slots count from 1: index 0 is refused like one past the end. The result points into
// w.jogosrodada, so it holds only while that vector is not resized, and every caller has to handle
// null.
const jogos* slot(const World& w, int jogo) {
    if (jogo < 1 || jogo >= static_cast<int>(w.jogosrodada.size())) return nullptr;
    return &w.jogosrodada[jogo];
}

// False for the bench markers 0 and -1 as well as for a player whose flag is down, so callers that
// must tell an empty place from an absent player test p > 0 themselves.
bool emcampo(const World& w, int p) {
    return p > 0 && w.jogadorValido(p) && w.jogadores[p].emcampo;
}

// An unknown player gives an empty text rather than an error. The name leaves here already
// escaped, so callers join it to markup directly and must not escape it again.
std::string nomejogador(const World& w, int p) {
    return escapamarkup(w.jogadorValido(p) ? w.jogadores[p].nome.utf8() : std::string());
}
std::string nometime(const World& w, int t) {
    return escapamarkup(w.timeValido(t) ? w.times[t].nome.utf8() : std::string());
}

// Takes one whole UTF-8 character, its length read from the lead byte: "Á" starts with 0xC3, so
// two bytes are kept. A plain s[0] would leave half a character in the caption. The min covers a
// text that ends inside a character.
std::string primeiraletra(std::string_view s) {
    if (s.empty()) return {};
    const auto c = static_cast<unsigned char>(s[0]);
    const size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return std::string(s.substr(0, std::min(n, s.size())));
}

}  // namespace

// Any lado other than 2 reads as the home side; only a missing match gives -1.
int timedolado(const World& w, int jogo, int lado) {
    const jogos* s = slot(w, jogo);
    if (!s) return -1;
    return lado == 2 ? s->time2 : s->time1;
}

// Folds every failure (no match, no club, a row index outside w.escalacoes) into -1, so the
// callers need one test before they index the row.
int linhadolado(const World& w, int jogo, int lado) {
    const int t = timedolado(w, jogo, lado);
    if (!w.timeValido(t)) return -1;
    const int linha = w.times[t].escalacao;
    return linha >= 0 && linha < static_cast<int>(w.escalacoes.size()) ? linha : -1;
}

bool ladohumano(const World& w, int jogo, int lado) {
    const int t = timedolado(w, jogo, lado);
    return w.timeValido(t) && w.times[t].humano != 0;
}

// The arrays are 0-based while shirts count from 1: shirt 11 reads titulares[10], shirt 12
// reservas[0] and shirt 18 reservas[6]. The stored value is returned as it is, so a bench place
// already used gives -1, not 0.
int jogadordacamisa(const World& w, int jogo, int lado, int camisa) {
    const int linha = linhadolado(w, jogo, lado);
    if (linha < 0 || camisa < 1 || camisa > 18) return 0;
    const escalacao_& e = w.escalacoes[linha];
    return camisa <= 11 ? e.titulares[camisa - 1] : e.reservas[camisa - 12];
}

// All refusals come before the first write, so a result other than trocados or substituicao means
// the row, the players and the count are as they were. lado must be 1 or 2 here, because it also
// indexes substituicoes directly.
ResultadoTroca trocaaovivo(World& w, int jogo, int lado, int a, int b) {
    ResultadoTroca r;
    const int linha = linhadolado(w, jogo, lado);
    if (linha < 0 || !ladohumano(w, jogo, lado) || a == b || a < 1 || a > 18 || b < 1 || b > 18)
        return r;
    escalacao_& e = w.escalacoes[linha];
    // A starter off the pitch (sent off, or injured with nobody to replace
    // him) keeps his slot but never comes back.
    auto fora = [&](int p) { return p > 0 && !emcampo(w, p); };

    if (a <= 11 && b <= 11) {
        // References into the row, so that the swap below changes the lineup itself.
        int& pa = e.titulares[a - 1];
        int& pb = e.titulares[b - 1];
        // An empty slot passes this test, since fora needs p > 0; a starter can therefore be
        // dropped onto an empty place.
        if (fora(pa) || fora(pb)) {
            r.tipo = TrocaAoVivo::expulso;
            return r;
        }
        // posicoes is not touched, so each player takes over the other's position code. The
        // strengths are computed after the swap because they must reflect the new row.
        std::swap(pa, pb);
        forcasetores(w, linha);
        r.tipo = TrocaAoVivo::trocados;
        return r;
    }
    // Two bench shirts: the result stays at nada.
    if (a > 11 && b > 11) return r;

    // The direction of the drop does not matter. With a = 14 and b = 3, or the reverse, s is 3 and
    // p is 14, which is reservas[2].
    const int s = a <= 11 ? a : b;
    const int p = a <= 11 ? b : a;
    jogos& jg = w.jogosrodada[jogo];
    // Tested before the bench place is looked at, so with none left even an empty bench shirt
    // answers semsubstituicoes.
    if (jg.substituicoes[lado - 1] <= 0) {
        r.tipo = TrocaAoVivo::semsubstituicoes;
        return r;
    }
    // 0 is an empty place and -1 one whose player has already come on; both end as nada, without a
    // message.
    const int entra = e.reservas[p - 12];
    if (entra <= 0 || !w.jogadorValido(entra)) return r;
    // Copied before the slot is overwritten, because the event below still needs the player who
    // leaves. It may be 0: the substitute then fills an empty slot, and the substitution is still
    // used up.
    const int sai = e.titulares[s - 1];
    if (fora(sai)) {
        r.tipo = TrocaAoVivo::expulso;
        return r;
    }
    // Guarded because an empty slot has no player record to update.
    if (w.jogadorValido(sai)) w.jogadores[sai].emcampo = 0;
    e.titulares[s - 1] = entra;
    jogador_& j = w.jogadores[entra];
    j.emcampo = 1;
    j.auxjogo = 0;
    j.jogou = 1;
    w.emjogo.notajogou(entra);
    // Type 19 is one of the two that mostralances prints with two names and nomeiconelance gives
    // the "i_sub" icon.
    r.evento = addevento(w, lado, sai, jogo, 19, entra);
    // -1 instead of 0 keeps a used place distinct from one that was empty from the start.
    e.reservas[p - 12] = -1;
    jg.substituicoes[lado - 1] -= 1;
    forcasetores(w, linha);
    r.tipo = TrocaAoVivo::substituicao;
    return r;
}

// Shirt 11 and the bench have no movable code: for them c stays 0 and no position is written.
int moveaovivo(World& w, int jogo, int lado, int camisa, int x, int y) {
    const int linha = linhadolado(w, jogo, lado);
    if (linha < 0 || !ladohumano(w, jogo, lado)) return 0;
    int c = 0;
    if (camisa >= 1 && camisa <= 10) {
        // The squares are tested at the overlay's own point: 5 pixels lower
        // than the shirts stand, as the overlay stands 5 pixels below the
        // pitch's top.
        c = zonadoponto(x, y);
        // A point outside every square gives 0, which must not be stored: the slot keeps its old
        // code.
        if (c > 0) w.escalacoes[linha].posicoes[camisa - 1] = c;
    }
    forcasetores(w, linha);
    return c;
}

// ---------------------------------------------------------------- texts --

LegendaCamisa infocamisa(const World& w, int camisa, int jogador, int codigo,
                         const MedeTexto& largura) {
    // Both texts stay empty for an empty or used place, whose player number is not valid.
    LegendaCamisa l;
    if (!w.jogadorValido(jogador)) return l;
    const jogador_& j = w.jogadores[jogador];
    // The letter of the player's own position group, which may differ from that of the code he
    // stands at.
    const std::string letra = primeiraletra(nomeSeguro(posicoes, j.posicao));
    const bool banco = camisa >= 12;
    // The range test protects the table index; a starter with a code outside 1..25 gets an empty
    // second line.
    const std::string segunda =
        banco ? letra : std::string(codigo >= 1 && codigo <= 25 ? siglasposicao[codigo] : "");
    const std::string caracteristicas = siglascaracteristicas(j.caract1, j.caract2);
    bool amarelo = false;
    // Yellow when the group the code asks for is not the player's own. A player of posicao 3 is
    // exempt at codes 10 and 17, whatever the table asks there.
    if (!banco && codigo >= 1 && codigo <= 25)
        amarelo = j.posicao != requisitosposicao[codigo].posicao &&
                  !(j.posicao == 3 && (codigo == 10 || codigo == 17));
    // The warning replaces the characteristics and the side; only the strength appears in both
    // forms.
    l.dica = amarelo ? "Força:" + std::to_string(j.forca) + " - " + letra + " improvisado como " +
                           segunda
                     : "Força:" + std::to_string(j.forca) + " " + caracteristicas + " " +
                           "Lado:" + (j.lado == 1 ? "E" : "D");
    // The name is shortened first and escaped afterwards: escaping first would make the width
    // count the escape sequences and could cut through one. The yellow font spans both lines, name
    // and energy.
    l.markup = std::string("<P align=\"center\"><shad><B>") +
               (amarelo ? "<FONT color=\"#DFDF00\">" : "") +
               escapamarkup(nomecamisa(w, jogador, largura)) + "</shad></B><BR><shad>" + segunda +
               " (" + std::to_string(j.energia) + "%)</shad>" + (amarelo ? "</font>" : "") + "</P>";
    return l;
}

std::string mostralances(const World& w, int jogo) {
    const jogos* s = slot(w, jogo);
    if (!s) return {};
    std::string texto;
    // The score is rebuilt by counting goals during the walk, so each line shows the score at that
    // moment only if lancesrodada is in playing order.
    int casa = 0, fora = 0, linhas = 0;
    for (const lance_& l : w.lancesrodada) {
        // The list holds the events of all the round's matches; both the match number and the club
        // must fit.
        if (l.jogo != jogo || (l.time != s->time1 && l.time != s->time2)) continue;
        const bool ehcasa = l.time == s->time1;
        // Tick 92 still belongs to the first half and 93 to the second.
        const std::string minuto =
            std::to_string(minutojogo(l.tick)) + "'" + " - " + (l.tick <= 92 ? "1º" : "2º");
        std::string frase;
        // The goal is credited to l.time for all four types, so an own goal (type 8) must carry
        // the club that gains it. At 1x0, an away goal makes the line start with "1x1".
        if (l.tipo == 4 || l.tipo == 8 || l.tipo == 14 || l.tipo == 15) {
            (ehcasa ? casa : fora) += 1;
            frase = std::to_string(casa) + "x" + std::to_string(fora) + " - " +
                    nomejogador(w, l.jogador) + " - " + minuto;
        } else if (l.tipo == 19 || l.tipo == 20) {
            // For these types detalhe is a second player's number, whereas for type 13
            // nomeiconelance reads it as a choice of icon.
            frase =
                "(" + nomejogador(w, l.jogador) + ") " + nomejogador(w, l.detalhe) + " " + minuto;
        } else {
            frase = nomejogador(w, l.jogador) + " " + minuto;
        }
        if (l.tipo == 8) frase += " (contra)";
        if (l.tipo == 14) frase += " (de falta)";
        if (l.tipo == 15) frase += " (de penalti)";
        // A missed penalty took the plain branch above, so it adds no goal and shows no score.
        if (l.tipo == 16) frase += " (perdeu penalti)";
        ++linhas;
        if (linhas <= kLinhasLances) {
            // Null means no icon and has to be tested before it is joined to a string. Home lines
            // stand left with the icon in front, away lines right with the icon behind.
            const char* icone = nomeiconelance(l);
            const std::string img = icone ? std::string("<IMG src=\"") + icone + "\">" : "";
            texto += std::string("<P align=\"") + (ehcasa ? "left" : "right") +
                     "\"><FONT color=\"#DFDF00\"  size=\"8\" face=\"Arial\"><B>" +
                     (ehcasa ? img : "") + "<shad>" + frase + " </shad>" + (ehcasa ? "" : img) +
                     "</b></font></p>";
        } else if (linhas == kLinhasLances + 1) {
            // Written once, at the sixteenth event; later ones add nothing to the text.
            texto += "<FONT color=\"#DFDF00\">...</font>";
        }
    }
    return texto;
}

std::string estatisticasaovivo(const World& w, int jogo) {
    const jogos* s = slot(w, jogo);
    if (!s) return {};
    const posse_ p = posseexibida(w, jogo);
    // One row of the dialog: home value, label, away value. The column stops come inside the
    // label, so each caller sets its own.
    auto linha = [](const std::string& a, const char* rotulo, const std::string& b) {
        return "<shad>" + a + rotulo + b + "</shad><BR>";
    };
    auto n = [](int v) { return std::to_string(v); };
    return linha(n(p.casa) + "%", "<IND x=\"40\">Posse de Bola<IND x=\"150\">", n(p.fora) + "%") +
           linha(n(s->chutes[0]), "<IND x=\"45\">Finalizações<IND x=\"150\">", n(s->chutes[1])) +
           linha(n(s->roubadas[0]), "<IND x=\"40\">Roubadas bola<IND x=\"150\">",
                 n(s->roubadas[1])) +
           linha(n(s->passeserrados[0]), "<IND x=\"40\">Passes errados<IND x=\"150\">",
                 n(s->passeserrados[1])) +
           linha(n(s->faltas[0]), "<IND x=\"40\">Faltas cometidas<IND x=\"150\">", n(s->faltas[1]));
}

std::string linhatecnico(const World& w, int time) {
    std::string nome;
    if (w.timeValido(time)) {
        const int tecnico = w.times[time].tecnico;
        const int tipo = w.geral.tipo;
        const int sel = w.times[time].estado;
        // In types 7 to 9 a club's estado serves as the index into w.selecoes, hence the range
        // test below. A national team with a valid manager takes the second branch instead.
        if (tipo >= 7 && tipo <= 9 && tecnico < 0) {
            // A national team without a manager row: its coach's name.
            if (sel >= 0 && sel < static_cast<int>(w.selecoes.size()))
                nome = escapamarkup(w.selecoes[sel].tecnico.utf8());
        } else if (w.tecnicoValido(tecnico)) {
            nome = escapamarkup(w.tecnicos[tecnico].nome.utf8());
        }
    }
    // The label is returned even when no name was found.
    return "<SHAD><FONT color=\"#C1C100\">Tec: " + nome + "</font></shad>";
}

std::string textoestadio(const World& w, int jogo) {
    return "<SHAD><FONT color=\"#C1C100\">" + escapamarkup(estadiojogo(w, jogo)) + "</font></shad>";
}

TextoPublico textopublico(const World& w, int jogo) {
    TextoPublico t;
    const jogos* s = slot(w, jogo);
    const int tipo = w.geral.tipo;
    // Both fields stay empty for these types, so the hint disappears together with the text.
    if (!s || tipo == 5 || tipo >= 7) return t;
    t.texto =
        "<SHAD><FONT color=\"#C1C100\">" + formatamilhar(s->publico) + " pagantes</shad></font>";
    t.dica = "(G:" + formatamilhar(s->publicosetor[0]) + " A:" + formatamilhar(s->publicosetor[1]) +
             " Cd:" + formatamilhar(s->publicosetor[2]) +
             " Cm:" + formatamilhar(s->publicosetor[3]) + ")";
    return t;
}

std::string textorenda(const World& w, int jogo) {
    const jogos* s = slot(w, jogo);
    // Unlike the crowd, the gate is shown for every type, and a missing match reads as 0.
    return "<SHAD><FONT color=\"#C1C100\">$" + formatamilhar(s ? s->renda : 0) + "</font></shad>";
}

std::string relogiorodada(const World& w) {
    const auto& r = *w.rodadaatual;
    const int t = r.tickrodada;
    // Tested first, so the end label wins over whatever the tick would say.
    if (r.fimdejogo) return "Fim de Jogo";
    if (t <= 0) return "";
    // The label moves on even ticks; the half-time and added-time words stay
    // until the next even tick of the clock (none after tick 182).
    if (t >= 182) return "Acréscimos";
    if (t == 92 || t == 93) return "Intervalo";
    // Rounds down to an even tick: 57 gives 56. Tick 1 is kept, because rounding would turn it
    // into 0, which stands for no kick-off yet.
    const int par = t == 1 ? 1 : t - t % 2;
    return std::to_string(minutojogo(par)) + "'";
}

TextoRelogio textorelogio(const World& w) {
    TextoRelogio t;
    // During the half-time pass the clock reads "I" and the half is hidden.
    if (w.rodadaatual->intervaloativo) {
        t.tempo = "<SHAD><P align=\"center\">I</p></shad>";
        return t;
    }
    t.tempo = "<SHAD><P align=\"center\">" + relogiorodada(w) + "</p></SHAD>";
    t.metade =
        "<SHAD><P align=\"center\">" + std::to_string(w.rodadaatual->tempojogo) + "º</P></SHAD>";
    return t;
}

std::string textoprimeirojogo(const World& w, int jogo) {
    const jogos* s = slot(w, jogo);
    if (!s) return {};
    const geral_& g = w.geral;
    // The goals start at -1 as the mark for no first leg; they stay so when no branch below
    // applies.
    int primeiro = -1, segundo = -1, gols1 = -1, gols2 = -1;
    // Today's away club is listed first, as it was at home in the first leg, and gols1 goes beside
    // it.
    auto deumapartida = [&](int rodada) {
        const placar_ p = placarjogo(w, rodada, s->time1, s->time2);
        primeiro = s->time2;  // the first leg's home club
        segundo = s->time1;
        gols1 = p.gols1;
        gols2 = p.gols2;
    };
    // At most one branch runs, chosen by the competition type. The cup and the two continental
    // branches also need their match counter at 2, so nothing appears on the day of the first leg
    // itself.
    if (g.tipo == 2 && g.jogocopa == 2)
        deumapartida(g.fasecopa);
    else if (g.tipo == 4 && g.cont1[1] >= 4 && g.cont1[2] == 2)
        deumapartida(g.cont1[1]);
    else if (g.tipo == 6 && g.cont2[1] >= 4 && g.cont2[2] == 2)
        deumapartida(g.cont2[1]);
    else if (g.tipo == 3 && g.faseestadual == 7 && w.estadoatual >= 0 && w.estadoatual <= 26) {
        // The state final's first leg was the runner-up's home match.
        const estadual_& e = w.estaduais[w.estadoatual];
        // Clubs and goals are both taken with index 1 first, so each score stays beside its own
        // club. Today's slot is not consulted here.
        primeiro = e.finalistas[1];
        segundo = e.finalistas[0];
        gols1 = e.golsfinal[1];
        gols2 = e.golsfinal[0];
    }
    // One negative value is enough to drop the whole text, so a -1 is never printed as a score.
    if (gols1 < 0 || gols2 < 0) return {};
    const std::string nome1 = nometime(w, primeiro), nome2 = nometime(w, segundo);
    const std::string ind = "<IND x=\"120\">";
    return "<SHAD>Primeiro Jogo</SHAD><BR><SHAD><FONT color=\"#FFFFFF\">" + nome1 +
           "</FONT></SHAD>" + ind + "<SHAD>" + std::to_string(gols1) +
           "</SHAD><BR><SHAD><FONT color=\"#FFFFFF\">" + nome2 + "</FONT></SHAD>" + ind + "<SHAD>" +
           std::to_string(gols2) + "</SHAD><BR>";
}

std::string textoformacaoaovivo(const World& w, int jogo, int lado) {
    return "<shad><P align=\"center\">" + nometime(w, timedolado(w, jogo, lado)) + " " +
           textoformacao(w, linhadolado(w, jogo, lado)) + "</p></shad>";
}

TextoTaticas textotaticas(const World& w, int time) {
    TextoTaticas t;
    if (!w.timeValido(time)) return t;
    const time_& c = w.times[time];
    // One table serves all three settings, at different offsets: style at 0..2, attack at 3..4,
    // marking at 6..8. A marcacao of 1 thus reads entry 7. A value out of range is turned into -1,
    // so that it cannot run into a neighbouring group's names.
    auto tatica = [](int i) { return "<shad>" + std::string(nomeSeguro(taticas, i)) + "</shad>"; };
    t.estilo = tatica(c.estilo >= 0 && c.estilo <= 2 ? c.estilo : -1);
    t.marcacao = tatica(c.marcacao >= 0 && c.marcacao <= 2 ? 6 + c.marcacao : -1);
    t.ataque = tatica(c.ataque >= 0 && c.ataque <= 1 ? 3 + c.ataque : -1);
    return t;
}

// The names are string literals: callers neither free nor change them, and must test for null.
const char* nomeiconelance(const lance_& l) {
    switch (l.tipo) {
    case 4:
    case 14:
    case 15: return "i_gol";
    case 8:
    case 16: return "i_golv";
    // A missed penalty shares the own goal's icon.
    case 13:
        // Here detalhe picks the icon; a value outside 1..3 gives none.
        switch (l.detalhe) {
        case 1: return "i_ca";
        case 2: return "i_cv";
        case 3: return "i_cacv";
        default: return nullptr;
        }
    case 18: return "i_ct";
    case 19:
    case 20: return "i_sub";
    default: return nullptr;
    }
}

}  // namespace vz
