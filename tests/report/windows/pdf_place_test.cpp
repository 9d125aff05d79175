// PDF... of the preview the print command opens: the dialog opens beside
// the design and proposes the design's name with the report's kind and
// ".pdf", one name for the short report and another for the full one,
// whatever the current folder is (after a restart it is where the program
// was started from); for an untitled design, with no design opened or saved
// before, it opens in the home folder's documents folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/previewdlg.h"
#include "platform/tabstrip.h"
#include "report/windows/PrintCommand.h"
#include "results/windows/results_chain.h"
#include "shell/globals.h"
#include "shell/toolids.h"
#include "support/any_answer.h"
#include "support/filled_design.h"
#include "support/home_at.h"

namespace talvo::test {
namespace {

class PdfPlaceTest : public ResultsChainTest {};

TEST_F(PdfPlaceTest, PdfOpensBesideTheDesignUnderItsName) {
    std::filesystem::create_directories(Path("site"));
    std::filesystem::create_directories(Path("started"));
    const HomeAt home(Path("home"));
    std::filesystem::create_directories(Path("home/Documents"));
    const std::string documents = Path("home/Documents");
    const struct {
        const char* what;
        std::string file;  // CurrentFile
        std::string folder;
        int button;  // cmdPrint: 0 the short report, 1 the full one
        std::string name;
    } cases[] = {
        {"a design's short report", Path("site/現場 A.kvd"), Path("site"), 0,
         "現場 A_簡易印刷.pdf"},
        {"a design's full report", Path("site/現場 A.kvd"), Path("site"), 1, "現場 A_全項印刷.pdf"},
        {"an untitled design's short report", kUntitled, documents, 0, ""},
        {"an untitled design's full report", kUntitled, documents, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenChain([] { FillDesign(0); });
        main->SetPrintCommand(PrintResult);
        Steps()->ShowStep(Last());
        Settle();
        NNkekka* w = Results();
        for (int set : {0, 1}) {
            w->SSTab1->SetTab(set);
            Settle();
            w->Check1[0]->setChecked(true);
            Settle();
        }
        CurrentFile = c.file;
        // The program was started elsewhere.
        std::filesystem::current_path(Path("started"));
        // The preview, once open: PDF... pressed on its tool bar, the dialog
        // cancelled, the preview closed.
        QTimer watch;
        bool pressed = false;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* preview = qobject_cast<PreviewDlg*>(QApplication::activeModalWidget());
            if (!preview || !preview->isVisible()) return;
            if (!pressed) {
                pressed = true;
                QWidget* tool = preview->ToolBar()->widgetForAction(preview->Tool("ID_PDF"));
                ASSERT_NE(tool, nullptr);
                QTest::mouseClick(tool, Qt::LeftButton);
            }
            preview->close();
        });
        watch.start(10);
        dialogs.Expect(2, std::nullopt);
        const AnyAnswer yes(true);
        QPushButton* print = w->cmdPrint[static_cast<std::size_t>(c.button)];
        ASSERT_TRUE(print->isEnabled());
        QTest::mouseClick(print, Qt::LeftButton);
        Settle();
        watch.stop();
        ASSERT_TRUE(pressed);
        ASSERT_FALSE(dialogs.shown.empty());
        const FileDialogRequest& asked = dialogs.shown.back();
        EXPECT_EQ(asked.title, "PDFファイルに保存");
        EXPECT_EQ(asked.folder, c.folder);
        EXPECT_EQ(asked.fileName, c.name);
        dialogs.shown.clear();
        main.reset();
        Settle();
    }
}

}  // namespace
}  // namespace talvo::test
