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
// The entries that only a check beside the results compares (τsa of the main
// anchor bar and of the bolt steel, σsa of the bolt steel, the adopted plate
// thickness t) are not listed: their check already fails on an empty text.
//
// A required entry holding a number its box would refuse (out of its range,
// with more decimals than the box takes, or breaking the rule it keeps with
// another entry) is out of range: named too, apart from the missing ones.
#pragma once

#include <string>
#include <vector>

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

// The values the calculation steps show, by the calculation they come out
// of: what each is worked out from (calc/workedfrom.h) decides which entry
// not given leaves it unworked.
enum class WorkedValues {
    FailureForces,    // the vertical beam's Mmax and Smax under the failure load (types 0, 1)
    HorizontalLoad,   // the horizontal beam's loads and Mmax (types 0 to 2)
    HorizontalShear,  // the horizontal beam's Smax at its check position
    AnchorBar,        // the shear stress τs of the main anchor bar (types 0 to 2)
    AnchoredForces,   // the anchored frame's loads and Mmax (types 3, 4)
    AnchoredShear,    // the anchored frame's Smax at its check position
    AnchorLoad,       // the load per bolt or anchor, the bolt's stresses, the plate's moment
    GroundBond,       // the bond length the ground needs, La1
    SteelBond,        // the bond length the bar or tendon needs, La2
    Bearing,          // the bearing stress under the anchor plate (type 4)
    Plate,            // the thickness the anchor plate needs (type 4)
};

// Whether any value of `values` (the values a step shows for the group)
// rests on a required entry not given (empty, not a number) or out of its
// box's range, by the account of what each calculation reads. Only the
// entries their calculation reads count: a missing ΔFs leaves the horizontal
// beam's forces standing.
bool RestsOnMissingEntry(WorkedValues values);

// Whether the design's field `field` (a value the chain works out, Design's
// own field, never a copy) rests, directly or through other worked values,
// on a required entry not given or out of its box's range, by the account of
// what each calculation reads (calc/workedfrom.h). Such a value is not
// worked out: every surface shows kNotWorkedOut for it and the file keeps it
// empty. A required entry not given counts as resting on itself.
bool RestsOnEntryNotGiven(const std::string& field);

// Whether `field` is a value the chain works out (no required entry) that
// rests on an entry not given: one that is shown as kNotWorkedOut.
bool NotWorkedOut(const std::string& field);

// The worked value `field` as another value is judged against it: empty
// while it is not worked out (NotWorkedOut), whatever number the
// calculation left in it.
std::string WorkedValueOrEmpty(const std::string& field);

// Whether the results of a result set (0 vertical, 1 horizontal or shared)
// rest on an entry not given: its design forces, its section or an
// allowable stress it is checked against.
bool ResultSetRestsOnEntryNotGiven(int set);

// While one lives, the entries of the design (Design) are judged once, when
// it is made, for every question above: for a stretch of work that changes
// no entry (a rebuild of the results, a report), which would otherwise judge
// them again for every row and every value it shows.
// What the entries of the design were judged to be: the required entries,
// and the fields that hold no value for the calculations (the required
// entries not given or out of range, then every worked value resting on
// one), as fields of Design.
struct EntryJudgement {
    std::vector<const std::string*> required;
    std::vector<const std::string*> notGiven;
};

class JudgedEntries {
public:
    JudgedEntries();
    ~JudgedEntries();
    JudgedEntries(const JudgedEntries&) = delete;
    JudgedEntries& operator=(const JudgedEntries&) = delete;

private:
    const EntryJudgement* outer_;
};

// Empties, in the design (Design), every worked value that rests on an entry
// not given or out of range, so that no number worked out from nothing is
// shown, printed or saved. The entries stay as they are.
void ClearValuesNotWorkedOut();

}  // namespace talvo
