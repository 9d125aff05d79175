// The print command's work before a report is built: the results brought up
// to date, the result rows to be reported chosen, and the engineer given the
// chance to back out of printing results marked OUT. The window half (the
// report built into the preview) registers itself as the main window's print
// command.
#pragma once

namespace talvo {

// Brings the results up to date by the procedure the results window runs
// when it is shown (RunResultsActivation), keeping the print rows chosen;
// then checks the print rows ("印刷箇所を指定してください。" when they are
// not chosen), asks before printing OUT results, and records the chosen rows
// in PrintCaseTate (−1 for a report with one result set and no vertical row)
// and PrintCaseYoko. False when the command ends here; the results then stay
// brought up to date, and nothing else has changed.
bool PreparePrint();

}  // namespace talvo
