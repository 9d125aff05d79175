// The companion driven by random keys and clicks where nobody listed a road:
// its main window, 条件設定 with its reference dialogs, 標準枠スパン and the
// preview, every message a real message box answered at random. No key
// ends the program or stalls it, and afterwards every cell shows what the
// study holds, in its cell's form.
#include "support/qt/random_keys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "companion/checks.h"
#include "companion/fixture.h"
#include "companion/study.h"
#include "companion/ui/frmResult.h"
#include "platform/desktop.h"
#include "platform/grid.h"
#include "platform/qtmessagebox.h"
#include "shell/tables.h"

namespace talvo::companion {
namespace {

using talvo::test::RandomKeys;

std::string Trimmed(const QString& s) {
    return s.trimmed().toStdString();
}

// Where a cell of the window shows another text than the study holds.
std::string ShownOtherwise(FrmResult& w) {
    std::string out;
    const auto expect = [&out](const std::string& where, const std::string& held,
                               const QString& shown) {
        if (QString::fromStdString(held).trimmed() != shown.trimmed())
            out += "  " + where + ": shows \"" + Trimmed(shown) + "\", holds \"" + held + "\"\n";
    };
    for (int p = 0; p < 2; ++p) {
        const std::string pat = "pattern " + std::to_string(p + 1) + " row ";
        for (int r = 1; r <= 9; ++r) {
            if (r == 8 || (r == 7 && InfillMode != 1)) continue;
            expect(pat + std::to_string(r), FrameCellShown(p, r), w.sprFrame->TextAt(p + 1, r));
        }
        expect(pat + "8", RebarSpecTable[static_cast<std::size_t>(PatBarIndex[p])].Name,
               w.sprFrame->TextAt(p + 1, 8));
    }
    for (int j = 0; j < 4; ++j)
        expect("depth " + std::to_string(j + 1), DepthShown(FailDepth[static_cast<std::size_t>(j)]),
               w.sprDeep->TextAt(1, j + 1));
    const std::size_t shape = ShapeMode != 0 ? 1 : 0;
    for (int j = 0; j < 4; ++j) {
        const auto row = static_cast<std::size_t>(j);
        const std::string at = " of depth " + std::to_string(j + 1);
        expect("L1" + at, KekkaL[2 * shape][row], w.sprLength->TextAt(1, j + 1));
        expect("H1" + at, KekkaH[2 * shape][row], w.sprLength->TextAt(2, j + 1));
        expect("L2" + at, KekkaL[2 * shape + 1][row], w.sprLength->TextAt(3, j + 1));
        expect("H2" + at, KekkaH[2 * shape + 1][row], w.sprLength->TextAt(4, j + 1));
    }
    return out;
}

class RandomKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previousSink = SetMessageSink(&boxes);
        // Help opens nothing on the desktop.
        previousOpener = SetUrlOpener([](const QUrl&) { return true; });
    }
    void TearDown() override {
        SetMessageSink(previousSink);
        SetUrlOpener(previousOpener);
        if (HasFailure()) std::fprintf(stderr, "%s\n", RandomKeys::Log().c_str());
    }

    QTemporaryDir dir;
    QtMessageSink boxes;  // every message a real, modal message box
    MessageSink* previousSink = nullptr;
    UrlOpener previousOpener;
};

// The study a run starts from: a new one, or one filled and calculated.
std::unique_ptr<FrmResult> Begin(bool filled) {
    InitAllTables();
    InitCompanion();
    if (filled) test::EnterConditions();
    auto window = std::make_unique<FrmResult>();
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    if (filled) window->cmdCalculate->click();
    return window;
}

// Takes every one of `steps` steps over `window`, showing it again whenever
// a run has closed it (終了 answered OK), as the next start of the program
// shows it. A run that takes no step at all fails, rather than ending the
// seed short of its steps.
void RunAll(RandomKeys& keys, FrmResult& window, int steps) {
    int taken = 0;
    while (taken < steps) {
        if (!window.isVisible()) {
            keys.Note("[shown again]");
            window.show();
            window.activateWindow();
        }
        ASSERT_TRUE(keys.Run(steps - taken)) << RandomKeys::Log();
        ASSERT_GT(keys.Taken(), 0) << "no step could be taken\n" << RandomKeys::Log();
        taken += keys.Taken();
    }
}

// Runs of random keys over the window of a new study and of one filled and
// calculated, each from its seed.
TEST_F(RandomKeysTest, NoKeyEndsTheCompanionAndTheCellsShowTheStudy) {
    talvo::test::KeysGuard guard(60);
    const int steps = talvo::test::KeysSteps(1000);
    for (std::uint64_t seed : talvo::test::KeysSeeds(555, 8)) {
        SCOPED_TRACE("TALVO_KEYS_SEED=" + std::to_string(seed) +
                     " TALVO_KEYS_STEPS=" + std::to_string(steps));
        // What a seed cut or copied is no paste of the next one: a seed
        // replays alone as it ran after another.
        QGuiApplication::clipboard()->clear();
        const bool filled = seed % 2 == 1;
        std::unique_ptr<FrmResult> window = Begin(filled);
        RandomKeys keys(
            seed,
            {[&window]() -> QWidget* { return window.get(); }, false, dir.path(), steps, {}, {}});
        keys.Note(filled ? "filled study:" : "new study:");
        RunAll(keys, *window, steps);
        if (HasFatalFailure()) return;
        EXPECT_EQ(ShownOtherwise(*window), "") << RandomKeys::Log();
        std::string line = "[random keys] seed " + std::to_string(seed) + ": " +
                           std::to_string(keys.Presses()) + " keys and clicks; keys by window:";
        for (const auto& [name, n] : keys.KeysIn())
            line += " " + (name.empty() ? std::string("(none)") : name) + " " + std::to_string(n);
        std::fprintf(stderr, "%s\n", line.c_str());
        window.reset();
        QApplication::processEvents();
    }
}

// A seed replays: the same keys, clicks and answers, step for step.
TEST_F(RandomKeysTest, ASeedGivesTheSameKeysTwice) {
    talvo::test::KeysGuard guard(60);
    std::string logs[2];
    for (std::string& log : logs) {
        std::unique_ptr<FrmResult> window = Begin(true);
        RandomKeys keys(
            10005,
            {[&window]() -> QWidget* { return window.get(); }, false, dir.path(), 600, {}, {}});
        RunAll(keys, *window, 600);
        log = RandomKeys::Log();
        window.reset();
        QApplication::processEvents();
    }
    EXPECT_GT(logs[0].size(), 1000u);
    EXPECT_EQ(talvo::test::FirstDifference(logs[0], logs[1]), "");
}

}  // namespace
}  // namespace talvo::companion
