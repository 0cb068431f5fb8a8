// The archives of past seasons a loaded career keeps out of memory, in a
// file of its own: the career written back byte for byte, the readers giving
// what they give from a career held whole in memory, whatever becomes of the
// file it was loaded from; and that copy, cut short or changed (a disk that
// fails), reported, never a crash, with nothing in memory lost and no save
// written that the load would refuse.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "career/archives.h"
#include "career/career_tables.h"
#include "career/club_history.h"
#include "career/head_to_head.h"
#include "career/humans.h"
#include "career/statistics.h"
#include "club/transfer_log_view.h"
#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/finance_record.h"
#include "shell/main_record.h"
#include "shell/manager_move_record.h"
#include "shell/manager_record.h"
#include "shell/manager_season_record.h"
#include "shell/placing_record.h"
#include "shell/player_record.h"
#include "shell/player_season_record.h"
#include "shell/result_record.h"
#include "shell/round_state_record.h"
#include "shell/save_file.h"
#include "shell/transfer_record.h"
#include "shell/world.h"
#include "tests/support/file_fixtures.h"
#include "tests/support/scratch.h"

using namespace vz;
using vzt::Pasta;

namespace {

constexpr int kTemporada = 6;  // the season under way
constexpr const char* kNome = "arquivo.s11";

// A player's club in season `s`.
int clubede(int jogador, int s) { return (jogador + s) % 20; }

// A manager's club in season `s`: two clubs' managers swap every other
// season, and in season 3 manager 5 also ran club 2 for a while.
int clubedotecnico(int tecnico, int s) {
    if (tecnico < 2) return s % 2 == 0 ? 1 - tecnico : tecnico;
    return tecnico;
}

// A transfer of season `s`, the `k`th of its 60: some from no club, with
// and without a fee.
transferencia_ transferencia(int s, int k) {
    transferencia_ t{};
    t.jogador = 1 + (7 * k + s) % 199;
    t.data = 40544 + 365 * s + k;
    t.de = k % 11 == 0 ? -1 : (k + s) % 20;
    t.para = (3 * k + 1) % 20;
    t.valor = k % 4 == 0 ? 0 : 1000 * (k + s);
    return t;
}

// A career the loader accepts, five seasons played and the sixth under way: a result a season for
// every pair of its first clubs, and a row a season for each player and each
// manager at his club, the season under way's last. The first clubs' league,
// cup and state placings of each season (the cup's of season 4 given twice,
// the second the last word), 60 transfers a season and 40 managers' moves
// (the newest 200 of each log reach back past the season under way). Manager
// row 20 is emptied but named by a season in the archive, row 22 only by a
// move; row 21 is free.
World carreira() {
    World w;
    w.geral.versao = kVersaoFormato;
    w.geral.timeatual = 3;
    w.geral.tipo = 1;
    w.geral.temporada = kTemporada;
    w.geral.dia = 35;
    w.geral.faseestadual = 8;  // the state championships over
    w.geral.numtimes = 20;
    w.geral.nomesave.set(kNome);
    w.jogadores.resize(200);
    for (size_t k = 1; k < w.jogadores.size(); ++k) {
        w.jogadores[k].nome.setUtf8("Jogador " + std::to_string(k));
        w.jogadores[k].time = static_cast<int32_t>(k % 20);
    }
    w.times.resize(20);
    w.tecnicos.resize(23);
    w.financas.resize(20);
    // The friendlies and a league: what the statistics of a match day name.
    w.campeonatos = {{0, -1, -1}, {1, 29, 1}};
    for (int k = 0; k < 20; ++k) {
        w.times[k].nome.setUtf8("Clube " + std::to_string(k));
        w.times[k].tecnico = k;
        w.tecnicos[k].nome.setUtf8("Técnico " + std::to_string(k));
    }
    for (int s = 1; s <= kTemporada; ++s) {
        for (int a = 0; a < 6; ++a)
            for (int b = 0; b < 6; ++b)
                if (a != b)
                    w.resultados.push_back({a, b, (a + s) % 4, (b * s) % 3, s, 1 + (a + b) % 3});
        for (int j = 1; j < 200; ++j) {
            temporadajogador_ t{};
            t.jogador = j;
            t.temporada = s;
            t.time = clubede(j, s);
            t.jogos = s + j % 7;
            t.gols = j % 5;
            w.historicojogadores.push_back(t);
        }
        for (int m = 0; m < 20; ++m) {
            w.historicotecnicos.push_back(
                {m, 10 + s, m % 5, s % 3, 3 * s + m, m == 7 ? 1 : 0, clubedotecnico(m, s), s});
            if (m == 5 && s == 3) w.historicotecnicos.push_back({5, 2, 1, 1, 4, 0, 2, s});
        }
        if (s == 2) w.historicotecnicos.push_back({20, 1, 0, 1, 0, 0, 11, s});
        for (int a = 0; a < 6; ++a) {
            w.colocacoes.push_back({a, s, 1, 1 + (a + s) % 6, 1 + a % 2});
            w.colocacoes.push_back({a, s, 2, (a + s) % 7, 0});
            if (s == 4 && a == 0) w.colocacoes.push_back({a, s, 2, 6, 0});
            if (s < kTemporada) w.colocacoes.push_back({a, s, 3, 1 + (a * s) % 5, 1});
        }
        for (int k = 0; k < 60; ++k) w.historicotransferencias.push_back(transferencia(s, k));
        for (int m = 0; m < 40; ++m) w.trocastecnicos.push_back({m % 20, s, (m + s) % 20});
        if (s == 3) w.trocastecnicos.push_back({22, s, 5});
    }
    return w;
}

// What every reader of the archives shows of `w`.
std::string leituras(const World& w) {
    std::string s;
    for (int a = 0; a < 6; ++a) {
        const confronto_ c = confronto(w, a, (a + 1) % 6);
        s += std::to_string(c.jogos) + " " + std::to_string(c.vitorias1) + " " +
             std::to_string(c.gols2) + " " + std::to_string(c.temporada) + " " +
             std::to_string(c.ultimogols1) + ";";
        const Confrontos todos = mostraconfrontos(w, a, (a + 2) % 6);
        s += todos.jogos + todos.totais1 + std::to_string(todos.linhas.size()) + ";";
        for (const LinhaRetrospecto& l : retrospecto(w, a))
            s += l.ano + l.campeonato + std::to_string(l.j) + std::to_string(l.v) +
                 std::to_string(l.gp) + std::to_string(l.gc) + l.tecnicos + l.colocacao + ",";
        s += textocolocacao(w, a, 2, 4) + ";";
    }
    for (int j : {1, 77, 199}) s += carreirajogador(w, j, 0).texto;
    for (int m : {0, 1, 5, 7, 20}) s += carreiratecnico(w, m, 0).texto;
    for (int m : {19, 20, 21, 22}) s += linhalivrehumano(w, m) ? "livre;" : "ocupado;";
    const std::pair<ModoTransferencias, int> listas[] = {{ModoTransferencias::todos, -1},
                                                         {ModoTransferencias::tecnicos, -1},
                                                         {ModoTransferencias::clube, 0},
                                                         {ModoTransferencias::clube, 7}};
    for (const auto& [modo, time] : listas) {
        const ListaTransferencias l = listatransferencias(w, modo, time);
        s += l.subtitulo + std::to_string(l.linhas.size()) + (l.ilegivel ? "!" : "") + ":";
        for (const LinhaTransferencia& t : l.linhas)
            s += std::to_string(t.id) + t.data + t.jogador + t.origem + t.destino + t.valor + ",";
    }
    return s;
}

// A few of a match day's records, the season under way's rows found again.
void joga(World& w) {
    const int s = w.geral.temporada;
    const jogojogador_ jogos[] = {{5, clubede(5, s)}, {6, 3}, {150, clubede(150, s)}};
    addjogosjogadores(w, jogos, std::size(jogos), 1);
    addestatjogador(w, 5, clubede(5, s), 1, "gol");
    addestatjogador(w, 150, 10, 1, "ca");
    addestattecnico(w, 3, 3, 0, "j");
    addestattecnico(w, 4, 4, 0, "v");
    addestattecnico(w, 6, 12, 0, "j");  // his first match at another club
    addestattecnico(w, 6, 12, 3, "pr");
    addcolocacao(w, 2, 5, 3, 1);
    w.historicotransferencias.push_back(transferencia(s, 60));
    w.trocastecnicos.push_back({3, s, 7});
}

struct Carregado {
    Pasta pasta;
    World salvo = carreira();
    World lido;
    std::string arquivo;
    std::vector<uint8_t> bytes;

    Carregado() {
        arquivo = pasta / kNome;
        EXPECT_TRUE(salvajogoem(salvo, arquivo));
        bytes = vzt::bytesde(arquivo);
        const ResultadoCarga r = carregajogo(lido, pasta.caminho, kNome);
        EXPECT_EQ(r.resultado, Carregou::carregado) << r.mensagem;
    }
};

}  // namespace

TEST(ArquivoDoSave, LoadedCareerReadsAndWritesAsTheOneInMemory) {
    Carregado c;
    // Every result and every players' season before the one under way stay
    // in the file; that season's rows are in memory.
    EXPECT_EQ(c.lido.resultados.guardadas(), c.salvo.resultados.size());
    EXPECT_TRUE(c.lido.resultados.empty());
    EXPECT_EQ(c.lido.historicojogadores.guardadas(), 199u * (kTemporada - 1));
    EXPECT_EQ(c.lido.historicojogadores.size(), 199u);
    EXPECT_EQ(c.lido.historicojogadores.linhas(), c.salvo.historicojogadores.size());
    temporadajogador_ t{};
    ASSERT_TRUE(c.lido.historicojogadores.le(c.lido, 200, t));
    EXPECT_EQ(t.jogador, c.salvo.historicojogadores[200].jogador);
    EXPECT_EQ(t.temporada, c.salvo.historicojogadores[200].temporada);
    EXPECT_EQ(c.lido.historicotecnicos.guardadas(), 20u * (kTemporada - 1) + 2);
    EXPECT_EQ(c.lido.historicotecnicos.size(), 20u);
    EXPECT_EQ(c.lido.historicotecnicos.linhas(), c.salvo.historicotecnicos.size());
    // The logs play only appends to stay in the file whole.
    auto todasnoarquivo = [](const auto& lida, const auto& salva) {
        return lida.empty() && lida.guardadas() == salva.size() && !salva.empty();
    };
    EXPECT_TRUE(todasnoarquivo(c.lido.colocacoes, c.salvo.colocacoes));
    EXPECT_TRUE(todasnoarquivo(c.lido.historicotransferencias, c.salvo.historicotransferencias));
    EXPECT_TRUE(todasnoarquivo(c.lido.trocastecnicos, c.salvo.trocastecnicos));

    EXPECT_EQ(gravajogo(c.lido), c.bytes);
    EXPECT_EQ(leituras(c.lido), leituras(c.salvo));

    // Play counts into the season's rows the same way, a new season's rows
    // follow, and the file is written back with the rows from the old one.
    for (World* w : {&c.salvo, &c.lido}) {
        joga(*w);
        ++w->geral.temporada;
        joga(*w);
        w->resultados.push_back({1, 2, 4, 4, kTemporada + 1, 1});
    }
    EXPECT_TRUE(estatisticasindexadas(c.lido));
    EXPECT_EQ(leituras(c.lido), leituras(c.salvo));
    const std::vector<uint8_t> jogado = gravajogo(c.salvo);
    EXPECT_EQ(gravajogo(c.lido), jogado);
    // Saved over the file it was loaded from, the career goes on reading the
    // rows it left there, and saves them again.
    const ResultadoSalvar salvou = salvajogo(c.lido, c.pasta.caminho);
    ASSERT_EQ(salvou.resultado, Salvou::salvo) << salvou.mensagem;
    EXPECT_EQ(vzt::bytesde(c.arquivo), jogado);
    EXPECT_EQ(leituras(c.lido), leituras(c.salvo));
    EXPECT_EQ(gravajogo(c.lido), jogado);

    // A copy of the World reads the same rows, after the original is gone.
    auto copia = std::make_unique<World>(c.lido);
    c.lido = World();
    EXPECT_EQ(leituras(*copia), leituras(c.salvo));
    EXPECT_EQ(gravajogo(*copia), jogado);
}

// What the career loaded from a file saves does not depend on that file:
// rewritten in place with another career's save of the same size (a backup
// copied over it, a second game saving under its name), cut short or
// removed between the load and the save, the save holds the career in play,
// and loads.
TEST(ArquivoDoSave, TheCareerInPlayIsSavedWhateverBecomesOfTheFileItWasLoadedFrom) {
    // Another career of the same size, every archive's rows other.
    World outra = carreira();
    for (resultado_& r : outra.resultados) r.gols1 = 3 - r.gols1 % 4;
    for (temporadajogador_& t : outra.historicojogadores) t.jogos += 1;
    for (temporadatecnico_& t : outra.historicotecnicos) t.jogos += 1;
    for (colocacao_& c : outra.colocacoes) c.colocacao = 7 - c.colocacao % 7;
    for (transferencia_& t : outra.historicotransferencias) t.valor += 1;
    for (trocatecnico_& t : outra.trocastecnicos) t.time = (t.time + 1) % 20;
    const std::vector<uint8_t> daoutra = gravajogo(outra);

    struct Caso {
        const char* nome;
        std::function<void(const std::string&, size_t)> muda;
    };
    const Caso casos[] = {
        {"rewritten in place with another save",
         [&](const std::string& arquivo, size_t tamanho) {
             ASSERT_EQ(daoutra.size(), tamanho);
             const int fd = ::open(arquivo.c_str(), O_WRONLY | O_TRUNC);
             ASSERT_GE(fd, 0);
             EXPECT_EQ(::write(fd, daoutra.data(), daoutra.size()),
                       static_cast<ssize_t>(daoutra.size()));
             ::close(fd);
         }},
        {"cut short",
         [](const std::string& arquivo, size_t tamanho) {
             ASSERT_EQ(::truncate(arquivo.c_str(), static_cast<off_t>(tamanho / 2)), 0);
         }},
        {"removed",
         [](const std::string& arquivo, size_t) { ASSERT_EQ(::unlink(arquivo.c_str()), 0); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Carregado c;
        ASSERT_GT(c.lido.resultados.guardadas(), 0u);
        for (World* w : {&c.salvo, &c.lido}) joga(*w);
        caso.muda(c.arquivo, c.bytes.size());
        EXPECT_EQ(leituras(c.lido), leituras(c.salvo));
        const ResultadoSalvar s = salvajogo(c.lido, c.pasta.caminho);
        ASSERT_EQ(s.resultado, Salvou::salvo) << s.mensagem;
        const std::vector<uint8_t> emjogo = gravajogo(c.salvo);
        EXPECT_EQ(vzt::bytesde(c.arquivo), emjogo);
        World de_novo;
        const ResultadoCarga r = carregajogo(de_novo, c.pasta.caminho, kNome);
        ASSERT_EQ(r.resultado, Carregou::carregado) << mensagemcarga(r);
        EXPECT_EQ(gravajogo(de_novo), emjogo);
        EXPECT_EQ(leituras(de_novo), leituras(c.salvo));
        // Under another name too, and again after that.
        EXPECT_TRUE(salvajogoem(c.lido, c.pasta / "outro.s11"));
        EXPECT_EQ(gravajogo(c.lido), emjogo);
    }
}

// Where no file of the career's own can be made (the save's folder and the
// temporary folder may not be written), the career holds every row in
// memory, and saves as well.
TEST(ArquivoDoSave, WithoutAFileOfItsOwnTheCareerHoldsEveryRow) {
    Pasta p;
    const std::string sav = p / "sav", saida = p / "saida";
    std::filesystem::create_directory(sav);
    std::filesystem::create_directory(saida);
    World salvo = carreira();
    ASSERT_TRUE(salvajogoem(salvo, sav + "/" + kNome));
    const std::vector<uint8_t> bytes = vzt::bytesde(sav + "/" + kNome);
    const pid_t pai = ::getpid();
    const char* const antes = std::getenv("TMPDIR");
    const std::string tmpdir = antes ? antes : "";
    ASSERT_TRUE(vzt::comousuariocomum(p.caminho, [&] {
        ::chmod(sav.c_str(), 0555);
        ::setenv("TMPDIR", sav.c_str(), 1);
        World lido;
        const bool carregou = carregajogo(lido, sav, kNome).resultado == Carregou::carregado;
        const bool namemoria = carregou && lido.resultados.guardadas() == 0 &&
                               lido.resultados.size() == salvo.resultados.size() &&
                               lido.historicojogadores.guardadas() == 0 &&
                               lido.historicojogadores.size() == salvo.historicojogadores.size();
        const bool salvou = carregou && salvajogoem(lido, saida + "/" + kNome) &&
                            vzt::bytesde(saida + "/" + kNome) == bytes;
        ::chmod(sav.c_str(), 0755);
        if (antes)
            ::setenv("TMPDIR", tmpdir.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        if (!carregou || !namemoria || !salvou) {
            ADD_FAILURE() << carregou << namemoria << salvou;
            if (::getpid() != pai) ::_exit(1);
        }
    }));
}

// The career's copy of its archives cut short (a disk that fails): the
// readers report it, the save refuses, and play goes on with what is in
// memory.
TEST(ArquivoDoSave, FileCutShortIsReportedAndNothingInMemoryIsLost) {
    Carregado c;
    joga(c.lido);
    const std::vector<temporadajogador_> namemoria(c.lido.historicojogadores.begin(),
                                                   c.lido.historicojogadores.end());
    ASSERT_NE(c.lido.resultados.arquivo(), nullptr);
    ASSERT_EQ(::ftruncate(c.lido.resultados.arquivo()->descritor(), 0), 0);

    EXPECT_TRUE(confronto(c.lido, 0, 1).ilegivel);
    EXPECT_EQ(confronto(c.lido, 0, 1).jogos, 0);
    const Confrontos todos = mostraconfrontos(c.lido, 0, 1);
    EXPECT_EQ(todos.jogos, kMsgArquivoIlegivel);
    EXPECT_TRUE(todos.ilegivel);
    EXPECT_TRUE(todos.linhas.empty());
    const std::vector<LinhaRetrospecto> r = retrospecto(c.lido, 0);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].tecnicos, kMsgArquivoIlegivel);
    EXPECT_TRUE(r[0].ilegivel);
    EXPECT_EQ(carreirajogador(c.lido, 5, 0).texto, kMsgArquivoIlegivel);
    EXPECT_EQ(carreiratecnico(c.lido, 5, 0).texto, kMsgArquivoIlegivel);
    // A manager row the unread seasons might name is not taken for a human.
    EXPECT_FALSE(linhalivrehumano(c.lido, 21));
    temporadajogador_ t{};
    EXPECT_FALSE(c.lido.historicojogadores.le(c.lido, 0, t));
    EXPECT_EQ(textocolocacao(c.lido, 0, 1, 3), kMsgArquivoIlegivel);
    for (const ModoTransferencias modo :
         {ModoTransferencias::todos, ModoTransferencias::tecnicos, ModoTransferencias::clube}) {
        const ListaTransferencias l = listatransferencias(c.lido, modo, 0);
        EXPECT_TRUE(l.ilegivel) << static_cast<int>(modo);
        EXPECT_TRUE(l.linhas.empty()) << static_cast<int>(modo);
    }

    // A save refuses with the save-failure message; the file it would have
    // written is not made and the one there is left as it was.
    const ResultadoSalvar s = salvajogo(c.lido, c.pasta.caminho);
    EXPECT_EQ(s.resultado, Salvou::erro);
    EXPECT_EQ(s.mensagem.rfind(kMsgErroSalvar, 0), 0u) << s.mensagem;
    EXPECT_EQ(vzt::bytesde(c.arquivo), c.bytes);
    EXPECT_FALSE(salvajogoem(c.lido, c.pasta / "outro.s11"));
    EXPECT_TRUE(vzt::bytesde(c.pasta / "outro.s11").empty());
    EXPECT_TRUE(gravajogo(c.lido).empty());

    // Play goes on with the rows in memory, as they were.
    joga(c.lido);
    EXPECT_EQ(c.lido.historicojogadores.size(), namemoria.size());
    EXPECT_EQ(c.lido.historicojogadores[4].jogos, namemoria[4].jogos + 1);
    EXPECT_EQ(c.lido.historicotecnicos.size(), 21u);
    EXPECT_EQ(c.lido.historicotecnicos[3].jogos, 10 + kTemporada + 2);
    EXPECT_TRUE(estatisticasindexadas(c.lido));
    EXPECT_EQ(c.lido.colocacoes.size(), 2u);
    EXPECT_EQ(c.lido.historicotransferencias.size(), 2u);
    EXPECT_EQ(c.lido.trocastecnicos.size(), 2u);
    EXPECT_EQ(c.lido.trocastecnicos[1].time, 7);
}

// One log's rows changed in the career's copy (out of their ranges): the
// readers of that log report it, the others read on, and the save that
// would copy them refuses, saying which value, the old file kept.
TEST(ArquivoDoSave, ALogChangedInTheFileIsReportedByItsReadersOnly) {
    struct Caso {
        const char* tabela;
        bool retrospecto, transferencias, tecnicos;  // reported
    };
    const Caso casos[] = {
        {"colocacoes", true, false, false},
        {"historicotransferencias", false, true, false},
        {"trocastecnicos", false, false, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tabela);
        Carregado c;
        const World& w = c.lido;
        const std::string tabela = caso.tabela;
        uint64_t inicio = 0;
        size_t bytes = 0;
        if (tabela == "colocacoes") {
            inicio = w.colocacoes.inicio();
            bytes = w.colocacoes.guardadas() * sizeof(colocacao_);
        } else if (tabela == "historicotransferencias") {
            inicio = w.historicotransferencias.inicio();
            bytes = w.historicotransferencias.guardadas() * sizeof(transferencia_);
        } else {
            inicio = w.trocastecnicos.inicio();
            bytes = w.trocastecnicos.guardadas() * sizeof(trocatecnico_);
        }
        ASSERT_GT(bytes, 0u);
        const std::vector<uint8_t> lixo(bytes, 0xFF);
        ASSERT_NE(w.colocacoes.arquivo(), nullptr);
        const int fd = w.colocacoes.arquivo()->descritor();
        EXPECT_EQ(::pwrite(fd, lixo.data(), lixo.size(), static_cast<off_t>(inicio)),
                  static_cast<ssize_t>(lixo.size()));

        const std::vector<LinhaRetrospecto> r = retrospecto(w, 0);
        EXPECT_EQ(r.size() == 1 && r[0].ilegivel, caso.retrospecto);
        EXPECT_EQ(textocolocacao(w, 0, 1, 3) == kMsgArquivoIlegivel, caso.retrospecto);
        EXPECT_EQ(listatransferencias(w, ModoTransferencias::todos, -1).ilegivel,
                  caso.transferencias);
        EXPECT_EQ(listatransferencias(w, ModoTransferencias::clube, 7).ilegivel,
                  caso.transferencias);
        EXPECT_EQ(listatransferencias(w, ModoTransferencias::tecnicos, -1).ilegivel, caso.tecnicos);
        // The free row is given only when every move could be read.
        EXPECT_EQ(linhalivrehumano(w, 21), !caso.tecnicos);
        EXPECT_EQ(carreiratecnico(w, 5, 0).texto, carreiratecnico(c.salvo, 5, 0).texto);

        const ResultadoSalvar s = salvajogo(c.lido, c.pasta.caminho);
        EXPECT_EQ(s.resultado, Salvou::erro);
        EXPECT_EQ(s.mensagem, kMsgErroSalvar);
        EXPECT_EQ(s.detalhe.rfind("O arquivo " + c.arquivo +
                                      " não foi gravado: ele não poderia ser carregado de volta "
                                      "(o valor ",
                                  0),
                  0u)
            << s.detalhe;
        EXPECT_NE(s.detalhe.find("na linha 1 da tabela " + tabela +
                                 ", está fora do que o jogo "
                                 "aceita"),
                  std::string::npos)
            << s.detalhe;
        EXPECT_EQ(vzt::bytesde(c.arquivo), c.bytes);
    }
}
