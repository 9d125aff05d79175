#include "shell/windows/Startup.h"

#include <QApplication>
#include <QDir>

#include "platform/altkeys.h"
#include "platform/desktop.h"
#include "platform/mdichild.h"
#include "platform/qtfiledialog.h"
#include "platform/toolbarmenu.h"
#include "platform/waitbox.h"
#include "shell/globals.h"
#include "shell/message.h"
#include "shell/settings.h"
#include "shell/startsettings.h"
#include "shell/startup.h"
#include "shell/toolids.h"
#include "shell/windows/FileCommands.h"
#include "shell/windows/MainWindow.h"

namespace talvo {

namespace {

// The turn to copy a damaged settings file that another start holds is
// waited for in a box that says so, the window not being up yet; キャンセル
// makes the copy at once.
bool WaitForCopyTurn(const std::string& path, const std::function<bool()>& turnCame,
                     int timeoutMs) {
    const std::string text = path +
                             " の写しを、別に起動した Talvo-SI が作成しています。\r"
                             "作成が終わるのを待っています。";
    return WaitWithBox(nullptr, QString::fromStdString(text), turnCame, timeoutMs) ==
           WaitOutcome::Done;
}

}  // namespace

MainFrame* StartTalvo(const StartupEnvironment& env) {
    const SettingsPlace place = SettingsFileToRead(env.programFolder);
    InitProgramValues();
    const SettingsRead read = ReadStartSettings(place, ScreenWidthTwips(), ScreenHeightTwips());
    const StartFound found = FindStartSettings(place, read, true);
    const StartPlan plan = PlanStart(found);
    IniPath = found.file;
    // The user's own file made now, a copy of what was read or to be written
    // at exit, is the file the exit knows as the one it saw.
    if (found.file != place.file) SeeSettingsFile(IniPath);
    if (read.status == SettingsStatus::Missing || read.status == SettingsStatus::Unreadable) {
        // No place is kept: the main window takes the size of a first start.
        StoreWindowRect(TwipsRect{});
    }
    if (plan.keeps == Keeps::Nothing) LeaveSettingsAsIs(IniPath);
    // A copy of a damaged file that a killed start left half made holds
    // room of the size of that file; no later copy would find it.
    if (plan.ownFile) RemoveLeftoverSettingsCopies(IniPath);
    // The standard tables are the engineer's data: the exit writes the
    // defaults of what could not be read over the damaged file, so the file
    // is kept first (once for one damaged content). Without a copy the
    // damaged file is not written over.
    DamagedCopy kept;
    if (plan.copiesDamage) {
        kept =
            KeepDamagedSettings(IniPath, [](const std::function<bool()>& turnCame, int timeoutMs) {
                return WaitForCopyTurn(IniPath, turnCame, timeoutMs);
            });
        if (kept.path.empty()) LeaveSettingsAsIs(IniPath);
    }
    for (const std::string& text : StartSettingsMessages(found, plan, place, read, &kept))
        MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation);

    const auto help = FindHelpFileIn(env.programFolder, env.pathVariable);
    HelpPath = help ? *help : std::string();
    if (!help) {
        // Either button goes on; the help stays off for the run.
        MsgBox(
            "PATH 環境変数で指定されたディレクトリには Talvo-SI.HLP が見つかりません。\r\n"
            "ヘルプ機能は利用できません。",
            MsgButtons::OkCancel, MsgIcon::Exclamation);
    }

    auto* main = new MainFrame;
    if (!help) {
        main->SetToolEnabled(kToolHelpContents, false);
        main->SetToolEnabled(kToolHelpSearch, false);
    }

    const std::string target = CommandLineTarget(env.args, env.currentFolder);
    if (!target.empty()) {
        TargetFile = target;
        ReadDesign();
    }
    main->show();
    return main;
}

int RunTalvo(int argc, char** argv) {
    // The program's own arguments are taken before Qt sees the command line.
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(QString::fromLocal8Bit(argv[i]).toStdString());
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // A value handed to a surface as a field of the design that is none
    // reads 算出不可 in the engineer's run, who is told of it; the tests stop
    // on it.
    GoOnPastStrayFields();
    app.setWindowIcon(ProgramIcon());
    InstallJapaneseTranslations();
    KeepAltKeysFromTyping();
    ProgramDialogs dialogs;

    StartupEnvironment env;
    env.programFolder = QCoreApplication::applicationDirPath().toStdString();
    env.args = std::move(args);
    env.currentFolder = QDir::currentPath().toStdString();
    env.pathVariable = qEnvironmentVariable("PATH").toStdString();

    // The main window lives until the process ends: its unload writes the
    // settings file and ends the event loop, and no window is closed after it.
    MainFrame* main = StartTalvo(env);
    dialogs.SetParent(main);
    return app.exec();
}

}  // namespace talvo
