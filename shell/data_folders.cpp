#include "shell/data_folders.h"

#include <algorithm>

#include "shell/disk.h"

namespace vz {

PastasDados PastasDados::sub(std::string_view nome) const {
    return PastasDados(disk::junta(base_, nome),
                       usuario_.empty() ? std::string() : disk::junta(usuario_, nome));
}

std::vector<std::string> PastasDados::camadas() const {
    if (usuario_.empty()) return {base_};
    return {usuario_, base_};
}

std::string PastasDados::caminho(std::string_view nome) const {
    if (!usuario_.empty()) {
        std::string meu = disk::junta(usuario_, nome);
        if (disk::existe(meu)) return meu;
    }
    return disk::junta(base_, nome);
}

bool PastasDados::existe(std::string_view nome) const { return disk::existe(caminho(nome)); }

bool PastasDados::dojogo(std::string_view nome) const {
    return !usuario_.empty() && disk::existe(disk::junta(base_, nome));
}

std::vector<std::string> listapastas(const PastasDados& pastas, std::string_view extensao) {
    std::vector<std::string> nomes;
    for (const std::string& camada : pastas.camadas()) {
        std::vector<std::string> v = disk::listapasta(camada, extensao);
        nomes.insert(nomes.end(), v.begin(), v.end());
    }
    std::sort(nomes.begin(), nomes.end());
    nomes.erase(std::unique(nomes.begin(), nomes.end()), nomes.end());
    return nomes;
}

}  // namespace vz
