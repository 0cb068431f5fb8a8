/*
 * Resolves file names against one or two folders by asking the disk on each call, so a file added
 * or removed shows at the next lookup. An empty usuario_ is what marks a single folder. The
 * listing functions walk the layers in the order of camadas, and the irregular listing uses the
 * regular one as its filter.
 */
#include "shell/data_folders.h"

#include <algorithm>

#include "shell/disk.h"

namespace vz {

PastasDados PastasDados::sub(std::string_view nome) const {
    // An empty user folder must stay empty: junta("", "x") gives "x", which would turn a single
    // folder into two layers.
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
    // unique drops only neighbours, so equal names must be brought together first; the binary
    // search in listairregulares relies on this order too.
    std::sort(nomes.begin(), nomes.end());
    nomes.erase(std::unique(nomes.begin(), nomes.end()), nomes.end());
    return nomes;
}

std::vector<disk::Irregular> listairregulares(const PastasDados& pastas,
                                              std::string_view extensao) {
    const std::vector<std::string> regulares = listapastas(pastas, extensao);
    std::vector<disk::Irregular> achados;
    for (const std::string& camada : pastas.camadas())
        for (disk::Irregular& i : disk::listairregulares(camada, extensao)) {
            const auto mesmonome = [&](const disk::Irregular& j) { return j.nome == i.nome; };
            // A name that is regular in one layer is left out even if the other layer holds a
            // folder of that name.
            if (!std::binary_search(regulares.begin(), regulares.end(), i.nome) &&
                std::none_of(achados.begin(), achados.end(), mesmonome))
                achados.push_back(std::move(i));
        }
    std::sort(achados.begin(), achados.end(),
              [](const disk::Irregular& a, const disk::Irregular& b) { return a.nome < b.nome; });
    return achados;
}

}  // namespace vz
