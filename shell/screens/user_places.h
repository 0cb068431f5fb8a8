// The places of the program's files for one run, and the core told of them.
#pragma once
#include <QString>
#include <QStringList>

#include "platform/places.h"
#include "shell/data_folders.h"

namespace vz {

// Uses the places `p` for this run: the platform reads its data there, the
// core's settings file and save folder follow them. With each user's places
// the user's folders are made and the settings file and saves an older
// version left beside the program move into them; the lines returned say
// what moved (empty when nothing did). The temporary files that writers
// killed half-way left in the folders the game writes (saves, settings, the
// user's clubs and national teams) are removed; a writer still at work
// keeps its own.
QStringList usalugares(const Places& p);

// The data folders the game reads, the shipped one and the user's (the
// user's file of a name stands for the shipped one), and their teams/.
PastasDados pastasdados();
PastasDados pastastimes();

// The notice shown once after files moved into the user's folders.
QString avisomudanca(const QStringList& movidos);

}  // namespace vz
