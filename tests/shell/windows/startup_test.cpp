// The start of the program (settings file, window geometry, help file,
// command line) and its end (the save question, the settings file written).
#include "shell/windows/Startup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>

#include "companion/intake.h"
#include "platform/qtmessagebox.h"
#include "shell/codec.h"
#include "shell/fileio.h"
#include "shell/fileio_testhooks.h"
#include "shell/settings.h"
#include "shell/tables.h"
#include "shell/windows/StepManager.h"
#include "shell/windows/shell_fixture.h"
#include "support/any_answer.h"
#include "support/plain_user.h"
#include "support/qt/clicks.h"
#include "support/qt/laid_out_lines.h"
#include "support/qt/shots.h"

namespace talvo::test {
namespace {

const std::string kHelpWarning =
    "PATH 環境変数で指定されたディレクトリには Talvo-SI.HLP が見つかりません。\r\n"
    "ヘルプ機能は利用できません。";

class StartupTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        WinLeft = WinTop = WinWidth = WinHeight = 0;
        // A settings file a test writes holds whole tables, whatever the
        // tests before it left (a table without its values is damage, and
        // the start would say so).
        InitAllTables();
    }
    void TearDown() override {
        ShellTest::TearDown();
        // A start sets program-wide values that outlive its window: the help
        // file it found (which F1 of any later window would open), the
        // settings file and what was seen of it, the tables, the recent
        // files and the window's place it read. None is left to the next
        // test.
        HelpPath.clear();
        IniPath.clear();
        ResetProgramState();
        InitAllTables();
        RecentCount = 0;
        RecentFile = {};
        WinLeft = WinTop = WinWidth = WinHeight = 0;
    }
    // Starts the program from the temporary program folder; with the help
    // file there unless told otherwise.
    MainFrame* Start(std::vector<std::string> args = {}, bool help = true,
                     const std::string& path = "") {
        if (help) WriteAll(Path("Talvo-SI.HLP"), "help");
        StartupEnvironment env{folder, std::move(args), folder, path};
        main.reset(StartTalvo(env));
        main->SetEndProcess([this] { ++ended; });
        main->activateWindow();
        Pump();
        return main.get();
    }
    // The copy of a damaged settings file that the start kept beside it; ""
    // when there is none.
    std::string KeptCopy() const {
        std::string copy;
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            const std::string name = e.path().filename().string();
            if (name.rfind("Talvo-SI.ini.", 0) == 0 && name.size() > 17 &&
                name.compare(name.size() - 4, 4, ".bak") == 0)
                copy = e.path().string();
        }
        return copy;
    }
    // Expects, at the next start, the message about a settings file that
    // could not be read whole: the file, the parts listed (each after "・")
    // and the copy kept, which must stand in the folder when the message
    // shows. `kept` receives the copy's path.
    void ExpectUnreadSettings(const std::vector<std::string>& parts, std::string* kept) {
        kept->clear();
        messages.OnShow([this, parts, kept] {
            if (!kept->empty()) return;
            *kept = KeptCopy();
            std::string text =
                Path("Talvo-SI.ini") + " の次の設定を読み取れなかったため、既定の値にしました。\r";
            for (const auto& part : parts) text += "\r・" + part;
            text += "\r\r元のファイルは " + *kept + " として残しました。";
            messages.Expect(text, MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
        });
    }
    // The inner rectangle of the main window, in twips, within half a pixel.
    void ExpectWindowAt(int left, int top, int width, int height) {
        const TwipsRect box = main->StoredRect();
        const int tol = 8;
        EXPECT_NEAR(box.left, left, tol);
        EXPECT_NEAR(box.top, top, tol);
        EXPECT_NEAR(box.width, width, tol);
        EXPECT_NEAR(box.height, height, tol);
    }
};

// The settings file decides the window: a missing one keeps no place (the
// window takes the size of a first start), a foreign one 9585 × 5910 twips,
// a valid one the stored rectangle.
TEST_F(StartupTest, WindowGeometryFromTheSettingsFile) {
    const int sw = ScreenWidthTwips(), sh = ScreenHeightTwips();
    struct Case {
        const char* what;
        TwipsRect expected;
    };
    const Case cases[] = {
        {"missing", TwipsRect{}},
        {"foreign", CentredRect(9585, 5910, sw, sh)},
        {"valid", TwipsRect{600, 300, 8400, 6000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(Path("Talvo-SI.ini"));
        if (std::string(c.what) == "foreign")
            WriteAll(Path("Talvo-SI.ini"), "[Settings]\r\nx=1\r\n");
        if (std::string(c.what) == "valid") {
            IniPath = Path("Talvo-SI.ini");
            StoreWindowRect(c.expected);
            RecentCount = 1;
            RecentFile = {"", "/d/last.kvd", "", "", ""};
            ASSERT_TRUE(SaveSettings(IniPath));
        }
        RecentCount = 0;
        RecentFile = {};
        // Another program's file may be the engineer's with a damaged first
        // line: nothing of it is read, and it is kept.
        std::string kept;
        if (std::string(c.what) == "foreign") {
            ExpectUnreadSettings(
                {"最近使ったファイルの一覧", "異形鉄筋の規格", "単位体積重量",
                 "設計基準強度および許容応力度", "スターラップの設定", "設計積雪深の設定",
                 "主鉄筋本数の算出条件", "Mmax・Smax 算出式", "プレートの許容曲げ応力度",
                 "鋼材の許容応力度", "引き抜きに対する安全率"},
                &kept);
        }
        Start();
        messages.OnShow(nullptr);
        EXPECT_TRUE(messages.AllShown());
        if (!kept.empty()) {
            EXPECT_EQ(ReadAll(kept), "[Settings]\r\nx=1\r\n");
        }
        EXPECT_EQ(IniPath, Path("Talvo-SI.ini"));
        EXPECT_EQ(WinLeft, c.expected.left);
        EXPECT_EQ(WinTop, c.expected.top);
        EXPECT_EQ(WinWidth, c.expected.width);
        EXPECT_EQ(WinHeight, c.expected.height);
        if (c.expected.width > 0)
            ExpectWindowAt(c.expected.left, c.expected.top, c.expected.width, c.expected.height);
        EXPECT_EQ(Visible("ID_最近使ったファイル1"), std::string(c.what) == "valid");
        EXPECT_EQ(main->Caption(), "タルヴォ－ＳＩ  ［無題］");
        ASSERT_NE(Select(), nullptr);
        EXPECT_EQ(TypeCaption[4], "（グラウンドアンカー工併用）");
        EXPECT_DOUBLE_EQ(Pi, 3.14159265358979323846);
        main.reset();
    }
}

// The first start, without a settings file, shows the whole step window and
// below it every icon of the chain, for the longest chain too, with nothing
// to scroll to.
TEST_F(StartupTest, FirstStartShowsAWholeStepWindowAndItsIcons) {
    for (int type : {0, 4}) {
        SCOPED_TRACE(type);
        std::filesystem::remove(Path("Talvo-SI.ini"));
        Start();
        Select()->Option3D1[type]->setChecked(true);
        QTest::mouseClick(Select()->cmdStart, Qt::LeftButton);
        Pump();
        StepManager* steps = main->Steps();
        ASSERT_TRUE(steps->ChainOpen());
        QMdiArea* area = main->MdiArea();
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(screen.contains(main->frameGeometry()));
        const QRect workspace = area->viewport()->rect();
        const QRect shown = steps->Step(1)->SubWindow()->geometry();
        EXPECT_TRUE(workspace.contains(shown));
        for (int i = 2; i <= steps->StepForms()->Count(); ++i) {
            const QRect icon = steps->Step(i)->SubWindow()->geometry();
            EXPECT_TRUE(workspace.contains(icon)) << "icon " << i;
            EXPECT_FALSE(icon.intersects(shown)) << "icon " << i;
        }
        test::SaveShotIfAsked(main.get(), QStringLiteral("first-start-%1").arg(type));
        main.reset();
        Pump();
    }
}

// A place kept on a larger screen, or left past an edge, comes back whole
// inside the part of this screen windows may take, frame and all (with a
// window manager, the frame it draws a moment after the window shows: its
// title bar on the screen), and the exit keeps it so.
TEST_F(StartupTest, APlaceKeptBeyondTheScreenComesBackInsideFrameAndAll) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const bool framed = QGuiApplication::platformName() == QLatin1String("xcb");
    const struct {
        const char* what;
        TwipsRect kept;
    } cases[] = {
        {"past the right and bottom",
         {PixelsToTwipsX(screen.right() - 100), PixelsToTwipsY(screen.bottom() - 80), 9000, 6000}},
        {"past the left and top", {-6000, -4000, 9000, 6000}},
        {"a larger screen's",
         {1500, 900, PixelsToTwipsX(screen.width() * 2), PixelsToTwipsY(screen.height() * 2)}},
        {"a larger screen's at its top left",
         {0, 0, PixelsToTwipsX(screen.width() + 400), PixelsToTwipsY(screen.height() + 300)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        IniPath = Path("Talvo-SI.ini");
        StoreWindowRect(c.kept);
        ASSERT_TRUE(SaveSettings(IniPath));
        Start();
        // The desktop's frame, once it has drawn one, and the window placed
        // within it.
        if (framed) {
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return main->frameGeometry() != main->geometry(); }, 3000));
            (void)QTest::qWaitFor([&] { return screen.contains(main->frameGeometry()); }, 3000);
        }
        const QRect frame = main->frameGeometry();
        const QRect inner = main->geometry();
        EXPECT_TRUE(screen.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        // Kept at the exit as it stands, and so back whole at the next start.
        const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                               frame.right() - inner.right(), frame.bottom() - inner.bottom());
        Click("ID_タルヴォ－SI の終了");
        ASSERT_EQ(ended, 1);
        main.reset();
        ended = 0;
        ASSERT_EQ(LoadSettings(IniPath, ScreenWidthTwips(), ScreenHeightTwips()),
                  SettingsStatus::Loaded);
        const QRect saved = TwipsToPixels(WinLeft, WinTop, WinWidth, WinHeight);
        EXPECT_TRUE(screen.contains(saved.marginsAdded(margins)))
            << saved.x() << "," << saved.y() << " " << saved.width() << "x" << saved.height();
        Pump();
    }
}

TEST_F(StartupTest, HelpFileSearch) {
    // Only in the second folder of PATH.
    const std::string a = Path("a"), b = Path("b");
    std::filesystem::create_directory(a);
    std::filesystem::create_directory(b);
    WriteAll(b + "/talvo-si.hlp", "help");
    Start({}, false, a + ":" + b);
    EXPECT_EQ(HelpPath, b + "/talvo-si.hlp");
    EXPECT_TRUE(Enabled("ID_目次"));
    EXPECT_TRUE(Enabled("ID_キーワードで検索"));
    main.reset();
    // The program folder wins over PATH.
    Start({}, true, b);
    EXPECT_EQ(HelpPath, Path("Talvo-SI.HLP"));
    main.reset();
    // Nowhere: the warning (either button goes on) and no help for the run.
    std::filesystem::remove(Path("Talvo-SI.HLP"));
    for (MsgResult answer : {MsgResult::Ok, MsgResult::Cancel}) {
        messages.Expect(kHelpWarning, MsgButtons::OkCancel, MsgIcon::Exclamation, answer);
        Start({}, false, a);
        EXPECT_EQ(HelpPath, "");
        EXPECT_FALSE(Enabled("ID_目次"));
        EXPECT_FALSE(Enabled("ID_キーワードで検索"));
        ASSERT_NE(Select(), nullptr);
        main.reset();
    }
}

// The warning as the program's own box shows it: each of its two lines on
// one line of the box.
TEST_F(StartupTest, TheHelpWarningKeepsEachLineWhole) {
    std::filesystem::remove(Path("Talvo-SI.HLP"));
    QtMessageSink boxes;
    MessageSink* scripted = SetMessageSink(&boxes);
    bool shown = false;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        shown = true;
        EXPECT_EQ(box->text().toStdString(),
                  "PATH 環境変数で指定されたディレクトリには Talvo-SI.HLP が見つかりません。\n"
                  "ヘルプ機能は利用できません。");
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        EXPECT_NE(label, nullptr);
        if (label) {
            EXPECT_EQ(LaidOutLines(label), (std::vector<int>{1, 1}));
        }
        SaveShotIfAsked(box, QStringLiteral("help-warning-at-start"));
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    Start({}, false, Path("nowhere"));
    SetMessageSink(scripted);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(Enabled("ID_目次"));
}

TEST_F(StartupTest, CommandLineOpensTheDesign) {
    const std::string plain = SaveFile("rel.kvd", Sample(2, "相対"));
    const std::string spaced = SaveFile("my design.kvd", Sample(1, "空白"));
    // A file cut inside its values: the question, whose No keeps the untitled design.
    const std::string cut = Path("cut.kvd");
    WriteAll(cut, ReadAll(plain).substr(0, 81));
    struct Case {
        std::vector<std::string> args;
        std::string opened;  // "" : the untitled design stays
        std::string message;
        MsgResult answer = MsgResult::Ok;
    };
    const Case cases[] = {
        {{plain}, plain, ""},
        {{"rel.kvd"}, plain, ""},  // relative to the current folder
        {{"my", "design.kvd"}, spaced, ""},
        {{spaced}, spaced, ""},
        {{"gone.kvd"}, "", Path("gone.kvd") + " ファイルが存在しません。"},
        {{"cut.kvd"},
         "",
         cut + " は、壊れています。\r読み取れた部分を「無題」として開きますか？",
         MsgResult::No},
        {{}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
        if (!c.message.empty()) messages.Expect(c.message, c.answer);
        Start(c.args);
        ASSERT_NE(Select(), nullptr);
        if (c.opened.empty()) {
            EXPECT_EQ(CurrentFile, kUntitled);
            EXPECT_EQ(main->Caption(), "タルヴォ－ＳＩ  ［無題］");
            EXPECT_TRUE(Select()->Option3D1[0]->isChecked());
        } else {
            EXPECT_EQ(CurrentFile, c.opened);
            EXPECT_EQ(main->Caption(), "タルヴォ－ＳＩ  ［" + c.opened + "］");
            EXPECT_TRUE(Select()->Option3D1[Design.WorkType]->isChecked());
            EXPECT_NE(Design.WorkType, 0);
            EXPECT_EQ(RecentFile[1], c.opened);
        }
        EXPECT_EQ(DataChanged, 0);
        EXPECT_EQ(main->findChildren<N0select*>().size(), 1u);
        main.reset();
        Pump();
    }
}

// The end of a run writes the settings file: the window's rectangle (a
// minimised window as 9600 × 6100 twips, centred), the recent files.
TEST_F(StartupTest, SettingsFileWrittenAtExit) {
    Start();
    const std::string design = Path("d.kvd");
    Select()->Option3D1[3]->click();
    dialogs.Expect(2, design);
    Click("ID_名前を付けて保存");
    main->setGeometry(TwipsToPixels(1500, 900, 9000, 6000));
    Pump();
    Click("ID_タルヴォ－SI の終了");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(CurrentFile, kNoFile);
    // The next run finds what this one left.
    main.reset();
    WinLeft = WinTop = WinWidth = WinHeight = 0;
    RecentCount = 0;
    RecentFile = {};
    ASSERT_EQ(LoadSettings(IniPath, ScreenWidthTwips(), ScreenHeightTwips()),
              SettingsStatus::Loaded);
    EXPECT_NEAR(WinLeft, 1500, 8);
    EXPECT_NEAR(WinTop, 900, 8);
    EXPECT_NEAR(WinWidth, 9000, 8);
    EXPECT_NEAR(WinHeight, 6000, 8);
    EXPECT_EQ(RecentCount, 1);
    EXPECT_EQ(RecentFile[1], design);

    Start();
    main->showMinimized();
    Pump();
    main->close();
    EXPECT_EQ(ended, 2);
    ASSERT_EQ(LoadSettings(IniPath, 0, 0), SettingsStatus::Loaded);
    const TwipsRect centred = CentredRect(9600, 6100, ScreenWidthTwips(), ScreenHeightTwips());
    EXPECT_EQ(WinLeft, centred.left);
    EXPECT_EQ(WinTop, centred.top);
    EXPECT_EQ(WinWidth, 9600);
    EXPECT_EQ(WinHeight, 6100);
}

// The bytes of a settings file after its window lines (the rectangle at
// exit is the one read within a pixel); "" for a file of fewer lines.
std::string AfterWindowLines(const std::string& bytes) {
    std::size_t at = 0;
    for (int line = 0; line < 5 && at != std::string::npos; ++line)
        at = bytes.find("\r\n", at + 2 * (line > 0));
    return at == std::string::npos ? std::string() : bytes.substr(at);
}

// A settings file that an editor saved in UTF-8 with a byte-order mark is
// the program's own: the start takes its tables, and the exit writes them
// back in the program's form, without the mark.
TEST_F(StartupTest, SettingsFileWithAByteOrderMarkKeepsItsTables) {
    InitAllTables();
    UnitWeightTable[0][4] = {"自前のモルタル", "22.5"};
    StandardName[3] = "自前の基準";
    RecentCount = 1;
    RecentFile = {"", Path("現場.kvd"), "", "", ""};
    WinLeft = 600, WinTop = 300, WinWidth = 8400, WinHeight = 6000;
    const std::string own = SerializeSettings();
    WriteAll(Path("Talvo-SI.ini"), "\xEF\xBB\xBF" + cp932::ToUtf8(own));
    InitAllTables();
    RecentCount = 0;
    RecentFile = {};
    Start();
    EXPECT_EQ(UnitWeightTable[0][4].Name, "自前のモルタル");
    EXPECT_EQ(StandardName[3], "自前の基準");
    EXPECT_EQ(ToolCaption("ID_最近使ったファイル1"), "&1 " + Path("現場.kvd"));
    ExpectWindowAt(600, 300, 8400, 6000);
    Click("ID_タルヴォ－SI の終了");
    EXPECT_EQ(ended, 1);
    // Everything after the window's lines is the file as the program writes it.
    const std::string back = ReadAll(IniPath);
    const std::string signatureLine = '"' + kSettingsSignature + "\"\r\n";
    EXPECT_EQ(back.substr(0, signatureLine.size()), signatureLine);
    EXPECT_EQ(AfterWindowLines(back), AfterWindowLines(own));
    EXPECT_FALSE(AfterWindowLines(own).empty());
}

// Ten starts and exits leave the window where the first put it: the
// rectangle written at exit is the one the next start restores.
TEST_F(StartupTest, WindowKeepsItsRectangleOverStartsAndExits) {
    Start();
    main->setGeometry(TwipsToPixels(1500, 900, 9000, 6000));
    Pump();
    main->close();
    ASSERT_EQ(LoadSettings(IniPath, 0, 0), SettingsStatus::Loaded);
    const TwipsRect first{WinLeft, WinTop, WinWidth, WinHeight};
    for (int run = 0; run < 10; ++run) {
        main.reset();
        WinLeft = WinTop = WinWidth = WinHeight = 0;
        ASSERT_EQ(LoadSettings(IniPath, ScreenWidthTwips(), ScreenHeightTwips()),
                  SettingsStatus::Loaded);
        Start();
        main->close();
        ASSERT_EQ(LoadSettings(IniPath, 0, 0), SettingsStatus::Loaded);
        EXPECT_EQ(WinLeft, first.left) << "after run " << run;
        EXPECT_EQ(WinTop, first.top) << "after run " << run;
        EXPECT_EQ(WinWidth, first.width) << "after run " << run;
        EXPECT_EQ(WinHeight, first.height) << "after run " << run;
    }
}

// The settings file as another run of the program on the same folder leaves
// it: a standard table edited there and a design it saved.
std::string AnotherRunsSettings() {
    const StirrupDefaultTable tables = StirrupDefaults;
    const std::int16_t count = RecentCount;
    const auto files = RecentFile;
    StirrupDefaults.MinSpacing = 125;
    RecentCount = 1;
    RecentFile = {"", "/d/ほかの窓の設計.kvd", "", "", ""};
    const std::string theirs = SerializeSettings();
    StirrupDefaults = tables;
    RecentCount = count;
    RecentFile = files;
    return theirs;
}

// What No keeps and what it drops, said in each question of the exit.
const std::string kSettingsNo =
    "\r\r[いいえ] を選ぶと、ほかのプログラムが保存した設定をそのまま残し、この実行で変更した標準"
    "値、最近使ったファイルの一覧とウィンドウの位置は保存しません。";
const std::string kChangedSettingsQuestion =
    " は、読み込んだ後にほかのプログラムで変更されています。\r上書きしますか？" + kSettingsNo;
// Another run is saving the file (and has not changed it yet).
const std::string kSavingSettingsQuestion =
    " は、ほかのプログラムが保存している途中です。\r保存が終わるのを待って上書きしますか？" +
    kSettingsNo;

// Two runs of the program on one folder: the one that ends last does not
// replace, without a word, the settings file that the other wrote since this
// one read it (a file where there was none counts); No, the default, keeps
// the other's file, Yes writes this one's. A file nobody wrote, or one
// removed, is written as ever, and so is one this run itself wrote during
// the session.
TEST_F(StartupTest, ExitAsksBeforeReplacingSettingsAnotherRunWrote) {
    enum class Other { None, Rewrote, Removed, WritingNow, ThisRunWrote };
    const struct {
        const char* name;
        bool fileAtStart;
        Other other;
        std::optional<MsgResult> answer;  // the question and its answer
    } cases[] = {
        {"another run saved its tables since, No", true, Other::Rewrote, MsgResult::No},
        {"another run saved its tables since, Yes", true, Other::Rewrote, MsgResult::Yes},
        {"another run made the file where none was", false, Other::Rewrote, MsgResult::No},
        {"another run is saving it at this moment", true, Other::WritingNow, MsgResult::No},
        {"nobody wrote it", true, Other::None, std::nullopt},
        {"removed since", true, Other::Removed, std::nullopt},
        {"this run wrote it during the session", true, Other::ThisRunWrote, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(Path("Talvo-SI.ini"));
        RecentCount = 0;
        RecentFile = {};
        if (c.fileAtStart) WriteAll(Path("Talvo-SI.ini"), SerializeSettings());
        Start();
        const std::string theirs = AnotherRunsSettings();
        std::optional<SaveLock> saving;
        switch (c.other) {
            case Other::None:
                break;
            case Other::Rewrote:
                WriteAll(IniPath, theirs);
                break;
            case Other::Removed:
                std::filesystem::remove(IniPath);
                break;
            case Other::WritingNow:
                saving.emplace(IniPath, 0);
                ASSERT_TRUE(saving->Held());
                break;
            case Other::ThisRunWrote:
                StirrupDefaults.MaxSpacing = 275;
                ASSERT_TRUE(SaveSettings(IniPath));
                break;
        }
        const std::string before = ReadAll(IniPath);
        if (c.answer) {
            messages.Expect(IniPath + (c.other == Other::WritingNow ? kSavingSettingsQuestion
                                                                    : kChangedSettingsQuestion),
                            MsgButtons::YesNo, MsgIcon::Exclamation, *c.answer);
        }
        Click("ID_タルヴォ－SI の終了");
        EXPECT_TRUE(messages.AllShown());
        if (c.answer) {
            ASSERT_FALSE(messages.Shown().empty());
            EXPECT_EQ(messages.Shown().back().defaultButton, 1);  // No
        }
        EXPECT_TRUE(main->Unloaded());
        EXPECT_EQ(ended, 1);
        if (c.answer == MsgResult::No) {
            EXPECT_EQ(ReadAll(IniPath), before);
        } else {
            EXPECT_EQ(ReadAll(IniPath), SerializeSettings());
        }
        saving.reset();
        messages.Clear();
        main.reset();
        ended = 0;
        InitAllTables();
    }
}

// The end of the desktop session, when nothing may be asked: the settings
// file another run wrote is kept without a question, and one nobody wrote
// is written. When the session lets the program ask, it asks as at exit.
TEST_F(StartupTest, SessionEndKeepsSettingsAnotherRunWrote) {
    const struct {
        const char* name;
        bool mayAsk;
        bool anotherRunWrote;
    } cases[] = {
        {"no questions, another run wrote", false, true},
        {"no questions, nobody wrote", false, false},
        {"questions allowed, another run wrote", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(Path("Talvo-SI.ini"), SerializeSettings());
        Start();
        if (c.anotherRunWrote) WriteAll(IniPath, AnotherRunsSettings());
        const std::string before = ReadAll(IniPath);
        if (c.mayAsk) {
            messages.Expect(IniPath + kChangedSettingsQuestion, MsgButtons::YesNo,
                            MsgIcon::Exclamation, MsgResult::No);
        }
        EXPECT_TRUE(main->EndOfSession(c.mayAsk));
        EXPECT_TRUE(messages.AllShown());
        EXPECT_TRUE(main->Unloaded());
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(ReadAll(IniPath), c.anotherRunWrote ? before : SerializeSettings());
        main.reset();
        ended = 0;
    }
}

// An installed program whose folder its user cannot write keeps the settings
// in the user's own file (XDG_CONFIG_HOME/Talvo-SI/Talvo-SI.ini), which
// starts as a copy of the program folder's file: what one run changes the
// next run has, the program folder's file stays as installed, no message
// comes at exit, and the companion reads the same file. Root may write any
// folder, so under root (as in a container) the runs are made as a plain
// user, to whom only the configuration folder is handed; otherwise the
// program folder is made read-only.
TEST_F(StartupTest, InstalledProgramKeepsSettingsInTheUsersOwnFile) {
    const std::string program = Path("program");
    const std::string config = Path("config");
    std::filesystem::create_directory(program);
    std::filesystem::create_directory(config);
    InitAllTables();
    StirrupDefaults.MaxSpacing = 260;
    WriteAll(program + "/Talvo-SI.ini", SerializeSettings());
    WriteAll(program + "/Talvo-SI.HLP", "help");
    const std::string installed = ReadAll(program + "/Talvo-SI.ini");
    const std::string userFile = config + "/Talvo-SI/Talvo-SI.ini";
    ::chmod(folder.c_str(), 0755);
    ::chmod(program.c_str(), ::geteuid() == 0 ? 0755 : 0555);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);

    // The two runs and the companion's reading; what went wrong, line by line.
    auto runs = [&]() -> std::string {
        std::string wrong;
        auto check = [&wrong](bool ok, const std::string& what) {
            if (!ok) wrong += what + "\n";
        };
        StartupEnvironment env{program, {}, folder, ""};
        StirrupDefaults.MaxSpacing = 0;
        main.reset(StartTalvo(env));
        main->SetEndProcess([this] { ++ended; });
        check(IniPath == userFile, "first run: the settings file is " + IniPath);
        check(ReadAll(userFile) == installed, "the user's file is no copy of the installed one");
        check(StirrupDefaults.MaxSpacing == 260, "first run: the installed settings not read");
        StirrupDefaults.MaxSpacing = 280;
        RebarSpecTable[0].Name = "利用者の鉄筋";
        Click("ID_タルヴォ－SI の終了");
        check(main->Unloaded(), "first run did not end");
        main.reset();
        StirrupDefaults.MaxSpacing = 0;
        RebarSpecTable[0].Name.clear();
        main.reset(StartTalvo(env));
        main->SetEndProcess([this] { ++ended; });
        check(IniPath == userFile, "second run: the settings file is " + IniPath);
        check(StirrupDefaults.MaxSpacing == 280, "second run: the first run's table is lost");
        check(RebarSpecTable[0].Name == "利用者の鉄筋", "second run: the bar name is lost");
        Click("ID_タルヴォ－SI の終了");
        main.reset();
        RebarSpecTable[0].Name.clear();
        companion::ReadCompanionSettings(program);
        check(RebarSpecTable[0].Name == "利用者の鉄筋", "the companion does not read it");
        check(ReadAll(program + "/Talvo-SI.ini") == installed, "the installed file changed");
        check(messages.Shown().empty(), "a message was shown");
        return wrong;
    };
    const std::optional<std::string> wrong = AsPlainUser(config, runs);
    ::unsetenv("XDG_CONFIG_HOME");
    ::chmod(program.c_str(), 0755);
    if (!wrong) GTEST_SKIP() << "no other user to run as";
    EXPECT_EQ(*wrong, "");
    EXPECT_EQ(ReadAll(program + "/Talvo-SI.ini"), installed);
    ASSERT_EQ(LoadSettings(userFile, 0, 0), SettingsStatus::Loaded);
    EXPECT_EQ(StirrupDefaults.MaxSpacing, 280);
}

// An installed program without a settings file of the office's, whose user
// has a settings folder of his own that takes no file (its modes spoilt):
// the start says that the user's file cannot be made, that the run uses the
// defaults and that what it changes is not kept, rather than the exit
// finding out; the exit then writes nothing and says nothing. The companion,
// which writes nothing, reads the defaults silently. Root may write any
// folder, so the runs are made as a plain user.
TEST_F(StartupTest, AUsersFolderThatTakesNoFileIsToldAtTheStart) {
    const std::string program = Path("program");
    const std::string config = Path("config");
    const std::string settingsFolder = config + "/Talvo-SI";
    const std::string user = settingsFolder + "/Talvo-SI.ini";
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(settingsFolder);
    WriteAll(program + "/Talvo-SI.HLP", "help");
    ::chmod(folder.c_str(), 0755);
    ::chmod(program.c_str(), ::geteuid() == 0 ? 0755 : 0555);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const auto wrong = AsPlainUser(config, [&] {
        std::string wrong;
        auto check = [&wrong](bool ok, const std::string& what) {
            if (!ok) wrong += what + "\n";
        };
        ::chmod(settingsFolder.c_str(), 0555);
        messages.Clear();
        messages.Expect(user +
                            " を作成できません。\rアクセスが拒否されました。\r\rこの実行では、す"
                            "べての設定に既定の値を使います。\rこの実行で変えた設定は終了時に"
                            "保存されません。",
                        MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
        StartupEnvironment env{program, {}, folder, ""};
        main.reset(StartTalvo(env));
        main->SetEndProcess([this] { ++ended; });
        check(messages.AllShown(), "the start did not say the user's file cannot be made");
        StirrupDefaults.MaxSpacing = 280;
        Click("ID_タルヴォ－SI の終了");
        check(main->Unloaded() && ended == 1, "the run did not end");
        check(messages.Shown().size() == 1u, "a message at exit");
        main.reset();
        std::string companionSaid;
        companion::ReadCompanionSettings(program, &companionSaid);
        check(companionSaid.empty(), "the companion said: " + companionSaid);
        return wrong;
    });
    ::unsetenv("XDG_CONFIG_HOME");
    ::chmod(program.c_str(), 0755);
    ::chmod(settingsFolder.c_str(), 0755);
    if (!wrong) GTEST_SKIP() << "no other user to run as";
    EXPECT_EQ(*wrong, "");
    EXPECT_FALSE(std::filesystem::exists(user));
    EXPECT_FALSE(std::filesystem::exists(program + "/Talvo-SI.ini"));
}

// The engineer's own settings file that cannot be looked at (its folder lost
// its search permission, or it is another user's folder, as a run under
// sudo leaves it) is not replaced by the program folder's file: the start
// names it and the folder that could not be opened, says which settings the
// run uses in its place (the program folder's, or the defaults where it has
// none or one that holds nothing, which is named as well, as a damaged one
// is) and that what the run changes is not kept; the exit writes nothing,
// neither there nor in the program folder, even one the user may write.
// Root may look into any folder, so the runs are made as a plain user.
TEST_F(StartupTest, UsersOwnSettingsOutOfSightAreNamedAndLeftAsTheyAre) {
    const struct {
        const char* name;
        unsigned folderMode;  // the user's settings folder
        bool anotherUsers;    // the folder and its file are root's
        bool programWritable;
        bool installedFile;    // the program folder has a settings file
        bool damaged = false;  // its bar table cannot be read
        bool empty = false;    // it holds nothing but line ends
    } cases[] = {
        {"folder 644", 0644, false, false, true},
        {"folder 600", 0600, false, false, true},
        {"folder 000", 0000, false, false, true},
        {"another user's folder", 0700, true, false, true},
        {"folder 644, a program folder the user may write", 0644, false, true, true},
        {"folder 000, no settings file in the program folder", 0000, false, false, false},
        {"folder 600, the program folder's file damaged", 0600, false, false, true, true},
        {"folder 600, the program folder's file holding nothing", 0600, false, false, true, false,
         true},
    };
    ::chmod(folder.c_str(), 0755);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only root can leave a folder of another user's.
        if (c.anotherUsers && ::geteuid() != 0) continue;
        const std::string program = Path("program");
        const std::string config = Path("config");
        const std::string settingsFolder = config + "/Talvo-SI";
        const std::string user = settingsFolder + "/Talvo-SI.ini";
        const std::string installedPath = program + "/Talvo-SI.ini";
        std::filesystem::remove_all(program);
        std::filesystem::remove_all(config);
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(settingsFolder);
        std::filesystem::create_directories(Path("nothing"));
        InitAllTables();
        StirrupDefaults.MaxSpacing = 260;
        std::string standard = SerializeSettings();
        if (c.damaged) standard.replace(standard.find("\"D13\"") + 1, 1, "\x81\xFF");
        if (c.empty) standard = "\r\n\r\n";
        if (c.installedFile) WriteAll(installedPath, standard);
        StirrupDefaults.MaxSpacing = 240;
        RebarSpecTable[0].Name = "利用者の鉄筋";
        WriteAll(user, SerializeSettings());
        InitAllTables();
        WriteAll(program + "/Talvo-SI.HLP", "help");
        const std::string installed = ReadAll(installedPath);
        const std::string own = ReadAll(user);
        ::chmod(user.c_str(), 0600);
        if (c.installedFile) ::chmod(installedPath.c_str(), c.programWritable ? 0666 : 0644);
        ::chmod(program.c_str(), c.programWritable ? 0777 : (::geteuid() == 0 ? 0755 : 0555));
        ::chmod(settingsFolder.c_str(), c.folderMode);
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        const std::string told =
            user + " を読み取れません。\rフォルダー " + settingsFolder +
            " を開けません。アクセスが拒否されました。\r\rこの実行では、" +
            (c.installedFile && !c.empty ? "代わりに " + installedPath + " の標準値を使います。"
                                         : std::string("すべての設定に既定の値を使います。")) +
            "\rこの実行で変えた設定は終了時に保存されません。";
        const auto wrong = AsPlainUser(c.anotherUsers ? Path("nothing") : config, [&] {
            std::string wrong;
            auto check = [&wrong](bool ok, const std::string& what) {
                if (!ok) wrong += what + "\n";
            };
            messages.Clear();
            messages.Expect(told, MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
            // The standard tables that could not be read are named as well,
            // without a copy: nothing is written over.
            if (c.damaged) {
                messages.Expect(installedPath +
                                    " の次の設定を読み取れなかったため、既定の値にしました。"
                                    "\r\r・異形鉄筋の規格",
                                MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
            }
            // And one that holds nothing, every table of it.
            if (c.empty) {
                messages.Expect(
                    installedPath +
                        " の次の設定を読み取れなかったため、既定の値にしました。\r\r・最近使ったフ"
                        "ァイルの一覧\r・異形鉄筋の規格\r・単位体積重量\r・設計基準強度および許"
                        "容応力度\r・スターラップの設定\r・設計積雪深の設定\r・主鉄筋本数の算出"
                        "条件\r・Mmax・Smax 算出式\r・プレートの許容曲げ応力度\r・鋼材の許容応力"
                        "度\r・引き抜きに対する安全率",
                    MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
            }
            StartupEnvironment env{program, {}, folder, ""};
            main.reset(StartTalvo(env));
            main->SetEndProcess([this] { ++ended; });
            check(messages.AllShown(), "the start did not name the user's file");
            check(StirrupDefaults.MaxSpacing == (c.installedFile && !c.empty ? 260 : 300),
                  "the run does not use the tables it names");
            check(RebarSpecTable[0].Name == "D10", "the bar table is not the standard one");
            StirrupDefaults.MaxSpacing = 280;
            Click("ID_タルヴォ－SI の終了");
            check(main->Unloaded() && ended == 1, "the run did not end");
            check(messages.Shown().size() == (c.damaged || c.empty ? 2u : 1u), "a message at exit");
            main.reset();
            return wrong;
        });
        ::unsetenv("XDG_CONFIG_HOME");
        if (!wrong) GTEST_SKIP() << "no other user to run as";
        EXPECT_EQ(*wrong, "");
        struct stat st {};
        ASSERT_EQ(::stat(settingsFolder.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.folderMode);
        ::chmod(settingsFolder.c_str(), 0755);
        ::chmod(program.c_str(), 0755);
        EXPECT_TRUE(ReadAll(user) == own) << "the user's file changed";
        EXPECT_TRUE(ReadAll(installedPath) == installed) << "the program folder's file changed";
        std::vector<std::string> names;
        for (const std::string& f : {settingsFolder, program})
            for (const auto& e : std::filesystem::directory_iterator(f))
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        // The user's file, the help file and the installed one when there is one.
        std::vector<std::string> expected = {"Talvo-SI.HLP", "Talvo-SI.ini"};
        if (c.installedFile) expected.push_back("Talvo-SI.ini");
        EXPECT_EQ(names, expected);
    }
}

// An installed program whose user has no settings file yet, and whose
// standard file (the office's tables) cannot be read, or not whole, or holds
// nothing: neither program makes a user's file of it or of the defaults.
// Both name the standard file at every start and say which tables the run
// uses, the design program that what the run changes is not kept, and its
// exit writes nothing. Once the file is mended (made readable, or whole
// again) the next start takes the office's tables into the user's file as
// for any installed program. Root may read any file, so the runs are made as
// a plain user, to whom only the configuration folder is handed (the program
// folder and its file stay root's: a file of root's at 600 is one this user
// cannot read).
TEST_F(StartupTest, AStandardFileNotReadWholeIsNamedAtEveryStartAndNeverReplaced) {
    const struct {
        const char* name;
        unsigned mode;            // the standard file's
        bool damaged;             // its bar table cannot be read
        const char* nothing;      // what it holds instead of settings, or nullptr
        bool userFolder = false;  // the user's settings folder is there, empty
    } cases[] = {
        {"standard file 000", 0000, false, nullptr},
        {"standard file root's 600", 0600, false, nullptr},
        {"standard file damaged", 0644, true, nullptr},
        {"standard file of 0 bytes", 0644, false, ""},
        {"standard file of 0 bytes, the user's folder there", 0644, false, "", true},
        {"standard file of line ends", 0644, false, "\r\n\r\n\r\n"},
        {"standard file of blanks", 0644, false, "   \t  "},
        {"standard file of the mark", 0644, false, "\xEF\xBB\xBF"},
    };
    // Every table of the design program, and those of them the companion's
    // study uses, named for a standard file that holds none of them.
    const std::string allTables =
        "\r・最近使ったファイルの一覧\r・異形鉄筋の規格\r・単位体積重量\r・設計基準強度およ"
        "び許容応力度\r・スターラップの設定\r・設計積雪深の設定\r・主鉄筋本数の算出条件\r・"
        "Mmax・Smax 算出式\r・プレートの許容曲げ応力度\r・鋼材の許容応力度\r・引き抜きに対す"
        "る安全率";
    const std::string studyTables =
        "\r・異形鉄筋の規格\r・単位体積重量\r・設計基準強度および許容応力度\r・主鉄筋本数の"
        "算出条件";
    ::chmod(folder.c_str(), 0755);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A plain user's own file at 600 is readable.
        if (c.mode == 0600 && ::geteuid() != 0) continue;
        const std::string program = Path("program");
        const std::string config = Path("config");
        const std::string installedPath = program + "/Talvo-SI.ini";
        const std::string user = config + "/Talvo-SI/Talvo-SI.ini";
        std::filesystem::remove_all(program);
        std::filesystem::remove_all(config);
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(config);
        InitAllTables();
        StirrupDefaults.MaxSpacing = 260;
        const std::string whole = SerializeSettings();
        std::string standard = whole;
        if (c.damaged) standard.replace(standard.find("\"D13\"") + 1, 1, "\x81\xFF");
        if (c.nothing) standard = c.nothing;
        WriteAll(installedPath, standard);
        WriteAll(program + "/Talvo-SI.HLP", "help");
        if (c.userFolder) std::filesystem::create_directories(config + "/Talvo-SI");
        InitAllTables();
        ::chmod(installedPath.c_str(), c.mode);
        ::chmod(program.c_str(), ::geteuid() == 0 ? 0755 : 0555);
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        const std::string unreadTold =
            installedPath + " の次の設定を読み取れなかったため、既定の値にしました。\r";
        const std::string told =
            c.nothing
                ? unreadTold + allTables + "\r\rこの実行で変えた設定は終了時に保存されません。"
            : c.damaged
                ? unreadTold +
                      "\r・異形鉄筋の規格\r\rこの実行で変えた設定は終了時に保存されません。"
                : installedPath +
                      " を読み取れません。\rアクセスが拒否されました。\r\rこの実行では、すべ"
                      "ての設定に既定の値を使います。\rこの実行で変えた設定は終了時に保存さ"
                      "れません。";
        const std::string companionTold =
            c.nothing   ? unreadTold + studyTables
            : c.damaged ? unreadTold + "\r・異形鉄筋の規格"
                        : installedPath +
                              " を読み取れません。\rアクセスが拒否されました。\r\rこの実行で"
                              "は、すべての設定に既定の値を使います。";
        // Two runs of the design program and one of the companion, as the
        // plain user; what went wrong, line by line.
        auto runs = [&](bool mended) {
            std::string wrong;
            auto check = [&wrong](bool ok, const std::string& what) {
                if (!ok) wrong += what + "\n";
            };
            for (int run = 1; run <= 2; ++run) {
                const std::string which = "run " + std::to_string(run) + ": ";
                messages.Clear();
                if (!mended)
                    messages.Expect(told, MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
                StartupEnvironment env{program, {}, folder, ""};
                main.reset(StartTalvo(env));
                main->SetEndProcess([this] { ++ended; });
                check(messages.AllShown(), which + "the standard file was not named");
                check(IniPath == (mended ? user : installedPath), which + "the file is " + IniPath);
                check(StirrupDefaults.MaxSpacing == (mended || c.damaged ? 260 : 300),
                      which + "the run does not use the tables it names");
                // A change of the run, as a settings dialog's OK makes it.
                StirrupDefaults.MaxSpacing = 280;
                Click("ID_タルヴォ－SI の終了");
                check(main->Unloaded(), which + "the run did not end");
                check(messages.Shown().size() == (mended ? 0u : 1u), which + "a message at exit");
                main.reset();
                check(std::filesystem::exists(config + "/Talvo-SI") == (mended || c.userFolder),
                      which + (mended ? "no user's folder" : "a user's folder was made"));
                check(std::filesystem::exists(user) == mended,
                      which + (mended ? "no user's file" : "a user's file was made"));
                if (mended) break;
            }
            std::string companionSaid;
            companion::ReadCompanionSettings(program, &companionSaid);
            check(companionSaid == (mended ? "" : companionTold),
                  "the companion said: " + companionSaid);
            check(StirrupDefaults.MaxSpacing == (mended      ? 280
                                                 : c.damaged ? 260
                                                             : 300),
                  "the companion's tables are not the ones it names");
            return wrong;
        };
        const auto wrong = AsPlainUser(config, [&] { return runs(false); });
        if (!wrong) {
            ::unsetenv("XDG_CONFIG_HOME");
            ::chmod(program.c_str(), 0755);
            GTEST_SKIP() << "no other user to run as";
        }
        EXPECT_EQ(*wrong, "");
        EXPECT_FALSE(std::filesystem::exists(user));
        // The administrator mends the standard file, or puts the office's
        // file back.
        if (c.damaged || c.nothing) {
            ::chmod(program.c_str(), 0755);
            WriteAll(installedPath, whole);
            ::chmod(program.c_str(), ::geteuid() == 0 ? 0755 : 0555);
        }
        ::chmod(installedPath.c_str(), 0644);
        const auto mendedWrong = AsPlainUser(config, [&] { return runs(true); });
        ::unsetenv("XDG_CONFIG_HOME");
        ::chmod(program.c_str(), 0755);
        ASSERT_TRUE(mendedWrong.has_value());
        EXPECT_EQ(*mendedWrong, "");
        EXPECT_TRUE(ReadAll(installedPath) == whole) << "the standard file changed";
        ASSERT_EQ(LoadSettings(user, 0, 0), SettingsStatus::Loaded);
        EXPECT_EQ(StirrupDefaults.MaxSpacing, 280);
        InitAllTables();
    }
}

// A user's own settings file that holds nothing (0 bytes, line ends, the
// byte-order mark), which the program never leaves (a copy cut short, a tool
// that emptied it), holds no settings of his: beside an installed program's
// file, whole, holding nothing, damaged or missing, in a settings folder the
// user may write or not, the start is that of the same user without a file
// (run first, the expectation): the same messages, the same tables, the same
// exit and the same files on disk afterwards, the empty file being written
// over only where a user's file is made. A program folder the user may write
// keeps the user's file the one: the defaults, silently, and the exit writes
// it. Root may write any folder, so the runs are made as a plain user.
TEST_F(StartupTest, AUsersFileThatHoldsNothingStartsAsNoFileOfHis) {
    enum Office { Whole, Nothing, Damaged, None };
    const struct {
        const char* name;
        Office office;
    } offices[] = {{"the office's file whole", Whole},
                   {"the office's file holding nothing", Nothing},
                   {"the office's file damaged", Damaged},
                   {"no office's file", None}};
    const char* const forms[] = {"", "\r\n\r\n", "\xEF\xBB\xBF"};
    const std::string program = Path("program");
    const std::string config = Path("config");
    const std::string settingsFolder = config + "/Talvo-SI";
    const std::string user = settingsFolder + "/Talvo-SI.ini";
    const std::string installedPath = program + "/Talvo-SI.ini";
    // The office changed a row of the bar table and a stirrup spacing.
    InitAllTables();
    RebarSpecTable[0].Name = "事務所の鉄筋";
    StirrupDefaults.MaxSpacing = 260;
    const std::string whole = SerializeSettings();
    InitAllTables();
    std::string damaged = whole;
    damaged.replace(damaged.find("\"D13\"") + 1, 1, "\x81\xFF");
    ::chmod(folder.c_str(), 0755);
    // One start and exit of the design program with the user's file holding
    // `form` (none for nullptr): what it said, read and left on disk.
    auto run = [&](Office office, bool programWritable, bool folderTakesFiles,
                   const char* form) -> std::optional<std::string> {
        std::filesystem::remove_all(program);
        std::filesystem::remove_all(config);
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(settingsFolder);
        if (office != None)
            WriteAll(installedPath, office == Whole     ? whole
                                    : office == Damaged ? damaged
                                                        : std::string());
        WriteAll(program + "/Talvo-SI.HLP", "help");
        if (form != nullptr) WriteAll(user, form);
        ::chmod(program.c_str(), programWritable ? 0777 : ::geteuid() == 0 ? 0755 : 0555);
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        const auto said = AsPlainUser(config, [&] {
            ::chmod(settingsFolder.c_str(), folderTakesFiles ? 0700 : 0555);
            AnyAnswer answers;
            StartupEnvironment env{program, {}, folder, ""};
            main.reset(StartTalvo(env));
            main->SetEndProcess([this] { ++ended; });
            std::string got = "the file " + IniPath + "\nbar " + RebarSpecTable[0].Name +
                              ", spacing " + std::to_string(StirrupDefaults.MaxSpacing) + "\n";
            for (const std::string& text : answers.texts) got += "said at start: " + text + "\n";
            const std::size_t atStart = answers.texts.size();
            // A change of the run, as a settings dialog's OK makes it.
            StirrupDefaults.MaxSpacing = 280;
            Click("ID_タルヴォ－SI の終了");
            got += main->Unloaded() ? "ended\n" : "not ended\n";
            for (std::size_t i = atStart; i < answers.texts.size(); ++i)
                got += "said at exit: " + answers.texts[i] + "\n";
            main.reset();
            return got;
        });
        ::unsetenv("XDG_CONFIG_HOME");
        ::chmod(settingsFolder.c_str(), 0755);
        ::chmod(program.c_str(), 0755);
        if (!said) return std::nullopt;
        std::string got = *said;
        std::vector<std::string> names;
        for (const std::string& f : {settingsFolder, program})
            for (const auto& e : std::filesystem::directory_iterator(f))
                if (e.path().string() != user) names.push_back(e.path().string());
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) got += "on disk: " + name + "\n";
        got += ReadAll(installedPath) == (office == Whole     ? whole
                                          : office == Damaged ? damaged
                                                              : std::string())
                   ? "the office's file as it was\n"
                   : "the office's file changed\n";
        // The user's file as it was put, or none: no file of his either way.
        const bool there = std::filesystem::exists(user);
        if (form != nullptr ? there && ReadAll(user) == form : !there) {
            got += "the user's file as it was\n";
        } else if (there) {
            std::vector<SettingsPart> unread;
            const SettingsStatus status = LoadSettings(user, 0, 0, &unread);
            got += "the user's file read " + std::to_string(static_cast<int>(status)) + " (" +
                   std::to_string(unread.size()) + " unread): bar " + RebarSpecTable[0].Name +
                   ", spacing " + std::to_string(StirrupDefaults.MaxSpacing) + "\n";
            InitAllTables();
        }
        return got;
    };
    for (const auto& o : offices) {
        for (const bool folderTakesFiles : {true, false}) {
            SCOPED_TRACE(std::string(o.name) +
                         (folderTakesFiles ? "" : ", a settings folder that takes no file"));
            const auto noFile = run(o.office, false, folderTakesFiles, nullptr);
            if (!noFile) GTEST_SKIP() << "no other user to run as";
            for (const char* form : forms) {
                SCOPED_TRACE(testing::PrintToString(std::string(form)));
                EXPECT_EQ(run(o.office, false, folderTakesFiles, form), noFile);
            }
        }
    }
    // A program folder the user may write: the user's file is his.
    for (const char* form : forms) {
        SCOPED_TRACE(testing::PrintToString(std::string(form)));
        EXPECT_EQ(run(Whole, true, true, form),
                  "the file " + user + "\nbar D10, spacing 300\nended\non disk: " + program +
                      "/Talvo-SI.HLP\non disk: " + installedPath +
                      "\nthe office's file as it was\nthe user's file read 0 (0 unread): bar "
                      "D10, spacing 280\n");
    }
}

// A start that finds a damaged settings file whose copy another start is
// making, and that start does not go on (stopped or hanging): the start says
// at once that it waits, in a box the engineer may stop waiting in, and the
// copy it then makes is named as one beside which another of the same
// content may stand.
TEST_F(StartupTest, AStartWaitingForAnotherStartsCopySaysSoAndNamesItsCopy) {
    InitAllTables();
    std::string damaged = SerializeSettings();
    damaged.replace(damaged.find("\"D13\"") + 1, 1, "\x81\xFF");
    WriteAll(Path("Talvo-SI.ini"), damaged);
    InitAllTables();
    // The other start's turn, held by a lock of its own.
    const SaveLock other(Path("Talvo-SI.ini") + ".bak", 0);
    ASSERT_TRUE(other.Held());
    QElapsedTimer clock;
    qint64 shownAfter = -1;
    std::string boxText;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != "WaitBox" || !w->isVisible()) continue;
            shownAfter = clock.elapsed();
            for (const QLabel* label : w->findChildren<QLabel*>())
                boxText += label->text().toStdString();
            look.stop();
            QTest::mouseClick(w->findChild<QPushButton*>("cmdStopWaiting"), Qt::LeftButton);
            return;
        }
    });
    std::string kept;
    messages.OnShow([&] {
        if (!kept.empty()) return;
        kept = KeptCopy();
        messages.Expect(
            Path("Talvo-SI.ini") +
                " の次の設定を読み取れなかったため、既定の値にしました。\r\r・異形鉄筋の"
                "規格\r\r元のファイルは " +
                kept +
                " として残しました。\r別に起動した Talvo-SI が同じファイルの写しを作成"
                "中のまま終わらないため、待たずに作成しました。同じ内容の写しがもう一"
                "つ残ることがあります。",
            MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
    });
    clock.start();
    look.start();
    Start();
    messages.OnShow(nullptr);
    EXPECT_TRUE(messages.AllShown());
    ASSERT_GE(shownAfter, 0) << "no box said that the start waits";
    EXPECT_LT(shownAfter, 1000);
    EXPECT_NE(boxText.find("作成が終わるのを待っています。"), std::string::npos) << boxText;
    ASSERT_FALSE(kept.empty());
    EXPECT_TRUE(ReadAll(kept) == damaged);
}

// A settings file that cannot be written is reported once; the program ends.
TEST_F(StartupTest, UnwritableSettingsFileIsReportedOnce) {
    Start();
    IniPath = Path("no-such-folder/Talvo-SI.ini");
    // The file is named once, the step and the reason below it.
    messages.Expect(IniPath +
                        " に設定を保存できません。\n"
                        "一時ファイルを作成できません: ファイルまたはフォルダーが見つかりません。",
                    MsgResult::Ok);
    Click("ID_タルヴォ－SI の終了");
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(main->Unloaded());
}

// A damaged settings file (a bar line of 10 MB, the file cut inside the
// pull-out factors): the start names the tables that could not be read and
// now hold their defaults, and keeps the damaged file beside the new one
// before anything is written; every other setting, also those after the
// long line, is read and written back at exit.
TEST_F(StartupTest, DamagedSettingsAreNamedKeptAndTheRestSurvivesTheExit) {
    InitAllTables();
    StirrupDefaults.MaxSpacing = 260;
    UnitWeightTable[2][1] = {"自前の土", "18.5"};
    SpanCoefficients.MmaxDen[0] = 7;
    RecentCount = 1;
    RecentFile = {"", Path("現場.kvd"), "", "", ""};
    const std::string whole = SerializeSettings();
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < whole.size();) {
        const std::size_t end = whole.find("\r\n", at);
        lines.push_back(whole.substr(at, end - at));
        at = end + 2;
    }
    ASSERT_EQ(lines.size(), 148u);
    lines[10] = "\"D10" + std::string(10u << 20, 'x') + "\",.56,9.53,.7133,3";
    std::string damaged;
    for (int k = 0; k < 145; ++k) damaged += lines[k] + "\r\n";
    damaged += "\"安全";  // line 146, cut
    WriteAll(Path("Talvo-SI.ini"), damaged);
    InitAllTables();
    StirrupDefaults.MaxSpacing = 0;
    UnitWeightTable[2][1] = {};
    RecentCount = 0;
    RecentFile = {};

    std::string kept;
    ExpectUnreadSettings({"異形鉄筋の規格", "引き抜きに対する安全率"}, &kept);
    Start();
    messages.OnShow(nullptr);
    EXPECT_TRUE(messages.AllShown());
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(ReadAll(kept), damaged);
    EXPECT_EQ(StirrupDefaults.MaxSpacing, 260);
    EXPECT_EQ(ToolCaption("ID_最近使ったファイル1"), "&1 " + Path("現場.kvd"));
    Click("ID_タルヴォ－SI の終了");
    EXPECT_EQ(ended, 1);

    // The next start reads every setting whole: the two tables with their
    // defaults, every other one as the engineer left it.
    EXPECT_EQ(ReadAll(kept), damaged);
    InitAllTables();
    StirrupDefaults.MaxSpacing = 0;
    UnitWeightTable[2][1] = {};
    std::vector<SettingsPart> unread;
    ASSERT_EQ(LoadSettings(IniPath, 0, 0, &unread), SettingsStatus::Loaded);
    EXPECT_TRUE(unread.empty());
    EXPECT_EQ(StirrupDefaults.MaxSpacing, 260);
    EXPECT_EQ(UnitWeightTable[2][1].Name, "自前の土");
    EXPECT_EQ(UnitWeightTable[2][1].Value, "18.5");
    EXPECT_EQ(SpanCoefficients.MmaxDen[0], 7);
    EXPECT_EQ(RecentFile[1], Path("現場.kvd"));
    EXPECT_EQ(RebarSpecTable[0].Name, "D10");
    InitAllTables();
}

// The file the program writes for a name code page 932 cannot hold (UTF-8
// after its mark), saved again without the mark as an editor may: the start
// reads every name as it was, without a word, and the exit writes the file
// in the program's own form again, the names unchanged.
TEST_F(StartupTest, SettingsFileInUtf8WithoutItsMarkKeepsItsNames) {
    InitAllTables();
    RebarSpecTable[0].Name = "𠮷D10";
    UnitWeightTable[0][4] = {"自前のモルタル", "22.5"};
    RecentCount = 1;
    RecentFile = {"", Path("現場.kvd"), "", "", ""};
    WinLeft = 600, WinTop = 300, WinWidth = 8400, WinHeight = 6000;
    const std::string own = SerializeSettings();
    const std::string mark = "\xEF\xBB\xBF";
    ASSERT_EQ(own.rfind(mark, 0), 0u);
    WriteAll(Path("Talvo-SI.ini"), own.substr(mark.size()));
    InitAllTables();
    RecentCount = 0;
    RecentFile = {};
    Start();
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(RebarSpecTable[0].Name, "𠮷D10");
    EXPECT_EQ(UnitWeightTable[0][4].Name, "自前のモルタル");
    EXPECT_EQ(ToolCaption("ID_最近使ったファイル1"), "&1 " + Path("現場.kvd"));
    EXPECT_EQ(KeptCopy(), "");
    Click("ID_タルヴォ－SI の終了");
    EXPECT_EQ(ended, 1);
    const std::string back = ReadAll(IniPath);
    EXPECT_EQ(back.rfind(mark, 0), 0u);
    EXPECT_EQ(AfterWindowLines(back), AfterWindowLines(own));
    EXPECT_FALSE(AfterWindowLines(own).empty());
}

// A settings file that is neither code page 932 nor UTF-8 (a byte that is
// no character of either in a bar's name) is damaged: the start names the
// table and keeps the file. A later start on the very same bytes names the
// copy that stands and makes no other.
TEST_F(StartupTest, SettingsFileOfNeitherFormIsNamedAndKeptOnce) {
    InitAllTables();
    std::string damaged = SerializeSettings();
    const std::size_t bar = damaged.find("\"D13\"");
    ASSERT_NE(bar, std::string::npos);
    damaged.replace(bar + 1, 1, "\x81\xFF");
    WriteAll(Path("Talvo-SI.ini"), damaged);
    std::string kept;
    ExpectUnreadSettings({"異形鉄筋の規格"}, &kept);
    Start();
    messages.OnShow(nullptr);
    EXPECT_TRUE(messages.AllShown());
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(ReadAll(kept), damaged);
    EXPECT_EQ(RebarSpecTable[1].Name, "D13");
    Click("ID_タルヴォ－SI の終了");
    main.reset();

    // The same damaged bytes once more (put back by hand, say).
    WriteAll(Path("Talvo-SI.ini"), damaged);
    messages.Expect(
        Path("Talvo-SI.ini") +
            " の次の設定を読み取れなかったため、既定の値にしました。\r\r・異形鉄筋の規格"
            "\r\r元のファイルは、以前の起動で " +
            kept + " として残してあります。",
        MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
    Start();
    EXPECT_TRUE(messages.AllShown());
    EXPECT_EQ(KeptCopy(), kept);
    int copies = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        copies += e.path().extension() == ".bak";
    EXPECT_EQ(copies, 1);
}

// A settings file its user may not read (no permissions at all, or write
// only) is named at the start, with the reason and that the defaults are in
// use for this run; the exit writes nothing over it and says nothing. Root
// reads any file, so the runs are made as a plain user.
TEST_F(StartupTest, SettingsFileThatCannotBeReadIsNamedAndLeftAsItIs) {
    WriteAll(Path("Talvo-SI.HLP"), "help");
    for (const unsigned mode : {0000u, 0200u}) {
        SCOPED_TRACE(mode);
        InitAllTables();
        StirrupDefaults.MaxSpacing = 260;
        const std::string path = Path("Talvo-SI.ini");
        WriteAll(path, SerializeSettings());
        const std::string before = ReadAll(path);
        ::chmod(path.c_str(), mode);
        ::chmod(folder.c_str(), 0755);
        InitAllTables();
        const auto wrong = AsPlainUser(folder, [&]() -> std::string {
            std::string wrong;
            auto check = [&wrong](bool ok, const std::string& what) {
                if (!ok) wrong += what + "\n";
            };
            messages.Clear();
            messages.Expect(path +
                                " を読み取れません。\rアクセスが拒否されました。\r\r"
                                "この実行では、すべての設定に既定の値を使います。\r"
                                "終了時にも、このファイルには何も書き込みません。",
                            MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
            StartupEnvironment env{folder, {}, folder, ""};
            main.reset(StartTalvo(env));
            main->SetEndProcess([this] { ++ended; });
            check(messages.AllShown(), "the start named nothing");
            check(StirrupDefaults.MaxSpacing == 300, "the defaults are not in use");
            check(IniPath == path, "the settings file is " + IniPath);
            StirrupDefaults.MaxSpacing = 280;
            Click("ID_タルヴォ－SI の終了");
            check(main->Unloaded() && ended == 1, "the run did not end");
            check(messages.Shown().size() == 1, "a message at exit");
            for (const auto& e : std::filesystem::directory_iterator(folder))
                check(e.path().filename().string().find("Talvo-SI.ini.") == std::string::npos,
                      "a copy was made: " + e.path().string());
            main.reset();
            return wrong;
        });
        if (!wrong) GTEST_SKIP() << "no other user to run as";
        EXPECT_EQ(*wrong, "");
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(ReadAll(path), before);
        ::chmod(path.c_str(), 0644);
    }
    InitAllTables();
}

// What stands in the settings file's place and is no file the program could
// read or write is named at the start, with why and that the defaults are in
// use for this run; the exit writes nothing there and says nothing.
TEST_F(StartupTest, WhatStandsInTheSettingsFilesPlaceIsToldAtStartAndLeftAsItIs) {
    const std::string path = Path("Talvo-SI.ini");
    const struct {
        const char* name;
        std::function<void()> make;
        std::string reason;
    } cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(path); },
         "同じ名前のフォルダーがあります。"},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
         "通常のファイルではありません。"},
        {"links in a circle",
         [&] {
             std::filesystem::create_symlink(path + ".2", path);
             std::filesystem::create_symlink(path, path + ".2");
         },
         "シンボリックリンクが多すぎるか、循環しています。"},
        {"a link into a folder that is not there",
         [&] { std::filesystem::create_symlink("gone/Talvo-SI.ini", path); },
         "リンク先 " + Path("gone/Talvo-SI.ini") + " のフォルダーがありません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(path);
        std::filesystem::remove(path + ".2");
        c.make();
        const auto kind = std::filesystem::symlink_status(path).type();
        InitAllTables();
        StirrupDefaults.MaxSpacing = 260;
        messages.Clear();
        messages.Expect(path + " を読み取れません。\r" + c.reason +
                            "\r\rこの実行では、すべての設定に既定の値を使います。\r"
                            "終了時にも、このファイルには何も書き込みません。",
                        MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
        Start();
        EXPECT_TRUE(messages.AllShown());
        EXPECT_EQ(IniPath, path);
        EXPECT_EQ(StirrupDefaults.MaxSpacing, 300);
        StirrupDefaults.MaxSpacing = 280;
        Click("ID_タルヴォ－SI の終了");
        EXPECT_TRUE(main->Unloaded());
        EXPECT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), kind);
        EXPECT_FALSE(std::filesystem::exists(Path("gone")));
        if (kind == std::filesystem::file_type::directory) {
            EXPECT_TRUE(std::filesystem::is_empty(path));
        }
        main.reset();
    }
    std::filesystem::remove(path);
    std::filesystem::remove(path + ".2");
    InitAllTables();
}

// A settings file its user may read but not write (mode 400) is read; the
// start says so and that what the run changes is not kept, for a damaged
// file in place of its copy, which is not needed. The exit writes nothing
// and says nothing. Root may write any file, so the runs are made as a
// plain user.
TEST_F(StartupTest, SettingsFileThatCannotBeWrittenIsReadAndToldAtStart) {
    WriteAll(Path("Talvo-SI.HLP"), "help");
    const std::string path = Path("Talvo-SI.ini");
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "whole");
        InitAllTables();
        StirrupDefaults.MaxSpacing = 260;
        std::string bytes = SerializeSettings();
        if (damaged) bytes.replace(bytes.find("\"D13\"") + 1, 1, "\x81\xFF");
        WriteAll(path, bytes);
        ::chmod(path.c_str(), 0400);
        ::chmod(folder.c_str(), 0755);
        InitAllTables();
        const std::string told =
            damaged
                ? path +
                      " の次の設定を読み取れなかったため、既定の値にしました。\r\r・異形鉄筋の規格"
                      "\r\rこのファイルには書き込めません。アクセスが拒否されました。\r"
                      "終了時にも、このファイルには何も書き込みません。"
                : path +
                      " に書き込めません。\rアクセスが拒否されました。\r\r"
                      "設定は読み込みましたが、この実行で変えた設定は終了時に保存されません。";
        const auto wrong = AsPlainUser(folder, [&]() -> std::string {
            std::string wrong;
            auto check = [&wrong](bool ok, const std::string& what) {
                if (!ok) wrong += what + "\n";
            };
            messages.Clear();
            messages.Expect(told, MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
            StartupEnvironment env{folder, {}, folder, ""};
            main.reset(StartTalvo(env));
            main->SetEndProcess([this] { ++ended; });
            check(messages.AllShown(), "the start told nothing");
            check(StirrupDefaults.MaxSpacing == 260, "the file was not read");
            StirrupDefaults.MaxSpacing = 280;
            Click("ID_タルヴォ－SI の終了");
            check(main->Unloaded() && ended == 1, "the run did not end");
            check(messages.Shown().size() == 1, "a message at exit");
            for (const auto& e : std::filesystem::directory_iterator(folder))
                check(e.path().filename().string().find("Talvo-SI.ini.") == std::string::npos,
                      "a copy was made: " + e.path().string());
            main.reset();
            return wrong;
        });
        if (!wrong) GTEST_SKIP() << "no other user to run as";
        EXPECT_EQ(*wrong, "");
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0400u);
        EXPECT_EQ(ReadAll(path), bytes);
        ::chmod(path.c_str(), 0644);
    }
    InitAllTables();
}

// A damaged settings file of which no copy could be made (a full disk) is
// not written over: the start says why and that the exit writes nothing
// there, and the exit keeps to it, without a second word.
TEST_F(StartupTest, DamagedSettingsWithoutACopyAreNotWrittenOver) {
    InitAllTables();
    std::string damaged = SerializeSettings();
    damaged.replace(damaged.find("\"D13\"") + 1, 1, "\x81\xFF");
    WriteAll(Path("Talvo-SI.ini"), damaged);
    messages.Expect(
        Path("Talvo-SI.ini") +
            " の次の設定を読み取れなかったため、既定の値にしました。\r\r・異形鉄筋の規格"
            "\r\r元のファイルの写しを作成できません。ディスクの空き容量が足りません。\r"
            "終了時にも、このファイルには何も書き込みません。",
        MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
    const int previous = testhooks::SetTempFileFailure(ENOSPC);
    Start();
    testhooks::SetTempFileFailure(previous);
    EXPECT_TRUE(messages.AllShown());
    StirrupDefaults.MaxSpacing = 280;
    Click("ID_タルヴォ－SI の終了");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(ReadAll(Path("Talvo-SI.ini")), damaged);
    EXPECT_EQ(KeptCopy(), "");
    InitAllTables();
}

// Every start, on a good settings file too, removes the hidden temporary
// files that copies of a damaged one left when they were cut short, and
// nothing else: not those of a process that runs, nor any name of another
// form, nor what is no ordinary file.
TEST_F(StartupTest, EveryStartRemovesWhatCopiesCutShortLeft) {
    InitAllTables();
    WriteAll(Path("Talvo-SI.ini"), SerializeSettings());
    // No process has an id beyond the system's limit; process 1 always runs.
    const std::string gone = ".Talvo-SI.ini.20261213-061500.bak.tmp999999999_0";
    const std::vector<std::string> removed = {
        gone, ".Talvo-SI.ini.20261213-061500-2.bak.tmp999999999_13"};
    const std::vector<std::string> kept = {
        ".Talvo-SI.ini.20261213-061500.bak.tmp1_0",
        "Talvo-SI.ini.20261213-061500.bak.tmp999999999_0",
        ".Talvo-SI.ini.2026121x-061500.bak.tmp999999999_0",
        ".Talvo-SI.ini.20261213-061500.bak.tmp999999999",
        ".Talvo-SI.ini.20261213-061500.bak.tmp999999999_0x",
        ".Talvo-SI.ini.20261213-061500.baktmp999999999_0",
        ".Other.ini.20261213-061500.bak.tmp999999999_0",
        "Talvo-SI.ini.20261213-061500.bak",
    };
    for (const auto& name : removed) WriteAll(Path(name), std::string(4096, 'x'));
    for (const auto& name : kept) WriteAll(Path(name), "x");
    const std::string aFolder = ".Talvo-SI.ini.20261213-061501.bak.tmp999999999_0";
    const std::string aLink = ".Talvo-SI.ini.20261213-061502.bak.tmp999999999_0";
    std::filesystem::create_directory(Path(aFolder));
    std::filesystem::create_symlink(Path("Talvo-SI.ini"), Path(aLink));
    Start();
    EXPECT_TRUE(messages.Shown().empty());
    for (const auto& name : removed) EXPECT_FALSE(std::filesystem::exists(Path(name))) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(Path(name))) << name;
    EXPECT_TRUE(std::filesystem::is_directory(Path(aFolder)));
    EXPECT_TRUE(std::filesystem::is_symlink(Path(aLink)));
    EXPECT_TRUE(std::filesystem::exists(Path("Talvo-SI.ini")));
}

// The end of the desktop session, when nothing may be asked, with
// something other than a lock file under the name of the settings file's
// save lock: whether another run is saving the file cannot be told, so the
// file is left as it is.
TEST_F(StartupTest, SessionEndLeavesTheSettingsWhereNoLockCanBeTaken) {
    WriteAll(Path("Talvo-SI.ini"), SerializeSettings());
    Start();
    std::filesystem::create_directory(Path(".Talvo-SI.ini.lock"));
    const std::string before = ReadAll(IniPath);
    StirrupDefaults.MaxSpacing = 275;
    EXPECT_TRUE(main->EndOfSession(false));
    EXPECT_TRUE(main->Unloaded());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(ReadAll(IniPath), before);
    EXPECT_TRUE(std::filesystem::is_directory(Path(".Talvo-SI.ini.lock")));
    InitAllTables();
}

// A design whose path holds characters that code page 932 has no form for,
// or only a look-alike of (the wave dash a Linux input method types), is
// kept in the recent list over an exit and a start, and opens from there.
TEST_F(StartupTest, RecentDesignOutsideCodePage932IsKeptAndOpens) {
    const std::string names[] = {"第1〜3工区.kvd", "𠮷田Ⅻ😀.kvd"};
    Start();
    for (const std::string& name : names) {
        Select()->Option3D1[2]->click();
        dialogs.Expect(2, Path(name));
        Click("ID_名前を付けて保存");
        ASSERT_EQ(CurrentFile, Path(name));
    }
    Click("ID_タルヴォ－SI の終了");
    main.reset();
    RecentCount = 0;
    RecentFile = {};
    Start();
    EXPECT_EQ(ToolCaption("ID_最近使ったファイル1"), "&1 " + Path(names[1]));
    EXPECT_EQ(ToolCaption("ID_最近使ったファイル2"), "&2 " + Path(names[0]));
    Click("ID_最近使ったファイル2");
    EXPECT_EQ(CurrentFile, Path(names[0]));
    EXPECT_EQ(Design.WorkType, 2);
    EXPECT_EQ(main->Caption(), "タルヴォ－ＳＩ  ［" + Path(names[0]) + "］");
}

TEST_F(StartupTest, CentredRectRoundsHalvesToEven) {
    struct Case {
        int w, h, sw, sh, left, top;
    };
    const Case cases[] = {
        {9600, 6600, 19200, 14400, 4800, 3900},
        {9585, 5910, 19200, 14400, 4808, 4245},  // 4807.5 -> 4808
        {9585, 5910, 19201, 14400, 4808, 4245},  // 4808
        {9583, 5910, 19200, 14400, 4808, 4245},  // 4808.5 -> 4808
        {9600, 6100, 1000, 1000, -4300, -2550},
    };
    for (const Case& c : cases) {
        const TwipsRect r = CentredRect(c.w, c.h, c.sw, c.sh);
        EXPECT_EQ(r.left, c.left) << c.w << " " << c.sw;
        EXPECT_EQ(r.top, c.top) << c.h << " " << c.sh;
    }
}

}  // namespace
}  // namespace talvo::test
