#include "shell/disk.h"

#include <fcntl.h>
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

bool lertudo(const std::string& caminho, std::vector<uint8_t>& dados, size_t maximo) {
    dados.clear();
    FILE* f = std::fopen(caminho.c_str(), "rb");
    if (!f) return false;
    uint8_t buf[65536];
    bool ok = true;
    for (;;) {
        const size_t pedido = std::min(sizeof buf, maximo - dados.size());
        size_t n = pedido ? std::fread(buf, 1, pedido, f) : 0;
        dados.insert(dados.end(), buf, buf + n);
        if (n < pedido || dados.size() == maximo) {
            ok = !std::ferror(f);
            break;
        }
    }
    std::fclose(f);
    return ok;
}

bool gravaseguro(const std::string& caminho, const void* dados, size_t tamanho, bool criapasta,
                 std::string* erro) {
    auto falha = [&](const std::string& msg) {
        if (erro) *erro = msg;
        return false;
    };
    fs::path destino(caminho);
    fs::path pasta = destino.parent_path();
    if (criapasta && !pasta.empty()) {
        std::error_code ec;
        fs::create_directories(pasta, ec);
        if (ec)
            return falha("não foi possível criar a pasta " + pasta.string() + ": " + ec.message());
    }
    static std::atomic<unsigned> contador{0};
    std::string temp =
        caminho + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(contador++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return falha(std::string("não foi possível criar ") + temp + ": " + std::strerror(errno));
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
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int e = errno;
        ::unlink(temp.c_str());
        return falha(std::string("erro ao gravar ") + temp + ": " + std::strerror(e));
    }
    if (std::rename(temp.c_str(), caminho.c_str()) != 0) {
        int e = errno;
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
    if (nome.empty() || nome == ".") return false;
    if (nome.find("..") != std::string_view::npos) return false;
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
