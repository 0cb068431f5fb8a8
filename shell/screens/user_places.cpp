#include "shell/screens/user_places.h"

#include "platform/app.h"
#include "shell/save_file.h"
#include "shell/screens/screen_kit.h"
#include "shell/settings.h"

namespace vz {

QStringList usalugares(const Places& p) {
    usePlaces(p);
    QStringList movidos;
    if (!p.portable) {
        makeUserFolders(p);
        movidos = moveOldFiles(p.program, p);
    }
    definearquivoini(utf8(p.settings));
    definepastasav(utf8(p.saves));
    return movidos;
}

PastasDados pastasdados() { return PastasDados(utf8(dataDir()), utf8(userDataDir())); }

PastasDados pastastimes() { return pastasdados().sub("teams"); }

QString avisomudanca(const QStringList& movidos) {
    return "Os arquivos que o jogo guardava na pasta do programa agora ficam nas pastas de cada "
           "usuário. Foram movidos:\n\n" +
           movidos.join("\n");
}

}  // namespace vz
