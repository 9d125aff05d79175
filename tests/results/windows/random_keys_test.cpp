// The design program driven by random keys and clicks where nobody listed a
// road: a design of each work type, opened from an example file or made new,
// visited step by step (each step brought up by its icon, then typed into at
// random), then the results window, every settings dialog chosen in its menu
// and both prints with their preview, each driven at random from inside its
// own modal loop. Every message is a real message box answered at random,
// every file dialog cancelled or answered with a file of the test's folder.
// No key ends the program or stalls it, and the design then saved under a
// new name is the record the program held, and the core's own working-out
// of that file changes nothing in it.
#include "support/qt/random_keys.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/qtmessagebox.h"
#include "platform/stepform.h"
#include "report/windows/PrintCommand.h"
#include "results/rebuild.h"
#include "results/windows/results_chain.h"
#include "shell/designfile.h"
#include "shell/globals.h"
#include "shell/toolids.h"
#include "standards/windows/SettingsDialogs.h"
#include "support/any_answer.h"
#include "support/stored_record.h"

namespace talvo::test {
namespace {

const std::filesystem::path kExamples =
    (std::filesystem::path(TALVO_TEST_DATA) / "../../examples").lexically_normal();

const char* const kSettingsTools[] = {kToolRebarStandard, kToolSnowDepth, kToolForceFormulas,
                                      kToolStirrups, kToolRebarCount};

// The save dialog answered with `path`; any other file dialog cancelled.
class SaveDialog : public FileDialogSink {
public:
    explicit SaveDialog(std::string path)
        : path_(std::move(path)), previous_(SetFileDialogSink(this)) {}
    ~SaveDialog() override { SetFileDialogSink(previous_); }
    std::optional<std::string> Show(const FileDialogRequest& request) override {
        if (request.action != 2) return std::nullopt;
        return path_;
    }

private:
    std::string path_;
    FileDialogSink* previous_;
};

class RandomKeysTest : public ResultsChainTest {
protected:
    void SetUp() override {
        ResultsChainTest::SetUp();
        RegisterSettingsDialogs();
        previousOpener = SetUrlOpener([](const QUrl&) { return true; });
        for (const char* f : {"sample.kvd", "anchor.kvd", "greening.kvd"}) {
            const std::string copy = Path(std::string("open-") + f);
            std::filesystem::copy_file(kExamples / f, copy);
            openable.push_back(copy);
        }
    }
    void TearDown() override {
        SetUrlOpener(previousOpener);
        for (const char* tool : kSettingsTools) RegisterDialogCommand(tool, nullptr);
        if (HasFailure()) std::fprintf(stderr, "%s\n", RandomKeys::Log().c_str());
        ResultsChainTest::TearDown();
    }

    // The design to start from: the example `file`, or a new design of the
    // work type `workType` chosen on the start screen; started with 検討開始.
    void Start(const char* file, int workType) {
        AnyAnswer any(true);
        Open();
        main->SetPrintCommand(PrintResult);
        if (file) {
            const std::string path = Path("start.kvd");
            std::filesystem::copy_file(kExamples / file, path);
            dialogs.Expect(1, path);
            Click(kToolOpen);
            Settle();
        } else {
            ASSERT_NE(Select(), nullptr);
            QRadioButton* type = Select()->Option3D1[static_cast<std::size_t>(workType)];
            QTest::mouseClick(type, Qt::LeftButton, {}, QPoint(6, type->height() / 2));
            Settle();
        }
        ASSERT_NE(Select(), nullptr);
        QTest::mouseClick(Select()->cmdStart, Qt::LeftButton);
        Settle();
        ASSERT_EQ(CurStep, 1);
        if (!file) {
            ASSERT_EQ(Design.WorkType, workType);
        }
    }

    // The steps of the chain the design is in (none on the start screen).
    int Chain() const {
        return main && Steps()->StepForms() ? static_cast<int>(Steps()->StepForms()->Count()) : 0;
    }
    // Back into the chain from the start screen, where a run may have left
    // the design (初期画面, 新規作成): 検討開始, clicked.
    void IntoChain(RandomKeys& keys) {
        if (!main || Chain() > 0 || !Select() || !Select()->isVisible()) return;
        keys.Note("[検討開始]");
        QTest::mouseClick(Select()->cmdStart, Qt::LeftButton);
    }

    // A tool of the main window's menus and tool bar, chosen as a person
    // chooses it, when it is there and enabled.
    void Choose(RandomKeys& keys, const std::string& id) {
        QAction* tool = main ? Tools()->Tool(QString::fromStdString(id)) : nullptr;
        if (!tool || !tool->isEnabled()) {
            keys.Note("[" + id + " not offered]");
            return;
        }
        keys.Note("[" + id + "]");
        tool->trigger();
    }

    // The random visits of one design from `seed`, then 名前を付けて保存 and
    // the file compared with the record held and with the core's
    // working-out of it.
    void Drive(const char* file, int workType) {
        const int steps = KeysSteps(30);
        for (std::uint64_t seed : KeysSeeds(seedBase, 1)) {
            SCOPED_TRACE("TALVO_KEYS_SEED=" + std::to_string(seed) +
                         " TALVO_KEYS_STEPS=" + std::to_string(steps));
            Start(file, workType);
            if (HasFatalFailure()) return;
            KeysGuard guard(60);
            QtMessageSink boxes;
            MessageSink* previous = SetMessageSink(&boxes);
            RandomKeys keys(seed, {[this]() -> QWidget* { return main.get(); }, true,
                                   QString::fromStdString(folder), steps});
            keys.Note(file ? file : ("new design of work type " + std::to_string(workType)));
            bool gone = false;
            const auto visit = [&](const std::function<void()>& open) {
                if (gone) return;
                ASSERT_TRUE(keys.Run(steps, open)) << RandomKeys::Log();
                gone = !main || !main->isVisible();
            };
            {
                RandomFiles files(keys.rng, folder, openable,
                                  [&keys](const std::string& s) { keys.Note(s); });
                // Each step of the chain, brought up by its icon.
                for (int i = 1; i <= 15 && !gone; ++i) {
                    if (Chain() > 0 && i > Chain()) break;
                    visit([&, i] {
                        IntoChain(keys);
                        Choose(keys, kToolStepIconPrefix + std::to_string(i));
                    });
                    if (HasFatalFailure()) break;
                }
                for (const char* tool : kSettingsTools) {
                    visit([&, tool] { Choose(keys, tool); });
                    if (HasFatalFailure()) break;
                }
                for (const char* tool : {kToolPrintShort, kToolPrintFull}) {
                    visit([&, tool] {
                        IntoChain(keys);
                        Choose(keys, kToolStepIconPrefix + std::to_string(Chain()));
                        // The print's question, if it asks one, answered
                        // Yes: the preview is the window this visit is for.
                        keys.AcceptNext(1);
                        Choose(keys, tool);
                        keys.AcceptNext(0);
                    });
                    if (HasFatalFailure()) break;
                }
            }
            if (!HasFatalFailure() && !gone) SaveAndCompare(keys);
            SetMessageSink(previous);
            if (HasFatalFailure()) return;
            main.reset();
            Settle();
        }
    }

    // 名前を付けて保存 into a new file, its questions answered at random as
    // well; tried again while no file was written.
    void SaveAndCompare(RandomKeys& keys) {
        const std::string path = Path("saved.kvd");
        for (int attempt = 0; attempt < 5 && !std::filesystem::exists(path); ++attempt) {
            SaveDialog saveAs(path);
            ASSERT_TRUE(keys.Run(0, [&] { Choose(keys, kToolSaveAs); })) << RandomKeys::Log();
            if (!main || !main->isVisible()) return;
        }
        ASSERT_TRUE(std::filesystem::exists(path)) << RandomKeys::Log();
        const DesignData held = Design;
        DesignData saved;
        ASSERT_EQ(ReadDesignFile(path, saved), DesignReadStatus::Ok);
        EXPECT_EQ(Differences(StoredValues(saved), StoredValues(held), "held"), "")
            << RandomKeys::Log();
        // The file as the core works it out on every road, read afresh, with
        // the standard tables the program holds (a settings dialog may have
        // changed them).
        const std::int16_t changed = DataChanged;
        const std::array<std::int16_t, 5> flags = {RecalcKusabi, RecalcLoad, RecalcForce,
                                                   RecalcAnchorBar, RecalcResult};
        ASSERT_EQ(ReadDesignFile(path, Design), DesignReadStatus::Ok);
        SetAllRecalc(true);
        RunResultsActivation();
        const DesignData worked = Design;
        Design = held;
        DataChanged = changed;
        RecalcKusabi = flags[0];
        RecalcLoad = flags[1];
        RecalcForce = flags[2];
        RecalcAnchorBar = flags[3];
        RecalcResult = flags[4];
        EXPECT_EQ(Differences(StoredValues(saved), StoredValues(worked), "worked out"), "")
            << RandomKeys::Log();
    }

    std::uint64_t seedBase = 0;
    std::vector<std::string> openable;
    UrlOpener previousOpener;
};

TEST_F(RandomKeysTest, SampleExample) {
    seedBase = 5500;
    Drive("sample.kvd", 0);
}
TEST_F(RandomKeysTest, WedgeExample) {
    seedBase = 5600;
    Drive("wedge.kvd", 0);
}
TEST_F(RandomKeysTest, ArcExample) {
    seedBase = 5700;
    Drive("arc.kvd", 0);
}
TEST_F(RandomKeysTest, GreeningExample) {
    seedBase = 5800;
    Drive("greening.kvd", 0);
}
TEST_F(RandomKeysTest, RockboltExample) {
    seedBase = 5900;
    Drive("rockbolt.kvd", 0);
}
TEST_F(RandomKeysTest, AnchorExample) {
    seedBase = 6000;
    Drive("anchor.kvd", 0);
}
TEST_F(RandomKeysTest, AnchorDirectExample) {
    seedBase = 6100;
    Drive("anchor-direct.kvd", 0);
}
// A new design of each work type, chosen on the start screen.
TEST_F(RandomKeysTest, NewWedgeDesign) {
    seedBase = 6200;
    Drive(nullptr, 0);
}
TEST_F(RandomKeysTest, NewArcDesign) {
    seedBase = 6300;
    Drive(nullptr, 1);
}
TEST_F(RandomKeysTest, NewGreeningDesign) {
    seedBase = 6400;
    Drive(nullptr, 2);
}
TEST_F(RandomKeysTest, NewRockboltDesign) {
    seedBase = 6500;
    Drive(nullptr, 3);
}
TEST_F(RandomKeysTest, NewAnchorDesign) {
    seedBase = 6600;
    Drive(nullptr, 4);
}

}  // namespace
}  // namespace talvo::test
