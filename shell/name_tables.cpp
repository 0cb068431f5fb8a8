/*
 * Holds constant lookup tables: display words for players, tactics, states and countries, plus the
 * numeric codes of formations and tournament hosts. There is no logic here; an entry's meaning
 * lies in its index, and several tables are parallel, so the same index or row must mean the same
 * thing in each of them. Other tables store row numbers of the country list, and the stadium list
 * is cut into blocks that follow the World Cup hosts. Reordering or inserting an entry therefore
 * has to be carried through to the related tables. An initialiser too many fails to compile, but
 * one too few is accepted and leaves the last entry value-initialised.
 */
#include "shell/name_tables.h"

namespace vz {

// The index is the position group, 0 for the goalkeeper up to 4 for the attacker. The rows of
// `apelidos` and `funcoes` follow this same order, and the letters in `siglasposicao` are the
// initials of these words, so a change of order here has to be made there as well.
const std::array<Nome, 5> posicoes = {"Goleiro", "Lateral", "Zagueiro", "Meio Campo", "Atacante"};

// The entries rise in reach from a town (0) to the world (5), so a larger index means a wider
// reputation. A new level put in the middle would renumber those above it.
const std::array<Nome, 6> reputacoes = {"Municipal", "Estadual",    "Regional",
                                        "Nacional",  "Continental", "Mundial"};

// Two lists share this table: styles of play at 0 to 4 and degrees of hardness at 6 to 8, with a
// blank entry at 5 between them. The blank has to keep its place, since without it "Leve" would
// move from 6 to 5 and the two after it would shift too.
const std::array<Nome, 9> taticas = {
    "Jogo equilibrado", "Ataque total", "Contra-ataque", "Pelo meio", "Pelas laterais", "", "Leve",
    "Pesada",           "Muito Pesada"};

// Names repeat, so a formation is identified by its index and not by its text: 3, 4 and 5 all read
// "4-4-2", and 6 and 7 both read "4-3-3". What tells them apart is the row of the same index in
// `formacoescodigos`.
const std::array<Nome, 10> formacoes = {"5-4-1", "5-3-2", "4-5-1", "4-4-2", "4-4-2",
                                        "4-4-2", "4-3-3", "4-3-3", "3-5-2", "3-4-3"};

// Row i lists the eleven position codes of `formacoes[i]`, without repeats in a row and with the
// goalkeeper's code 1 first. Read through `siglasposicao`, a row must add up to its name. Row 0
// has 2, 9, 6, 4 and 8 in defence (two L, three Z), 11, 13, 14 and 16 in midfield and 20 in
// attack, which is 5-4-1. The order inside a row is not by line throughout: in rows 2, 8 and 9 the
// midfield codes 10 and 17 stand last, after the defenders. Rows 3 and 5 share the attackers 22
// and 24 and differ in midfield, 11 and 13 against 12 and 15.
const std::array<std::array<int, 11>, 10> formacoescodigos = {{
    {1, 20, 11, 13, 14, 16, 2, 9, 6, 4, 8},
    {1, 22, 24, 12, 14, 16, 2, 9, 6, 4, 8},
    {1, 23, 11, 13, 15, 2, 9, 6, 8, 10, 17},
    {1, 22, 24, 11, 13, 14, 16, 2, 9, 6, 8},
    {1, 19, 21, 11, 12, 13, 15, 2, 9, 6, 8},
    {1, 22, 24, 12, 14, 15, 16, 2, 9, 6, 8},
    {1, 22, 23, 24, 12, 14, 16, 2, 9, 6, 8},
    {1, 19, 20, 21, 11, 13, 15, 2, 9, 6, 8},
    {1, 22, 24, 11, 13, 15, 4, 6, 8, 10, 17},
    {1, 18, 25, 23, 11, 13, 4, 6, 8, 10, 17},
}};

// Maps a position code from 1 to 25 to its letter; codes count from 1, so 0 is no position. The
// two L codes, 2 and 9, lie on either side of the Z block, so a side player cannot be found with a
// single range test, while Z (3 to 8), M (10 to 17) and A (18 to 25) are unbroken. Moving a
// boundary changes what the rows of `formacoescodigos` add up to: if 17 became an A, row 2 would
// no longer be 4-5-1.
const IndexedArray<Nome, 1, 25> siglasposicao = {{
    "G",                                     // 1
    "L",                                     // 2
    "Z", "Z", "Z", "Z", "Z", "Z",            // 3..8
    "L",                                     // 9
    "M", "M", "M", "M", "M", "M", "M", "M",  // 10..17
    "A", "A", "A", "A", "A", "A", "A", "A",  // 18..25
}};

// Each value fits in 24 bits and leaves the top byte zero. The table does not say which end is
// which channel, so keep to the byte order of the code that reads it: 0xFFFFFF and 0xC0DCC0 are
// the same both ways round, the other three are not.
const std::array<uint32_t, 5> coreszona = {0xFFFFFF, 0xFF9E3E, 0x68E9FB, 0xC0DCC0, 0x6F6FFF};

// Sorted by abbreviation, and this order sets the state index for the two tables below: 0 is AC,
// 18 is RJ and 25 is SP. It differs from the order of the full names, as MS (11) comes before MT
// (12) although "Mato Grosso" would sort first.
const std::array<Nome, 27> siglasestados = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                            "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                            "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

// Parallel to `siglasestados`: index 18 is RJ and gives "Carioca", index 7 is ES and gives
// "Capixaba". Many of these words cannot be built from the state's name, so they are kept as a
// list and must be edited at the matching index.
const std::array<Nome, 27> adjetivosestados = {
    "Acreano",       "Alagoano", "Amazonense",  "Amapaense",    "Baiano",    "Cearense",
    "Brasiliense",   "Capixaba", "Goiano",      "Maranhense",   "Mineiro",   "Sul-matogrossense",
    "Matogrossense", "Paraense", "Paraibano",   "Pernambucano", "Piauiense", "Paranaense",
    "Carioca",       "Potiguar", "Rondonense",  "Roraimense",   "Gaúcho",    "Catarinense",
    "Sergipano",     "Paulista", "Tocantinense"};

// Parallel to the two tables above, so index 11 is MS, "Sul-matogrossense" and "Mato Grosso Sul".
// The line breaks differ from table to table (four names a line here, six or nine above), so count
// entries and not lines when matching them.
const std::array<Nome, 27> nomesestados = {
    "Acre",        "Alagoas",   "Amazonas",         "Amapá",
    "Bahia",       "Ceará",     "Distrito Federal", "Espírito Santos",
    "Goiás",       "Maranhão",  "Minas Gerais",     "Mato Grosso Sul",
    "Mato Grosso", "Pará",      "Paraíba",          "Pernambuco",
    "Piauí",       "Paraná",    "Rio de Janeiro",   "Rio Grande Norte",
    "Rondonia",    "Roraima",   "Rio Grande Sul",   "Santa Catarina",
    "Sergipe",     "São Paulo", "Tocantins"};

// The numbers are rows of `nomespaises`, counted from 0: 11 is Argentina, 29 Brasil, 42 Chile, 195
// Uruguai, 150 Paraguai, 26 Bolivia and 46 Colômbia. A country inserted into that list shifts all
// rows after it, and these numbers would then point at the neighbours without any compile error.
const std::array<int, 7> sedescopaamerica = {11, 29, 42, 195, 150, 26, 46};
// Rows of `nomespaises` again: Polônia, França, Turquia, Alemanha, Espanha, Ucrânia and Itália.
// That list is not in strict alphabetical order (Montenegro stands at 105, between Itália at 104
// and Jamaica at 106), so sorting it would break these numbers as well.
const std::array<int, 7> sedeseurocopa = {152, 72, 192, 3, 65, 193, 104};
// Rows of `nomespaises`: Brasil, Rússia, Catar, Espanha, Argentina, Itália, México, Inglaterra,
// Portugal, Japão and Alemanha. The place in this list matters too, since it selects the block of
// eight names in `estadiosmundial`; a host moved, added or removed here needs the same done to its
// block.
const std::array<int, 11> sedesmundial = {29, 162, 39, 65, 11, 104, 131, 97, 154, 107, 3};

// Eleven blocks of eight, one for each entry of `sedesmundial` and in its order; the number at the
// end of each second line is the block. Name j (0 to 7) of host k stands at 8 * k + j: Portugal is
// host 8, so its names run from 64 ("Lisboa") to 71 ("Viseu"). Each block has to keep exactly
// eight names, or all later hosts are read out of step. A name does not identify an entry, because
// "Doha" stands at both 16 and 23.
const std::array<Nome, 88> estadiosmundial = {
    "Maracanã",     "Itaquerão",      "Mineirão",       "Arena da Baixada",
    "Fonte Nova",   "Beira-Rio",      "Arena Amazônia", "Verdão",  // 0
    "Moscou",       "São Petesburgo", "Kazan",          "Kaliningrad",
    "Yaroslavl",    "Samara",         "Volgograd",      "Yekaterinburg",  // 1
    "Doha",         "Lusail",         "Al Khor",        "Al Wakrah",
    "Umm Salal",    "Madinat",        "Al Rayyan",      "Doha",  // 2
    "Madrid",       "Sevilha",        "Valencia",       "Vigo",
    "Málaga",       "Valladolid",     "Barcelona",      "Gijón",  // 3
    "Buenos Aires", "Córdoba",        "Mar del Plata",  "Mendoza",
    "Rosário",      "La Plata",       "Santa Fé",       "Almagro",  // 4
    "Roma",         "Milão",          "Turim",          "Bologna",
    "Cagliari",     "Gênoa",          "Florença",       "Udine",  // 5
    "Cid. México",  "Guadalajara",    "Monterrey",      "Laguna",
    "Puebla",       "León",           "Irapuato",       "Queretaro",  // 6
    "Londres",      "Liverpool",      "Manchester",     "Notthingam",
    "Leeds",        "Coventry",       "Sheffield",      "Bristol",  // 7
    "Lisboa",       "Porto",          "Coimbra",        "Setúbal",
    "Aveiro",       "Faro",           "Braga",          "Viseu",  // 8
    "Yokohama",     "Osaka",          "Kobe",           "Oita",
    "Tóquio",       "Shizuoka",       "Niigata",        "Sapporo",  // 9
    "Berlim",       "Munique",        "Hamburgo",       "Dortmund",
    "Frankfurt",    "Hannover",       "Leipzig",        "Nuremberg",  // 10
};

// Note the trailing blank of "Bahrain ".
const std::array<Nome, kNumPaises> nomespaises = {"Afeganistão",
                                                  "Africa do Sul",
                                                  "Albânia",
                                                  "Alemanha",
                                                  "Andorra",
                                                  "Angola",
                                                  "Anguilla",
                                                  "Antigua",
                                                  "Antilhas Holandesas",
                                                  "Arábia Saudita",
                                                  "Argélia",
                                                  "Argentina",
                                                  "Armenia",
                                                  "Aruba",
                                                  "Austrália",
                                                  "Áustria",
                                                  "Azerbaidjão",
                                                  "Bahamas",
                                                  "Bahrain ",
                                                  "Bangladesch",
                                                  "Barbados",
                                                  "Bélgica",
                                                  "Belize",
                                                  "Benin",
                                                  "Bermudas",
                                                  "Bielo Russia",
                                                  "Bolivia",
                                                  "Bosnia",
                                                  "Botsuana",
                                                  "Brasil",
                                                  "Brunei",
                                                  "Bulgaria",
                                                  "Burkina Faso",
                                                  "Burundi",
                                                  "Butão",
                                                  "Cabo Verde",
                                                  "Camarões",
                                                  "Camboja",
                                                  "Canadá",
                                                  "Catar",
                                                  "Cazaquistão",
                                                  "Chade",
                                                  "Chile",
                                                  "China",
                                                  "Chipre",
                                                  "Cingapura",
                                                  "Colômbia",
                                                  "Congo",
                                                  "Coréia do Norte",
                                                  "Coréia do Sul",
                                                  "Costa do Marfim",
                                                  "Costa Rica",
                                                  "Croácia",
                                                  "Cuba",
                                                  "Dinamarca",
                                                  "Djibuti",
                                                  "Dominica",
                                                  "Egito",
                                                  "El Salvador",
                                                  "Emirados Árabes",
                                                  "Equador",
                                                  "Eritréia",
                                                  "Escócia",
                                                  "Eslováquia",
                                                  "Eslovênia",
                                                  "Espanha",
                                                  "Estonia",
                                                  "Etiópia",
                                                  "EUA",
                                                  "Fiji",
                                                  "Finlândia",
                                                  "Filipinas",
                                                  "França",
                                                  "Gabão",
                                                  "Gâmbia",
                                                  "Gana",
                                                  "Georgia",
                                                  "Granada",
                                                  "Grécia",
                                                  "Guatemala",
                                                  "Guiana",
                                                  "Guiné",
                                                  "Guiné-Bissau",
                                                  "Guiné Equatorial",
                                                  "Haiti",
                                                  "Holanda",
                                                  "Honduras",
                                                  "Hong Kong",
                                                  "Hungria",
                                                  "Iêmen",
                                                  "Ilhas Cayman",
                                                  "Ilhas Cook",
                                                  "Ilhas Faroe",
                                                  "Ilhas Salomão",
                                                  "Ilhas Virgens Britânicas",
                                                  "Índia",
                                                  "Indonésia",
                                                  "Inglaterra",
                                                  "Irã",
                                                  "Iraque",
                                                  "Irlanda",
                                                  "Irlanda do Norte",
                                                  "Islândia",
                                                  "Israel",
                                                  "Itália",
                                                  "Montenegro",
                                                  "Jamaica",
                                                  "Japão",
                                                  "Jordânia",
                                                  "Kênia",
                                                  "Kosovo",
                                                  "Kwait",
                                                  "Laos",
                                                  "Lesoto",
                                                  "Letônia",
                                                  "Libano",
                                                  "Líbia",
                                                  "Libéria",
                                                  "Liechenstein",
                                                  "Lituânia",
                                                  "Luxemburgo",
                                                  "Macau",
                                                  "Macedônia",
                                                  "Madagascar",
                                                  "Malásia",
                                                  "Malawi",
                                                  "Maldivas",
                                                  "Mali",
                                                  "Malta",
                                                  "Marrocos",
                                                  "Mauritânia",
                                                  "México",
                                                  "Mianmar",
                                                  "Moçambique",
                                                  "Moldávia",
                                                  "Mônaco",
                                                  "Mongolia",
                                                  "Namíbia",
                                                  "Nepal",
                                                  "Nicaragua",
                                                  "Níger",
                                                  "Nigéria",
                                                  "Noruega",
                                                  "Nova Zelândia",
                                                  "Omã",
                                                  "País de Gales",
                                                  "Palestina",
                                                  "Panamá",
                                                  "Papua Nova Guiné",
                                                  "Paquistão",
                                                  "Paraguai",
                                                  "Peru",
                                                  "Polônia",
                                                  "Porto Rico",
                                                  "Portugal",
                                                  "Quirquistão",
                                                  "Rep. Centro-Africana",
                                                  "Rep. Dem. Congo",
                                                  "Rep. Dominicana",
                                                  "Rep. Tcheca",
                                                  "Romênia",
                                                  "Ruanda",
                                                  "Rússia",
                                                  "Samoa",
                                                  "San Marino",
                                                  "Santa Lúcia",
                                                  "São Cristovão e Neves",
                                                  "São Tomé e Príncipe",
                                                  "São Vicente e Granadinas",
                                                  "Senegal",
                                                  "Serra Leoa",
                                                  "Sérvia",
                                                  "Seychelles",
                                                  "Singapura",
                                                  "Síria",
                                                  "Somália",
                                                  "Sri Lanka",
                                                  "Suazilândia",
                                                  "Sudão",
                                                  "Suécia",
                                                  "Suiça",
                                                  "Suriname",
                                                  "Tadjquistão",
                                                  "Tailândia",
                                                  "Taiti",
                                                  "Taiwan",
                                                  "Tânzania",
                                                  "Togo",
                                                  "Tonga",
                                                  "Trinidad e Tobago",
                                                  "Tunísia",
                                                  "Turcomenistão",
                                                  "Turquia",
                                                  "Ucrânia",
                                                  "Uganda",
                                                  "Uruguai",
                                                  "Uzbesquistão",
                                                  "Vanuatu",
                                                  "Venezuela",
                                                  "Vietnã",
                                                  "Zâmbia",
                                                  "Zimbabue",
                                                  "Personalizado"};

// The row is the position group of `posicoes` and the column the nickname within it. The rows have
// 3, 3, 4, 5 and 4 real names; "n/a" fills them up to five columns and the sixth is blank in each
// row. A column means nothing without its row: "Seguro" is column 2 for goalkeepers but column 3
// for centre-backs.
const std::array<std::array<Nome, 6>, 5> apelidos = {{
    {"Elástico", "Muralha", "Seguro", "n/a", "n/a", ""},
    {"Cruzador", "Marcador", "Velocista", "n/a", "n/a", ""},
    {"Fair Play", "Indisciplinado", "Sarrafeiro", "Seguro", "n/a", ""},
    {"Chutador", "Habilidoso", "Lançador", "Organizador", "Parrudo", ""},
    {"Chutador", "Habilidoso", "Matador", "Pesadão", "n/a", ""},
}};

// Rows follow `posicoes` as in `apelidos`, but with five columns, the last one blank. The
// goalkeeper's row repeats "Normal" in its first four columns, while the other rows have three
// roles and then "n/a". Texts repeat within and across rows ("Normal" is at columns 0 and 2 for
// centre-backs, "Ofensivo" at column 1 for both full-backs and midfielders), so a role is kept
// apart by its row and column, not by its word.
const std::array<std::array<Nome, 5>, 5> funcoes = {{
    {"Normal", "Normal", "Normal", "Normal", ""},
    {"Defensivo", "Ofensivo", "Ala", "n/a", ""},
    {"Normal", "Líbero", "Normal", "n/a", ""},
    {"Volante", "Ofensivo", "Ala", "n/a", ""},
    {"Recuado", "Pelo meio", "Pela ponta", "n/a", ""},
}};

// Two runs, each in alphabetical order: the goalkeeping skills at 0 to 3 and the others from
// "Armação" at 4 to "Velocidade" at 13. A new skill sorted into the first run would move the start
// of the second away from 4.
const std::array<Nome, 14> caracteristicas = {
    "Colocação", "Def. penalti", "Reflexo",     "Saída gol", "Armação",
    "Cabeceio",  "Cruzamento",   "Desarme",     "Drible",    "Finalização",
    "Marcação",  "Passe",        "Resistência", "Velocidade"};

// Parallel to `caracteristicas`, index by index: 3 is "Saída gol" and "Sai", 9 is "Finalização"
// and "Fin". The short forms are stored and not cut from the long ones, since "Saída" has an
// accent in its third letter that "Sai" drops, and in UTF-8 that letter takes two bytes, so a cut
// after three bytes would split it.
const std::array<Nome, 14> caracteristicasabrev = {"Col", "Def", "Ref", "Sai", "Arm", "Cab", "Cru",
                                                   "Des", "Dri", "Fin", "Mar", "Pas", "Res", "Vel"};

}  // namespace vz
