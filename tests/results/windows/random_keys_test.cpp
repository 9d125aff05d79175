// The design program driven by random keys and clicks where nobody listed a
// road. Each visit opens a design of a work type as an engineer does (an
// example file, or a new design chosen on the start screen), brings up one
// step by its icon, the print preview, or the settings dialogs, and types
// there at random, every message a real message box answered at random and
// every file dialog cancelled or answered with a file of the test's folder;
// then it saves under a new name without passing the results window. A
// visit of a step first tries the step's limits, then changes the design as
// an engineer does (values of an earlier step, a save, values of the step, a
// save). The program runs with the standard tables it starts with.
//
// The check has an answer of its own: the entries the program's boxes took
// are kept, as they were given, on a copy of the design read afresh from
// its file, and that copy is worked out by the core. Every file written
// during a visit (a save, the question before closing or opening, the end
// of the program) and every design put into the preview must be that
// answer: an entry refused never reaches them, and no value that follows
// from the entries is left behind. Choices and names (option buttons, check
// boxes, lists, the design's titles) are followed as the program holds them.
#include "support/qt/random_keys.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calc/workedfrom.h"
#include "platform/desktop.h"
#include "platform/entryboxes.h"
#include "platform/qtmessagebox.h"
#include "platform/stepform.h"
#include "platform/tabstrip.h"
#include "report/windows/PrintCommand.h"
#include "results/rebuild.h"
#include "results/resulttable.h"
#include "results/windows/results_chain.h"
#include "shell/designfile.h"
#include "shell/designinits.h"
#include "shell/globals.h"
#include "shell/storedfields.h"
#include "shell/tables.h"
#include "shell/toolids.h"
#include "standards/windows/SettingsDialogs.h"
#include "steps/entrytable.h"
#include "steps/typedentry.h"
#include "support/any_answer.h"
#include "support/held_design.h"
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

// Where a field lies in the design record, so that the same field of a copy
// can be found: -1 for a field of no design record.
std::ptrdiff_t PlaceOf(const DesignData& d, const void* field) {
    const auto* at = static_cast<const char*>(field);
    const auto* begin = reinterpret_cast<const char*>(&d);
    if (at < begin || at >= begin + sizeof(DesignData)) return -1;
    return at - begin;
}
template <class T>
T& SameField(DesignData& d, std::ptrdiff_t place) {
    return *reinterpret_cast<T*>(reinterpret_cast<char*>(&d) + place);
}

// Every numeric entry of every work type's steps, by its place.
const std::map<std::ptrdiff_t, const StepEntry*>& EntryPlaces() {
    static const std::map<std::ptrdiff_t, const StepEntry*> places = [] {
        std::map<std::ptrdiff_t, const StepEntry*> all;
        for (std::int16_t type = 0; type <= 5; ++type) {
            DesignData d;
            d.WorkType = type;
            for (const ChainEntry& e : ChainEntries(d))
                all.emplace(PlaceOf(d, &e.entry->field(d)), e.entry);
        }
        return all;
    }();
    return places;
}

// The answer the check holds: the design as read from its file, with every
// entry the program's boxes took given to it as they were given, the
// choices and names followed as the program holds them. An entry the
// program itself has set otherwise (a choice that lays out the anchors by
// the grid rule, works a value out into its box, or empties entries left
// without meaning) is followed only with a value its box would take, or
// emptied: a text the box refuses never enters the answer by any road.
class EntryAccount {
public:
    explicit EntryAccount(RandomKeys& keys) : keys_(keys) {
        previous_ = SetEntryGivenHook(
            [this](std::string& field, const std::string& text) { Given(field, text); });
    }
    ~EntryAccount() { SetEntryGivenHook(previous_); }
    EntryAccount(const EntryAccount&) = delete;
    EntryAccount& operator=(const EntryAccount&) = delete;

    // Starts again from `base` (a design read afresh, or the one the
    // program holds after it replaced its design).
    void Rebase(const DesignData& base) {
        answer_ = base;
        inits_ = DesignInits;
    }
    // The program closed, opened or began a design since the answer began.
    bool Replaced() const { return inits_ != DesignInits; }

    // The answer now, worked out by the core as a save works the program's
    // design out: with the calculations due that the program has due (a
    // value the engineer stepped stands until an entry it rests on changes).
    DesignData Worked() {
        Follow();
        const HeldDesign held;
        Design = answer_;
        WorkOutDesign();
        DesignData stored = answer_;
        CopyStored(Design, stored);
        return stored;
    }
    int Given() const { return given_; }
    const DesignData& Raw() const { return answer_; }

private:
    void Given(std::string& field, const std::string& text) {
        if (Replaced()) {
            keys_.Note("[design replaced]");
            Rebase(Design);
        }
        const std::ptrdiff_t place = PlaceOf(Design, &field);
        if (place < 0) return;
        Follow();
        EntryTyped(answer_, SameField<std::string>(answer_, place), text);
        ++given_;
    }

    // The names and the values the program works out as the program holds
    // them, then its choices, each made on the answer as the engineer made
    // it (a choice may empty or derive entries).
    void Follow() {
        // A box of an entry may show a worked value instead: the wedge's two
        // values its pattern does not enter are worked out into their boxes,
        // whatever range those boxes keep for typing. A value worked out
        // under the pattern the answer last followed stays the program's when
        // the engineer has changed the pattern since (it is an entry now).
        std::set<std::ptrdiff_t> worked;
        const DesignData* const designs[] = {&Design, &answer_};
        for (const DesignData* d : designs) {
            FieldList written;
            for (const WorkedFrom* row : ChainCalculations(*d)) row->writes(*d, written);
            for (const std::string* field : written) worked.insert(PlaceOf(*d, field));
        }
        struct Texts {
            DesignData& to;
            const std::set<std::ptrdiff_t>& worked;
            void Int(const std::int16_t&, int, int, const StoredName&) {}
            void Text(const std::string& t, const StoredName&) {
                const std::ptrdiff_t place = PlaceOf(Design, &t);
                std::string& mine = SameField<std::string>(to, place);
                const auto entry = EntryPlaces().find(place);
                if (entry == EntryPlaces().end() || t.empty() || worked.count(place) != 0 ||
                    JudgeStoredEntry(*entry->second, Design) == EntryState::Given)
                    mine = t;
            }
        } texts{answer_, worked};
        VisitStored(static_cast<const DesignData&>(Design), texts);
        struct Choices {
            DesignData& to;
            void Int(const std::int16_t& v, int, int, const StoredName&) {
                std::int16_t& mine = SameField<std::int16_t>(to, PlaceOf(Design, &v));
                if (mine != v) EntryTyped(to, mine, v);
            }
            void Text(const std::string&, const StoredName&) {}
        } choices{answer_};
        VisitStored(static_cast<const DesignData&>(Design), choices);
    }

    RandomKeys& keys_;
    DesignData answer_;
    std::uint64_t inits_ = 0;
    int given_ = 0;
    EntryGivenHook previous_;
};

// What a visit is for: a step of the chain, the print preview, or the
// settings dialogs.
enum class Visit { Step, Preview, Settings };

class RandomKeysTest : public ResultsChainTest {
protected:
    void SetUp() override {
        ResultsChainTest::SetUp();
        // The standard tables, as the program starts with them when no
        // settings file is there (the plate's box-out among them).
        InitAllTables();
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
    // Returns the design as read afresh from its file (a new design's
    // record as the start screen leaves it).
    DesignData Start(const char* file, int workType) {
        AnyAnswer any(true);
        Open();
        main->SetPrintCommand(PrintResult);
        DesignData read;
        if (file) {
            const std::string path = Path("start.kvd");
            std::filesystem::copy_file(kExamples / file, path,
                                       std::filesystem::copy_options::overwrite_existing);
            EXPECT_EQ(ReadDesignFile(path, read), DesignReadStatus::Ok);
            dialogs.Expect(1, path);
            Click(kToolOpen);
            Settle();
        } else {
            EXPECT_NE(Select(), nullptr);
            if (!Select()) return read;
            QRadioButton* type = Select()->Option3D1[static_cast<std::size_t>(workType)];
            QTest::mouseClick(type, Qt::LeftButton, {}, QPoint(6, type->height() / 2));
            Settle();
            read = Design;
        }
        EXPECT_NE(Select(), nullptr);
        if (!Select()) return read;
        QTest::mouseClick(Select()->cmdStart, Qt::LeftButton);
        Settle();
        EXPECT_EQ(CurStep, 1);
        if (!file) {
            EXPECT_EQ(Design.WorkType, workType);
        }
        return read;
    }

    // The steps of the chain the design is in (none on the start screen).
    int Chain() const {
        return main && Steps()->StepForms() ? static_cast<int>(Steps()->StepForms()->Count()) : 0;
    }

    // A tool of the main window's menus and tool bar, chosen as a person
    // chooses it, when it is there and enabled.
    bool Choose(RandomKeys& keys, const std::string& id) {
        QAction* tool = main ? Tools()->Tool(QString::fromStdString(id)) : nullptr;
        if (!tool || !tool->isEnabled()) {
            keys.Note("[" + id + " not offered]");
            return false;
        }
        keys.Note("[" + id + "]");
        tool->trigger();
        return true;
    }

    // Every design file of the folder written since it was last looked at
    // is the answer; so is the design put into a preview.
    void CheckWritten(RandomKeys& keys, EntryAccount& account) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".kvd") continue;
            const std::string path = entry.path().string();
            const auto stamp = std::make_pair(entry.last_write_time(), entry.file_size());
            auto [at, added] = written.try_emplace(path, stamp);
            if (!added && at->second == stamp) continue;
            at->second = stamp;
            DesignData saved;
            if (ReadDesignFile(path, saved) != DesignReadStatus::Ok) {
                ADD_FAILURE() << path << " was written unreadable\n" << RandomKeys::Log();
                continue;
            }
            const std::string differs =
                Differences(StoredValues(saved), StoredValues(account.Worked()), "answer");
            if (!differs.empty() && account.Replaced()) {
                // Written after the program replaced its design in the same
                // step: the answer of the design before says nothing of it.
                keys.Note("[" + path + " written after the design was replaced]");
                continue;
            }
            keys.Note("[" + path + " checked]");
            ++checks;
            if (!differs.empty()) ++differed;
            EXPECT_EQ(differs, "") << path << "\nthe program holds:\n"
                                   << Differences(StoredValues(Design), StoredValues(account.Raw()),
                                                  "answer before working out")
                                   << RandomKeys::Log();
        }
        if (account.Replaced()) {
            keys.Note("[design replaced]");
            account.Rebase(Design);
        }
    }
    void CheckPrinted(RandomKeys& keys, EntryAccount& account) {
        if (account.Replaced()) {
            keys.Note("[design replaced]");
            account.Rebase(Design);
            return;
        }
        keys.Note("[print checked]");
        ++checks;
        const std::string differs =
            Differences(StoredValues(Design), StoredValues(account.Worked()), "answer");
        if (!differs.empty()) ++differed;
        EXPECT_EQ(differs, "") << "in print\n" << RandomKeys::Log();
    }
    // The files of the folder as they stand: only what is written from now
    // on is checked.
    void LookAtFolder() {
        written.clear();
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            written[entry.path().string()] = {entry.last_write_time(), entry.file_size()};
    }

    // One visit from `seed`'s keys: the design opened afresh, the window of
    // the visit brought up, keys typed there, then 名前を付けて保存.
    void OneVisit(RandomKeys& keys, const char* file, int workType, Visit visit, int step,
                  int steps) {
        keys.Note(visit == Visit::Step      ? "[visit: step " + std::to_string(step) + "]"
                  : visit == Visit::Preview ? "[visit: preview]"
                                            : "[visit: settings]");
        const DesignData read = Start(file, workType);
        if (HasFatalFailure() || !main) return;
        EntryAccount account(keys);
        account.Rebase(read);
        LookAtFolder();
        QtMessageSink boxes;
        MessageSink* previous = SetMessageSink(&boxes);
        RandomFiles files(keys.rng, folder, openable,
                          [&keys](const std::string& s) { keys.Note(s); });
        keys.SetChecks([&] { CheckWritten(keys, account); },
                       [&](QWidget*) { CheckPrinted(keys, account); });
        std::string aim;
        bool gone = false;
        const auto run = [&](const std::function<void()>& open, int n) {
            if (gone) return;
            const bool closed = keys.Run(n, open);
            EXPECT_TRUE(closed) << RandomKeys::Log();
            gone = !closed || !main || !main->isVisible();
        };
        // Saved under a new name, as it stands: the results window is not
        // shown first, so a save must work the design out itself. (A visit
        // that closed the design has nothing to save.)
        const auto saveAs = [&] {
            const std::string path = Path("visit-" + std::to_string(++saves) + ".kvd");
            bool offered = true;
            for (int attempt = 0; attempt < 5 && offered && !gone && !std::filesystem::exists(path);
                 ++attempt) {
                SaveDialog dialog(path);
                run([&] { offered = Choose(keys, kToolSaveAs); }, 0);
            }
            if (offered && !gone) {
                EXPECT_TRUE(std::filesystem::exists(path)) << RandomKeys::Log();
            }
        };
        if (visit == Visit::Step) {
            const auto bringUp = [&] {
                Choose(keys, kToolStepIconPrefix + std::to_string(step));
                // The visit is counted for the step it first brought up: the
                // keys may have replaced the design by then.
                if (StepForm* form = Steps()->Step(step); form && aim.empty())
                    aim = form->metaObject()->className();
            };
            // The step's limits tried in two halves, each from the step's
            // icon (a step left at the first click is brought up again),
            // each half saved.
            run(bringUp, steps / 2);
            saveAs();
            run(bringUp, steps - steps / 2);
            saveAs();
            // Then an engineer changing the design: values of an earlier
            // step changed and saved (so that the steps between have not
            // shown what the change gives), then the step brought up by its
            // icon, values changed there, and saved at once (below).
            keys.TakeMostly(true);
            if (step > 1) {
                const int earlier = std::uniform_int_distribution<int>(1, step - 1)(keys.rng);
                run([&] { Choose(keys, kToolStepIconPrefix + std::to_string(earlier)); },
                    steps / 3);
                saveAs();
            }
            run(bringUp, steps / 3);
            keys.TakeMostly(false);
        } else if (visit == Visit::Preview) {
            aim = PreviewDlg::staticMetaObject.className();
            // The rows to print ticked on the results window, as a print
            // asks for them first.
            run([&] { Choose(keys, kToolStepIconPrefix + std::to_string(Chain())); }, 0);
            if (NNkekka* w = main && Steps() ? Results() : nullptr; w && w->isVisible()) {
                keys.Note("[print rows ticked]");
                const auto tick = [](QWidget* box) {
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
                    Settle();
                };
                tick(w->Check1[0]);
                if (!SingleSetMode()) {
                    QTest::mouseClick(w->SSTab1, Qt::LeftButton, {},
                                      w->SSTab1->tabRect(1).center());
                    Settle();
                    tick(w->Check1[0]);
                }
            }
            run(
                [&] {
                    // The print's question, if it asks one, answered Yes: the
                    // preview is the window this visit is for.
                    keys.AcceptNext(1);
                    Choose(keys, step == 0 ? kToolPrintShort : kToolPrintFull);
                    keys.AcceptNext(0);
                },
                steps);
        } else {
            for (const char* tool : kSettingsTools) run([&, tool] { Choose(keys, tool); }, steps);
        }
        const long typed = aim.empty() ? 0 : KeysIn(keys, aim);
        if (!aim.empty()) {
            reached[aim] += typed > 0 ? 1 : 0;
            ++visits[aim];
        }
        saveAs();
        keys.SetChecks(nullptr, nullptr);
        SetMessageSink(previous);
        main.reset();
        Settle();
    }

    long KeysIn(const RandomKeys& keys, const std::string& window) {
        const auto at = keys.KeysIn().find(window);
        const long now = at == keys.KeysIn().end() ? 0 : at->second;
        const long before = counted[window];
        counted[window] = now;
        return now - before;
    }

    // The program's state and the test's folder as the fixture makes them.
    void StartAfresh() {
        TearDown();
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::remove_all(entry.path());
        openable.clear();
        written.clear();
        saves = 0;
        // What a seed cut or copied is no paste of the next one.
        QGuiApplication::clipboard()->clear();
        SetUp();
    }

    // The visits of one design from each seed: every step of its chain, the
    // preview of both prints, the settings dialogs.
    void Drive(const char* file, int workType) {
        const int steps = KeysSteps(30);
        for (std::uint64_t seed : KeysSeeds(seedBase, 1)) {
            // Every seed starts where a replay of it alone starts: nothing of
            // the seed before (its files, its tables) carries over.
            StartAfresh();
            SCOPED_TRACE("TALVO_KEYS_SEED=" + std::to_string(seed) +
                         " TALVO_KEYS_STEPS=" + std::to_string(steps));
            KeysGuard guard(60);
            RandomKeys keys(seed, {[this]() -> QWidget* { return main.get(); },
                                   true,
                                   QString::fromStdString(folder),
                                   steps,
                                   {},
                                   {}});
            keys.Note(file ? file : ("new design of work type " + std::to_string(workType)));
            counted.clear();
            reached.clear();
            visits.clear();
            checks = 0;
            differed = 0;
            int chain = 0;
            {
                Start(file, workType);
                chain = Chain();
                main.reset();
                Settle();
            }
            for (int i = 1; i <= chain && !HasFatalFailure(); ++i)
                OneVisit(keys, file, workType, Visit::Step, i, steps);
            for (int mode = 0; mode < 2 && !HasFatalFailure(); ++mode)
                OneVisit(keys, file, workType, Visit::Preview, mode, steps);
            if (!HasFatalFailure()) OneVisit(keys, file, workType, Visit::Settings, 0, steps);
            std::string line = "[random keys] seed " + std::to_string(seed) + ": " +
                               std::to_string(checks) + " files and prints checked, " +
                               std::to_string(differed) +
                               " not the answer; visits whose window took keys with the focus "
                               "in it:";
            for (const auto& [window, n] : visits)
                line +=
                    " " + window + " " + std::to_string(reached[window]) + "/" + std::to_string(n);
            std::fprintf(stderr, "%s\n", line.c_str());
            if (HasFatalFailure()) return;
        }
    }

    std::uint64_t seedBase = 0;
    std::vector<std::string> openable;
    UrlOpener previousOpener;
    std::map<std::string, std::pair<std::filesystem::file_time_type, std::uintmax_t>> written;
    std::map<std::string, long> counted;
    std::map<std::string, int> reached;
    std::map<std::string, int> visits;
    int checks = 0;
    int differed = 0;
    int saves = 0;
};

// A seed replays: the same keys, clicks and answers, step for step, from the
// same design however busy the machine is.
TEST_F(RandomKeysTest, ASeedGivesTheSameKeysTwice) {
    std::string logs[2];
    for (std::string& log : logs) {
        // The second run starts where the first did.
        StartAfresh();
        KeysGuard guard(60);
        RandomKeys keys(7100, {[this]() -> QWidget* { return main.get(); },
                               true,
                               QString::fromStdString(folder),
                               60,
                               {},
                               {}});
        for (int step : {2, 4}) OneVisit(keys, "rockbolt.kvd", 0, Visit::Step, step, 60);
        OneVisit(keys, "rockbolt.kvd", 0, Visit::Preview, 1, 60);
        log = RandomKeys::Log();
    }
    EXPECT_GT(logs[0].size(), 1000u);
    EXPECT_EQ(FirstDifference(logs[0], logs[1]), "");
}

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
