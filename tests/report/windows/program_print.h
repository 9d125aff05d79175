// The program's own print command followed to its preview: each preview
// that opens has its pages kept, every line of them with its footer, and is
// closed at once, as an engineer closes it after looking.
#pragma once

#include <QApplication>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/previewdlg.h"
#include "platform/printcontrol.h"
#include "report/engine/recorder.h"

namespace talvo::test {

// The report as it prints: its recorded pages and the footer of each.
struct PrintedReport {
    report::RecordedDocument document;
    std::vector<std::string> footers;  // page 1 first
};

inline PrintedReport Printed(const PrintControl& control) {
    PrintedReport r;
    r.document = control.Document();
    for (std::size_t p = 1; p <= r.document.pages.size(); ++p)
        r.footers.push_back(control.FooterText(static_cast<int>(p)));
    return r;
}

// While it lives, every preview opened (modally, by the print command) is
// kept in `shown` and closed.
class PreviewCatcher {
public:
    PreviewCatcher() {
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            auto* preview = qobject_cast<PreviewDlg*>(QApplication::activeModalWidget());
            if (!preview || !preview->isVisible()) return;
            shown.push_back(Printed(preview->Control()));
            preview->ToolClick("ID_Close");
        });
        watch_.start(10);
    }

    std::vector<PrintedReport> shown;

private:
    QTimer watch_;
};

}  // namespace talvo::test
