// The player's manual: the plain text turned into an RTF document and an
// HTML page (accents, markup characters, lists and tables kept), and the two
// files the build writes beside the program from the manual's own source,
// which the board's welcome mail names.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "shell/start_tables.h"
#include "tests/support/paths.h"
#include "tools/gen_manual/manual_text.h"

namespace {

using namespace vz::manual;

std::string le(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int conta(const std::string& s, const std::string& p) {
    int n = 0;
    for (size_t i = s.find(p); i != std::string::npos; i = s.find(p, i + p.size())) ++n;
    return n;
}

const char* const kFonte =
    "# Manual\n"
    "\n"
    "## Começando\n"
    "Um parágrafo que\n"
    "continua na linha seguinte com **negrito** e `F2`.\n"
    "\n"
    "- Item <um> & {dois}\n"
    "- Item dois\n"
    "\n"
    "| Tecla | Ação |\n"
    "|---|---|\n"
    "| F7 | caixa de correio |\n";

TEST(Manual, TheTextBecomesBlocks) {
    const auto b = vz::manual::le(kFonte);
    ASSERT_EQ(b.size(), 6u);
    EXPECT_EQ(b[0].tipo, Tipo::titulo);
    EXPECT_EQ(b[1].tipo, Tipo::secao);
    EXPECT_EQ(b[1].texto, "Começando");
    EXPECT_EQ(b[2].tipo, Tipo::paragrafo);
    EXPECT_EQ(b[2].texto, "Um parágrafo que continua na linha seguinte com **negrito** e `F2`.");
    EXPECT_EQ(b[3].tipo, Tipo::item);
    EXPECT_EQ(b[4].texto, "Item dois");
    ASSERT_EQ(b[5].tipo, Tipo::tabela);
    ASSERT_EQ(b[5].linhas.size(), 2u);  // the separator row is dropped
    EXPECT_EQ(b[5].linhas[1], (std::vector<std::string>{"F7", "caixa de correio"}));
}

TEST(Manual, TheRtfKeepsAccentsAndEscapesItsBraces) {
    const std::string r = rtf(vz::manual::le(kFonte));
    EXPECT_EQ(r.rfind("{\\rtf1", 0), 0u);
    EXPECT_EQ(conta(r, "{") - conta(r, "\\{"), conta(r, "}") - conta(r, "\\}"));
    EXPECT_NE(r.find("Come\\u231?ando"), std::string::npos);
    EXPECT_NE(r.find("A\\u231?\\u227?o"), std::string::npos);
    EXPECT_NE(r.find("{\\b negrito}"), std::string::npos);
    EXPECT_NE(r.find("Item <um> & \\{dois\\}"), std::string::npos);
    EXPECT_EQ(conta(r, "\\row"), 2);
    EXPECT_EQ(conta(r, "\\cell\n"), 4);
    for (char c : r) EXPECT_LT(static_cast<unsigned char>(c), 0x80u);  // plain ASCII
}

TEST(Manual, TheHtmlEscapesMarkup) {
    const std::string h = html(vz::manual::le(kFonte));
    EXPECT_NE(h.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(h.find("<h2>Começando</h2>"), std::string::npos);
    EXPECT_NE(h.find("<li>Item &lt;um&gt; &amp; {dois}</li>"), std::string::npos);
    EXPECT_NE(h.find("<strong>negrito</strong> e <code>F2</code>"), std::string::npos);
    EXPECT_EQ(conta(h, "<ul>"), 1);
    EXPECT_NE(h.find("<tr><th>Tecla</th><th>Ação</th></tr>"), std::string::npos);
}

// The files the build wrote from the manual's source: every section of it,
// under the name the welcome mail gives.
TEST(Manual, TheBuildWritesTheManualTheWelcomeMailNames) {
    EXPECT_NE(std::string(vz::textosmensagens[72]).find("manual.doc"), std::string::npos);
    const std::string fonte = le(std::string(VZ_SOURCE_DIR) + "/docs/manual/manual.md");
    const std::string doc = le(std::string(VZ_BIN_DIR) + "/manual.doc");
    const std::string pagina = le(std::string(VZ_BIN_DIR) + "/manual.html");
    ASSERT_FALSE(fonte.empty());
    EXPECT_EQ(doc, rtf(vz::manual::le(fonte)));
    EXPECT_EQ(pagina, html(vz::manual::le(fonte)));
    EXPECT_GE(conta(fonte, "\n## "), 10);
    EXPECT_EQ(conta(pagina, "<h2>"), conta(fonte, "\n## "));
}

}  // namespace
