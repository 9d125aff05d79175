// Number text: the only code that reads or writes the numbers of a design.
//
// Every number of a design is kept as its display text. A stored text is read
// by ReadNumber (0 for a calculation when it holds none) and computed
// values are written back through a plain or pattern form, so the rounding of
// each stored intermediate is part of the result.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace talvo {

// The one reading of a number text: what number the text holds, or none.
// Blanks before and after are skipped (half-width space, TAB, full-width
// space). Full-width digits and the full-width "．" and "－" read as their
// half-width forms (a box folds the digits and the point as they are typed),
// and so does the minus sign "−" (U+2212), which a design file keeps as the
// same character as "－".
// What is left must be an optional leading minus, then digits with at most
// one point, and at least one digit (".8" and "4." are numbers; "." and "-"
// alone are not); no plus sign, no exponent, nothing else. A box refuses a
// plus and an exponent as they are typed, so "+5", "＋５" and "1e2" stored by
// hand hold no number on any road. A text of more digits than a double
// holds reads as the largest double of its sign. The judge of entries, the
// calculations, the boxes and the pages all read a text through this.
std::optional<double> ReadNumber(std::string_view text);

// The number of ReadNumber, 0 for a text that holds none (an empty text
// included): what a calculation takes from a text.
double NumVal(std::string_view text);

// The text holds a number by ReadNumber: the one question whether an entry,
// or any stored number text, is given. An empty text, blanks, "abc", "３ｓ",
// "nan", "1e2" or "Err" hold none, so they are not given; a rule that reads
// such a text as NumVal's 0 must neither pass a check nor work out a value
// from it, nor erase or rewrite an entry because of it.
bool HoldsNumber(std::string_view text);

// Two texts stand for one value: both hold the same number, or neither holds
// one and they agree but for half-width blanks at their ends. A value worked
// out again, or an entry typed again, replaces the stored text only when it
// is another value, so a design keeps one text form on every road.
bool SameValue(std::string_view a, std::string_view b);

// The number of ReadNumber as half-width text ("-24.5" for " －２４．５"),
// blanks taken off; false, with `clean` holding what was read up to the
// fault, when the text holds no number. ReadNumber walks the text by the same
// scanner, so the two never differ on whether a text holds a number.
bool NumberText(std::string_view text, std::string& clean);

// A number text without the zeros that close its decimals, nor a point then
// left last ("0.80" is "0.8", "500." is "500"): they add no precision, so a
// stored text is judged by its decimals without them.
std::string WithoutClosingZeros(std::string text);

// The leading number of a text with an optional exponent (E or e, signed
// integer), reading stopping at the first other character; 0 when there is
// none, the largest double for a number beyond the range. Only for the
// settings tables: the items of the settings file, which the program writes
// in an exponent form where a value needs it, and the cells of the settings
// dialogs, which take the leading number of what is typed ("12.5kg" is
// 12.5). Never for a design's number texts.
double ReadNumberWithExponent(std::string_view text);

// Plain number text: the value to 15 significant digits in plain decimal
// digits, no trailing zeros, no point for a whole value, "0." before a value
// below 1, a leading minus when negative ("0.56", "3", "-2.5",
// "1500000000000000000", "0.00000000000000015"). Never an exponent: the
// text is stored and read back by ReadNumber, which takes none. -0 is "0";
// an infinity or NaN, which no text can hold, is written as the empty text
// of a value not worked out, never as a number.
std::string NumStr(double value);

// What every surface shows, and every page prints, in the place of a value
// that was not worked out: never a blank or a 0 that would read as a value.
inline constexpr const char* kNotWorkedOut = "算出不可";

// Pattern formatting: blanks, then "#" placeholders and a final "0",
// optionally "." and one "0" per decimal (" 0.00", "0.000", "##0"). Rounds
// halves away from zero on the 15-significant-digit decimal text of the
// value, so 2.675 with "0.00" gives "2.68". A value that rounds to zero gets
// no minus; an infinity or NaN gives the empty text. The text form reads the
// text by NumVal (0 for a text that holds no number).
std::string FormatPattern(double value, std::string_view pattern);
std::string FormatPattern(std::string_view text, std::string_view pattern);

// The text without the half-width blanks at either end. Tabs and full-width
// spaces stay: entries and stored texts are padded with half-width blanks.
std::string TrimBlanks(std::string_view text);

// What is left of `text` when the characters of `blanks` are taken off both
// ends, as a view into it.
std::string_view TrimmedView(std::string_view text, std::string_view blanks);

// Reads the byte at `at` of a UTF-8 text and moves `at` past what it read: a
// full-width digit "０"-"９" or point "．" (three bytes) reads as its
// half-width form, any other byte as itself.
char ReadHalfWidth(std::string_view text, std::size_t& at);

// The text with every full-width digit and "．" in its half-width form;
// everything else is kept.
std::string HalfWidthDigits(std::string_view text);

// Checks a typed entry: digits, one point, a leading minus; full-width digits
// and "．" are converted in place (up to a refused character, which and all
// after it stay as typed). Range (both bounds included), then decimals.
// Shows one of the fixed messages and returns false on refusal; on success the
// text is rewritten in normal form with exactly `decimals` decimals. A text of
// only "-" and/or "." reads as 0 and becomes the 0 of the pattern ("0", "0.0").
// With the entry's name (`name`, as the lines and pages give it), each
// message also names the box and says what it takes: a text that is no
// number or out of range is told the range, its bounds in the entry's
// decimals; too many decimals are told how many it keeps. Without a name
// the messages are the bare fixed texts.
bool CheckValue(std::string& text, double min, double max, int decimals,
                const std::string& name = "");

// What CheckValue finds wrong with a text, without a message: None for a
// text it takes (rewritten as CheckValue rewrites it), else the first fault.
enum class ValueFault { None, Characters, Range, Precision };
ValueFault CheckValueQuiet(std::string& text, double min, double max, int decimals);

// Rounds to `digits` decimals: mode 1 up toward +infinity, any other mode down
// toward -infinity. The value is scaled in decimal, so a value already on the
// grid stays where it is. Result in plain number text (as NumStr writes it;
// the empty text for an infinity or NaN).
std::string RoundValue(double value, int digits, int mode);
std::string RoundValue(std::string_view text, int digits, int mode);

// Right-aligned fixed-width number text: intDigits integer places and exactly
// decDigits decimals; a negative value is one blank and two decimals. An empty
// text gives an empty result.
std::string FormatNum(std::string_view text, int intDigits, int decDigits);

// An entry's number in its box's form, on screen and on paper: FormatNum's,
// but a negative value (only a few entries take one, and a file may hold one
// for any) keeps the entry's decimals after its one blank ("−1.500" with 3
// decimals is " -1.500", not " -1.50"), so it is shown as the number it is.
std::string FormatEntryNum(std::string_view text, int places, int decimals);

// How far a number may run past its place of `width` integer characters and
// still stand whole: FormatNum's own carry, and a digit or two of a value the
// columns leave room for.
inline constexpr std::size_t kPlaceOverrun = 2;

// A number text laid out for a place of `width` integer characters (the
// places of FormatNum, the width of PadDecimal), as a page, a grid cell or a
// window label shows it: as it stands while the part before its last point
// runs at most `overrun` characters past `width` (kPlaceOverrun where the
// columns leave room for it; 0 where the place is exactly what its cell
// shows, as in the results grids); a value wider than that
// (a file's 1E+16 where four places stand) would run over the next columns
// or, cut by its cell, read as another number, so it becomes "*" filling the
// place and the decimals it carries ("*******" for 10000000000000000.0 in
// five places). A text that holds no number, and a width of 0 (no place),
// come back as they are. Only for showing: a stored text is never fitted.
std::string FitToPlace(std::string text, int width, std::size_t overrun = kPlaceOverrun);

// Pads a number text with leading blanks so that the part before its last
// point (or the whole text) is `width` characters long; a number too wide for
// the place is fitted to it (FitToPlace). Only for pages and windows.
std::string PadDecimal(std::string_view text, int width);
std::string PadDecimal(double value, int width);

}  // namespace talvo
