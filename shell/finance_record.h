#pragma once
// financa_: a club's season accounts, a row of the World's `financas`.
// Saved with the career byte for byte: the layout has no implicit padding, and the
// asserts below pin its size and every offset.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vz {

// A club's season accounts in whole money units (table `financas`, same
// index as `times`). 56 bytes. The season rollover clears every field
// except the bank debt `divida`.
struct financa_ {
    int32_t reservado1;  // 0: cleared with the row
    int32_t folha;       // 4: weekly wage bill
    int32_t salarios;    // 8: wages paid this season
    int32_t reservado2;  // 12: cleared with the row
    int32_t ingressos;   // 16: ticket income
    int32_t estadio;     // 20: stadium spending
    int32_t vendas;      // 24: player sales
    int32_t compras;     // 28: player purchases
    int32_t divida;      // 32: bank debt
    int32_t premios;     // 36: prize money
    int32_t juros;       // 40: last weekly interest
    int32_t patrocinio;  // 44: sponsorship
    int32_t diversos;    // 48: miscellaneous
    int32_t multas;      // 52: contract termination fines
};
static_assert(std::is_trivially_copyable_v<financa_> && std::is_standard_layout_v<financa_>);
static_assert(sizeof(financa_) == 56);
static_assert(offsetof(financa_, reservado1) == 0);
static_assert(offsetof(financa_, folha) == 4);
static_assert(offsetof(financa_, salarios) == 8);
static_assert(offsetof(financa_, reservado2) == 12);
static_assert(offsetof(financa_, ingressos) == 16);
static_assert(offsetof(financa_, estadio) == 20);
static_assert(offsetof(financa_, vendas) == 24);
static_assert(offsetof(financa_, compras) == 28);
static_assert(offsetof(financa_, divida) == 32);
static_assert(offsetof(financa_, premios) == 36);
static_assert(offsetof(financa_, juros) == 40);
static_assert(offsetof(financa_, patrocinio) == 44);
static_assert(offsetof(financa_, diversos) == 48);
static_assert(offsetof(financa_, multas) == 52);

}  // namespace vz
