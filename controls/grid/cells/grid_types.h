// Types the grid's parts share: cell kinds, sort types, the cell-state set
// passed to the colouring events, the record that carries one cell's value,
// cell addresses given by name or number, and the grid's own random
// generator. Plain C++ (no Qt): the cell store and its tests use it headless.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace vz {

// The value kind of a column's cells; codes 2, 5, 9 and 10 have no cell class
// of their own (5 hands on the cell's Data).
enum TCellKind : int {
    ckIncrement = 0,
    ckBoolean = 1,
    ckDateTime = 3,
    ckFloat = 4,
    ckGuid = 6,
    ckInteger = 7,
    ckString = 8,
    ckVirtual = 11,
};

enum class TSortType {
    stAlphabetic,
    stBoolean,
    stCaseInsensitive,
    stCustom,
    stNumeric,
    stDate,
    stIP
};
using enum TSortType;

// Font style bits of a cell (fsBold ...), as the framework's set.
enum TFontStyleBits : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// The state of a painted cell: bit 0 bold text, 1 empty (phantom row), 2 the
// grid has the focus, 3 the cell is drawn selected.
enum TCellStateBits : unsigned {
    csBoldTextSelection = 1,
    csEmpty = 2,
    csFocused = 4,
    csSelected = 8,
};
using TCellState = unsigned;

// One cell's value in its typed forms; the grid fills the form that matches
// the column's cell kind.
struct TCellInfo {
    bool asBoolean = false;
    double asDateTime = 0;
    double asFloat = 0;
    int asInteger = 0;
    std::string asString;  // UTF-8
    int data = 0;
};

// A cell address part: a number, or a text (a column name, a number written
// as text, or one of the words "First", "Last", "Selected").
struct GridVariant {
    std::variant<int, std::string> v;
    GridVariant(int i) : v(i) {}
    GridVariant(const char* s) : v(std::string(s)) {}
    GridVariant(std::string s) : v(std::move(s)) {}
    // Any string type with toStdString() (the screens' QString names).
    template <class S, class = decltype(std::declval<const S&>().toStdString())>
    GridVariant(const S& s) : v(s.toStdString()) {}
    bool isText() const { return v.index() == 1; }
    std::string text() const { return isText() ? std::get<1>(v) : std::to_string(std::get<0>(v)); }
};

// The program-wide random generator, which the sort's pivots are drawn from:
// programRandom(n) gives 0 .. n-1. The program installs its own (the game's
// one generator) with setProgramRandom; until it does, and after it installs
// nothing, a generator of the same kind (seed x 134775813 + 1; a draw of n is
// the high 32 bits of n x seed) starting from seed 0 stands in.
using ProgramRandom = int (*)(int n);
void setProgramRandom(ProgramRandom random);
int programRandom(int n);

// Settings the columns and the in-place editors share (alignment and border
// style are the platform's, platform/controls.h).
enum TDrawingOptions { doNormal, doBackgroundOnly, doCustom, doCustomOnly };
// How a list item "name=value" shows: whole, its name, its value, or its
// value indented by 10 pixels per unit of the name read as a number.
enum TItemsDisplayMode { dmDefault, dmNameList, dmValueList, dmIndentList };
// The first day of a calendar week; automatic follows the platform's setting.
enum TStartDayOfWeek { dwAutomatic, dwMonday, dwSunday };
// What a number editor lets through (a set).
enum TGxNumberEditOption : unsigned {
    eoAllowAll = 1,
    eoAllowFloat = 2,
    eoAllowSigns = 4,
    eoDisablePaste = 8,
    eoDisableTyping = 16
};
using TGxNumberEditOptions = unsigned;

}  // namespace vz
