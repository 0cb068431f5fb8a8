/*
 * Invents names of people, towns, clubs and stadiums by joining syllables drawn from a table kept
 * for each language style. The caller's generator supplies every random choice, so the same
 * generator state gives the same names as long as the tables, the order of the draws and the
 * acceptance tests stay as they are. The name makers for people, towns, surnames and stadiums draw
 * a candidate, test it and start again on failure, and the rejected attempts use up draws too. A
 * town has to exist before its club and stadium can be named, since both take it as an argument.
 * Lengths are counted in characters, not bytes, and a separate function reduces a finished name to
 * a plain ASCII key.
 */
#include "tools/worldgen/world_names.h"

#include <array>
#include <cctype>
#include <cstring>
#include <vector>

namespace vz::worldgen {
namespace {

using Lista = std::vector<const char*>;

// Syllables of one language style. Names are a head (capitalised) and a tail.
struct Silabas {
    // The head carries the capital and the tail follows with no separator, so any hyphen has to be
    // part of the syllable, as in the Korean tails.
    Lista nomeinicio, nomefim;               // given names
    // An empty string in the middle list means no middle part. Repeating it gives it more of the
    // indexes: in {"", "", "a", "e", "i", "o"} two of the six lead to a surname made of head and
    // tail alone.
    Lista sobreinicio, sobremeio, sobrefim;  // surnames (middle part optional)
    Lista cidadeinicio, cidadefim;           // towns
    // These two lists run in parallel: one index picks the short and the full form of the same
    // club, so an entry added, removed or moved in one needs the same change in the other.
    Lista clubecurto, clubecompleto;         // club patterns, '@' stands for the town
    // A pattern may use either mark. The text around the mark is copied as it stands, including
    // the lack of a space, so "#vallen" glues the surname to the word.
    Lista estadio;                           // stadium patterns: '@' town, '#' surname
};

// Returns a reference into a table that lives as long as the program, so callers may keep it. The
// index is not checked: `e` must be a real style and not Estilo::total.
const Silabas& silabas(Estilo e) {
    // Built once, on the first call. Rows are placed by enum value, so their order here is free,
    // but the lists inside a row are matched to the fields by position, and since all have the
    // same type a swapped pair still compiles. A style without a row would have empty lists, and
    // sobrenome and nomecidade would then loop forever, because an empty string never reaches
    // their minimum length.
    static const std::array<Silabas, size_t(Estilo::total)> tabela = [] {
        std::array<Silabas, size_t(Estilo::total)> t{};
        t[size_t(Estilo::portugues_br)] = Silabas{
            {"Ro", "Ta", "Ju", "Ga", "Di", "Le",  "Ma",  "Fa",  "Ce",  "Vi",
             "Tu", "Ni", "Ed", "Ja", "Ot", "Si",  "Cri", "Gle", "Wal", "Ar",
             "Ev", "Jo", "Ze", "Lu", "Ri", "Dja", "Wel", "Hu"},
            {"naldo", "vinho", "mir",   "dson",  "lton",  "cério",  "valdo", "nato",
             "berto", "lino",  "ciano", "rildo", "zinho", "mar",    "ríco",  "élio",
             "andro", "rião",  "dival", "quel",  "nício", "mílson", "tavo",  "bério"},
            {"Ar",  "Bra", "Cal", "Dor", "Gui", "Lan", "Mal",  "Nog", "Quin", "Sar",  "Tav",
             "Zam", "Bel", "Pal", "Ros", "Vas", "Jat", "Mour", "Cam", "Fon",  "Grac", "Lis"},
            {"", "", "a", "e", "i", "o"},
            {"aredo", "ulho", "ancio", "ides", "ares", "elo", "anha", "ombo", "ica", "uzo", "ête",
             "ival", "acre", "ouva", "imar", "ostra"},
            {"Ita",  "Ara",  "Ipi",  "Jaca", "Pira", "Tapi", "Guara", "Ibi",
             "Jura", "Mara", "Sapu", "Tabo", "Ubi",  "Cara", "Boqui", "Itaqui",
             "Anhu", "Cau",  "Mogi", "Xerê", "Tupi", "Votu"},
            {"rema", "juva", "poã", "cuí", "nema", "puva", "rité", "mbó", "quera", "tuã", "beté",
             "jiru", "riçá", "tinguá", "varé", "peri"},
            {"@ EC", "Atlético @", "@ FC", "União @", "Sport @", "Operário @", "Grêmio @",
             "Ferroviário @", "Esporte @", "Real @", "Cruzada @", "Paladino @"},
            {"Esporte Clube @", "Clube Atlético @", "@ Futebol Clube", "União Esportiva @",
             "Sport Club @", "Operário FC @", "Grêmio Esportivo @", "Ferroviário EC @",
             "Esporte Clube @", "Real Esporte @", "Cruzada FC @", "Paladino EC @"},
            {"Estádio #", "Estádio do @", "Arena @", "Estádio Vila #"}};
        // The middle parts here are consonants that part two vowels: "Ca" + "arela" has "aa" and
        // is redrawn, while "Ca" + "r" + "arela" gives "Cararela" and passes.
        t[size_t(Estilo::portugues_pt)] = Silabas{
            {"Ru", "Vas", "Tia", "Fi", "Nu", "Hen", "Lou", "Jo", "Ma", "Ar", "Ber", "Gon", "Du"},
            {"ilo", "co", "rique", "ão", "nuel", "mino", "varo", "lindo", "rcelo", "tério", "dim"},
            {"Ca", "Gou", "Mou", "Tei", "Vei", "Bar", "Lo", "Fra", "Cer", "Aze", "Pin", "Sal"},
            {"", "r", "l", "v"},
            {"eiros", "alho", "ouça", "ado", "ães", "arela", "eiga", "ulho", "ês", "ota"},
            {"Vila", "Sal", "Mon", "Fer", "Al", "Ca", "Tor", "Ova", "Pe", "Ri", "Es", "Ar"},
            {"verde", "rosa", "forte", "moura", "tela", "vedro", "zende", "gunde", "lhal", "dões"},
            {"SC @", "GD @", "CD @", "Académico @", "União @", "FC @", "Atlético @"},
            {"Sporting Clube @", "Grupo Desportivo @", "Clube Desportivo @", "Académico de @",
             "União Desportiva @", "Futebol Clube @", "Atlético Clube @"},
            {"Estádio #", "Estádio Municipal @", "Estádio do @"}};
        // Several tails begin with "ñ", "rr" or "ll" and fit only some heads, which aceitavel
        // sorts out: "Ca" + "rrales" is kept, "San" + "rrales" is redrawn because "rr" follows a
        // consonant, and "Al" + "llano" is redrawn for its three l's.
        t[size_t(Estilo::espanhol)] = Silabas{
            {"Ma", "Ri", "Se", "Fe", "Ho", "Gus", "Ig", "Ra", "Ce", "Al", "Ju", "Ve", "Lu", "Ni",
             "Ro", "Ta", "Be", "Ci"},
            {"tías", "cardo", "bastián", "lipe", "racio", "tavo", "nacio", "miro", "lestino",
             "varo", "lián", "nancio", "ciano", "canor", "dolfo", "deo", "nito", "rilo"},
            {"Al", "Ber", "Cas", "Don", "Es", "Far", "Gal", "Iba", "Lor", "Mar", "Ote", "Qui", "Ro",
             "San", "Ur", "Var", "Zu", "Che"},
            {"", "", "a", "e", "i", "o", "u"},
            {"ñez", "garra", "dero", "villa", "zuela", "ndía", "rrieta", "quiel", "llano", "tegui",
             "bazo", "cuña", "rrano", "veda"},
            {"San", "Villa", "Puer", "Mon", "Al", "Ca", "Te", "Zu", "La", "Ri", "Mar", "Que", "Pal",
             "Ol"},
            {"tozal", "bravo", "ñada", "tería", "mirón", "quillo", "rrales", "camba", "vento",
             "ñuelo", "tarra", "dulce"},
            {"Atlético @", "Deportivo @", "@ CF", "Unión @", "Racing @", "Sporting @", "Juventud @",
             "Cultural @", "Club @", "Estrella @"},
            {"Club Atlético @", "Club Deportivo @", "@ Club de Fútbol", "Unión Deportiva @",
             "Racing Club @", "Sporting Club @", "Juventud Unida @", "Cultural @", "Club Social @",
             "Estrella de @"},
            {"Estadio #", "Estadio Municipal @", "Estadio Nuevo @", "Campo de @"}};
        // Short and full club patterns differ by the closing "FC": the town "Cradbury" with index
        // 0 gives "Cradbury United" and "Cradbury United FC".
        t[size_t(Estilo::ingles)] = Silabas{
            {"Ash", "Bren", "Cal", "Dex", "El", "Gar", "Har", "Jas", "Kel", "Lan", "Mar", "Nor",
             "Ros", "Tor", "Wyn"},
            {"ton", "dan", "vin", "ley", "rick", "ford", "bert", "ric", "wen", "mond", "ston"},
            {"Black", "Crom", "Dun", "Fair", "Gold", "Hol", "Kirk", "Lock", "Pen", "Rad", "Stan",
             "Thorn", "Wick", "Ash"},
            {"", "", "er", "ing"},
            {"bridge", "wood", "shaw", "ley", "more", "ton", "worth", "dale", "ridge", "by"},
            {"Crad", "Dun", "Elm", "Fen", "Glas", "Hal", "Kes", "Lud", "Mor", "Nether", "Pel",
             "Quen", "Ros", "Stam", "Tew", "Wil"},
            {"bury", "wick", "ham", "mouth", "field", "stow", "caster", "holt", "mere", "dene"},
            {"@ United", "@ Rovers", "@ Athletic", "@ Wanderers", "@ Albion", "@ Town", "@ City",
             "@ Harriers", "@ Rangers"},
            {"@ United FC", "@ Rovers FC", "@ Athletic FC", "@ Wanderers FC", "@ Albion FC",
             "@ Town FC", "@ City FC", "@ Harriers FC", "@ Rangers FC"},
            {"@ Park", "# Road", "# Lane", "@ Ground", "The # Stadium"}};
        // The full patterns can pass the 25 characters nomeclube allows. With the 11-character
        // town "Castelvella", "Assoc. Calcio Castelvella" is exactly 25 and stays, but "Unione
        // Sportiva Castelvella" is 27, so the full name becomes "US Castelvella".
        t[size_t(Estilo::italiano)] = Silabas{
            {"Ma", "Lo", "Fa", "Ste", "Gio", "Ri", "Ale", "Da", "Ni", "Sil", "Ro", "Ten"},
            {"renzo", "bio", "fano", "vanni", "ccardo", "ssio", "niele", "colò", "vano", "mualdo",
             "dino"},
            {"Bar", "Cor", "Fal", "Gal", "Lom", "Mar", "Nar", "Pel", "Ros", "Sar", "Tor", "Ver"},
            {"", "", "a", "e", "i"},
            {"etti", "ucci", "oni", "ello", "azzi", "ino", "otti", "ardi", "esi", "aglia"},
            {"Mon", "Val", "Castel", "Roc", "San", "Bor", "Ter", "Fos", "Cam", "Pia"},
            {"tevero", "dorna", "lonia", "cavia", "verde", "gamo", "rezzo", "sano", "pino",
             "vella"},
            {"@ Calcio", "AC @", "US @", "Sporting @", "Virtus @", "Pro @", "Audace @"},
            {"@ Calcio 1911", "Assoc. Calcio @", "Unione Sportiva @", "Sporting Club @",
             "Virtus @ Calcio", "Pro @ Calcio", "Audace @ Calcio"},
            {"Stadio #", "Stadio Comunale @", "Stadio del @"}};
        // Digits, dots and hyphens in the patterns are plain text. "#-Stadion" with the surname
        // "Rothbauer" gives "Rothbauer-Stadion".
        t[size_t(Estilo::alemao)] = Silabas{
            {"Lu", "Ma", "Fa", "Jo", "Kle", "Ti", "Ste", "Hen", "Ul", "Wer", "Ben", "Rai"},
            {"kas", "rvin", "bian", "nas", "mens", "mo", "ffen", "drik", "rich", "ner", "no"},
            {"Bran", "Eck", "Fisch", "Hart", "Kamm", "Lind", "Metz", "Pfaf", "Roth", "Schei",
             "Stein", "Wald"},
            {"", "", "en", "el"},
            {"mann", "bauer", "berg", "ler", "hofer", "ner", "dorf", "wig", "inger", "rath"},
            {"Alt", "Ber", "Eich", "Fal", "Grün", "Hol", "Kalt", "Lin", "Mor", "Nie", "Ost", "Wes"},
            {"burg", "heim", "stadt", "dorf", "hausen", "feld", "bach", "au", "brück", "hagen"},
            {"FC @", "SV @", "VfB @", "TSV @", "SC @", "Union @", "SpVgg @", "Borussia @"},
            {"1. FC @", "Sportverein @", "VfB @ 1905", "TSV @ 1860", "Sportclub @", "Union @",
             "SpVgg @", "Borussia @"},
            {"@ Arena", "Stadion @", "#-Stadion", "Waldstadion @"}};
        // "Saint-Va" has 8 characters and leaves little room under the town limit of 11:
        // "Saint-Valac" fits exactly, while the tail "mont" makes 12 and causes a redraw.
        t[size_t(Estilo::frances)] = Silabas{
            {"Lu", "Ma", "Thi", "Ba", "Ré", "Clé", "Ya", "Ju", "Qu", "Flo", "Sé", "Gué"},
            {"dovic", "thieu", "baut", "ptiste", "my", "ment", "nnick", "lien", "entin", "rian",
             "verin", "naël"},
            {"Bou", "Char", "Dela", "Fou", "Gir", "Lam", "Mer", "Pou", "Rou", "Tes", "Val", "Ver"},
            {"", "", "an", "el"},
            {"ier", "eau", "ard", "ot", "in", "ault", "elle", "on", "ais", "ieux"},
            {"Mont", "Saint-Va", "Beau", "Chan", "Ros", "Ville", "Bel", "Châ", "Fon", "Lor"},
            {"ville", "court", "mont", "lac", "ières", "neuve", "fort", "tier", "gny", "vert"},
            {"AS @", "FC @", "Olympique @", "Stade @", "US @", "Racing @", "SC @"},
            {"Assoc. Sportive @", "Football Club @", "Olympique de @", "Stade @",
             "Union Sportive @", "Racing Club @", "Sporting Club @"},
            {"Stade #", "Stade Municipal @", "Parc de @"}};
        // Heads such as "Van der Ho" hold their own spaces, which count towards the surname limit
        // of 13. With its 10 characters, that head passes only with no middle part and a
        // three-letter tail, as in "Van der Holen". The empty given-name tail lets a head such as
        // "Bram" stand alone.
        t[size_t(Estilo::holandes)] = Silabas{
            {"Ja", "Da", "Ru", "Bram", "Sjo", "Wou", "Mar", "Ni", "Jor", "Stijn"},
            {"sper", "an", "ud", "", "erd", "ter", "ten", "els", "is", "ke"},
            {"Van der Ho", "De Ko", "Ver", "Van Ro", "Hoek", "Bak", "Dijk", "Wil", "Bos", "Van Du"},
            {"", "", "e", "s"},
            {"len", "stra", "sma", "kema", "ink", "ruit", "hof", "gen", "weg", "tra"},
            {"Zand", "Hoog", "Oost", "Wes", "Ber", "Lek", "Dor", "Ven", "Gel", "Hil"},
            {"voort", "dam", "hoven", "wijk", "brug", "veen", "lo", "burg", "kerk", "sum"},
            {"@ FC", "SV @", "VV @", "Sparta @", "Go Ahead @", "SC @"},
            {"@ Football Club", "Sportvereniging @", "VV @", "Sparta @", "Go Ahead @",
             "Sportclub @"},
            {"@ Stadion", "Sportpark @", "De # Arena"}};
        // Patterns with no longer form, such as "Dinamo @", are repeated in the full list so that
        // the indexes of both lists stay aligned.
        t[size_t(Estilo::eslavo)] = Silabas{
            {"Mi", "Dra", "Bo", "Ale", "Vla", "Ni", "Ste", "Ig", "Pe", "Zo", "Mar", "Lu"},
            {"roslav", "gan", "ris", "ksei", "dimir", "kola", "pan", "or", "tar", "ran", "ko",
             "bomir"},
            {"Kov", "Nov", "Pet", "Mar", "Bor", "Vuk", "Zel", "Kras", "Dub", "Sok", "Gra", "Lev"},
            {"", "", "an", "ar", "el"},
            {"ic", "ov", "enko", "ski", "cek", "ovic", "in", "ak", "uk", "iev"},
            {"Novo", "Stara", "Bel", "Kra", "Zla", "Vol", "Pol", "Dob", "Gor", "Mir"},
            {"grad", "vica", "gorod", "sk", "nik", "ovo", "mir", "dolje", "polje", "ava"},
            {"Dinamo @", "FK @", "Lokomotiv @", "Spartak @", "Torpedo @", "Metalurg @",
             "Olimpija @"},
            {"Dinamo @", "Futbol Klub @", "Lokomotiv @", "Spartak @", "Torpedo @", "Metalurg @",
             "Olimpija @"},
            {"Stadion @", "Arena @", "Stadion #"}};
        t[size_t(Estilo::nordico)] = Silabas{
            {"Ma", "Er", "Sve", "Bjø", "Ol", "Jo", "Hen", "Kri", "Ru", "Tor", "Ei", "Vi"},
            {"gnus", "ik", "in", "rn", "av", "nas", "ning", "stian", "ne", "ben", "vind", "dar"},
            {"Lund", "Berg", "Dahl", "Holm", "Strand", "Sjö", "Ek", "Fjell", "Vik", "Lind"},
            {"", "", "e", "a"},
            {"gren", "qvist", "sen", "ström", "by", "vall", "stad", "heim", "rud", "mark"},
            {"Fjor", "Sten", "Al", "Hals", "Kvi", "Lil", "Røn", "Sol", "Tro", "Var"},
            {"by", "stad", "vik", "sund", "holm", "heim", "fjord", "dal", "borg", "ness"},
            {"@ IF", "IK @", "@ BK", "FK @", "@ FF"},
            {"@ Idrottsförening", "Idrottsklubb @", "@ Bollklubb", "Fotballklubb @",
             "@ Fotbollsförening"},
            {"@ Arena", "@ Stadion", "#vallen"}};
        // The longest joins meet the surname limit exactly: "Papa" + "nd" + "opoulos" is 4 + 2 + 7
        // = 13 characters and is accepted.
        t[size_t(Estilo::grego)] =
            Silabas{{"Gi", "Dim", "Ko", "Ni", "Pa", "Sta", "Thana", "Vas", "Chri", "Ele"},
                    {"orgos", "itris", "stas", "kos", "nagiotis", "vros", "sis", "silis", "stos",
                     "ftherios"},
                    {"Papa", "Kara", "Geor", "Ath", "Mano", "Sta", "Kon", "Dra", "Lia", "Theo"},
                    {"", "", "nd", "m"},
                    {"dakis", "poulos", "idis", "opoulos", "akis", "elis", "atos", "iadis"},
                    {"Kalo", "Pyr", "Ther", "Ast", "Mel", "Lev", "Ira", "Nafp"},
                    {"nitsa", "gos", "mia", "rakio", "ada", "kada", "lion", "tissa"},
                    {"AO @", "PAE @", "Athlitiki @", "Omilos @", "Gymnastikos @"},
                    {"Athlitikos Omilos @", "PAE @", "Athlitiki @", "Omilos @", "Gymnastikos @"},
                    {"Stadio @", "Gipedo #"}};
        // "@spor" has no space after the mark, so the town "Gülkent" becomes "Gülkentspor".
        t[size_t(Estilo::turco)] = Silabas{
            {"Em", "Bu", "Ha", "Ke", "Mu", "Se", "Tol", "Vol", "Yu", "Or"},
            {"re", "rak", "kan", "rem", "rat", "lim", "ga", "kan", "suf", "han"},
            {"Yil", "Kar", "Ak", "Öz", "Çe", "Do", "Er", "Gü", "Sa", "Tun"},
            {"", "", "a", "e"},
            {"diz", "han", "soy", "türk", "lik", "gan", "dogan", "ler", "hin", "cer"},
            {"Kar", "Ak", "Deni", "Es", "Gül", "Kay", "Mal", "Sar", "Tok", "Yal"},
            {"abük", "sehir", "zli", "kent", "ova", "seri", "tepe", "yurt", "pinar", "dere"},
            {"@spor", "@ Belediye", "@ Gücü", "@ Idman Yurdu"},
            {"@spor Kulübü", "@ Belediyespor", "@ Gücü", "@ Idman Yurdu"},
            {"@ Stadyumu", "# Arena"}};
        // One-letter heads and tails are allowed: "A" + "d" gives "Ad", which just meets the
        // two-character minimum for a given name.
        t[size_t(Estilo::romeno)] =
            Silabas{{"A", "Co", "Flo", "Io", "Mi", "Ra", "Se", "Vla", "Dra", "Ti"},
                    {"drian", "stel", "rin", "nut", "hai", "du", "bastian", "d", "gos", "beriu"},
                    {"Po", "Io", "Mun", "Con", "Ste", "Dra", "Bu", "Mo", "Ne", "Ta"},
                    {"", "", "ra", "ne"},
                    {"escu", "eanu", "aru", "ache", "ila", "oiu", "ean", "ica"},
                    {"Cur", "Târ", "Fal", "Pia", "Slo", "Bis", "Vas", "Med"},
                    {"tea", "goviste", "ticeni", "trita", "bozia", "lui", "ias", "gidia"},
                    {"FC @", "CS @", "Petrolul @", "Unirea @", "Gloria @"},
                    {"Fotbal Club @", "Clubul Sportiv @", "Petrolul @", "Unirea @", "Gloria @"},
                    {"Stadionul @", "Arena #"}};
        // "bor" stands twice among the given-name tails and so owns two of the ten indexes.
        // Removing one changes the list size passed to the generator, and with it the names that
        // come out.
        t[size_t(Estilo::hungaro)] = Silabas{
            {"Ba", "Gá", "Zol", "Le", "Ti", "Dá", "Ma", "Ist", "Ri", "Pé"},
            {"lázs", "bor", "tán", "vente", "bor", "niel", "rton", "ván", "chárd", "ter"},
            {"Kis", "Nagy", "Var", "Hor", "Sza", "Tó", "Mol", "Fe", "Ba", "Ke"},
            {"", "", "e", "o"},
            {"házi", "gyi", "kas", "bó", "nár", "ter", "lóczi", "rényi", "csi", "dor"},
            {"Szé", "Ke", "Mis", "Bé", "Ti", "Hal", "Sár", "Gyo"},
            {"kesd", "csemét", "kolc", "késd", "szalök", "mas", "vár", "ma"},
            {"@ FC", "@ TE", "@ SE", "Vasas @", "@ Honvéd"},
            {"@ Football Club", "@ Torna Egylet", "@ Sport Egyesület", "Vasas @", "@ Honvéd"},
            {"@ Stadion", "# Aréna"}};
        // The one-letter town tail gives the shortest towns: "Zug" + "i" has 4 characters, the
        // minimum nomecidade accepts.
        t[size_t(Estilo::georgiano)] =
            Silabas{{"Gi", "Le", "Zu", "Da", "No", "Ta", "Va", "Ira", "Mi", "Ka"},
                    {"orgi", "vani", "rab", "viti", "dar", "maz", "kha", "kli", "heil", "khaber"},
                    {"Bera", "Kvi", "Tsi", "Lo", "Mche", "Gog", "Kha", "Ze", "Shen", "Dva"},
                    {"", "", "ta", "la"},
                    {"shvili", "dze", "ria", "ava", "uri", "ani", "elia", "ia"},
                    {"Zug", "Sam", "Tel", "Kob", "Ozur", "Gor", "Rus", "Kas"},
                    {"didi", "tredia", "avi", "uleti", "geti", "i", "tavi", "pi"},
                    {"Dinamo @", "Torpedo @", "Merani @", "@ FC"},
                    {"Dinamo @", "Torpedo @", "Merani @", "Football Club @"},
                    {"@ Arena", "Stadioni #"}};
        // Both stadium patterns use the town alone; nomeestadio still draws a surname for them.
        // The shortest surnames sit on the lower limit, such as "I" + "da" with 3 characters.
        t[size_t(Estilo::japones)] =
            Silabas{{"Hi", "Ta", "Ke", "Yu", "Ka", "Sho", "Ryo", "Dai", "Ma", "Ko"},
                    {"roto", "kumi", "nta", "ki", "zuya", "hei", "suke", "chi", "saki", "ji"},
                    {"Ya", "Mo", "Ha", "Ku", "Ta", "Shi", "Na", "Fu", "I", "Ka"},
                    {"", "", "ma", "no", "ka"},
                    {"mura", "kawa", "moto", "bashi", "zaki", "hara", "da", "sawa", "uchi", "gawa"},
                    {"Sa", "Nishi", "Kita", "Hama", "Mina", "Oka", "Tsu", "Ya", "Kuma", "Mi"},
                    {"noura", "kura", "tsuka", "mori", "gata", "yama", "shima", "zawa", "ba", "ko"},
                    {"@ FC", "FC @", "@ United", "Sporting @", "@ Stars"},
                    {"@ Football Club", "FC @", "@ United", "Sporting @", "@ Stars"},
                    {"@ Stadium", "@ Arena"}};
        // The middle and tail lists hold one empty string instead of being empty, so the surname
        // is the head alone but escolhe still calls the generator for each list. The hyphen opens
        // the given-name tail, as in "Kang Min-jun".
        t[size_t(Estilo::coreano)] = Silabas{
            {"Min", "Ji", "Seo", "Hyun", "Dong", "Sung", "Tae", "Jae", "Kyung", "Woo"},
            {"-jun", "-ho", "-woo", "-min", "-hyuk", "-soo", "-yeon", "-gyu", "-seok", "-bin"},
            {"Kang", "Jeon", "Moon", "Nam", "Ryu", "Seon", "Yoon", "Hwang", "Oh", "Baek"},
            {""},
            {""},
            {"Chang", "Dae", "Gwang", "Hae", "Jin", "Mok", "Sang", "Yeong"},
            {"won", "jeon", "ju", "san", "nam", "po", "cheon", "gu"},
            {"@ FC", "@ United", "@ Tigers", "@ Stars"},
            {"@ Football Club", "@ United FC", "@ Tigers FC", "@ Stars"},
            {"@ Stadium", "@ World Cup Park"}};
        t[size_t(Estilo::chines)] =
            Silabas{{"Wei", "Jun", "Hao", "Lei", "Peng", "Xin", "Yu", "Zhi", "Bo", "Tao"},
                    {"ming", "jie", "feng", "lin", "yang", "hui", "long", "qiang", "wen", "an"},
                    {"Zhao", "Qian", "Sun", "Zhou", "Wu", "Feng", "Chen", "Jiang", "Shen", "Han"},
                    {""},
                    {""},
                    {"Nan", "Bei", "Xi", "Dong", "Shan", "He", "Jin", "Qing"},
                    {"yuan", "zhou", "ning", "chang", "an", "tai", "hua", "shui"},
                    {"@ FC", "@ Dragons", "@ Phoenix", "@ Lions"},
                    {"@ Football Club", "@ Dragons FC", "@ Phoenix FC", "@ Lions FC"},
                    {"@ Stadium", "@ Sports Centre"}};
        // Surname heads bring their article and hyphen. The longest has 7 characters, and with a
        // one-letter middle and a four-letter tail the surname reaches 12, still under the limit
        // of 13.
        t[size_t(Estilo::arabe)] = Silabas{
            {"Kha", "Mo", "Ah", "Fa", "Ha", "Sa", "Ta", "Yu", "Ra", "Za"},
            {"lid", "hamed", "mad", "hd", "san", "mir", "riq", "suf", "shid", "yed"},
            {"Al-Hash", "Al-Kab", "Al-Mut", "El-Shaz", "Ben Sa", "Al-Rah", "El-Mad", "Al-Fay"},
            {"", "", "a", "i"},
            {"rbi", "timi", "ssi", "wari", "ldi", "mani", "zawi", "hiri"},
            {"Al-Rash", "Al-Qas", "Wad", "Dar", "Rasa", "Bira", "Sidi", "Aina"},
            {"ud", "ima", "alik", "oura", "em", "arfa", "ein", "amud"},
            {"@ SC", "@ Club", "@ FC", "Nadi @"},
            {"@ Sports Club", "@ Club", "@ Football Club", "Nadi @"},
            {"@ Stadium", "# Stadium"}};
        // Single-letter heads such as "O" and "E" rely on long tails: "O" + "lusegun" gives
        // "Olusegun".
        t[size_t(Estilo::africano)] = Silabas{
            {"Ku", "Se", "Ta", "Ba", "Mo", "O", "E", "Thu", "Ka", "Nda"},
            {"wame", "ydou", "iwo", "kary", "dou", "lusegun", "mmanuel", "lani", "bongo", "ye"},
            {"Ma", "Ok", "Ade", "Nka", "Bo", "Tshi", "Dia", "Ke", "Mwa", "So"},
            {"", "", "n", "la"},
            {"ngo", "onkwo", "bayo", "nu", "koro", "mbe", "wara", "ifo", "nza", "lele"},
            {"Ka", "Lu", "Mbo", "Tu", "Abu", "Nya", "Ki", "Za"},
            {"bwe", "nda", "nga", "lele", "ja", "mbi", "sika", "tanga"},
            {"@ FC", "@ United", "Stars of @", "@ Rangers", "AS @"},
            {"@ Football Club", "@ United FC", "Stars of @", "@ Rangers FC", "Assoc. Sportive @"},
            {"@ Stadium", "Stade #"}};
        return t;
    }();
    return tabela[size_t(e)];
}

// Takes one draw per call, with the list size as argument. An empty list gives "" without calling
// the generator, so emptying a list or filling an empty one shifts the draws that follow.
std::string escolhe(Sorteador& s, const Lista& l) {
    return l.empty() ? "" : l[size_t(s.sorteio(int(l.size())))];
}

// Replace '@' by `a` and '#' by `b`.
std::string preenche(const std::string& modelo, const std::string& a, const std::string& b) {
    std::string r;
    // A single pass over the pattern: inserted text is not scanned again, so a mark inside a name
    // would stay as it is. Going byte by byte is sound in UTF-8, where no byte of an accented
    // letter can equal '@' or '#'.
    for (char c : modelo) {
        if (c == '@')
            r += a;
        else if (c == '#')
            r += b;
        else
            r += c;
    }
    return r;
}

// Leaves out syllable joins that read badly: a letter three times in a row,
// and in the Latin styles a doubled vowel.
bool aceitavel(const std::string& r, Estilo e) {
    // Compares without regard to case, so a capital at the start counts as well. The casts are
    // needed because bytes of accented letters may be negative as char, which std::tolower does
    // not accept. Starting at 2 lets strings shorter than three bytes through.
    for (size_t i = 2; i < r.size(); ++i)
        if (std::tolower((unsigned char)r[i]) == std::tolower((unsigned char)r[i - 1]) &&
            std::tolower((unsigned char)r[i]) == std::tolower((unsigned char)r[i - 2]))
            return false;
    // French and Romanian are not in this set, so only the rule on three equal letters applies to
    // them.
    const bool latino = e == Estilo::portugues_br || e == Estilo::portugues_pt ||
                        e == Estilo::espanhol || e == Estilo::italiano;
    if (latino) {
        // Doubled vowels arise where a head or middle part meets a tail: "Cal" + "a" + "aredo"
        // would read "Calaaredo". The last entry stops joins such as "San" + "ñez".
        for (const char* d : {"aa", "ee", "ii", "oo", "uu", "n\xC3\xB1"})  // "nñ"
            if (r.find(d) != std::string::npos) return false;
        // "rr" only between vowels.
        for (size_t i = 1; i + 1 < r.size(); ++i)
            if (r[i] == 'r' && r[i + 1] == 'r' && !std::strchr("aeiouAEIOU", r[i - 1]))
                return false;
    }
    return true;
}

}  // namespace

int comprimento(const std::string& utf8) {
    int n = 0;
    // Bytes of the form 10xxxxxx continue a character already counted, so only the first byte of
    // each character adds one: "ão" takes three bytes and gives 2.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Builds a key of lowercase letters, digits and single underscores, with none at either end.
// Expects valid UTF-8. Different names can share a key, since "Gül" and "Gul" both give "gul", and
// the key is empty when no character survives.
std::string chaveascii(const std::string& utf8) {
    // Fold the accented letters of Windows-1252 that the syllables use.
    static const struct {
        const char* de;
        char para;
    } dobras[] = {{"á", 'a'}, {"à", 'a'}, {"â", 'a'}, {"ã", 'a'}, {"ä", 'a'}, {"é", 'e'},
                  {"ê", 'e'}, {"è", 'e'}, {"í", 'i'}, {"ó", 'o'}, {"ô", 'o'}, {"õ", 'o'},
                  {"ö", 'o'}, {"ø", 'o'}, {"ú", 'u'}, {"ü", 'u'}, {"ç", 'c'}, {"ñ", 'n'},
                  {"Á", 'a'}, {"É", 'e'}, {"Ö", 'o'}, {"Ü", 'u'}, {"Ç", 'c'}, {"Š", 's'},
                  {"š", 's'}, {"Ž", 'z'}, {"ž", 'z'}};
    std::string r;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = utf8[i];
        if (c < 0x80) {
            if (c >= 'A' && c <= 'Z')
                r += char(c - 'A' + 'a');
            else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
                r += char(c);
            else if (c == ' ' || c == '-' || c == '.') {
                // A run of separators leaves one underscore and leading ones leave none: in "1. FC
                // Altburg" the dot writes '_' and the space after it adds nothing, giving
                // "1_fc_altburg". Other ASCII punctuation is dropped.
                if (!r.empty() && r.back() != '_') r += '_';
            }
            ++i;
            continue;
        }
        // The first byte tells how many bytes the character takes, so the whole character can be
        // compared with the table and then skipped. One that is not in the table adds nothing to
        // the key.
        size_t n = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
        std::string letra = utf8.substr(i, n);
        for (const auto& d : dobras)
            if (letra == d.de) {
                r += d.para;
                break;
            }
        i += n;
    }
    while (!r.empty() && r.back() == '_') r.pop_back();
    return r;
}

// Accepts surnames of 3 to 13 characters and redraws all three parts on failure. nomepessoa and
// nomeestadio rely on these bounds.
std::string sobrenome(Sorteador& s, Estilo e) {
    const Silabas& t = silabas(e);
    for (;;) {
        // One draw per statement: the order of the draws is part of the world.
        const std::string fim = escolhe(s, t.sobrefim);
        const std::string meio = escolhe(s, t.sobremeio);
        const std::string r = escolhe(s, t.sobreinicio) + meio + fim;
        // Korean and Chinese surnames are one syllable; the others need some body.
        if (comprimento(r) >= 3 && comprimento(r) <= 13 && aceitavel(r, e)) return r;
    }
}

// `maximo` limits the whole name in characters, space included. A surname has at least 3 and a
// given name at least 2, so a limit under 6 can never be met and the loop would not end. A name
// that is too long is dropped whole, and both parts are drawn again.
std::string nomepessoa(Sorteador& s, Estilo e, int maximo) {
    const Silabas& t = silabas(e);
    for (;;) {
        // The tail is drawn in its own statement because C++ does not fix which operand of + is
        // evaluated first; two draws in one expression could swap between compilers and change the
        // names.
        const std::string fim = escolhe(s, t.nomefim);
        const std::string dado = escolhe(s, t.nomeinicio) + fim;
        const std::string sobre = sobrenome(s, e);
        const std::string r =
            (e == Estilo::coreano || e == Estilo::chines) ? sobre + " " + dado : dado + " " + sobre;
        // Only the given name is tested for bad joins here, as sobrenome has already tested the
        // surname.
        if (comprimento(r) <= maximo && comprimento(dado) >= 2 && aceitavel(dado, e)) return r;
    }
}

// Gives towns of 4 to 11 characters; the upper bound is what keeps the club and stadium patterns
// within their own limits. "Itaqui" + "tinguá" has 12 and is redrawn.
std::string nomecidade(Sorteador& s, Estilo e) {
    const Silabas& t = silabas(e);
    for (;;) {
        const std::string fim = escolhe(s, t.cidadefim);
        const std::string r = escolhe(s, t.cidadeinicio) + fim;
        int n = comprimento(r);
        if (n >= 4 && n <= 11 && aceitavel(r, e)) return r;
    }
}

// Makes one draw and never retries: a name that is too long is replaced by a shorter one. `curto`
// and `completo` are overwritten, so neither may be the same string as `cidade`, which is read
// again afterwards.
void nomeclube(Sorteador& s, Estilo e, const std::string& cidade, std::string& curto,
               std::string& completo) {
    const Silabas& t = silabas(e);
    size_t k = size_t(s.sorteio(int(t.clubecurto.size())));
    curto = preenche(t.clubecurto[k], cidade, "");
    // The size check covers a full list shorter than the short one; the short name then serves as
    // both.
    completo = k < t.clubecompleto.size() ? preenche(t.clubecompleto[k], cidade, "") : curto;
    // Example: "Ferroviário EC Guaratinguá" has 26 characters, so the full name becomes
    // "Ferroviário Guaratinguá" with 23.
    if (comprimento(completo) > 25) completo = curto;
    // Towns from nomecidade do not get here: the longest short patterns add 12 characters, which
    // makes 23 with a town of 11. The test matters for longer towns from elsewhere.
    if (comprimento(curto) > 25) curto = cidade;
}

// The town must leave room for the pattern within 30 characters. The longest patterns, such as
// "Estádio Municipal @", add 18 and reach 29 with an 11-character town. A town too long for every
// pattern of a style without '#' would keep the loop running forever.
std::string nomeestadio(Sorteador& s, Estilo e, const std::string& cidade) {
    const Silabas& t = silabas(e);
    for (;;) {
        // The surname is drawn before the pattern is known, so it uses up draws even when the
        // chosen pattern has no '#'.
        const std::string sobre = sobrenome(s, e);
        const std::string r = preenche(escolhe(s, t.estadio), cidade, sobre);
        if (comprimento(r) <= 30) return r;
    }
}

}  // namespace vz::worldgen
