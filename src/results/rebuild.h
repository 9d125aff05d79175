// Recalculation and rebuild of the results: what the results window does on
// activation and on its redisplay button, without the controls.
#pragma once

namespace talvo {

struct Judgement;

// The one procedure that brings the results up to date: the values that
// follow from the entries (WorkOutFollowingValues), the recalculation chain
// (RunResultsRecalculation: every calculation whose flag is raised, and the
// anchorage calculations of work types 3 and 4 on every call), then,
// when RecalcResult is raised, the rebuild below. Returns true when the
// results were rebuilt: a window then shows them anew with no print row
// chosen. The results window calls it on activation and the print command
// before it asks and prints; the report's pages read the results as they
// stand and rerun nothing.
//
// The entries are judged once, when the values that follow from them are
// settled, and that judgement serves the chain and the rebuild; `judged`
// takes it (JudgeAgain: a judgement the caller kept from its last showing
// stands while the entries and options it was made from do), for the
// caller to show the results and ask its question with.
bool RunResultsActivation(Judgement& judged);

// The values that follow from the entries and the recalculation chain, as
// RunResultsActivation runs them, without the rebuild: what a design that
// has just been opened gives now. A file keeps what was worked out when it
// was written, which may be of other entries or of another version; worked
// out here at once, no step that comes up later finds anything to store.
// RecalcResult stays as it was, so the results are still rebuilt when they
// are next shown.
void WorkOutDesign();

// Rebuilds the results table from scratch: clears the print rows, every
// result text, the bar fits, the common design forces, `ResultColor` and
// `StirrupNeeded` (the main-bar sizes stay); chooses the mode (single set:
// set 1 shown, the common design forces picked; two sets: set 0 shown);
// computes the required areas and bar fits of the sets in use; fits and
// colours every row of those sets, the set not shown first. Lowers
// RecalcResult. `judged` is the judgement of the design's entries as they
// stand.
void RebuildResults(const Judgement& judged);

// The redisplay button: refits and rechecks every row of both sets, the set
// not shown first (in single-set mode set 0 too), then rechecks the print
// row of the set not shown. Reads no flag, clears nothing first, keeps the
// print rows.
void RedisplayResults(const Judgement& judged);

}  // namespace talvo
