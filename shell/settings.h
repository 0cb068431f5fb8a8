#pragma once
// The settings file "varzelan.ini" beside the program: a plain initialisation
// file ("[section]" lines and "key=value" lines, no quoting), all the game's
// keys in the section "opcoes". The file is read only when a new game is built
// (`leropcoes`); afterwards each career carries its own copy of the options in
// its main record, and the options screens write every change to both.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vz {

struct geral_;

// The settings file in use: "varzelan.ini" in the program's folder, unless a
// test or the lab points it elsewhere (an empty path returns to the default).
std::string arquivoini();
void definearquivoini(std::string caminho);

// Writes the text value under the key of the section, adding the section or
// the key when missing and keeping every other line and the file's
// permissions. A file that exists but cannot be read (no permission, not a
// regular file, over 1 MiB) is left alone and nothing is written. Any error
// (read-only folder, full disk) is swallowed: nothing is reported. A key or
// value that would break the line format (line breaks, '=' or '[' in the
// key) is not written. Leading UTF-8 marks are dropped.
void gravarini(std::string_view secao, std::string_view chave, std::string_view valor);
void gravarini(const std::string& arquivo, std::string_view secao, std::string_view chave,
               std::string_view valor);

// Reads the text of the key (section and key compared without regard to case,
// blanks around the value removed); a missing or unreadable file (not a
// regular file, over 1 MiB), section or key gives "nofound". Every UTF-8
// mark at the start of the file is skipped.
void lerini(std::string_view secao, std::string_view chave, std::string& valor);
void lerini(const std::string& arquivo, std::string_view secao, std::string_view chave,
            std::string& valor);

// An integer as the settings file holds it: optional sign and decimal digits,
// or "$" / "0x" and hexadecimal digits; anything else (or a value beyond 32
// bits) cannot be read.
std::optional<int32_t> textointeiro(std::string_view texto);

// Colour texts: the name of a standard colour ("clRed") or "$" and eight
// hexadecimal digits (00, blue, green, red); decimal numbers are read too.
std::optional<int32_t> cortexto(std::string_view texto);
std::string textocor(int32_t cor);

// The options as `leropcoes` reads them from a settings file, with every
// default and fallback of a key that cannot be read.
struct Opcoes {
    int32_t velocidade = 800;   // ms per clock tick when a human club plays
    int32_t velocidade2 = 600;  // ms when none does
    bool intervalo = true;
    bool verpenalty = false;
    bool vertrocatecnicos = false;
    bool som = true;
    bool renovaauto = false;
    bool coresnalista = false;
    bool negrito = false;
    bool manterescalacao = false;
    int32_t salvarauto = 0;
    int32_t emails = 0;
    int32_t ver[4] = {0, 0, 0, 0};
    int32_t cores[5] = {255, 255, 255, 255, 255};
};
Opcoes lerarquivoopcoes(const std::string& arquivo);

// Fills the option fields of the main record from the settings file in use
// (a new game; loading a career never reads the file).
void leropcoes(geral_& g);
void aplicaopcoes(const Opcoes& o, geral_& g);

// The list intervals of the options screen, by item index.
int32_t velocidadeporindice(int32_t indice);   // "opvelocidade": 3000 .. 50, other 600
int32_t velocidade2porindice(int32_t indice);  // "opnhvelocidade": 3000 .. 5, other 600

// Default list colours of the colours dialog ("Cores Padrão"), by position.
inline constexpr int32_t kCoresPadrao[5] = {4822164, 6599603, 8503488, 10736081, 12377822};

// --- what the options screens do to the career and the file ---------------
//
// Every change of a control is stored in the career and written to the file
// at once (a write that fails changes nothing but the file).

// The list item of an interval, -1 when no item has it (800 ms, for one).
int32_t indicevelocidade(int32_t ms);
int32_t indicevelocidade2(int32_t ms);
// On opening the options: an interval of 0 becomes 600 ms.
void preparaopcoes(geral_& g);
// A list or check box changed. `chave` is the control's key: the lists
// "opsalvar", "opvelocidade", "opnhvelocidade", "op_verpenalty",
// "opvertrocatecnicos", "opintervalo", "opemails" take the item index; the
// check boxes "opcontrato", "opsom", "opnegrito", "opcornalista",
// "opescalacao" take 1 or 0. The key receives the value as text. Unknown keys
// change nothing.
void escolheopcao(geral_& g, std::string_view chave, int32_t valor);
// The colours dialog: list colour `posicao` (0..4) becomes `cor` (key "cor0".."cor4").
void escolhecor(geral_& g, int posicao, int32_t cor);
// "Cores Padrão": the five default colours, stored and written.
void corespadrao(geral_& g);
// Closing the options with an autosave choice on and no save name yet saves
// the career at once (which first asks for a name).
bool salvaraofecharopcoes(const geral_& g);

}  // namespace vz
