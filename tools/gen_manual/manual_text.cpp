/*
 * Reads the manual's small markup into a list of typed blocks and turns that list into an RTF or
 * an HTML document. The reader works line by line and leaves the marks for bold and code inside a
 * block's text; the renderers cut them out later, piece by piece, and escape each piece for their
 * own format. Both renderers share the same cutter, so the two documents agree on what is bold or
 * code. Nothing is kept between calls: one list can feed both renderers, in either order.
 */
#include "tools/gen_manual/manual_text.h"

#include <algorithm>
#include <cstdint>

namespace vz::manual {

namespace {

// Dropping '\r' as well makes a source with CRLF line ends read like one with LF. The result is a
// view into the caller's text, so it lives no longer than that text.
std::string_view apara(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// substr cuts its length to what is there, so a text shorter than the prefix compares unequal and
// needs no check of its own.
bool comeca(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// The cells of a table row "| a | b |".
std::vector<std::string> celulas(std::string_view linha) {
    linha = apara(linha);
    // The outer bars are optional. They go first, otherwise each would add an empty cell at its
    // end of the row: "| a | b |" becomes " a | b " and gives "a" and "b".
    if (comeca(linha, "|")) linha.remove_prefix(1);
    if (!linha.empty() && linha.back() == '|') linha.remove_suffix(1);
    std::vector<std::string> r;
    size_t inicio = 0;
    // Runs one step past the last character so that the final cell, which has no bar after it, is
    // closed too. Two bars in a row give an empty cell, and a lone "|" gives one empty cell.
    for (size_t i = 0; i <= linha.size(); ++i)
        if (i == linha.size() || linha[i] == '|') {
            r.emplace_back(apara(linha.substr(inicio, i - inicio)));
            inicio = i + 1;
        }
    return r;
}

// True when the cells hold nothing but dashes, colons and blanks, as in "|:---|---|". An empty
// cell passes as well.
bool separador(const std::vector<std::string>& c) {
    for (const std::string& s : c)
        if (s.find_first_not_of("-: ") != std::string::npos) return false;
    return !c.empty();
}

// One piece of a line: plain text, bold or code.
struct Trecho {
    enum { texto, negrito, codigo } tipo;
    // The piece without its marks, not yet escaped for either format.
    std::string s;
};

// Cuts a line from left to right: "a **b** `c`" gives text "a ", bold "b", text " ", code "c".
// Marks do not nest: what stands between a pair is taken as it is, so asterisks inside code stay
// asterisks.
std::vector<Trecho> trechos(std::string_view s) {
    std::vector<Trecho> r;
    std::string atual;
    // Plain characters gather in atual and must be flushed before a marked piece is added, or the
    // pieces would come out of order.
    auto fecha = [&] {
        if (!atual.empty()) r.push_back({Trecho::texto, atual});
        atual.clear();
    };
    for (size_t i = 0; i < s.size();) {
        if (comeca(s.substr(i), "**")) {
            const size_t fim = s.find("**", i + 2);
            if (fim != std::string_view::npos) {
                fecha();
                r.push_back({Trecho::negrito, std::string(s.substr(i + 2, fim - i - 2))});
                i = fim + 2;
                continue;
            }
        }
        if (s[i] == '`') {
            const size_t fim = s.find('`', i + 1);
            if (fim != std::string_view::npos) {
                fecha();
                r.push_back({Trecho::codigo, std::string(s.substr(i + 1, fim - i - 1))});
                i = fim + 1;
                continue;
            }
        }
        // A mark with no partner further on ends up here and stays in the text as ordinary
        // characters.
        atual += s[i++];
    }
    fecha();
    return r;
}

// The code points of a UTF-8 text; a broken byte stands for U+FFFD.
std::vector<char32_t> pontos(std::string_view s) {
    std::vector<char32_t> r;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte tells the length of the sequence; 0 marks a byte that cannot start one.
        int n = b < 0x80             ? 1
                : (b & 0xE0) == 0xC0 ? 2
                : (b & 0xF0) == 0xE0 ? 3
                : (b & 0xF8) == 0xF0 ? 4
                                     : 0;
        // Keeps the payload bits of the lead byte; the loop below adds six from each following
        // byte. For C3 A9, 0x03 shifted by six and joined with 0x29 gives 0xE9, "é".
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        // A sequence cut off by the end of the text is broken too; this test also keeps the loop
        // from reading past the end.
        bool ok = n > 0 && i + static_cast<size_t>(n) <= s.size();
        for (int k = 1; ok && k < n; ++k) {
            const auto x = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            ok = (x & 0xC0) == 0x80;
            c = (c << 6) | (x & 0x3F);
        }
        if (!ok) {
            r.push_back(0xFFFD);
            // Skips one byte, not the announced length, so a good character right after the broken
            // byte is still read.
            ++i;
            continue;
        }
        r.push_back(c);
        i += static_cast<size_t>(n);
    }
    return r;
}

// Writes pure ASCII. Backslash and braces are RTF syntax and get a backslash before them; control
// codes below 0x20 match no branch and are dropped.
std::string textortf(std::string_view s) {
    std::string r;
    auto unidade = [&](uint32_t u) { r += "\\u" + std::to_string(static_cast<int16_t>(u)) + "?"; };
    for (char32_t c : pontos(s)) {
        if (c == '\\' || c == '{' || c == '}') {
            r += '\\';
            r += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x80) {
            r += static_cast<char>(c);
        } else if (c > 0xFFFF) {
            // Beyond 16 bits the character goes out as a UTF-16 surrogate pair: U+1F600 leaves v =
            // 0xF600, which gives D83D and DE00.
            const uint32_t v = c - 0x10000;
            unidade(0xD800 + (v >> 10));
            unidade(0xDC00 + (v & 0x3FF));
        } else if (c >= 0x80) {
            unidade(c);
        }
    }
    return r;
}

// The braces make each marked piece a group, so bold or the font ends with it and nothing has to
// be switched back. \f1 is the second font of the table in rtf().
std::string linhartf(std::string_view s) {
    std::string r;
    for (const Trecho& t : trechos(s)) {
        if (t.tipo == Trecho::negrito)
            r += "{\\b " + textortf(t.s) + "}";
        else if (t.tipo == Trecho::codigo)
            r += "{\\f1 " + textortf(t.s) + "}";
        else
            r += textortf(t.s);
    }
    return r;
}

// Works on bytes, which is enough: the escaped characters are ASCII and never occur inside a
// longer UTF-8 sequence.
std::string textohtml(std::string_view s) {
    std::string r;
    for (char c : s) {
        if (c == '&')
            r += "&amp;";
        else if (c == '<')
            r += "&lt;";
        else if (c == '>')
            r += "&gt;";
        else if (c == '"')
            r += "&quot;";
        else
            r += c;
    }
    return r;
}

// Escapes piece by piece, after the cutting, so that the tags added here are not escaped
// themselves.
std::string linhahtml(std::string_view s) {
    std::string r;
    for (const Trecho& t : trechos(s)) {
        if (t.tipo == Trecho::negrito)
            r += "<strong>" + textohtml(t.s) + "</strong>";
        else if (t.tipo == Trecho::codigo)
            r += "<code>" + textohtml(t.s) + "</code>";
        else
            r += textohtml(t.s);
    }
    return r;
}

// A4 with margins of 2.5 cm, in twips.
constexpr int kLarguraTexto = 11906 - 2 * 1418;

}  // namespace

std::vector<Bloco> le(std::string_view fonte) {
    std::vector<Bloco> r;
    bool aberto = false;  // the last block is a paragraph or item that goes on
    size_t i = 0;
    // An empty source or a final line break leaves one empty line to read, which ends the loop. A
    // table row on the last line sets i past the end and stops it here instead.
    while (i <= fonte.size()) {
        size_t fim = fonte.find('\n', i);
        if (fim == std::string_view::npos) fim = fonte.size();
        const std::string_view linha = apara(fonte.substr(i, fim - i));
        i = fim + 1;
        if (linha.empty()) {
            aberto = false;
            if (fim == fonte.size()) break;
            continue;
        }
        if (comeca(linha, "|")) {
            std::vector<std::string> c = celulas(linha);
            aberto = false;
            if (separador(c)) continue;
            // A row joins the last block if that is a table, even across a blank line; two tables
            // stay apart only with another block between them.
            if (r.empty() || r.back().tipo != Tipo::tabela) r.push_back({Tipo::tabela, {}, {}});
            r.back().linhas.push_back(std::move(c));
            continue;
        }
        // The blank after the signs is required: "###x" is read as ordinary text.
        if (comeca(linha, "### ")) {
            r.push_back({Tipo::subsecao, std::string(linha.substr(4)), {}});
            aberto = false;
        } else if (comeca(linha, "## ")) {
            r.push_back({Tipo::secao, std::string(linha.substr(3)), {}});
            aberto = false;
        } else if (comeca(linha, "# ")) {
            r.push_back({Tipo::titulo, std::string(linha.substr(2)), {}});
            aberto = false;
        } else if (comeca(linha, "- ")) {
            r.push_back({Tipo::item, std::string(linha.substr(2)), {}});
            aberto = true;
        } else if (aberto) {
            // A line break in the source becomes one space: "- a" followed by "b" is the item "a
            // b". back() exists, since aberto is set only right after a block is added.
            r.back().texto += " ";
            r.back().texto += linha;
        } else {
            r.push_back({Tipo::paragrafo, std::string(linha), {}});
            aberto = true;
        }
        if (fim == fonte.size()) break;
    }
    return r;
}

std::string rtf(const std::vector<Bloco>& blocos) {
    // Page width and side margins must agree with kLarguraTexto, or tables no longer fill the
    // text's width. The empty first entry of the colour table is the default colour, which makes
    // the green \cf1. Font sizes count half points: \fs22 is 11 points.
    std::string r =
        "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\n"
        "{\\fonttbl{\\f0\\fswiss\\fcharset0 Liberation Sans;}{\\f1\\fmodern\\fcharset0 Liberation "
        "Mono;}}\n"
        "{\\colortbl;\\red0\\green80\\blue30;}\n"
        "\\paperw11906\\paperh16838\\margl1418\\margr1418\\margt1418\\margb1418\n"
        "\\deflang1046\\f0\\fs22\n";
    for (const Bloco& b : blocos) {
        switch (b.tipo) {
        case Tipo::titulo:
            // \pard clears the previous block's paragraph settings; without it the centring would
            // carry on into the text below.
            r += "\\pard\\qc\\sb0\\sa360{\\b\\fs40\\cf1 " + linhartf(b.texto) + "}\\par\n";
            break;
        case Tipo::secao:
            // \keepn holds a heading on the same page as what follows it.
            r += "\\pard\\keepn\\sb360\\sa120{\\b\\fs30\\cf1 " + linhartf(b.texto) + "}\\par\n";
            break;
        case Tipo::subsecao:
            r += "\\pard\\keepn\\sb240\\sa80{\\b\\fs24 " + linhartf(b.texto) + "}\\par\n";
            break;
        case Tipo::paragrafo:
            r += "\\pard\\sb80\\sa120\\sl276\\slmult1 " + linhartf(b.texto) + "\\par\n";
            break;
        case Tipo::item:
            // The first line starts 284 twips left of the 568 indent, so the bullet hangs there
            // and wrapped lines align with the text after the tab.
            r += "\\pard\\fi-284\\li568\\sa60 \\u8226?\\tab " + linhartf(b.texto) + "\\par\n";
            break;
        case Tipo::tabela: {
            // The longest row sets the number of columns; shorter rows are filled up with empty
            // cells.
            size_t colunas = 0;
            for (const auto& l : b.linhas) colunas = std::max(colunas, l.size());
            if (colunas == 0) break;
            for (size_t k = 0; k < b.linhas.size(); ++k) {
                const auto& l = b.linhas[k];
                r += "\\trowd\\trgaph85\\trleft0";
                // \cellx gives a cell's right edge from the left margin, not its width. Three
                // columns over 9070 twips end at 3023, 6046 and 9070; multiplying before dividing
                // puts the last edge exactly on the margin.
                for (size_t c = 1; c <= colunas; ++c)
                    r += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw"
                         "10"
                         "\\clbrdrr\\brdrs\\brdrw10\\cellx" +
                         std::to_string(static_cast<int>(kLarguraTexto * c / colunas));
                r += "\n";
                for (size_t c = 0; c < colunas; ++c) {
                    const std::string t = c < l.size() ? linhartf(l[c]) : std::string();
                    r += "\\pard\\intbl " + (k == 0 ? "{\\b " + t + "}" : t) + "\\cell\n";
                }
                r += "\\row\n";
            }
            // A paragraph outside the table closes it and leaves some space before the next block.
            r += "\\pard\\sa120\\par\n";
            break;
        }
        }
    }
    r += "}\n";
    return r;
}

std::string html(const std::vector<Bloco>& blocos) {
    std::string titulo = "Manual";
    for (const Bloco& b : blocos)
        if (b.tipo == Tipo::titulo) {
            // The first main heading names the page. Its text is only escaped, since the title
            // element cannot hold bold or code.
            titulo = b.texto;
            break;
        }
    std::string r =
        "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
        textohtml(titulo) +
        "</title>\n<style>\n"
        "body { font-family: sans-serif; max-width: 48em; margin: 2em auto; padding: 0 "
        "1em; line-height: 1.45; color: #1a1a1a; }\n"
        "h1, h2 { color: #1e5000; }\n"
        "table { border-collapse: collapse; margin: 0.5em 0 1em; }\n"
        "th, td { border: 1px solid #999; padding: 0.25em 0.6em; text-align: left; "
        "vertical-align: top; }\n"
        "th { background: #e8f0e0; }\n"
        "code { font-family: monospace; background: #f2f2f2; padding: 0 0.2em; }\n"
        "</style>\n</head>\n<body>\n";
    bool lista = false;
    for (const Bloco& b : blocos) {
        // Items arrive as separate blocks: the first opens the list, and the next block of another
        // kind closes it before writing itself.
        if (lista && b.tipo != Tipo::item) {
            r += "</ul>\n";
            lista = false;
        }
        switch (b.tipo) {
        case Tipo::titulo: r += "<h1>" + linhahtml(b.texto) + "</h1>\n"; break;
        case Tipo::secao: r += "<h2>" + linhahtml(b.texto) + "</h2>\n"; break;
        case Tipo::subsecao: r += "<h3>" + linhahtml(b.texto) + "</h3>\n"; break;
        case Tipo::paragrafo: r += "<p>" + linhahtml(b.texto) + "</p>\n"; break;
        case Tipo::item:
            if (!lista) r += "<ul>\n";
            lista = true;
            r += "<li>" + linhahtml(b.texto) + "</li>\n";
            break;
        case Tipo::tabela:
            r += "<table>\n";
            // The first row becomes the header cells. Rows are written at their own length,
            // without the filling the RTF table gets.
            for (size_t k = 0; k < b.linhas.size(); ++k) {
                r += "<tr>";
                for (const std::string& c : b.linhas[k])
                    r += (k == 0 ? "<th>" : "<td>") + linhahtml(c) + (k == 0 ? "</th>" : "</td>");
                r += "</tr>\n";
            }
            r += "</table>\n";
            break;
        }
    }
    // Closes a list that runs to the end of the text, with no later block to do it.
    if (lista) r += "</ul>\n";
    r += "</body>\n</html>\n";
    return r;
}

}  // namespace vz::manual
