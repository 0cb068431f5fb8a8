// The club's business in the screenshot tour, opened from the main screen as
// a player opens them: the finance statement, the bank loan before and after
// a loan (paid back at once), the stadium, an expansion quote and the works
// under way, a friendly booked, the sale dialog, the auction's bidding and
// result pages (a lot of a computer club, with the human bidding), the
// retirement dialog, the shirt-number list and the referee card. Scripted
// input in the platform's test mode; the career goes on with the works, the
// friendly and the auction's outcome.
#pragma once
#include <functional>
#include <string>

namespace vz {

class Form;
class TForm13;

// Pictures the forms over the main screen; returns the names of the forms
// that could not be reached (empty when every one showed).
std::string tournegocios(
    TForm13& principal,
    const std::function<void(Form*, const char* forma, const char* oque)>& foto);

// The day's auction screen, when it shows, passed as by a person who bids
// nothing, until the day's main screen opens; false when no auction screen
// shows.
bool passaleilaodia();
// Lets the match day's tour pass the day's auction (passaleilaotour).
void instalaleilaotour();

}  // namespace vz
