// What each calculation of the design's chain reads and what it writes,
// stated once, beside the calculations: for every value the chain works out
// and keeps in the design, the fields of the design it is worked out from,
// with the design's options and input modes as they stand. A field read may
// be an entry of a step or another worked value; the rows stand in the order
// the chain works them out, so a value is listed after every value it reads.
//
// From this one account follow which worked values rest on an entry not
// given (results/requiredentries.h), what every surface shows for them, and
// what the file keeps of them.
#pragma once

#include <string>
#include <vector>

#include "shell/design.h"

namespace talvo {

using FieldList = std::vector<const std::string*>;

// One step of a calculation: the worked values it writes, each from every
// field it reads. The lists are filled for the design `d` as it stands (a
// field the options leave unread is not listed), and point into `d`.
struct WorkedFrom {
    const char* calc;  // the procedure, as the code names it
    void (*reads)(const DesignData& d, FieldList& out);
    void (*writes)(const DesignData& d, FieldList& out);
    // For a value the file keeps beside the entries and the steps show, the
    // name the pages give the written field `field` ("Ｌy", "0.60Tus"): the
    // open names it when it works it out anew. Null for a result, which is
    // worked out anew whenever it is shown.
    std::string (*named)(const DesignData& d, const std::string* field) = nullptr;
    // The reads among `reads` that only guard the calculation: a count that
    // chooses a branch, a divisor checked for 0, a value without which the
    // calculation stops. Such a read is no term of the values: not given, it
    // leaves them unworked all the same, but two numbers of it give two
    // values only where they choose two branches. Null: every read is a term
    // of the values.
    void (*guards)(const DesignData& d, FieldList& out) = nullptr;
};

// The name of the value the design `d` keeps at `field` when a calculation
// of its chain writes it and names it (WorkedFrom::named); empty otherwise.
std::string WrittenValueName(const DesignData& d, const std::string* field);

// Every row of the account that the chain of the design `d` runs (its work
// type, its input of Pt), in the order the chain works them out; none for a
// work type outside 0 to 4.
std::vector<const WorkedFrom*> ChainCalculations(const DesignData& d);

// The values shown for a result set (0 the vertical frame, 1 the horizontal
// frame or the one shared set), each read from its own fields.
enum class SetValue {
    Mmax,        // the set's design moment: its frame's forces alone
    Smax,        // the set's design shear: likewise
    RequiredAs,  // the required area: the moment, the effective depth and σsa
    // The rows: the bar count is fitted until the area and every stress
    // hold against their allowables, so each result of a row (area,
    // stresses, stirrups and their verdicts) reads the forces, the whole
    // section and all four allowables. τca among them: a τc over it gives
    // the stirrups half the bond, which halves the τo the count is fitted
    // against.
    Rows,
};

// The fields the value `value` of the result set `set` reads, added to `out`.
void SetValueReads(const DesignData& d, int set, SetValue value, FieldList& out);

// The fields the results of a result set are checked with: what its rows
// read (SetValue::Rows), which covers every other value of the set. They are
// added to `out`.
void ResultSetReads(const DesignData& d, int set, FieldList& out);

// The titles of the checks beside the results grid, as the report sections
// that print them are headed and as the results line names a failed one.
inline constexpr const char* kSectionAnchorBar = "主アンカーの検討";
inline constexpr const char* kSectionRockSteel = "ロックボルト鋼材の選定";
inline constexpr const char* kSectionRockLength = "ロックボルト長";
inline constexpr const char* kSectionTendon = "テンドンの選定";
inline constexpr const char* kSectionAnchorLength = "アンカー長";
inline constexpr const char* kSectionBearing = "支圧応力度の検討";
inline constexpr const char* kSectionPlate = "アンカープレートの検討";
// The stress checks of the results grid, one chapter of the full report per
// result set: the vertical frame, the horizontal frame, or both frames when
// they share one section.
inline constexpr const char* kSectionStressTate = "応力の検討（縦枠）";
inline constexpr const char* kSectionStressYoko = "応力の検討（横枠）";
inline constexpr const char* kSectionStressShared = "応力の検討（縦横）";

// One check of the design: the worked values it compares and the entries or
// worked allowables it compares them with, with the design's options as they
// stand. A check any of whose fields rests on an entry not given, or out of
// its box's range, is not made.
struct CheckedFrom {
    const char* title;  // one of the titles above
    void (*compares)(const DesignData& d, FieldList& out);
};

// The checks the design `d` makes beside its results grid and per result
// set, in the order the results line names them: the stress checks of each
// result set shown, then the main anchor bar (work types 0 to 2), the bolt
// steel and its length (3, with Pt worked out), the tendon and the anchor
// length (4, with Pt worked out), the bearing and the plate (4).
std::vector<CheckedFrom> ChainChecks(const DesignData& d);

// The fields the check titled `title` compares in the design `d`, added to
// `out`; none for a check the design does not make.
void CheckComparesOf(const DesignData& d, const char* title, FieldList& out);

// The fields the chain of the design `d` reads that none of its
// calculations writes: what the design must be given. They are what its
// calculations read (ChainCalculations), what its checks compare
// (ChainChecks: the results of each result set with the allowable stresses,
// the values beside the grid with their allowables), and the conditions every
// report prints, with the design's options and input modes as they stand; a
// value that follows from others (the derived one of n and θ0, the anchor
// layout under "全格子点に配置", the two wedge values the input pattern does
// not take) is worked out, never given. Each field once, added to `out`.
void ChainInputs(const DesignData& d, FieldList& out);

}  // namespace talvo
