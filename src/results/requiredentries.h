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

// The required entries of the design (Design), in the order of its chain of
// steps (the short chains of a Pt entered directly leave out the steps they
// skip) and within a step in the order of its boxes; only those the design
// reads with its options and input modes as they stand. None for a work type
// outside 0 to 4.
std::vector<ChainEntry> RequiredEntries();

// The names of the required entries never entered (empty, or not a number),
// each once, in the order of RequiredEntries.
std::vector<std::string> MissingEntryNames();

// The names of the required entries whose number their box would refuse,
// each once, in the order of RequiredEntries.
std::vector<std::string> OutOfRangeEntryNames();

// What the entries of a design were judged to be, and what follows from it
// by the account of what each calculation reads and each check compares
// (calc/workedfrom.h): one value, made from a design by JudgeDesign, that
// marks values, never whole result sets. The fields point into the design it
// was made from.
struct Judgement {
    // The required entries (RequiredEntries).
    FieldList required;
    // The fields that hold no value for the calculations: the required
    // entries not given or out of range, then every worked value resting on
    // one of them, in the order of the chain.
    FieldList notGiven;
    // The names of the required entries never entered, and of those out of
    // range, each once, in the order of RequiredEntries.
    std::vector<std::string> missing;
    std::vector<std::string> outOfRange;
    // The titles of the checks (ChainChecks) a field of which rests on an
    // entry not given: checks not made.
    std::vector<const char*> checksNotMade;
    // Per result set (0 vertical, 1 horizontal or shared), the values of
    // SetValue that rest on an entry not given.
    std::array<std::array<bool, 4>, 2> setValues{};

    // `field` (a field of the design, never a copy) rests, directly or
    // through other worked values, on a required entry not given; a required
    // entry not given rests on itself.
    bool RestsOnEntryNotGiven(const std::string& field) const;
    // `field` is a worked value (no required entry) resting on one.
    bool NotWorkedOut(const std::string& field) const;
    // The check of that title compares a field resting on one.
    bool CheckNotMade(std::string_view title) const;
    // The value `value` of the result set `set` rests on one.
    bool SetValueNotWorkedOut(int set, SetValue value) const;
    // Every required entry is given and in range.
    bool EntriesGiven() const { return missing.empty() && outOfRange.empty(); }
};

// The one core function that judges the design `d`.
Judgement JudgeDesign(const DesignData& d);

// The owner of the judgement of the program's design (Design): it holds the
// judgement with the entries and options it was made from, and makes it
// again (JudgeDesign) when they changed. The results chain, the results
// line, the question before printing and the report take the judgement
// from it. The step windows do not: each makes the judgement where the
// design changes under it (its activation, an entry or option it takes) and
// hands it to what it shows, values and verdicts alike (the overloads of
// designchecks.h that take a judgement).
class DesignJudge {
public:
    const Judgement& Now();

    // While one lives, the judgement of the design as it stands when the
    // hold is made stands for every question, unasked again: for a stretch
    // of work that changes no entry (a rebuild of the results, a report).
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        bool outer_;
    };

private:
    bool Unchanged(const DesignData& d) const;

    Judgement value_;
    bool made_ = false;
    bool held_ = false;
    std::vector<std::int16_t> options_;
    FieldList fields_;  // the chain's entries in the design, and their texts
    std::vector<std::string> texts_;
};

// The one owner, beside the program's design.
DesignJudge& TheDesignJudge();

// The judgement of the program's design as it stands (TheDesignJudge().Now()).
const Judgement& CurrentJudgement();

// The questions of Judgement, of the program's design as it stands.
bool RestsOnEntryNotGiven(const std::string& field);
bool NotWorkedOut(const std::string& field);

// The worked value `field` as another value is judged against it: empty
// while it is not worked out (NotWorkedOut), whatever number the
// calculation left in it.
std::string WorkedValueOrEmpty(const std::string& field);

// The value `value` of the result set `set` rests on an entry not given.
bool SetValueNotWorkedOut(int set, SetValue value);

// Whether the results of a result set (0 vertical, 1 horizontal or shared)
// rest on an entry not given: its rows (SetValue::Rows), which read its
// design forces, its section and every allowable stress.
bool ResultSetRestsOnEntryNotGiven(int set);

// Empties, in the design the judgement `judged` was made from, every worked
// value it finds resting on an entry not given or out of range, so that no
// number worked out from nothing is shown, printed or saved. The entries
// stay as they are.
void ClearValuesNotWorkedOut(const Judgement& judged);
// The same for the program's design and its judgement now.
void ClearValuesNotWorkedOut();

}  // namespace talvo
