#include "shell/start_tables.h"

#include "shell/world.h"

namespace vz {

const std::array<ArbitroConst, 42> kArbitros = {{
    {"Abelardo Quintela", 3, 3, 29},
    {"Benedito Farias", 3, 3, 29},
    {"Cláudio Amaral", 3, 4, 29},
    {"Diógenes Prates", 3, 5, 29},
    {"Edson Lacerda", 4, 4, 29},
    {"Fabrício Tavares", 5, 2, 29},
    {"Gilmar Rezende", 5, 4, 29},
    {"Horácio Bastos", 5, 5, 29},
    {"Ivo Salgueiro", 4, 3, 29},
    {"Jânio Correia", 5, 3, 29},
    {"Leandro Mourão", 3, 3, 29},
    {"Márcio Teixeira", 3, 5, 29},
    {"Nivaldo Ramos", 3, 5, 29},
    {"Otávio Brandão", 3, 5, 29},
    {"Paulo Siqueira", 3, 2, 29},
    {"Quirino Matos", 3, 4, 29},
    {"Reinaldo Fontes", 4, 4, 29},
    {"Sérgio Vasconcelos", 5, 4, 29},
    {"Túlio Medeiros", 3, 3, 29},
    {"Ubiratan Leal", 5, 3, 29},
    {"Valdir Peixoto", 5, 5, 29},
    {"Wagner Coutinho", 3, 5, 29},
    {"Xisto Barreto", 3, 2, 29},
    {"Zacarias Pimentel", 5, 4, 29},
    {"Arlindo Nogueira", 4, 4, 29},
    {"Anders Holmqvist", 5, 4, 1},
    {"Bruno Castellani", 4, 2, 1},
    {"Carlos Echeverría", 5, 3, 1},
    {"Dirk van Loon", 5, 3, 1},
    {"Emil Kowalczyk", 5, 3, 1},
    {"Fergus McAllister", 5, 5, 1},
    {"Gérard Duplessis", 4, 5, 1},
    {"Hans Obermeier", 5, 4, 1},
    {"Ignacio Ferreyra", 5, 4, 1},
    {"János Kertész", 5, 3, 1},
    {"Kenji Morisaki", 4, 4, 1},
    {"Luís Carvalhal", 5, 4, 1},
    {"Mikhail Orlov", 4, 4, 1},
    {"Nuno Valadares", 4, 5, 1},
    {"Oscar Lindqvist", 4, 5, 1},
    {"Pablo Arriagada", 4, 5, 1},
    {"Rüdiger Stahl", 4, 2, 1},
}};

void carregaarbitros(World& w) {
    for (int i = 1; i <= 42; ++i) {
        const auto& a = kArbitros[i - 1];
        w.arbitros[i] = arbitro_{std::string(a.nome), a.tecnica, a.rigor, a.origem};
    }
}

}  // namespace vz
