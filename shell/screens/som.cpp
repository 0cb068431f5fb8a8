/*
 * A thin layer over the platform's sound calls: a nonzero result counts as an error and goes no
 * further than errosom, so callers carry on without learning of it.
 */
#include "shell/screens/som.h"

#include <QFileInfo>

#include "platform/app.h"
#include "platform/services.h"
#include "shell/world.h"

namespace vz {

void abresom(const QString& arquivo, const QString& alias) {
    int r = sound::open(arquivo, alias);
    if (r != 0) errosom(r);
}

void tocasom(const World& w, const QString& alias) {
    if (!w.geral.som) return;
    int r = sound::play(alias);
    if (r != 0) errosom(r);
}

void errosom(int codigo) {
    QString texto = sound::errorText(codigo).left(127).trimmed();
    (void)texto;  // sound errors are never shown
}

}  // namespace vz
