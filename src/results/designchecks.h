// The checks of a design as the results line, the question before printing,
// the pages and the steps see them: views of the one table of checks
// (calc/workedfrom.h, CheckTable), judged with the judgement of the design's
// entries (requiredentries.h) that the caller was handed where the design
// last changed: each takes it as `judged`, and judges the design it was made
// from (Judgement::design), never another. The tendon of a ground anchor, the stresses
// of a rock bolt, the anchorage length against the bond lengths, the bearing
// stress and the thickness of the anchor plate, the shear stress of the main
// anchor bar of the frames without anchors and the stress checks of each
// result set; and, as one more row, the required entries a design must have.
// The screen, the paper and the question never tell two stories.
//
// A check whose values or allowables rest on an entry not given, or out of
// its box's range, was not made: it neither holds nor fails, and the line
// names the entry, not the check. A check whose value holds no number for
// another reason was not made either: it does not hold, so a report never
// passes what nobody could check.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/workedfrom.h"
#include "results/requiredentries.h"

namespace talvo {

// The verdict of the comparison `index` of the check titled `title` alone,
// by the one table, of the design the judgement `judged` was made from (in the table's
// order: the bolt's shear before its tension, the tendon's tensile load
// before its yield load, the anchorage against La1 before La2), as a step
// shows it on its own line.
Verdict ComparisonVerdict(const Judgement& judged, std::string_view title, std::size_t index);

// The verdict a step shows on the line of that comparison, as the results
// line reads the check: a comparison that holds no number to compare, in a
// check the design makes and that rests on no entry not given or out of
// range, has failed (the line names the check after ＯＵＴ, for a report
// never passes what nobody could check). A comparison resting on such an
// entry stays not made: the line names the entry instead.
Verdict ShownComparisonVerdict(const Judgement& judged, std::string_view title, std::size_t index);

// The tendon's allowable tensile load (TusAllow) and allowable yield load
// (TysAllow) each carry the design load Pt (a tie holds).
bool TendonTensileHolds(const Judgement& judged);
bool TendonYieldHolds(const Judgement& judged);

// The rock bolt's shear stress τ within τsa, its tensile stress σ within σsa.
bool RockShearHolds(const Judgement& judged);
bool RockTensileHolds(const Judgement& judged);

// The anchorage length La of the design's rock bolt (work type 3) or ground
// anchor (any other) against the bond lengths La1 and La2 raised to the next
// 0.1 m, as the anchorage-length steps judge it. It holds when La is given
// and reaches both. When it falls short of a bond length that was computed,
// `governing` is the longer such length (the one La would have to reach);
// otherwise (no La, or a bond length that could not be computed) it is
// empty: there is nothing to compare La with.
// A check resting on an entry not given or out of range (`notGiven`) was
// never made, whatever a bond length worked out without it says: it
// neither holds nor names a governing length.
struct AnchorageVerdict {
    bool holds = false;
    std::string governing;
    bool notGiven = false;
};
AnchorageVerdict JudgeAnchorage(const Judgement& judged);

// The bearing stress σb under the plate within its allowable σba.
bool BearingHolds(const Judgement& judged);

// The adopted plate thickness t at least the required one.
bool PlateThickEnough(const Judgement& judged);

// The main anchor bar's shear stress τs within τsa. A τs that could not be
// computed (no load Q, no Fs, no bar area) is stored empty and never holds.
bool AnchorBarHolds(const Judgement& judged);

// The titles of the report sections that print the checks above, as the
// pages number them and as the line below names a failed one, are those of
// the account of what each check compares (calc/workedfrom.h).

// The results of a result set that is shown were not worked out: its design
// moment or shear holds no number, or they rest on an entry not given or out
// of range (its forces, its section or an allowable stress). Every surface
// then shows kNotWorkedOut for its forces and required area and judges none
// of its rows.
bool ResultSetNotWorkedOut(const Judgement& judged, int set);

// What the line names for the required entries left empty, and for those
// holding a number their box would refuse (requiredentries.h).
inline constexpr const char* kMissingEntriesTitle = "未入力";
inline constexpr const char* kOutOfRangeEntriesTitle = "範囲外";

// One row of what is checked beside the results grid. A check row names its
// report section (`title`), tells whether the reports of the judged design
// print it and judges it. The row of the required entries (`entries`) holds while each is
// given and in range; the line names the empty ones after
// kMissingEntriesTitle and the refused ones after kOutOfRangeEntriesTitle.
// A row marked `unmade` is a check the design could not make at all: no
// page of the full report judges it, so page 1 of the full report names it
// too when it fails.
struct DesignCheck {
    const char* title;
    bool (*printed)(const Judgement& judged);
    bool (*holds)(const Judgement& judged);
    bool entries = false;
    bool unmade = false;
};

// Whether a value or allowable the check `check` compares rests on an entry
// not given or out of range, by the account of what it compares: the check
// was not made, the line names the entry and not the check, and no page
// judges it.
bool CheckRestsOnEntryNotGiven(const Judgement& judged, const DesignCheck& check);

// Every check, in the order the line names them: the required entries
// first, then the stress checks of each result set shown that could not be
// made (every required entry given, yet the set's design moment or shear
// could not be worked out: a failure longer than the frame, an arc no circle
// of its chord fits; its rows were checked with nothing, and nothing must
// read as passed), then for the frames without anchors (work types 0 to 2) the main
// anchor bar; for rock bolts (3) with a computed Pt the bolt stresses and the
// anchorage length; for ground anchors (4) with a computed Pt the tendon and
// the anchorage length, and with any Pt the bearing stress and the plate
// thickness. The question before printing, the results window's line and
// the reports' lines go by this table alone.
const std::vector<DesignCheck>& DesignCheckTable();

// The check rows the design's reports print and that have failed, by their
// titles in table order, each once (the required entries not among them).
std::vector<std::string> FailedCheckNames(const Judgement& judged);

// "未入力：" and the names of the required entries never entered joined by
// "、", then, parted by a full-width blank, "範囲外：" and the names of those
// out of range; a part with no name is left out, and the line is empty while
// every required entry is given and in range.
std::string MissingEntriesLine(const Judgement& judged);

// Why the design load of the judged design was not worked out, where its
// restraint alone leaves it without one: an anchored design whose load is
// worked out (not entered directly), restrained in a known effect whose
// term is at or below 0 at its β = θ + α (RestraintGivesLoad), while nothing
// the load reads rests on an entry not given or out of range. Empty
// otherwise. β is named with two decimals, the effect by its option and
// the term as the formula of the design-load step names it.
// Step: the note beside Pt on the design-load step ("β＝θ＋α＝95.00° では
// 抑止効果（引き止め）の項 cosβ が 0 以下のため、設計荷重を算出できません。
// 角度または抑止効果を見直してください。").
// Line: the part of the line below ("算出不可：設計荷重（β＝95.00°・引き止め）"),
// which holds no "、" or blank, so that it is never broken inside.
enum class NoLoadNoteForm { Step, Line };
std::string NoDesignLoadNote(const Judgement& judged, NoLoadNoteForm form);

// The one line that names everything that fails: the missing entries'
// part, then the design load not worked out by its restraint
// (NoDesignLoadNote), then "ＯＵＴ：" and the names of the failed checks
// joined by "、", the parts parted by a full-width blank; empty while
// everything holds.
// The short report and the results window show it whole, broken over as
// many lines as their width needs (BreakChecksLine).
std::string FailedChecksLine(const Judgement& judged);

// The line of page 1 of the full report, whose own pages judge the checks
// beside the grid: the missing entries' part, the design load not worked
// out by its restraint, then "ＯＵＴ：" and the checks that could not be made
// at all (the `unmade` rows that failed).
std::string FullReportChecksLine(const Judgement& judged);

// One of the lines above broken between its names, for a width that cannot
// hold it whole: a piece ends after a "、" or after the blank between the two
// parts, never inside a name or a title, and takes as many names as fit in
// `width` by `measure`, with what follows the last of them. A name
// wider than `width` stands alone on its piece. The pieces joined again give
// the line; none for an empty line.
std::vector<std::string> BreakChecksLine(const std::string& line, double width,
                                         const std::function<double(const std::string&)>& measure);

// The same in columns of a fixed-pitch face, as the report prints: a
// half-width character (ASCII, half-width katakana) one column, any other
// character two (TextColumns).
std::vector<std::string> BreakChecksLine(const std::string& line, int columns);
int TextColumns(std::string_view text);

}  // namespace talvo
