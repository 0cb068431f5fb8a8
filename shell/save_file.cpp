#include "shell/save_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

#include "shell/appearance_records.h"
#include "shell/calendar_day_record.h"
#include "shell/callup_record.h"
#include "shell/champion_record.h"
#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/country_record.h"
#include "shell/disk.h"
#include "shell/event_record.h"
#include "shell/finance_record.h"
#include "shell/fixture_record.h"
#include "shell/friendly_record.h"
#include "shell/invitation_record.h"
#include "shell/kept_lineup_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/lineup_record.h"
#include "shell/loan_record.h"
#include "shell/main_record.h"
#include "shell/manager_change_record.h"
#include "shell/manager_move_record.h"
#include "shell/manager_record.h"
#include "shell/manager_season_record.h"
#include "shell/match_record.h"
#include "shell/match_report_record.h"
#include "shell/memory.h"
#include "shell/message_record.h"
#include "shell/national_team_record.h"
#include "shell/placing_record.h"
#include "shell/player_record.h"
#include "shell/player_season_record.h"
#include "shell/players_in_play.h"
#include "shell/qualifiers_record.h"
#include "shell/result_record.h"
#include "shell/sale_listing_record.h"
#include "shell/save_checks.h"
#include "shell/scorer_record.h"
#include "shell/stadium_works_record.h"
#include "shell/state_championship_record.h"
#include "shell/state_placing_record.h"
#include "shell/statistic_record.h"
#include "shell/title_record.h"
#include "shell/transfer_record.h"
#include "shell/world.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vz {

namespace {

// Asks for large pages under a table's room (where the system offers them on
// request): a season's rows then touch a few large pages instead of
// thousands of small ones, each a fault that costs more than the rows
// written into it. Nothing else changes: the bytes and the room are the same.
void paginasgrandes(const void* inicio, size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t kPagina = 4096;
    const uintptr_t de = (reinterpret_cast<uintptr_t>(inicio) + kPagina - 1) & ~(kPagina - 1);
    const uintptr_t ate = (reinterpret_cast<uintptr_t>(inicio) + bytes) & ~(kPagina - 1);
    if (ate > de) madvise(reinterpret_cast<void*>(de), ate - de, MADV_HUGEPAGE);
#else
    (void)inicio;
    (void)bytes;
#endif
}

}  // namespace

// The blocks of a save file after the leading int32 1 and the main record,
// in file order. V: a variable table (its row count, then its rows).
// F: a fixed table (its row count, ignored when read, then its own rows).
// clang-format off
#define VZ_TABELAS_SALVAS(V, F) V(jogadores) V(times) VZ_DEPOIS_DOS_TIMES(V, F)
#define VZ_DEPOIS_DOS_TIMES(V, F)                                                                 \
    V(selecoes) V(tecnicos) F(precoingresso, 5) V(financas) V(resultados)                         \
    F(chavesselecoes, 16) F(chavesmundial, 6) F(estaduais, 27) V(sumulas) V(convocados)           \
    V(mensagens) V(amistosos) V(paises) V(partidas) V(lances) V(titulos) V(campeoes)              \
    V(artilheiros) V(colocacoes) V(historicotransferencias) V(trocastecnicos) V(obras)            \
    V(emprestimos) V(colocacoesestaduais) V(atuacoes) V(atuacoesreservas) V(historicojogadores)   \
    V(estatgols) V(estatjogos) V(campeonatos) V(historicotecnicos) V(escalacoessalvas)         \
    V(convites)
// clang-format on

static_assert(sizeof(conteudo(std::declval<World&>().precoingresso)) == 5 * 16);
static_assert(sizeof(conteudo(std::declval<World&>().chavesselecoes)) == 16 * 48);
static_assert(sizeof(conteudo(std::declval<World&>().chavesmundial)) == 6 * 48);
static_assert(sizeof(conteudo(std::declval<World&>().estaduais)) == 27 * 152);
static_assert(sizeof(geral_) == 5352);

namespace {

// The blocks of the tables, to count them.
#define VZ_UM(...) +1
constexpr size_t kBlocosSalvos = 0 VZ_TABELAS_SALVAS(VZ_UM, VZ_UM);
#undef VZ_UM

// The fewest clubs and players of a career: a file with fewer is refused by
// the load, and a save that would write one by the save.
constexpr size_t kMinimoTimes = 20, kMinimoJogadores = 200;

// The save file of a career as the parts it is made of, in file order, each
// where it lies: the leading int32 1, the main record, then each block's
// count and its rows straight from the table. The file is written from them
// without being gathered in memory first.
class PartesDoSave {
public:
    explicit PartesDoSave(const World& w) : w_(w) {
        int32(1);
        bytes(&w.geral, sizeof(geral_));
#define VZ_V(t) var(w.t);
#define VZ_F(t, n) fixo(conteudo(w.t), n);
        VZ_TABELAS_SALVAS(VZ_V, VZ_F)
#undef VZ_V
#undef VZ_F
    }
    PartesDoSave(const PartesDoSave&) = delete;
    PartesDoSave& operator=(const PartesDoSave&) = delete;

    std::span<const disk::Trecho> trechos() const { return {trechos_.data(), usados_}; }
    size_t tamanho() const {
        size_t n = 0;
        for (const disk::Trecho& t : trechos()) n += t.tamanho;
        return n;
    }

private:
    const World& w_;
    // Every number of the file (the leading 1 and the blocks' counts) is kept
    // here, so that its part points at memory that lives as long as the parts.
    std::array<int32_t, 1 + kBlocosSalvos> numeros_{};
    std::array<disk::Trecho, 2 + 3 * kBlocosSalvos> trechos_{};
    size_t numerosusados_ = 0;
    size_t usados_ = 0;

    void bytes(const void* p, size_t n) { trechos_[usados_++] = {p, n}; }
    void int32(int32_t v) {
        int32_t& guardado = numeros_[numerosusados_++];
        guardado = v;
        bytes(&guardado, 4);
    }
    template <class T, class A>
    void var(const std::vector<T, A>& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        int32(static_cast<int32_t>(v.size()));
        bytes(v.data(), v.size() * sizeof(T));
    }
    // An archive: its rows in the career's own file are copied from there,
    // each block checked against its ranges as the load checked it (the
    // rows in memory are checked with the other tables before the save).
    template <class T>
    void var(const TabelaArquivo<T>& v) {
        int32(static_cast<int32_t>(v.linhas()));
        if (v.guardadas() > 0) {
            disk::Trecho t{nullptr, v.guardadas() * sizeof(T), v.arquivo()->descritor(),
                           v.inicio()};
            t.linha = sizeof(T);
            if (conferivelaoler(v.tabela()))
                t.confere = [&w = w_, k = v.tabela()](const void* d, size_t n, size_t antes) {
                    const size_t linhas = n / sizeof(T);
                    if (linhasdentro(k, w, d, linhas)) return std::string();
                    const ValorFora fora = valorforanaslinhas(k, w, d, linhas, antes / sizeof(T));
                    return "ele não poderia ser carregado de volta (" +
                           (fora.vazio() ? "a tabela " + std::string(tabelassalvas()[k].nome) +
                                               " tem um valor fora da faixa"
                                         : fora.empalavras()) +
                           ")";
                };
            trechos_[usados_++] = std::move(t);
        }
        bytes(v.data(), v.size() * sizeof(T));
    }
    template <class T>
    void fixo(const T& t, int linhas) {
        static_assert(std::is_trivially_copyable_v<T>);
        int32(linhas);
        bytes(&t, sizeof(T));
    }
};

// Reads the blocks while the file holds them; the first shortfall, or a count
// that cannot be right, marks the file refused and stops all reading. A
// table is made only as large as the bytes still in the file can fill, and
// as the tables read before it allow (`maximo`), so what a file declares
// never takes more memory than the file itself, nor more than a career of
// its clubs and seasons could fill. `Fonte` gives `le(destino, n)`, exactly
// n bytes or false.
template <class Fonte>
struct Leitor {
    Fonte& fonte;
    uint64_t resta;  // bytes of the file not read yet
    const World& w;  // the world being read (its first tables give the ranges)
    // The career's own file that the archives' rows not kept in memory are
    // copied into as they are read and checked (none: every row is read
    // into memory).
    std::shared_ptr<ArquivoAberto> arquivo = nullptr;
    bool ok = true;
    // The tables whose rows were checked against their ranges as they were
    // read (bit k for table k of tabelassalvas()).
    uint64_t conferidas = 0;
    // The table being read, and why the file was refused (the first reason).
    const char* nometabela = "geral";
    std::string motivo{};

    bool recusa(std::string porque) {
        if (motivo.empty()) motivo = std::move(porque);
        return ok = false;
    }
    bool bytes(void* destino, size_t n) {
        if (!ok) return false;
        if (n > resta || !fonte.le(destino, n))
            return recusa("o arquivo termina no meio da tabela " + std::string(nometabela));
        resta -= n;
        return true;
    }
    bool int32(int32_t& v) { return bytes(&v, 4); }
    // `folga`: rows of room made before the rows are read, so that the
    // table is not moved when it grows; none for a table the file holds no
    // rows of when `vaziasemfolga` (its room is made later).
    // `tabela`: the table's number in tabelassalvas(); its rows are checked
    // block by block as they arrive, while in the cache, when its ranges
    // count only from the tables read before it (a row outside refuses the
    // file as the check after the reading would).
    // `observa(linhas, n)` is shown each block of rows read (in the cache).
    // `guardaveis` is for the archives only (see the overload below).
    // A table's row count: one the rest of the file can hold and no more
    // than `maximo`; otherwise the file is refused.
    template <class T>
    bool conta(int32_t& n, size_t maximo) {
        if (!int32(n)) return false;
        auto diz = [&] {
            return "a tabela " + std::string(nometabela) + " diz ter " + std::to_string(n) +
                   " linhas";
        };
        if (n < 0) return recusa(diz());
        if (static_cast<uint64_t>(n) * sizeof(T) > resta)
            return recusa(diz() + ", e o resto do arquivo não tem tantas");
        if (static_cast<uint64_t>(n) > maximo)
            return recusa(diz() + ", e uma carreira como a do arquivo tem no máximo " +
                          std::to_string(maximo));
        return true;
    }
    // A value of the table being read outside its range (`v`, when found),
    // unless the reading failed first.
    bool forafaixa(const ValorFora& v = {}) {
        if (!ok) return false;
        return recusa(v.vazio()
                          ? "a tabela " + std::string(nometabela) + " tem um valor fora da faixa"
                          : v.empalavras());
    }
    // One among the `k` rows at `linhas` of table `tabela`, the first of
    // them its row `primeira`.
    template <class T>
    bool forafaixa(size_t tabela, const T* linhas, size_t k, size_t primeira) {
        if (!ok) return false;
        return forafaixa(valorforanaslinhas(tabela, w, linhas, k, primeira));
    }
    // Checks (when `confere`) the `k` rows at `linhas` of table `tabela`
    // and shows them to `observa`: in one pass when the observer can check
    // them as it looks (`confereeobserva`), else the check then the look.
    // False: a row outside its range.
    template <class T, class F>
    bool confereeobserva(bool confere, size_t tabela, F& observa, const T* linhas, size_t k) {
        if constexpr (requires { observa.confereeobserva(w, linhas, k); })
            if (confere && observa.confereeobserva(w, linhas, k)) return true;
        if (confere && !linhasdentro(tabela, w, linhas, k)) return false;
        observa(linhas, k);
        return true;
    }
    template <class T, class A, class F = void (*)(const T*, size_t), class G = int>
    void var(
        std::vector<T, A>& v, size_t maximo, size_t folga = 0, bool vaziasemfolga = false,
        size_t tabela = SIZE_MAX, F observa = [](const T*, size_t) {}, G /*guardaveis*/ = {}) {
        const bool confere = conferivelaoler(tabela) && tabela < 64;
        int32_t n = 0;
        if (!conta<T>(n, maximo)) return;
        v.clear();
        if (n == 0 && confere) conferidas |= uint64_t{1} << tabela;
        if (n == 0 && vaziasemfolga) return;
        v.reserve(static_cast<size_t>(n) + folga);
        paginasgrandes(v.data(), v.capacity() * sizeof(T));
        // The rows come a block at a time, checked and shown while the
        // block is in the cache. The table's memory is written once, not
        // zeroed first and then read over: a table that can add rows
        // without writing them reads each block straight into its memory,
        // any other through a small block it appends from.
        constexpr size_t kBloco = size_t{1} << 18;
        const size_t porbloco = std::max<size_t>(1, kBloco / sizeof(T));
        if constexpr (std::is_same_v<A, AlocadorLinhas<T>>) {
            for (size_t falta = static_cast<size_t>(n); falta > 0 && ok;) {
                const size_t k = std::min(falta, porbloco);
                T* const linhas = acrescentaporler(v, k);
                if (!bytes(linhas, k * sizeof(T)) ||
                    !confereeobserva(confere, tabela, observa, linhas, k)) {
                    forafaixa(tabela, linhas, k, v.size() - k);
                    v.resize(v.size() - k);  // rows never read are not kept
                    break;
                }
                falta -= k;
            }
            if (ok && confere) conferidas |= uint64_t{1} << tabela;
            return;
        }
        std::vector<T> bloco(std::min(static_cast<size_t>(n), porbloco));
        for (size_t falta = static_cast<size_t>(n); falta > 0 && ok;) {
            const size_t k = std::min(falta, porbloco);
            if (!bytes(bloco.data(), k * sizeof(T))) break;
            if (!confereeobserva(confere, tabela, observa, bloco.data(), k)) {
                forafaixa(tabela, bloco.data(), k, v.size());
                break;
            }
            v.insert(v.end(), bloco.begin(), bloco.begin() + static_cast<std::ptrdiff_t>(k));
            falta -= k;
        }
        if (ok && confere) conferidas |= uint64_t{1} << tabela;
    }
    // An archive of past seasons. With a file of the career's own to copy
    // them into, its rows are checked (and shown) block by block through one
    // small reused block, as any other table's, and copied there up to the
    // first row that `guardaveis()`, asked after each block is shown, says
    // play needs: that row and every one after it are kept in memory. No
    // fresh memory is filled with the archive of a long career. A disk that
    // refuses the copy (full) keeps the rest in memory: this table's rows
    // from the block refused, and every later table's.
    template <class T, class F, class G>
    void var(TabelaArquivo<T>& v, size_t maximo, size_t folga, bool vaziasemfolga, size_t tabela,
             F observa, G guardaveis) {
        v.clear();
        if (!arquivo) {
            var(static_cast<TabelaLinhas<T>&>(v), maximo, folga, vaziasemfolga, tabela, observa);
            return;
        }
        const bool confere = conferivelaoler(tabela) && tabela < 64;
        int32_t n = 0;
        if (!conta<T>(n, maximo)) return;
        const uint64_t inicio = arquivo->tamanho();
        constexpr size_t kBloco = size_t{1} << 18;
        const size_t porbloco = std::max<size_t>(1, kBloco / sizeof(T));
        const auto linhas = static_cast<size_t>(n);
        // The block is written whole by each read before anything reads it.
        const auto bloco = std::make_unique_for_overwrite<T[]>(std::min(linhas, porbloco));
        size_t noarquivo = 0;  // rows copied into the file, the first ones
        bool namemoria = false;
        bool semcopia = false;  // the disk refused the copy
        auto reserva = [&](size_t k) {
            v.reserve(k + folga);
            paginasgrandes(v.data(), v.capacity() * sizeof(T));
        };
        for (size_t r = 0; r < linhas && ok;) {
            const size_t k = std::min(linhas - r, porbloco);
            // Past the first row kept in memory, the rows are read straight
            // into the table.
            T* const destino = namemoria ? acrescentaporler(v, k) : bloco.get();
            if (!bytes(destino, k * sizeof(T)) ||
                !confereeobserva(confere, tabela, observa, static_cast<const T*>(destino), k)) {
                forafaixa(tabela, static_cast<const T*>(destino), k, r);
                if (namemoria) v.resize(v.size() - k);
                break;
            }
            if (!namemoria) {
                const size_t g = guardaveis();
                size_t ficam = g > r ? std::min(g - r, k) : 0;
                if (ficam > 0 && !arquivo->acrescenta(bloco.get(), ficam * sizeof(T))) {
                    ficam = 0;
                    semcopia = true;
                }
                noarquivo += ficam;
                namemoria = ficam < k;
                if (namemoria) {
                    reserva(linhas - r - ficam);
                    v.insert(v.end(), bloco.get() + ficam, bloco.get() + k);
                }
            }
            r += k;
        }
        if (!ok) return;
        if (v.capacity() == 0 && !(linhas == 0 && vaziasemfolga)) reserva(0);
        v.deixanoarquivo(arquivo, inicio, noarquivo, tabela);
        if (semcopia) arquivo = nullptr;
        if (confere) conferidas |= uint64_t{1} << tabela;
    }
    template <class T>
    void fixo(T& t, int /*linhas*/) {
        int32_t ignorado;
        if (int32(ignorado)) bytes(&t, sizeof(T));
    }
};

// Room for a season's rows in the tables that grow as the game is played,
// made as each table is read: a table only as large as its rows would be
// moved to a larger block (and its pages touched again) several times in the
// first season after a load. Only the rows written are ever touched: the
// room costs address space, not memory. `jogos` is the season's matches,
// about 16 a club row; the archives of the season's end grow by a row or
// two a club, the fixtures drawn as the season goes by less than one; the
// titles, champions, top scorers and messages by far less than one, so a
// row a club is room for several seasons of them. The match reports and
// their rows, when the file holds none (a season's start), get their room
// once the whole file is read (`espacodatemporada`).
size_t folgadatabela(std::string_view tabela, size_t jogos) {
    struct Linhas {
        std::string_view tabela;
        size_t por16jogos;  // rows per 16 matches (per club)
    };
    static constexpr Linhas kLinhas[] = {{"sumulas", 16},       {"resultados", 16},
                                         {"lances", 192},       {"atuacoes", 352},
                                         {"estatgols", 16},     {"atuacoesreservas", 96},
                                         {"estatjogos", 48},    {"historicojogadores", 32},
                                         {"colocacoes", 2},     {"historicotecnicos", 2},
                                         {"trocastecnicos", 1}, {"historicotransferencias", 1},
                                         {"partidas", 1},       {"titulos", 1},
                                         {"campeoes", 1},       {"artilheiros", 1},
                                         {"mensagens", 1}};
    for (const Linhas& l : kLinhas)
        if (l.tabela == tabela) return l.por16jogos * jogos / 16;
    return 0;
}

// The tables the season's match days append the match reports to: the
// reports (`sumulas`), the starters' and the substitutions' rows and the
// events.
bool daspartidasdatemporada(std::string_view tabela) {
    return tabela == "sumulas" || tabela == "atuacoes" || tabela == "atuacoesreservas" ||
           tabela == "lances";
}

// Room for the rows of the match reports, in those of their tables that the
// file holds no rows of (at a season's start). These are the largest rows a
// season writes, and every page they reach is fresh memory, so their rooms
// are made one right after the other once the whole file is read, each a
// little larger than the season fills: the rows written then lie side by
// side on as few pages as they can, and what the season allocates next
// starts right after them. A season plays its fixtures known at its start
// and a few more drawn as it goes (at most 7 % more in every league format,
// with and without the state championships); each match writes one report,
// at most 22 starters' rows, fewer than 4 substitutions and 9 events. A
// table that outgrows its room only moves to a larger block.
void espacodatemporada(World& w) {
    const size_t jogos = w.partidas.size() + w.partidas.size() / 8 + 64;
    // A table the file holds rows of got its room as it was read.
    auto reserva = [](auto& tabela, size_t linhas) {
        if (!tabela.empty()) return;
        tabela.reserve(linhas);
        paginasgrandes(tabela.data(), tabela.capacity() * sizeof(tabela[0]));
    };
    reserva(w.sumulas, jogos);
    reserva(w.atuacoes, 22 * jogos);
    reserva(w.atuacoesreservas, 9 * jogos / 2);
    reserva(w.lances, 10 * jogos);
}

// The youngsters who replace the veterans at the seasons' ends.
constexpr size_t kFolgaJogadores = 4096;

// The bytes of a save already in memory.
struct Memoria {
    const uint8_t* p;
    bool le(void* destino, size_t n) {
        if (n) std::memcpy(destino, p, n);
        p += n;
        return true;
    }
};

std::string nomearquivo(const FixedString<50>& nomesave) { return cp1252ToUtf8(nomesave.bytes()); }

}  // namespace

namespace {
std::string gPastaSav;  // set by tests and the tour; empty: beside the program
}  // namespace

std::string pastasav() {
    if (!gPastaSav.empty()) return gPastaSav;
    return disk::junta(disk::pastaprograma(), "sav");
}

void definepastasav(std::string caminho) { gPastaSav = std::move(caminho); }

void nomesdosave(World& w) {
    geral_& g = w.geral;
    if (w.timeValido(g.timeatual)) {
        const time_& t = w.times[static_cast<size_t>(g.timeatual)];
        if (w.tecnicoValido(t.tecnico))
            g.nometecnico.set(w.tecnicos[static_cast<size_t>(t.tecnico)].nome.bytes());
        if (g.tipo < 7 || g.tipo == 10) {
            g.nometime.set(t.nome.bytes());
        } else if (w.timeValido(g.selatual)) {
            std::string s = w.times[static_cast<size_t>(g.selatual)].nome.str();
            s += " (";
            s += t.nome.bytes();
            s += ")";
            g.nometime.set(s);
        }
    }
}

std::vector<uint8_t> gravajogo(const World& w) {
    const PartesDoSave partes(w);
    std::vector<uint8_t> out;
    out.reserve(partes.tamanho());
    for (const disk::Trecho& t : partes.trechos()) {
        const auto* b = static_cast<const uint8_t*>(t.dados);
        if (t.arquivo < 0) {
            if (t.tamanho > 0) out.insert(out.end(), b, b + t.tamanho);
            continue;
        }
        out.resize(out.size() + t.tamanho);
        if (!disk::letrecho(t, out.data() + out.size() - t.tamanho)) return {};
    }
    return out;
}

namespace {

// The rows a table of a save file counts: an archive's rows in the
// career's own file are rows of it too.
template <class T, class A>
size_t linhasnosave(const std::vector<T, A>& v) {
    return v.size();
}
template <class T>
size_t linhasnosave(const TabelaArquivo<T>& v) {
    return v.linhas();
}

}  // namespace

std::string recusadopelacarga(const World& w) {
    if (w.geral.versao != kVersaoFormato)
        return "a carreira não está no formato " + std::to_string(kVersaoFormato);
    if (w.times.size() < kMinimoTimes || w.jogadores.size() < kMinimoJogadores)
        return "um jogo salvo precisa de pelo menos " + std::to_string(kMinimoTimes) + " times e " +
               std::to_string(kMinimoJogadores) + " jogadores, e a carreira tem " +
               std::to_string(w.times.size()) + " e " + std::to_string(w.jogadores.size());
    std::string motivo;
    auto confere = [&](const char* tabela, size_t linhas) {
        const size_t maximo = std::min<size_t>(maximodelinhasaoler(tabela, w), INT32_MAX);
        if (motivo.empty() && linhas > maximo)
            motivo = "a tabela " + std::string(tabela) + " teria " + std::to_string(linhas) +
                     " linhas, e um jogo salvo comporta " + std::to_string(maximo);
    };
#define VZ_V(t) confere(#t, linhasnosave(w.t));
#define VZ_F(t, n)
    VZ_TABELAS_SALVAS(VZ_V, VZ_F)
#undef VZ_V
#undef VZ_F
    if (!motivo.empty()) return motivo;
    // The archives' rows in the career's own file are checked as a save
    // copies them (PartesDoSave).
    return primeirovalorfora(w).empalavras();
}

std::string motivoerrosalvar(disk::Falha f, const std::string& caminho, const std::string& razao) {
    std::string motivo;
    switch (f) {
    case disk::Falha::pastaausente:
        motivo = "a pasta dos jogos salvos não existe e não pôde ser criada";
        break;
    case disk::Falha::sempermissao:
        motivo = "você não tem permissão para gravar na pasta dos jogos salvos";
        break;
    case disk::Falha::somenteleitura: motivo = "o arquivo salvo é somente leitura"; break;
    case disk::Falha::nenhuma:
    case disk::Falha::outra: motivo = razao.empty() ? disk::motivofalha(f) : razao; break;
    default: motivo = disk::motivofalha(f); break;
    }
    return "O arquivo " + caminho + " não foi gravado: " + motivo + ".";
}

namespace {

// Writes the career into `caminho` unless its file would be refused by the
// load; false with the message's second line in `motivo`.
bool gravasave(World& w, const std::string& caminho, bool criapasta, std::string& motivo,
               std::string* detalhe) {
    nomesdosave(w);
    if (const std::string recusa = recusadopelacarga(w); !recusa.empty()) {
        motivo = "O arquivo " + caminho +
                 " não foi gravado: ele não poderia ser carregado de volta (" + recusa + ").";
        if (detalhe) *detalhe = recusa;
        return false;
    }
    const PartesDoSave partes(w);
    disk::Falha falha = disk::Falha::nenhuma;
    std::string razao;
    if (disk::gravasegurotrechos(caminho, partes.trechos(), criapasta, &razao, &falha)) return true;
    motivo = motivoerrosalvar(falha, caminho, razao);
    if (detalhe) *detalhe = razao;
    return false;
}

}  // namespace

bool salvajogoem(World& w, const std::string& caminho, std::string* erro) {
    std::string motivo;
    if (gravasave(w, caminho, false, motivo, nullptr)) return true;
    if (erro) *erro = motivo;
    return false;
}

ResultadoSalvar salvajogo(World& w, const std::string& pasta) {
    ResultadoSalvar r;
    if (w.geral.nomesave.empty()) {
        r.resultado = Salvou::semnome;
        return r;
    }
    std::string nome = nomearquivo(w.geral.nomesave);
    if (!disk::nomeseguro(nome)) {
        r.resultado = Salvou::erro;
        r.mensagem = kMsgErroSalvar;
        r.detalhe = "O nome do arquivo não é válido: " + nome;
        return r;
    }
    std::string motivo;
    if (!gravasave(w, disk::junta(pasta, nome), true, motivo, nullptr)) {
        r.resultado = Salvou::erro;
        r.mensagem = kMsgErroSalvar;
        r.detalhe = motivo;
        return r;
    }
    r.resultado = Salvou::salvo;
    return r;
}

NomeSave escolhenomesave(World& w, const std::string& pasta, std::string_view nome,
                         bool sobrescrever) {
    FixedString<30> campo;  // the dialog's field holds at most 30 characters
    campo.setUtf8(nome);
    std::string arquivo = cp1252ToUtf8(campo.bytes()) + ".s11";
    if (campo.empty() || !disk::nomeseguro(arquivo)) return NomeSave::invalido;
    if (!sobrescrever && disk::existe(disk::junta(pasta, arquivo))) return NomeSave::confirmar;
    w.geral.nomesave.set(std::string(campo.bytes()) + ".s11");
    return NomeSave::definido;
}

std::string motivonomesave(std::string_view nome) {
    FixedString<30> campo;
    campo.setUtf8(nome);
    const std::string_view b = campo.bytes();
    if (b.find_first_of("/\\") != std::string_view::npos)
        return "O nome não pode ter barras (\"/\" ou \"\\\"). Escolha outro nome para o jogo "
               "salvo.";
    for (unsigned char c : b)
        if (c < 0x20 || c == 0x7F)
            return "O nome não pode ter caracteres de controle (como a tabulação). Escolha outro "
                   "nome para o jogo salvo.";
    return {};
}

namespace {

// The head of a table of season rows (the players' or the managers' seasons
// at each club) before its first row of the season under way, met as the
// rows are read: the index of the table (indicelinhas_, career/statistics.cpp)
// passes over such rows only to note the latest season and the last owner,
// so it starts after them, as it would stand once it had passed over them,
// instead of reading the archive of a long career again at its first use.
struct CabecaDaTemporada {
    int32_t temporada = 0;  // the season under way
    bool achou = false;     // its first row met
    size_t linhas = 0;      // rows before it
    int32_t maior = 0;      // the latest season among them
    int32_t ultimodono = -1;

    template <class T, class Dono>
    void observa(const T* r, size_t n, Dono dono) {
        if (achou || n == 0) return;
        int32_t m = linhas == 0 ? r[0].temporada : maior;
        // A block of the head (every block but the last of it) holds no row
        // of the season under way: that is found, with the block's latest
        // season, four rows at a time with no branch on a row.
        if (int32_t ultima; semtemporada(r, n, ultima)) {
            maior = std::max(m, ultima);
            ultimodono = dono(r[n - 1]);
            linhas += n;
            return;
        }
        size_t i = 0;
        for (; i < n; ++i) {
            const int32_t t = r[i].temporada;
            if (t == temporada) break;
            m = std::max(m, t);
        }
        achou = i < n;
        if (i == 0) return;
        maior = m;
        ultimodono = dono(r[i - 1]);
        linhas += i;
    }
    // Whether no row of the `n` (at least one) at `r` is of the season under
    // way, and their latest season (`ultima`).
    template <class T>
    bool semtemporada(const T* r, size_t n, int32_t& ultima) const {
        using S4 = int32_t __attribute__((vector_size(16)));
        const S4 t = S4{} + temporada;
        S4 igual{}, maiores = S4{} + r[0].temporada;
        size_t i = 0;
        for (; i + 4 <= n; i += 4) {
            const S4 v = {r[i].temporada, r[i + 1].temporada, r[i + 2].temporada,
                          r[i + 3].temporada};
            igual |= v == t;
            const S4 acima = v > maiores;
            maiores = (v & acima) | (maiores & ~acima);
        }
        int32_t m = r[0].temporada;
        bool achada = false;
        for (size_t k = 0; k < 4; ++k) {
            m = std::max(m, maiores[k]);
            achada |= igual[k] != 0;
        }
        for (; i < n; ++i) {
            m = std::max(m, r[i].temporada);
            achada |= r[i].temporada == temporada;
        }
        ultima = m;
        return !achada;
    }
    // The index as it stands after passing over the head looking for the
    // season under way (nothing when the head is empty).
    void comeca(indicelinhas_& ix) const {
        if (linhas == 0) return;
        ix = {};
        ix.linhas = linhas;
        ix.ultimadono = ultimodono;
        ix.temporada = temporada;
        ix.maiortemporada = maior;
    }
};

struct CabecasDaTemporada {
    CabecaDaTemporada jogadores, tecnicos;
};

// What the reader shows each block of a table: the season rows' heads to
// the tables they index, nothing to the others.
template <class T, class A>
auto observador(CabecasDaTemporada&, const std::vector<T, A>&) {
    return [](const T*, size_t) {};
}
// The players' seasons, the longest archive: a block of the head, every row
// of a season before the one under way, is checked and noted in one pass
// over it (temporadasanteriores), any other checked, then noted row by row.
struct ObservaTemporadasJogadores {
    CabecaDaTemporada& c;
    static int32_t dono(const temporadajogador_& t) { return t.jogador; }
    void operator()(const temporadajogador_* r, size_t n) const { c.observa(r, n, dono); }
    bool confereeobserva(const World& w, const temporadajogador_* r, size_t n) const {
        if (c.achou || n == 0) return false;
        int32_t maior = c.linhas == 0 ? r[0].temporada : c.maior;
        if (!temporadasanteriores(w, r, n, c.temporada, maior)) return false;
        c.maior = maior;
        c.ultimodono = dono(r[n - 1]);
        c.linhas += n;
        return true;
    }
};
auto observador(CabecasDaTemporada& c, const TabelaArquivo<temporadajogador_>&) {
    return ObservaTemporadasJogadores{c.jogadores};
}
auto observador(CabecasDaTemporada& c, const TabelaArquivo<temporadatecnico_>&) {
    return [&c](const temporadatecnico_* r, size_t n) {
        c.tecnicos.observa(r, n, [](const temporadatecnico_& t) { return t.tecnico; });
    };
}

// How many of an archive's first rows may stay in the file, as far as the
// rows shown so far tell: every row of the logs play only appends to and
// never reads (the results, the placings, the transfers and the managers'
// moves); the players' and the managers' seasons before the first row of
// the season under way (play looks up and counts into that season's rows).
// None of any other table.
template <class T, class A>
auto guardaveis(const CabecasDaTemporada&, const std::vector<T, A>&) {
    return [] { return size_t{0}; };
}
template <class T>
auto guardaveis(const CabecasDaTemporada&, const TabelaArquivo<T>&) {
    return [] { return SIZE_MAX; };
}
inline auto guardaveis(const CabecasDaTemporada& c, const TabelaArquivo<temporadajogador_>&) {
    return [&c] { return c.jogadores.linhas; };
}
inline auto guardaveis(const CabecasDaTemporada& c, const TabelaArquivo<temporadatecnico_>&) {
    return [&c] { return c.tecnicos.linhas; };
}

// A player row the lists of the players in play look at after a load: one
// with a club, or holding a mark that the resets of every player clear
// (shell/players_in_play.h).
bool comclubeoumarca(const jogador_& j) {
    return j.time != -1 || j.emcampo != 0 || j.auxjogo != 0 || j.energia != 100 ||
           j.negociadoaux != 0;
}

// The rows (ascending, row 0 among them) that are comclubeoumarca, met as
// the rows are read: every other row holds no club and no mark. Kept only
// while they are at most half the rows read (a long career, whose table
// holds mostly retired players): in a young career nearly every row is one,
// and a pass over the table costs less than the list.
struct LinhasMarcadas {
    std::vector<int32_t> linhas;
    bool muitas = false;  // more than half the rows: `linhas` not kept
};

template <class Fonte>
bool lejogode(Fonte& fonte, uint64_t tamanho, World& w, std::string& motivo,
              LinhasMarcadas* marcadas = nullptr,
              std::shared_ptr<ArquivoAberto> arquivo = nullptr) {
    Leitor<Fonte> l{fonte, tamanho, w, std::move(arquivo)};
    int32_t cabecalho;
    l.int32(cabecalho);
    l.bytes(&w.geral, sizeof(geral_));
    if (!l.ok) {
        motivo = "o arquivo é curto demais para ser um jogo salvo";
        return false;
    }
    if (w.geral.versao != kVersaoFormato) {
        motivo = "não é um jogo salvo deste jogo (formato " + std::to_string(w.geral.versao) +
                 "; o jogo lê o " + std::to_string(kVersaoFormato) + ")";
        return false;
    }
    // The players' rows are checked block by block as they are read (in the
    // cache), all but their club's upper bound: the largest club met is
    // compared with the clubs once they are read. A row outside refuses the
    // file as the check after the reading would.
    int32_t maiorclube = -1;
    size_t lidas = 0;
    l.nometabela = "jogadores";
    l.var(w.jogadores, maximodelinhas("jogadores", w), kFolgaJogadores, false, SIZE_MAX,
          [&l, &maiorclube, &lidas, marcadas](const jogador_* r, size_t n) {
              if (!jogadoresdentro(r, n, maiorclube))
                  l.forafaixa(jogadoresforadafaixa(r, n, lidas));
              if (marcadas && !marcadas->muitas) {
                  std::vector<int32_t>& m = marcadas->linhas;
                  for (size_t k = 0; k < n; ++k)
                      if (comclubeoumarca(r[k])) m.push_back(static_cast<int32_t>(lidas + k));
                  if (2 * m.size() > lidas + n) {
                      marcadas->muitas = true;
                      m = {};
                  }
              }
              lidas += n;
          });
    l.nometabela = "times";
    l.var(w.times, maximodelinhas("times", w));
    if (!l.ok) {
        motivo = l.motivo;
        return false;
    }
    if (w.times.size() < kMinimoTimes || w.jogadores.size() < kMinimoJogadores) {
        motivo = "um jogo salvo tem pelo menos " + std::to_string(kMinimoTimes) + " times e " +
                 std::to_string(kMinimoJogadores) + " jogadores, e o arquivo tem " +
                 std::to_string(w.times.size()) + " e " + std::to_string(w.jogadores.size());
        return false;
    }
    // Clubs beyond the last are left to the check after the reading.
    if (maiorclube < static_cast<int64_t>(w.times.size()))
        l.conferidas |= uint64_t{1} << indicedatabela("jogadores");
    const size_t jogos = std::min<size_t>(16 * w.times.size(), size_t{1} << 16);
    CabecasDaTemporada cabecas;
    cabecas.jogadores.temporada = cabecas.tecnicos.temporada = w.geral.temporada;
#define VZ_V(t)                                                                             \
    l.nometabela = #t;                                                                      \
    l.var(w.t, maximodelinhas(#t, w), folgadatabela(#t, jogos), daspartidasdatemporada(#t), \
          indicedatabela(#t), observador(cabecas, w.t), guardaveis(cabecas, w.t));
#define VZ_F(t, n)     \
    l.nometabela = #t; \
    l.fixo(conteudo(w.t), n);
    VZ_DEPOIS_DOS_TIMES(VZ_V, VZ_F)
#undef VZ_V
#undef VZ_F
    if (!l.ok) {
        motivo = l.motivo;
        return false;
    }
    if (const ValorFora fora = primeirovalorfora(w, l.conferidas); !fora.vazio()) {
        motivo = fora.empalavras();
        return false;
    }
    // The players' and managers' seasons in the career's file are of seasons
    // before the one under way, which play never goes back to: a file
    // holding a later one among them (no career writes one) has them all in
    // memory, as the lookups of that season would need them.
    if ((w.historicojogadores.guardadas() > 0 && cabecas.jogadores.maior >= w.geral.temporada &&
         !w.historicojogadores.trazparamemoria(w)) ||
        (w.historicotecnicos.guardadas() > 0 && cabecas.tecnicos.maior >= w.geral.temporada &&
         !w.historicotecnicos.trazparamemoria(w))) {
        motivo = "a cópia das temporadas passadas não pôde ser lida de volta do disco";
        return false;
    }
    // The indexes of the seasons cover the rows in memory: with the head
    // in the career's file they start at their first.
    if (w.historicojogadores.guardadas() == 0) cabecas.jogadores.comeca(w.indicehistoricojogadores);
    if (w.historicotecnicos.guardadas() == 0) cabecas.tecnicos.comeca(w.indicehistoricotecnicos);
    espacodatemporada(w);
    return true;
}

// A file whose tables the memory cannot hold is refused like any other: the
// world being read is dropped, the career in play never touched.
template <class Fonte>
bool lejogoseguro(Fonte& fonte, uint64_t tamanho, World& w, std::string& motivo,
                  LinhasMarcadas* marcadas = nullptr,
                  std::shared_ptr<ArquivoAberto> arquivo = nullptr) {
    try {
        return lejogode(fonte, tamanho, w, motivo, marcadas, std::move(arquivo));
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {}
    motivo = "não há memória para as tabelas do arquivo";
    return false;
}

}  // namespace

bool lejogo(const std::vector<uint8_t>& dados, World& w, std::string* motivo) {
    Memoria m{dados.data()};
    std::string porque;
    const bool ok = lejogoseguro(m, dados.size(), w, porque);
    if (motivo) *motivo = porque;
    return ok;
}

bool lejogo(disk::Leitura& arquivo, World& w, std::string* motivo) {
    std::string porque;
    const bool ok = lejogoseguro(arquivo, arquivo.tamanho(), w, porque);
    if (motivo) *motivo = porque;
    return ok;
}

std::string mensagemcarga(const ResultadoCarga& r) {
    if (r.motivo.empty()) return r.mensagem;
    std::string motivo = r.motivo;
    if (motivo[0] >= 'a' && motivo[0] <= 'z') motivo[0] = static_cast<char>(motivo[0] - 'a' + 'A');
    return r.mensagem + "\n" + motivo + ".";
}

ResultadoCarga carregajogo(World& atual, const std::string& pasta, const std::string& nome,
                           const GanchosCarga& ganchos) {
    ResultadoCarga r;
    // The file is read block by block, each as large as its count declares
    // and the file holds: no fixed limit, so every save the game writes
    // loads back, however long the career.
    disk::Leitura arquivo;
    const bool nomebom = disk::nomeseguro(nome);
    const disk::Lido lido = nomebom ? arquivo.abre(disk::junta(pasta, nome)) : disk::Lido::naoabre;
    if (lido != disk::Lido::ok) {
        r.resultado = Carregou::erroabrir;
        r.mensagem = kMsgErroCarregar;
        r.motivo = !nomebom                        ? "o nome do arquivo não é válido"
                   : lido == disk::Lido::naoexiste ? "o arquivo não existe"
                   : lido == disk::Lido::naoregular
                       ? "não é um arquivo comum (uma pasta, um dispositivo ou um canal)"
                       : "o arquivo não pode ser aberto (sem permissão para lê-lo, ou um erro "
                         "do disco)";
        return r;
    }
    // Room for the tables the file holds and for their growth in play (a
    // file's size says what it may hold, not what it holds: a sparse file
    // of any size reads as zeros).
    preparamemoria(2 * std::min<size_t>(arquivo.tamanho(), size_t{512} << 20) + (size_t{32} << 20));
    World novo;
    LinhasMarcadas marcadas;
    // The archives' older rows go into a file of the career's own as they
    // are read (shell/archive_table.h), never read again from this one:
    // whatever becomes of it while the career is open, the career's saves
    // hold what it held. Without such a file, every row is read into memory.
    if (!lejogoseguro(arquivo, arquivo.tamanho(), novo, r.motivo, &marcadas,
                      criacopiadacarreira(pasta))) {
        r.resultado = Carregou::invalido;
        r.mensagem = kMsgArquivoInvalido;
        return r;
    }
    novo.geral.nomesave.set(utf8ToCp1252(nome));

    // The saved tables are replaced as a whole; what start-up filled (referees,
    // texts) and the random generator stay.
    using std::swap;
    swap(atual.geral, novo.geral);
#define VZ_V(t) swap(atual.t, novo.t);
#define VZ_F(t, n) swap(atual.t, novo.t);
    VZ_TABELAS_SALVAS(VZ_V, VZ_F)
#undef VZ_V
#undef VZ_F
    atual.arquivostimes.clear();
    atual.lancesrodada.clear();
    atual.jogosrodada.clear();
    atual.escalacoes.clear();
    atual.classificados.clear();
    atual.demissoesrodada.clear();
    atual.jogadoresavenda.clear();
    *atual.calendario = *novo.calendario;  // zeroed, rebuilt by the hook
    atual.contadorsalvar = 0;
    atual.telainicial = 1;
    // The row indexes described the tables just replaced: they start again.
    atual.indiceestatgols = {};
    atual.indiceestatjogos = {};
    // The history indexes start past the head the reading met.
    atual.indicehistoricojogadores = std::move(novo.indicehistoricojogadores);
    atual.indicehistoricotecnicos = std::move(novo.indicehistoricotecnicos);
    atual.indicepartidas = {};
    atual.mensagensvistas.clear();
    // The players' match marks (emcampo, auxjogo) stay as saved. Only the
    // rows the reading found with a club or a mark can be in play, and the
    // players in play are made from them; in a young career, from the whole
    // table at its first use.
    atual.emjogo = {};
    if (!marcadas.muitas) refazdaslinhas(atual, marcadas.linhas);

    if (ganchos.iniciacalendario) ganchos.iniciacalendario(atual);
    if (ganchos.listaavenda) ganchos.listaavenda(atual);
    r.resultado = Carregou::carregado;
    r.torneio = atual.geral.tipo >= 7 && atual.geral.tipo <= 9;
    return r;
}

std::vector<std::string> listasaves(const std::string& pasta) {
    return disk::listapasta(pasta, ".s11");
}

std::optional<geral_> previajogo(const std::string& pasta, const std::string& nome) {
    if (!disk::nomeseguro(nome)) return std::nullopt;
    std::vector<uint8_t> inicio;
    const size_t tamanho = 4 + sizeof(geral_);
    if (!disk::lerinicio(disk::junta(pasta, nome), inicio, tamanho) || inicio.size() != tamanho)
        return std::nullopt;
    geral_ g;
    std::memcpy(&g, inicio.data() + 4, sizeof g);
    return g;
}

std::string textoproximojogo(const geral_& g) {
    switch (g.tipo) {
    case 0: return "Amistoso";
    case 1:
        return "Campeonato Nacional" + std::to_string(g.rodada) + "ª rodada -" +
               std::to_string(g.turno) + "º turno";
    case 2: return "Copa Nacional";
    case 3: return "Campeonato estadual";
    case 4: return "Libertadores/Liga Campeões";
    case 5: return "Mundial Interclubes";
    case 6: return "Sul-Americana/Liga Europa";
    case 7: return "Copa do Mundo";
    case 8: return "Copa América";
    case 9: return "Eurocopa";
    case 10: return "Recopa";
    default: return "";
    }
}

bool apagasave(const std::string& pasta, const std::string& nome) {
    if (!disk::nomeseguro(nome)) return false;
    return std::remove(disk::junta(pasta, nome).c_str()) == 0;
}

}  // namespace vz
