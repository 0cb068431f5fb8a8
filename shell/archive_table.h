#pragma once
// A table of past seasons' rows (the results of every match, the players'
// and the managers' seasons at each club, the clubs' placings, the transfer
// and the managers' moves logs) that a long career does not hold in memory:
// the rows a load found that play never reads are copied, as the load reads
// and checks them, into a file of the career's own (a file with no name,
// which no other program can reach and which goes with the game), and only
// the rows after them are held (of a log play only appends to, the rows
// appended since the load; of the seasons at each club, the season in
// play's too). The save file the career was loaded from is not read again:
// it may be rewritten, cut short or removed while the career is open, and
// nothing of the career changes. The screens that show a club's, a player's
// or a manager's past or the logs read the copied rows back, and a save
// copies them from there.
//
// The vector the table derives from holds the rows in memory, numbered from
// 0: the first of them is the table's row `guardadas()`. A table made in
// play (a new game) holds every row in memory. The rows in the copy are
// read with `visita` or `le`, either of which fails (false) when the copy
// no longer holds them as the load wrote them (the disk failed): nothing in
// memory is lost, and the caller shows kMsgArquivoIlegivel.
//
// The copy is read with pread(), never mapped: a read error of the disk
// then fails a read instead of killing the game. A copy of the table (a copy
// of the World) shares the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "shell/save_checks.h"
#include "shell/table_allocator.h"

namespace vz {

struct World;

// What a screen shows when the past seasons cannot be read back from the
// career's copy of them.
inline constexpr const char* kMsgArquivoIlegivel =
    "Não foi possível ler os dados das temporadas passadas: o disco não devolveu a cópia que "
    "o jogo guardou deles ao carregar a carreira.";

// The career's own file of the archives' rows, open for as long as a table
// keeps rows in it; closed (and gone: it has no name) with its last user.
class ArquivoAberto {
public:
    // Takes `descritor`, a descriptor of its own, closed with it.
    explicit ArquivoAberto(int descritor) : fd_(descritor) {}
    ArquivoAberto(const ArquivoAberto&) = delete;
    ArquivoAberto& operator=(const ArquivoAberto&) = delete;
    ~ArquivoAberto();
    int descritor() const { return fd_; }
    // Exactly `n` bytes from `deslocamento`; false on a shorter read or an
    // error.
    bool le(uint64_t deslocamento, void* destino, size_t n) const;
    // Writes the `n` bytes at the end of what was written so far (bytes of
    // zeros are not written: the file is made to hold them by its length);
    // false when the disk refuses them (full), the file's length then as it
    // was. `tamanho()` is where the next bytes go.
    bool acrescenta(const void* dados, size_t n);
    uint64_t tamanho() const { return tamanho_; }

private:
    int fd_;
    uint64_t tamanho_ = 0;
};

// A file of the career's own for the archives' rows, with no name: made in
// `pasta` (the folder of the save being loaded, whose disk takes the saves)
// where its disk makes files without a name, else in the system's folder of
// temporary files (a name there removed at once). Null when neither can
// make one: the caller keeps every row in memory.
std::shared_ptr<ArquivoAberto> criacopiadacarreira(const std::string& pasta);

template <class T>
class TabelaArquivo : public TabelaLinhas<T> {
public:
    using Memoria = TabelaLinhas<T>;

    TabelaArquivo() = default;
    TabelaArquivo(std::initializer_list<T> l) : Memoria(l) {}
    TabelaArquivo(const TabelaArquivo&) = default;
    TabelaArquivo(TabelaArquivo&&) noexcept = default;
    TabelaArquivo& operator=(const TabelaArquivo&) = default;
    TabelaArquivo& operator=(TabelaArquivo&&) noexcept = default;
    // Rows given as a whole replace the table, the rows in the file too.
    TabelaArquivo& operator=(std::initializer_list<T> l) {
        solta();
        Memoria::operator=(l);
        return *this;
    }
    void assign(size_t n, const T& linha) {
        solta();
        Memoria::assign(n, linha);
    }
    void clear() noexcept {
        solta();
        Memoria::clear();
    }

    // The rows of the table: those in the file, then those in memory.
    size_t linhas() const { return guardadas_ + Memoria::size(); }
    // The rows in the file (rows 0 .. guardadas() - 1).
    size_t guardadas() const { return guardadas_; }
    // The file and where its rows start (null when none is in it).
    const ArquivoAberto* arquivo() const { return arquivo_.get(); }
    uint64_t inicio() const { return inicio_; }
    // The table's number in tabelassalvas() that its rows in the file were
    // checked as (SIZE_MAX: none given).
    size_t tabela() const { return tabela_; }

    // Leaves rows 0 .. n - 1 in the file `a`, from byte `inicio`; the rows in
    // memory follow them. The load checked them (table `tabela` of
    // tabelassalvas()); the readers, and the save that copies them, check
    // them again as they read them.
    void deixanoarquivo(std::shared_ptr<const ArquivoAberto> a, uint64_t inicio, size_t n,
                        size_t tabela) {
        arquivo_ = n > 0 ? std::move(a) : nullptr;
        inicio_ = inicio;
        guardadas_ = n > 0 ? n : 0;
        tabela_ = tabela;
    }

    // Shows `f(linhas, n)` every row of the table in order, a block at a
    // time: the rows in the file through one small block, each block checked
    // against the ranges of `w` as the load checked it, then the rows in
    // memory. False (and the rest not shown) when the file no longer holds
    // them as they were written.
    template <class F>
    bool visita(const World& w, F&& f) const {
        if (guardadas_ > 0) {
            constexpr size_t kBloco = size_t{1} << 16;
            const size_t porbloco = std::max<size_t>(1, kBloco / sizeof(T));
            std::vector<T> bloco(std::min(guardadas_, porbloco));
            for (size_t r = 0; r < guardadas_;) {
                const size_t k = std::min(guardadas_ - r, porbloco);
                if (!learquivo(w, r, bloco.data(), k)) return false;
                f(static_cast<const T*>(bloco.data()), k);
                r += k;
            }
        }
        if (!Memoria::empty()) f(static_cast<const T*>(Memoria::data()), Memoria::size());
        return true;
    }

    // Row `r` of the table (from the file or from memory) into `linha`;
    // false when it lies in the file and the file no longer holds it.
    bool le(const World& w, size_t r, T& linha) const { return le(w, r, &linha, 1); }
    // Rows r .. r + n - 1 (in the file, in memory or both) into `linhas`, in
    // one read of the file for those in it; false when the file no longer
    // holds them.
    bool le(const World& w, size_t r, T* linhas, size_t n) const {
        const size_t noarquivo = r < guardadas_ ? std::min(n, guardadas_ - r) : 0;
        if (noarquivo > 0 && !learquivo(w, r, linhas, noarquivo)) return false;
        if (noarquivo < n)
            std::copy_n(Memoria::data() + (r + noarquivo - guardadas_), n - noarquivo,
                        linhas + noarquivo);
        return true;
    }

    // Brings the rows in the file into memory, before the others (a
    // table whose every row play may need); false, the table unchanged, when
    // the file no longer holds them.
    bool trazparamemoria(const World& w) {
        if (guardadas_ == 0) return true;
        Memoria todas;
        todas.reserve(guardadas_ + Memoria::capacity());
        T* const destino = acrescentaporler(todas, guardadas_);
        if (!learquivo(w, 0, destino, guardadas_)) return false;
        todas.insert(todas.end(), Memoria::begin(), Memoria::end());
        Memoria::swap(todas);
        solta();
        return true;
    }

private:
    std::shared_ptr<const ArquivoAberto> arquivo_;
    uint64_t inicio_ = 0;
    size_t guardadas_ = 0;
    size_t tabela_ = SIZE_MAX;

    void solta() noexcept {
        arquivo_ = nullptr;
        inicio_ = 0;
        guardadas_ = 0;
    }
    bool learquivo(const World& w, size_t r, T* destino, size_t n) const {
        return arquivo_ && arquivo_->le(inicio_ + r * sizeof(T), destino, n * sizeof(T)) &&
               linhasdentro(tabela_, w, destino, n);
    }
};

}  // namespace vz
