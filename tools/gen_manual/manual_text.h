// The player's manual, written in a small plain text form (headings "# ",
// "## ", "### ", paragraphs, "- " lists, tables of "|" rows, **bold** and
// `code` inside a line), turned at build time into the two files installed
// beside the game's data: an office document (RTF, under the name the
// board's welcome mail gives, manual.doc) and an HTML copy.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vz::manual {

enum class Tipo { titulo, secao, subsecao, paragrafo, item, tabela };

struct Bloco {
    Tipo tipo = Tipo::paragrafo;
    std::string texto;                             // headings, paragraphs, list items
    std::vector<std::vector<std::string>> linhas;  // a table: the header row first
};

// The blocks of the text, in order. Blank lines end paragraphs; a table's
// separator row ("|---|") is dropped.
std::vector<Bloco> le(std::string_view fonte);

// The document as RTF (every character outside ASCII as \uN) and as HTML
// (UTF-8, its markup characters escaped).
std::string rtf(const std::vector<Bloco>& blocos);
std::string html(const std::vector<Bloco>& blocos);

}  // namespace vz::manual
