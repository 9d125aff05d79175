// Saving a design over its own file in a folder that takes no new file: a
// save makes its new file beside the old one and renames it over it, so the
// folder refuses the save although the file itself could be written.
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/previewdlg.h"
#include "platform/printcontrol.h"
#include "platform/qtfiledialog.h"
#include "shell/filecommands.h"
#include "shell/fileio_testhooks.h"
#include "shell/windows/shell_fixture.h"
#include "support/home_at.h"
#include "support/qt/clicks.h"

namespace talvo::test {
namespace {

// The folder's refusal is made through the test seam of the temporary file:
// the tests run as root in a container, and root may write any folder.
class TempFileRefused {
public:
    explicit TempFileRefused(int err) { testhooks::SetTempFileFailure(err); }
    ~TempFileRefused() { testhooks::SetTempFileFailure(0); }
};

// 上書き保存 names the folder, says that it takes no new file and that
// 名前を付けて保存 into another folder saves the design, which then does.
TEST_F(ShellTest, SaveInAFolderThatTakesNoNewFileNamesTheFolderAndTheWayOut) {
    const struct {
        int err;
        const char* reason;
    } cases[] = {
        {EACCES, "アクセスが拒否されました"},
        {EROFS, "読み取り専用のドライブです"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        std::filesystem::create_directory(Path("site"));
        const std::string own = SaveFile("site/x.kvd", Sample(1, "元"));
        const std::string before = ReadAll(own);
        Open();
        dialogs.Expect(1, own);
        Click("ID_ファイルを開く");
        Select()->txtGenba[0]->setText(QString::fromUtf8("変更後の地区"));
        Design.DistrictName = "変更後の地区";
        ASSERT_EQ(DataChanged, 1);

        {
            const TempFileRefused refused(c.err);
            messages.Expect(own + " に書き込めません。\rフォルダー " + Path("site") +
                                " には新しいファイルを作成できません（" + c.reason +
                                "）。\r保存では同じフォルダーに新しいファイルを作成してから置き換"
                                "えるため、ファイル自体は書き込めても、このフォルダーには保存で"
                                "きません。\r「名前を付けて保存」で別のフォルダーを選ぶと、設計デ"
                                "ータを保存できます。",
                            MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
            Click("ID_上書き保存");
        }
        EXPECT_TRUE(messages.AllShown());
        EXPECT_EQ(ReadAll(own), before);
        EXPECT_EQ(CurrentFile, own);
        EXPECT_EQ(DataChanged, 1);
        // A new file in that folder: the folder and the way out.
        {
            const TempFileRefused refused(c.err);
            messages.Expect(Path("site/new.kvd") + " に書き込めません。\rフォルダー " +
                                Path("site") + " には新しいファイルを作成できません（" + c.reason +
                                "）。\r「名前を付けて保存」で別のフォルダーを選ぶと、設計データ"
                                "を保存できます。",
                            MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
            dialogs.Expect(2, Path("site/new.kvd"));
            Click("ID_名前を付けて保存");
        }
        EXPECT_TRUE(messages.AllShown());
        EXPECT_FALSE(std::filesystem::exists(Path("site/new.kvd")));
        EXPECT_EQ(CurrentFile, own);

        std::filesystem::create_directory(Path("elsewhere"));
        dialogs.Expect(2, Path("elsewhere/x.kvd"));
        Click("ID_名前を付けて保存");
        EXPECT_EQ(CurrentFile, Path("elsewhere/x.kvd"));
        EXPECT_EQ(DataChanged, 0);
        DesignData back;
        ASSERT_EQ(ReadDesignFile(Path("elsewhere/x.kvd"), back), DesignReadStatus::Ok);
        EXPECT_EQ(back.DistrictName, "変更後の地区");
        main.reset();
        Pump();
        std::filesystem::remove_all(Path("site"));
        std::filesystem::remove_all(Path("elsewhere"));
    }
}

// The file dialogs of the program shown as it shows them, in place of the
// scripted ones, while it lives.
class RealFileDialogs {
public:
    RealFileDialogs() : previous_(SetFileDialogSink(&real_)) {}
    ~RealFileDialogs() { SetFileDialogSink(previous_); }
    RealFileDialogs(const RealFileDialogs&) = delete;
    RealFileDialogs& operator=(const RealFileDialogs&) = delete;

private:
    QtFileDialogSink real_;
    FileDialogSink* previous_;
};

// The view of the dialog that lists the files (the list or the details).
QAbstractItemView* FileList(QFileDialog* d) {
    for (QAbstractItemView* v : d->findChildren<QAbstractItemView*>())
        if (v->isVisible() && (v->objectName() == QLatin1String("listView") ||
                               v->objectName() == QLatin1String("treeView")))
            return v;
    return nullptr;
}

// The names of the items of the menu the dialog opens on `item` of its list
// (a right click there), as it offers them: visible and enabled.
std::vector<std::string> MenuOffered(QFileDialog* d, const QString& item) {
    QAbstractItemView* view = FileList(d);
    if (!view) return {};
    QModelIndex index;
    for (int i = 0; i < 300 && !index.isValid(); ++i) {
        QTest::qWait(10);
        const QModelIndexList found =
            view->model()->match(view->model()->index(0, 0, view->rootIndex()), Qt::DisplayRole,
                                 item, 1, Qt::MatchExactly);
        if (!found.isEmpty()) index = found.first();
    }
    if (!index.isValid()) return {};
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    // The menu runs its own event loop: it is read and closed from there.
    std::vector<std::string> offered;
    QTimer::singleShot(50, [&offered] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions())
            if (a->isVisible() && a->isEnabled() && !a->isSeparator())
                offered.push_back(a->objectName().toStdString());
        menu->close();
    });
    QTest::mouseClick(d->windowHandle(), Qt::RightButton, {}, view->viewport()->mapTo(d, at));
    return offered;
}

// Every save dialog makes a new folder, as an engineer saving a new
// project's design or report needs one: its new-folder button is there and
// on, the folder it makes takes the name typed into it, and the file is
// saved into that folder. The dialog's menu offers a new folder too, and
// neither deletes nor renames a file; the open dialog makes no folder.
TEST_F(ShellTest, EverySaveDialogMakesANewFolderAndSavesIntoIt) {
    const HomeAt home(Path("home"));
    const RealFileDialogs real;
    const auto pdfPreview = [](PreviewProgram program) {
        return [program] {
            PrintControl control;
            const PreviewDlg::DrawReport draw = [](PrintControl& c, int) {
                c.StartDoc();
                c.SetFontName("ＭＳ 明朝");
                c.SetFontSize(12);
                c.SetCurrentX(1440);
                c.SetCurrentY(1440);
                c.PrintText("報告書");
                c.EndDoc();
            };
            PreviewDlg dlg(control, draw, program);
            draw(control, 0);
            dlg.Refresh();
            dlg.show();
            test::ClickToolButton(dlg.ToolBar(), dlg.Tool("ID_PDF"));
        };
    };
    const struct {
        const char* what;
        const char* folder;  // typed as the new folder's name
        const char* file;    // typed as the file's name
        std::function<void()> save;
    } cases[] = {
        {"名前を付けて保存", "site-a", "design.kvd", [this] { Click("ID_名前を付けて保存"); }},
        {"PDF... of the design's report", "site-b", "report.pdf", pdfPreview(PreviewProgram::Main)},
        {"PDF... of the companion's report", "site-c", "study.pdf",
         pdfPreview(PreviewProgram::Companion)},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each opens where a dialog of an untitled design opens: here.
        std::filesystem::current_path(Path("home"));
        const QString folderName = QString::fromUtf8(c.folder);
        bool shown = false;
        const auto act = [&](QFileDialog* d) {
            shown = true;
            EXPECT_EQ(QDir(d->directory()).canonicalPath().toStdString(),
                      std::filesystem::canonical(Path("home")).string());
            auto* newFolder = d->findChild<QToolButton*>(QStringLiteral("newFolderButton"));
            ASSERT_NE(newFolder, nullptr);
            ASSERT_TRUE(newFolder->isVisible());
            ASSERT_TRUE(newFolder->isEnabled());
            QTest::mouseClick(newFolder, Qt::LeftButton);
            // The new folder's name is asked in the list, where it stands.
            QLineEdit* name = nullptr;
            QAbstractItemView* view = FileList(d);
            ASSERT_NE(view, nullptr);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    for (QLineEdit* e : view->findChildren<QLineEdit*>())
                        if (e->isVisible()) name = e;
                    return name != nullptr;
                },
                2000));
            name->selectAll();
            QTest::keyClicks(name, folderName);
            QTest::keyClick(name, Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return std::filesystem::is_directory(Path("home/") + c.folder); }, 2000));
            const std::vector<std::string> offered = MenuOffered(d, folderName);
            EXPECT_NE(std::find(offered.begin(), offered.end(), "qt_new_folder_action"),
                      offered.end());
            for (const char* never : {"qt_delete_action", "qt_rename_action"})
                EXPECT_EQ(std::find(offered.begin(), offered.end(), never), offered.end()) << never;
            auto* fileName = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(fileName, nullptr);
            fileName->setFocus();
            fileName->setText(folderName + QLatin1Char('/') + QString::fromUtf8(c.file));
            auto* buttons = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            ASSERT_NE(buttons, nullptr);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
        };
        // A dialog that the steps could not end is closed, as cancelled.
        test::WhenModal<QFileDialog>([&act](QFileDialog* d) {
            act(d);
            if (d->isVisible()) d->reject();
        });
        c.save();
        Pump();
        EXPECT_TRUE(shown);
        // The folder holds the one file saved into it.
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(Path("home/") + c.folder, ec))
            names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{c.file});
    }
    EXPECT_EQ(CurrentFile, Path("home/site-a/design.kvd"));

    // The open dialog makes no folder.
    bool opened = false;
    test::WhenModal<QFileDialog>([&](QFileDialog* d) {
        opened = true;
        const auto* newFolder = d->findChild<QToolButton*>(QStringLiteral("newFolderButton"));
        EXPECT_FALSE(newFolder && newFolder->isVisible() && newFolder->isEnabled());
        d->reject();
    });
    Click("ID_ファイルを開く");
    EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace talvo::test
