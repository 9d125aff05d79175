#include "results/fitting.h"

#include <cstddef>
#include <cstdint>

#include "results/requiredentries.h"
#include "results/resulttable.h"
#include "results/rowaccess.h"
#include "results/rowchecks.h"
#include "results/sectioncheck.h"
#include "shell/design.h"
#include "shell/numtext.h"
#include "shell/tables.h"

namespace talvo {

using results_detail::Spec;

namespace {

// A check the fitting answers with one more bar does not hold: As short, or
// σs, σc or τo over its allowable or not worked out (rowchecks.h).
bool OneMoreBar(int set, int row, const RowLimits& limits) {
    for (const RowCheckRule& rule : RowCheckTable())
        if (rule.addsBars && JudgeRowCheck(rule.check, set, row, limits).verdict != Verdict::Holds)
            return true;
    return false;
}

}  // namespace

void Sikikekkacolor(const Judgement& judged, int set, int row) {
    if (!ValidResultRow(set, row)) return;
    DesignData& d = Design;
    const auto k = static_cast<std::size_t>(row);
    for (int c = 1; c <= kResultColumns; ++c) CellColor(set, c, row) = 0;

    const int fit = BarsThatFit(set, row);
    d.KekkaBarCount[k] = "0";
    d.KekkaAs[k] = "0.0";
    if (fit <= 0) {
        // No bar of this size fits: nothing is checked, and no result of an
        // earlier check may stand beside the count of 0, which fails its own.
        EmptyCheckResults(set, row);
        EmptyRowResults(judged, set, row);
        return;
    }

    const RowLimits limits = RowLimitsOf(set);
    const double barArea = Spec(d.KekkaBar[k]).Area * 100;  // mm² per bar
    bool again = true;
    while (again && NumVal(d.KekkaBarCount[k]) < fit) {
        const double count = NumVal(d.KekkaBarCount[k]) + 1;
        d.KekkaBarCount[k] = NumStr(count);
        d.KekkaAs[k] = FormatPattern(barArea * count, "0.0");
        SikiKekka(set, row);
        again = OneMoreBar(set, row, limits);
    }
    EmptyRowResults(judged, set, row);
}

void chgkekkacolor(const Judgement& judged, int set, int row) {
    if (!ValidResultRow(set, row)) return;
    DesignData& d = Design;
    const auto k = static_cast<std::size_t>(row);
    d.KekkaAs[k] =
        FormatPattern(Spec(d.KekkaBar[k]).Area * 100 * NumVal(d.KekkaBarCount[k]), "0.0");
    SikiKekka(set, row);
    EmptyRowResults(judged, set, row);
}

}  // namespace talvo
