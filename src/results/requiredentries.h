// The entries a design cannot go without, derived from the account of what
// each calculation reads (calc/workedfrom.h): every entry of the steps of
// its chain (steps/entrytable.h) that the chain reads with the design's
// options and input modes as they stand, and works out from nothing else,
// must be entered. 0 is an entry; an empty text, or a text that is not a
// number, is not. An entry nothing of the chain reads stays optional.
//
// The design strength σck counts in every work type, although only the
// bearing stress of a ground anchor computes with it: every report's
// condition table prints it beside the allowable stresses taken for it.
// An entry that only a check compares (τsa of the main anchor bar, τsa and
// σsa of the bolt steel, the adopted plate thickness t) is required like any
// other: an allowable its box would refuse is no allowable, and the check
// that compares with it is not made.
//
// A required entry holding a number its box would refuse (out of its range,
// with more decimals than the box takes, or breaking the rule it keeps with
// another entry) is out of range: named too, apart from the missing ones.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/workedfrom.h"
#include "shell/design.h"
#include "steps/entrytable.h"

namespace talvo {

// What the entries of a design were judged to be, and what follows from it
// by the account of what each calculation reads and each check compares
// (calc/workedfrom.h): one value, made from a design by JudgeDesign, that
// marks values, never whole result sets. The fields point into the design it
// was made from.
//
// It rests on the design's entries and the options that choose what the
// chain reads, and on nothing the chain works out: it is made where these
// change or are settled (a step's activation or entry, the results chain,
// the results window's activation, the print command, a report, a save) and
// handed to what shows the design then. Whatever changes an entry or an
// option after it was made judges the design again before it shows
// anything (JudgeAgain); no judgement of the program's design is kept
// program-wide.
struct Judgement {
    // The required entries: those of the design's chain of steps (the short
    // chains of a Pt entered directly leave out the steps they skip) that
    // the design reads with its options and input modes as they stand, in
    // the order of the chain and within a step of its boxes; none for a work
    // type outside 0 to 4.
    FieldList required;
    // The fields that hold no value for the calculations: the required
    // entries not given or out of range, then every worked value resting on
    // one of them, in the order of the chain.
    FieldList notGiven;
    // The names of the required entries never entered, and of those out of
    // range, each once, in the order of `required`.
    std::vector<std::string> missing;
    std::vector<std::string> outOfRange;
    // The titles of the checks (ChainChecks) a field of which rests on an
    // entry not given: checks not made.
    std::vector<const char*> checksNotMade;
    // Per result set (0 vertical, 1 horizontal or shared), the values of
    // SetValue that rest on an entry not given.
    std::array<std::array<bool, 4>, 2> setValues{};

    // `field` (a field of the design it was made from, never a copy: see
    // DesignField) rests, directly or through other worked values, on a
    // required entry not given; a required entry not given rests on itself.
    bool RestsOnEntryNotGiven(DesignField field) const;
    // `field` is a worked value (no required entry) resting on one.
    bool NotWorkedOut(DesignField field) const;
    // `field`, a worked value that applies to the design, reads 算出不可:
    // NotWorkedOut, or it holds no number because the chain could not work
    // it out with every entry given.
    bool Unworked(DesignField field) const;
    // The check of that title compares a field resting on one.
    bool CheckNotMade(std::string_view title) const;
    // The value `value` of the result set `set` rests on one.
    bool SetValueNotWorkedOut(int set, SetValue value) const;
    // Every required entry is given and in range.
    bool EntriesGiven() const { return missing.empty() && outOfRange.empty(); }

    // What it was made from: the design, the options that choose what the
    // chain reads, and the chain's entries with their texts then.
    const DesignData* design = nullptr;
    std::vector<std::int16_t> options;
    FieldList entries;
    std::vector<std::string> texts;
};

// The one core function that judges the design `d`.
Judgement JudgeDesign(const DesignData& d);

// Makes `judged` the judgement of the design `d` as it stands: left as it is
// when it was made from `d` with the options and the entries' texts `d`
// holds now (a holder that keeps its judgement between two showings of the
// design, where nothing may have changed, pays one comparison of the texts),
// made anew by JudgeDesign otherwise.
void JudgeAgain(Judgement& judged, const DesignData& d);

// Empties, in the design the judgement `judged` was made from, every worked
// value it finds resting on an entry not given or out of range, so that no
// number worked out from nothing is shown, printed or saved. The entries
// stay as they are.
void ClearValuesNotWorkedOut(const Judgement& judged);

}  // namespace talvo
