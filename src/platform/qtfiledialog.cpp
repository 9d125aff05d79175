#include "platform/qtfiledialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QStandardPaths>

namespace talvo {

QStringList QtNameFilters(const std::string& filter) {
    QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList result;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        if (description.isEmpty() && patterns.isEmpty()) continue;
        // The description shows its patterns in brackets already; Qt reads the
        // patterns from the last bracket, so it is rebuilt from the pattern part.
        int open = description.lastIndexOf(QLatin1Char('('));
        if (open > 0 && description.endsWith(QLatin1Char(')')))
            description = description.left(open).trimmed();
        QStringList list = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : list) {
            p = p.trimmed();
            if (p == QStringLiteral("*.*")) p = QStringLiteral("*");
        }
        result << description + QStringLiteral(" (") + list.join(QLatin1Char(' ')) +
                      QStringLiteral(")");
    }
    return result;
}

namespace {

// A dialog picks a name and makes at most a folder: its Delete key, F2, a
// click on a chosen name and its menu would otherwise delete a file for good
// (no waste bin here) or rename it, and a design lost so cannot be got back.
// The menu's items are hidden rather than disabled, as the menu enables them
// afresh each time it opens; the new folder's name is still typed in, as
// the dialog opens that box itself.
void KeepFilesAsTheyAre(QFileDialog* dialog) {
    for (const char* name : {"qt_delete_action", "qt_rename_action"})
        if (auto* action = dialog->findChild<QAction*>(QLatin1String(name))) {
            action->setEnabled(false);
            action->setVisible(false);
        }
    for (QShortcut* key : dialog->findChildren<QShortcut*>())
        if (key->key() == QKeySequence(QKeySequence::Delete)) key->setEnabled(false);
    for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>())
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

}  // namespace

std::string DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents.toStdString();
    const QString home = QDir::homePath();
    return QFileInfo(home).isDir() ? home.toStdString() : std::string();
}

QFileDialog* QtFileDialogSink::Build(const FileDialogRequest& request, QWidget* parent) {
    auto* dialog = new QFileDialog(parent, QString::fromStdString(request.title),
                                   QString::fromStdString(request.folder));
    const bool save = request.action == 2;
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Without the must-exist flag the open dialog takes any name typed in;
    // the reader then reports a missing file itself.
    if (save || !(request.flags & CommonDialog::kFileMustExist))
        dialog->setFileMode(QFileDialog::AnyFile);
    else
        dialog->setFileMode(QFileDialog::ExistingFile);
    // The save dialog asks before replacing a file only when told to.
    dialog->setOption(QFileDialog::DontConfirmOverwrite,
                      !(request.flags & CommonDialog::kOverwritePrompt));
    QStringList filters = QtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog->setNameFilters(filters);
        int index = request.filterIndex - 1;
        if (index < 0 || index >= filters.size()) index = 0;
        dialog->selectNameFilter(filters[index]);
    }
    // The toolkit's own dialog everywhere: the rules below hold for it, and a
    // desktop's dialog may delete or rename from its menu.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    // An open dialog changes nothing on the disk. A save dialog makes a new
    // folder, as an engineer saving a new project's design or report needs
    // one, and names it there; that is all it changes.
    dialog->setOption(QFileDialog::ReadOnly, !save);
    KeepFilesAsTheyAre(dialog);
    dialog->setDefaultSuffix(QString::fromStdString(request.defaultExt));
    if (!request.fileName.empty()) dialog->selectFile(QString::fromStdString(request.fileName));
    return dialog;
}

ProgramDialogs::ProgramDialogs()
    : previousMessages_(SetMessageSink(&messages_)), previousFiles_(SetFileDialogSink(&files_)) {}

ProgramDialogs::~ProgramDialogs() {
    SetFileDialogSink(previousFiles_);
    SetMessageSink(previousMessages_);
}

void ProgramDialogs::SetParent(QWidget* parent) {
    messages_.SetParent(parent);
    files_.SetParent(parent);
}

std::optional<std::string> QtFileDialogSink::Show(const FileDialogRequest& request) {
    QWidget* parent = parent_ ? parent_.data() : QApplication::activeWindow();
    QFileDialog* dialog = Build(request, parent);
    std::optional<std::string> chosen;
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        chosen = QDir::cleanPath(dialog->selectedFiles().first()).toStdString();
    delete dialog;
    return chosen;
}

}  // namespace talvo
