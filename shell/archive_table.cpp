#include "shell/archive_table.h"

#include <unistd.h>

#include "shell/disk.h"

namespace vz {

ArquivoAberto::~ArquivoAberto() {
    if (fd_ >= 0) ::close(fd_);
}

bool ArquivoAberto::le(uint64_t deslocamento, void* destino, size_t n) const {
    return disk::letrecho(disk::Trecho{nullptr, n, fd_, deslocamento}, destino);
}

}  // namespace vz
