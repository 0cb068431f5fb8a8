/*
 * Reads and writes the settings file as lines of text, and moves the options between it and the
 * game's record. Reading goes from lines to a raw value, then to a number or colour, and a key
 * that is missing or malformed leaves the default in place. Writing reads the whole file, changes
 * or adds one line and saves everything again, so other sections, comments and unknown keys
 * survive. The calls without a file name use the path set by definearquivoini, so that path has to
 * be set before the options are read.
 */
#include "shell/settings.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "shell/case_compare.h"
#include "shell/disk.h"
#include "shell/main_record.h"
#include "shell/save_checks.h"

namespace vz {

namespace {

// Guards the path below. arquivoini returns a copy, so the lock is not held while a file is read
// or written.
std::mutex gMutexIni;
std::string gArquivoIni;  // empty: beside the program

// Trims spaces and tabs at both ends, and a carriage return at the end only. The result is a view
// into the caller's text.
std::string_view apara(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The settings file is a few hundred bytes; a larger one than this is not
// ours and is neither read nor rewritten.
constexpr size_t kLimiteIni = size_t{1} << 20;

// The lines of the file; `lido` says whether it could be read (a missing file
// reads as no lines).
std::vector<std::string> linhasdoarquivo(const std::string& arquivo, disk::Lido* lido = nullptr) {
    std::vector<std::string> linhas;
    std::vector<uint8_t> dados;
    const disk::Lido r = disk::learquivo(arquivo, dados, kLimiteIni);
    if (lido) *lido = r;
    if (r != disk::Lido::ok) return linhas;
    // Every UTF-8 mark at the start is dropped (an editor may have added one
    // to a file that had one already); the file is rewritten without any.
    size_t inicio = 0;
    while (dados.size() - inicio >= 3 && dados[inicio] == 0xEF && dados[inicio + 1] == 0xBB &&
           dados[inicio + 2] == 0xBF)
        inicio += 3;
    std::string atual;
    // Splits at line feeds and drops one carriage return before each, so both kinds of line ending
    // read alike: "a\r\nb" gives "a" and "b".
    for (size_t i = inicio; i < dados.size(); ++i) {
        const uint8_t c = dados[i];
        if (c == '\n') {
            if (!atual.empty() && atual.back() == '\r') atual.pop_back();
            linhas.push_back(std::move(atual));
            atual.clear();
        } else {
            atual += static_cast<char>(c);
        }
    }
    // A last line without a line feed still counts, while a file that ends in one gains no extra
    // empty line.
    if (!atual.empty()) {
        if (atual.back() == '\r') atual.pop_back();
        linhas.push_back(std::move(atual));
    }
    return linhas;
}

// "[name]" gives name; anything else gives nothing.
std::optional<std::string_view> secaodalinha(std::string_view linha) {
    linha = apara(linha);
    if (linha.size() < 2 || linha.front() != '[') return std::nullopt;
    // The name ends at the first closing bracket and what follows it is ignored: "[ opcoes ] x"
    // gives "opcoes".
    size_t fim = linha.find(']');
    if (fim == std::string_view::npos) return std::nullopt;
    return apara(linha.substr(1, fim - 1));
}

// Splits at the first equals sign, so "a=b=c" is key "a" with value "b=c". An empty value is
// accepted, an empty key is not. Both results are views into linha and last only as long as it
// does.
bool chavedalinha(std::string_view linha, std::string_view& chave, std::string_view& valor) {
    size_t igual = linha.find('=');
    if (igual == std::string_view::npos) return false;
    chave = apara(linha.substr(0, igual));
    valor = apara(linha.substr(igual + 1));
    return !chave.empty();
}

}  // namespace

std::string arquivoini() {
    std::lock_guard<std::mutex> trava(gMutexIni);
    if (!gArquivoIni.empty()) return gArquivoIni;
    return disk::junta(disk::pastaprograma(), "varzelan.ini");
}

void definearquivoini(std::string caminho) {
    std::lock_guard<std::mutex> trava(gMutexIni);
    gArquivoIni = std::move(caminho);
}

void lerini(const std::string& arquivo, std::string_view secao, std::string_view chave,
            std::string& valor) {
    // The mark for a missing key. It is neither a number nor a colour name, so textointeiro and
    // cortexto give nothing for it and callers keep their defaults.
    valor = "nofound";
    bool dentro = false;
    for (const std::string& linha : linhasdoarquivo(arquivo)) {
        if (auto s = secaodalinha(linha)) {
            if (dentro) return;  // the first section of that name holds the keys
            dentro = igualsemcaixa(*s, secao);
            continue;
        }
        if (!dentro) continue;
        std::string_view k, v;
        if (!chavedalinha(linha, k, v) || !igualsemcaixa(k, chave)) continue;
        // Quotes around the whole value are not part of it.
        if (v.size() >= 2 &&
            ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
            v = v.substr(1, v.size() - 2);
        valor = std::string(v);
        return;
    }
}

void lerini(std::string_view secao, std::string_view chave, std::string& valor) {
    lerini(arquivoini(), secao, chave, valor);
}

void gravarini(const std::string& arquivo, std::string_view secao, std::string_view chave,
               std::string_view valor) {
    auto quebra = [](std::string_view s) {
        return s.find_first_of("\r\n") != std::string_view::npos;
    };
    // Refuses what could not be read back as one setting: a line break would start another line,
    // an equals sign would cut the key short, a key starting with a bracket could pass for a
    // section, and a closing bracket would end the section's name early.
    if (chave.empty() || quebra(secao) || quebra(chave) || quebra(valor) ||
        chave.find_first_of("=[") != std::string_view::npos ||
        secao.find(']') != std::string_view::npos)
        return;
    // A file that exists but cannot be read is left alone: rewriting it from
    // nothing would lose every other setting.
    disk::Lido lido;
    std::vector<std::string> linhas = linhasdoarquivo(arquivo, &lido);
    // A missing file goes on with no lines, so the first setting written creates it.
    if (lido != disk::Lido::ok && lido != disk::Lido::naoexiste) return;
    std::string nova = std::string(apara(chave)) + "=" + std::string(valor);

    // Find the section and, inside it, the key.
    size_t inicio = linhas.size(), fim = linhas.size();
    for (size_t i = 0; i < linhas.size(); ++i) {
        auto s = secaodalinha(linhas[i]);
        if (!s) continue;
        if (inicio == linhas.size()) {
            if (igualsemcaixa(*s, secao)) inicio = i;
        } else {
            fim = i;
            break;
        }
    }
    if (inicio == linhas.size()) {
        // One blank line sets a new section apart from the text before it, unless there is one
        // already.
        if (!linhas.empty() && !apara(linhas.back()).empty()) linhas.emplace_back();
        linhas.push_back("[" + std::string(secao) + "]");
        linhas.push_back(nova);
    } else {
        bool trocou = false;
        size_t ultima = inicio;  // last non-blank line of the section
        for (size_t i = inicio + 1; i < fim; ++i) {
            std::string_view k, v;
            if (chavedalinha(linhas[i], k, v) && igualsemcaixa(k, apara(chave))) {
                // The whole line is replaced, so the key takes the caller's spelling. It is the
                // first match in the first section of that name, the same line lerini would
                // return.
                linhas[i] = nova;
                trocou = true;
                break;
            }
            if (!apara(linhas[i]).empty()) ultima = i;
        }
        // A new key goes after the section's last non-blank line, so blank lines before the next
        // header stay there. With "[a]", "x=1", "", "[b]", ultima is 1 and the key lands at index
        // 2.
        if (!trocou) linhas.insert(linhas.begin() + static_cast<std::ptrdiff_t>(ultima + 1), nova);
    }
    std::string texto;
    // Every line gets the same ending, whatever the file used before.
    for (const std::string& l : linhas) texto += l + "\r\n";
    disk::gravaseguro(arquivo, texto.data(), texto.size());  // errors are swallowed
}

void gravarini(std::string_view secao, std::string_view chave, std::string_view valor) {
    gravarini(arquivoini(), secao, chave, valor);
}

// Reads the entire text as a number: an optional sign, then decimal digits, or hexadecimal ones
// after "$" or "0x". Any other character, a second sign, or a prefix with no digits gives nothing,
// so "12a" and "$" are both refused.
std::optional<int32_t> textointeiro(std::string_view t) {
    t = apara(t);
    if (t.empty()) return std::nullopt;
    bool negativo = false;
    if (t.front() == '-' || t.front() == '+') {
        negativo = t.front() == '-';
        t.remove_prefix(1);
    }
    int base = 10;
    if (!t.empty() && t.front() == '$') {
        base = 16;
        t.remove_prefix(1);
    } else if (t.size() > 1 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        base = 16;
        t.remove_prefix(2);
    }
    if (t.empty()) return std::nullopt;
    int64_t v = 0;
    for (char ch : t) {
        int d;
        if (ch >= '0' && ch <= '9')
            d = ch - '0';
        else if (base == 16 && ch >= 'a' && ch <= 'f')
            d = ch - 'a' + 10;
        else if (base == 16 && ch >= 'A' && ch <= 'F')
            d = ch - 'A' + 10;
        else
            return std::nullopt;
        v = v * base + d;
        // Checked after each digit, so v stays small enough for the next multiplication to fit in
        // 64 bits however long the text is.
        if (v > 0xFFFFFFFFll) return std::nullopt;
    }
    if (base == 16) {
        // Hexadecimal texts are 32-bit patterns: "$FFFFFFFF" is -1.
        auto r = static_cast<int32_t>(static_cast<uint32_t>(v));
        // Negated as unsigned because the lowest 32-bit value has no positive counterpart:
        // "-$80000000" gives that value again without signed overflow.
        return negativo ? static_cast<int32_t>(0u - static_cast<uint32_t>(r)) : r;
    }
    if (negativo) v = -v;
    // The sign is applied before the range check, so "-2147483648" is accepted and "2147483648" is
    // not.
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
}

namespace {
struct NomeCor {
    const char* nome;
    int32_t valor;
};
// Colours hold red in the lowest byte, then green, then blue, which is why clRed is 0x0000FF and
// clBlue 0xFF0000.
const NomeCor kCores[] = {
    {"clBlack", 0x000000}, {"clMaroon", 0x000080},     {"clGreen", 0x008000},
    {"clOlive", 0x008080}, {"clNavy", 0x800000},       {"clPurple", 0x800080},
    {"clTeal", 0x808000},  {"clGray", 0x808080},       {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},   {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},  {"clFuchsia", 0xFF00FF},    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF}, {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
};
}  // namespace

// A name from the table wins, in any letter case; other text must be a number textointeiro
// accepts.
std::optional<int32_t> cortexto(std::string_view texto) {
    texto = apara(texto);
    for (const NomeCor& c : kCores)
        if (igualsemcaixa(texto, c.nome)) return c.valor;
    return textointeiro(texto);
}

// The inverse of cortexto: a listed colour is written by name, others as eight hexadecimal digits.
// 0x123456 becomes "$00123456", and -1 becomes "$FFFFFFFF", which reads back as -1.
std::string textocor(int32_t cor) {
    for (const NomeCor& c : kCores)
        if (c.valor == cor) return c.nome;
    char buf[16];
    std::snprintf(buf, sizeof buf, "$%.8X", static_cast<uint32_t>(cor));
    return buf;
}

// Turns a list index into milliseconds. An index outside 0 to 6 gives 600, the same as index 3.
int32_t velocidadeporindice(int32_t i) {
    static const int32_t t[7] = {3000, 2000, 1500, 600, 300, 100, 50};
    return (i >= 0 && i < 7) ? t[i] : 600;
}

// Differs from the table above only in its last two entries, so an index must be turned back with
// the matching function, indicevelocidade2.
int32_t velocidade2porindice(int32_t i) {
    static const int32_t t[7] = {3000, 2000, 1500, 600, 300, 50, 5};
    return (i >= 0 && i < 7) ? t[i] : 600;
}

// Starts from the defaults in Opcoes and overwrites only what the file gives as a valid number.
// Some switches are on for any value but 0, others for 1 alone: a 2 turns opsom on but leaves
// opnegrito off.
Opcoes lerarquivoopcoes(const std::string& arquivo) {
    Opcoes o;
    auto inteiro = [&](const char* chave) -> std::optional<int32_t> {
        std::string v;
        lerini(arquivo, "opcoes", chave, v);
        return textointeiro(v);
    };
    if (auto v = inteiro("opvelocidade")) o.velocidade = velocidadeporindice(*v);
    if (auto v = inteiro("opnhvelocidade")) o.velocidade2 = velocidade2porindice(*v);
    if (auto v = inteiro("opintervalo")) o.intervalo = *v != 0;
    if (auto v = inteiro("op_verpenalty")) o.verpenalty = *v == 1;
    if (auto v = inteiro("opvertrocatecnicos")) o.vertrocatecnicos = *v != 0;
    if (auto v = inteiro("opsom")) o.som = *v != 0;
    if (auto v = inteiro("opcontrato")) o.renovaauto = *v != 0;
    if (auto v = inteiro("opcornalista")) o.coresnalista = *v == 1;
    if (auto v = inteiro("opnegrito")) o.negrito = *v == 1;
    if (auto v = inteiro("opescalacao")) o.manterescalacao = *v != 0;
    // The lists' items as read; only a value above the autosave list's last
    // item falls back to 0 after the reading.
    if (auto v = inteiro("opsalvar")) o.salvarauto = *v;
    if (auto v = inteiro("opemails")) o.emails = *v;
    const char* ver[4] = {"opver41", "opver42", "opver61", "opver62"};
    for (int i = 0; i < 4; ++i)
        if (auto v = inteiro(ver[i])) o.ver[i] = *v;
    // The colours are taken all five or not at all. They collect here first, so one missing or
    // unreadable entry leaves the whole default set instead of a mixture.
    int32_t cores[5];
    bool todas = true;
    for (int i = 0; i < 5 && todas; ++i) {
        std::string v;
        lerini(arquivo, "opcoes", "cor" + std::to_string(i), v);
        auto c = cortexto(v);
        if (c)
            cores[i] = *c;
        else
            todas = false;
    }
    if (todas)
        for (int i = 0; i < 5; ++i) o.cores[i] = cores[i];
    if (o.salvarauto > 3) o.salvarauto = 0;
    return o;
}

void aplicaopcoes(const Opcoes& o, geral_& g) {
    g.velocidade = o.velocidade;
    g.velocidade2 = o.velocidade2;
    g.intervalo = o.intervalo;
    g.verpenalty = o.verpenalty;
    g.vertrocatecnicos = o.vertrocatecnicos;
    g.som = o.som;
    g.renovaauto = o.renovaauto;
    g.coresnalista = o.coresnalista;
    g.negrito = o.negrito;
    g.manterescalacao = o.manterescalacao;
    g.salvarauto = o.salvarauto;
    g.emails = o.emails;
    for (int i = 0; i < 4; ++i) g.ver[i] = o.ver[i];
    for (int i = 0; i < 5; ++i) g.cores[i] = o.cores[i];
}

void leropcoes(geral_& g) { aplicaopcoes(lerarquivoopcoes(arquivoini()), g); }

// Finds the list item for a stored speed: 300 gives 4. A speed that is not in the table gives -1,
// so callers must allow for no item.
int32_t indicevelocidade(int32_t ms) {
    for (int32_t i = 0; i < 7; ++i)
        if (velocidadeporindice(i) == ms) return i;
    return -1;
}

int32_t indicevelocidade2(int32_t ms) {
    for (int32_t i = 0; i < 7; ++i)
        if (velocidade2porindice(i) == ms) return i;
    return -1;
}

void preparaopcoes(geral_& g) {
    // A speed of 0 counts as not set and takes the value velocidadeporindice falls back to.
    if (g.velocidade == 0) g.velocidade = 600;
}

// Changes the option in the running game and then writes it to the settings file. The file
// receives the list index, not the milliseconds: "opvelocidade" with 4 sets 300 and writes
// "opvelocidade=4". A key that is not listed changes neither.
void escolheopcao(geral_& g, std::string_view chave, int32_t valor) {
    const uint8_t ligado = valor != 0 ? 1 : 0;
    if (chave == "opsalvar")
        g.salvarauto = valor;
    else if (chave == "opvelocidade")
        g.velocidade = velocidadeporindice(valor);
    else if (chave == "opnhvelocidade")
        g.velocidade2 = velocidade2porindice(valor);
    else if (chave == "op_verpenalty")
        g.verpenalty = ligado;
    else if (chave == "opvertrocatecnicos")
        g.vertrocatecnicos = ligado;
    else if (chave == "opintervalo")
        g.intervalo = ligado;
    else if (chave == "opemails")
        g.emails = valor;
    else if (chave == "opcontrato")
        g.renovaauto = ligado;
    else if (chave == "opsom")
        g.som = ligado;
    else if (chave == "opnegrito")
        g.negrito = ligado;
    else if (chave == "opcornalista")
        g.coresnalista = ligado;
    else if (chave == "opescalacao")
        g.manterescalacao = ligado;
    else
        return;
    gravarini("opcoes", chave, std::to_string(valor));
}

void escolhecor(geral_& g, int posicao, int32_t cor) {
    // Five colours exist, 0 to 4; another position changes neither the record nor the file.
    if (posicao < 0 || posicao > 4) return;
    g.cores[posicao] = cor;
    gravarini("opcoes", "cor" + std::to_string(posicao), textocor(cor));
}

void corespadrao(geral_& g) {
    // Goes through escolhecor, so the defaults also replace the colours in the settings file, one
    // write for each.
    for (int i = 0; i < 5; ++i) escolhecor(g, i, kCoresPadrao[i]);
}

// True when autosave is on but the game has no save name yet.
bool salvaraofecharopcoes(const geral_& g) { return g.salvarauto != 0 && g.nomesave.empty(); }

}  // namespace vz
