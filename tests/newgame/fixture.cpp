/*
 * Makes club and national-team files for the new-game tests from a few settings. montaclube fills
 * the editor's club structure, which gravaclube hands to the game's writer and bytesclube lays out
 * as raw bytes for tests that cut or place files themselves. gravapais repeats gravaclube for a
 * whole country, and gravaselecao fills and saves a national team on its own. The writers need a
 * PastaTimes first, because they save into its folders.
 */
#include "fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace vzt {

namespace fs = std::filesystem;

PastaTimes::PastaTimes() { fs::create_directories(fs::path(caminho) / "selecoes"); }

vz::ArquivoClube montaclube(const Clube& c) {
    vz::ArquivoClube a{};
    vz::arqtime_& t = a.cabecalho;
    t.pais = static_cast<uint8_t>(c.pais);
    t.nivel = static_cast<uint8_t>(c.nivel);
    // semnomecurto wins even over a nomecurto that is set; with neither, the file key serves as
    // short name.
    t.nomecurto.setUtf8(c.semnomecurto ? "" : c.nomecurto.empty() ? c.arquivo : c.nomecurto);
    t.nome.setUtf8(c.arquivo);
    t.estadio.setUtf8("Estádio " + c.arquivo);
    t.arquivo.setUtf8(c.arquivo);
    t.imagem.setUtf8(c.arquivo);
    t.tecnico.setUtf8(c.tecnico);
    t.cor1 = 0x0000FF;
    t.cor2 = 0xFFFFFF;
    t.estado = static_cast<uint8_t>(c.estado);
    t.reputacao = 2;
    vz::arqelenco_& e = a.elenco;
    // Every slot first gets the marker of an empty name, so the slots past c.jogadores read as
    // unused.
    for (int k = 0; k < 25; ++k)
        e.nomes[k].set(std::string_view(reinterpret_cast<const char*>(vz::kNomeVazio), 5));
    for (int k = 0; k < c.jogadores && k < 25; ++k) {
        e.nomes[k].setUtf8(c.arquivo + " J" + std::to_string(k + 1));
        e.posicao[k] = static_cast<uint8_t>(k < 2 ? 0 : 1 + (k - 2) % 4);
        // Player 0 and players 2 to 11 start, eleven in all; player 1 is the reserve goalkeeper.
        e.titular[k] = (k == 0 || (k >= 2 && k < 12)) ? 1 : 0;
        e.idade[k] = static_cast<uint8_t>(18 + k);
        e.nacionalidade[k] = static_cast<uint8_t>(c.pais);
        e.caract1[k] = static_cast<uint8_t>(k < 2 ? 1 : 4 + k % 10);
        e.caract2[k] = static_cast<uint8_t>(k < 2 ? 2 : 5 + k % 9);
        e.idolo[k] = k == 5 ? 1 : 0;
    }
    return a;
}

void gravaclube(const PastaTimes& p, const Clube& c) {
    vz::ArquivoClube a = montaclube(c);
    std::string erro;
    // A failed ASSERT leaves only this function, so gravapais would still go on to its next club.
    ASSERT_TRUE(vz::timesalvar(p.caminho, a.cabecalho, a.elenco, &erro)) << erro;
}

void gravapais(const PastaTimes& p, int pais, int n, const std::string& prefixo, int estado) {
    for (int k = 0; k < n; ++k) {
        Clube c;
        // Padding to two digits keeps name order equal to creation order for up to 100 clubs.
        c.arquivo = prefixo + (k < 10 ? "0" : "") + std::to_string(k);
        c.pais = pais;
        c.nivel = 1 + k % 25;
        c.estado = estado;
        gravaclube(p, c);
    }
}

std::vector<uint8_t> bytesclube(vz::ArquivoClube c) {
    // Zero-filled first, so bytes that none of the copies below cover are zero.
    std::vector<uint8_t> v(vz::kTamanhoArquivoClube, 0);
    const int32_t um = 1;
    std::memcpy(v.data(), &um, 4);
    std::memcpy(v.data() + 4, &c.cabecalho, sizeof c.cabecalho);
    std::memcpy(v.data() + 188, &um, 4);
    std::memcpy(v.data() + 192, &c.elenco, sizeof c.elenco);
    return v;
}

void gravaselecao(const PastaTimes& p, int pais, int nivel, int jogadores, int marca) {
    vz::arqselecao_ s{};
    s.pais = pais;
    s.nivel = nivel;
    s.tecnico.setUtf8("Técnico " + std::to_string(pais));
    s.imagem.setUtf8(std::to_string(pais));
    s.cor1 = 0x00FF00;
    s.cor2 = 0x000000;
    s.reputacao = 3;
    for (int k = 0; k < jogadores && k < 28; ++k) {
        s.nomes[k].setUtf8("S" + std::to_string(pais) + " J" + std::to_string(k + 1));
        s.posicao[k] = k < 3 ? 0 : 1 + (k - 3) % 4;
        s.titular[k] = k < 11 ? 1 : 0;
        s.idade[k] = 20 + k % 12;
        s.caract1[k] = k < 3 ? 2 : 4 + k % 10;
        s.caract2[k] = k < 3 ? 3 : 5 + k % 9;
    }
    std::string erro;
    ASSERT_TRUE(vz::selecaosalvar(p.selecoes(), s, &erro)) << erro;
    if (marca != 11) {
        // The writer always stamps format 11; an older file is patched in place.
        const std::string arq = p.selecoes() + "/" + std::to_string(pais) + ".s11";
        std::fstream f(arq, std::ios::in | std::ios::out | std::ios::binary);
        // Skips the 4 bytes that stand before the structure in the file. One byte is replaced, so
        // marca has to fit in it.
        f.seekp(4 + static_cast<std::streamoff>(offsetof(vz::arqselecao_, marca)));
        const char m = static_cast<char>(marca);
        f.write(&m, 1);
    }
}

}  // namespace vzt
