// The print command of the design program: the checks of PreparePrint, then
// the report of the design's work type built into the printing control and
// shown in the preview window, modally. A report that cannot be built is
// reported and leaves nothing half done.
#include "report/windows/PrintCommand.h"

#include <exception>
#include <memory>
#include <string>

#include "platform/previewdlg.h"
#include "platform/printcontrol.h"
#include "platform/qtfiledialog.h"
#include "report/chapters/sequencer.h"
#include "report/printcommand.h"
#include "shell/design.h"
#include "shell/filecommands.h"
#include "shell/globals.h"
#include "shell/message.h"
#include "shell/windows/MainWindow.h"

namespace talvo {

namespace {

// The short and the full report of a design are two documents: each
// proposes a name of its own ("現場 A_簡易印刷.pdf", "現場 A_全項印刷.pdf"),
// so that saving the one does not offer to replace the other. No name
// stays no name.
std::string ReportPdfName(const std::string& pdfName, int insFlg) {
    if (pdfName.empty()) return pdfName;
    const std::string kind = insFlg == 0 ? "_簡易印刷" : "_全項印刷";
    const std::size_t dot = pdfName.rfind('.');
    if (dot == std::string::npos || dot == 0) return pdfName + kind;
    return pdfName.substr(0, dot) + kind + pdfName.substr(dot);
}

void InsReport(int insFlg) {
    PrintControl control;
    control.SetFooter(kReportFooter);
    std::shared_ptr<report::ChapterReport> chapter = report::MakeChapterReport(Design.WorkType);
    const auto flag = static_cast<std::int16_t>(insFlg);
    PreviewDlg::DrawReport draw = [chapter, flag](PrintControl& c, int page) {
        chapter->DrawReport(c, flag, page);
    };
    try {
        draw(control, 0);
    } catch (const std::exception& e) {
        MsgBox(std::string("報告書を作成できません。\r") + e.what(), MsgButtons::Ok,
               MsgIcon::Exclamation);
        return;
    }
    PreviewDlg dlg(control, draw, PreviewProgram::Main, MainFrame::Instance());
    // The report is saved beside its design, under the design's name and
    // the report's kind.
    const DialogPlace place = DesignDialogPlace(CurrentFile, DocumentsFolder(), "pdf");
    dlg.SetPdfPlace(place.folder, ReportPdfName(place.fileName, insFlg));
    dlg.exec();
}

[[maybe_unused]] const bool kRegistered = [] {
    RegisterPrintCommand(PrintResult);
    return true;
}();

}  // namespace

void PrintResult(int mode) {
    if (!PreparePrint()) return;
    InsReport(mode);
}

}  // namespace talvo
