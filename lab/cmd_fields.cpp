// varzelan-lab fields [SAVE...]: the saved records as the loader checks them.
// With no file, one line per table (`table NAME ROW_BYTES FIXED_ROWS`, 0 for
// a block of counted rows) followed by one line per field of its record
// (`field TABLE FIELD OFFSET BYTES KIND ELEMENTS MIN MAX [MIN2 MAX2]`, a
// bound counted from a table written as "times-1"). With saves, read
// straight from their bytes without the game's checks: per field the least
// and the greatest value any of them holds and how many values are outside
// the field's range (`values TABLE FIELD LEAST GREATEST OUTSIDE`, and the
// first few outside as `outside FILE TABLE[ROW].FIELD[ELEMENT] VALUE`), and
// per table its most rows against the most the loader allows
// (`rows TABLE MOST ALLOWED`).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lab/lab_command.h"
#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/disk.h"
#include "shell/manager_record.h"
#include "shell/match_report_record.h"
#include "shell/national_team_record.h"
#include "shell/player_record.h"
#include "shell/save_checks.h"
#include "shell/save_file.h"
#include "shell/world.h"

namespace {

// Gives the word printed in the KIND column of a `field` line. Each listed kind returns from
// inside the switch, so the "?" after it is reached just for a value that matches none of the
// cases.
const char* nometipo(vz::TipoCampo t) {
    switch (t) {
    case vz::TipoCampo::byte: return "byte";
    case vz::TipoCampo::int32: return "int32";
    case vz::TipoCampo::moeda: return "money";
    case vz::TipoCampo::data: return "date";
    case vz::TipoCampo::real: return "float";
    case vz::TipoCampo::texto: return "text";
    case vz::TipoCampo::reservado: return "reserved";
    }
    return "?";
}

// Writes a bound as a plain number when it is fixed, otherwise as the name of the table it is
// counted from plus a signed offset. An offset of 1 on times gives "times+1", -1 gives "times-1"
// and 0 gives "times"; the plus has to be added by hand because to_string writes a sign for
// negative numbers only.
std::string textolimite(vz::Limite l) {
    const char* base = "";
    switch (l.base) {
    case vz::BaseLimite::fixo: return std::to_string(l.valor);
    case vz::BaseLimite::jogadores: base = "jogadores"; break;
    case vz::BaseLimite::times: base = "times"; break;
    case vz::BaseLimite::tecnicos: base = "tecnicos"; break;
    case vz::BaseLimite::selecoes: base = "selecoes"; break;
    case vz::BaseLimite::campeonatos: base = "campeonatos"; break;
    case vz::BaseLimite::sumulas: base = "sumulas"; break;
    }
    std::string s = base;
    if (l.valor > 0) s += "+";
    if (l.valor != 0) s += std::to_string(l.valor);
    return s;
}

// Reads one element at p as a double, so that runFields can compare every numeric kind with the
// same code. memcpy is used because a field inside the raw file bytes need not be aligned for its
// type. A money value beyond 2^53 may be rounded by the conversion. Text and reserved fields would
// give 0, but runFields skips them before calling this.
double valor(const vz::CampoSalvo& c, const uint8_t* p) {
    switch (c.tipo) {
    case vz::TipoCampo::byte: return *p;
    case vz::TipoCampo::int32: {
        int32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    case vz::TipoCampo::moeda: {
        int64_t v;
        std::memcpy(&v, p, 8);
        return static_cast<double>(v);
    }
    case vz::TipoCampo::data: {
        double v;
        std::memcpy(&v, p, 8);
        return v;
    }
    case vz::TipoCampo::real: {
        float v;
        std::memcpy(&v, p, 4);
        return v;
    }
    default: return 0;
    }
}

// What has been seen of one field over all the saves given. The infinities are starting values
// that the first real number replaces on both sides.
struct Visto {
    double menor = std::numeric_limits<double>::infinity();
    double maior = -std::numeric_limits<double>::infinity();
    bool nan = false;
    long fora = 0;
};

int runFields(const std::vector<std::string>& args) {
    // The walk through a save relies on this list being in the order of the blocks in the file,
    // with the one table that has no row count in front of it first.
    const auto tabelas = vz::tabelassalvas();
    if (args.empty()) {
        for (const vz::TabelaSalva& t : tabelas) {
            std::printf("table %s %zu %zu\n", t.nome, t.tamanho, t.linhasfixas);
            for (const vz::CampoSalvo& c : t.campos) {
                std::printf("field %s %s %u %u %s %u %s %s", t.nome, c.nome, c.deslocamento,
                            c.bytes, nometipo(c.tipo), c.elementos, textolimite(c.minimo).c_str(),
                            textolimite(c.maximo).c_str());
                if (c.temoutra)
                    std::printf(" %s %s", textolimite(c.outrominimo).c_str(),
                                textolimite(c.outromaximo).c_str());
                std::printf("\n");
            }
        }
        return 0;
    }
    std::map<std::string, Visto> vistos;
    std::map<std::string, std::pair<size_t, size_t>> linhas;
    for (const std::string& arquivo : args) {
        std::vector<uint8_t> d;
        // The limit passed is 4 GiB. A file that cannot be read ends the whole command, so the
        // `values` and `rows` summaries of the files before it are not printed.
        if (!vz::disk::lertudo(arquivo, d, size_t{4} << 30)) {
            std::fprintf(stderr, "fields: cannot read %s\n", arquivo.c_str());
            return 1;
        }
        // The blocks as the file lays them out; a world with each table as
        // large as the file's (their rows left empty) resolves the bounds.
        struct Bloco {
            // inicio is the byte offset of the block's first row in d, past the row count where
            // there is one.
            size_t inicio, linhas;
        };
        std::vector<Bloco> blocos;
        // The first block starts after the file's first four bytes, which are not examined here.
        size_t pos = 4;
        auto w = std::make_unique<vz::World>();
        for (size_t k = 0; k < tabelas.size(); ++k) {
            const vz::TabelaSalva& t = tabelas[k];
            size_t n = t.linhasfixas;
            // Every block but the first has a 32-bit row count in front of it. For a table with
            // fixed rows the count is stepped over and the fixed number stands; otherwise a
            // negative count is taken as 0 rows.
            if (k > 0) {
                int32_t contagem = 0;
                if (pos + 4 > d.size()) break;
                std::memcpy(&contagem, d.data() + pos, 4);
                pos += 4;
                if (n == 0) n = static_cast<size_t>(std::max(contagem, 0));
                // The bound is worked out from the world as filled so far, so the resizes further
                // down must follow the file's table order. This table itself has not been resized
                // yet at this point.
                const size_t maximo = vz::maximodelinhas(t.nome, *w);
                // The table nearest its bound among the files.
                auto& l = linhas[t.nome];
                // Files are compared by how full the table is, not by row count: 50 rows of 100
                // allowed is replaced by 30 of 40, since 0.75 is more than 0.5. A second value of
                // 0 means that no file has been recorded yet.
                if (l.second == 0 ||
                    static_cast<double>(n) / static_cast<double>(maximo) >
                        static_cast<double>(l.first) / static_cast<double>(l.second))
                    l = {n, maximo};
            }
            // Dividing the bytes left by the row size avoids the overflow that multiplying a huge
            // count could cause. With 1000 bytes left and rows of 300, three rows fit and a count
            // of 4 stops the walk; the blocks already found are still checked below.
            if (n > (d.size() - pos) / t.tamanho) break;
            blocos.push_back({pos, n});
            // The general record is copied in at once, so that it is in place when the later calls
            // take this world to work out a bound.
            if (k == 0) std::memcpy(&w->geral, d.data() + pos, sizeof(vz::geral_));
            const std::string nome = t.nome;
            // These are the six tables a bound can be counted from, as in textolimite. Only their
            // sizes matter here, so the rows stay as resize creates them.
            if (nome == "jogadores") w->jogadores.resize(n);
            if (nome == "times") w->times.resize(n);
            if (nome == "tecnicos") w->tecnicos.resize(n);
            if (nome == "selecoes") w->selecoes.resize(n);
            if (nome == "campeonatos") w->campeonatos.resize(n);
            if (nome == "sumulas") w->sumulas.resize(n);
            pos += n * t.tamanho;
        }
        // Blocks were added one per table with no gaps, so blocos[k] belongs to tabelas[k] even
        // when the walk stopped early.
        for (size_t k = 0; k < blocos.size(); ++k) {
            const vz::TabelaSalva& t = tabelas[k];
            for (const vz::CampoSalvo& c : t.campos) {
                if (c.tipo == vz::TipoCampo::texto || c.tipo == vz::TipoCampo::reservado) continue;
                // The key is already the "TABLE FIELD" pair that the `values` line prints. The
                // entry is shared by all the files and is created even when the block has no rows;
                // such a field then prints inf and -inf.
                Visto& v = vistos[std::string(t.nome) + " " + c.nome];
                const size_t passo = vz::largura(c.tipo);
                // Bounds are resolved again for each file, because one such as times-1 depends on
                // how many rows that save has.
                const double lo = static_cast<double>(vz::valordolimite(c.minimo, *w));
                const double hi = static_cast<double>(vz::valordolimite(c.maximo, *w));
                const double lo2 = static_cast<double>(vz::valordolimite(c.outrominimo, *w));
                const double hi2 = static_cast<double>(vz::valordolimite(c.outromaximo, *w));
                for (size_t r = 0; r < blocos[k].linhas; ++r) {
                    const uint8_t* linha = d.data() + blocos[k].inicio + r * t.tamanho;
                    for (uint32_t e = 0; e < c.elementos; ++e) {
                        // Elements lie one after another, passo bytes apart: with an offset of 16
                        // and a step of 8, element 2 is read at 16 + 2 * 8 = 32 bytes into the
                        // row.
                        const double x = valor(c, linha + c.deslocamento + e * passo);
                        // Both ranges include their ends, and the second counts only when temoutra
                        // is set. A NaN fails every comparison, so it is counted as outside.
                        const bool dentro =
                            (x >= lo && x <= hi) || (c.temoutra && x >= lo2 && x <= hi2);
                        if (!dentro) {
                            // The counter keeps rising after the third printed value. As v is
                            // shared, the limit of three is per field over all the saves, not per
                            // file.
                            if (v.fora++ < 3)
                                std::printf("outside %s %s[%zu].%s[%u] %.17g\n", arquivo.c_str(),
                                            t.nome, r, c.nome, e, x);
                        }
                        // A NaN has no place in an ordering, so it is left out of the least and
                        // greatest values and shown by the " nan" at the end of the line.
                        if (std::isnan(x)) {
                            v.nan = true;
                            continue;
                        }
                        v.menor = std::min(v.menor, x);
                        v.maior = std::max(v.maior, x);
                    }
                }
            }
        }
    }
    // The map sorts its keys, so the lines come out in alphabetical order and not in the order of
    // the tables.
    for (const auto& [campo, v] : vistos)
        std::printf("values %s %.17g %.17g %ld%s\n", campo.c_str(), v.menor, v.maior, v.fora,
                    v.nan ? " nan" : "");
    // The first table has no line here, because rows are recorded only for blocks with a count in
    // front.
    for (const auto& [t, l] : linhas)
        std::printf("rows %s %zu %zu\n", t.c_str(), l.first, l.second);
    return 0;
}

}  // namespace

VZ_LAB_COMMAND("fields",
               "fields [SAVE...]   the saved records' fields and ranges; with saves, the values "
               "they hold\n"
               "  With no file: `table NAME ROW_BYTES FIXED_ROWS` and, for each field of its\n"
               "  record, `field TABLE FIELD OFFSET BYTES KIND ELEMENTS MIN MAX [MIN2 MAX2]`.\n"
               "  With saves (read without the game's checks): `values TABLE FIELD LEAST\n"
               "  GREATEST OUTSIDE`, `rows TABLE ROWS ALLOWED` (where the table comes nearest\n"
               "  its bound), and the first values outside a field's range as\n"
               "  `outside FILE TABLE[ROW].FIELD[ELEMENT] VALUE`.",
               runFields);
