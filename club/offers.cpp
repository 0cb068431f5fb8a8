/*
 * Negotiates the purchase of one player by one club, and supplies the questions and texts around
 * it. An offer passes through the buyer's checks, the seller's answer, the player's own interest
 * and, if he wants one, a salary raise; a listed player bought at his asking price skips the
 * seller's answer. The functions taking a const World only judge, while those taking a plain World
 * may move players, ask decisoes(w) or draw from w.rng. Deals end in a transfer that changes the
 * player's club, so what is needed from the seller has to be read before it.
 */
#include "club/offers.h"

#include "club/internal.h"
#include "club/transfers.h"
#include "matchday/matchday.h"
#include "shell/club_record.h"
#include "shell/finance_record.h"
#include "shell/lookups.h"
#include "shell/money_text.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/world.h"

namespace vz {

using namespace economia_interno;

// The 28 in this text has to agree with the limit tested in vaganoelenco.
const char* const kLimiteElenco =
    "Você não pode adquirir mais jogadores pois já têm o limite de 28 no seu elenco";

namespace {

const char* const kComprado = "Jogador comprado com sucesso.";

std::string nome(const World& w, int jogador) {
    return w.jogadores[static_cast<size_t>(jogador)].nome.utf8();
}

// The minimum offer for a player who is not listed, in tenths of his value,
// by position and by the seller's count at that position (1, 2, 3, 4, more).
int fatorminimo(int posicao, int n) {
    // Rows are positions and columns the seller's count there, so scarcer players cost more in
    // most rows. A goalkeeper who is the only one (row 0, column 0) needs 25 tenths, that is 2.5
    // times his value.
    static constexpr int kFator[5][5] = {{25, 20, 15, 15, 15},
                                         {22, 20, 20, 12, 12},
                                         {22, 20, 20, 12, 12},
                                         {22, 22, 12, 20, 12},
                                         {22, 20, 13, 13, 13}};
    // A count of 0 or above 4 falls in the last column, and a position outside 0..4 is priced as
    // row 3, so the lookup stays inside the table.
    const int coluna = (n >= 1 && n <= 4) ? n - 1 : 4;
    return kFator[posicao >= 0 && posicao <= 4 ? posicao : 3][coluna];
}

// The seller's answer by the two clubs' divisions, for an offer it accepts
// from a club of a lower division.
void regradivisao(const World& w, const jogador_& j, const time_& vendedor, const time_& comprador,
                  AvaliacaoProposta& a, const std::string& nomejogador) {
    const int dv = vendedor.divisao, dc = comprador.divisao;
    // A larger number is a lower division, so a buyer at the seller's level or above leaves the
    // accepted offer untouched.
    if (!(dc > dv)) return;
    // A seller of at least this level holds on to the player unless he is listed; otherwise the
    // same case becomes a raise demand.
    auto forte = [&](int nivel) { return vendedor.nivel >= nivel && !j.avenda; };
    // With nada, the answer stays accepted: this covers formats other than 2 and 4 and the
    // division pairs not named below. The factor is used only with aumento.
    enum { nada, recusa, aumento } r = nada;
    float fator = 1;
    if (w.geral.formato == 2) {
        if (dv == 1 && dc >= 2 && dc <= 4) {
            r = forte(20) ? recusa : aumento;
            fator = 3.0f;
        }
    } else if (w.geral.formato == 4) {
        if (dv == 1 && dc == 2) {
            r = forte(20) ? recusa : aumento;
            fator = j.forca > 50 ? 4.0f : 3.0f;
        } else if (dv == 1 && dc == 3) {
            r = forte(20) ? recusa : aumento;
            fator = j.forca > 40 ? 5.0f : 3.0f;
        } else if (dv == 1 && dc == 4) {
            // The one pair with no level or listing test: a first-division player refuses the
            // fourth division even when he is for sale.
            r = recusa;
        } else if (dv == 2 && dc == 3) {
            r = forte(20) ? recusa : aumento;
            fator = 2.0f;
        } else if (dv == 2 && dc == 4) {
            r = forte(18) ? recusa : aumento;
            fator = 3.0f;
        }
    }
    if (r == recusa) {
        a.aceita = false;
        a.mensagem = nomejogador + " não demonstrou interesse em jogar no seu modesto time.";
    } else if (r == aumento) {
        // Not accepted but with exigeaumento set means a conditional yes: fazproposta tests that
        // flag before treating the answer as a refusal.
        a.aceita = false;
        a.exigeaumento = true;
        a.fatoraumento = fator;
    }
}

// Closes a deal: the transfer at the fee (moving the player's wage as it
// was), then his new salary when he asked for a raise, then the seller's
// replacement when it gave up its only player at the position.
void fechanegocio(World& w, int jogador, int comprador, int32_t valor, bool aumento,
                  int32_t salario, bool reposicao, int posicao) {
    // Read before the transfer gives the player a new club; the line-up and the replacement both
    // concern the old one.
    const int vendedor = w.jogadores[static_cast<size_t>(jogador)].time;
    transferejogador(w, jogador, comprador, valor);
    saidaescalacao(w, vendedor, jogador);
    jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    if (aumento) {
        // The transfer has already moved the old wage, so the payroll receives only the
        // difference: from 1000 to 1500 it grows by 500. If financa finds no record, only the
        // player's salary changes.
        const int64_t antigo = unidades(j.salario);
        j.salario = paraMoeda(salario);
        if (financa_* f = financa(w, clubefolha(w, jogador))) soma32(f->folha, salario - antigo);
    }
    // The fee just received is the budget, and the strength of the player sold sets the level
    // sought.
    if (reposicao) comprasubstituto(w, vendedor, posicao, j.forca, valor);
}

// The player's salary demand: the buyer accepts it or the deal falls.
ResultadoNegocio pedeaumento(World& w, int jogador, int comprador, int32_t valor, float fator,
                             bool reposicao, int posicao) {
    PedidoAumento p;
    p.jogador = jogador;
    p.comprador = comprador;
    p.valor = valor;
    p.fatoraumento = fator;
    p.salariopedido = salariopedido(w, jogador, true, fator);
    // Nothing has been changed yet at this point, so a refused demand leaves both clubs and the
    // player as they were.
    const RespostaSimNao r = decisoes(w).aumentosalario(w, p);
    // An automatic answer counts as acceptance; only an explicit no ends the deal.
    if (!r.automatico && !r.sim) return {Negocio::aumentorecusado, ""};
    fechanegocio(w, jogador, comprador, valor, true, p.salariopedido, reposicao, posicao);
    return {Negocio::comprado, kComprado, true};
}

// Why club `comprador` may not take the player now (UTF-8), empty when it
// may: a club of its own, with room; a player on loan is not his club's to
// sell.
std::string impedimento(const World& w, int jogador, int comprador) {
    // The order matters: the indexes are checked before the player is read, and callers rely on an
    // empty result to index both the player's club and the buyer.
    if (!w.jogadorValido(jogador) || !w.timeValido(comprador)) return "Escolha um jogador.";
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    if (!w.timeValido(j.time)) return "Este jogador não tem clube.";
    if (j.time == comprador) return "Este jogador já é do seu time.";
    if (j.emprestado == 2) return "Este jogador está emprestado e não pode ser negociado.";
    if (!vaganoelenco(w, comprador)) return kLimiteElenco;
    return {};
}

}  // namespace

// Judges the offer as a computer seller would, changing nothing. A listed player goes for his
// value, an unlisted one for the multiple given by fatorminimo; the division rule can then still
// overturn a yes.
AvaliacaoProposta avaliaproposta(const World& w, int jogador, int comprador, int32_t valor) {
    AvaliacaoProposta a;
    if (!w.jogadorValido(jogador) || !w.timeValido(comprador)) return a;
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    if (!w.timeValido(j.time)) return a;
    const time_& vendedor = w.times[static_cast<size_t>(j.time)];
    const int64_t oferta = paraMoeda(valor);
    if (j.avenda) {
        a.aceita = oferta >= j.passe;
    } else {
        const int n = (j.posicao >= 0 && j.posicao <= 4) ? vendedor.porposicao[j.posicao] : 0;
        // Multiplying the offer by 10 keeps the comparison in integers. For a midfielder worth
        // 100000 whose club has three, the factor is 12 and the offer must reach 120000.
        a.aceita = oferta * 10 >= fatorminimo(j.posicao, n) * j.passe;
        // Giving up the last player at a position calls for a replacement. The mark survives a
        // raise demand from regradivisao, so pedeaumento can still pass it on.
        if (a.aceita && n == 1) {
            a.reposicao = true;
            a.posicaoreposicao = j.posicao;
        }
    }
    if (a.aceita)
        regradivisao(w, j, vendedor, w.times[static_cast<size_t>(comprador)], a, j.nome.utf8());
    return a;
}

// Compares the reputations of the two clubs: the further the player would step down, the larger
// his demand, up to refusal. Pairs without a branch below, such as 4 to 3 or 3 to 2, keep the
// default result.
InteresseJogador interessejogador(const World& w, int jogador, int comprador) {
    InteresseJogador r;
    if (!w.jogadorValido(jogador) || !w.timeValido(comprador)) return r;
    const int dono = w.jogadores[static_cast<size_t>(jogador)].time;
    if (!w.timeValido(dono)) return r;
    const time_& v = w.times[static_cast<size_t>(dono)];
    const time_& c = w.times[static_cast<size_t>(comprador)];
    const int rv = v.reputacao;
    // A local copy, because the adjustment below can take a club of reputation 0 to -1, the value
    // some branches test for.
    int rc = c.reputacao;
    // A star of a big European league looks down on clubs outside Europe.
    if (grandeliga(v.pais) && continentepais(v.pais) == kEuropa &&
        continentepais(c.pais) != kEuropa)
        rc -= 1;
    if (rv <= rc) return r;
    const int idade = w.jogadores[static_cast<size_t>(jogador)].idade;
    // The factor is the part added to the salary, so 0.5 asks for half as much again and 2.0 for
    // three times the old wage.
    auto aumento = [&](float f) {
        r.semexigencia = false;
        r.exigeaumento = true;
        r.fatoraumento = f;
    };
    // For example, a buyer of reputation 3 outside Europe counts as 2 against a big European
    // league club of 5 and is refused, while a European one of 3 faces a demand of 2.0 from a
    // player under 30.
    if (rv == 5) {
        if (rc < 3)
            r.recusou = true;
        else if (rc == 3)
            aumento(idade < 30 ? 2.0f : 1.0f);
        else if (rc == 4)
            aumento(idade < 25 ? 0.9f : idade < 30 ? 0.7f : 1.0f);
    } else if (rv == 4) {
        if (rc <= 0)
            r.recusou = true;
        else if (rc <= 2)
            aumento(0.5f);
    } else if (rv == 3) {
        if (rc == -1)
            r.recusou = true;
        else if (rc == 0 || rc == 1)
            aumento(0.2f);
    } else if (rv == 2) {
        if (rc == -1) aumento(0.2f);
    }
    return r;
}

// Returns the whole new salary, not the increase: 1000 with a factor of 0.5 gives 1500. The
// division by 10000 takes the stored money amount to whole units; without exigeaumento the factor
// is ignored.
int32_t salariopedido(const World& w, int jogador, bool exigeaumento, float fatoraumento) {
    if (!w.jogadorValido(jogador)) return 0;
    const moeda s = w.jogadores[static_cast<size_t>(jogador)].salario;
    int64_t pedido = unidades(s);
    if (exigeaumento)
        pedido +=
            arred(static_cast<long double>(s) * static_cast<long double>(fatoraumento) / 10000.0L);
    return static_cast<int32_t>(pedido);
}

std::string textoaumento(const World& w, int jogador, float fatoraumento, int32_t salario) {
    if (!w.jogadorValido(jogador)) return {};
    const int32_t pct = arred(static_cast<long double>(fatoraumento) * 100.0L);
    return "Para jogar no seu clube " + nome(w, jogador) + " quer um aumento de salário de " +
           std::to_string(pct) + "%, passando seu salário para $" + formatanumero(salario) +
           ". Deseja aceitar?";
}

// Finds the club a player for the position in two passes, the second looser, and picks one at
// random among those found. If both passes find no one, the club goes without.
void comprasubstituto(World& w, int time, int posicao, int forca, int32_t orcamento) {
    if (!w.timeValido(time) || posicao < 0 || posicao > 4) return;
    // The seller must have more than this many at the position, so after the sale it still has two
    // goalkeepers, or one player elsewhere.
    const int manter = posicao == 0 ? 2 : 1;
    // The strength window is ten either way, with a floor of 5 for weak players: 35 gives 25..45,
    // and 8 gives 5..18.
    const int lo = forca <= 10 ? 5 : forca - 10;
    const int hi = forca + 10;
    // Sellers are other computer clubs in play with players to spare; a
    // player playing there on loan is not theirs to sell.
    auto candidato = [&](const jogador_& j) {
        return clubeemjogo(w, j.time) && j.time != time &&
               !w.times[static_cast<size_t>(j.time)].humano &&
               w.times[static_cast<size_t>(j.time)].porposicao[posicao] > manter &&
               j.posicao == posicao && j.emprestado != 2;
    };
    // Only players with a club can be candidates: the first ones in row
    // order are the first ones among the players in play.
    const std::vector<int32_t>& emjogo = jogadoresemjogo(w);
    // The list takes the first matches in row order up to its cap, not the best or cheapest ones.
    std::vector<int> lista;
    for (size_t i = 0; i < emjogo.size() && lista.size() < 50; ++i) {
        const jogador_& j = w.jogadores[static_cast<size_t>(emjogo[i])];
        if (candidato(j) && j.forca >= lo && j.forca <= hi && j.passe <= paraMoeda(orcamento))
            lista.push_back(emjogo[i]);
    }
    // The second pass drops the strength window and triples the budget, but keeps the conditions
    // on the seller, the position and the loan.
    if (lista.empty())
        for (size_t i = 0; i < emjogo.size() && lista.size() < 30; ++i) {
            const jogador_& j = w.jogadores[static_cast<size_t>(emjogo[i])];
            if (candidato(j) && j.passe <= 3 * paraMoeda(orcamento)) lista.push_back(emjogo[i]);
        }
    if (lista.empty()) return;
    // The generator is drawn from only when there is a candidate, so an empty search leaves the
    // random sequence where it was.
    const int escolhido =
        lista[static_cast<size_t>(w.rng.Random(static_cast<int32_t>(lista.size())))];
    // The price is the chosen player's own value, not the budget, which served only as a filter.
    transferejogador(
        w, escolhido, time,
        static_cast<int32_t>(unidades(w.jogadores[static_cast<size_t>(escolhido)].passe)));
}

bool vaganoelenco(const World& w, int time) {
    return w.timeValido(time) && w.times[static_cast<size_t>(time)].numjogadores < 28;
}

bool caixasuficiente(const World& w, int time, int32_t valor) {
    return w.timeValido(time) && w.times[static_cast<size_t>(time)].caixa >= paraMoeda(valor);
}

ResultadoNegocio fazproposta(World& w, int jogador, int comprador, int32_t valor) {
    // Has to come first: it establishes the valid player, seller and buyer that the indexing below
    // depends on.
    if (std::string m = impedimento(w, jogador, comprador); !m.empty())
        return {Negocio::invalido, std::move(m)};
    if (valor < 1) return {Negocio::invalido, "Digite o valor da sua proposta."};
    if (!caixasuficiente(w, comprador, valor))
        return {Negocio::invalido, "Você não tem dinheiro suficiente para esta proposta."};
    const int vendedor = w.jogadores[static_cast<size_t>(jogador)].time;
    AvaliacaoProposta a;
    if (w.times[static_cast<size_t>(vendedor)].humano) {
        PedidoVendaHumano p;
        p.jogador = jogador;
        p.vendedor = vendedor;
        p.comprador = comprador;
        p.valor = valor;
        // A human seller decides for himself. An automatic answer falls back on the computer's
        // rule, of which only the yes or no is used: a raise demand there counts as a no, and no
        // replacement is requested for a human club.
        const RespostaSimNao r = decisoes(w).vendaentrehumanos(w, p);
        const bool sim = r.automatico ? avaliaproposta(w, jogador, comprador, valor).aceita : r.sim;
        if (!sim) return {Negocio::vendedornegou, ""};
        a.aceita = true;
    } else {
        a = avaliaproposta(w, jogador, comprador, valor);
    }
    // A raise demanded by the division rule goes straight to the salary question, without
    // consulting interessejogador.
    if (!a.aceita) {
        if (a.exigeaumento)
            return pedeaumento(w, jogador, comprador, valor, a.fatoraumento, a.reposicao,
                               a.posicaoreposicao);
        return {Negocio::recusadovendedor, a.mensagem};
    }
    const InteresseJogador i = interessejogador(w, jogador, comprador);
    if (i.recusou)
        return {Negocio::jogadorrecusou,
                nome(w, jogador) + " se recusou a transferir para o seu time."};
    if (i.semexigencia) {
        fechanegocio(w, jogador, comprador, valor, false, 0, a.reposicao, a.posicaoreposicao);
        return {Negocio::comprado, ""};
    }
    return pedeaumento(w, jogador, comprador, valor, i.fatoraumento, a.reposicao,
                       a.posicaoreposicao);
}

// Buys at the asking price with no question to the seller and no replacement for him, even if he
// loses his only player at the position.
ResultadoNegocio compralistado(World& w, int jogador, int comprador) {
    if (std::string m = impedimento(w, jogador, comprador); !m.empty())
        return {Negocio::invalido, std::move(m)};
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    if (!j.avenda) return {Negocio::invalido, "Este jogador não está à venda."};
    if (j.precovenda > w.times[static_cast<size_t>(comprador)].caixa)
        return {Negocio::invalido, "Você não tem dinheiro suficiente para comprá-lo."};
    // Taken as a value now, since the later calls change the player's record that j refers to.
    const int32_t preco = static_cast<int32_t>(unidades(j.precovenda));
    const InteresseJogador i = interessejogador(w, jogador, comprador);
    if (i.recusou)
        return {Negocio::jogadorrecusou,
                nome(w, jogador) + " se recusou a transferir para o seu time."};
    if (i.semexigencia) {
        // j is a reference, so after the transfer j.time would name the buyer and the wrong
        // line-up would be updated.
        const int vendedor = j.time;
        transferejogador(w, jogador, comprador, preco);
        saidaescalacao(w, vendedor, jogador);
        return {Negocio::comprado, kComprado};
    }
    return pedeaumento(w, jogador, comprador, preco, i.fatoraumento, false, 0);
}

BotoesNavegador botoesnavegador(const World& w, int jogador, int exibido, int usuario) {
    BotoesNavegador b;
    if (!w.jogadorValido(jogador) || !w.timeValido(usuario)) return b;
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    const time_& u = w.times[static_cast<size_t>(usuario)];
    const bool outro = exibido != usuario;
    const bool vaga = vaganoelenco(w, usuario);
    // With another club on display and the user's squad full, neither branch runs and the button
    // keeps its initial state.
    if (!outro)
        b.oferta = EstadoBotao::inativo;
    else if (vaga)
        b.oferta = EstadoBotao::ativo;
    b.comprar = j.avenda && outro && vaga && j.precovenda <= u.caixa;
    b.emprestimo = j.emprestado == 1 && outro && vaga;
    // Comes last to override the results above: a player at the club on loan can be neither
    // bought, borrowed nor bid for.
    if (j.emprestado == 2) {
        b.oferta = EstadoBotao::inativo;
        b.comprar = b.emprestimo = false;
    }
    return b;
}

bool comprarnohistorico(const World& w, int jogador, int exibido, int usuario) {
    if (!w.jogadorValido(jogador) || !w.timeValido(usuario) || !w.timeValido(exibido)) return false;
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    const time_& u = w.times[static_cast<size_t>(usuario)];
    const time_& c = w.times[static_cast<size_t>(exibido)];
    // The squad limit here is 25, tighter than the 28 of vaganoelenco.
    bool pode = exibido != usuario && j.passe <= u.caixa && u.numjogadores < 25 && j.avenda;
    // The displayed club must have at least 11 available players and may not lose its only
    // goalkeeper.
    if (c.disponiveis < 11 || (j.posicao == 0 && c.porposicao[0] == 1)) pode = false;
    return pode;
}

// Draws a bid above the player's value. Each call draws anew, so a caller must keep the result
// rather than ask twice.
moeda propostacomputador(World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return 0;
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    const moeda v = j.passe;
    const int r = w.rng.Random(100);
    // The percentage added to the value: of the draws 0..99, 41 give 25, 30 give 35, 15 give 45,
    // 10 give 50 and 4 give 60. A player worth 100000 with a draw of 50 is bid 135000.
    const int share = r <= 40 ? 25 : r <= 70 ? 35 : r <= 85 ? 45 : r <= 95 ? 50 : 60;
    moeda oferta = v + paraMoeda(divarredonda(v * share, 100 * kMoedaEscala));
    // When the asking price is within the bid, the offer becomes 20% below that price instead:
    // 100000 asked brings 80000.
    if (j.avenda && j.precovenda <= oferta)
        oferta = j.precovenda - paraMoeda(divarredonda(j.precovenda * 20, 100 * kMoedaEscala));
    if (oferta == 0) oferta = v;
    return oferta;
}

bool respondepropostacomputador(World& w, int jogador, int comprador) {
    if (!w.jogadorValido(jogador) || !w.timeValido(comprador)) return false;
    const int dono = w.jogadores[static_cast<size_t>(jogador)].time;
    if (!w.timeValido(dono) || dono == comprador ||
        w.jogadores[static_cast<size_t>(jogador)].emprestado == 2)
        return false;
    PedidoCompraComputador p;
    p.jogador = jogador;
    p.comprador = comprador;
    // Stored in the request so that the sale below uses the very amount put to the seller.
    p.oferta = propostacomputador(w, jogador);
    const RespostaSimNao r = decisoes(w).compracomputador(w, p);
    // An automatic answer means no here, the opposite of pedeaumento: the sale needs an explicit
    // yes.
    if (r.automatico || !r.sim) return false;
    vendejogador(w, jogador, comprador, static_cast<int32_t>(unidades(p.oferta)), false, false);
    return true;
}

}  // namespace vz
