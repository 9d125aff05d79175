// Talvo-SI: the design program for slope-protection frame works.
#include <QApplication>
#include <QDir>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/qtfiledialog.h"
#include "shell/windows/MainWindow.h"
#include "shell/windows/Startup.h"

int main(int argc, char** argv) {
    // Every argument after the program's name is the program's own: the path
    // of a design, which may begin with "-" (a file named "-reverse" or
    // "-platform"). They are taken before Qt sees the command line, and Qt is
    // given the program's name alone, so that none of them is taken for one
    // of Qt's options and removed (Qt's settings come from its environment
    // variables, QT_QPA_PLATFORM and the like).
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(QString::fromLocal8Bit(argv[i]).toStdString());
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    app.setWindowIcon(talvo::ProgramIcon());
    talvo::InstallJapaneseTranslations();
    talvo::ProgramDialogs dialogs;

    talvo::StartupEnvironment env;
    env.programFolder = QCoreApplication::applicationDirPath().toStdString();
    env.args = std::move(args);
    env.currentFolder = QDir::currentPath().toStdString();
    env.pathVariable = qEnvironmentVariable("PATH").toStdString();

    // The main window lives until the process ends: its unload writes the
    // settings file and ends the event loop, and no window is closed after it.
    talvo::MainFrame* main = talvo::StartTalvo(env);
    dialogs.SetParent(main);
    return app.exec();
}
