// The rows chosen for the report and the question before results marked OUT
// are printed. Both read the record only, so they answer alike whichever
// tab the results window shows and whether the window exists at all.
#pragma once

#include <cstdint>
#include <string>

namespace talvo {

struct Judgement;

// The horizontal set has a print row, and the vertical set one too unless
// only one set is in use (work type 2 or one common section).
bool PrintRowsComplete();

// The table row (0 to 11) of set `set` chosen for the report, or -1 when the
// set has none.
int PrintTableRow(int set);

// A print row in use holds a check (rowchecks.h) that could not be made, or
// one of the main-bar count, As, σs, σc, τo or the adopted stirrup spacing
// that failed. τc over τca (stirrups needed) and the required spacing do not
// count. In single-set mode only the horizontal set's print row is looked
// at; the rows of a set not worked out by `judged` are not judged.
bool PrintRowsHoldOut(const Judgement& judged);

// The question asked before printing, "" when there is nothing to ask: first
// what the required entries lack ("未入力の項目があります。", "範囲外の
// 項目があります。" or, both, "未入力の項目と範囲外の項目があります。"),
// then, with an OUT value in the print rows or a failed check of the
// anchors, the plate or the main anchor bar, "印刷対象となっている結果には
// ｏｕｔとなる項目があります。", each ended by a line break, then
// "印刷しますか？". `judged` is the judgement of the design's entries the
// results to be printed were worked out with (RunResultsActivation).
std::string PrintQuestion(const Judgement& judged);

// Asks before OUT results are printed: 0 print, -1 do not print. With
// nothing to ask (PrintQuestion) it asks nothing and returns 0; otherwise it
// asks with Yes and No, No being the default (Enter does not print). Both
// reports ask alike.
std::int16_t Ins_Aka_Check(const Judgement& judged);

}  // namespace talvo
