#include "shell/disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace vz::disk {

namespace {

// Opens for reading without ever waiting (a pipe with no writer would block
// a plain open) and checks that it is a regular file.
Lido abreregular(const std::string& caminho, int& fd, struct stat& st) {
    fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return (errno == ENOENT || errno == ENOTDIR) ? Lido::naoexiste : Lido::naoabre;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return Lido::naoabre;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return Lido::naoregular;
    }
    return Lido::ok;
}

// Reads from fd into dados until the end of the file or `ate` bytes, the
// first `esperado` bytes (the size the file had) at once, then in small steps.
bool lefd(int fd, std::vector<uint8_t>& dados, size_t ate, size_t esperado = 0) {
    while (dados.size() < ate) {
        const size_t antes = dados.size();
        const size_t passo = esperado > antes ? esperado - antes : size_t{4096};
        const size_t pedido = std::min(ate - antes, passo);
        dados.resize(antes + pedido);
        ssize_t n = ::read(fd, dados.data() + antes, pedido);
        if (n < 0 && errno == EINTR) {
            dados.resize(antes);
            continue;
        }
        if (n < 0) return false;
        dados.resize(antes + static_cast<size_t>(n));
        if (n == 0) break;
    }
    return true;
}

}  // namespace

Lido learquivo(const std::string& caminho, std::vector<uint8_t>& dados, size_t limite) {
    dados.clear();
    int fd;
    struct stat st;
    const Lido r = abreregular(caminho, fd, st);
    if (r != Lido::ok) return r;
    if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > limite) {
        ::close(fd);
        return Lido::grande;
    }
    dados.reserve(static_cast<size_t>(st.st_size));
    // One byte past the limit tells a file that grew while being read.
    const size_t ate = limite == SIZE_MAX ? limite : limite + 1;
    const bool ok = lefd(fd, dados, ate, static_cast<size_t>(st.st_size));
    ::close(fd);
    if (!ok) {
        dados.clear();
        return Lido::naoabre;
    }
    if (dados.size() > limite) {
        dados.clear();
        return Lido::grande;
    }
    return Lido::ok;
}

bool lertudo(const std::string& caminho, std::vector<uint8_t>& dados, size_t limite) {
    return learquivo(caminho, dados, limite) == Lido::ok;
}

bool lerinicio(const std::string& caminho, std::vector<uint8_t>& dados, size_t maximo) {
    return leinicio(caminho, dados, maximo) == Lido::ok;
}

Lido leinicio(const std::string& caminho, std::vector<uint8_t>& dados, size_t maximo) {
    dados.clear();
    int fd;
    struct stat st;
    if (const Lido r = abreregular(caminho, fd, st); r != Lido::ok) return r;
    const bool ok = lefd(fd, dados, maximo);
    ::close(fd);
    if (!ok) dados.clear();
    return ok ? Lido::ok : Lido::naoabre;
}

Leitura::~Leitura() {
    if (fd_ >= 0) ::close(fd_);
}

Lido Leitura::abre(const std::string& caminho) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    tamanho_ = 0;
    int fd;
    struct stat st;
    const Lido r = abreregular(caminho, fd, st);
    if (r != Lido::ok) return r;
    fd_ = fd;
    tamanho_ = st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;
    return Lido::ok;
}

bool letrecho(const Trecho& t, void* destino) {
    if (t.arquivo < 0) {
        if (t.tamanho > 0) std::memcpy(destino, t.dados, t.tamanho);
        return true;
    }
    auto* p = static_cast<uint8_t*>(destino);
    uint64_t de = t.deslocamento;
    for (size_t n = t.tamanho; n > 0;) {
        const ssize_t lidos =
            ::pread(t.arquivo, p, std::min<size_t>(n, size_t{1} << 30), static_cast<off_t>(de));
        if (lidos < 0 && errno == EINTR) continue;
        if (lidos <= 0) return false;  // cut short, or an error
        p += lidos;
        de += static_cast<uint64_t>(lidos);
        n -= static_cast<size_t>(lidos);
    }
    return true;
}

bool Leitura::le(void* destino, size_t n) {
    auto* p = static_cast<uint8_t*>(destino);
    while (n > 0) {
        if (fd_ < 0) return false;
        const ssize_t lidos = ::read(fd_, p, std::min<size_t>(n, size_t{1} << 30));
        if (lidos < 0 && errno == EINTR) continue;
        if (lidos <= 0) return false;
        p += lidos;
        n -= static_cast<size_t>(lidos);
    }
    return true;
}

namespace {

// The temporary files of gravaseguro: ".vz" + 16 hexadecimal digits + ".tmp",
// or, on a disk of short names (8 + 3 characters, or 14), "vz" + 6
// hexadecimal digits + ".tmp" (in either case: such a disk may show it in
// capitals).
constexpr std::string_view kPrefixoTemp = ".vz";
constexpr std::string_view kSufixoTemp = ".tmp";
constexpr size_t kNomeTemp = kPrefixoTemp.size() + 16 + kSufixoTemp.size();
constexpr std::string_view kPrefixoCurto = "vz";
constexpr size_t kNomeCurto = kPrefixoCurto.size() + 6 + kSufixoTemp.size();

bool sohexa(std::string_view s) {
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

bool nometemporario(std::string_view nome) {
    if (nome.size() == kNomeTemp)
        return nome.substr(0, kPrefixoTemp.size()) == kPrefixoTemp &&
               nome.substr(nome.size() - kSufixoTemp.size()) == kSufixoTemp &&
               sohexa(nome.substr(kPrefixoTemp.size(), 16));
    if (nome.size() != kNomeCurto) return false;
    std::string minusculo(nome);
    for (char& c : minusculo) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string_view m = minusculo;
    return m.substr(0, kPrefixoCurto.size()) == kPrefixoCurto &&
           m.substr(m.size() - kSufixoTemp.size()) == kSufixoTemp &&
           sohexa(m.substr(kPrefixoCurto.size(), 6));
}

// The longest names a disk takes as the writer sees it, when a test makes
// it shorter than the disk's own (0: the disk's).
size_t gNomesAte = 0;

}  // namespace

int limpatemporarios(const std::string& pasta) {
    int apagados = 0;
    std::error_code ec;
    fs::directory_iterator it(pasta.empty() ? fs::path(".") : fs::path(pasta), ec), fim;
    if (ec) return 0;
    for (; it != fim; it.increment(ec)) {
        if (ec) break;
        const std::string nome = it->path().filename().string();
        if (!nometemporario(nome)) continue;
        const std::string caminho = it->path().string();
        // Its writer holds a lock on it from creation to rename; a lock that
        // can be taken means the writer is gone (a lock dies with its
        // process). Never follows a link, never waits.
        const int fd =
            ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
        if (fd < 0) continue;
        struct stat aberto, nopasta;
        if (::fstat(fd, &aberto) == 0 && S_ISREG(aberto.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(caminho.c_str(), &nopasta) == 0 &&
            nopasta.st_dev == aberto.st_dev && nopasta.st_ino == aberto.st_ino &&
            ::unlink(caminho.c_str()) == 0)
            ++apagados;
        ::close(fd);
    }
    return apagados;
}

bool gravaseguro(const std::string& caminho, const void* dados, size_t tamanho, bool criapasta,
                 std::string* erro, Falha* falha) {
    const Trecho todo{dados, tamanho};
    return gravasegurotrechos(caminho, std::span<const Trecho>(&todo, 1), criapasta, erro, falha);
}

std::string motivofalha(Falha f) {
    switch (f) {
    case Falha::pastaausente: return "a pasta não existe e não pôde ser criada";
    case Falha::sempermissao: return "você não tem permissão para gravar na pasta";
    case Falha::somenteleitura: return "o arquivo é somente leitura";
    case Falha::discoleitura: return "o disco é somente leitura";
    case Falha::naoregular:
        return "com esse nome já existe algo que não é um arquivo comum (uma pasta, um "
               "dispositivo ou um atalho para algo que não existe)";
    case Falha::discocheio: return "o disco está cheio";
    case Falha::nomelongo: return "o nome do arquivo é longo demais para o disco";
    case Falha::nenhuma:
    case Falha::outra: break;
    }
    return "o sistema não conseguiu gravar o arquivo";
}

namespace {

// The kind of failure an error of the system means.
Falha falhadoerro(int e) {
    switch (e) {
    case ENOENT:
    case ENOTDIR: return Falha::pastaausente;
    case EACCES:
    case EPERM: return Falha::sempermissao;
    case EROFS: return Falha::discoleitura;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Falha::discocheio;
    case EISDIR: return Falha::naoregular;
    case ENAMETOOLONG: return Falha::nomelongo;
    default: return Falha::outra;
    }
}

// The failure in the user's words; the system's own (in its language) only
// where they say more than the kind.
std::string textofalha(Falha f, int e) {
    std::string t = motivofalha(f);
    if (f == Falha::outra && e != 0) t += std::string(" (") + std::strerror(e) + ")";
    return t;
}

// The longest name of a file that the folder takes.
size_t nomemaximo(const fs::path& pasta) {
    long maximo = ::pathconf(pasta.empty() ? "." : pasta.c_str(), _PC_NAME_MAX);
    if (maximo <= 0) maximo = NAME_MAX;
    const auto n = static_cast<size_t>(maximo);
    return gNomesAte > 0 ? std::min(n, gNomesAte) : n;
}

// Whether `destino` is within the longest name of its folder and within the
// longest path: a name the disk would refuse is told before anything is
// written (the temporary file has a short name of its own, and the whole
// file would be written before its rename failed).
bool nomecabe(const fs::path& pasta, const fs::path& destino) {
    return destino.filename().string().size() <= nomemaximo(pasta) &&
           destino.string().size() < PATH_MAX;
}

// Makes the temporary file of a write into `pasta`: a name of fixed length
// in that folder (a long but valid name plus a suffix could pass the name
// limit), locked for as long as it exists so that no cleaning takes it. A
// disk of short names (8 + 3 characters, or 14) gets one that it takes: the
// one the disk says it would refuse, or refuses, is not used. Returns its
// descriptor and its path in `temp`; -1 when none could be made, the error
// in `e`.
int criatemporario(const fs::path& pasta, std::string& temp, int& e) {
    static std::atomic<unsigned> contador{0};
    int fd = -1;
    bool curto = nomemaximo(pasta) < kNomeTemp;
    for (int tentativa = 0; tentativa < 100 && fd < 0; ++tentativa) {
        char nome[32];
        const unsigned pid = static_cast<unsigned>(::getpid());
        if (curto)
            std::snprintf(nome, sizeof nome, "vz%06x.tmp",
                          (pid * 2654435761u + contador++) & 0xFFFFFFu);
        else
            std::snprintf(nome, sizeof nome, ".vz%08x%08x.tmp", pid, contador++);
        temp = (pasta.empty() ? fs::path(nome) : pasta / nome).string();
        if (gNomesAte > 0 && std::strlen(nome) > gNomesAte) {
            fd = -1;
            errno = ENAMETOOLONG;
        } else {
            fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        }
        if (fd < 0) {
            e = errno;
            // A disk of short names refuses a long one as too long, or (one of 8 + 3
            // characters) as not valid.
            if (!curto && (e == ENAMETOOLONG || e == EINVAL)) {
                curto = true;
                continue;
            }
            if (e != EEXIST) break;
            continue;
        }
        // Another writer's cleaning may have taken it between its creation
        // and the lock: then it is no longer ours, try another name.
        // A file system without locks writes unlocked (and is never cleaned).
        struct stat aberto, nopasta;
        const bool travado = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        if (!travado || ::fstat(fd, &aberto) != 0 || ::lstat(temp.c_str(), &nopasta) != 0 ||
            aberto.st_ino != nopasta.st_ino || aberto.st_dev != nopasta.st_dev) {
            ::close(fd);
            fd = -1;
            e = EEXIST;
        }
    }
    return fd;
}

}  // namespace

bool gravasegurotrechos(const std::string& caminho, std::span<const Trecho> trechos, bool criapasta,
                        std::string* erro, Falha* tipofalha) {
    auto falha = [&](const std::string& msg, Falha f) {
        if (erro) *erro = msg;
        if (tipofalha) *tipofalha = f;
        return false;
    };
    if (tipofalha) *tipofalha = Falha::nenhuma;
    // A link is followed: its target is what gets replaced. A link to
    // nothing is no file to replace.
    fs::path destino(caminho);
    {
        std::error_code ec;
        if (fs::is_symlink(destino, ec)) {
            struct stat alvo;
            if (::stat(destino.c_str(), &alvo) != 0)
                return falha(textofalha(Falha::naoregular, 0), Falha::naoregular);
            fs::path canonico = fs::weakly_canonical(destino, ec);
            if (!ec) destino = canonico;
        }
    }
    fs::path pasta = destino.parent_path();
    if (criapasta && !pasta.empty()) {
        std::error_code ec;
        fs::create_directories(pasta, ec);
        if (ec) {
            // A file standing where the folder should be reads as "exists".
            Falha f = ec.value() == EEXIST ? Falha::pastaausente : falhadoerro(ec.value());
            if (f == Falha::outra) f = Falha::pastaausente;
            return falha(textofalha(f, ec.value()), f);
        }
    }
    // What is there now: only a regular file the user may write is replaced.
    // A device, a pipe or a folder is never replaced by a file, and a file
    // made read-only stays as it is.
    struct stat antigo;
    const bool existia = ::stat(destino.c_str(), &antigo) == 0;
    if (existia && !S_ISREG(antigo.st_mode))
        return falha(textofalha(Falha::naoregular, 0), Falha::naoregular);
    if (existia && (antigo.st_mode & 0222) == 0)
        return falha(textofalha(Falha::somenteleitura, 0), Falha::somenteleitura);
    if (existia && ::access(destino.c_str(), W_OK) != 0) {
        const Falha f = errno == EROFS ? Falha::discoleitura : Falha::somenteleitura;
        return falha(textofalha(f, 0), f);
    }
    if (!nomecabe(pasta, destino)) return falha(textofalha(Falha::nomelongo, 0), Falha::nomelongo);

    // What writers that died half-way left in this folder.
    limpatemporarios(pasta.string());

    // The temporary file, in the same folder.
    std::string temp;
    int e = 0;
    const int fd = criatemporario(pasta, temp, e);
    // The messages name no temporary file: the caller names the file written.
    if (fd < 0) return falha(textofalha(falhadoerro(e), e), falhadoerro(e));
    auto desiste = [&](int erro) {
        ::unlink(temp.c_str());
        ::close(fd);
        return falha(textofalha(falhadoerro(erro), erro), falhadoerro(erro));
    };
    if (existia) {
        // The owner first (giving a file away clears its set-id bits), then
        // the mode. Only the administrator may give a file to another user:
        // anyone else keeps it (and the file was theirs to write anyway).
        mode_t modo = antigo.st_mode & 07777;
        if ((antigo.st_uid != ::geteuid() || antigo.st_gid != ::getegid()) &&
            ::fchown(fd, antigo.st_uid, antigo.st_gid) != 0) {
            // Refused: the new file stays the writer's, which is no error for
            // the save. The old owner's set-id bits are not given to it.
            modo &= ~mode_t(S_ISUID | S_ISGID);
        }
        (void)::fchmod(fd, modo);
    }
    // The parts in memory go out a batch per call; a call may write less than
    // asked (a signal, a full disk), and the next one goes on from where it
    // stopped. A part of another file is copied through a small block.
    std::vector<iovec> partes;
    partes.reserve(trechos.size());
    auto escreve = [&]() -> int {
        for (size_t i = 0; i < partes.size();) {
            const size_t lote = std::min<size_t>(partes.size() - i, IOV_MAX);
            ssize_t n = ::writev(fd, partes.data() + i, static_cast<int>(lote));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return n < 0 ? errno : ENOSPC;
            for (auto feito = static_cast<size_t>(n); feito > 0;) {
                iovec& v = partes[i];
                const size_t k = std::min(feito, v.iov_len);
                v.iov_base = static_cast<uint8_t*>(v.iov_base) + k;
                v.iov_len -= k;
                feito -= k;
                if (v.iov_len == 0) ++i;
            }
        }
        partes.clear();
        return 0;
    };
    std::vector<uint8_t> bloco;
    for (const Trecho& t : trechos) {
        if (t.tamanho == 0) continue;
        if (t.arquivo < 0) {
            partes.push_back({const_cast<void*>(t.dados), t.tamanho});
            continue;
        }
        if (const int erro = escreve(); erro != 0) return desiste(erro);
        const size_t linha = std::max<size_t>(t.linha, 1);
        bloco.resize(
            std::min<size_t>(t.tamanho, std::max(linha, (size_t{1} << 20) / linha * linha)));
        for (size_t feito = 0; feito < t.tamanho;) {
            const size_t k = std::min(bloco.size(), t.tamanho - feito);
            const Trecho parte{nullptr, k, t.arquivo, t.deslocamento + feito};
            std::string recusa;
            if (!letrecho(parte, bloco.data()))
                recusa =
                    "a cópia das temporadas passadas que o jogo guardou ao carregar a "
                    "carreira não pôde ser lida de volta do disco";
            else if (t.confere)
                recusa = t.confere(bloco.data(), k, feito);
            if (!recusa.empty()) {
                ::unlink(temp.c_str());
                ::close(fd);
                return falha(recusa, Falha::outra);
            }
            partes.push_back({bloco.data(), k});
            if (const int erro = escreve(); erro != 0) return desiste(erro);
            feito += k;
        }
    }
    if (const int erro = escreve(); erro != 0) return desiste(erro);
    if (::fsync(fd) != 0) return desiste(errno);
    // Renamed while still locked: the name is never free of its lock.
    if (std::rename(temp.c_str(), destino.c_str()) != 0) return desiste(errno);
    ::close(fd);  // the bytes are on disk already (fsync)
    return true;
}

void limitanomes(size_t maximo) { gNomesAte = maximo; }

static bool terminacom(std::string_view nome, std::string_view ext) {
    if (nome.size() < ext.size()) return false;
    auto fim = nome.substr(nome.size() - ext.size());
    for (size_t i = 0; i < ext.size(); ++i) {
        unsigned char a = static_cast<unsigned char>(fim[i]),
                      b = static_cast<unsigned char>(ext[i]);
        if (std::tolower(a) != std::tolower(b)) return false;
    }
    return true;
}

std::vector<std::string> listapasta(const std::string& pasta, std::string_view extensao) {
    std::vector<std::string> nomes;
    std::error_code ec;
    fs::directory_iterator it(pasta, ec), fim;
    if (ec) return nomes;
    for (; it != fim; it.increment(ec)) {
        if (ec) break;
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;
        std::string nome = it->path().filename().string();
        if (terminacom(nome, extensao)) nomes.push_back(std::move(nome));
    }
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

std::vector<Irregular> listairregulares(const std::string& pasta, std::string_view extensao) {
    std::vector<Irregular> achados;
    std::error_code ec;
    fs::directory_iterator it(pasta, ec), fim;
    if (ec) return achados;
    for (; it != fim; it.increment(ec)) {
        if (ec) break;
        std::string nome = it->path().filename().string();
        if (!terminacom(nome, extensao)) continue;
        const std::string caminho = it->path().string();
        struct stat st;
        Tipo tipo;
        if (::stat(caminho.c_str(), &st) != 0) {
            // Where the link leads cannot be looked at: nowhere, or round
            // in a loop (or a folder of the way that may not be entered).
            const int e = errno;
            struct stat proprio;
            const bool atalho = ::lstat(caminho.c_str(), &proprio) == 0 && S_ISLNK(proprio.st_mode);
            if (!atalho) continue;  // gone since the folder was read
            tipo = e == ELOOP    ? Tipo::atalhoemlaco
                   : e == ENOENT ? Tipo::atalhoquebrado
                                 : Tipo::outro;
        } else if (S_ISREG(st.st_mode)) {
            continue;
        } else if (S_ISDIR(st.st_mode)) {
            tipo = Tipo::pasta;
        } else if (S_ISFIFO(st.st_mode)) {
            tipo = Tipo::canal;
        } else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
            tipo = Tipo::dispositivo;
        } else if (S_ISSOCK(st.st_mode)) {
            tipo = Tipo::soquete;
        } else {
            tipo = Tipo::outro;
        }
        achados.push_back({std::move(nome), tipo});
    }
    std::sort(achados.begin(), achados.end(),
              [](const Irregular& a, const Irregular& b) { return a.nome < b.nome; });
    return achados;
}

std::string motivotipo(Tipo t) {
    switch (t) {
    case Tipo::pasta: return "é uma pasta, não um arquivo";
    case Tipo::canal: return "é um canal (FIFO), não um arquivo";
    case Tipo::dispositivo: return "é um dispositivo, não um arquivo";
    case Tipo::soquete: return "é um soquete, não um arquivo";
    case Tipo::atalhoquebrado: return "é um atalho para algo que não existe";
    case Tipo::atalhoemlaco: return "é um atalho que leva a ele mesmo (um laço de atalhos)";
    case Tipo::outro: break;
    }
    return "não é um arquivo comum";
}

EstadoPasta estadopasta(const std::string& caminho) {
    struct stat st;
    if (::stat(caminho.c_str(), &st) != 0)
        return errno == ENOENT    ? EstadoPasta::naoexiste
               : errno == ENOTDIR ? EstadoPasta::naoepasta
                                  : EstadoPasta::naoabre;
    if (!S_ISDIR(st.st_mode)) return EstadoPasta::naoepasta;
    std::error_code ec;
    fs::directory_iterator it(caminho, ec);
    return ec ? EstadoPasta::naoabre : EstadoPasta::pasta;
}

bool nomeseguro(std::string_view nome) {
    if (nome.empty() || nome == "." || nome == "..") return false;
    for (unsigned char c : nome) {
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
    }
    return true;
}

std::string pastaprograma() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return ".";
    std::string p = exe.parent_path().string();
    return p.empty() ? std::string(".") : p;
}

bool existe(const std::string& caminho) {
    std::error_code ec;
    return fs::exists(caminho, ec);
}

std::string junta(std::string_view pasta, std::string_view nome) {
    std::string r(pasta);
    if (!r.empty() && r.back() != '/') r += '/';
    r += nome;
    return r;
}

}  // namespace vz::disk
