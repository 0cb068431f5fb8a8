#include "editor/editor_data.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "shell/case_compare.h"
#include "shell/cp1252.h"
#include "shell/disk.h"

namespace vz::editor {

namespace {

// The writers' message.
constexpr std::string_view kGravacaoFalhou = "Não foi possível gravar o arquivo ";

constexpr std::string_view kExtensaoClube = ".t11";
constexpr const char* kFigurasEscudo[] = {".png", ".gif", ".bmp"};

// The file `nome` (on disk) is the file of the key `chave`: key + ".t11",
// the extension in any case.
bool arquivodachave(std::string_view nome, std::string_view chave) {
    return nome.size() == chave.size() + 4 && nome.substr(0, chave.size()) == chave &&
           igualsemcaixa(nome.substr(chave.size()), kExtensaoClube);
}

std::string chavede(const arqtime_& t) { return cp1252ToUtf8(t.arquivo.bytes()); }

// Moves the file `de` of the folders to the name `para` in the folder written:
// the user's own file is renamed, a file shipped with the game is copied
// (the game's stays as it was). False when nothing was written.
bool movearquivo(const PastasDados& pastas, const std::string& de, const std::string& para) {
    const std::string origem = pastas.caminho(de);
    const std::string destino = disk::junta(pastas.gravacao(), para);
    if (origem == disk::junta(pastas.gravacao(), de))
        return std::rename(origem.c_str(), destino.c_str()) == 0;
    std::vector<uint8_t> dados;
    return disk::lertudo(origem, dados) &&
           disk::gravaseguro(destino, dados.data(), dados.size(), true);
}

}  // namespace

PastasDados Editor::pastaescudos() const { return pastateams.sub("escudos"); }
PastasDados Editor::pastacamisas() const { return pastateams.sub("camisas"); }
PastasDados Editor::pastaselecoes() const { return pastateams.sub("selecoes"); }

// --- loading ---------------------------------------------------------------

int contaarquivostimes(const PastasDados& pastateams) {
    return static_cast<int>(listaclubes(pastateams).size());
}

void carregatimes(Editor& ed, const PastasDados& pastateams, std::vector<std::string>& avisos,
                  const std::function<void(int)>& progresso) {
    // The tables are read again; the add-player dialog's last nationality
    // lasts the whole run.
    const int ultimanacionalidade = ed.ultimanacionalidade;
    ed = Editor{};
    ed.ultimanacionalidade = ultimanacionalidade;
    ed.pastateams = pastateams;
    avisosirregulares(pastateams, false, avisos);
    int lidos = 0;
    for (const std::string& nome : listaclubes(pastateams)) {
        ArquivoClube c;
        std::string motivo;
        // A short file would come back as a club of zeros; writing it again
        // would replace what is left of the file.
        if (lerarquivoclube(pastateams.caminho(nome), c, &motivo) != Leitura::ok) {
            avisos.push_back(avisoclube(nome, motivo));
            continue;
        }
        // Read, but not listed (nor ever written again).
        if (const std::string fora = motivoclubeforadoeditor(c.cabecalho, c.elenco); !fora.empty())
            avisos.push_back(avisoclube(nome, fora));
        // The key is the name on disk, so that a save goes back to this file.
        c.cabecalho.arquivo.set(utf8ToCp1252(semextensao(nome)));
        ed.arqtimes.push_back(c.cabecalho);
        ed.arqelencos.push_back(c.elenco);
        ed.arquivostimes.push_back(nome);
        ed.excluidos.push_back(0);
        ++lidos;
        if (progresso) progresso(lidos);
    }

    const PastasDados pastasel = ed.pastaselecoes();
    if (const std::string pasta = avisopastaselecoes(pastasel); !pasta.empty())
        avisos.push_back(pasta + ": nenhuma seleção foi lida.");
    avisosirregulares(pastasel, true, avisos);
    // The file each country's national team in the table was read from.
    std::vector<std::string> emuso(kUltimoPais + 1);
    for (const std::string& nome : listaselecoes(pastasel)) {
        arqselecao_ s{};
        std::string motivo;
        if (lerarquivoselecao(pastasel.caminho(nome), s, &motivo) != Leitura::ok) {
            avisos.push_back(avisoselecao(nome, motivo));
            continue;
        }
        if (s.pais < 0 || s.pais > kUltimoPais) {
            avisos.push_back(avisoselecao(nome, "país " + std::to_string(s.pais) + " inexistente"));
            continue;
        }
        const auto pais = static_cast<size_t>(s.pais);
        auto& arquivos = ed.arquivosselecoes[pais];
        // Every file of the country is one the editor's next write of it
        // replaces; the table holds the one that counts.
        arquivos.push_back(nome);
        if (const std::string fora = motivoselecaoforadoeditor(s); !fora.empty()) {
            avisos.push_back(avisoselecao(nome, fora));
            // Left out, it never stands for a national team the editor
            // lists (the game, too, plays the good one).
            if (selecaolistada(ed, s.pais)) continue;
        } else if (selecaolistada(ed, s.pais)) {
            // The later file of a country stands for the earlier, as in a
            // new game, and the notice names both.
            avisos.push_back(avisoselecao(
                emuso[pais], "o arquivo " + nome + " é da mesma seleção e vale no lugar dele"));
        }
        emuso[pais] = nome;
        ed.arqselecoes[pais] = s;
    }
}

// --- rules -------------------------------------------------------------------

bool clubevalido(const Editor& ed, int clube) {
    return clube >= 0 && clube < static_cast<int>(ed.arqtimes.size());
}

bool clubelistado(const Editor& ed, int clube) {
    return clubevalido(ed, clube) && ed.arqtimes[clube].marca == kMarcaFormato &&
           !ed.excluidos[clube];
}

bool selecaolistada(const Editor& ed, int pais) {
    if (!paisexiste(pais)) return false;
    const arqselecao_& s = ed.arqselecoes[pais];
    return s.marca == kMarcaFormato && !s.tecnico.empty();
}

bool vagamarcada(const FixedString<35>& nome) {
    return nome.length() == 5 && std::memcmp(nome.chars, kNomeVazio, 5) == 0;
}

int contajogadores(const arqelenco_& e) {
    return static_cast<int>(std::count_if(std::begin(e.nomes), std::end(e.nomes), temjogador));
}

int contajogadores(const arqselecao_& s) {
    return static_cast<int>(std::count_if(std::begin(s.nomes), std::end(s.nomes), temjogador));
}

// --- texts -------------------------------------------------------------------

std::string validatexto(std::string_view utf8, int capacidade, std::string_view campo) {
    std::string ruins = caracteresinvalidos(utf8);
    if (!ruins.empty())
        return std::string(campo) + ": o texto tem caracteres que não podem ser gravados (" +
               ruins + ")";
    if (static_cast<int>(utf8ToCp1252(utf8).size()) > capacidade)
        return std::string(campo) + ": o texto tem mais de " + std::to_string(capacidade) +
               " caracteres";
    return {};
}

// --- saving -----------------------------------------------------------------

Resultado gravaclube(Editor& ed, int clube, arqtime_ cab, arqelenco_ elenco) {
    if (!clubevalido(ed, clube)) return Resultado::erro("Time inexistente");
    if (ed.excluidos[clube]) return Resultado::erro("Este time foi excluído");
    const std::string chave = chavede(cab);
    if (!disk::nomeseguro(chave))
        return Resultado::erro("Nome de arquivo inválido: \"" + chave + "\"");

    // The file the key names, as the writer will find it: the first existing
    // file of that key (the extension in any case), else key.t11.
    const std::string proprio = ed.arquivostimes[clube];
    std::string alvo = chave + std::string(kExtensaoClube);
    for (const std::string& existente : listaclubes(ed.pastateams))
        if (arquivodachave(existente, chave)) {
            alvo = existente;
            break;
        }
    const bool mudanome = !proprio.empty() && proprio != alvo;
    if (alvo != proprio && ed.pastateams.existe(alvo)) {
        // Another club's file: writing would replace that club.
        return Resultado::erro("O time não pode ser gravado: o arquivo " + alvo +
                               " já existe e é de outro time.");
    }
    // Another row of this run may own that file without it being on disk
    // yet (a failed first write); never let two rows share one file.
    for (size_t i = 0; i < ed.arqtimes.size(); ++i)
        if (static_cast<int>(i) != clube && !ed.excluidos[i] && ed.arquivostimes[i] == alvo)
            return Resultado::erro("O time não pode ser gravado: o arquivo " + alvo +
                                   " é de outro time.");

    std::string erro;
    if (!timesalvar(ed.pastateams, cab, elenco, &erro))
        return Resultado::erro(std::string(kGravacaoFalhou) + alvo + ": " + erro);
    ed.arqtimes[clube] = cab;
    ed.arqelencos[clube] = elenco;
    ed.arquivostimes[clube] = alvo;
    Resultado r;
    if (mudanome) {
        // The club now lives in the file of its key; the old name goes, so
        // the game never reads the club twice. A file shipped with the game
        // is never touched.
        if (ed.pastateams.dojogo(proprio) ||
            std::remove(disk::junta(ed.pastateams.gravacao(), proprio).c_str()) != 0)
            r.mensagem = "O time foi gravado em " + alvo + ", mas o arquivo " + proprio +
                         " não pôde ser apagado.";
        else
            r.mensagem = "O arquivo " + proprio + " foi gravado como " + alvo +
                         " (o nome do arquivo tem no máximo 25 caracteres).";
    }
    return r;
}

Resultado salvaclube(Editor& ed, int clube) {
    if (!clubevalido(ed, clube)) return Resultado::erro("Time inexistente");
    return gravaclube(ed, clube, ed.arqtimes[clube], ed.arqelencos[clube]);
}

Resultado gravaselecao(Editor& ed, int pais, arqselecao_ s) {
    if (pais < 0 || pais > kUltimoPais) return Resultado::erro("Seleção inexistente");
    s.pais = pais;
    s.numjogadores = contajogadores(s);
    const std::string nome = std::to_string(pais) + ".s11";
    // A file of this name read for another country (a file named by hand)
    // would be replaced: it first moves, unchanged, to that country's name.
    for (int outro = 0; outro <= kUltimoPais; ++outro) {
        auto& deles = ed.arquivosselecoes[static_cast<size_t>(outro)];
        auto it = std::find(deles.begin(), deles.end(), nome);
        if (outro == pais || it == deles.end()) continue;
        const std::string proprio = std::to_string(outro) + ".s11";
        const PastasDados pastas = ed.pastaselecoes();
        if (pastas.existe(proprio) || !movearquivo(pastas, nome, proprio))
            return Resultado::erro("A seleção não pode ser gravada: o arquivo " + nome +
                                   " guarda a seleção de outro país.");
        *it = proprio;
    }
    std::string erro;
    if (!selecaosalvar(ed.pastaselecoes(), s, &erro))
        return Resultado::erro(std::string(kGravacaoFalhou) + nome + ": " + erro);
    ed.arqselecoes[pais] = s;
    Resultado r;
    auto& arquivos = ed.arquivosselecoes[pais];
    for (const std::string& outro : arquivos) {
        if (outro == nome) continue;
        // An older copy of this national team under another name: the game
        // would read it too, and the later file in its order would win.
        if (ed.pastaselecoes().dojogo(outro) ||
            std::remove(disk::junta(ed.pastaselecoes().gravacao(), outro).c_str()) != 0)
            r.mensagem = "A seleção foi gravada em " + nome + ", mas o arquivo " + outro +
                         " não pôde ser apagado.";
    }
    arquivos = {nome};
    return r;
}

Resultado salvaselecao(Editor& ed, int pais) {
    if (pais < 0 || pais > kUltimoPais) return Resultado::erro("Seleção inexistente");
    return gravaselecao(ed, pais, ed.arqselecoes[pais]);
}

// --- pictures -----------------------------------------------------------------

std::string figuraem(const PastasDados& pasta, std::string_view nome) {
    if (!disk::nomeseguro(nome)) return {};
    for (const std::string& camada : pasta.camadas())
        for (const char* ext : kFigurasEscudo) {
            std::string c = disk::junta(camada, std::string(nome) + ext);
            if (disk::existe(c)) return c;
        }
    return {};
}

namespace {
std::string nullescudo(const Editor& ed) {
    std::string c = ed.pastaescudos().caminho("nullescudo.gif");
    return disk::existe(c) ? c : std::string();
}
}  // namespace

std::string getescudo(const Editor& ed, int clube) {
    if (!clubevalido(ed, clube)) return {};
    std::string c = figuraem(ed.pastaescudos(), ed.arqtimes[clube].imagem.utf8());
    return c.empty() ? nullescudo(ed) : c;
}

std::string getcamisa(const Editor& ed, int clube) {
    if (!clubevalido(ed, clube)) return {};
    std::string nome = ed.arqtimes[clube].imagem.utf8();
    if (!disk::nomeseguro(nome)) return {};
    std::string c = ed.pastacamisas().caminho(nome + ".png");
    return disk::existe(c) ? c : std::string();
}

std::string getsimbolo(const Editor& ed, int pais) {
    if (pais < 0 || pais > kUltimoPais) return {};
    std::string c = figuraem(ed.pastaselecoes(), ed.arqselecoes[pais].imagem.utf8());
    return c.empty() ? nullescudo(ed) : c;
}

std::string getcamisaselecao(const Editor& ed, int pais) {
    if (pais < 0 || pais > kUltimoPais) return {};
    std::string nome = ed.arqselecoes[pais].imagem.utf8();
    if (!disk::nomeseguro(nome)) return {};
    std::string c = ed.pastaselecoes().caminho("c_" + nome + ".png");
    return disk::existe(c) ? c : std::string();
}

}  // namespace vz::editor
