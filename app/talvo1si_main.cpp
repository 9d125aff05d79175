// Talvo1SI: the companion study program. Takes no arguments; reads the
// design program's settings file of its own folder and shows the results
// window, which owns the program's lifetime.
#include <QApplication>
#include <cstdlib>
#include <string>

#include "companion/ui/frmResult.h"
#include "companion/ui/messageBox.h"
#include "platform/altkeys.h"
#include "platform/desktop.h"
#include "platform/qtfiledialog.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    talvo::InstallJapaneseTranslations();
    talvo::KeepAltKeysFromTyping();
    // The boxes and file dialogs stand over the active window: the preview
    // for its PDF dialog, the results window otherwise.
    talvo::ProgramDialogs dialogs;
    // The companion's boxes stand clear of the cell they speak of.
    talvo::companion::CompanionMessages messages;
    const char* path = std::getenv("PATH");
    talvo::companion::CompanionMain(QApplication::applicationDirPath().toStdString(),
                                    path ? path : "");
    return app.exec();
}
