// The design program's command line, through the program's own run: Qt reads
// its options when the application is made, so this test program makes no
// application before the run does, and looks at the program once it has
// started (a function Qt calls when the application is made queues the
// look, which then ends the run).
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell/design.h"
#include "shell/designfile.h"
#include "shell/globals.h"
#include "shell/windows/Startup.h"

namespace {

struct Seen {
    bool looked = false;
    std::string file;
    Qt::LayoutDirection direction = Qt::LeftToRight;
};
Seen seen;

void LookOnceStarted() {
    QTimer::singleShot(0, [] {
        seen = {true, talvo::CurrentFile, QGuiApplication::layoutDirection()};
        QCoreApplication::exit(0);
    });
}
Q_COREAPP_STARTUP_FUNCTION(LookOnceStarted)

// A design named like one of Qt's options opens from the command line, and
// Qt does not take it for that option (which would also have turned the
// layout round).
TEST(CommandLine, DesignNamedLikeAQtOptionOpens) {
    char name[] = "/tmp/talvo-commandline-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    const std::string folder = name;
    talvo::DesignData design;
    design.WorkType = 2;
    design.DistrictName = "逆向き";
    ASSERT_TRUE(talvo::WriteDesignFile(folder + "/-reverse", design).ok);
    std::ofstream(folder + "/Talvo-SI.HLP") << "help";
    ::setenv("PATH", folder.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ASSERT_EQ(::chdir(folder.c_str()), 0);

    char program[] = "Talvo-SI";
    char option[] = "-reverse";
    char* argv[] = {program, option, nullptr};
    EXPECT_EQ(talvo::RunTalvo(2, argv), 0);
    EXPECT_TRUE(seen.looked);
    EXPECT_EQ(seen.file, folder + "/-reverse");
    EXPECT_EQ(talvo::Design.DistrictName, "逆向き");
    EXPECT_EQ(seen.direction, Qt::LeftToRight);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
