/*
 * Decides whether the rows chosen for the report may print without asking, and builds the question
 * otherwise. PrintRowsComplete and PrintTableRow read only the print rows stored in Design.
 * RowHoldsOut judges one set's print row against the row check table. PrintRowsHoldOut combines
 * the sets in use, and PrintQuestion adds to this the missing or out-of-range entries and any
 * failed design checks from `judged`. Ins_Aka_Check shows that text in a Yes/No box and turns the
 * answer into 0 or -1.
 */
#include "results/printrows.h"

#include <cstddef>
#include <string>

#include "results/designchecks.h"
#include "results/requiredentries.h"
#include "results/resulttable.h"
#include "results/rowchecks.h"
#include "shell/design.h"
#include "shell/message.h"

namespace talvo {

bool PrintRowsComplete() {
    return Design.KekkaPrintRow[1] != 0 && (Design.KekkaPrintRow[0] != 0 || SingleSetMode());
}

int PrintTableRow(int set) {
    if (set != 0 && set != 1) return -1;
    const int r = Design.KekkaPrintRow[static_cast<std::size_t>(set)];
    if (r < 1 || r > kRowsPerSet) return -1;
    // Stored print rows count from 1 within a set, while table rows count from 0 across both sets.
    // So set 1 with r = 1 gives table row kRowsPerSet.
    return kRowsPerSet * set + r - 1;
}

namespace {

// A check of the print row of `set` that stops a print fails
// (RowCheckRule::stopsPrint), or any check of it could not be made. A set
// not worked out judges no row: the line names what it lacks instead.
bool RowHoldsOut(const Judgement& judged, int set) {
    const int row = PrintTableRow(set);
    if (row < 0 || ResultSetNotWorkedOut(judged, set)) return false;
    const RowVerdicts verdicts = JudgeRow(set, row);
    for (const RowCheckRule& rule : RowCheckTable()) {
        const Verdict v = VerdictOf(verdicts, rule.check);
        // A check not made holds the print back whatever its rule says, but a failure does so only
        // for a rule marked stopsPrint.
        if (v == Verdict::NotMade || (rule.stopsPrint && v == Verdict::Fails)) return true;
    }
    return false;
}

}  // namespace

bool PrintRowsHoldOut(const Judgement& judged) {
    if (RowHoldsOut(judged, 1)) return true;
    // Set 1 is always judged, and set 0 only when two sets are in use.
    return !SingleSetMode() && RowHoldsOut(judged, 0);
}

std::string PrintQuestion(const Judgement& judged) {
    const bool missing = !judged.missing.empty();
    const bool outOfRange = !judged.outOfRange.empty();
    const bool out = PrintRowsHoldOut(judged) || !FailedCheckNames(judged).empty();
    if (!missing && !outOfRange && !out) return "";
    std::string text;
    if (missing && outOfRange) {
        text += "未入力の項目と範囲外の項目があります。\r";
    } else if (missing) {
        text += "未入力の項目があります。\r";
    } else if (outOfRange) {
        text += "範囲外の項目があります。\r";
    }
    if (out) text += "印刷対象となっている結果にはｏｕｔとなる項目があります。\r";
    return text + "印刷しますか？";
}

std::int16_t Ins_Aka_Check(const Judgement& judged) {
    const std::string question = PrintQuestion(judged);
    if (question.empty()) return 0;
    const MsgResult answer = MsgBox(question, MsgButtons::YesNo, MsgIcon::Exclamation, 1);
    return answer == MsgResult::Yes ? 0 : -1;
}

}  // namespace talvo
