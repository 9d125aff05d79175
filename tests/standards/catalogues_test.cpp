// The catalogues without a display: names and values as their cells check
// them, the picks that write the design, the fixed tables, and an edited
// catalogue through the settings file.
#include "standards/catalogues.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/codec.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "shell/settings.h"
#include "shell/tables.h"
#include "support/scripted_messages.h"

namespace talvo::standards {
namespace {

using test::ScriptedMessages;

// The three messages a name rule shows when it cuts a name. The checks at the end of the name test
// tie the 14-byte one to steel, the 20-byte one to unit weight and the 28-byte one to the standard
// name. The two longer ones spell their counts in full-width digits, and the test pins each text
// exactly.
const std::string kTwenty = "文字数は半角で２０文字までです。";
const std::string kFourteen = "文字数は半角で14文字までです。";
const std::string kTwentyEight = "文字数は半角で２８文字までです。";

class CatalogueCoreTest : public ::testing::Test {
protected:
    // ResetProgramState runs first, then InitAllTables refills every catalogue with its built-in
    // rows. The reads of built-in rows below (the anchor group, the empty snow remark, the stress
    // set at [2][3]) and the flags expected still 0 rely on this fresh start.
    void SetUp() override {
        ResetProgramState();
        InitAllTables();
    }
    // Each message a step must show is queued with Expect before that step, and AllShown then
    // checks it was shown, so a case without Expect also proves no message appeared.
    ScriptedMessages messages;
};

// One name typed into a catalogue of kind `kind`, the text the rule keeps, and whether the rule's
// message must be shown for the cut.
struct NameCase {
    CatalogueKind kind;
    const char* typed;
    const char* kept;
    bool message;
};

TEST_F(CatalogueCoreTest, NamesAreCutAtTheLastWholeCharacterWithinTheirBytes) {
    // Bytes are counted in CP932, where full-width characters take two bytes. Seven of them make
    // exactly 14, and an eighth would make 16, so it is dropped. The plate case shows that blanks
    // around a name are trimmed without a message.
    const NameCase cases[] = {
        // Seven full-width characters fill the steel's 14 bytes.
        {CatalogueKind::Steel, "ＳＤ２９５ＡＢ", "ＳＤ２９５ＡＢ", false},
        {CatalogueKind::Steel, "ＳＤ２９５ＡＢＣ", "ＳＤ２９５ＡＢ", true},
        {CatalogueKind::Steel, "ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN", false},
        // 13 bytes and a double-byte character: never half of it.
        {CatalogueKind::Steel, "ABCDEFGHIJKLMＮ", "ABCDEFGHIJKLM", true},
        {CatalogueKind::UnitWeight, "コンクリート＋鉄筋Ａ", "コンクリート＋鉄筋Ａ", false},
        {CatalogueKind::UnitWeight, "コンクリート＋鉄筋ＡＢ", "コンクリート＋鉄筋Ａ", true},
        {CatalogueKind::UnitWeight, "123456789012345678901", "12345678901234567890", true},
        {CatalogueKind::PullOut, "1234567890123456789あ", "1234567890123456789", true},
        {CatalogueKind::Plate, "  長期  ", "長期", false},
        {CatalogueKind::Plate, "", "", false},
    };
    // For each case the kept text must fit the rule's byte limit and must survive a round trip
    // through CP932 unchanged, which fails if a cut split a double-byte character.
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const NameRule rule = LayoutOf(c.kind).name;
        if (c.message) messages.Expect(rule.message);
        const std::string kept = CheckName(c.typed, rule);
        EXPECT_EQ(kept, c.kept);
        EXPECT_LE(cp932::ByteCount(kept), rule.maxBytes);
        EXPECT_EQ(cp932::ToUtf8(cp932::FromUtf8(kept)), kept);
        EXPECT_TRUE(messages.AllShown());
    }
    EXPECT_EQ(LayoutOf(CatalogueKind::Steel).name.message, kFourteen);
    EXPECT_EQ(LayoutOf(CatalogueKind::UnitWeight).name.message, kTwenty);
    EXPECT_EQ(StandardNameRule().maxBytes, 28u);
    messages.Expect(kTwentyEight);
    // "(参考)" is 1+2+2+1 = 6 bytes and the ten-character society name 20 more, so 26. Ａ brings it
    // to the 28-byte limit, and Ｂ would make 30, so Ｂ is dropped.
    EXPECT_EQ(CheckName("(参考)全国特定法面保護協会ＡＢ", StandardNameRule()),
              "(参考)全国特定法面保護協会Ａ");
}

// `restore` is the cell's committed text and `shown` is what the cell ends up holding: the
// accepted value right-aligned to its column's width, or the restore text on a refusal.
struct ValueCase {
    CatalogueKind kind;
    const char* typed;
    const char* restore;
    const char* shown;
    const char* message;  // nullptr: none
};

TEST_F(CatalogueCoreTest, ValuesAreCheckedAndARefusalShowsTheCommittedValue) {
    const std::string range999 = "値が有効範囲にありません。\r有効範囲（1～999）";
    const std::string whole =
        "入力値が有効精度を超えています。\r有効精度内（整数値）に変更してください。";
    // Accepted steel and unit-weight values are right-aligned to 11 characters, pull-out values to
    // 10 and plate values to 14. Full-width digits and points are read as numbers (１２０ becomes
    // 120). Pull-out "2" is written to one decimal, "2.0". A blank entry clears the cell with no
    // message. A refused "1000" brings back the restore "80", padded in the same way, and an empty
    // restore stays empty.
    const ValueCase cases[] = {
        {CatalogueKind::Steel, "999", "80", "        999", nullptr},
        {CatalogueKind::Steel, "1", "80", "          1", nullptr},
        {CatalogueKind::Steel, "1000", "80", "         80", range999.c_str()},
        {CatalogueKind::Steel, "0", "", "", "値が有効範囲にありません。\r有効範囲（1～999）"},
        {CatalogueKind::Steel, "１２０", "80", "        120", nullptr},
        {CatalogueKind::Steel, "12.5", "80", "         80", whole.c_str()},
        {CatalogueKind::Steel, "  ", "80", "", nullptr},
        {CatalogueKind::UnitWeight, "99.9", "23.0", "       99.9", nullptr},
        {CatalogueKind::UnitWeight, "100", "       23.0", "       23.0",
         "値が有効範囲にありません。\r有効範囲（0.1～99.9）"},
        {CatalogueKind::UnitWeight, "0.0", "23.0", "       23.0",
         "値が有効範囲にありません。\r有効範囲（0.1～99.9）"},
        {CatalogueKind::UnitWeight, "２３．５", "23.0", "       23.5", nullptr},
        {CatalogueKind::PullOut, "2", "1.5", "       2.0", nullptr},
        {CatalogueKind::PullOut, "2.55", "1.5", "       1.5",
         "入力値が有効精度を超えています。\r有効精度内（小数第1位）に変更してください。"},
        {CatalogueKind::Plate, "210", "140", "           210", nullptr},
        {CatalogueKind::Plate, "12a", "140", "           140", "値が正しくありません。"},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(std::string(c.typed));
        if (c.message) messages.Expect(c.message);
        // Every case checks the first value column of its catalogue's layout.
        EXPECT_EQ(CheckCatalogueValue(c.typed, LayoutOf(c.kind).values[0], c.restore), c.shown);
        EXPECT_TRUE(messages.AllShown());
    }
}

// Every value column at both limits and just outside them.
TEST_F(CatalogueCoreTest, EveryValueColumnHoldsItsLimitsAndRefusesJustBeyond) {
    // One value column with its smallest and largest accepted texts, the texts just outside on
    // each side, and the range as its message spells it.
    struct Limits {
        const char* column;
        FieldSpec spec;
        const char* min;
        const char* max;
        const char* below;
        const char* above;
        const char* range;
    };
    // StressColumnSpec(1) to (5) are the five allowable-stress columns, from σck to σsa. τca is
    // the only one with two decimals, so its just-outside values are 0.00 and 1.00.
    const Limits cases[] = {
        {"steel τsa", LayoutOf(CatalogueKind::Steel).values[0], "1", "999", "0", "1000", "1～999"},
        {"steel σsa", LayoutOf(CatalogueKind::Steel).values[1], "1", "999", "0", "1000", "1～999"},
        {"pull-out Fs", LayoutOf(CatalogueKind::PullOut).values[0], "0.1", "9.9", "0.0", "10.0",
         "0.1～9.9"},
        {"plate σoa", LayoutOf(CatalogueKind::Plate).values[0], "1", "999", "0", "1000", "1～999"},
        {"unit weight", LayoutOf(CatalogueKind::UnitWeight).values[0], "0.1", "99.9", "0.0",
         "100.0", "0.1～99.9"},
        {"σck", StressColumnSpec(1), "1", "99", "0", "100", "1～99"},
        {"σca", StressColumnSpec(2), "0.1", "99.9", "0.0", "100.0", "0.1～99.9"},
        {"τca", StressColumnSpec(3), "0.01", "0.99", "0.00", "1.00", "0.01～0.99"},
        {"τoa", StressColumnSpec(4), "0.1", "9.9", "0.0", "10.0", "0.1～9.9"},
        {"σsa", StressColumnSpec(5), "1", "999", "0", "1000", "1～999"},
    };
    for (const Limits& c : cases) {
        SCOPED_TRACE(c.column);
        // Both limits pass and keep their own text once the alignment blanks are trimmed.
        EXPECT_EQ(TrimBlanks(CheckCatalogueValue(c.min, c.spec, "")), c.min);
        EXPECT_EQ(TrimBlanks(CheckCatalogueValue(c.max, c.spec, "")), c.max);
        for (const char* out : {c.below, c.above}) {
            messages.Expect(std::string("値が有効範囲にありません。\r有効範囲（") + c.range + "）");
            // The minimum stands in as the committed value, so each refusal must show the minimum
            // laid out as the column displays it. For example, τca typed as 1.00 shows the
            // 0.01～0.99 message and then DisplayText("0.01").
            EXPECT_EQ(CheckCatalogueValue(out, c.spec, c.min), DisplayText(c.min, c.spec));
            EXPECT_TRUE(messages.AllShown());
        }
    }
}

TEST_F(CatalogueCoreTest, OnlyANameEmptiedBesideAValueIsRefused) {
    // FirstEmptiedName gives the first row whose name went blank while its value stayed, or −1. A
    // name of blanks only counts as emptied.
    const CatalogueRows before = ReadCatalogue(CatalogueKind::Plate, 0);
    CatalogueRows after = before;
    EXPECT_EQ(FirstEmptiedName(before, after), -1);
    after[1][0] = "   ";
    EXPECT_EQ(FirstEmptiedName(before, after), 1);
    messages.Expect("未入力のテキストがあります。値を入れて下さい。");
    // WarnIfNameEmptied shows the unfilled-text message and returns false, which refuses the edit.
    EXPECT_FALSE(WarnIfNameEmptied(before, after));
    // The whole row emptied is a row taken out of the catalogue.
    after[1][1] = "";
    EXPECT_EQ(FirstEmptiedName(before, after), -1);
    // A name that was empty already (the snow remark) stays allowed.
    const CatalogueRows snow = ReadCatalogue(CatalogueKind::UnitWeight, 2);
    EXPECT_EQ(snow[0][0], "");
    EXPECT_EQ(snow[0][1], "3.5");
    EXPECT_EQ(FirstEmptiedName(snow, snow), -1);
}

TEST_F(CatalogueCoreTest, EachGroupIsReadAndStoredAlone) {
    // Work type 3 reads pull-out group 0, and every other work type tried here reads group 1. A
    // weight group of 7 gives the last group, 3, and −1 gives the first, 0.
    EXPECT_EQ(PullOutGroup(3), 0);
    EXPECT_EQ(PullOutGroup(4), 1);
    // Any other work type still names a group of the table.
    EXPECT_EQ(PullOutGroup(0), 1);
    EXPECT_EQ(PullOutGroup(5), 1);
    EXPECT_EQ(WeightGroup(7), 3);
    EXPECT_EQ(WeightGroup(-1), 0);
    CatalogueRows anchor = ReadCatalogue(CatalogueKind::PullOut, 1);
    EXPECT_EQ(anchor[3], (std::vector<std::string>{"永久アンカー（地震時）", "2.0"}));
    anchor[0] = {"試験", "     3.0"};
    // Storing group 1 must leave group 0 untouched. The value is stored as given, padded, while
    // the built-in group 0 value has no padding.
    StoreCatalogue(CatalogueKind::PullOut, 1, anchor);
    EXPECT_EQ(PullOutSafetyTable[1][0].Value, "     3.0");
    EXPECT_EQ(PullOutSafetyTable[0][0].Name, "ロックボルト");
    EXPECT_EQ(PullOutSafetyTable[0][0].Value, "2.0");
    // RowCells pads each value cell to its column's width, and an empty steel cell stays empty.
    EXPECT_EQ(RowCells(LayoutOf(CatalogueKind::UnitWeight), {"モルタル＋鉄筋", "23.0"}),
              (std::vector<std::string>{"モルタル＋鉄筋", "       23.0"}));
    EXPECT_EQ(RowCells(LayoutOf(CatalogueKind::Steel), {"SD 295", "80", ""}),
              (std::vector<std::string>{"SD 295", "         80", ""}));
}

TEST_F(CatalogueCoreTest, TheStressPickWritesTheDesignAndItsFlags) {
    // The work copy is indexed by standard, row and column, and each row holds the five columns
    // from σck to σsa.
    const StressWork work = StressWorkFromTable();
    EXPECT_EQ(work[2][3], (std::array<std::string, 5>{"30", "11.0", "0.50", "1.8", "176"}));
    EXPECT_EQ(work[1][0][0], "");
    // A pick copies the row into the design, an empty σck included, and raises both RecalcResult
    // and DataChanged.
    EXPECT_TRUE(PickStressSet(1, 0));
    EXPECT_EQ(Design.SigmaCk, "");
    EXPECT_EQ(Design.SigmaCa, "5.0");
    EXPECT_EQ(Design.TauCa, "0.33");
    EXPECT_EQ(Design.SigmaSa, "160");
    EXPECT_EQ(RecalcResult, 1);
    EXPECT_EQ(DataChanged, 1);
    // Outside the catalogue nothing is picked.
    RecalcResult = 0;
    // Standard 4 and row 5 lie outside the four standards and five rows, so both picks return
    // false and leave the flags as they were.
    EXPECT_FALSE(PickStressSet(4, 0));
    EXPECT_FALSE(PickStressSet(0, 5));
    EXPECT_EQ(RecalcResult, 0);
}

TEST_F(CatalogueCoreTest, TheWeightPickWritesItsGroupAndRaisesTheWeightFlags) {
    Design.FrameGamma = "   24.0";
    // Group 2 writes only the snow fields. The 9-character value comes back re-aligned to the
    // design's 7 characters, and the frame's weight keeps its own text.
    PickUnitWeight(2, "", "      3.5");
    EXPECT_EQ(Design.SnowGamma, "    3.5");
    EXPECT_EQ(Design.SnowRemarks, "");
    EXPECT_EQ(Design.FrameGamma, "   24.0");
    EXPECT_EQ(DataChanged, 1);
    // A weight change raises the load, force and anchor-bar flags, but not RecalcResult.
    EXPECT_EQ(RecalcLoad, 1);
    EXPECT_EQ(RecalcForce, 1);
    EXPECT_EQ(RecalcAnchorBar, 1);
    EXPECT_EQ(RecalcResult, 0);
    EXPECT_EQ(WeightCaption(3), "移動土塊の単位体積重量");
    EXPECT_EQ(WeightNameHeading(2), "備 考");
}

// A name or a value the picked row does not hold keeps the design's text.
TEST_F(CatalogueCoreTest, APickKeepsWhatTheRowDoesNotHold) {
    // A picked row, and the snow remark and snow weight the design must hold after picking it.
    struct Case {
        std::vector<std::string> row;
        const char* name;
        const char* gamma;
    };
    // A blank name keeps the design's remark. An empty value, or one that is not a number (a
    // tilde, a comma decimal, letters), keeps the design's weight of 2.0.
    const Case cases[] = {
        {{"", "      3.5"}, "積雪地", "    3.5"},
        {{"新雪", "      1.5"}, "新雪", "    1.5"},
        {{"  ", "      1.5"}, "積雪地", "    1.5"},
        {{"新雪", ""}, "新雪", "    2.0"},
        // A cell holding no number is no weight: never a 0.0 of nothing.
        {{"新雪", "abc"}, "新雪", "    2.0"},
        {{"新雪", "  ～"}, "新雪", "    2.0"},
        {{"新雪", "1,5"}, "新雪", "    2.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Design.SnowRemarks = "積雪地";
        Design.SnowGamma = "    2.0";
        const ValuesInUse inUse = ValuesInUseOf(CatalogueKind::UnitWeight, 2, 0);
        // PickedText reads columns 1 and 2 of the row through the values the catalogue has in use
        // for group 2.
        const std::string name = PickedText(c.row, inUse, 1);
        const std::string value = PickedText(c.row, inUse, 2);
        PickUnitWeight(2, name, value);
        EXPECT_EQ(Design.SnowRemarks, c.name);
        EXPECT_EQ(Design.SnowGamma, c.gamma);
        // The pick itself keeps the name it is given none for.
        Design.SnowRemarks = "積雪地";
        // Given the row's raw name cell, the pick itself still keeps the remark when that name is
        // blank.
        PickUnitWeight(2, c.row[0], c.row[1]);
        EXPECT_EQ(Design.SnowRemarks, c.name);
    }
}

TEST_F(CatalogueCoreTest, FixedTablesHoldTheirCellsExactly) {
    // Cells are addressed from 1, and an address outside the table, such as row 0 or column 15,
    // gives an empty text. A position the table leaves open gives kNoValueCell, and a friction
    // cell can hold a range mark instead of a number.
    EXPECT_EQ(AnchorBondCell(4, 4), "    1.35");
    EXPECT_EQ(AnchorBondCell(1, 6), kNoValueCell);
    EXPECT_EQ(AnchorBondCell(3, 10), "    1.6");
    EXPECT_EQ(AnchorBondCell(1, 5), "    1.2");
    EXPECT_EQ(AnchorBondCell(0, 1), "");
    EXPECT_EQ(AnchorFrictionCell(1, 1), "   1.47");
    EXPECT_EQ(AnchorFrictionCell(2, 1), "    ～");
    EXPECT_EQ(AnchorFrictionCell(3, 14), "   0.39");
    EXPECT_EQ(AnchorFrictionCell(1, 15), "");
    EXPECT_EQ(RockFrictionCell(1), "              1.18");
    EXPECT_EQ(RockFrictionCell(15), "             0.8× c");
    EXPECT_EQ(RockBondCell(3), "      1.8");
    // Without a cohesion the cell shows only its factor times c. With one, it adds the product to
    // two decimals: 0.8 × 0.0500 = 0.04.
    EXPECT_EQ(CohesionCell("1.0"), "     1.0× c");
    EXPECT_EQ(CohesionCell("1.0", "0.0500"), "     1.0× c =  0.05");
    EXPECT_EQ(CohesionCell("0.8", "0.0500"), "     0.8× c =  0.04");
    EXPECT_EQ(LastFourChars("     1.0× c =  0.05"), "0.05");
    EXPECT_EQ(LastFourChars("   2.45"), "2.45");
    // LastFourChars gives a text shorter than four characters back whole.
    EXPECT_EQ(LastFourChars("× c"), "× c");
}

TEST_F(CatalogueCoreTest, APickTakesTheWholeFrictionOfACohesionCell) {
    struct Case {
        const char* cell;
        const char* picked;
    };
    const Case cases[] = {
        {"   2.45", "2.45"},
        {"              1.18", "1.18"},
        {"     1.0× c =  0.05", "0.05"},
        {"     0.8× c =  7.99", "7.99"},
        // 1.0 × 9.9999 rounds to 10.00: the pick is 10.00, not its last four 0.00.
        {"     1.0× c = 10.00", "10.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // PickedFriction takes everything after the "=" of a cohesion cell, or the trimmed cell
        // otherwise. So a five-character "10.00" is picked whole and does not lose its leading 1.
        EXPECT_EQ(PickedFriction(c.cell), c.picked);
    }
    // 9.9999 to two decimals is 10.00. The wider number takes one of the blanks after "=", so the
    // cell keeps the same width as "=  0.05".
    EXPECT_EQ(CohesionCell("1.0", "9.9999"), "     1.0× c = 10.00");
}

TEST_F(CatalogueCoreTest, ACohesionIsCheckedWithItsOwnRange) {
    std::string shown = "x";
    // An accepted cohesion is written back to four decimals, and `shown` starts as "x" to prove it
    // was written.
    EXPECT_TRUE(CheckCohesion("0.05", &shown));
    EXPECT_EQ(shown, "0.0500");
    // An empty cohesion is accepted and clears the shown text.
    EXPECT_TRUE(CheckCohesion("", &shown));
    EXPECT_EQ(shown, "");
    messages.Expect("値が有効範囲にありません。\r有効範囲（0.0001～9.9999）");
    // Values outside 0.0001 to 9.9999 are refused with the range message and false.
    EXPECT_FALSE(CheckCohesion("10", &shown));
    messages.Expect("値が有効範囲にありません。\r有効範囲（0.0001～9.9999）");
    EXPECT_FALSE(CheckCohesion("0.0000", &shown));
}

TEST_F(CatalogueCoreTest, EditedCataloguesSurviveTheSettingsFile) {
    // As the dialogs store them: the grid's layout with its blanks, names
    // cut within their bytes.
    SteelStressTable[2] = {"ＳＤ３４５ＡＢ", "        100", "        200"};
    UnitWeightTable[2][1] = {"新雪", "      1.0"};
    PlateStressTable[4] = {"試験用\"引用\"", "           180"};
    PullOutSafetyTable[0][1] = {"ロックボルト（仮設）", "     1.5"};
    StandardName[3] = "日本道路協会（改）";
    AllowableStressTable[3][4] = {"36", "12.0", "0.27", "1.9", "180"};
    // The tables are copied before saving so that the reload is compared with what was edited, not
    // with what it rewrote.
    const auto steel = SteelStressTable;
    const auto weights = UnitWeightTable;
    const auto plate = PlateStressTable;
    const auto pullOut = PullOutSafetyTable;
    const auto stresses = AllowableStressTable;
    const auto names = StandardName;

    const std::string bytes = SerializeSettings();
    // Refilling the built-in tables between saving and loading means any field the settings file
    // fails to bring back shows its built-in value, and the comparisons catch it.
    InitAllTables();
    ASSERT_EQ(LoadSettingsFromBytes(bytes, 19200, 14400), SettingsStatus::Loaded);
    for (std::size_t r = 0; r < 5; ++r) {
        EXPECT_EQ(SteelStressTable[r].Name, steel[r].Name);
        EXPECT_EQ(SteelStressTable[r].TauSa, steel[r].TauSa);
        EXPECT_EQ(SteelStressTable[r].SigmaSa, steel[r].SigmaSa);
        // The plate name holds quotation marks, so it comes back in the form the settings file
        // gives its text, which IniTextForm produces.
        EXPECT_EQ(PlateStressTable[r].Name, IniTextForm(plate[r].Name));
        EXPECT_EQ(PlateStressTable[r].Value, plate[r].Value);
        for (std::size_t g = 0; g < 4; ++g) {
            EXPECT_EQ(UnitWeightTable[g][r].Name, weights[g][r].Name);
            EXPECT_EQ(UnitWeightTable[g][r].Value, weights[g][r].Value);
        }
        for (std::size_t g = 0; g < 2; ++g) {
            EXPECT_EQ(PullOutSafetyTable[g][r].Name, pullOut[g][r].Name);
            EXPECT_EQ(PullOutSafetyTable[g][r].Value, pullOut[g][r].Value);
        }
        for (std::size_t s = 0; s < 4; ++s) {
            EXPECT_EQ(AllowableStressTable[s][r].SigmaCk, stresses[s][r].SigmaCk);
            EXPECT_EQ(AllowableStressTable[s][r].TauCa, stresses[s][r].TauCa);
            EXPECT_EQ(AllowableStressTable[s][r].SigmaSa, stresses[s][r].SigmaSa);
        }
    }
    // All four standard names must come back, the edited one among them.
    EXPECT_EQ(StandardName, names);
}

}  // namespace
}  // namespace talvo::standards
