// The start of Talvo-SI: the settings file, the help file, the main window
// and the design named on the command line.
#pragma once

#include <string>
#include <vector>

namespace talvo {

class MainFrame;

struct StartupEnvironment {
    std::string programFolder;      // the folder of the executable
    std::vector<std::string> args;  // the arguments after the program name
    std::string currentFolder;      // for a relative command-line path
    std::string pathVariable;       // PATH, searched for the help file
};

// Runs the start-up and returns the main window, shown. The caller owns it.
MainFrame* StartTalvo(const StartupEnvironment& env);

// The whole run of Talvo-SI, as main() makes it: the application, its
// dialogs, the start-up from the process's own surroundings (the folder of
// the executable, the current folder, PATH) and the event loop, whose end it
// returns. Every argument after the program's name is the program's own,
// the path of a design, which may begin with "-" (a file named "-reverse"
// or "-platform"): Qt is given the program's name alone, so that none of
// them is taken for one of Qt's options and removed (Qt's settings come
// from its environment variables, QT_QPA_PLATFORM and the like).
int RunTalvo(int argc, char** argv);

}  // namespace talvo
