/*
 * Keeps the list of tour stops that static registrars fill before main runs, and hands them out by
 * stretch and order. It also turns a picture that fails to save into an exception and points all
 * writing at one folder.
 */
#include "shell/screens/tour/tour_kit.h"

#include <algorithm>
#include <stdexcept>

#include "platform/form.h"
#include "platform/places.h"
#include "shell/save_file.h"
#include "shell/settings.h"

namespace vz::tour {

namespace {
// A function-local static, so the list exists by the time the first registrar in another source
// file runs.
std::vector<ParadaTour>& todas() {
    static std::vector<ParadaTour> p;
    return p;
}
}  // namespace

std::function<void(Form*, const char*, const char*)> fotografo(Fotos& fotos) {
    return [&fotos](Form* f, const char* forma, const char* oque) {
        if (!fotos.tira(f, forma, oque))
            throw std::runtime_error(std::string("picture ") + forma + "-" + oque);
    };
}

bool registraparada(const ParadaTour& p) {
    todas().push_back(p);
    return true;
}

std::vector<ParadaTour> paradas(Trecho trecho) {
    std::vector<ParadaTour> v;
    for (const ParadaTour& p : todas())
        if (p.trecho == trecho) v.push_back(p);
    // Stable, so stops with equal ordem keep the order they were registered in.
    std::stable_sort(v.begin(), v.end(),
                     [](const ParadaTour& a, const ParadaTour& b) { return a.ordem < b.ordem; });
    return v;
}

void usapastatemporaria(const QString& pasta) {
    QDir::setCurrent(pasta);
    Places lugares = places();
    lugares.saves = pasta + "/sav";
    lugares.settings = pasta + "/varzelan.ini";
    lugares.surplusList = pasta + "/transfers_sobra.txt";
    usePlaces(lugares);
    definepastasav(lugares.saves.toStdString());
    definearquivoini(lugares.settings.toStdString());
}

}  // namespace vz::tour
