#include "shell/screens/user_places.h"

#include <filesystem>
#include <string>

#include "platform/app.h"
#include "shell/disk.h"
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
    // What a write killed half-way (a save, the settings, a club of the
    // editor) left in the folders the game writes: the next write into the
    // same folder would take it, but a folder may never be written again.
    const std::string times = utf8(p.userTeams.isEmpty() ? p.data + "/teams" : p.userTeams);
    for (const std::string& pasta :
         {pastasav(), std::filesystem::path(arquivoini()).parent_path().string(), times,
          times + "/selecoes"})
        if (!pasta.empty()) disk::limpatemporarios(pasta);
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
