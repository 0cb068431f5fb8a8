#include "shell/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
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
    dados.clear();
    int fd;
    struct stat st;
    if (abreregular(caminho, fd, st) != Lido::ok) return false;
    const bool ok = lefd(fd, dados, maximo);
    ::close(fd);
    if (!ok) dados.clear();
    return ok;
}

bool gravaseguro(const std::string& caminho, const void* dados, size_t tamanho, bool criapasta,
                 std::string* erro) {
    auto falha = [&](const std::string& msg) {
        if (erro) *erro = msg;
        return false;
    };
    // A link is followed: its target is what gets replaced.
    fs::path destino(caminho);
    {
        std::error_code ec;
        if (fs::is_symlink(destino, ec)) {
            fs::path alvo = fs::weakly_canonical(destino, ec);
            if (!ec) destino = alvo;
        }
    }
    fs::path pasta = destino.parent_path();
    if (criapasta && !pasta.empty()) {
        std::error_code ec;
        fs::create_directories(pasta, ec);
        if (ec)
            return falha("não foi possível criar a pasta " + pasta.string() + ": " + ec.message());
    }
    // What is there now: only a regular file the user may write is replaced.
    // A device, a pipe or a folder is never replaced by a file, and a file
    // made read-only stays as it is. A replaced file keeps its permissions.
    struct stat antigo;
    const bool existia = ::stat(destino.c_str(), &antigo) == 0;
    if (existia && !S_ISREG(antigo.st_mode))
        return falha(caminho +
                     " não é um arquivo comum (uma pasta, um dispositivo ou um "
                     "canal): nada foi gravado");
    if (existia && ((antigo.st_mode & 0222) == 0 || ::access(destino.c_str(), W_OK) != 0))
        return falha(caminho + " é somente leitura: nada foi gravado");

    // The temporary file: a short name of fixed length in the same folder
    // (a long but valid name plus a suffix could pass the name limit).
    static std::atomic<unsigned> contador{0};
    std::string temp;
    int fd = -1;
    for (int tentativa = 0; tentativa < 100 && fd < 0; ++tentativa) {
        char nome[32];
        std::snprintf(nome, sizeof nome, ".vz%08x%08x.tmp", static_cast<unsigned>(::getpid()),
                      contador++);
        temp = (pasta.empty() ? fs::path(nome) : pasta / nome).string();
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0)
        return falha(std::string("não foi possível criar ") + temp + ": " + std::strerror(errno));
    if (existia) (void)::fchmod(fd, antigo.st_mode & 07777);
    const auto* p = static_cast<const uint8_t*>(dados);
    size_t resta = tamanho;
    while (resta > 0) {
        ssize_t n = ::write(fd, p, resta);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int e = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            return falha(std::string("erro ao gravar ") + temp + ": " + std::strerror(e));
        }
        p += n;
        resta -= static_cast<size_t>(n);
    }
    int e = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && e == 0) e = errno;
    if (e != 0) {
        ::unlink(temp.c_str());
        return falha(std::string("erro ao gravar ") + temp + ": " + std::strerror(e));
    }
    if (std::rename(temp.c_str(), destino.c_str()) != 0) {
        e = errno;
        ::unlink(temp.c_str());
        return falha(std::string("erro ao substituir ") + caminho + ": " + std::strerror(e));
    }
    return true;
}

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
