// The print command of the design program: the checks of PreparePrint, then
// the report of the design's work type built into the printing control and
// shown in the preview window, modally. A report that cannot be built is
// reported and leaves nothing half done.
#include "report/windows/PrintCommand.h"

#include <QCoreApplication>
#include <exception>
#include <memory>

#include "platform/previewdlg.h"
#include "platform/printcontrol.h"
#include "report/chapters/sequencer.h"
#include "report/printcommand.h"
#include "shell/design.h"
#include "shell/filecommands.h"
#include "shell/globals.h"
#include "shell/message.h"
#include "shell/windows/MainWindow.h"

namespace talvo {

namespace {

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
    // The report is saved beside its design, under the design's name.
    const DialogPlace place =
        DesignDialogPlace(CurrentFile, QCoreApplication::applicationDirPath().toStdString(), "pdf");
    dlg.SetPdfPlace(place.folder, place.fileName);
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
