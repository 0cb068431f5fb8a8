#include "shell/team_files.h"

#include <algorithm>
#include <cstring>

#include "shell/case_compare.h"
#include "shell/disk.h"
#include "shell/lookups.h"
#include "shell/save_checks.h"

namespace vz {

namespace {

constexpr size_t kOffsetCabecalho = 4;
constexpr size_t kOffsetElenco = 192;

// Copies what the file holds of [inicio, inicio + tamanho) into destino; the
// bytes past the end of the file stay as they are.
bool copiatrecho(const std::vector<uint8_t>& dados, size_t inicio, void* destino, size_t tamanho) {
    if (dados.size() <= inicio) return false;
    size_t n = std::min(tamanho, dados.size() - inicio);
    std::memcpy(destino, dados.data() + inicio, n);
    return n == tamanho;
}

template <int N>
void limitatexto(FixedString<N>& campo) {
    if (campo.len > N) campo.len = static_cast<uint8_t>(N);
}

void esvaziaslot(FixedString<35>& nome) { nome.len = 0; }

// A value of a data file that becomes part of a career, within the range a
// saved career keeps it in: outside it, the file is refused and `motivo`
// says which value it was.
bool nafaixa(const char* oque, int64_t v, int64_t minimo, int64_t maximo, std::string* motivo,
             const std::string& de = {}) {
    if (v >= minimo && v <= maximo) return true;
    if (motivo)
        *motivo = oque + (" " + std::to_string(v)) + de + " fora da faixa " +
                  std::to_string(minimo) + ".." + std::to_string(maximo);
    return false;
}

void poeint32(std::vector<uint8_t>& v, int32_t x) {
    uint8_t b[4];
    std::memcpy(b, &x, 4);
    v.insert(v.end(), b, b + 4);
}

template <class T>
void poebytes(std::vector<uint8_t>& v, const T& r) {
    const auto* p = reinterpret_cast<const uint8_t*>(&r);
    v.insert(v.end(), p, p + sizeof(T));
}

}  // namespace

std::string semextensao(std::string nome) {
    for (size_t i = 0; i + 4 <= nome.size();) {
        if (igualsemcaixa(std::string_view(nome).substr(i, 4), ".t11"))
            nome.erase(i, 4);
        else
            ++i;
    }
    return nome;
}

bool nomevazio(const FixedString<35>& nome) {
    if (nome.length() == 0) return true;
    return nome.length() == 5 && std::memcmp(nome.chars, kNomeVazio, 5) == 0;
}

ContagemElenco contaelencoarquivo(const arqelenco_& e) {
    ContagemElenco c;
    for (int k = 0; k < kSlotsClube; ++k) {
        if (nomevazio(e.nomes[k])) continue;
        (e.posicao[k] == 0 ? c.goleiros : c.linha)++;
    }
    return c;
}

ContagemElenco contaselecaoarquivo(const arqselecao_& s) {
    ContagemElenco c;
    for (int k = 0; k < kSlotsSelecao; ++k) {
        if (nomevazio(s.nomes[k])) continue;
        (s.posicao[k] == 0 ? c.goleiros : c.linha)++;
    }
    return c;
}

Leitura lerarquivoclube(const std::string& caminho, ArquivoClube& destino) {
    std::vector<uint8_t> dados;
    if (!disk::lerinicio(caminho, dados, kTamanhoArquivoClube)) return Leitura::naoabre;
    destino = ArquivoClube{};
    bool inteiro = copiatrecho(dados, kOffsetCabecalho, &destino.cabecalho, sizeof(arqtime_));
    inteiro = copiatrecho(dados, kOffsetElenco, &destino.elenco, sizeof(arqelenco_)) && inteiro;
    return inteiro ? Leitura::ok : Leitura::incompleto;
}

Leitura lercabecalhoclube(const std::string& caminho, arqtime_& destino) {
    std::vector<uint8_t> dados;
    if (!disk::lerinicio(caminho, dados, kOffsetCabecalho + sizeof(arqtime_)))
        return Leitura::naoabre;
    destino = arqtime_{};
    return copiatrecho(dados, kOffsetCabecalho, &destino, sizeof(arqtime_)) ? Leitura::ok
                                                                            : Leitura::incompleto;
}

Leitura lerarquivoselecao(const std::string& caminho, arqselecao_& destino) {
    std::vector<uint8_t> dados;
    if (!disk::lerinicio(caminho, dados, kTamanhoArquivoSelecao)) return Leitura::naoabre;
    destino = arqselecao_{};
    return copiatrecho(dados, 4, &destino, sizeof(arqselecao_)) ? Leitura::ok : Leitura::incompleto;
}

bool normalizaclube(ArquivoClube& clube, std::string* motivo) {
    arqtime_& t = clube.cabecalho;
    if (t.pais > kUltimoPais) {
        if (motivo) *motivo = "país " + std::to_string(t.pais) + " inexistente";
        return false;
    }
    if (!nafaixa("cor", t.cor1, 0, kCorMaxima, motivo) ||
        !nafaixa("cor", t.cor2, 0, kCorMaxima, motivo))
        return false;
    limitatexto(t.nomecurto);
    limitatexto(t.nome);
    limitatexto(t.estadio);
    limitatexto(t.arquivo);
    limitatexto(t.imagem);
    limitatexto(t.tecnico);
    if (t.estado > kUltimoEstado) t.estado = kSemEstado;
    // By value: a packed field may sit at any address (rows of a table of
    // records), and no reference may be bound to it.
    const int32_t reputacao = t.reputacao;
    t.reputacao = std::clamp<int32_t>(reputacao, 0, 5);

    arqelenco_& e = clube.elenco;
    for (int k = 0; k < kSlotsClube; ++k) {
        limitatexto(e.nomes[k]);
        if (e.posicao[k] > 4) esvaziaslot(e.nomes[k]);
        if (e.nacionalidade[k] > kUltimoPais) e.nacionalidade[k] = t.pais;
        if (e.caract1[k] > 13) e.caract1[k] = 0;
        if (e.caract2[k] > 13) e.caract2[k] = 0;
        if (e.lado[k] > 1) e.lado[k] = 0;
        e.titular[k] = e.titular[k] != 0 ? 1 : 0;
    }
    return true;
}

bool normalizaselecao(arqselecao_& s, std::string* motivo) {
    if (s.pais < 0 || s.pais > kUltimoPais) {
        if (motivo) *motivo = "país " + std::to_string(s.pais) + " inexistente";
        return false;
    }
    limitatexto(s.imagem);
    limitatexto(s.tecnico);
    // Mexico plays with North and Central America here, though its clubs
    // play the South American cups.
    s.continente = s.pais == 131 ? 4 : continentepais(s.pais);
    if (s.reputacao > 5) s.reputacao = 5;
    // What becomes part of a career keeps the ranges of a saved one.
    if (!nafaixa("nível", s.nivel, 0, kNivelMaximo, motivo) ||
        !nafaixa("cor", s.cor1, 0, kCorMaxima, motivo) ||
        !nafaixa("cor", s.cor2, 0, kCorMaxima, motivo))
        return false;
    for (int k = 0; k < kSlotsSelecao; ++k) {
        limitatexto(s.nomes[k]);
        if (s.posicao[k] < 0 || s.posicao[k] > 4) esvaziaslot(s.nomes[k]);
        if (s.caract1[k] < 0 || s.caract1[k] > 13) s.caract1[k] = 0;
        if (s.caract2[k] < 0 || s.caract2[k] > 13) s.caract2[k] = 0;
        if (s.lado[k] > 1) s.lado[k] = 0;
        if (nomevazio(s.nomes[k])) continue;
        const std::string jogador = " do jogador " + std::to_string(k + 1);
        if (!nafaixa("idade", s.idade[k], 0, kIdadeMaxima, motivo, jogador) ||
            !nafaixa("situação", s.titular[k], 0, kTitularMaximo, motivo, jogador))
            return false;
    }
    return true;
}

std::vector<std::string> listaclubes(const PastasDados& pastateams) {
    return listapastas(pastateams, ".t11");
}

std::vector<std::string> listaselecoes(const PastasDados& pastaselecoes) {
    return listapastas(pastaselecoes, ".s11");
}

std::vector<ClubeEncontrado> varreclubes(const PastasDados& pastateams,
                                         std::vector<std::string>& avisos) {
    return varreclubes(pastateams, listaclubes(pastateams), avisos);
}

std::vector<ClubeEncontrado> varreclubes(const PastasDados& pastateams,
                                         const std::vector<std::string>& nomes,
                                         std::vector<std::string>& avisos) {
    std::vector<ClubeEncontrado> achados;
    for (const std::string& nome : nomes) {
        ClubeEncontrado c;
        c.arquivo = nome;
        Leitura r = lerarquivoclube(pastateams.caminho(nome), c.dados);
        if (r == Leitura::naoabre) {
            avisos.push_back("Não foi possível ler o arquivo de time " + nome +
                             "; ele foi ignorado.");
            continue;
        }
        if (r == Leitura::incompleto)
            avisos.push_back("O arquivo de time " + nome + " está incompleto.");
        std::string motivo;
        if (!normalizaclube(c.dados, &motivo)) {
            avisos.push_back("O arquivo de time " + nome + " foi ignorado: " + motivo + ".");
            continue;
        }
        achados.push_back(std::move(c));
    }
    return achados;
}

std::vector<arqselecao_> varreselecoes(const PastasDados& pastaselecoes,
                                       std::vector<std::string>& avisos) {
    std::vector<arqselecao_> achadas;
    for (const std::string& nome : listaselecoes(pastaselecoes)) {
        arqselecao_ s{};
        Leitura r = lerarquivoselecao(pastaselecoes.caminho(nome), s);
        if (r == Leitura::naoabre) {
            avisos.push_back("Não foi possível ler o arquivo de seleção " + nome +
                             "; ele foi ignorado.");
            continue;
        }
        if (r == Leitura::incompleto)
            avisos.push_back("O arquivo de seleção " + nome + " está incompleto.");
        std::string motivo;
        if (!normalizaselecao(s, &motivo)) {
            avisos.push_back("O arquivo de seleção " + nome + " foi ignorado: " + motivo + ".");
            continue;
        }
        achadas.push_back(s);
    }
    return achadas;
}

bool timesalvar(const PastasDados& pastateams, arqtime_& cab, arqelenco_& elenco,
                std::string* erro) {
    cab.marca = kMarcaFormato;
    if (cab.nivel > 25) cab.nivel = 10;
    ContagemElenco c = contaelencoarquivo(elenco);
    cab.valido = (c.goleiros >= 1 && c.linha >= 11) ? 1 : 0;

    std::string chave = cp1252ToUtf8(cab.arquivo.bytes());
    if (!disk::nomeseguro(chave)) {
        if (erro) *erro = "Nome de arquivo inválido: \"" + chave + "\"";
        return false;
    }
    // A file loaded as "KEY.T11" is rewritten under that same name.
    std::string nome = chave + ".t11";
    for (const std::string& existente : listaclubes(pastateams)) {
        if (existente.size() == nome.size() && existente.compare(0, chave.size(), chave) == 0) {
            nome = existente;
            break;
        }
    }
    std::vector<uint8_t> dados;
    dados.reserve(kTamanhoArquivoClube);
    poeint32(dados, 1);
    poebytes(dados, cab);
    poeint32(dados, 1);
    poebytes(dados, elenco);
    const bool camadas = !pastateams.usuario().empty();
    return disk::gravaseguro(disk::junta(pastateams.gravacao(), nome), dados.data(), dados.size(),
                             camadas, erro);
}

bool selecaosalvar(const PastasDados& pastaselecoes, arqselecao_& s, std::string* erro) {
    ContagemElenco c = contaselecaoarquivo(s);
    s.marca = kMarcaFormato;
    s.valido = (c.goleiros >= 1 && c.linha >= 15) ? 1 : 0;
    if (s.pais < 0 || s.pais > kUltimoPais) {
        if (erro) *erro = "País inválido: " + std::to_string(s.pais);
        return false;
    }
    std::vector<uint8_t> dados;
    dados.reserve(kTamanhoArquivoSelecao);
    poeint32(dados, 1);
    poebytes(dados, s);
    const bool camadas = !pastaselecoes.usuario().empty();
    return disk::gravaseguro(disk::junta(pastaselecoes.gravacao(), std::to_string(s.pais) + ".s11"),
                             dados.data(), dados.size(), camadas, erro);
}

void carregatimes(const PastasDados& pastateams, TabelasEditor& tab,
                  std::vector<std::string>& avisos, const std::function<void(int)>& progresso) {
    int lidos = 0;
    for (const std::string& nome : listaclubes(pastateams)) {
        ArquivoClube c;
        if (lerarquivoclube(pastateams.caminho(nome), c) == Leitura::naoabre) {
            avisos.push_back("Não foi possível ler o arquivo de time " + nome +
                             "; ele foi ignorado.");
            continue;
        }
        c.cabecalho.arquivo.set(utf8ToCp1252(semextensao(nome)));
        tab.timeseditor.push_back(c.cabecalho);
        tab.elencoseditor.push_back(c.elenco);
        ++lidos;
        if (progresso) progresso(lidos);
    }
    if (tab.selecoeseditor.size() < size_t(kUltimoPais) + 1)
        tab.selecoeseditor.resize(kUltimoPais + 1);
    const PastasDados pastasel = pastateams.sub("selecoes");
    for (const std::string& nome : listaselecoes(pastasel)) {
        arqselecao_ s{};
        if (lerarquivoselecao(pastasel.caminho(nome), s) == Leitura::naoabre) {
            avisos.push_back("Não foi possível ler o arquivo de seleção " + nome +
                             "; ele foi ignorado.");
            continue;
        }
        if (s.pais < 0 || s.pais > kUltimoPais) {
            avisos.push_back("O arquivo de seleção " + nome + " foi ignorado: país " +
                             std::to_string(s.pais) + " inexistente.");
            continue;
        }
        tab.selecoeseditor[static_cast<size_t>(s.pais)] = s;
    }
}

}  // namespace vz
