/*
 * Defines World's constructor, destructor, copies and moves at a point where the record headers
 * are included. The class itself only forward-declares most row types, and its vectors need them
 * complete to destroy or copy rows. Construction also fills the referee table; the checks at the
 * end run at compile time only.
 */
#include "shell/world.h"

#include <type_traits>

#include "shell/appearance_records.h"
#include "shell/calendar_day_record.h"
#include "shell/callup_record.h"
#include "shell/champion_record.h"
#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/country_record.h"
#include "shell/economy_state_record.h"
#include "shell/event_record.h"
#include "shell/finance_record.h"
#include "shell/fixture_record.h"
#include "shell/friendly_record.h"
#include "shell/invitation_record.h"
#include "shell/kept_lineup_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/lineup_record.h"
#include "shell/loan_record.h"
#include "shell/manager_change_record.h"
#include "shell/manager_move_record.h"
#include "shell/manager_record.h"
#include "shell/manager_season_record.h"
#include "shell/match_record.h"
#include "shell/match_report_record.h"
#include "shell/message_record.h"
#include "shell/national_team_record.h"
#include "shell/placing_record.h"
#include "shell/player_record.h"
#include "shell/player_season_record.h"
#include "shell/qualifiers_record.h"
#include "shell/referee_record.h"
#include "shell/result_record.h"
#include "shell/round_state_record.h"
#include "shell/sale_listing_record.h"
#include "shell/scorer_record.h"
#include "shell/stadium_works_record.h"
#include "shell/start_tables.h"
#include "shell/state_championship_record.h"
#include "shell/state_placing_record.h"
#include "shell/statistic_record.h"
#include "shell/title_record.h"
#include "shell/transfer_record.h"

namespace vz {

// Member initialisers have run before the body, so the referee loader gets a World whose tables
// already exist.
World::World() { carregaarbitros(*this); }
World::~World() = default;
// Copies member by member; `decisoes` is a plain pointer, so both Worlds then share one Decisions
// object, which neither deletes.
World::World(const World&) = default;
World::World(World&&) noexcept = default;
World& World::operator=(const World&) = default;
// Overwrites `decisoes` and the other working values too: a caller that must keep them has to
// carry them over.
World& World::operator=(World&&) noexcept = default;

// A const World gives only const access to what it holds in a box.
static_assert(
    std::is_const_v<std::remove_reference_t<decltype(*std::declval<const World&>().rodadaatual)>>);
// The reference is stripped first because is_const is false for any reference type, even one to
// const.
static_assert(
    std::is_const_v<std::remove_reference_t<decltype(std::declval<const World&>().calendario[1])>>);

}  // namespace vz
