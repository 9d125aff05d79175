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

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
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

// How the value a check compares must stand to what it is held against for
// the comparison to hold: at most it, at least it, or only worked out (the
// design forces a result set's rows are checked with, which the rows of the
// results grid then judge one by one).
enum class Relation { AtMost, AtLeast, Worked };

// One comparison of a check: the worked value, and the entry or worked
// allowable it is held against (none for Relation::Worked). Both point into
// the design.
struct Compared {
    const std::string* value;
    const std::string* limit;
    Relation relation;
};

// What a check, or one comparison of it, found. A check is not made when a
// value or an allowable it compares rests on an entry not given or out of
// its box's range, or holds no number (a value the chain could not work
// out): it neither holds nor fails.
enum class Verdict { NotMade, Holds, Fails };

// The one comparison of a value with its limit, which every check of the
// design, every check of a result row and the steps' warnings read: not made
// while the value, or the limit it is held against, holds no number
// (ReadNumber's nothing; a value that is only worked out has no limit);
// otherwise whether the value stands to its limit as `relation` asks, a tie
// holding.
inline Verdict CompareNumbers(std::optional<double> value, std::optional<double> limit,
                              Relation relation) {
    if (!value) return Verdict::NotMade;
    if (relation == Relation::Worked) return Verdict::Holds;
    if (!limit) return Verdict::NotMade;
    const bool holds = relation == Relation::AtMost ? *value <= *limit : *value >= *limit;
    return holds ? Verdict::Holds : Verdict::Fails;
}

// One check of the design: its title, when the design makes it, the worked
// values it compares and the entries or worked allowables it compares them
// with (`compares`, with the design's options as they stand), and how it
// compares them (`comparisons`, in the order the steps and the pages show
// them). A check any of whose compared fields rests on an entry not given,
// or out of its box's range, is not made.
struct CheckedFrom {
    const char* title;  // one of the titles above
    void (*compares)(const DesignData& d, FieldList& out);
    bool (*made)(const DesignData& d) = nullptr;
    void (*comparisons)(const DesignData& d, std::vector<Compared>& out) = nullptr;
};

// The one table of the checks, in the order the results line names them:
// the stress checks of each result set, then the main anchor bar (work types
// 0 to 2), the bolt steel and its length (3, with Pt worked out), the tendon
// and the anchor length (4, with Pt worked out), the bearing and the plate
// (4). The results line, the question before printing, the pages, the steps
// and the account of what the design must be given all read it.
const std::vector<CheckedFrom>& CheckTable();
// The number of its rows.
inline constexpr std::size_t kCheckCount = 10;

// The row of the table titled `title`; null for none.
const CheckedFrom* CheckTitled(std::string_view title);

// The checks the design `d` makes (the rows of CheckTable whose `made`
// holds for it), in the table's order.
std::vector<CheckedFrom> ChainChecks(const DesignData& d);

// The fields the check titled `title` compares in the design `d`, added to
// `out`; none for a check the design does not make.
void CheckComparesOf(const DesignData& d, const char* title, FieldList& out);

// The comparisons of the check titled `title` in the design `d`, whether the
// design makes it or not; none for a title not in the table.
std::vector<Compared> ComparisonsOf(const DesignData& d, std::string_view title);

// One comparison, with `notGiven` the fields that hold no value for the
// calculations (the required entries not given or out of range and every
// value resting on one): not made when either side is among them; otherwise
// CompareNumbers of what the two texts hold.
Verdict Compare(const Compared& c, const FieldList& notGiven);

// The whole check `check` of the design `d`, the same way: not made when any
// field it compares is among `notGiven`, whatever its comparisons would say
// (a check resting on an entry not given never fails, so the line names the
// entry and not the check); otherwise failed when a comparison that can be
// made fails, not made when one cannot be made, and held when every one
// holds.
Verdict JudgeCheck(const DesignData& d, const CheckedFrom& check, const FieldList& notGiven);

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
