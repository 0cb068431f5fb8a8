// The match day's part of the screenshot tour: from the main screen's play
// button through the lineup screen (formation "4-4-2" picked, "Jogar >>"),
// the round screen on its clock (at kick-off, at half time with the live
// screen of the human's match, at full time), every dialog a match opens
// (pictured the first time it shows, then answered), the day's report and
// its "Continuar >>"; and the season summary with its continue. It runs the
// real screens in the platform's test mode, pressing their buttons, rows and
// lists as a person does (platform/testkit/testkit.h).
#pragma once
#include <QString>
#include <functional>
#include <set>
#include <string>

namespace vz {

class Form;
class TForm13;
class TForm26;

struct TourPartida {
    // Takes a picture of a form ("NN-<forma>-<oque>.png").
    std::function<void(Form*, const char* forma, const char* oque)> foto;
    // Pictures of the day (lineup, round, report); the dialogs are pictured
    // the first time each is seen in any case.
    bool fotosdodia = true;
    std::set<QString> vistos;
    int dias = 0;  // days played through the screens
    // Why the last lineup could not be committed (the tour then fails).
    std::string erro;
};

// How the tour passes the day's auction when its screen shows before the
// main screen (the club screens stand above the match day's: their tour
// sets it, club/screens/tour/business_tour.h): true when it passed one.
std::function<bool()>& passaleilaotour();

// Plays the day from the main screen; returns the screen shown after the
// day loop: the next main screen or the season summary (null when neither).
Form* tourdia(TForm13& principal, TourPartida& t);
// The same from any play button (`joga` presses it): the lineup, the round,
// the report and on until a main screen or the season summary shows (null
// when another screen stands, the tournament screen for instance).
Form* tourjoga(const std::function<void()>& joga, TourPartida& t);
// Answers one dialog of the match day as the tour does (pictured the first
// time); false for a dialog it does not know.
bool tourtrata(Form& f, TourPartida& t);
// The season summary: pictured, then "Continuar >>"; returns the next
// season's first main screen (null when there is none).
TForm13* tourresumo(TForm26& resumo, TourPartida& t);

}  // namespace vz
