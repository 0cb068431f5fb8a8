#pragma once
// Text that enters the screens' markup (club, player, manager and stadium
// names, anything read from a data file or typed by a user) passes through
// escapamarkup first, so a name holding "<", ">" or "&" is shown as written
// and never read as a tag or an entity. Markup itself is built by core
// functions as UTF-8 strings; the escaping works on bytes and leaves every
// other character (UTF-8 or Windows-1252) alone.
#include <string>
#include <string_view>

namespace vz {

// "<" -> "&lt;", ">" -> "&gt;", "&" -> "&amp;".
std::string escapamarkup(std::string_view texto);

}  // namespace vz
