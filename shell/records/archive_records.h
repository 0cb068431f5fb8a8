#pragma once
// Archive records: match reports, results, titles, champions, scorers, placings, transfers, manager moves, season rows and statistics.
//
// Placeholders of the right size: each record is replaced by its real
// fields (same size, same bytes) by the code that first needs them.
#include <cstdint>
#include <type_traits>

namespace vz {

struct sumula_ {
    uint8_t bytes[600];
};
static_assert(sizeof(sumula_) == 600 && std::is_trivially_copyable_v<sumula_>);

struct resultado_ {
    uint8_t bytes[24];
};
static_assert(sizeof(resultado_) == 24 && std::is_trivially_copyable_v<resultado_>);

struct titulo_ {
    uint8_t bytes[20];
};
static_assert(sizeof(titulo_) == 20 && std::is_trivially_copyable_v<titulo_>);

struct campeao_ {
    uint8_t bytes[28];
};
static_assert(sizeof(campeao_) == 28 && std::is_trivially_copyable_v<campeao_>);

struct artilheiro_ {
    uint8_t bytes[28];
};
static_assert(sizeof(artilheiro_) == 28 && std::is_trivially_copyable_v<artilheiro_>);

struct colocacao_ {
    uint8_t bytes[20];
};
static_assert(sizeof(colocacao_) == 20 && std::is_trivially_copyable_v<colocacao_>);

struct colocacaoestadual_ {
    uint8_t bytes[28];
};
static_assert(sizeof(colocacaoestadual_) == 28 && std::is_trivially_copyable_v<colocacaoestadual_>);

struct transferencia_ {
    uint8_t bytes[32];
};
static_assert(sizeof(transferencia_) == 32 && std::is_trivially_copyable_v<transferencia_>);

struct trocatecnico_ {
    uint8_t bytes[12];
};
static_assert(sizeof(trocatecnico_) == 12 && std::is_trivially_copyable_v<trocatecnico_>);

struct temporadajogador_ {
    uint8_t bytes[32];
};
static_assert(sizeof(temporadajogador_) == 32 && std::is_trivially_copyable_v<temporadajogador_>);

struct temporadatecnico_ {
    uint8_t bytes[32];
};
static_assert(sizeof(temporadatecnico_) == 32 && std::is_trivially_copyable_v<temporadatecnico_>);

struct estatistica_ {
    uint8_t bytes[16];
};
static_assert(sizeof(estatistica_) == 16 && std::is_trivially_copyable_v<estatistica_>);

}  // namespace vz
