// What a screen opened by name is to show: the opener sets these just before
// it opens the screen (the main screen's toolbar, menus, keys and labels, the
// club browser's links), and the screen's factory reads them.
#pragma once

namespace vz::consultas {

inline int timeconsulta = 0;              // the club the club browser opens on
inline int timejogos = -1;                // the club whose season matches are listed
inline int confrontotimes[2] = {-1, -1};  // the clubs of the head-to-head; -1, -1 none
inline int timehistorico = -1;            // the club whose record or trophies are shown
inline int jogadorconsulta = -1;          // the player (or manager) a history opens on; -1 none
inline int modoconsulta = 0;              // 1 opened on a squad player, 2 on the club's manager
inline int modotransferencias = 1;        // the transfer log: 1 every club, 2 managers, 3 one club
inline int timetransferencias = -1;       // the club of the transfer log's third list

}  // namespace vz::consultas
