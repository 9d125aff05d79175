// The platform layer: toolbar-menu, twips and window states, caption icon,
// message box, file dialog, help file and addresses.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <fstream>

#include "companion/intake.h"
#include "platform/bmppicture.h"
#include "platform/desktop.h"
#include "platform/grid.h"
#include "platform/mdichild.h"
#include "platform/qtfiledialog.h"
#include "platform/qtmessagebox.h"
#include "platform/tabstrip.h"
#include "platform/toolbarmenu.h"
#include "platform/updown.h"
#include "shell/filedialog.h"
#include "support/qt/clicks.h"
#include "support/qt/laid_out_lines.h"
#include "support/qt/shots.h"

namespace talvo {
namespace {

namespace fs = std::filesystem;

// One tool ID registered in ToolbarMenu is shared by its menu item and its toolbar button.
// AddButton returns the very QAction that AddItem made, so setting the caption, enabled state,
// visibility or picture by ID reaches every place the tool is shown.
TEST(PlatformToolbarMenu, OneToolInEveryPlaceItIsShown) {
    QMainWindow window;
    ToolbarMenu tools(&window);
    QMenu* file = tools.AddMenu(window.menuBar(), "ID_ファイル", "ファイル(&F)");
    QToolBar* bar = window.addToolBar("標準(Standard)");
    QAction* item = tools.AddItem(file, "ID_新規作成", "新規作成(&N)");
    // AddButton is given only an ID, so it must find the action already registered under that ID
    // rather than make a new one.
    EXPECT_EQ(tools.AddButton(bar, "ID_新規作成"), item);  // the same tool, placed again
    // AddPopup registers a menu that is not on the menu bar, and its items are added through the
    // same AddItem.
    QMenu* popup = tools.AddPopup("ID_ポップアップ印刷", "ポップアップ印刷");
    tools.AddItem(popup, "ID_簡易印刷", "簡易印刷(&Y)");
    window.show();

    tools.SetCaption(QStringLiteral("ID_新規作成"), QStringLiteral("新しく(&N)"));
    // widgetForAction gives the button the toolbar made for the shared action; the test stops here
    // if there is none, since the later checks read that button.
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(item));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("新しく(N)"));  // a toolbar shows no access key
    // The menu item keeps the '&' access-key marker that the toolbar button drops.
    EXPECT_EQ(file->actions().front()->text(), QStringLiteral("新しく(&N)"));

    tools.SetEnabled(QStringLiteral("ID_新規作成"), false);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(tools.Enabled(QStringLiteral("ID_新規作成")));
    // Hiding by the menu's own ID hides its entry on the menu bar through the menu's menuAction.
    tools.SetVisible(QStringLiteral("ID_ファイル"), false);
    EXPECT_FALSE(file->menuAction()->isVisible());
    QPixmap pm(16, 16);
    pm.fill(Qt::red);
    tools.SetPicture(QStringLiteral("ID_新規作成"), QIcon(pm));
    EXPECT_FALSE(button->icon().isNull());

    // Unknown IDs are ignored and read as absent.
    tools.SetEnabled(QStringLiteral("ID_なし"), true);
    // Exists is still false after the SetEnabled above, so setting a state on an unknown ID must
    // not register it.
    EXPECT_FALSE(tools.Exists(QStringLiteral("ID_なし")));
    EXPECT_EQ(tools.Caption(QStringLiteral("ID_なし")), QString());
}

// ToolClick carries the tool's ID as a string, whether the toolbar button, the menu item or Click
// from code triggered it. A disabled tool and an unknown ID emit nothing.
TEST(PlatformToolbarMenu, EveryClickIsOneSignalWithTheId) {
    QMainWindow window;
    ToolbarMenu tools(&window);
    QMenu* file = tools.AddMenu(window.menuBar(), "ID_ファイル", "ファイル(&F)");
    QToolBar* bar = window.addToolBar("標準(Standard)");
    QAction* open = tools.AddItem(file, "ID_ファイルを開く", "ファイルを開く(&O)...");
    tools.AddButton(bar, "ID_ファイルを開く");
    // AddTool registers a tool with no menu item or button, reachable only through Click.
    tools.AddTool("ID_検討開始", "検討開始(&S)");
    window.show();
    // The spy is made after the window is shown, so only the clicks below are counted.
    QSignalSpy spy(&tools, &ToolbarMenu::ToolClick);

    QTest::mouseClick(bar->widgetForAction(open), Qt::LeftButton);  // the toolbar button
    open->trigger();                                                // the menu item
    tools.Click(QStringLiteral("ID_検討開始"));
    // Click must respect the enabled state the same way a user's click does.
    tools.SetEnabled(QStringLiteral("ID_ファイルを開く"), false);
    tools.Click(QStringLiteral("ID_ファイルを開く"));  // disabled: no click
    tools.Click(QStringLiteral("ID_なし"));
    // Five attempts give three signals: the toolbar, the menu and the bare tool. The disabled tool
    // and the unknown ID add none.
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy[0][0].toString(), QStringLiteral("ID_ファイルを開く"));
    EXPECT_EQ(spy[1][0].toString(), QStringLiteral("ID_ファイルを開く"));
    EXPECT_EQ(spy[2][0].toString(), QStringLiteral("ID_検討開始"));
}

// One event per click, the focus left where it was by a click; with the
// focus given to it, the arrow keys click too.
TEST(PlatformUpDown, ClicksAndFocus) {
    QWidget window;
    auto* box = new QLineEdit(&window);
    // The UpDown sits to the right of the line edit, and a mouse click on it must not take the
    // focus away from the edit.
    auto* updown = new UpDown(&window);
    updown->setGeometry(120, 0, 16, 24);
    window.show();
    window.activateWindow();
    // On a desktop the activation arrives a moment later.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 2000));
    // The focus starts on the box, so the check after the clicks shows that they left it there.
    box->setFocus();
    // processEvents lets the focus change take effect before the first click.
    QCoreApplication::processEvents();
    std::string clicks;
    QObject::connect(updown, &UpDown::UpClick, [&] { clicks += "U"; });
    QObject::connect(updown, &UpDown::DownClick, [&] { clicks += "D"; });
    // Each click adds one letter in order, so any repeat or lost click changes the string.
    QTest::mouseClick(updown->UpButton(), Qt::LeftButton);
    QTest::mouseClick(updown->DownButton(), Qt::LeftButton);
    QTest::mouseClick(updown->DownButton(), Qt::LeftButton);
    EXPECT_EQ(clicks, "UDD");
    EXPECT_EQ(QApplication::focusWidget(), box);
    // Once it has the focus, Up and Down emit the same two signals. Left is not one of these keys,
    // so only two letters are added.
    updown->setFocus();
    QTest::keyClick(updown, Qt::Key_Up);
    QTest::keyClick(updown, Qt::Key_Down);
    QTest::keyClick(updown, Qt::Key_Left);
    EXPECT_EQ(clicks, "UDDUD");
    EXPECT_EQ(QApplication::focusWidget(), updown);
}

// Cells and blocks addressed by Col/Row (1-based, -1 for all), their texts
// and Windows colour values; the two modes of the catalogue grids.
TEST(PlatformGrid, CellsBlocksColoursAndModes) {
    // A Windows colour value keeps red in the lowest byte and blue in the third. Pure red is
    // therefore 255 and pure blue 0xFF0000, and FromWinColor reverses the mapping.
    EXPECT_EQ(ToWinColor(QColor(255, 0, 0)), 255);
    EXPECT_EQ(ToWinColor(QColor(0, 0, 255)), 0xFF0000);
    EXPECT_EQ(FromWinColor(0xFF0000), QColor(0, 0, 255));

    // Grid(6, 11) makes 6 rows and 11 columns. Cell calls take the column first: (11, 6) is the
    // far corner, and column 12 lies outside the grid.
    Grid g(6, 11);
    g.SetText(2, 3, QStringLiteral("D19"));
    // Text() and SetForeColor act on the current cell, which is chosen by setting the public Col
    // and Row fields first.
    g.Col = 2;
    g.Row = 3;
    EXPECT_EQ(g.Text(), QStringLiteral("D19"));
    g.SetForeColor(255);
    EXPECT_EQ(g.ForeColorAt(2, 3), 255);
    // Only the addressed cell changes; the cell below it keeps 0.
    EXPECT_EQ(g.ForeColorAt(2, 4), 0);
    // A block: rows 2 to 4 of column 5.
    GridSelectBlock(&g, 5, 2, 5, 4);
    g.SetForeColor(0xFF0000);
    // Rows 1, 5 and 6 of column 5 stay 0. The << r adds the failing row to the message.
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(g.ForeColorAt(5, r), r >= 2 && r <= 4 ? 0xFF0000 : 0) << r;
    // The whole grid.
    GridSelectAll(&g);
    g.SetForeColor(0);
    EXPECT_EQ(g.ForeColorAt(2, 3), 0);
    // Cell (11, 6) is the last column and row, so the reset covered the whole range.
    EXPECT_EQ(g.ForeColorAt(11, 6), 0);
    // Outside the grid: nothing, and no crash.
    g.SetText(12, 1, QStringLiteral("x"));
    EXPECT_EQ(g.TextAt(12, 1), QString());

    // GridCellTrim strips the spaces on both sides of one cell and leaves the text between them.
    g.SetText(1, 1, QStringLiteral("  24.0 "));
    GridCellTrim(&g, 1, 1);
    EXPECT_EQ(g.TextAt(1, 1), QStringLiteral("24.0"));

    // GridLock(true) opens the grid for editing. GridLock(false) makes it a read-only row picker:
    // BlockMode set, Col reset to -1 (all columns), no edit triggers, and whole rows selected.
    GridLock(&g, true);
    EXPECT_TRUE(g.EditMode());
    EXPECT_FALSE(g.BlockMode);
    EXPECT_NE(g.editTriggers(), QAbstractItemView::NoEditTriggers);
    GridLock(&g, false);
    EXPECT_FALSE(g.EditMode());
    EXPECT_TRUE(g.BlockMode);
    EXPECT_EQ(g.Col, -1);
    EXPECT_EQ(g.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(g.selectionBehavior(), QAbstractItemView::SelectRows);
}

// Setting the tab from code runs the click handler before it returns.
TEST(PlatformTabStrip, SettingTheTabRunsTheHandler) {
    TabStrip tabs({QStringLiteral("縦   枠"), QStringLiteral("横   枠")});
    std::vector<std::pair<int, int>> clicks;  // previous, now
    // The handler is passed the previous index and reads Tab(), so Tab() must already hold the new
    // index when Click fires. Example: SetTab(1) from tab 0 records {0, 1}.
    QObject::connect(&tabs, &TabStrip::Click, [&](int previous) {
        clicks.push_back({previous, tabs.Tab()});
    });
    tabs.SetTab(1);
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{0, 1}}));
    tabs.SetTab(1);  // no change, no click
    EXPECT_EQ(clicks.size(), 1u);
    tabs.SetTab(0);
    EXPECT_EQ(clicks.back(), (std::pair<int, int>{1, 0}));
    // A caption holding a full-width space reads back unchanged.
    tabs.SetCaption(0, QStringLiteral("縦　横"));
    EXPECT_EQ(tabs.Caption(0), QStringLiteral("縦　横"));
}

// There are 1440 twips to a logical inch, so 1440 twips equal the screen's dpi in pixels. For
// example, at 96 dpi that is 96 pixels, and TwipsPerPixelX gives 1440 / 96 = 15.
TEST(PlatformTwips, ConversionAtTheLogicalDpi) {
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    EXPECT_EQ(TwipsToPixelsX(1440), qRound(dpi));
    EXPECT_DOUBLE_EQ(TwipsPerPixelX(), 1440.0 / dpi);
    // Converting pixels to twips and back must return the same count for every value listed, from
    // 0 to 1919.
    for (int px : {0, 1, 17, 630, 1919}) EXPECT_EQ(TwipsToPixelsX(PixelsToTwipsX(px)), px);
    // ClampTwips narrows a 64-bit value into -32768..32767 instead of wrapping. For example, 32768
    // becomes 32767, -40000 becomes -32768, and 2^40 becomes 32767.
    struct Case {
        long long in;
        int out;
    };
    for (Case c : {Case{0, 0}, Case{32767, 32767}, Case{32768, 32767}, Case{-32768, -32768},
                   Case{-40000, -32768}, Case{1LL << 40, 32767}})
        EXPECT_EQ(ClampTwips(c.in), c.out) << c.in;
}

TEST(PlatformMdiChild, GeometryInTwipsAndWindowStates) {
    QMainWindow window;
    // setCentralWidget gives the window ownership of the MDI area.
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    // The window is sized to hold a child of 9455 × 5355 twips, which is about 630 × 357 pixels at
    // 15 twips a pixel.
    window.resize(1000, 700);
    window.show();
    QMdiSubWindow* sub = area->addSubWindow(new QWidget);
    sub->show();
    // Twips survive the round trip only to the nearest pixel, so each check allows one pixel's
    // worth of twips, rounded up: 15 at 96 dpi.
    const int step = static_cast<int>(std::ceil(TwipsPerPixelX()));
    PlaceTwips(sub, 300, 600, 9455, 5355);
    TwipsBox b = GetTwipsGeometry(sub);
    EXPECT_NEAR(b.left, 300, step);
    EXPECT_NEAR(b.top, 600, step);
    EXPECT_NEAR(b.width, 9455, step);
    EXPECT_NEAR(b.height, 5355, step);

    // The cycle returns to Normal from both Minimized and Maximized.
    for (WindowState s : {WindowState::Minimized, WindowState::Normal, WindowState::Maximized,
                          WindowState::Normal}) {
        SetWindowState(sub->widget(), s);  // through the child's own widget
        // processEvents lets the MDI area apply the state before it is read back.
        QApplication::processEvents();
        // GetWindowState must give the same answer through the subwindow and through its inner
        // widget.
        EXPECT_EQ(GetWindowState(sub), s);
        EXPECT_EQ(GetWindowState(sub->widget()), s);
    }
    // SubWindowOf finds the QMdiSubWindow that holds a widget, and gives null for a top-level
    // window.
    EXPECT_EQ(SubWindowOf(sub->widget()), sub);
    EXPECT_EQ(SubWindowOf(&window), nullptr);

    // RemoveCaptionIcon leaves an icon that is fully transparent, not absent: the pixmap must
    // exist and every pixel must have alpha 0.
    RemoveCaptionIcon(sub->widget());
    QImage icon = sub->windowIcon().pixmap(16, 16).toImage();
    ASSERT_FALSE(icon.isNull());
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) ASSERT_EQ(qAlpha(icon.pixel(x, y)), 0);
}

TEST(PlatformMessageBox, TheBoxAsShown) {
    // MessageText turns both a lone \r and a \r\n into \n.
    EXPECT_EQ(MessageText("一行目\r二行目\r\n三行目"), QStringLiteral("一行目\n二行目\n三行目"));
    struct Case {
        MsgButtons buttons;
        int defaultButton;
        MsgIcon icon;
        std::vector<QString> texts;
        QString defaultText;
        QMessageBox::Icon shownIcon;
    };
    // defaultButton is an index into the buttons in their listed order. For example, OkCancel with
    // 1 makes Cancel the default. Exclamation is shown as Qt's Warning icon.
    const Case cases[] = {
        {MsgButtons::Ok, 0, MsgIcon::Exclamation, {"OK"}, "OK", QMessageBox::Warning},
        {MsgButtons::OkCancel,
         1,
         MsgIcon::None,
         {"OK", "キャンセル"},
         "キャンセル",
         QMessageBox::NoIcon},
        {MsgButtons::YesNo,
         1,
         MsgIcon::Question,
         {"はい(&Y)", "いいえ(&N)"},
         "いいえ(&N)",
         QMessageBox::Question},
        {MsgButtons::YesNoCancel,
         0,
         MsgIcon::Information,
         {"はい(&Y)", "いいえ(&N)", "キャンセル"},
         "はい(&Y)",
         QMessageBox::Information},
    };
    for (const Case& c : cases) {
        MessageRequest r;
        r.text = "保存しますか？\r（変更があります）";
        r.buttons = c.buttons;
        r.defaultButton = c.defaultButton;
        r.icon = c.icon;
        // Build returns a box that is not yet shown and has a null parent; the unique_ptr owns it.
        std::unique_ptr<QMessageBox> box(QtMessageSink::Build(r, nullptr));
        // With no title in the request, the box takes the program's name as its caption.
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Talvo-SI"));
        EXPECT_EQ(box->text(), QStringLiteral("保存しますか？\n（変更があります）"));
        EXPECT_EQ(box->icon(), c.shownIcon);
        std::vector<QString> texts;
        for (QAbstractButton* b : box->buttons()) texts.push_back(b->text());
        // Both lists are sorted, so the check does not depend on the order in which the box lays
        // out its buttons.
        std::sort(texts.begin(), texts.end());
        std::vector<QString> expected = c.texts;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(texts, expected);
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->defaultButton()->text(), c.defaultText);
    }
    // A title given in the request replaces that caption.
    MessageRequest titled;
    titled.title = "バージョン情報";
    std::unique_ptr<QMessageBox> box(QtMessageSink::Build(titled, nullptr));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("バージョン情報"));
}

// A line of up to 60 full-width characters stays whole on the shown box;
// only a longer one wraps, and the box stays on the screen.
TEST(PlatformMessageBox, ALineOfSixtyFullWidthCharactersStaysWhole) {
    // Six repeats of a ten-character string make the 60 full-width characters.
    const std::string sixty = [] {
        std::string s;
        for (int i = 0; i < 6; ++i) s += "漢字の行幅試験用文字";
        return s;
    }();
    const std::string longer = sixty + "さらに続く二十文字ほどの長い行がここにあります";
    struct Case {
        const char* what;
        std::string text;
        MsgIcon icon;
        // lines holds the laid-out line count for each paragraph of the text: one entry per line
        // break in the request, so a \r or \r\n starts a new entry.
        std::vector<int> lines;
        int pointSize = 0;  // the box's own font size, 0 for the program's
    };
    const Case cases[] = {
        {"design program's help warning",
         "PATH 環境変数で指定されたディレクトリには Talvo-SI.HLP が見つかりません。\r\n"
         "ヘルプ機能は利用できません。",
         MsgIcon::Exclamation,
         {1, 1}},
        {"companion's help warning", companion::kHelpMissingText, MsgIcon::Exclamation, {1, 1}},
        {"sixty full-width characters", sixty + "\r\n短い行", MsgIcon::None, {1, 1}},
        {"sixty beside an icon", sixty, MsgIcon::Question, {1}},
        {"a longer line wraps", longer + "\r" + sixty, MsgIcon::Information, {2, 1}},
        // Sixty characters wider than the screen: the box keeps to the
        // screen and the line wraps in it.
        {"a font too large for the screen", sixty, MsgIcon::Exclamation, {2}, 16},
    };
    // availableGeometry leaves out the parts of the screen taken by the desktop, and the box's
    // width is checked against it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageRequest r;
        r.text = c.text;
        r.buttons = MsgButtons::OkCancel;
        r.icon = c.icon;
        std::unique_ptr<QMessageBox> box(QtMessageSink::Build(r, nullptr));
        // A nonzero pointSize enlarges the font after Build, so the box has to fit itself to the
        // screen when it is shown, not when it is built.
        if (c.pointSize) {
            QFont f = box->font();
            f.setPointSize(c.pointSize);
            box->setFont(f);
        }
        box->show();
        // processEvents lets the layout settle before the label is measured.
        QApplication::processEvents();
        // qt_msgbox_label is the object name QMessageBox gives its text label.
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(test::LaidOutLines(label), c.lines);
        // The label shows all of its text, and the box fits the screen.
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
        EXPECT_LE(box->width(), screen.width());
        EXPECT_LE(label->geometry().right(), box->width());
        // &c - cases is the case's index, 0 to 5, which names each shot.
        test::SaveShotIfAsked(box.get(), QStringLiteral("message-box-%1").arg(&c - cases));
    }
}

TEST(PlatformMessageBox, ShowReturnsTheButtonPressed) {
    // Installing QtMessageSink makes MsgBox show real QMessageBox dialogs; the sink it replaces is
    // put back at the end.
    QtMessageSink sink;
    MessageSink* previous = SetMessageSink(&sink);
    struct Case {
        MsgButtons buttons;
        QMessageBox::StandardButton press;
        MsgResult result;
    };
    for (Case c : {Case{MsgButtons::YesNoCancel, QMessageBox::No, MsgResult::No},
                   Case{MsgButtons::YesNoCancel, QMessageBox::Cancel, MsgResult::Cancel},
                   Case{MsgButtons::YesNo, QMessageBox::Yes, MsgResult::Yes},
                   Case{MsgButtons::OkCancel, QMessageBox::Ok, MsgResult::Ok}}) {
        // MsgBox blocks in the box's own event loop, so the press is queued on a zero-delay timer.
        // The timer fires inside that loop, once the box is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // Each case presses only a button that its button set includes, so button() finds it.
            box->button(c.press)->click();
        });
        // MsgBox maps the button pressed back to a MsgResult. For example, No in a Yes/No/Cancel
        // box gives MsgResult::No.
        EXPECT_EQ(MsgBox("質問", c.buttons, MsgIcon::Question), c.result);
    }
    SetMessageSink(previous);
}

TEST(PlatformFileDialog, FiltersFlagsAndDefaultExtension) {
    // QtNameFilters turns pipe-separated description and pattern pairs into Qt filters. The
    // trailing '|' adds no entry and '*.*' becomes '*'. A description with no brackets of its own
    // gets its patterns appended, with ';' turned into spaces.
    EXPECT_EQ(QtNameFilters("Talvo-SI FILE (*.kvd)|*.kvd|All Files (*.*)|*.*|"),
              (QStringList{"Talvo-SI FILE (*.kvd)", "All Files (*)"}));
    EXPECT_EQ(QtNameFilters("Text|*.txt;*.csv"), QStringList{"Text (*.txt *.csv)"});

    struct Case {
        int action;
        int flags;
        QFileDialog::AcceptMode mode;
        QFileDialog::FileMode fileMode;
        bool confirmOverwrite;
    };
    // Action 1 opens and action 2 saves. Adding 0x1000 makes the open dialog require an existing
    // file, and adding 2 makes the save dialog confirm overwriting; 4 alone changes neither.
    for (Case c : {Case{1, 4, QFileDialog::AcceptOpen, QFileDialog::AnyFile, false},
                   Case{1, 4 | 0x1000, QFileDialog::AcceptOpen, QFileDialog::ExistingFile, false},
                   Case{2, 4, QFileDialog::AcceptSave, QFileDialog::AnyFile, false},
                   Case{2, 4 | 2, QFileDialog::AcceptSave, QFileDialog::AnyFile, true}}) {
        FileDialogRequest r;
        r.action = c.action;
        r.flags = c.flags;
        r.defaultExt = "kvd";
        r.filter = "Talvo-SI FILE (*.kvd)|*.kvd|All Files (*.*)|*.*|";
        // FilterIndex counts from 1, so 2 selects the second pair, All Files, shown as '(*)'.
        r.filterIndex = 2;
        r.folder = fs::temp_directory_path().string();
        std::unique_ptr<QFileDialog> d(QtFileDialogSink::Build(r, nullptr));
        EXPECT_EQ(d->acceptMode(), c.mode);
        EXPECT_EQ(d->fileMode(), c.fileMode);
        EXPECT_EQ(!d->testOption(QFileDialog::DontConfirmOverwrite), c.confirmOverwrite);
        EXPECT_EQ(d->defaultSuffix(), QStringLiteral("kvd"));
        EXPECT_EQ(d->selectedNameFilter(), QStringLiteral("All Files (*)"));
        // Both sides are made canonical, so links or trailing separators in the temporary path
        // cannot make the same folder compare unequal.
        EXPECT_EQ(QDir(d->directory()).canonicalPath().toStdString(),
                  fs::canonical(r.folder).string());
    }
}

// A file dialog answered from the test.
class OneAnswer : public FileDialogSink {
public:
    // The constructor installs this object as the file dialog sink and keeps the sink it replaced;
    // the destructor puts that one back. Nested instances must therefore end in the reverse order
    // of their creation.
    explicit OneAnswer(std::optional<std::string> answer) : answer_(std::move(answer)) {
        previous_ = SetFileDialogSink(this);
    }
    ~OneAnswer() override { SetFileDialogSink(previous_); }
    // Every request is recorded and answered with the same fixed value; nullopt makes the dialog
    // read as cancelled.
    std::optional<std::string> Show(const FileDialogRequest& r) override {
        requests.push_back(r);
        return answer_;
    }
    std::vector<FileDialogRequest> requests;

private:
    std::optional<std::string> answer_;
    FileDialogSink* previous_;
};

// The file dialogs speak Japanese once Qt's Japanese texts are installed.
TEST(PlatformFileDialog, DialogTextsAreJapanese) {
    // The checks below depend on Qt's own texts being translated, so the test stops if they cannot
    // be installed.
    ASSERT_TRUE(InstallJapaneseTranslations());
    FileDialogRequest r;
    r.action = 2;
    r.filter = "Talvo-SI FILE (*.kvd)|*.kvd|";
    std::unique_ptr<QFileDialog> d(QtFileDialogSink::Build(r, nullptr));
    d->show();
    QCoreApplication::processEvents();
    QStringList texts;
    // Only visible buttons and labels are gathered, so the texts are the ones a user would see.
    for (const QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->isVisible()) texts << b->text();
    for (const QLabel* l : d->findChildren<QLabel*>())
        if (l->isVisible()) texts << l->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("キャンセル"))) << texts.join('|').toStdString();
    // The save button may carry an access key or not, so either form passes.
    EXPECT_TRUE(texts.contains(QStringLiteral("保存(&S)")) ||
                texts.contains(QStringLiteral("保存")))
        << texts.join('|').toStdString();
    // None of the English defaults may remain on the visible widgets.
    for (const char* english : {"Cancel", "Save", "Look in:", "File name:"})
        EXPECT_FALSE(texts.contains(QString::fromUtf8(english))) << english;
    test::SaveShotIfAsked(d.get(), QStringLiteral("file-dialog"));
    // A caption given by the caller is the dialog's.
    r.title = "PDFファイルに保存";
    std::unique_ptr<QFileDialog> titled(QtFileDialogSink::Build(r, nullptr));
    EXPECT_EQ(titled->windowTitle(), QStringLiteral("PDFファイルに保存"));
}

TEST(PlatformFileDialog, CommonDialogMembersAndTheCurrentFolder) {
    QTemporaryDir dir;
    // The folder the tests run in, given back at the end: the tests after
    // this one find their files from it.
    std::error_code noFolder;
    // With the error_code overload, a working folder that no longer exists sets noFolder instead
    // of throwing, and the folder is then not restored at the end.
    const fs::path runFolder = fs::current_path(noFolder);
    // Start from a folder that exists, whatever ran before.
    fs::current_path(fs::temp_directory_path());
    const fs::path saved = fs::current_path();
    // The answer points inside the temporary folder, so a move of the working folder can be
    // checked against it.
    const std::string chosen = (fs::path(dir.path().toStdString()) / "design.kvd").string();
    {
        // This OneAnswer ends with the block, which puts back the sink that was in place before
        // it.
        OneAnswer answer(chosen);
        CommonDialog dlg;
        dlg.FileName = "";
        dlg.DefaultExt = "kvd";
        dlg.Filter = "Talvo-SI FILE (*.kvd)|*.kvd|All Files (*.*)|*.*|";
        dlg.FilterIndex = 1;
        dlg.Flags = CommonDialog::kHideReadOnly;
        dlg.CancelError = true;
        // SetAction shows the dialog before it returns, so its results are read right after the
        // call.
        dlg.SetAction(2);
        EXPECT_FALSE(dlg.Cancelled());
        EXPECT_EQ(dlg.FileName, chosen);
        // A pick moves the working folder to the folder of the file picked.
        EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(dir.path().toStdString()));
        ASSERT_EQ(answer.requests.size(), 1u);
        const FileDialogRequest& r = answer.requests[0];
        EXPECT_EQ(r.action, 2);
        EXPECT_EQ(r.defaultExt, "kvd");
        // kHideReadOnly reaches the request as the flags value 4.
        EXPECT_EQ(r.flags, 4);
        EXPECT_EQ(r.filter, dlg.Filter);
        // Any other action shows nothing.
        dlg.SetAction(3);
        // The action that showed nothing also reads as cancelled, and no request was recorded.
        EXPECT_TRUE(dlg.Cancelled());
        EXPECT_EQ(answer.requests.size(), 1u);
    }
    // The pick above moved the working folder, so it is reset before the cancel case checks that a
    // cancel leaves the folder alone.
    fs::current_path(saved);
    {
        OneAnswer cancel(std::nullopt);
        CommonDialog dlg;
        dlg.FileName = "before";
        dlg.ShowOpen();
        EXPECT_TRUE(dlg.Cancelled());
        // A cancel keeps the FileName set before the call.
        EXPECT_EQ(dlg.FileName, "before");
        EXPECT_EQ(fs::current_path(), saved);
    }
    {
        CommonDialog dlg;  // no dialog installed: cancelled
        dlg.ShowOpen();
        EXPECT_TRUE(dlg.Cancelled());
    }
    // The run folder is restored only if it could be read at the start.
    if (!noFolder) fs::current_path(runFolder, noFolder);
}

// No file dialog changes a file on the disk: the keys and the menu items
// that would delete or rename the file picked do nothing, in an open and in a
// save dialog shown as the programs show them, however the question that
// would follow is answered.
TEST(PlatformFileDialog, NoDialogDeletesOrRenamesAFile) {
    // The dialogs are shown with the same translations the programs install.
    ASSERT_TRUE(InstallJapaneseTranslations());
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    const fs::path sample = folder / "sample.kvd";
    const std::string kept = "Talvo-SI design kept";
    // The real sink makes CommonDialog show an actual QFileDialog; the previous sink is restored
    // at the end of the test.
    QtFileDialogSink real;
    FileDialogSink* previous = SetFileDialogSink(&real);
    enum class By { DeleteKey, RenameKey, MenuDelete, MenuRename };
    const struct {
        const char* what;
        int action;
        By by;
    } cases[] = {
        {"Delete in the open dialog", 1, By::DeleteKey},
        {"F2 in the open dialog", 1, By::RenameKey},
        {"the menu's delete in the open dialog", 1, By::MenuDelete},
        {"the menu's rename in the open dialog", 1, By::MenuRename},
        {"Delete in the save dialog", 2, By::DeleteKey},
        {"F2 in the save dialog", 2, By::RenameKey},
        {"the menu's delete in the save dialog", 2, By::MenuDelete},
        {"the menu's rename in the save dialog", 2, By::MenuRename},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a folder holding only sample.kvd with known bytes, clearing
        // anything an earlier case renamed or made.
        for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
        { std::ofstream(sample, std::ios::binary) << kept; }
        // Whatever would ask goes on: a question is answered はい, a menu
        // item is clicked where it stands (a disabled one takes no click).
        // The click is sent from outside this timer, which must go on
        // answering the question that the item clicked would ask.
        QTimer answers;
        // Every 10 ms the timer looks for an open popup menu or a modal message box.
        QObject::connect(&answers, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                // qt_delete_action and qt_rename_action are the object names QFileDialog gives its
                // context-menu actions.
                const char* name = c.by == By::MenuDelete ? "qt_delete_action" : "qt_rename_action";
                for (QAction* a : menu->actions()) {
                    if (a->objectName() != QLatin1String(name)) continue;
                    const QPoint at = menu->actionGeometry(a).center();
                    // The click is queued on the menu rather than sent inside this timeout, so
                    // later timeouts stay free to answer the question it raises. If the item was
                    // disabled the menu stays open, and Escape closes it.
                    QTimer::singleShot(0, menu, [menu, at] {
                        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
                        if (menu->isVisible()) QTest::keyClick(menu, Qt::Key_Escape);
                    });
                }
            } else if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // A box with a Yes button is answered yes; any other box is dismissed.
                if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                    QTest::mouseClick(yes, Qt::LeftButton);
                else
                    box->reject();
            }
        });
        answers.start(10);
        bool acted = false;
        // The callback is to run on the dialog that SetAction opens below, and acted records that
        // it ran.
        test::WhenModal<QFileDialog>([&](QFileDialog* d) {
            // The files listed, and the design picked with a click.
            QAbstractItemView* view = nullptr;
            // The visible one of QFileDialog's list and detail views is used, whichever view mode
            // is in effect.
            for (QAbstractItemView* v : d->findChildren<QAbstractItemView*>())
                if (v->isVisible() && (v->objectName() == QLatin1String("listView") ||
                                       v->objectName() == QLatin1String("treeView")))
                    view = v;
            ASSERT_NE(view, nullptr);
            QModelIndex item;
            // The view's model fills in the background, so the search retries every 10 ms for up
            // to 300 tries, about 3 seconds.
            for (int i = 0; i < 300 && !item.isValid(); ++i) {
                QTest::qWait(10);
                const QModelIndexList found = view->model()->match(
                    view->model()->index(0, 0, view->rootIndex()), Qt::DisplayRole,
                    QStringLiteral("sample.kvd"), 1, Qt::MatchExactly);
                if (!found.isEmpty()) item = found.first();
            }
            ASSERT_TRUE(item.isValid());
            const QPoint at = view->visualRect(item).center();
            // The click selects the design, so the Delete key, F2 or the menu act on it.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
            QTest::qWait(50);
            switch (c.by) {
                case By::DeleteKey:
                    QTest::keyClick(view, Qt::Key_Delete);
                    break;
                case By::RenameKey:
                    QTest::keyClick(view, Qt::Key_F2);
                    break;
                case By::MenuDelete:
                case By::MenuRename:
                    // A right click on the design opens the dialog's menu.
                    QTest::mouseClick(d->windowHandle(), Qt::RightButton, {},
                                      view->viewport()->mapTo(d, at));
                    break;
            }
            QTest::qWait(50);
            // A rename would now have its box open: a new name is typed.
            if (c.by == By::RenameKey || c.by == By::MenuRename) {
                // Text is typed only into an editor inside the view; if no rename started, the
                // focus is elsewhere and nothing is typed.
                if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                    editor && view->isAncestorOf(editor)) {
                    editor->selectAll();
                    QTest::keyClicks(editor, QStringLiteral("renamed.kvd"));
                    QTest::keyClick(editor, Qt::Key_Return);
                    QTest::qWait(50);
                }
            }
            acted = true;
            // Rejecting closes the dialog, so SetAction returns with the dialog cancelled.
            d->reject();
        });
        CommonDialog dlg;
        dlg.InitDir = folder.string();
        dlg.Filter = "Talvo-SI FILE (*.kvd)|*.kvd|";
        dlg.Flags = CommonDialog::kHideReadOnly;
        dlg.SetAction(c.action);
        // The timer is stopped so it cannot act while the folder is checked.
        answers.stop();
        EXPECT_TRUE(acted);
        // The folder holds the design as it was, under its name, and nothing else.
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        // Any rename, deletion or new file would change this list.
        EXPECT_EQ(names, std::vector<std::string>{"sample.kvd"});
        std::ifstream in(sample, std::ios::binary);
        const std::string read((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        EXPECT_EQ(read, kept);
    }
    SetFileDialogSink(previous);
}

// A picture beside the program is read only when its file is no larger than
// 4 MiB: a larger one is refused by its size, whatever its header says.
TEST(PlatformPicture, FileLargerThanFourMebibytesIsNoPicture) {
    // A bitmap of 2 × 2 pixels of 24 bits: two rows of 8 bytes.
    std::string bmp(14 + 40 + 16, '\0');
    // put32 writes v in little-endian order, the byte order of the BMP header fields.
    auto put32 = [&bmp](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bmp[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    // These fields are the file size, the 54-byte offset to the pixels, the 40-byte info header
    // size, and the width and height.
    put32(2, static_cast<std::uint32_t>(bmp.size()));
    put32(10, 14 + 40);
    put32(14, 40);
    put32(18, 2);
    put32(22, 2);
    bmp[26] = 1;   // one plane
    bmp[28] = 24;  // bits per pixel
    QTemporaryDir dir;
    const struct {
        const char* name;
        std::size_t size;
        bool taken;
    } cases[] = {
        {"small.bmp", bmp.size(), true},
        {"limit.bmp", std::size_t{4} << 20, true},
        {"larger.bmp", (std::size_t{4} << 20) + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = bmp;
        bytes.resize(c.size, '\0');  // bytes after the pixels, as some programs leave
        const QString path = dir.filePath(c.name);
        std::ofstream(path.toStdString(), std::ios::binary) << bytes;
        const QImage image = ReadBmpPicture(path);
        // Only a file that is read is checked for its 2 × 2 size.
        EXPECT_EQ(!image.isNull(), c.taken);
        if (c.taken) {
            EXPECT_EQ(image.size(), QSize(2, 2));
        }
    }
}

TEST(PlatformHelp, HelpFileSearch) {
    QTemporaryDir root;
    const fs::path base(root.path().toStdString());
    // prog stands for the program's folder; the other folders are listed in the PATH strings
    // below.
    for (const char* d : {"prog", "one", "two", "three", "dir"}) fs::create_directories(base / d);
    auto touch = [](const fs::path& p) { std::ofstream(p) << "help"; };
    touch(base / "two" / "talvo-si.hlp");
    touch(base / "three" / "Talvo-SI.HLP");
    fs::create_directories(base / "dir" / "Talvo-SI.HLP");  // a folder is no help file
    const std::string prog = (base / "prog").string();
    auto in = [&](const char* d) { return (base / d).string(); };

    struct Case {
        std::string path;
        std::optional<std::string> found;
    };
    // The PATH string is split on ':' and searched in order, with the name matched in any letter
    // case. A folder carrying the name and a folder that doesn't exist are skipped, and an empty
    // PATH finds nothing.
    const Case cases[] = {
        {in("one") + ":" + in("two"), (base / "two" / "talvo-si.hlp").string()},
        {in("dir") + ":/no/such/folder:" + in("three") + ":" + in("two"),
         (base / "three" / "Talvo-SI.HLP").string()},
        {in("one"), std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FindHelpFileIn(prog, c.path), c.found) << c.path;

    // The program folder comes first; PATH is not looked at then.
    touch(base / "prog" / "TALVO-SI.hlp");
    // With a file in the program folder, the file in three is not returned.
    EXPECT_EQ(FindHelpFileIn(prog, in("three")), (base / "prog" / "TALVO-SI.hlp").string());
}

TEST(PlatformHelp, HelpCommandsAndAddressesOpenThroughTheDesktop) {
    std::vector<QUrl> opened;
    // The recorder takes the place of the desktop's opener, keeps each address, and reports
    // success.
    UrlOpener previous = SetUrlOpener([&](const QUrl& u) {
        opened.push_back(u);
        return true;
    });
    // An empty help path or address fails without reaching the opener, as the count of three below
    // shows.
    EXPECT_FALSE(ShowHelpContents(""));
    EXPECT_FALSE(OpenWebPage(""));
    // Both help commands open the help file itself as a local-file address.
    EXPECT_TRUE(ShowHelpContents("/opt/talvo/Talvo-SI.HLP"));
    EXPECT_TRUE(ShowHelpKeywordSearch("/opt/talvo/Talvo-SI.HLP"));
    EXPECT_TRUE(OpenWebPage("https://example.org/talvo"));
    // The opener is put back before the ASSERT, which would otherwise return and leave the
    // recorder installed.
    SetUrlOpener(previous);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile("/opt/talvo/Talvo-SI.HLP"));
    EXPECT_EQ(opened[1], QUrl::fromLocalFile("/opt/talvo/Talvo-SI.HLP"));
    EXPECT_EQ(opened[2], QUrl("https://example.org/talvo"));
}

}  // namespace
}  // namespace talvo
