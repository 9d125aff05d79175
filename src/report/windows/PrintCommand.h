// The print command of the design program, registered as the main window's
// print command when the program starts (tests that drive the whole road
// give it to their main window themselves).
#pragma once

namespace talvo {

// 簡易印刷 (mode 0) or 全項印刷 (mode 1): the checks of PreparePrint, then the
// report built into the printing control and shown in the preview window,
// modally. Returns when the preview has closed, or at once when the checks
// end the command.
void PrintResult(int mode);

}  // namespace talvo
