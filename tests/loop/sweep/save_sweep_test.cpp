// Every field of every saved table, set in all of its rows at once to each
// extreme of its kind (the largest and the smallest 32-bit value; for money,
// dates and reals their own extremes and NaN) and to each end of its range:
// a value outside the field's range is refused with the game's message;
// every other value is refused by a rule between fields or loads, plays a
// few days (VZ_SWEEP_DAYS, 2 by default) with the computer's answers, and
// the career played saves and loads back. Under the sanitizers
// (tools/sweep-saves.sh, more days, one field at a time) an overflow or a
// read past a table in that play is a finding too.
//
// The career: Brazil's leagues (divisions of 20) with every competition and
// the state championships, two humans, played into its second season, so
// that the archives, the continental cups and the season's reports hold
// rows; a table the career left empty gets one row of values a career holds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "club/values.h"
#include "loop/career_driver.h"
#include "loop/day_loop.h"
#include "season/calendar.h"
#include "shell/calendar_day_record.h"
#include "shell/callup_record.h"
#include "shell/friendly_record.h"
#include "shell/invitation_record.h"
#include "shell/kept_lineup_record.h"
#include "shell/loan_record.h"
#include "shell/message_record.h"
#include "shell/player_record.h"
#include "shell/save_checks.h"
#include "shell/save_file.h"
#include "shell/stadium_works_record.h"
#include "shell/state_placing_record.h"
#include "shell/world.h"
#include "tests/support/loop/carreira.h"
#include "tests/support/scratch.h"

namespace vz {
namespace {

int ambiente(const char* nome, int padrao) {
    const char* v = std::getenv(nome);
    return v && *v ? std::atoi(v) : padrao;
}

std::unique_ptr<World> carreirabrasil() {
    vzt::NovoJogo n(
        vzt::kTeams,
        [](ConfiguracaoNovoJogo& c) {
            c.indiceformato = 1;
            for (PaisOferecido& p : c.lista) p.marcado = p.pais == 29;
            marcacaixa(c, Caixa::estadual, true);
        },
        [](World& w, EscolhaClubes& e) {
            w.geral.numhumanos = 2;
            for (int h = 1; h <= 2; ++h)
                escolhetime(w, e, e.listas[1][static_cast<size_t>(h) - 1],
                            "Técnico " + std::to_string(h));
        },
        20260502u);
    EXPECT_TRUE(n.r.ok) << n.r.mensagem;
    return std::move(n.w);
}

// One row, of values a career holds, for each table the career left empty.
void preenchevazias(World& w) {
    const int humano = w.geral.humanos[1];
    const int outro = humano == 0 ? 1 : 0;
    int jogador = 1;
    while (w.jogadores[static_cast<size_t>(jogador)].time != humano) ++jogador;
    const double hoje = w.calendario[w.geral.dia].data;
    if (w.amistosos.empty()) w.amistosos.push_back({humano, outro, 0, {}, hoje + 20});
    if (w.convocados.empty()) w.convocados.push_back({jogador, humano});
    if (w.obras.empty()) w.obras.push_back({humano, {}, hoje + 30, {500, 0, 200, 0}, 1, {}});
    if (w.emprestimos.empty()) w.emprestimos.push_back({jogador, {}, hoje + 60, outro, {}});
    if (w.colocacoesestaduais.empty())
        w.colocacoesestaduais.push_back({humano, 25, 1, 1, 12, 9, 1, {}});
    if (w.escalacoessalvas.empty()) {
        escalacaoguardada_ e{};
        e.time = humano;
        int vaga = 0;
        for (size_t p = 1; p < w.jogadores.size() && vaga < 18; ++p)
            if (w.jogadores[p].time == humano) e.jogadoresvaga[vaga++] = static_cast<int32_t>(p);
        for (int k = 0; k < 11; ++k) e.codigosvaga[k] = k == 0 ? 1 : 1 + k;
        w.escalacoessalvas.push_back(e);
    }
    if (w.convites.empty()) w.convites.push_back({w.geral.tecnicoshumanos[1], outro});
    if (w.mensagens.empty())
        w.mensagens.push_back({humano, {}, hoje, 12, 1, 2, jogador, 0, 0, 0, 0, {}});
}

// The career the sweep starts from, made once per program (or read from
// VZ_SWEEP_BASE when that file exists, and written there when it does not:
// tools/sweep-saves.sh makes it once for all its runs).
const std::vector<uint8_t>& base() {
    static const std::vector<uint8_t> bytes = [] {
        const char* arquivo = std::getenv("VZ_SWEEP_BASE");
        if (arquivo && *arquivo && std::filesystem::exists(arquivo)) return vzt::bytesde(arquivo);
        auto w = carreirabrasil();
        DecisoesCarreira d;
        ProximaTela p;
        p.tela = Tela::principal;
        w->telainicial = 0;
        OpcoesCarreira o;
        o.temporadas = 1;
        jogacarreira(*w, d, p, o);
        o.temporadas = -1;
        o.dias = 45;
        jogacarreira(*w, d, p, o);
        preenchevazias(*w);
        std::vector<uint8_t> b = gravajogo(*w);
        if (arquivo && *arquivo) vzt::gravabytes(arquivo, b);
        return b;
    }();
    return bytes;
}

// A value for every element of a field: its bytes, what it reads as, and
// whether the field's range holds it.
struct Valor {
    std::string nome;
    uint8_t bytes[8];
    bool dentro;
    bool naponta = false;  // an end of the field's range
};

std::vector<Valor> valores(const CampoSalvo& c, const World& w) {
    const double lo = static_cast<double>(valordolimite(c.minimo, w));
    const double hi = static_cast<double>(valordolimite(c.maximo, w));
    const double lo2 = static_cast<double>(valordolimite(c.outrominimo, w));
    const double hi2 = static_cast<double>(valordolimite(c.outromaximo, w));
    auto dentro = [&](double x) {
        return (x >= lo && x <= hi) || (c.temoutra && x >= lo2 && x <= hi2);
    };
    std::vector<Valor> r;
    auto poe = [&](const std::string& nome, auto v, double x) {
        Valor a{nome, {}, dentro(x), x == lo || x == hi || (c.temoutra && (x == lo2 || x == hi2))};
        std::memcpy(a.bytes, &v, sizeof v);
        for (const Valor& b : r)
            if (std::memcmp(a.bytes, b.bytes, sizeof a.bytes) == 0) return;
        r.push_back(a);
    };
    auto inteiros = [&](auto tipo, std::vector<double> xs) {
        using T = decltype(tipo);
        xs.push_back(lo);
        xs.push_back(hi);
        if (c.temoutra) {
            xs.push_back(lo2);
            xs.push_back(hi2);
        }
        for (double x : xs) {
            if (x < static_cast<double>(std::numeric_limits<T>::min()) ||
                x > static_cast<double>(std::numeric_limits<T>::max()))
                continue;
            poe(std::to_string(static_cast<long long>(x)), static_cast<T>(x), x);
        }
    };
    constexpr double kMin32 = std::numeric_limits<int32_t>::min();
    constexpr double kMax32 = std::numeric_limits<int32_t>::max();
    switch (c.tipo) {
    case TipoCampo::byte: inteiros(uint8_t{}, {0, 255}); break;
    case TipoCampo::int32: inteiros(int32_t{}, {kMin32, kMax32}); break;
    case TipoCampo::moeda:
        inteiros(int64_t{}, {kMin32, kMax32});
        poe("int64 min", std::numeric_limits<int64_t>::min(), -9.3e18);
        poe("int64 max", std::numeric_limits<int64_t>::max(), 9.3e18);
        break;
    case TipoCampo::data:
        for (double x : {std::nan(""), -1e300, 1e300, lo, hi}) poe(std::to_string(x), x, x);
        break;
    case TipoCampo::real:
        for (double x : {std::nan(""), -3e38, 3e38, lo, hi})
            poe(std::to_string(x), static_cast<float>(x),
                static_cast<double>(static_cast<float>(x)));
        break;
    default: break;
    }
    return r;
}

// Whether the loader names a value of the field "table.field" ("table[row].
// field value", or "table[row].field[element] value").
bool nomeia(const std::string& fora, const std::string& campo) {
    const size_t colchete = fora.find('['), ponto = fora.find("]."), espaco = fora.rfind(' ');
    if (colchete == std::string::npos || ponto == std::string::npos || espaco < ponto) return false;
    const std::string nome =
        fora.substr(0, colchete) + "." + fora.substr(ponto + 2, espaco - ponto - 2);
    return nome == campo || nome.rfind(campo + "[", 0) == 0;
}

// Whether the loader names a value of a counter (its range's most is
// kContagemMaxima).
bool contador(const std::string& fora) {
    for (const TabelaSalva& t : tabelassalvas())
        for (const CampoSalvo& c : t.campos)
            if (c.maximo.base == BaseLimite::fixo && c.maximo.valor == kContagemMaxima &&
                nomeia(fora, std::string(t.nome) + "." + c.nome))
                return true;
    return false;
}

// Plays a loaded career for some days; empty when it played, saved and
// loaded back, else what went wrong. A value at an end of its range may be
// moved past it by the play (a counter at its most grows, a phase at its
// last moves on): the save played then names that very field (`campo`,
// "table[row].field"), and that is no fault of the play.
std::string joga(const vzt::Pasta& pasta, const std::vector<uint8_t>& bytes, int dias,
                 bool& recusado, const std::string& campo = {}) {
    vzt::gravabytes(pasta / "varredura.s11", bytes);
    auto w = std::make_unique<World>();
    const GanchosCarga ganchos{iniciacalendario, listaavenda};
    const ResultadoCarga r = carregajogo(*w, pasta.caminho, "varredura.s11", ganchos);
    recusado = r.resultado != Carregou::carregado;
    if (recusado)
        return r.resultado == Carregou::invalido && r.mensagem == kMsgArquivoInvalido
                   ? std::string()
                   : "refused with \"" + r.mensagem + "\"";
    try {
        instalaservicos(*w);
        DecisoesCarreira d;
        ProximaTela p = telainicialcarga(*w);
        OpcoesCarreira o;
        o.dias = dias;
        jogacarreira(*w, d, p, o);
    } catch (const std::exception& e) {
        return std::string("play threw ") + e.what();
    }
    World denovo;
    if (!lejogo(gravajogo(*w), denovo)) {
        const std::string fora = valorforadafaixa(*w);
        if (!campo.empty() && nomeia(fora, campo)) return {};
        // A counter of the loaded career at its most, carried into another
        // (a season's goals into the scorers' archive): no career gathers
        // that much.
        if (!campo.empty() && contador(fora)) return {};
        return "the save played does not load back: " + fora;
    }
    return {};
}

class Varredura : public ::testing::TestWithParam<std::string> {};

TEST_P(Varredura, EveryFieldAtItsExtremesIsRefusedOrPlays) {
    const auto tabelas = tabelassalvas();
    size_t k = 0;
    while (k < tabelas.size() && GetParam() != tabelas[k].nome) ++k;
    ASSERT_LT(k, tabelas.size());
    const TabelaSalva& tabela = tabelas[k];
    const int dias = ambiente("VZ_SWEEP_DAYS", 2);
    const char* so = std::getenv("VZ_SWEEP_FIELD");  // "table.field": only that field

    World original;
    ASSERT_TRUE(lejogo(base(), original)) << valorforadafaixa(original);
    ASSERT_GT(bytesdatabela(original, k).linhas, 0u) << "the base career has no " << tabela.nome;
    vzt::Pasta pasta;
    int casos = 0, recusados = 0, jogados = 0;
    for (size_t i = 0; i < tabela.campos.size(); ++i) {
        const CampoSalvo& c = tabela.campos[i];
        if (c.tipo == TipoCampo::texto || c.tipo == TipoCampo::reservado) continue;
        const std::string nomecampo = std::string(tabela.nome) + "." + c.nome;
        if (so && *so && nomecampo != so) continue;
        for (const Valor& v : valores(c, original)) {
            SCOPED_TRACE(nomecampo + " = " + v.nome);
            World w;
            ASSERT_TRUE(lejogo(base(), w));
            const BytesDaTabela b = bytesdatabela(w, k);
            const size_t passo = largura(c.tipo);
            for (size_t r = 0; r < b.linhas; ++r)
                for (uint32_t e = 0; e < c.elementos; ++e)
                    std::memcpy(b.dados + r * tabela.tamanho + c.deslocamento + e * passo, v.bytes,
                                passo);
            bool recusado = false;
            const std::string erro =
                joga(pasta, gravajogo(w), dias, recusado, v.naponta ? nomecampo : std::string());
            ++casos;
            recusados += recusado;
            jogados += !recusado;
            EXPECT_EQ(erro, "");
            if (!v.dentro) {
                EXPECT_TRUE(recusado) << "a value outside its range was loaded";
            }
        }
    }
    std::printf("%s: %d copies, %d refused, %d played\n", tabela.nome, casos, recusados, jogados);
}

std::vector<std::string> nomesdastabelas() {
    std::vector<std::string> nomes;
    for (const TabelaSalva& t : tabelassalvas()) nomes.push_back(t.nome);
    return nomes;
}

INSTANTIATE_TEST_SUITE_P(Tabelas, Varredura, ::testing::ValuesIn(nomesdastabelas()),
                         [](const auto& info) { return info.param; });

// The description of every record covers it whole: its fields, texts and
// reserved ranges follow one another with no gap, no overlap, and end with
// the record, so a field added to a record cannot be left out of its checks.
// And the tables are those of the save file, in its order: a career whose
// every table holds a different number of rows lays out its file as the
// description says.
TEST(Varredura, TheDescriptionsCoverEveryRecordAndTheFile) {
    const auto tabelas = tabelassalvas();
    for (const TabelaSalva& t : tabelas) {
        SCOPED_TRACE(t.nome);
        size_t fim = 0;
        for (const CampoSalvo& c : t.campos) {
            EXPECT_EQ(c.deslocamento, fim) << c.nome;
            if (c.tipo != TipoCampo::texto && c.tipo != TipoCampo::reservado) {
                EXPECT_EQ(c.bytes, c.elementos * largura(c.tipo)) << c.nome;
            }
            fim = c.deslocamento + c.bytes;
        }
        EXPECT_EQ(fim, t.tamanho);
    }
    World w;
    ASSERT_TRUE(lejogo(base(), w));
    const std::vector<uint8_t> arquivo = gravajogo(w);
    size_t pos = 4;
    for (size_t k = 0; k < tabelas.size(); ++k) {
        SCOPED_TRACE(tabelas[k].nome);
        const BytesDaTabela b = bytesdatabela(w, k);
        if (k > 0) {
            int32_t contagem;
            std::memcpy(&contagem, arquivo.data() + pos, 4);
            pos += 4;
            if (tabelas[k].linhasfixas == 0) {
                EXPECT_EQ(static_cast<size_t>(contagem), b.linhas);
            }
        }
        const size_t n = b.linhas * tabelas[k].tamanho;
        ASSERT_LE(pos + n, arquivo.size());
        EXPECT_EQ(std::memcmp(arquivo.data() + pos, b.dados, n), 0);
        pos += n;
    }
    EXPECT_EQ(pos, arquivo.size());
}

}  // namespace
}  // namespace vz
