/*
 * Keeps the fixed data a new game starts from, and copies part of it into a World. The tables are
 * constants found by position: referees, ticket prices, two lists of cities, message bodies,
 * message subjects and sounds. `iniciaestado` is the entry point: it works on the World's random
 * generator, clears two fields and then calls `carregaarbitros`, which copies the referee table
 * into the World. The other tables are not copied here, so their order and length are what their
 * readers depend on.
 */
#include "shell/start_tables.h"

#include "shell/referee_record.h"
#include "shell/ticket_prices_record.h"
#include "shell/world.h"

namespace vz {

// The first 25 rows end in 29 and the last 17 in 1, which `carregaarbitros` stores as `origem`;
// the two numbers before it lie in 3..5 and 2..5. The order of the rows matters, because row k
// becomes referee k + 1 in the World. A row inserted in the middle therefore renumbers all the
// referees after it. The length 42 is repeated as the loop bound in `carregaarbitros`, and the two
// must change together.
const std::array<ArbitroConst, 42> kArbitros = {{
    {"Abelardo Quintela", 3, 3, 29}, {"Benedito Farias", 3, 3, 29},
    {"Cláudio Amaral", 3, 4, 29},    {"Diógenes Prates", 3, 5, 29},
    {"Edson Lacerda", 4, 4, 29},     {"Fabrício Tavares", 5, 2, 29},
    {"Gilmar Rezende", 5, 4, 29},    {"Horácio Bastos", 5, 5, 29},
    {"Ivo Salgueiro", 4, 3, 29},     {"Jânio Correia", 5, 3, 29},
    {"Leandro Mourão", 3, 3, 29},    {"Márcio Teixeira", 3, 5, 29},
    {"Nivaldo Ramos", 3, 5, 29},     {"Otávio Brandão", 3, 5, 29},
    {"Paulo Siqueira", 3, 2, 29},    {"Quirino Matos", 3, 4, 29},
    {"Reinaldo Fontes", 4, 4, 29},   {"Sérgio Vasconcelos", 5, 4, 29},
    {"Túlio Medeiros", 3, 3, 29},    {"Ubiratan Leal", 5, 3, 29},
    {"Valdir Peixoto", 5, 5, 29},    {"Wagner Coutinho", 3, 5, 29},
    {"Xisto Barreto", 3, 2, 29},     {"Zacarias Pimentel", 5, 4, 29},
    {"Arlindo Nogueira", 4, 4, 29},  {"Anders Holmqvist", 5, 4, 1},
    {"Bruno Castellani", 4, 2, 1},   {"Carlos Echeverría", 5, 3, 1},
    {"Dirk van Loon", 5, 3, 1},      {"Emil Kowalczyk", 5, 3, 1},
    {"Fergus McAllister", 5, 5, 1},  {"Gérard Duplessis", 4, 5, 1},
    {"Hans Obermeier", 5, 4, 1},     {"Ignacio Ferreyra", 5, 4, 1},
    {"János Kertész", 5, 3, 1},      {"Kenji Morisaki", 4, 4, 1},
    {"Luís Carvalhal", 5, 4, 1},     {"Mikhail Orlov", 4, 4, 1},
    {"Nuno Valadares", 4, 5, 1},     {"Oscar Lindqvist", 4, 5, 1},
    {"Pablo Arriagada", 4, 5, 1},    {"Rüdiger Stahl", 4, 2, 1},
}};

// Five rows of four prices, each row rising from left to right. The second row is the dearest in
// every column (10, 15, 25, 80), while the first and the last differ only in their fourth price,
// 25 against 30. The values are matched to the record purely by position: the outer braces open
// the record and its array of rows, the inner pairs one row and its own array, so a row moved here
// changes which prices an index gives.
const precoingresso_ kPrecoingresso = {{
    {{3, 12, 15, 25}},
    {{10, 15, 25, 80}},
    {{7, 13, 20, 70}},
    {{5, 12, 17, 40}},
    {{3, 12, 15, 30}},
}};

// The 28 names are seven countries of four cities each, one country after another, though the
// lines of the source do not break at the groups. Group k starts at index 4 * k: group 4 starts at
// 16 with "Assunción" and ends at 19 with "Lambare". Adding or removing one city would shift all
// later groups. Take care with the commas: without the one after "Cali" the compiler joins two
// literals into "CaliMedellin", and the array still compiles, with its last name empty.
const std::array<std::string_view, 28> cidadescopaamerica = {
    "Buenos Aires",   "Córdoba",        "Mar del Plata",   "Rosário",     "São Paulo",
    "Rio de Janeiro", "Belo Horizonte", "Porto Alegre",    "Santiago",    "Vinã del Mar",
    "Valparaíso",     "Concepción",     "Montevidéu",      "Salto",       "Las Piedras",
    "Maldonado",      "Assunción",      "Ciudad del Este", "San Lorenzo", "Lambare",
    "La Paz",         "Santa Cruz",     "Sucre",           "Potosí",      "Bogotá",
    "Cali",           "Medellin",       "Barranquilla"};

// Laid out like the list above, seven countries with four consecutive cities each, so index / 4
// gives the country and index % 4 the city within it. Index 22, for example, is group 5, city 2:
// "Lviv", in the group that starts with "Kiev" at 20. The views point at string literals, which
// live as long as the program, so a copied view stays valid.
const std::array<std::string_view, 28> cidadeseurocopa = {
    "Varsóvia",  "Poznán",    "Gdansk",   "Wroclaw", "Paris",     "Marseille", "Lyon",
    "Bordeaux",  "Ancara",    "Istambul", "Esmirna", "Bursa",     "Berlim",    "Munique",
    "Nuremberg", "Frankfurt", "Madrid",   "Sevilha", "Barcelona", "Gijón",     "Kiev",
    "Carcóvia",  "Lviv",      "Donestk",  "Roma",    "Milão",     "Nápoles",   "Turim"};

// Bodies 34, 55 and 68 end with a blank.
const std::array<std::string_view, 74> textosmensagens = {
    "Seja bem vind@ ao nosso clube. Estamos em busca de uma grande campanha, não "
    "aceitaremos uma má gestão financeira. Boa sorte!",  // 0
    "O jogador simplesmente cuspiu na cara do árbitro. 10 jogos de suspensão até que "
    "foi uma pena leve.",  // 1
    "Ele foi punido com 10 jogos por ofensas morais ao árbitro. Essa pena foi bem "
    "pesada.",  // 2
    "O STJD puniu o jogador por um carrinho desleal por trás, 5 jogos foi uma pena "
    "dura demais.",  // 3
    "O jogador pegou uma suspensão de 5 jogos por ter agredido intencionalmente o "
    "adversário.",  // 4
    "O jogador deu uma cotovelada no adversário. Nós da diretoria achamos que 5 jogos "
    "foi uma pena execessiva.",  // 5
    "O jogador foi punido por ter dado um carrinho desleal por trás, pegou 3 jogos de "
    "suspensão.",  // 6
    "O jogador pegou uma suspensão de 3 jogos por ter dado uma cotovelada no "
    "adversário.",  // 7
    "O jogador parou violentamente uma jogada de gol do adversário, pegou 3 jogos de "
    "suspensão. Nós achamos que ele não merecia estes 3 jogos! Estão de marcação com "
    "nosso time.",  // 8
    "O jogador deu um soco na cara do zagueiro adversário, 3 jogos até que foi uma "
    "pena leve.",  // 9
    "Pegou 3 jogos ao dividir violentamente a bola com o goleiro, que quase quebra a "
    "perna.",  // 10
    "Fez uma falta desleal no adversário, o juiz deu uma exagerada na sumula, por isso "
    "deram 2 jogos de suspensão.",  // 11
    "O jogador deu uma tesoura no adversário, será que ele pensa que futebol é "
    "luta-livre?",  // 12
    "Depois de um bate boca com o árbitro foi expulso e o tribunal lhe deu 2 jogos de "
    "suspensão.",  // 13
    "O tribunal disse que o jogador é muito violento, deram-lhe 2 jogos de suspensão. "
    "Nós da diretoria estamos preocupados, talvez eles estejam querendo prejudicar "
    "nosso time.",  // 14
    "Um expulsão boba, era pra ser suspenso apenas 1 jogo, mas o jogador foi inventar "
    "de xingar a mãe do árbitro...",  // 15
    "O jogador deu uma cotovelada no goleiro numa disputa de bola, deu sorte que o "
    "tribunal só deu 2 jogos de suspensão.",  // 16
    "Você acha que é quem cara? Eu nem tive culpa e você vem multando do meu salário? "
    "Poxa assim fica complicado jogar neste time.",  // 17
    "Não gostei de você ter me multado. Se continuar assim o clima neste time vai "
    "ficar ruim.",  // 18
    "Não pode ficar me multando. Por acaso quando o time perde a diretoria te multa? "
    "Então, a culpa foi do tribunal por ter me dados vários jogos de suspensão.",  // 19
    "A culpa pela suspensão não foi minha. Não merecia esta multa. Vou aceitar só "
    "desta vez.",  // 20
    "A imprensa acaba de divulgar mais esta sensacional contratação que acaba de "
    "ocorrer nesta semana.",  // 21
    "A imprensa acaba de divulgar mais esta sensacional contratação que acaba de "
    "ocorrer nesta semana.",  // 22
    "O jogador foi apresentado hoje ao novo clube, é mais um reforço importante para a "
    "disputa do campeonato.",  // 23
    "Foi apenas uma pancada, mas que deixou uma leve lesão na coxa. Cerca de 2 semanas "
    "fora.",                                                                   // 24
    "Uma leve torção no tornozelo, em 2 semanas o jogador já terá condição.",  // 25
    "Sofreu uma pequena lesão muscular, talvez o esforço sobre o jogador venha sendo "
    "excessivo. Em 2 semanas estará bem.",                                       // 26
    "Entorce no tornozelo. Cerca de 3 semanas fora.",                            // 27
    "Lesão muscular. Os jogadores estão sendo muito forçados. 3 semanas fora.",  // 28
    "Lesão muscular. Este jogador acabou forçando muito em uma jogada. Ficará 4 "
    "semanas de molho.",                                                            // 29
    "Problema no musculo adutor na coxa. 4 semanas de recuperação.",                // 30
    "O jogador sofreu uma distenção muscular. Ficará alguns dias de recuperação.",  // 31
    "Sofreu uma grave torção no tornozelo. O departamento médico cuidara dele por "
    "algumas semanas.",  // 32
    "Em uma dividida o jogador acabou fraturando um dedo do pé, em algumas semana "
    "estará recuperado para jogo.",  // 33
    "O jogador sofreu uma pequena entorce no joelho, mas por precaução ficará algumas "
    "semanas fora de jogo. ",  // 34
    "O jogador sofreu uma distenção muscular. Procure não sobrecarregar os jogadores, "
    "tente poupar os que estão com menos energia.",  // 35
    "Uma torção no joelho colocará este jogador de molho por um bom tempo. 7 semanas é "
    "a previsão de volta.",  // 36
    "Lesão muscular. Talvez já seja hora de aposentar este jogador, pois está se "
    "contundindo com mais facilidade e gravidade que os mais novos.",  // 37
    "Distenção muscular. Várias semanas fora.",                        // 38
    "Grave contusão no músculo da virilha. Este jogador está com muito desgaste "
    "muscular.",                                                                         // 39
    "Este jogador sofreu um ataque cardíaco. Cuidado talvez seja hora de aposenta-lo.",  // 40
    "O jogador sofreu uma fratura na perna. Ficará um bom tempo sem jogar.",             // 41
    "Grave lesão no joelho. O jogador ficará várias semanas parado.",                    // 42
    "Este jogador ficará várias semanas sem jogar pois fraturou o tornozelo esquerdo.",  // 43
    "Lesão no tendão do calcanhar. Previsão é de um longo tempo parado.",                // 44
    "Você está deixando humilharem nosso clube. Nós da torcida não aceitaremos mais "
    "goleadas como esta!",  // 45
    "Agora você deixa golearem nosso time assim? Se continuar vamos pressionar a "
    "diretoria pedindo sua demissão.",  // 46
    "Nosso time não pode levar goleadas assim. Se continuar vamos protestar e pedir "
    "sua saída do time.",  // 47
    "",                    // 48
    "",                    // 49
    "O jogador foi mal recebido por parte dos outros jogadores, parece que há um racha "
    "no elenco. Talvez o problema seja o excesso de estrelas no time.",  // 50
    "A recente contratação causou uma divisão no elenco. Era de se esperar que isso "
    "ocorre-se pelo grande número de estrelas juntos.",  // 51
    "Eu não venho jogando há muito tempo no time, isto está me deixando infeliz. "
    "Gostaria de ser negociado ou começar a participar dos jogos do time.",  // 52
    "Eu não venho sendo aproveitado no time, não quero continuar a esquentar o banco. "
    "Gostaria de ser escalado nas próximas partidas.",  // 53
    "Estou sem contrato há vários jogos, esta situação me deixa inseguro no clube. "
    "Gostaria que meu contrato fosse renovado como uma nova oferta salarial ou que eu "
    "fosse negociado.",  // 54
    "Gostaria que meu contrato fosse renovado com um novo salário, pois esta situação "
    "indefinida me deixa inseguro para continuar no clube. ",  // 55
    "Uma briga durante os treinamentos entre estes dois jogadores tulmutuou o elenco. "
    "Esperamos que daqui pra frente as coisas acalmem.",  // 56
    "Os dois jogadores partiram para a briga depois de uma dividida no treino. A "
    "diretoria exige que as coisas se acalmem no clube.",  // 57
    "A fase do time não anda nada bem, e os torcedores resolveram tumultuar o centro "
    "de treinamento do time, o resultado é que o jogador acabou brigando fisicamente "
    "com membros da torcida organizada.",  // 58
    "Na chega do time ao centro de treinamento o jogador foi hostilizado pela torcida "
    "e acabou sendo agredido.",                                                   // 59
    "Os torcedores receberam os jogadores com violência na entrada do CT hoje.",  // 60
    "Estou sendo submetido à um esforço excessivo. Esta situação está me deixando "
    "descontente com a sua comissão técnica. Gostaria de ser poupado por 1 ou mais "
    "jogos.",  // 61
    "Eu não sou burro de carga! Você está me escalando sem eu ter condições físicas "
    "ideais, este excesso de jogos está me deixando descontente. Gostaria de ser "
    "poupado por 1 ou mais jogos.",  // 62
    "",                              // 63
    "",                              // 64
    "",                              // 65
    "Fico muito contente com este bom aumento concedido por esta competente diretoria. "
    "Mostrarei em campo toda minha gratidão!",  // 66
    "Fico muito contente com este bom aumento concedido por esta competente diretoria. "
    "Mostrarei em campo toda minha gratidão!",        // 67
    "O jogador que estava à venda foi vendido por ",  // 68
    "Há rumores que você será convidado para dirigir alguma seleção que disputará a "
    "copa em breve, nos da diretoria já estamos recebendo algumas informações. Em "
    "breve você deverá receber os convites.",                 // 69
    "O jogador termina seu contrato em menos de 3 semanas.",  // 70
    "O jogador teve seu contrato encerrado.",                 // 71
    "Bem vind@ ao nosso clube. Aqui você receberá informações sobre os seus jogadores, "
    "comunicados etc. Não deixe de ler o manual.doc, que está na pasta principal onde "
    "o jogo foi instalado. Nele você encontrará estratégias financeiras, táticas "
    "etc.Também não deixe de visitar o fórum oficial no site do jogo,onde você poderá "
    "trocar idéias com outros jogadores, saber as últimas novidades e muito mais!",  // 72
    "O jogador teve seu contrato de empréstimo encerrado. Mas como você tem o limite "
    "de 28 jogadores ele só poderá voltar quando tiver um lugar no elenco.",  // 73
};

// Subjects have their own numbering, 0..18, unrelated to that of the bodies: the injury subject is
// 3, while the injury bodies start at 24. Many entries are fragments to be completed by a name,
// and their outer blanks are part of the text: " vendido ao " needs one on each side, and trimming
// it would run the words together. A new subject belongs at the end, with the array length raised,
// since inserting one earlier shifts the numbers after it.
const std::array<std::string_view, 19> assuntosmensagens = {
    "Bem vindo ao ",                 // 0
    " expulso",                      // 1
    ":que negócio é esse?",          // 2
    " contundido",                   // 3
    "O bicho vai pegar!",            // 4
    "Não aceitamos goleadas!",       // 5
    "Desse jeito você vai cair",     // 6
    " vai para o ",                  // 7
    "Racha no elenco causado por ",  // 8
    "Agradecimento",                 // 9
    "Reclamação",                    // 10
    "Estou sem contrato",            // 11
    "Briga entre ",                  // 12
    "Torcida briga com ",            // 13
    " vendido ao ",                  // 14
    "Convites para seleção",         // 15
    "Contrato se encerrando: ",      // 16
    "Contrato encerrado: ",          // 17
    " não pode voltar.",             // 18
};

// Each row pairs a relative path, written with forward slashes, with a short name. The name cannot
// be turned into the path by rule: six of them equal the file name without its extension, but
// "gol" stands for "gol1.wav". Both texts must therefore be kept in step by hand when a sound is
// renamed.
const std::array<SomConst, 7> sons = {{
    {"sons/gol1.wav", "gol"},
    {"sons/goladv.wav", "goladv"},
    {"sons/fimjogo.wav", "fimjogo"},
    {"sons/penalty.wav", "penalty"},
    {"sons/contusao.wav", "contusao"},
    {"sons/intervalo.wav", "intervalo"},
    {"sons/expulsao.wav", "expulsao"},
}};

// Overwrites referees 1..42 of the World with the rows of `kArbitros`. It draws no random numbers
// and reads nothing from the World, so calling it again gives the same referees and discards
// whatever changes those slots had received.
void carregaarbitros(World& w) {
    // Referees are numbered from 1: slot 0 is not written here, and index 42 must be valid in
    // `w.arbitros`. The bound is a literal, so a longer table would be loaded only in part, and a
    // shorter one would be read past its end.
    for (int i = 1; i <= 42; ++i) {
        // The table counts from 0 and the World from 1, hence the - 1: i = 1 reads row 0,
        // "Abelardo Quintela", and i = 42 reads row 41, "Rüdiger Stahl". Slot 26 is the first
        // whose `origem` is 1.
        const auto& a = kArbitros[i - 1];
        // The record is built by position, so these four values must stay in the order `arbitro_`
        // expects; the numbers could be swapped without the compiler noticing. The whole slot is
        // assigned at once, so no value of an earlier referee remains in it.
        w.arbitros[i] = arbitro_{std::string(a.nome), a.tecnica, a.rigor, a.origem};
    }
}

// Sets only what is named here: the generator, two fields and the referees. Everything else in the
// World keeps the value it had, so a caller reusing a World has to reset the rest itself.
void iniciaestado(World& w) {
    // Acts on the generator held in the World, so the game's random state belongs to the World
    // passed in.
    w.rng.Randomize();
    w.fatorleilao = 0;
    // Nothing after this call uses the generator, as loading the referees is a plain copy. The
    // caller therefore gets it in the state this call leaves.
    w.rng.Randomize();
    w.geral.regional = 0;
    // The referees do not depend on the fields set above, so this step could stand anywhere in the
    // function without changing its result.
    carregaarbitros(w);
}

}  // namespace vz
