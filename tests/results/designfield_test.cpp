// A value is known by its field in the design: the judgement of the entries
// and the forms a value prints in find it by its place in the record. What
// is handed anything else, a temporary or a copy, refuses it: the compiler
// where the type tells (a temporary), else the call itself at once, in every
// build, with its name. A copy must never pass for a value that rests on
// nothing: it is found nowhere, and would be shown as worked out.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "results/requiredentries.h"
#include "shell/design.h"
#include "steps/entrytable.h"
#include "support/filled_design.h"
#include "support/scripted_messages.h"

namespace talvo::test {
namespace {

// A field is handed on as it is written; no temporary, and no text made on
// the spot, makes one.
static_assert(std::is_convertible_v<const std::string&, DesignField>);
static_assert(std::is_convertible_v<std::string&, DesignField>);
static_assert(!std::is_convertible_v<std::string, DesignField>);
static_assert(!std::is_constructible_v<DesignField, std::string>);
static_assert(!std::is_constructible_v<DesignField, const std::string&&>);
static_assert(!std::is_constructible_v<DesignField, const char*>);

// The calls that know a value by its field take none of these.
template <class T>
concept JudgedByField = requires(const Judgement& judged, T&& value) {
    judged.Unworked(std::forward<T>(value));
    judged.NotWorkedOut(std::forward<T>(value));
    judged.RestsOnEntryNotGiven(std::forward<T>(value));
};
template <class T>
concept FormedByField = requires(const DesignData& d, T&& value) {
    EntryForm(d, std::forward<T>(value));
};
static_assert(JudgedByField<const std::string&>);
static_assert(!JudgedByField<std::string>);
static_assert(!JudgedByField<const char*>);
static_assert(FormedByField<const std::string&>);
static_assert(!FormedByField<std::string>);

// An anchored design whose plate check rests on the restraint load Pr, not
// given; σb still holds the number a calculation that read Pr as 0 would
// have left, so that only its field tells it is not worked out.
Judgement JudgedWithoutPr() {
    ResetCalcState();
    FillWorkedAnchorDesign(4);
    Design.Pr = "";
    Design.SigmaB = "    5.31";
    return JudgeDesign(Design);
}

TEST(DesignFieldDeathTest, ACopyOrAnotherDesignsFieldIsRefusedByTheCallHandedIt) {
    const Judgement judged = JudgedWithoutPr();
    // By its field, σb is not worked out.
    ASSERT_TRUE(judged.NotWorkedOut(Design.SigmaB));
    ASSERT_TRUE(judged.Unworked(Design.SigmaB));
    ASSERT_TRUE(judged.RestsOnEntryNotGiven(Design.Pr));
    ASSERT_FALSE(judged.RestsOnEntryNotGiven(Design.SigmaCk));
    // By its field, σck prints in its box's form.
    Design.SigmaCk = "18.0";
    ASSERT_EQ(EntryForm(Design, Design.SigmaCk), "   18");

    const std::string copy = Design.SigmaB;
    const DesignData other = Design;
    // The message names the line that handed the copy, and the call.
    EXPECT_DEATH(judged.Unworked(copy),
                 "designfield_test.cpp:[0-9]+: Judgement::Unworked: handed a text that is not a "
                 "field");
    EXPECT_DEATH(judged.NotWorkedOut(copy), "Judgement::NotWorkedOut: handed");
    EXPECT_DEATH(judged.RestsOnEntryNotGiven(copy), "Judgement::RestsOnEntryNotGiven: handed");
    EXPECT_DEATH(EntryForm(Design, copy), "EntryForm: handed");
    // A field, but of another design than the one judged.
    EXPECT_DEATH(judged.Unworked(other.SigmaB), "Judgement::Unworked: handed");
    EXPECT_DEATH(EntryForm(other, Design.SigmaCk), "EntryForm: handed");
    // A judgement made of no design knows no field.
    EXPECT_DEATH(Judgement{}.NotWorkedOut(Design.SigmaB), "Judgement::NotWorkedOut: handed");
}

// In the programs a refused text does not end the engineer's run: it reads
// as a value not worked out wherever it was handed, never as a number, and
// the refusal is still said on the standard error. The engineer, who would
// sign pages reading 算出不可 with nothing to say why, is told in a message
// box at the first refusal of the run, and only then.
TEST(DesignField, InTheProgramsARefusedTextReadsNotWorkedOut) {
    const std::string told =
        "プログラム内部の誤りにより、算出できなかった値があります。\r"
        "その値は「算出不可」と表示・印刷されます。このままの計算書に署名・押印しないでください。";
    const Judgement judged = JudgedWithoutPr();
    Design.SigmaCk = "18.0";
    const std::string copy = Design.SigmaCk;
    // By its field σck is given and worked with.
    ASSERT_FALSE(judged.Unworked(Design.SigmaCk));
    ScriptedMessages messages;
    messages.Expect(told, MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
    GoOnPastStrayFields();
    testing::internal::CaptureStderr();
    const bool unworked = judged.Unworked(copy);
    const bool notWorkedOut = judged.NotWorkedOut(copy);
    const bool restsOnNotGiven = judged.RestsOnEntryNotGiven(copy);
    const std::string form = EntryForm(Design, copy);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(messages.Shown().size(), 1u);
    // The next run tells its own first refusal again.
    messages.Expect(told, MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
    GoOnPastStrayFields();
    testing::internal::CaptureStderr();
    EXPECT_EQ(EntryForm(Design, copy), "算出不可");
    EXPECT_TRUE(judged.Unworked(copy));
    testing::internal::GetCapturedStderr();
    StrayFieldsEndTheRun = true;
    EXPECT_EQ(messages.Shown().size(), 2u);
    EXPECT_TRUE(unworked);
    EXPECT_TRUE(notWorkedOut);
    EXPECT_TRUE(restsOnNotGiven);
    EXPECT_EQ(form, "算出不可");
    EXPECT_NE(said.find("EntryForm: handed a text that is not a field"), std::string::npos) << said;
}

}  // namespace
}  // namespace talvo::test
