// One design whatever the road: a design file opened and taken to the
// results window, walked step by step with 次画面へ, or brought up to date as
// the report tests' hook does (read, every flag raised, the results chain
// run) ends as the same record with the same results. Files that hold
// numbers in full-width digits, totals of another frame, an anchor layout
// that breaks "全格子点に配置", or a derived slope value of another ratio.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include "results/rebuild.h"
#include "results/requiredentries.h"
#include "results/snowbound_greening.h"
#include "results/windows/results_chain.h"
#include "shell/designfile.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "shell/toolids.h"
#include "steps/windows/N3haiti.h"
#include "steps/windows/N4omosa.h"
#include "steps/windows/N5koubai.h"
#include "support/filled_design.h"
#include "support/judged.h"
#include "support/stored_record.h"

namespace talvo::test {
namespace {

using Change = std::function<void(DesignData&)>;

// The text with its first digit in full width ("2４.5" for "24.5").
void Widen(std::string& text) {
    const std::size_t at = text.find_first_of("0123456789");
    ASSERT_NE(at, std::string::npos) << text;
    const char wide[4] = {'\xEF', '\xBC', static_cast<char>(0x90 + (text[at] - '0')), 0};
    text.replace(at, 1, wide);
}

// The record and the results, the names of the work aside: the chain these
// tests lay out skips the selection step, which keeps them.
NamedValues Road(const DesignData& d) {
    DesignData c = d;
    c.DistrictName.clear();
    c.LineName.clear();
    return RecordAndComputed(c);
}

class OneRoadTest : public ResultsChainTest {
protected:
    // The example `file` with `change` made, saved by the program's writer.
    std::string Variant(const char* file, const Change& change) {
        DesignData d;
        EXPECT_EQ(ReadDesignFile((kExamplesFolder / file).string(), d), DesignReadStatus::Ok);
        if (change) change(d);
        const std::string path = SaveFile("variant.kvd", d);
        DesignData read;
        EXPECT_EQ(ReadDesignFile(path, read), DesignReadStatus::Ok);
        EXPECT_EQ(Differences(StoredValues(read), StoredValues(d), "written"), "");
        return path;
    }
    // The record and results the report tests' hook gives for `path`.
    static NamedValues Hook(const std::string& path) {
        ResetCalcState();
        EXPECT_EQ(ReadDesignFile(path, Design), DesignReadStatus::Ok);
        SetAllRecalc(true);
        test::RunResults();
        return Road(Design);
    }
    // The program with `path` opened, its chain of steps laid out.
    void OpenInProgram(const std::string& path) {
        OpenChain([path] {
            ResetCalcState();
            ASSERT_EQ(ReadDesignFile(path, Design), DesignReadStatus::Ok);
            SetAllRecalc(true);
        });
    }
    void ShowStep(int n) {
        Steps()->ShowStep(n);
        Settle();
    }
    template <class W>
    W* Show(const char* className) {
        for (int i = 1; i <= Last(); ++i)
            if (Steps()->Step(i)->ClassName() == QString::fromLatin1(className)) {
                ShowStep(i);
                return qobject_cast<W*>(Steps()->Step(i));
            }
        ADD_FAILURE() << className;
        return nullptr;
    }
    // From the first step to the results with 次画面へ, as the engineer walks.
    void Walk() {
        ShowStep(1);
        for (int i = 1; i < Last(); ++i) {
            QTest::mouseClick(Steps()->Step(i)->cmdNext, Qt::LeftButton);
            Settle();
            ASSERT_EQ(CurStep, i + 1) << Steps()->Step(i)->ClassName().toStdString();
        }
    }
    void ToResults() {
        if (CurStep < 1 || CurStep >= Last()) ShowStep(1);
        StepForm* shown = Steps()->Step(CurStep);
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown->cmdResult, nullptr) << CurStep;
        QTest::mouseClick(shown->cmdResult, Qt::LeftButton);
        Settle();
        ASSERT_EQ(CurStep, Last());
    }
};

// Numbers a file holds in full-width digits are the numbers a box takes when
// they are typed: the results are those of the half-width texts, nothing is
// named, and the weights step shows the frame's unit weight as 24.5.
TEST_F(OneRoadTest, FullWidthDigitsOfAFileComputeAsTheirNumbers) {
    const NamedValues plain = ComputedValues([&] {
        Hook((kExamplesFolder / "anchor.kvd").string());
        return Design;
    }());
    struct Case {
        const char* name;
        Change change;
    };
    const Case cases[] = {
        {"γc", [](DesignData& d) { Widen(d.FrameGamma); }},
        {"θ", [](DesignData& d) { Widen(d.SlipAngle); }},
        {"Pr", [](DesignData& d) { Widen(d.Pr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Variant("anchor.kvd", c.change);
        OpenInProgram(path);
        ToResults();
        EXPECT_EQ(Differences(ComputedValues(Design), plain, "half-width"), "");
        EXPECT_TRUE(test::Judged().missing.empty());
        EXPECT_TRUE(test::Judged().outOfRange.empty());
        if (std::string(c.name) == "γc") {
            auto* weights = Show<N4omosa>("N4omosa");
            ASSERT_NE(weights, nullptr);
            EXPECT_EQ(TrimBlanks(weights->txtWeight[0]->text().toStdString()), "24.5");
        }
    }
}

// A stored total of another frame: the results work the totals out from the
// spans and overhangs, after 結果画面 and after the walk alike, and give the
// results of the true frame; the gradient step shows the true slope length.
TEST_F(OneRoadTest, StoredTotalsOfAnotherFrameAreWorkedOutAgain) {
    for (const char* file : {"anchor.kvd", "wedge.kvd"}) {
        SCOPED_TRACE(file);
        const NamedValues worked = Hook((kExamplesFolder / file).string());
        const std::string totalY = Design.TotalLengthY;
        const std::string totalX = Design.TotalLengthX;
        const std::string path = Variant(file, [](DesignData& d) {
            d.TotalLengthY = "3.000";
            d.TotalLengthX = "1.000";
            d.SlopeHeight = "1.000";
        });
        EXPECT_EQ(Differences(Hook(path), worked, "example"), "");

        OpenInProgram(path);
        auto* slope = Show<N5koubai>("N5koubai");
        ASSERT_NE(slope, nullptr);
        EXPECT_EQ(TrimBlanks(slope->Label1->text().toStdString()), TrimBlanks(totalY));
        ToResults();
        EXPECT_EQ(Differences(Road(Design), worked, "example"), "");
        EXPECT_EQ(Design.TotalLengthY, totalY);
        EXPECT_EQ(Design.TotalLengthX, totalX);

        OpenInProgram(path);
        Walk();
        EXPECT_EQ(Differences(Road(Design), worked, "example"), "");
    }
}

// Loading and showing the steps stores nothing: a layout that breaks
// "全格子点に配置" and a θ0 of another ratio stay as stored until the
// results chain brings them into line, and the steps show what it will
// make of them. The hook, 結果画面 and the walk then end as one design, the
// file counting as changed.
TEST_F(OneRoadTest, ShowingAStepStoresNothingAndEveryRoadEndsAlike) {
    const std::string path = Variant("anchor.kvd", [](DesignData& d) {
        ASSERT_EQ(d.AllGridPoints, 1);
        d.AnchorCountY = " 4";
        d.PitchY = "3.000";
        d.AnchorOverhangUpper = d.AnchorOverhangLower = "1.000";
        d.SlopeInputMode = 1;
        d.SlopeN = "1.2";
        d.SlopeAngle = "38.5";
    });
    const NamedValues hook = Hook(path);
    EXPECT_EQ(TrimBlanks(Design.AnchorCountY), "5");
    EXPECT_EQ(TrimBlanks(Design.SlopeAngle), "39.81");
    EXPECT_EQ(Design.SlopeN, "1.2");

    DesignData file;
    ASSERT_EQ(ReadDesignFile(path, file), DesignReadStatus::Ok);
    OpenInProgram(path);
    auto* layout = Show<N3haiti>("N3haiti");
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(TrimBlanks(layout->Text[11]->text().toStdString()), "5");
    EXPECT_EQ(TrimBlanks(layout->Text[17]->text().toStdString()), "2.000");
    auto* slope = Show<N5koubai>("N5koubai");
    ASSERT_NE(slope, nullptr);
    EXPECT_EQ(TrimBlanks(slope->Label6->text().toStdString()), "39.81");
    // The values the layout and the gradient steps show stay as the file holds them.
    EXPECT_EQ(Differences(FollowingValues(Design), FollowingValues(file), "file"), "");
    EXPECT_EQ(DataChanged, 0);
    ToResults();
    EXPECT_EQ(Differences(Road(Design), hook, "hook"), "");
    EXPECT_EQ(DataChanged, 1);

    OpenInProgram(path);
    Walk();
    EXPECT_EQ(Differences(Road(Design), hook, "hook"), "");
}

// A file whose stored values do not follow from its entries is brought into
// line as the open command reads it, before any step comes up, and the
// engineer is told then which values were worked out anew: the design counts
// as changed, so closing it asks whether to keep what was worked out. A file
// in line opens unchanged and silent, whatever form its numbers take.
TEST_F(OneRoadTest, AFileBroughtIntoLineAsItOpensCountsAsChanged) {
    // By their numbers: the anchors brought into line take the texts of the
    // frame values they follow.
    const auto following = [](const DesignData& d) {
        NamedValues v = {{"ny", d.AnchorCountY},         {"ℓpy", d.PitchY},
                         {"ℓpc", d.AnchorOverhangUpper}, {"ℓpd", d.AnchorOverhangLower},
                         {"Ly", d.TotalLengthY},         {"Lx", d.TotalLengthX}};
        for (auto& value : v) value.second = NumStr(NumVal(value.second));
        return v;
    };
    DesignData example;
    ASSERT_EQ(ReadDesignFile((kExamplesFolder / "anchor.kvd").string(), example),
              DesignReadStatus::Ok);
    ASSERT_EQ(example.AllGridPoints, 1);
    struct Case {
        const char* name;
        Change change;
        bool changed;
        const char* worked = "";  // the values named at open
    };
    const Case cases[] = {
        {"numbers in other forms",
         [](DesignData& d) {
             d.FrameGamma = "２４.５";
             Widen(d.SpanX);
         },
         false},
        {"grid rule broken",
         [](DesignData& d) {
             d.AnchorCountY = " 4";
             d.PitchY = "3.000";
             d.AnchorOverhangUpper = d.AnchorOverhangLower = "1.000";
         },
         true, "ny、ℓpy、ℓpc、ℓpd"},
        {"totals of another frame",
         [](DesignData& d) {
             d.TotalLengthY = "3.000";
             d.TotalLengthX = "1.000";
         },
         true, "Ｌy、Ｌx"},
    };
    const auto openCommand = [this](const std::string& path) {
        Open();
        dialogs.Expect(1, path);
        ShellTest::Click(kToolOpen);
        Settle();
        ASSERT_NE(Select(), nullptr);
    };
    // Every worked design is in line as it stands.
    for (const char* file : {"sample.kvd", "wedge.kvd", "arc.kvd", "greening.kvd", "rockbolt.kvd",
                             "anchor.kvd", "anchor-direct.kvd"}) {
        openCommand((kExamplesFolder / file).string());
        EXPECT_EQ(DataChanged, 0) << file;
        main.reset();
        Settle();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Variant("anchor.kvd", c.change);
        if (c.changed)
            messages.Expect(
                "次の値は入力値と合っていなかったため、入力値から計算し直しました。"
                "\r\r　" +
                    std::string(c.worked) +
                    "\r\r計算し直した値は、保存するとファイルに書き込まれます。",
                MsgButtons::Ok, MsgIcon::Information, MsgResult::Ok);
        openCommand(path);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Differences(following(Design), following(example), "example"), "");
        EXPECT_EQ(DataChanged, c.changed ? 1 : 0);
        if (c.changed)
            messages.Expect("データに変更があります。\r" + path + "を保存しますか？",
                            MsgButtons::YesNoCancel, MsgIcon::Exclamation, MsgResult::No);
        ShellTest::Click(kToolClose);
        Settle();
        EXPECT_TRUE(messages.AllShown());
        main.reset();
        Settle();
    }
}

// Texts of a file in forms other than a box's own (" 4", ".8"-like short
// forms, a missing decimal) keep their form through the walk: a box left with
// the value it showed stores nothing.
TEST_F(OneRoadTest, TheWalkKeepsEveryStoredTextForm) {
    const std::string path = Variant("sample.kvd", [](DesignData& d) {
        // The section step shows its texts as stored; a point that closes a
        // whole number adds no decimal, so leaving the box keeps the text.
        d.SectionBy = "0" + TrimBlanks(d.SectionBy) + ".";
        d.SpanCountY = " 4";
        d.FrameGamma = "24.50";
        d.SlopeN = "1";
    });
    const NamedValues hook = Hook(path);
    const std::string width = Design.SectionBy;
    EXPECT_EQ(width.front(), '0');
    EXPECT_EQ(Design.SpanCountY, " 4");
    OpenInProgram(path);
    Walk();
    EXPECT_EQ(Differences(Road(Design), hook, "hook"), "");
    EXPECT_EQ(Design.SpanCountY, " 4");
    EXPECT_EQ(Design.SectionBy, width);
}

}  // namespace
}  // namespace talvo::test
