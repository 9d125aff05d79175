#include "report/printcommand.h"

#include "results/printrows.h"
#include "results/rebuild.h"
#include "results/requiredentries.h"
#include "results/resulttable.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/message.h"

namespace talvo {

bool PreparePrint() {
    // The question and the pages rest on the design as it is now, whichever
    // road reached the command: an entry changed on a step since the results
    // were last shown reaches the report as it reaches the results window.
    const auto chosen = Design.KekkaPrintRow;
    // Judged once the entries are settled, for the question below.
    Judgement judged;
    if (RunResultsActivation(judged)) {
        // The rebuild chooses no print row, so that the results window shows
        // the new results unchosen; a print asked for names its rows already.
        // A row stands for a main-bar size, whose results the rebuild has
        // just worked out again. A vertical row is kept only while the
        // design still has a vertical set.
        Design.KekkaPrintRow[1] = chosen[1];
        if (!SingleSetMode()) Design.KekkaPrintRow[0] = chosen[0];
    }
    if (!PrintRowsComplete()) {
        MsgBox("印刷箇所を指定してください。", MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    if (Ins_Aka_Check(judged) != 0) return false;
    PrintCaseTate = static_cast<std::int16_t>(Design.KekkaPrintRow[0] - 1);
    PrintCaseYoko = static_cast<std::int16_t>(Design.KekkaPrintRow[1] + 5);
    return true;
}

}  // namespace talvo
