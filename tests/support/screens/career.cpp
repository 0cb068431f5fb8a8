/*
 * Builds a new game in fixed steps (configuration, club choice, world), then plays it one day per
 * loop pass and hands the world to the caller; a separate helper saves widgets as PNG files.
 */
#include "tests/support/screens/career.h"

#include <QDir>

#include "loop/career_driver.h"
#include "newgame/world_builder.h"
#include "platform/app.h"
#include "platform/testkit/testkit.h"
#include "shell/screens/program.h"
#include "shell/screens/screens.h"
#include "shell/settings.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"

namespace vz::telas {

std::unique_ptr<World> carreira(const OpcoesTeste& o,
                                const std::function<bool(const World&, const ProximaTela&)>& ate,
                                int limite, ProximaTela* saida) {
    NovoJogoPtr n = iniciaNovoJogo();
    // Only 4 gives index 0; any other value, such as the default 2, gives 1.
    n->c.indiceformato = o.formato == 4 ? 0 : 1;
    n->c.estadual = o.estaduais;
    selecionatodas(n->c);
    iniciaconfiguracao(*n->w, n->c);
    // Seeded before the club choice and the world, so that any draws there start from semente.
    n->w->rng.randseed = o.semente;
    iniciaescolha(*n->w, n->e);
    EXPECT_EQ(escolhetime(*n->w, n->e, n->e.listas[1].at(0), "Técnico 1"),
              ResultadoEscolha::construir);
    const ResultadoMundo r = criamundo(*n->w, n->c, n->e, vz::arquivoini());
    EXPECT_TRUE(r.ok) << r.mensagem;
    auto w = std::move(n->w);
    instalaservicos(*w);
    // The answers of the run live as long as the program: the copies of the
    // career keep pointing at them.
    static DecisoesCarreira decisoes;
    ProximaTela proxima = telainicialcarga(*w);
    OpcoesCarreira opcoes;
    opcoes.dias = 1;
    // The check comes before each day, so a start that already satisfies ate plays none; an empty
    // ate plays limite days.
    for (int d = 0; d < limite && !(ate && ate(*w, proxima)); ++d)
        jogacarreira(*w, decisoes, proxima, opcoes);
    if (saida) *saida = proxima;
    return w;
}

void foto(QWidget* w, const QString& nome) {
    const QString pasta = qEnvironmentVariable("VZ_FOTOS");
    if (pasta.isEmpty() || !w) return;
    QDir().mkpath(pasta);
    // Lets pending events run before the picture is taken.
    processMessages();
    testkit::saveScreenshot(w, pasta + "/" + nome + ".png");
}

}  // namespace vz::telas
