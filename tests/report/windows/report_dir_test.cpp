// The reports of the worked designs. With TALVO_REPORT_DIR set, each design
// file of examples/ (or of the folder TALVO_REPORT_DESIGNS names) has its
// results brought up to date, the first row of each set chosen, and its short
// and full report written there as NAME-short.pdf and NAME-full.pdf. Without
// the variable, each example's short report is only built in memory.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "report/windows/report_hook.h"
#include "results/designchecks.h"
#include "results/printrows.h"
#include "support/judged.h"

namespace talvo {
namespace {

namespace fs = std::filesystem;
using test::DrawHookReport;
using test::FailingCopies;
using test::FailingCopy;
using test::OpenForPrinting;
using test::YesToAll;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Made absolute as the tests start: a test before this one may leave the
// current folder elsewhere (a file dialog moves into the folder it chose),
// and the source path may be relative.
const fs::path kExamplesFolder =
    fs::absolute(fs::path(__FILE__).parent_path() / "../../../examples").lexically_normal();

fs::path DesignFolder() {
    const std::string named = Env("TALVO_REPORT_DESIGNS");
    if (!named.empty()) return fs::path(named);
    return kExamplesFolder;
}

std::vector<fs::path> DesignFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".kvd")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Draws the short (insFlg 0) or full (1) report of the design as it stands;
// with an output folder, saves it there as NAME-short.pdf or NAME-full.pdf.
void DrawReport(const std::string& name, int insFlg, const std::string& outDir) {
    PrintControl control;
    DrawHookReport(control, insFlg);
    EXPECT_GT(control.PageCount(), 0);
    if (outDir.empty()) return;
    const std::string pdf =
        (fs::path(outDir) / (name + (insFlg == 0 ? "-short.pdf" : "-full.pdf"))).string();
    EXPECT_EQ(control.SavePdf(pdf), "") << pdf;
}

TEST(ReportDir, EachDesignsShortAndFullReport) {
    const std::string outDir = Env("TALVO_REPORT_DIR");
    const fs::path folder = DesignFolder();
    const auto files = DesignFiles(folder);
    ASSERT_FALSE(files.empty()) << folder;
    if (!outDir.empty()) QDir().mkpath(QString::fromStdString(outDir));

    for (const fs::path& file : files) {
        const std::string name = file.stem().string();
        SCOPED_TRACE(name);
        OpenForPrinting(file);
        if (HasFatalFailure()) return;

        DrawReport(name, 0, outDir);
        if (!outDir.empty()) DrawReport(name, 1, outDir);
    }
}

// The failing copies (report_hook.h): with TALVO_REPORT_DIR set their short
// and full reports are written there as NAME-short.pdf and NAME-full.pdf.
TEST(ReportDir, FailingDesignsReports) {
    const std::string outDir = Env("TALVO_REPORT_DIR");
    if (!outDir.empty()) QDir().mkpath(QString::fromStdString(outDir));
    for (const FailingCopy& d : FailingCopies()) {
        SCOPED_TRACE(d.name);
        d.make();
        if (HasFatalFailure()) return;
        Design.KekkaPrintRow = {1, 1};
        // The grid holds; the question comes from the broken check alone.
        EXPECT_FALSE(PrintRowsHoldOut(test::Judged()));
        EXPECT_EQ(FailedCheckNames(test::Judged()), d.failed);
        YesToAll yes;
        ASSERT_TRUE(PreparePrint());
        EXPECT_EQ(yes.texts, std::vector<std::string>{
                                 "印刷対象となっている結果にはｏｕｔとなる項目があります。\r"
                                 "印刷しますか？"});
        for (int insFlg = 0; insFlg <= 1; ++insFlg) DrawReport(d.name, insFlg, outDir);
    }
}

}  // namespace
}  // namespace talvo
