// A design file whose values that follow from the entries are out of line
// with them is brought into line as it opens: the engineer is told once,
// then, which values were worked out anew, and closing asks to save them. A
// file in line opens silent and unchanged, whatever form its numbers take,
// and saving it writes the very bytes it held.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "results/requiredentries.h"
#include "shell/designfile.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "shell/toolids.h"
#include "shell/windows/shell_fixture.h"
#include "support/judged.h"

namespace talvo::test {
namespace {

const char* const kExamples[] = {"sample.kvd",   "wedge.kvd",  "arc.kvd",          "greening.kvd",
                                 "rockbolt.kvd", "anchor.kvd", "anchor-direct.kvd"};

std::string WorkedAnewText(const std::string& names) {
    return "次の値は入力値と合っていなかったため、入力値から計算し直しました。\r\r　" + names +
           "\r\r計算し直した値は、保存するとファイルに書き込まれます。";
}

class WorkedAnewTest : public ShellTest {
protected:
    // The example `file` of examples/ as the program reads it.
    DesignData Example(const char* file) const {
        DesignData d;
        const std::string path =
            (std::filesystem::path(previousFolder.toStdString()) /
             std::filesystem::path(__FILE__).parent_path() / "../../../examples" / file)
                .lexically_normal()
                .string();
        EXPECT_EQ(ReadDesignFile(path, d), DesignReadStatus::Ok) << path;
        return d;
    }
    void OpenFile(const std::string& path) {
        dialogs.Expect(1, path);
        Click(kToolOpen);
        Pump();
    }
};

// One value out of line in a file that is otherwise a worked example: the
// message names it as the pages do, the design counts as changed, and
// closing asks whether to save it.
TEST_F(WorkedAnewTest, AValueOutOfLineIsNamedAtOpenAndClosingAsks) {
    struct Case {
        const char* file;
        std::function<void(DesignData&)> change;
        const char* named;
    };
    const Case cases[] = {
        {"wedge.kvd", [](DesignData& d) { d.SlopeHeight = "  3.000"; }, "のり高"},
        {"wedge.kvd", [](DesignData& d) { d.KusabiH = "  3.000"; }, "Ｈ"},
        {"wedge.kvd", [](DesignData& d) { d.KusabiAlpha = "  30.00"; }, "α"},
        {"wedge.kvd", [](DesignData& d) { d.YokoShearX[0] = "0.300"; }, "x（横枠）"},
        {"anchor.kvd", [](DesignData& d) { d.TusAllow = " 300.00"; }, "0.60Tus"},
        {"anchor.kvd", [](DesignData& d) { d.TysAllow = " 300.00"; }, "0.75Tys"},
        {"anchor.kvd", [](DesignData& d) { d.HorizSpacing = "    3.000"; }, "水平間隔"},
        {"anchor.kvd", [](DesignData& d) { d.TateShearX[4] = "0.500"; }, "x（縦枠）"},
        {"anchor.kvd", [](DesignData& d) { d.TotalLengthY = "7.000"; }, "Ｌy"},
        {"anchor.kvd", [](DesignData& d) { d.AnchorLength.clear(); }, "ＬA"},
        {"rockbolt.kvd", [](DesignData& d) { d.RockLength = "  3.0"; }, "ＬA"},
        {"anchor.kvd",
         [](DesignData& d) {
             d.TotalLengthX = "7.000";
             d.TusAllow = "300";
         },
         "Ｌx、0.60Tus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        DesignData d = Example(c.file);
        c.change(d);
        const std::string path = SaveFile("stale.kvd", d);
        Open();
        messages.Expect(WorkedAnewText(c.named), MsgButtons::Ok, MsgIcon::Information,
                        MsgResult::Ok);
        OpenFile(path);
        EXPECT_TRUE(messages.AllShown());
        if (!messages.Shown().empty()) {
            EXPECT_EQ(messages.Shown().back().title, "Talvo-SI");
        }
        EXPECT_EQ(CurrentFile, path);
        EXPECT_EQ(DataChanged, 1);
        messages.Expect(SaveQuestion(path), MsgButtons::YesNoCancel, MsgIcon::Exclamation,
                        MsgResult::No);
        Click(kToolClose);
        Pump();
        EXPECT_TRUE(messages.AllShown());
        main.reset();
        Pump();
        messages.Clear();
    }
}

// A file with one bolt or anchor down the slope that shares by the pitch
// (written by another road): the open shares by the total length, as the
// sharing step would, so nothing asks for the pitch its box cannot take,
// says so as it says any value worked out anew, and saving keeps that choice.
TEST_F(WorkedAnewTest, OneAnchorDownTheSlopeOpensSharingByTheTotalLength) {
    for (const char* file : {"rockbolt.kvd", "anchor.kvd"}) {
        SCOPED_TRACE(file);
        DesignData d = Example(file);
        d.AllGridPoints = 0;
        d.AnchorCountY = "  1";
        d.PitchY.clear();
        d.TateShareMode = 1;
        const std::string path = SaveFile("single.kvd", d);
        Open();
        messages.Expect(WorkedAnewText("1本あたりの荷重を分担する縦枠長さ"), MsgButtons::Ok,
                        MsgIcon::Information, MsgResult::Ok);
        OpenFile(path);
        EXPECT_TRUE(messages.AllShown());
        EXPECT_EQ(Design.TateShareMode, 0);
        for (const std::string& name : test::Judged().missing) EXPECT_NE(name, "ℓpy");
        EXPECT_EQ(DataChanged, 1);
        Click(kToolSave);
        Pump();
        main.reset();
        Pump();
        DesignData saved;
        ASSERT_EQ(ReadDesignFile(path, saved), DesignReadStatus::Ok);
        EXPECT_EQ(saved.TateShareMode, 0);
        messages.Clear();
    }
}

// Every worked example opens silent and unchanged. Saved once by the
// program and then given short forms of the same numbers for every value
// that follows from its entries ("2" for "    2.000", "329.4" for
// " 329.40"), it still opens silent, and saving writes the bytes it held.
TEST_F(WorkedAnewTest, AFileInLineOpensSilentAndSavesAsItWas) {
    for (const char* file : kExamples) {
        SCOPED_TRACE(file);
        const std::string path = SaveFile("example.kvd", Example(file));
        Open();
        OpenFile(path);
        EXPECT_EQ(CurrentFile, path);
        EXPECT_EQ(DataChanged, 0);
        EXPECT_TRUE(messages.Shown().empty());
        Click(kToolSave);
        Pump();
        main.reset();
        Pump();

        DesignData d;
        ASSERT_EQ(ReadDesignFile(path, d), DesignReadStatus::Ok);
        const std::size_t t = static_cast<std::size_t>(d.WorkType);
        for (std::string* worked :
             {&d.TotalLengthY, &d.TotalLengthX, &d.SlopeHeight, &d.SlopeN, &d.SlopeAngle,
              &d.KusabiL1, &d.KusabiL2, &d.KusabiH, &d.KusabiAlpha, &d.HorizSpacing,
              &d.TateShearX[t], &d.YokoShearX[t], &d.TusAllow, &d.TysAllow, &d.AnchorCountY,
              &d.PitchY, &d.PitchX, &d.AnchorOverhangUpper, &d.AnchorOverhangLower})
            if (HoldsNumber(*worked)) *worked = NumStr(NumVal(*worked));
        const std::string shortPath = SaveFile("short.kvd", d);
        const std::string bytes = ReadAll(shortPath);
        Open();
        OpenFile(shortPath);
        EXPECT_EQ(DataChanged, 0);
        EXPECT_TRUE(messages.Shown().empty());
        Click(kToolSave);
        Pump();
        EXPECT_EQ(ReadAll(shortPath), bytes);
        main.reset();
        Pump();
        messages.Clear();
    }
}

}  // namespace
}  // namespace talvo::test
