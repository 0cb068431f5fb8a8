/*
 * Reads, checks, repairs and writes the club (.t11) and national-team (.s11) files. Readers copy a
 * file's bytes into zeroed records; normalisation then repairs small faults or refuses the file
 * with a reason, and must run before a record's country is used as an index. The scans keep
 * complete, normalised files, while the load of the editor's tables also keeps incomplete ones and
 * does not normalise. Writers set the format mark and the validity flag again and lay the records
 * out where the readers look for them. Refusals reach the player as texts appended to the caller's
 * list.
 */
#include "shell/team_files.h"

#include <algorithm>
#include <cstring>

#include "shell/case_compare.h"
#include "shell/disk.h"
#include "shell/lookups.h"
#include "shell/markup_text.h"
#include "shell/save_checks.h"

namespace vz {

namespace {

// Each record in a club file follows a 4-byte integer. The header starts at 4 and the squad at
// 192, so what timesalvar writes fits only while the header record takes 184 bytes: 4 + 184 + 4 =
// 192.
constexpr size_t kOffsetCabecalho = 4;
constexpr size_t kOffsetElenco = 192;

// Copies what the file holds of [inicio, inicio + tamanho) into destino; the
// bytes past the end of the file stay as they are.
bool copiatrecho(const std::vector<uint8_t>& dados, size_t inicio, void* destino, size_t tamanho) {
    // Tested before the subtraction below, which is unsigned and would wrap for a file shorter
    // than the offset. A file that ends inside the range still gives its bytes, but the result is
    // false.
    if (dados.size() <= inicio) return false;
    size_t n = std::min(tamanho, dados.size() - inicio);
    std::memcpy(destino, dados.data() + inicio, n);
    return n == tamanho;
}

template <int N>
void limitatexto(FixedString<N>& campo) {
    // The length byte comes from the file and may exceed the field: 200 in a text of 35 becomes
    // 35, so code that goes by the length stays inside the characters.
    if (campo.len > N) campo.len = static_cast<uint8_t>(N);
}

// A zero length is enough for nomevazio to count the slot as free; the slot's other values stay as
// they were.
void esvaziaslot(FixedString<35>& nome) { nome.len = 0; }

// A value of a data file that becomes part of a career, within the range a
// saved career keeps it in: outside it, the file is refused and `motivo`
// says which value it was.
bool nafaixa(const char* oque, int64_t v, int64_t minimo, int64_t maximo, std::string* motivo,
             const std::string& de = {}) {
    // Both ends belong to the range. The parameters are 64 bits wide so that a 32-bit field or
    // limit arrives unchanged.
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

// Appends the record's memory as it stands, so its layout is the file's layout: moving or resizing
// a field changes the format.
template <class T>
void poebytes(std::vector<uint8_t>& v, const T& r) {
    const auto* p = reinterpret_cast<const uint8_t*>(&r);
    v.insert(v.end(), p, p + sizeof(T));
}

}  // namespace

std::string semextensao(std::string nome) {
    // After a removal the index stays, so the text that slid into place is tested too: "a.t11.T11"
    // gives "a". The extension is removed wherever it stands, not just at the end. Adding 4 to the
    // index, instead of taking 4 from the size, keeps names shorter than 4 from wrapping.
    for (size_t i = 0; i + 4 <= nome.size();) {
        if (igualsemcaixa(std::string_view(nome).substr(i, 4), ".t11"))
            nome.erase(i, 4);
        else
            ++i;
    }
    return nome;
}

// A slot is free in two ways: no text, or exactly the five characters of kNomeVazio. The length is
// compared first, so a longer name that merely begins with them still counts as a player.
bool nomevazio(const FixedString<35>& nome) {
    if (nome.length() == 0) return true;
    return nome.length() == 5 && std::memcmp(nome.chars, kNomeVazio, 5) == 0;
}

// Position 0 is a goalkeeper and every other value counts as an outfield player. timesalvar
// derives the validity flag from these two counts.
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

namespace {

// Why a reading of a file of `formato` bytes failed, in the player's words.
std::string motivoleitura(disk::Lido lido, size_t bytes, size_t formato, const char* tipo) {
    // The byte count matters only for a reading that succeeded but came up short; the callers pass
    // 0 for the others. Results without a case of their own leave the switch and get the general
    // text at the end.
    switch (lido) {
    case disk::Lido::naoexiste: return "o arquivo não existe mais";
    case disk::Lido::naoregular: return "não é um arquivo comum";
    case disk::Lido::ok:
        if (bytes == 0) return "o arquivo está vazio";
        return "o arquivo está incompleto (tem " + std::to_string(bytes) + " bytes, e um arquivo " +
               tipo + " tem " + std::to_string(formato) + ")";
    default: break;
    }
    return "o arquivo não pode ser lido (sem permissão para lê-lo, ou um erro do disco)";
}

// Whether every byte of the record is zero.
template <class T>
bool sozeros(const T& r) {
    const auto* p = reinterpret_cast<const uint8_t*>(&r);
    return std::all_of(p, p + sizeof(T), [](uint8_t b) { return b == 0; });
}

std::string motivoformato(int marca) {
    return "não está no formato dos arquivos do jogo (o byte de formato é " +
           std::to_string(marca) + ", e o jogo lê o " + std::to_string(kMarcaFormato) + ")";
}

constexpr const char* kSoZeros = "o arquivo só tem zeros";

}  // namespace

// Tells a file that could not be read (naoabre, destination untouched) from one that was too short
// (incompleto, destination filled as far as the bytes went). The reason is written only on
// failure, and only if the caller passed a place for it.
Leitura lerarquivoclube(const std::string& caminho, ArquivoClube& destino, std::string* motivo) {
    std::vector<uint8_t> dados;
    const disk::Lido lido = disk::leinicio(caminho, dados, kTamanhoArquivoClube);
    if (lido != disk::Lido::ok) {
        if (motivo) *motivo = motivoleitura(lido, 0, kTamanhoArquivoClube, "de time");
        return Leitura::naoabre;
    }
    // Cleared first, so whatever a short file lacks reads as zero and nothing of an earlier club
    // remains.
    destino = ArquivoClube{};
    bool inteiro = copiatrecho(dados, kOffsetCabecalho, &destino.cabecalho, sizeof(arqtime_));
    // The copy stands to the left of && so that it runs whatever the header gave. A file of 250
    // bytes yields the whole header, the first 58 bytes of the squad and incompleto.
    inteiro = copiatrecho(dados, kOffsetElenco, &destino.elenco, sizeof(arqelenco_)) && inteiro;
    if (!inteiro && motivo)
        *motivo = motivoleitura(lido, dados.size(), kTamanhoArquivoClube, "de time");
    return inteiro ? Leitura::ok : Leitura::incompleto;
}

// Asks for the bytes up to the end of the header alone, so a file cut short in its squad still
// gives ok here, unlike in lerarquivoclube.
Leitura lercabecalhoclube(const std::string& caminho, arqtime_& destino) {
    std::vector<uint8_t> dados;
    if (!disk::lerinicio(caminho, dados, kOffsetCabecalho + sizeof(arqtime_)))
        return Leitura::naoabre;
    destino = arqtime_{};
    return copiatrecho(dados, kOffsetCabecalho, &destino, sizeof(arqtime_)) ? Leitura::ok
                                                                            : Leitura::incompleto;
}

Leitura lerarquivoselecao(const std::string& caminho, arqselecao_& destino, std::string* motivo) {
    std::vector<uint8_t> dados;
    const disk::Lido lido = disk::leinicio(caminho, dados, kTamanhoArquivoSelecao);
    if (lido != disk::Lido::ok) {
        if (motivo) *motivo = motivoleitura(lido, 0, kTamanhoArquivoSelecao, "de seleção");
        return Leitura::naoabre;
    }
    destino = arqselecao_{};
    // The 4 skips the integer that selecaosalvar writes ahead of the record.
    if (copiatrecho(dados, 4, &destino, sizeof(arqselecao_))) return Leitura::ok;
    if (motivo) *motivo = motivoleitura(lido, dados.size(), kTamanhoArquivoSelecao, "de seleção");
    return Leitura::incompleto;
}

std::string avisoclube(const std::string& arquivo, const std::string& motivo) {
    return "O arquivo de time " + arquivo + " foi ignorado: " + motivo + ".";
}

std::string avisoselecao(const std::string& arquivo, const std::string& motivo) {
    return "O arquivo de seleção " + arquivo + " foi ignorado: " + motivo + ".";
}

std::string motivoclubeforadoeditor(const arqtime_& t, const arqelenco_& e) {
    // Zeros are tested first: the format byte of such a file is zero too, and the message about
    // the format would hide the plainer reason.
    if (sozeros(t) && sozeros(e)) return kSoZeros;
    if (t.marca != kMarcaFormato) return motivoformato(t.marca);
    return {};
}

// Adds to the editor's conditions, so a club the editor refuses is refused here as well. The squad
// is judged by the flag stored in the file, not by a new count.
std::string motivoclubeinutil(const ArquivoClube& c) {
    std::string m = motivoclubeforadoeditor(c.cabecalho, c.elenco);
    if (!m.empty()) return m;
    if (!c.cabecalho.valido)
        return "o elenco está incompleto (um time precisa de pelo menos 1 goleiro e 11 jogadores "
               "de linha)";
    if (c.cabecalho.nomecurto.empty()) return "o time não tem nome";
    return {};
}

std::string motivoselecaoinutil(const arqselecao_& s) {
    if (sozeros(s)) return kSoZeros;
    if (s.marca != kMarcaFormato) return motivoformato(s.marca);
    return {};
}

// For national teams the editor is the stricter side: it asks for all that motivoselecaoinutil
// does and for a coach besides.
std::string motivoselecaoforadoeditor(const arqselecao_& s) {
    std::string m = motivoselecaoinutil(s);
    if (m.empty() && s.tecnico.empty())
        m = "a seleção não tem técnico, e o editor só mostra as que têm";
    return m;
}

void avisosirregulares(const PastasDados& pastas, bool selecoes, std::vector<std::string>& avisos) {
    for (const disk::Irregular& i : listairregulares(pastas, selecoes ? ".s11" : ".t11")) {
        const std::string motivo = disk::motivotipo(i.tipo);
        avisos.push_back(selecoes ? avisoselecao(i.nome, motivo) : avisoclube(i.nome, motivo));
    }
}

// An empty result means the folders can be used. A missing layer is passed over while another
// exists, but one that is a plain file or cannot be opened ends the check at once, even if the
// other layer is good.
std::string avisopastaselecoes(const PastasDados& pastaselecoes) {
    // The user's folder need not exist; the game's own must.
    bool algumapasta = false;
    for (const std::string& camada : pastaselecoes.camadas()) {
        switch (disk::estadopasta(camada)) {
        case disk::EstadoPasta::pasta: algumapasta = true; break;
        case disk::EstadoPasta::naoexiste: break;
        case disk::EstadoPasta::naoepasta:
            return "A pasta de seleções " + camada + " não é uma pasta (é um arquivo)";
        case disk::EstadoPasta::naoabre:
            return "A pasta de seleções " + camada + " não pode ser lida (sem permissão)";
        }
    }
    if (!algumapasta) return "A pasta de seleções " + pastaselecoes.base() + " não existe";
    return {};
}

// An unknown country is the only thing that refuses a club, and it does so before any field
// changes. All the other values tested here are repaired in place.
bool normalizaclube(ArquivoClube& clube, std::string* motivo) {
    arqtime_& t = clube.cabecalho;
    if (t.pais > kUltimoPais) {
        if (motivo) *motivo = "país " + std::to_string(t.pais) + " inexistente";
        return false;
    }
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
    // A reputation of 9 becomes 5 and one of -2 becomes 0.
    t.reputacao = std::clamp<int32_t>(reputacao, 0, 5);

    arqelenco_& e = clube.elenco;
    for (int k = 0; k < kSlotsClube; ++k) {
        limitatexto(e.nomes[k]);
        // An unknown position costs the file that player, not the whole club.
        if (e.posicao[k] > 4) esvaziaslot(e.nomes[k]);
        // Falls back on the club's country, which is already known to be in range from the test at
        // the top.
        if (e.nacionalidade[k] > kUltimoPais) e.nacionalidade[k] = t.pais;
        if (e.caract1[k] > 13) e.caract1[k] = 0;
        if (e.caract2[k] > 13) e.caract2[k] = 0;
        if (e.lado[k] > 1) e.lado[k] = 0;
        e.titular[k] = e.titular[k] != 0 ? 1 : 0;
    }
    return true;
}

// Returns false for an unknown country, or for a level or a player's age out of range. The later
// refusals leave the record partly changed, so the caller must drop it.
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
    if (!nafaixa("nível", s.nivel, -kNivelExtremo, kNivelExtremo, motivo)) return false;
    for (int k = 0; k < kSlotsSelecao; ++k) {
        limitatexto(s.nomes[k]);
        if (s.posicao[k] < 0 || s.posicao[k] > 4) esvaziaslot(s.nomes[k]);
        // Free slots, including one just emptied for its position, skip the age test, so leftover
        // values in them cannot refuse the file. The name's length must be limited before this.
        if (nomevazio(s.nomes[k])) continue;
        const std::string jogador = " do jogador " + std::to_string(k + 1);
        if (!nafaixa("idade", s.idade[k], -kIdadeExtrema, kIdadeExtrema, motivo, jogador))
            return false;
    }
    return true;
}

std::string markupavisos(const std::vector<std::string>& avisos) {
    std::string m;
    for (const std::string& a : avisos) {
        if (!m.empty()) m += "<BR>";
        // Only the warning is escaped: a file name holding markup characters shows as text, while
        // the breaks added here still work. Breaks go between warnings, with none before the
        // first.
        m += "• " + escapamarkup(a);
    }
    return m;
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
        std::string motivo;
        Leitura r = lerarquivoclube(pastateams.caminho(nome), c.dados, &motivo);
        // Normalisation runs only on a complete file, and whichever step fails leaves its reason
        // in the same string. The format mark and the validity flag are not tested here;
        // motivoclubeinutil does that.
        if (r != Leitura::ok || !normalizaclube(c.dados, &motivo)) {
            avisos.push_back(avisoclube(nome, motivo));
            continue;
        }
        achados.push_back(std::move(c));
    }
    return achados;
}

std::vector<arqselecao_> varreselecoes(const PastasDados& pastaselecoes,
                                       std::vector<std::string>& avisos) {
    avisosirregulares(pastaselecoes, true, avisos);
    struct Achada {
        std::string arquivo;
        arqselecao_ s;
    };
    std::vector<Achada> achadas;
    // The file each country's national team comes from, by row of `achadas`.
    std::vector<int> dopais(kUltimoPais + 1, -1);
    for (const std::string& nome : listaselecoes(pastaselecoes)) {
        arqselecao_ s{};
        std::string motivo;
        if (lerarquivoselecao(pastaselecoes.caminho(nome), s, &motivo) != Leitura::ok) {
            avisos.push_back(avisoselecao(nome, motivo));
            continue;
        }
        if (!selecaousavel(s)) continue;  // of zeros, or of another format
        if (!normalizaselecao(s, &motivo)) {
            avisos.push_back(avisoselecao(nome, motivo));
            continue;
        }
        // The index is within the table because normalizaselecao has already refused unknown
        // countries.
        int& antes = dopais[static_cast<size_t>(s.pais)];
        if (antes >= 0) {
            // The later file of a country stands for the earlier, as in the editor.
            Achada& a = achadas[static_cast<size_t>(antes)];
            avisos.push_back(avisoselecao(
                a.arquivo, "o arquivo " + nome + " é da mesma seleção e vale no lugar dele"));
            // An empty name marks the row as replaced. The row is not erased, since that would
            // shift the row numbers held in `dopais`. With two files of country 5 in rows 0 and 1,
            // row 0 loses its name, `dopais[5]` becomes 1 and only row 1 is returned.
            a.arquivo.clear();
        }
        // Taken before the push, when the size is still the number of the row about to be added.
        antes = static_cast<int>(achadas.size());
        achadas.push_back({nome, s});
    }
    std::vector<arqselecao_> usadas;
    for (const Achada& a : achadas)
        if (!a.arquivo.empty()) usadas.push_back(a.s);
    return usadas;
}

// Changes the caller's header as well as writing the file: format mark, level and validity flag
// are set in place, and stay set even when saving fails.
bool timesalvar(const PastasDados& pastateams, arqtime_& cab, arqelenco_& elenco,
                std::string* erro) {
    cab.marca = kMarcaFormato;
    // A level above 25 goes to 10, not to the nearest limit.
    if (cab.nivel > 25) cab.nivel = 10;
    ContagemElenco c = contaelencoarquivo(elenco);
    // One goalkeeper and 10 outfield players give 0, yet the club is still written: the flag
    // records that the squad is short and does not stop the save.
    cab.valido = (c.goleiros >= 1 && c.linha >= 11) ? 1 : 0;

    std::string chave = cp1252ToUtf8(cab.arquivo.bytes());
    // The key becomes part of a path, so it is checked before any path is built, in the UTF-8 form
    // that the file name will have.
    if (!disk::nomeseguro(chave)) {
        if (erro) *erro = "Nome de arquivo inválido: \"" + chave + "\"";
        return false;
    }
    // A file loaded as "KEY.T11" is rewritten under that same name.
    std::string nome = chave + ".t11";
    for (const std::string& existente : listaclubes(pastateams)) {
        // Equal length and an identical key leave only the extension free to differ. Without this,
        // a disk that tells capitals apart would end up with "KEY.T11" and "KEY.t11" side by side.
        if (existente.size() == nome.size() && existente.compare(0, chave.size(), chave) == 0) {
            nome = existente;
            break;
        }
    }
    std::vector<uint8_t> dados;
    dados.reserve(kTamanhoArquivoClube);
    // This sequence of integer, header, integer and squad must match the two offsets at the top of
    // the file.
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
    // A national team needs 15 outfield players where a club needs 11.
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
    // The name is the country's number, such as "131.s11", so a country saved again to the same
    // folder takes the place of its earlier file.
    return disk::gravaseguro(disk::junta(pastaselecoes.gravacao(), std::to_string(s.pais) + ".s11"),
                             dados.data(), dados.size(), camadas, erro);
}

void carregatimes(const PastasDados& pastateams, TabelasEditor& tab,
                  std::vector<std::string>& avisos, const std::function<void(int)>& progresso) {
    int lidos = 0;
    for (const std::string& nome : listaclubes(pastateams)) {
        ArquivoClube c;
        // Only files that cannot be read are left out. An incomplete one enters the tables with
        // zeros for what it lacks.
        if (lerarquivoclube(pastateams.caminho(nome), c) == Leitura::naoabre) {
            avisos.push_back("Não foi possível ler o arquivo de time " + nome +
                             "; ele foi ignorado.");
            continue;
        }
        // The key is taken from the file's own name, whatever the header says, so that timesalvar
        // later writes back to that name.
        c.cabecalho.arquivo.set(utf8ToCp1252(semextensao(nome)));
        // Header and squad are appended in step, since a club's row in one table has to match its
        // row in the other.
        tab.timeseditor.push_back(c.cabecalho);
        tab.elencoseditor.push_back(c.elenco);
        ++lidos;
        if (progresso) progresso(lidos);
    }
    // Countries run from 0 to kUltimoPais, hence one row more than the last number. A table that
    // is already larger is not cut.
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
        // Each country has one row, so a later file of the same country overwrites the earlier
        // one, here without a warning.
        tab.selecoeseditor[static_cast<size_t>(s.pais)] = s;
    }
}

}  // namespace vz
