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
#include "shell/startup.h"
#include "shell/toolids.h"
#include "shell/windows/FileCommands.h"
#include "shell/windows/MainWindow.h"

namespace talvo {

namespace {

// What the start made of the program folder's settings file it read.
StandardRead ReadOfStandard(SettingsStatus status, const std::vector<SettingsPart>& unread) {
    switch (status) {
        case SettingsStatus::Missing:
            return StandardRead::None;
        case SettingsStatus::Unreadable:
            return StandardRead::Damaged;
        case SettingsStatus::Loaded:
        case SettingsStatus::Foreign:
            break;
    }
    return unread.empty() ? StandardRead::Whole : StandardRead::Damaged;
}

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
    const SettingsPlace read = SettingsFileToRead(env.programFolder);
    InitProgramValues();
    std::vector<SettingsPart> unread;
    std::string reason;
    SettingsStatus settings =
        LoadSettings(read.file, ScreenWidthTwips(), ScreenHeightTwips(), &unread, &reason);
    const SettingsPlace place =
        SettingsFileToKeep(env.programFolder, read, ReadOfStandard(settings, unread));
    IniPath = place.file;
    if (place.file != read.file) {
        // The user's own file made now, a copy of what was read or to be
        // written at exit: read as the file this run keeps, so that the exit
        // knows it as the one it saw.
        settings = LoadSettings(IniPath, ScreenWidthTwips(), ScreenHeightTwips(), &unread, &reason);
    }
    // The engineer's own file could not be looked at: the run takes the
    // program folder's standard tables and keeps nothing anywhere.
    const bool userFileOutOfReach = !place.outOfReach.empty();
    // A copy of a damaged file that a killed start left half made holds
    // room of the size of that file; no later copy would find it.
    if (!userFileOutOfReach && !place.nothingKept) RemoveLeftoverSettingsCopies(IniPath);
    if (settings == SettingsStatus::Missing || settings == SettingsStatus::Unreadable) {
        // No place is kept: the main window takes the size of a first start.
        StoreWindowRect(TwipsRect{});
    }
    if (userFileOutOfReach) {
        // The engineer's own settings may well be there, unread: they are
        // not written over with the tables of this run, and the engineer is
        // told which tables the run has, rather than finding out from a
        // design worked with them.
        LeaveSettingsAsIs(IniPath);
        const bool loaded = settings == SettingsStatus::Loaded;
        MsgBox(OutOfReachSettingsMessage(place.outOfReach, place.reason,
                                         loaded ? IniPath : std::string(), true),
               MsgButtons::Ok, MsgIcon::Exclamation);
        // Standard tables of the program folder that could not be read are
        // named as well; nothing is written, so no copy is kept.
        if (loaded && !unread.empty())
            MsgBox(UnreadSettingsMessage(IniPath, unread, nullptr), MsgButtons::Ok,
                   MsgIcon::Exclamation);
        unread.clear();
    } else if (place.nothingKept) {
        // An installed program whose user has no settings file of his own
        // yet, and none could be made of the standard file: the standard
        // file that could not be read (whole) is named at every start until
        // it is mended, and what the run changes goes with it.
        LeaveSettingsAsIs(IniPath);
        if (!place.notMade.empty()) {
            MsgBox(NotMadeSettingsMessage(
                       UserSettingsFile(), place.notMade,
                       settings == SettingsStatus::Missing ? std::string() : IniPath),
                   MsgButtons::Ok, MsgIcon::Exclamation);
        } else if (settings == SettingsStatus::Unreadable) {
            MsgBox(UnreadableSettingsMessage(IniPath, reason, false) + "\r" + kChangesNotKept,
                   MsgButtons::Ok, MsgIcon::Exclamation);
        } else {
            MsgBox(UnreadSettingsMessage(IniPath, unread, nullptr) + "\r\r" + kChangesNotKept,
                   MsgButtons::Ok, MsgIcon::Exclamation);
        }
        unread.clear();
    } else if (settings == SettingsStatus::Unreadable) {
        // The engineer's settings are there but out of reach, or something
        // stands in the file's place: the run goes on with the defaults,
        // said now rather than found out later, and the exit leaves it as it
        // is.
        MsgBox(UnreadableSettingsMessage(IniPath, reason, true), MsgButtons::Ok,
               MsgIcon::Exclamation);
    }
    // What is read but cannot be written is said now as well: the engineer
    // would otherwise change a table for nothing.
    const std::string refusal =
        !userFileOutOfReach && !place.nothingKept &&
                (settings == SettingsStatus::Loaded || settings == SettingsStatus::Foreign)
            ? SettingsWriteRefusal(IniPath)
            : std::string();
    if (!refusal.empty()) LeaveSettingsAsIs(IniPath);
    if (!unread.empty()) {
        // The standard tables are the engineer's data: the exit writes the
        // defaults of what could not be read over the damaged file, so the
        // file is kept first (once for one damaged content), and the
        // engineer told which tables went back. Without a copy the damaged
        // file is not written over.
        DamagedCopy kept;
        if (refusal.empty()) {
            kept = KeepDamagedSettings(IniPath,
                                       [](const std::function<bool()>& turnCame, int timeoutMs) {
                                           return WaitForCopyTurn(IniPath, turnCame, timeoutMs);
                                       });
            if (kept.path.empty()) LeaveSettingsAsIs(IniPath);
        } else {
            kept.error = refusal;
            kept.notWritable = true;
        }
        MsgBox(UnreadSettingsMessage(IniPath, unread, &kept), MsgButtons::Ok, MsgIcon::Exclamation);
    } else if (!refusal.empty()) {
        MsgBox(NotKeptSettingsMessage(IniPath, refusal), MsgButtons::Ok, MsgIcon::Exclamation);
    }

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
