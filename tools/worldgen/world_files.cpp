#include "tools/worldgen/world_files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "platform/codecs/bmp_writer.h"
#include "platform/codecs/picture_codec.h"
#include "shell/cp1252.h"
#include "shell/disk.h"
#include "tools/worldgen/world_pictures.h"

namespace vz::worldgen {
namespace {

namespace fs = std::filesystem;

images::RgbaImage imagem(const Quadro& q) {
    images::RgbaImage r;
    r.width = uint32_t(q.largura);
    r.height = uint32_t(q.altura);
    r.rgba = q.rgba;
    return r;
}

class Gravador {
public:
    Gravador(const std::string& pasta, ResultadoGeracao& r) : pasta_(pasta), r_(r) {}

    // Records a file written by a game writer (path relative to the folder).
    void anota(const std::string& relativo) { escritos_.insert(relativo); }

    // Removes what the last run wrote and this one did not, then keeps the
    // new list. The list goes last: it is what tells the build the world is
    // complete.
    bool fecha() {
        std::ifstream antiga(disk::junta(pasta_, arquivolista));
        std::string linha;
        while (std::getline(antiga, linha)) {
            if (linha.empty() || escritos_.count(linha)) continue;
            // Only names of our own folders, never a path that climbs out.
            if (linha.find("..") != std::string::npos || linha.rfind("teams/", 0) != 0) continue;
            std::error_code ec;
            fs::remove(fs::path(disk::junta(pasta_, linha)), ec);
        }
        std::string lista;
        for (const auto& e : escritos_) lista += e + "\n";
        std::string erro;
        if (!disk::gravaseguro(disk::junta(pasta_, arquivolista), lista.data(), lista.size(), true,
                               &erro)) {
            r_.erros.push_back(std::string(arquivolista) + ": " + erro);
            return false;
        }
        return true;
    }

private:
    std::string pasta_;
    ResultadoGeracao& r_;
    std::set<std::string> escritos_;
};

}  // namespace

ArquivoClube arquivodoclube(const TimePlano& t) {
    ArquivoClube a{};
    arqtime_& c = a.cabecalho;
    c.pais = t.pais;
    c.nivel = t.nivel;
    c.nomecurto.setUtf8(t.nomecurto);
    c.nome.setUtf8(t.nome);
    c.estadio.setUtf8(t.estadio);
    c.arquivo.setUtf8(t.arquivo);
    c.imagem.setUtf8(t.imagem);
    c.tecnico.setUtf8(t.tecnico);
    c.cor1 = int32_t(t.cor1);
    c.cor2 = int32_t(t.cor2);
    c.estado = t.estado;
    c.reputacao = t.reputacao;
    arqelenco_& e = a.elenco;
    for (size_t k = 0; k < t.elenco.size() && k < size_t(kSlotsClube); ++k) {
        const JogadorPlano& j = t.elenco[k];
        e.nomes[k].setUtf8(j.nome);
        e.idolo[k] = j.idolo ? 1 : 0;
        e.nacionalidade[k] = j.nacionalidade;
        e.idade[k] = j.idade;
        e.posicao[k] = j.posicao;
        e.titular[k] = j.titular ? 1 : 0;
        e.caract1[k] = j.caract1;
        e.caract2[k] = j.caract2;
        e.lado[k] = j.lado;
    }
    // The slots without a player hold "nomeø", as the team editor writes
    // them: the editor puts new and moved players only into such slots.
    const std::string_view vazio(reinterpret_cast<const char*>(kNomeVazio), sizeof kNomeVazio);
    for (size_t k = t.elenco.size(); k < size_t(kSlotsClube); ++k) e.nomes[k].set(vazio);
    return a;
}

arqselecao_ arquivodaselecao(const SelecaoPlano& s) {
    arqselecao_ a{};
    a.pais = s.pais;
    a.continente = s.continente;
    a.imagem.setUtf8(s.imagem);
    a.tecnico.setUtf8(s.tecnico);
    a.nivel = s.nivel;
    a.cor1 = int32_t(s.cor1);
    a.cor2 = int32_t(s.cor2);
    a.numjogadores = int32_t(std::min<size_t>(s.elenco.size(), kSlotsSelecao));
    for (size_t k = 0; k < s.elenco.size() && k < size_t(kSlotsSelecao); ++k) {
        const JogadorPlano& j = s.elenco[k];
        a.nomes[k].setUtf8(j.nome);
        a.idade[k] = j.idade;
        a.posicao[k] = j.posicao;
        a.titular[k] = j.titular ? 1 : 0;
        a.caract1[k] = j.caract1;
        a.caract2[k] = j.caract2;
        a.idolo[k] = j.idolo ? 1 : 0;
        a.lado[k] = j.lado;
    }
    a.reputacao = uint8_t(s.reputacao);
    return a;
}

namespace {

// Runs tarefa(0 .. n-1, thread number) on `k` threads. Every task writes only
// its own output, so the result does not depend on the order the threads
// take them.
template <typename F>
void emparalelo(size_t n, size_t k, F&& tarefa) {
    k = std::max<size_t>(1, std::min(n, k));
    std::atomic<size_t> proxima{0};
    std::vector<std::thread> ts;
    for (size_t t = 0; t < k; ++t)
        ts.emplace_back([&, t] {
            for (size_t i = proxima++; i < n; i = proxima++) tarefa(i, t);
        });
    for (auto& t : ts) t.join();
}

size_t nucleos() { return std::clamp<size_t>(std::thread::hardware_concurrency(), 2, 16); }

// Writes a picture, unless the file already holds exactly these bytes (a
// rebuild then leaves the unchanged pictures alone).
bool gravabytes(const std::string& caminho, const std::vector<uint8_t>& bytes, std::string& erro) {
    std::error_code ec;
    if (fs::file_size(fs::path(caminho), ec) == bytes.size() && !ec) {
        std::vector<uint8_t> atual;
        if (disk::lertudo(caminho, atual) && atual == bytes) return true;
    }
    std::FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f) {
        erro = std::strerror(errno);
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (std::fclose(f) != 0 || !ok) {
        erro = "write failed";
        return false;
    }
    return true;
}

}  // namespace

bool geramundo(const std::string& pastaprograma, uint32_t semente, bool figuras,
               ResultadoGeracao& r) {
    const MundoPlano m = planejamundo(semente);
    const std::string teams = disk::junta(pastaprograma, "teams");
    const std::string selecoes = disk::junta(teams, "selecoes");
    std::vector<std::string> pastas = {teams, selecoes};
    if (figuras) {
        pastas.push_back(disk::junta(teams, "escudos"));
        pastas.push_back(disk::junta(teams, "camisas"));
        pastas.push_back(disk::junta(teams, "miniescudos"));
    }
    for (const auto& p : pastas) {
        std::error_code ec;
        fs::create_directories(fs::path(p), ec);
        if (ec || !fs::is_directory(fs::path(p))) {
            r.erros.push_back(p + ": " + (ec ? ec.message() : std::string("not a folder")));
            return false;
        }
    }

    // Club and national-team files, through the game's writers. Each thread
    // has a staging folder of its own that holds one file at a time: the
    // writer looks over its folder before every write, and a full teams/
    // would make that slow. The finished file is then moved into place.
    // Each task keeps its own error so the report comes out in plan order.
    const size_t nt = m.times.size(), ns = m.selecoes.size();
    constexpr size_t escritores = 24;  // the writers wait on the disk, not the processor
    std::vector<std::string> preparo(escritores);
    for (size_t t = 0; t < escritores; ++t) {
        preparo[t] = disk::junta(teams, ".worldgen-" + std::to_string(t));
        std::error_code ec;
        fs::remove_all(fs::path(preparo[t]), ec);
        fs::create_directories(fs::path(preparo[t]), ec);
        if (ec) {
            r.erros.push_back(preparo[t] + ": " + ec.message());
            return false;
        }
    }
    std::vector<std::string> errosarquivos(nt + ns);
    emparalelo(nt + ns, escritores, [&](size_t i, size_t t) {
        std::string erro, nome, destino;
        bool ok;
        if (i < nt) {
            ArquivoClube a = arquivodoclube(m.times[i]);
            nome = m.times[i].arquivo + ".t11";
            destino = teams;
            ok = timesalvar(preparo[t], a.cabecalho, a.elenco, &erro);
        } else {
            arqselecao_ a = arquivodaselecao(m.selecoes[i - nt]);
            nome = std::to_string(a.pais) + ".s11";
            destino = selecoes;
            ok = selecaosalvar(preparo[t], a, &erro);
        }
        if (ok) {
            std::error_code ec;
            fs::rename(fs::path(disk::junta(preparo[t], nome)),
                       fs::path(disk::junta(destino, nome)), ec);
            if (ec) {
                ok = false;
                erro = ec.message();
            }
        }
        if (!ok) errosarquivos[i] = nome + ": " + erro;
    });
    for (const auto& p : preparo) {
        std::error_code ec;
        fs::remove_all(fs::path(p), ec);
    }
    Gravador g(pastaprograma, r);
    for (size_t i = 0; i < nt + ns; ++i) {
        if (!errosarquivos[i].empty()) {
            r.erros.push_back(errosarquivos[i]);
        } else if (i < nt) {
            g.anota("teams/" + m.times[i].arquivo + ".t11");
            ++r.clubes;
        } else {
            g.anota("teams/selecoes/" + std::to_string(int(m.selecoes[i - nt].pais)) + ".s11");
            ++r.selecoes;
        }
    }

    if (figuras) {
        // Clubs of the same colours and layout share the same picture bytes:
        // each distinct picture is drawn and encoded once, then written under
        // every name that shows it.
        std::vector<std::function<std::vector<uint8_t>()>> desenhos;
        std::map<std::string, size_t> porchave;
        std::vector<std::pair<std::string, size_t>> arquivos;  // relative name, drawing
        auto pede = [&](const std::string& relativo, const std::string& chave, auto gera) {
            auto [it, novo] = porchave.try_emplace(chave, desenhos.size());
            if (novo) desenhos.push_back(gera);
            arquivos.emplace_back(relativo, it->second);
        };
        auto png = [](const Quadro& q) { return images::EncodePng(imagem(q)); };
        // The 18 x 18 badge of the lists, reduced from the big one.
        auto mini = [](const Quadro& q) {
            return images::EncodeBmp(images::ReduceRgba(imagem(q), ladominiescudo, ladominiescudo));
        };
        auto chave = [](char tipo, uint32_t c1, uint32_t c2, int d) {
            return std::string(1, tipo) + std::to_string(c1) + "," + std::to_string(c2) + "," +
                   std::to_string(d);
        };
        for (const TimePlano& t : m.times) {
            const uint32_t c1 = t.cor1, c2 = t.cor2;
            const uint8_t d = t.desenho;
            pede("teams/escudos/" + t.imagem + ".png", chave('e', c1, c2, d % 6),
                 [=] { return png(desenhaescudo(c1, c2, d)); });
            pede("teams/miniescudos/mini_" + t.imagem + ".bmp", chave('m', c1, c2, d % 6),
                 [=] { return mini(desenhaescudo(c1, c2, d)); });
            pede("teams/camisas/" + t.imagem + ".png", chave('c', c1, c2, d % 3),
                 [=] { return png(desenhacamisa(c1, c2, d)); });
        }
        for (const SelecaoPlano& s : m.selecoes) {
            const uint32_t c1 = s.cor1, c2 = s.cor2;
            const uint8_t d = s.desenho;
            pede("teams/selecoes/" + s.imagem + ".png", chave('s', c1, c2, d % 2),
                 [=] { return png(desenhasimbolo(c1, c2, d)); });
            pede("teams/miniescudos/mini_" + s.imagem + ".bmp", chave('n', c1, c2, d % 2),
                 [=] { return mini(desenhasimbolo(c1, c2, d)); });
            pede("teams/selecoes/c_" + s.imagem + ".png", chave('c', c1, c2, d % 3),
                 [=] { return png(desenhacamisa(c1, c2, d)); });
        }

        pede("teams/escudos/nullescudo.gif", "nulo",
             [] { return images::EncodeGif(imagem(desenhanullescudo())); });

        std::vector<std::vector<uint8_t>> bytes(desenhos.size());
        std::vector<std::string> errosdesenho(desenhos.size());
        emparalelo(desenhos.size(), nucleos(), [&](size_t i, size_t) {
            try {
                bytes[i] = desenhos[i]();
            } catch (const std::exception& e) {
                errosdesenho[i] = e.what();
            }
        });
        std::vector<std::string> erros(arquivos.size());
        emparalelo(arquivos.size(), nucleos(), [&](size_t i, size_t) {
            const auto& [relativo, k] = arquivos[i];
            std::string erro;
            if (!errosdesenho[k].empty())
                erros[i] = relativo + ": " + errosdesenho[k];
            else if (!gravabytes(disk::junta(pastaprograma, relativo), bytes[k], erro))
                erros[i] = relativo + ": " + erro;
        });
        for (size_t i = 0; i < arquivos.size(); ++i) {
            if (!erros[i].empty()) {
                r.erros.push_back(erros[i]);
            } else {
                g.anota(arquivos[i].first);
                ++r.figuras;
            }
        }
    }

    const bool listaok = g.fecha();
    return listaok && r.erros.empty();
}

}  // namespace vz::worldgen
