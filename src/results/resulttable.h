// The results table as the results window and the report see it: the two
// result sets, the texts of a row in the columns of the result grids with
// their colours, and the values shown under the grid.
//
// Set 0 is the vertical frame (縦枠, table rows 0 to 5), set 1 the horizontal
// frame (横枠, rows 6 to 11). Row r of the table is grid row r − 6·set + 1 of
// its set. The record (`Design`, `ResultColor`, `StirrupNeeded`) is the one
// truth: the procedures of this folder write the texts and the marks of both
// sets whether a set is shown or not, and a window only paints them.
// `ResultColor` keeps the blue marks of what the engineer stepped (the bar
// size and count, the stirrup size and legs); the colours of the judged
// cells, the count among them, follow from the row's checks (rowchecks.h)
// whenever the row is shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calc/workedfrom.h"
#include "results/requiredentries.h"
#include "shell/design.h"

namespace talvo {

inline constexpr int kRowsPerSet = 6;
inline constexpr int kResultColumns = 11;

// The columns of both result grids, 1 to 11; element (set, column − 1,
// grid row − 1) of `ResultColor` is the text colour of a cell.
enum ResultColumn : int {
    ColBar = 1,       // main-bar size (鉄筋)
    ColBarCount,      // number of main bars (本数)
    ColAs,            // provided area As
    ColSigmaS,        // rebar tensile stress σs
    ColSigmaC,        // concrete compressive stress σc
    ColTauC,          // concrete shear stress τc
    ColTauO,          // bond stress τo
    ColStirrupBar,    // stirrup size
    ColStirrupCount,  // stirrup legs
    ColPitch,         // adopted stirrup spacing
    ColPitchReq,      // required stirrup spacing, between brackets; "―" without stirrups
};

// The stirrup bar of a row without stirrups.
inline constexpr int kNoStirrup = 99;

// What the required-spacing cell shows for a row without stirrups, in black:
// no spacing is required, as the report's stirrup columns say.
inline constexpr const char* kNoSpacingRequired = "―";

// Blue marks a value the engineer stepped by hand; red (ColorOut) a value
// over its limit; 0 is plain black.
inline constexpr std::int32_t ColorStepped = ColorOk;

// Set 0 or 1 and a table row of that set.
bool ValidResultRow(int set, int row);

// The colour of a cell of table row `row` of `set` (column 1 to 11).
std::int32_t& CellColor(int set, int column, int row);

// One result set only: work type 2 (horizontal frame only) or one section for
// both frames. Only set 1 is then shown, computed by the rebuild and printed.
// Of the design `d`, or of the program's design (Design).
bool SingleSetMode(const DesignData& d);
bool SingleSetMode();

// The caption of the one tab shown in single-set mode.
std::string SingleSetCaption();

// The design moment and shear (texts as the calculations stored them) that a
// set is checked with, and its required main-bar area (mm²); the moment and
// shear of the design `d`, or of the program's design.
const std::string& SetMmax(const DesignData& d, int set);
const std::string& SetSmax(const DesignData& d, int set);
const std::string& SetMmax(int set);
const std::string& SetSmax(int set);
double SetRequiredAs(int set);

// One cell of a result grid: its text and its text colour.
struct ResultCell {
    std::string text;
    std::int32_t color = 0;
};
using ResultRowCells = std::array<ResultCell, kResultColumns>;

// The eleven cells of a table row as both result grids show it (index
// column − 1), with the judgement `judged` of the design's entries: the
// cells of the count, the area, the stresses and the spacings red where the
// row's check (JudgeRowCheck) does not hold, and kNotWorkedOut in the cell
// of one not made; the others, and a judged cell that holds, in the colours
// `ResultColor` keeps. An invalid row, or a row of a set not worked out,
// gives empty cells.
ResultRowCells KekkaRowCells(const Judgement& judged, int set, int row);

// What the grids under the result grid show for a set: the design moment and
// shear ("" when not computed), the required area, and the allowable σsa,
// σca, τca and τoa, which the colour rules compare with.
// When the set's results were not worked out (ResultSetNotWorkedOut: forces
// that could not be worked out, or resting on an entry not given), `unmade`
// is set, and each of the forces and the area that holds no number or rests
// on an entry not given, by what it reads (SetValue), reads kNotWorkedOut:
// a blank moment and an area of 0.0 would look like a set with nothing to
// carry. A value that stands is shown as it is.
struct ResultDisplays {
    std::string mmax, smax, requiredAs;
    std::array<std::string, 4> allowables;
    bool unmade = false;
};
ResultDisplays ResultDisplaysOf(const Judgement& judged, int set);

// Whether the value `value` of the result set `set` is shown as
// kNotWorkedOut, as ResultDisplaysOf shows it: the set's results were not
// worked out, and the value holds no number or rests on an entry not given
// by what it reads (the area also when its moment is not worked out; the
// rows whenever the set's results were not).
bool SetValueShownNotWorkedOut(const Judgement& judged, int set, SetValue value);

// A row without bars, or checked without a design moment or shear, or of a
// set whose results rest on an entry not given, shows no results: its
// stresses and stirrups are emptied (stirrup bar 99), its area too unless it
// is the 0.0 of no bar, and with an entry not given its colours too. The bar
// count, the ratios p, k, j, m and the shear parts Sc and Ss stay as they
// are.
void EmptyRowResults(const Judgement& judged, int set, int row);

}  // namespace talvo
