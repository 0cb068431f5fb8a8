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

bool lertudo(const std::string& caminho, std::vector<uint8_t>& dados) {
    dados.clear();
    FILE* f = std::fopen(caminho.c_str(), "rb");
    if (!f) return false;
    uint8_t buf[65536];
    bool ok = true;
    for (;;) {
        size_t n = std::fread(buf, 1, sizeof buf, f);
        dados.insert(dados.end(), buf, buf + n);
        if (n < sizeof buf) {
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
        if (ec) return falha("não foi possível criar a pasta " + pasta.string() + ": " + ec.message());
    }
    static std::atomic<unsigned> contador{0};
    std::string temp = caminho + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(contador++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return falha(std::string("não foi possível criar ") + temp + ": " + std::strerror(errno));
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
        unsigned char a = static_cast<unsigned char>(fim[i]), b = static_cast<unsigned char>(ext[i]);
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

// Code points of the bytes 0x80..0x9F in Windows-1252; 0 marks the five
// unassigned bytes, which map to the C1 control of the same value.
static const uint16_t k1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

static void poeutf8(std::string& s, uint32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string cp1252_para_utf8(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (unsigned char c : texto) {
        uint32_t cp = c;
        if (c >= 0x80 && c <= 0x9F && k1252[c - 0x80]) cp = k1252[c - 0x80];
        poeutf8(r, cp);
    }
    return r;
}

std::string utf8_para_cp1252(std::string_view texto) {
    std::string r;
    size_t i = 0;
    while (i < texto.size()) {
        unsigned char c = static_cast<unsigned char>(texto[i]);
        uint32_t cp;
        size_t n;
        if (c < 0x80) {
            cp = c, n = 1;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F, n = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F, n = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07, n = 4;
        } else {
            r += '?';
            ++i;
            continue;
        }
        if (i + n > texto.size()) {
            r += '?';
            break;
        }
        bool bom = true;
        for (size_t k = 1; k < n; ++k) {
            unsigned char d = static_cast<unsigned char>(texto[i + k]);
            if ((d & 0xC0) != 0x80) bom = false;
            cp = (cp << 6) | (d & 0x3F);
        }
        i += bom ? n : 1;
        if (!bom) {
            r += '?';
            continue;
        }
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            r += static_cast<char>(cp);
            continue;
        }
        char achado = '?';
        for (int k = 0; k < 32; ++k) {
            if (k1252[k] == cp || (k1252[k] == 0 && cp == 0x80u + k)) {
                achado = static_cast<char>(0x80 + k);
                break;
            }
        }
        r += achado;
    }
    return r;
}

std::string pastaprograma() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return ".";
    std::string p = exe.parent_path().string();
    return p.empty() ? std::string(".") : p;
}

std::string junta(std::string_view pasta, std::string_view nome) {
    std::string r(pasta);
    if (!r.empty() && r.back() != '/') r += '/';
    r += nome;
    return r;
}

}  // namespace vz::disk
