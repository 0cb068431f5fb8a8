#include "shell/archive_table.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "shell/disk.h"

namespace vz {

ArquivoAberto::~ArquivoAberto() {
    if (fd_ >= 0) ::close(fd_);
}

bool ArquivoAberto::le(uint64_t deslocamento, void* destino, size_t n) const {
    return disk::letrecho(disk::Trecho{nullptr, n, fd_, deslocamento}, destino);
}

namespace {

bool sozeros(const uint8_t* p, size_t n) {
    // A word at a time; the rows of a long archive are rarely all zeros, and
    // the first word that is not ends the look.
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t v;
        std::memcpy(&v, p + i, 8);
        if (v != 0) return false;
    }
    for (; i < n; ++i)
        if (p[i] != 0) return false;
    return true;
}

}  // namespace

bool ArquivoAberto::acrescenta(const void* dados, size_t n) {
    if (n == 0) return true;
    const auto* p = static_cast<const uint8_t*>(dados);
    // Zeros become part of the file by its length alone (a file of holes,
    // which a save full of them would otherwise fill on the disk).
    if (sozeros(p, n)) {
        if (::ftruncate(fd_, static_cast<off_t>(tamanho_ + n)) != 0) return false;
        tamanho_ += n;
        return true;
    }
    for (size_t feito = 0; feito < n;) {
        const ssize_t k = ::pwrite(fd_, p + feito, std::min<size_t>(n - feito, size_t{1} << 30),
                                   static_cast<off_t>(tamanho_ + feito));
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) {
            // What was written of these bytes is given back, so the file
            // ends where its rows end.
            if (::ftruncate(fd_, static_cast<off_t>(tamanho_)) != 0) {
                // The bytes past the rows stay; nothing reads them.
            }
            return false;
        }
        feito += static_cast<size_t>(k);
    }
    tamanho_ += n;
    return true;
}

namespace {

// A file with no name in `pasta`, where its disk makes them; -1 otherwise.
int semnome(const std::string& pasta) {
#ifdef O_TMPFILE
    return ::open(pasta.empty() ? "." : pasta.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
#else
    (void)pasta;
    return -1;
#endif
}

}  // namespace

std::shared_ptr<ArquivoAberto> criacopiadacarreira(const std::string& pasta) {
    int fd = semnome(pasta);
    if (fd < 0) {
        std::error_code ec;
        const std::filesystem::path temporaria = std::filesystem::temp_directory_path(ec);
        if (!ec) {
            fd = semnome(temporaria.string());
            if (fd < 0) {
                // A short name, for any disk, removed as soon as it is made.
                std::string modelo = (temporaria / "vzXXXXXX").string();
                fd = ::mkostemp(modelo.data(), O_CLOEXEC);
                if (fd >= 0 && ::unlink(modelo.c_str()) != 0) {
                    ::close(fd);
                    fd = -1;
                }
            }
        }
    }
    if (fd < 0) return nullptr;
    return std::make_shared<ArquivoAberto>(fd);
}

}  // namespace vz
