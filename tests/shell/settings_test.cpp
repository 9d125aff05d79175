#include "shell/settings.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "shell/codec.h"
#include "shell/designfile.h"
#include "shell/fileio_testhooks.h"
#include "shell/fulltablelineup.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "shell/settingslineup.h"
#include "shell/startsettings.h"
#include "shell/tables.h"
#include "support/plain_user.h"

namespace talvo {
namespace {

namespace fs = std::filesystem;

// A screen of 19200 x 14400 twips: a missing file centres 9600 x 6600 at (4800, 3900).
constexpr int kScreenW = 19200;
constexpr int kScreenH = 14400;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The lines of a file that ends every line with CR LF; fails on any other ending.
std::vector<std::string> CrLfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "text after the last CR LF: " << bytes.substr(start);
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        EXPECT_EQ(lines.back().find_first_of("\r\n"), std::string::npos) << "line " << lines.size();
        start = end + 2;
    }
    return lines;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

class TempDir {
public:
    TempDir() {
        char name[] = "/tmp/talvo-settings-XXXXXX";
        path_ = mkdtemp(name);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(path_)) names.insert(e.path().filename());
        return names;
    }

private:
    std::string path_;
};

// A state in which the window, the recent list and every table differ from
// their defaults, so that a test can tell a table read from a table rebuilt.
void SetEditedState() {
    WinLeft = 120, WinTop = -30, WinWidth = 8000, WinHeight = 6000;
    RecentCount = 2;
    RecentFile = {"", "/home/技師/現場,1.kvd", "/tmp/b.kvd", "", ""};
    for (int i = 0; i < 12; ++i)
        RebarSpecTable[i] = {"E" + std::to_string(i), 0.5 + i, 10.25 + i, 0.125 + i, 3.5 + i};
    for (int g = 0; g < 4; ++g)
        for (int r = 0; r < 5; ++r)
            UnitWeightTable[g][r] = {"重さ" + std::to_string(g * 10 + r), std::to_string(r) + ".5"};
    for (int s = 0; s < 4; ++s) {
        StandardName[s] = "規準" + std::to_string(s);
        for (int r = 0; r < 5; ++r) {
            const std::string k = std::to_string(s * 10 + r);
            AllowableStressTable[s][r] = {k + "1", k + "2", k + "3", k + "4", k + "5"};
        }
    }
    StirrupDefaults = {120, 280, 20, 4, 0, 1, 3};
    SnowRule = {{"0.70", "1.20"}, {" 10", " 60", "  90"}};
    for (int c = 0; c < 6; ++c) {
        RebarCountRule.BoxOutDia[0][c] = "70";
        RebarCountRule.BoxOutDia[1][c] = "160";
        RebarCountRule.ClearSpacing[c] = "      45";
        RebarCountRule.Cover[c] = "35";
        RebarCountRule.WidthClassMax[c] = std::to_string(c < 5 ? 150 + 100 * c : 990);
    }
    for (int i = 0; i < 5; ++i) {
        SpanCoefficients.MmaxNum[i] = 2;
        SpanCoefficients.MmaxDen[i] = static_cast<std::int16_t>(3 + i);
        SpanCoefficients.SmaxNum[i] = 3;
        SpanCoefficients.SmaxDen[i] = static_cast<std::int16_t>(7 + i);
    }
    for (int i = 0; i < 5; ++i) {
        PlateStressTable[i] = {"板" + std::to_string(i), "1" + std::to_string(i)};
        SteelStressTable[i] = {"SS" + std::to_string(i), "9" + std::to_string(i),
                               "19" + std::to_string(i)};
    }
    for (int g = 0; g < 2; ++g)
        for (int r = 0; r < 5; ++r)
            PullOutSafetyTable[g][r] = {"安全" + std::to_string(g * 10 + r),
                                        "1." + std::to_string(r)};
}

// Puts every setting to what a fresh process holds before the file is read.
void SetEmptyState() {
    WinLeft = WinTop = WinWidth = WinHeight = 0;
    RecentCount = 0;
    RecentFile = {};
    RebarSpecTable = {};
    UnitWeightTable = {};
    AllowableStressTable = {};
    StandardName = {};
    StirrupDefaults = {};
    SnowRule = {};
    RebarCountRule = {};
    SpanCoefficients = {};
    PlateStressTable = {};
    SteelStressTable = {};
    PullOutSafetyTable = {};
}

class SettingsFile : public ::testing::Test {
protected:
    void TearDown() override {
        // Leave the program-wide state as the other tests expect it.
        InitAllTables();
        StirrupDefaults.ScFormula = 0;
        RecentCount = 0;
        RecentFile = {};
        WinLeft = WinTop = WinWidth = WinHeight = 0;
    }
    static std::string DefaultFile() {
        return ReadBytes(std::string(TALVO_TEST_DATA) + "/settings/default.ini");
    }
    // The lines that a part rebuilt from its defaults is written as: the
    // tables of the default file, the window centred on the screen and an
    // empty recent list.
    static std::vector<std::string> RebuiltLines() {
        std::vector<std::string> lines = CrLfLines(DefaultFile());
        lines[1] = "4800", lines[2] = "3900", lines[3] = "9600", lines[4] = "6600";
        lines[5] = "0";
        for (int k = 6; k < 10; ++k) lines[k] = "\"\"";
        return lines;
    }
};

TEST(IniNumber, FileFormOfDoubles) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.56, ".56"},
        {0.7133, ".7133"},
        {3.0, "3"},
        {-0.5, "-.5"},
        {20.27, "20.27"},
        {-12.5, "-12.5"},
        {0.0, "0"},
        {-0.0, "0"},
        {9600, "9600"},
        {0.1 + 0.2, ".3"},  // 15 significant digits, then no trailing zeros
        {1.0 / 3.0, ".333333333333333"},
        {2.0 / 3.0, ".666666666666667"},
        {0.00012, ".00012"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {-1.25e20, "-1.25E+20"},
        {1.5e-7, "1.5E-07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IniNumStr(c.value), c.text) << c.value;
        // The file form reads back as the value, to 15 digits.
        EXPECT_NEAR(ReadNumberWithExponent(IniNumStr(c.value)), c.value, std::abs(c.value) * 1e-14)
            << c.text;
    }
}

TEST_F(SettingsFile, DefaultFileLineByLine) {
    SetEmptyState();  // every table built here, none left from an earlier test
    InitAllTables();
    WinLeft = 4800, WinTop = 3900, WinWidth = 9600, WinHeight = 6600;
    RecentCount = 2;
    RecentFile = {"", "/home/user/設計/a,b.kvd", "/tmp/x.kvd", "", ""};
    const std::string bytes = SerializeSettings();

    // Byte for byte the file of the layout (code page 932, CR LF after every line).
    EXPECT_EQ(bytes, DefaultFile());

    const auto lines = CrLfLines(bytes);
    ASSERT_EQ(lines.size(), 148u);
    EXPECT_EQ(lines[0], '"' + kSettingsSignature + '"');
    EXPECT_EQ(kSettingsSignature.size(), 73u);
    const struct {
        int line;
        const char* utf8;
    } expected[] = {
        {2, "4800"},
        {6, "2"},
        {7, R"("/home/user/設計/a,b.kvd")"},
        {10, R"("")"},
        {11, R"("D10",.56,9.53,.7133,3)"},
        {12, R"("D13",.995,12.7,1.267,4)"},
        {22, R"("D51",15.9,50.8,20.27,16)"},
        {23, R"("モルタル","21.0")"},
        {33, R"("","3.5")"},
        {42, R"("軟岩","26.0")"},
        {43, R"("(参考)全国特定法面保護協会")"},
        {49, R"("(参考)フリーフレーム協会")"},
        {50, R"("","5.0","0.33","1.3","160")"},
        {66, R"("","","","","")"},
        {67, "100"},
        {72, "0"},
        {73, "1"},
        {74, R"("0.6")"},
        {78, R"("100")"},
        {79, R"("60")"},
        {80, R"("150")"},
        {108, R"("1000")"},
        {109, "1"},
        {110, "2"},
        {128, "28"},
        {129, R"("長期許容応力度","140")"},
        {134, R"("SD 295","80","160")"},
        {139, R"("ロックボルト","2.0")"},
        {147, R"("永久アンカー（地震時）","2.0")"},
        {148, R"("","")"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(cp932::ToUtf8(lines[e.line - 1]), e.utf8) << "line " << e.line;
}

TEST(SettingsSignature, IsTheDesignSignatureFollowedByA) {
    EXPECT_EQ(kSettingsSignature, kDesignSignature + "a");
}

TEST_F(SettingsFile, DefaultFileReadsBackToTheDefaultTables) {
    SetEmptyState();
    EXPECT_EQ(LoadSettingsFromBytes(DefaultFile(), kScreenW, kScreenH), SettingsStatus::Loaded);
    EXPECT_EQ(RecentCount, 2);
    EXPECT_EQ(RecentFile[1], "/home/user/設計/a,b.kvd");
    EXPECT_EQ(RebarSpecTable[0].Name, "D10");
    EXPECT_DOUBLE_EQ(RebarSpecTable[0].UnitMass, 0.56);
    EXPECT_DOUBLE_EQ(RebarSpecTable[0].Area, 0.7133);
    EXPECT_EQ(UnitWeightTable[2][0].Value, "3.5");
    EXPECT_EQ(PullOutSafetyTable[1][1].Name, "永久アンカー（常時）");
    EXPECT_EQ(SpanCoefficients.SmaxDen[4], 28);
    EXPECT_EQ(StirrupDefaults.MinSpacing, 100);
    EXPECT_EQ(SerializeSettings(), DefaultFile());
}

TEST_F(SettingsFile, WrittenByOneRunReadByTheNext) {
    TempDir dir;
    const std::string path = dir / "Talvo-SI.ini";
    SetEditedState();
    const std::string written = SerializeSettings();
    std::string error;
    ASSERT_TRUE(SaveSettings(path, &error)) << error;
    EXPECT_EQ(ReadBytes(path), written);
    EXPECT_EQ(dir.Names(), std::set<std::string>{"Talvo-SI.ini"});  // no temporary file left

    SetEmptyState();
    EXPECT_EQ(LoadSettings(path, kScreenW, kScreenH), SettingsStatus::Loaded);
    EXPECT_EQ(WinLeft, 120);
    EXPECT_EQ(WinTop, -30);
    EXPECT_EQ(WinWidth, 8000);
    EXPECT_EQ(WinHeight, 6000);
    EXPECT_EQ(RecentCount, 2);
    EXPECT_EQ(RecentFile[1], "/home/技師/現場,1.kvd");
    EXPECT_EQ(RecentFile[2], "/tmp/b.kvd");
    EXPECT_EQ(RebarSpecTable[7].Name, "E7");
    EXPECT_DOUBLE_EQ(RebarSpecTable[7].Area, 7.125);
    EXPECT_EQ(UnitWeightTable[3][4].Name, "重さ34");
    EXPECT_EQ(AllowableStressTable[3][4].SigmaSa, "345");
    EXPECT_EQ(StirrupDefaults.ScFormula, 1);
    EXPECT_EQ(StirrupDefaults.BarIndex, 3);
    EXPECT_EQ(SnowRule.DepthPercent[2], "  90");
    EXPECT_EQ(RebarCountRule.ClearSpacing[5], "      45");
    EXPECT_EQ(SpanCoefficients.SmaxDen[4], 11);
    EXPECT_EQ(PullOutSafetyTable[1][4].Value, "1.4");
    // Every other value as well: the next write gives the same file.
    EXPECT_EQ(SerializeSettings(), written);
}

TEST_F(SettingsFile, MissingOrForeignFileGivesDefaultsAndACentredWindow) {
    TempDir dir;
    const std::string good = DefaultFile();
    const std::string afterFirstLine = good.substr(good.find("\r\n"));
    std::string lowerCase = good;
    lowerCase[0 + 1] = 't';  // "talvo-SI FILE ..."
    const struct {
        const char* name;
        const char* file;  // nullptr: no file at all
        std::string bytes;
        int screenW, screenH;
        SettingsStatus status;
        int left, top, width, height;
    } cases[] = {
        {"no file", nullptr, "", kScreenW, kScreenH, SettingsStatus::Missing, 4800, 3900, 9600,
         6600},
        // (19201 - 9600) / 2 = 4800.5 and (14401 - 6600) / 2 = 3900.5: halves to even.
        {"odd screen", nullptr, "", 19201, 14401, SettingsStatus::Missing, 4800, 3900, 9600, 6600},
        {"screen smaller than the window", nullptr, "", 8000, 6000, SettingsStatus::Missing, -800,
         -300, 9600, 6600},
        // (19200 - 9585) / 2 = 4807.5 gives 4808; (14400 - 5910) / 2 = 4245.
        {"empty file", "f", "", kScreenW, kScreenH, SettingsStatus::Empty, 4808, 4245, 9585, 5910},
        {"signature without a", "f", '"' + kSettingsSignature.substr(0, 72) + '"' + afterFirstLine,
         kScreenW, kScreenH, SettingsStatus::Foreign, 4808, 4245, 9585, 5910},
        {"other case", "f", lowerCase, kScreenW, kScreenH, SettingsStatus::Foreign, 4808, 4245,
         9585, 5910},
        {"another program's file", "f", "[Window]\r\nLeft=10\r\n", 19201, 14401,
         SettingsStatus::Foreign, 4808, 4246, 9585, 5910},
        {"signature without quotes", "f", kSettingsSignature + afterFirstLine, kScreenW, kScreenH,
         SettingsStatus::Loaded, 4800, 3900, 9600, 6600},
        // Only the first mebibyte is looked at; what follows cannot be settings.
        {"longer than any settings file", "f", good + std::string(3 << 20, 'x'), kScreenW, kScreenH,
         SettingsStatus::Loaded, 4800, 3900, 9600, 6600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir / "absent.ini";
        if (c.file != nullptr) {
            path = dir / "f.ini";
            WriteBytes(path, c.bytes);
        }
        SetEditedState();
        RecentFile[0] = "unused";
        EXPECT_EQ(LoadSettings(path, c.screenW, c.screenH), c.status);
        EXPECT_EQ(WinLeft, c.left);
        EXPECT_EQ(WinTop, c.top);
        EXPECT_EQ(WinWidth, c.width);
        EXPECT_EQ(WinHeight, c.height);
        if (c.status == SettingsStatus::Loaded) continue;
        EXPECT_EQ(RecentCount, 0);
        for (const auto& f : RecentFile) EXPECT_EQ(f, "");
        // Every table rebuilt, the shear formula at its start-up value.
        EXPECT_EQ(StirrupDefaults.ScFormula, 0);
        auto want = CrLfLines(DefaultFile());
        want[1] = std::to_string(c.left);
        want[2] = std::to_string(c.top);
        want[3] = std::to_string(c.width);
        want[4] = std::to_string(c.height);
        want[5] = "0";
        for (int k = 6; k < 10; ++k) want[k] = "\"\"";
        EXPECT_EQ(CrLfLines(SerializeSettings()), want);
    }
}

// A file that an editor saved with a UTF-8 byte-order mark before the
// signature is still the program's: its tables are read, whether the bytes
// after the mark are the UTF-8 it announces or code page 932 as before, and
// the next write is the program's own form again, without the mark.
TEST_F(SettingsFile, ByteOrderMarkBeforeTheSignatureKeepsTheTables) {
    SetEditedState();
    const std::string written = SerializeSettings();
    const std::string mark = "\xEF\xBB\xBF";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"UTF-8 after the mark", mark + cp932::ToUtf8(written)},
        {"code page 932 after the mark", mark + written},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir / "Talvo-SI.ini";
        WriteBytes(path, c.bytes);
        SetEmptyState();
        EXPECT_EQ(LoadSettings(path, kScreenW, kScreenH), SettingsStatus::Loaded);
        EXPECT_EQ(WinWidth, 8000);
        EXPECT_EQ(RecentFile[1], "/home/技師/現場,1.kvd");
        EXPECT_EQ(UnitWeightTable[3][4].Name, "重さ34");
        EXPECT_EQ(StandardName[2], "規準2");
        EXPECT_EQ(PullOutSafetyTable[1][4].Name, "安全14");
        ASSERT_TRUE(SaveSettings(path));
        EXPECT_EQ(ReadBytes(path), written);
    }
}

// A file is read in the form it was written in. The program's UTF-8 form
// saved again without its mark (as an editor may) is UTF-8 still: every name
// comes back as it was, with or without a character code page 932 lacks. A
// file of code page 932 reads as ever. A text that is no text of the file's
// form is damage of its part alone, in either form, and named.
TEST_F(SettingsFile, FileIsReadInTheFormItWasWrittenIn) {
    const std::string mark = "\xEF\xBB\xBF";
    // The edited state with a name code page 932 has no form for: written in
    // UTF-8 after the mark.
    auto edited = [] {
        SetEditedState();
        UnitWeightTable[1][2].Name = "𠮷田の土";
    };
    edited();
    const std::string utf8 = SerializeSettings();
    ASSERT_EQ(utf8.rfind(mark, 0), 0u);
    const std::string unmarked = utf8.substr(mark.size());
    SetEditedState();
    const std::string cp932 = SerializeSettings();
    ASSERT_FALSE(cp932::IsUtf8(cp932));
    // One text spoilt by a byte that is no character of either form.
    auto spoil = [](std::string bytes, const std::string& text) {
        const std::size_t at = bytes.find(text);
        EXPECT_NE(at, std::string::npos) << text;
        return bytes.replace(at + text.size() - 1, 1, "\xFF");
    };
    const struct {
        const char* name;
        std::string bytes;
        std::vector<SettingsPart> unread;
        std::string name12;  // UnitWeightTable[1][2].Name read
    } cases[] = {
        {"UTF-8 without the mark", unmarked, {}, "𠮷田の土"},
        {"UTF-8 with the mark", utf8, {}, "𠮷田の土"},
        {"code page 932", cp932, {}, "重さ12"},
        {"UTF-8 without the mark, one text spoilt",
         spoil(unmarked, "規準2"),
         {SettingsPart::AllowableStress},
         "𠮷田の土"},
        {"code page 932, one text spoilt",
         spoil(cp932, cp932::FromUtf8("板3")),
         {SettingsPart::PlateStress},
         "重さ12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetEmptyState();
        std::vector<SettingsPart> unread;
        ASSERT_EQ(LoadSettingsFromBytes(c.bytes, kScreenW, kScreenH, &unread),
                  SettingsStatus::Loaded);
        EXPECT_EQ(unread, c.unread);
        EXPECT_EQ(UnitWeightTable[1][2].Name, c.name12);
        EXPECT_EQ(RecentFile[1], "/home/技師/現場,1.kvd");
        EXPECT_EQ(UnitWeightTable[3][4].Name, "重さ34");
        EXPECT_EQ(PullOutSafetyTable[1][4].Name, "安全14");
        if (c.unread.empty()) {
            // Read whole: the next write is the program's own form of it.
            EXPECT_EQ(SerializeSettings(), c.name12 == "重さ12" ? cp932 : utf8);
        } else if (c.unread[0] == SettingsPart::PlateStress) {
            EXPECT_EQ(PlateStressTable[0].Name, "長期許容応力度");
            EXPECT_EQ(StandardName[1], "規準1");
        } else {
            EXPECT_EQ(StandardName[2], "土木学会");
        }
    }
}

// A line of a code-page-932 file edited by hand with a tool that writes
// UTF-8 (a name typed in it) reads as the name typed, without a word, and
// the next write gives the whole file in code page 932 again. A name in code
// page 932 whose bytes happen to be well-formed UTF-8 as well stays what it
// is: half-width katakana alone that read as Latin letters with marks ("ﾂｰ"
// as "°"), and kanji whose bytes read as a kanji and a Greek letter ("菫石土"
// as "俐Γy").
TEST_F(SettingsFile, LineTypedInUtf8IntoACodePage932FileReadsAsTyped) {
    const struct {
        std::string name;  // as typed
        bool typedInUtf8;  // else in code page 932
    } cases[] = {{"試験土", true}, {"ﾃｽ", false}, {"ﾂｰ", false}, {"菫石土", false}};
    SetEditedState();
    std::vector<std::string> lines = CrLfLines(SerializeSettings());
    // Group 1 of the unit weights, rows 0 to 3: file lines 28 to 31.
    ASSERT_EQ(lines[27], cp932::FromUtf8("\"重さ10\",\"0.5\""));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string line = "\"" + cases[i].name + "\",\"" + std::to_string(i) + ".5\"";
        lines[27 + i] = cases[i].typedInUtf8 ? line : cp932::FromUtf8(line);
        // Each code-page-932 name is well-formed UTF-8 too: the rule has to
        // tell them.
        ASSERT_TRUE(cp932::IsUtf8(lines[27 + i])) << cases[i].name;
    }
    SetEmptyState();
    std::vector<SettingsPart> unread;
    ASSERT_EQ(LoadSettingsFromBytes(JoinCrLf(lines), kScreenW, kScreenH, &unread),
              SettingsStatus::Loaded);
    EXPECT_TRUE(unread.empty());
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(UnitWeightTable[1][i].Name, cases[i].name);
    EXPECT_EQ(UnitWeightTable[1][4].Name, "重さ14");
    lines[27] = cp932::FromUtf8(lines[27]);
    EXPECT_TRUE(SerializeSettings() == JoinCrLf(lines)) << "not written back in code page 932";
}

// A settings file that stands there but that its user may not read (no
// permissions at all, or write only) is not taken for a missing one: the
// defaults for the run, the reason, and the file marked as not to be
// written at exit.
TEST_F(SettingsFile, FileThatCannotBeReadIsToldFromAMissingOne) {
    for (const unsigned mode : {0000u, 0200u}) {
        SCOPED_TRACE(mode);
        TempDir dir;
        const std::string path = dir / "Talvo-SI.ini";
        SetEditedState();
        WriteBytes(path, SerializeSettings());
        ::chmod(path.c_str(), mode);
        ::chmod(dir.path().c_str(), 0755);
        const auto got = test::AsPlainUser(dir.path(), [&] {
            SetEditedState();
            std::string reason;
            const SettingsStatus status = LoadSettings(path, kScreenW, kScreenH, nullptr, &reason);
            return std::to_string(static_cast<int>(status)) + "|" + reason + "|" +
                   std::to_string(SettingsLeftAsIs(path)) + "|" + std::to_string(WinWidth) + "|" +
                   RebarSpecTable[0].Name + "|" + std::to_string(RecentCount);
        });
        if (!got) GTEST_SKIP() << "no other user to run as";
        EXPECT_EQ(*got, std::to_string(static_cast<int>(SettingsStatus::Unreadable)) +
                            "|アクセスが拒否されました。|1|9600|D10|0");
    }
    // A missing file is none of this.
    TempDir dir;
    EXPECT_EQ(LoadSettings(dir / "Talvo-SI.ini", kScreenW, kScreenH), SettingsStatus::Missing);
    EXPECT_FALSE(SettingsLeftAsIs(dir / "Talvo-SI.ini"));
}

// Whether the exit could write the settings file, as its user's permissions
// tell: the file itself, and the folder where its replacement is made.
TEST_F(SettingsFile, WriteRefusalFollowsTheFileAndItsFolder) {
    const struct {
        unsigned fileMode, folderMode;
        const char* refusal;
    } cases[] = {
        {0644, 0755, ""},
        {0400, 0755, "アクセスが拒否されました。"},
        {0644, 0555, "アクセスが拒否されました。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fileMode) + " in " + std::to_string(c.folderMode));
        TempDir dir;
        const std::string folder = dir / "settings";
        fs::create_directory(folder);
        const std::string path = folder + "/Talvo-SI.ini";
        WriteBytes(path, DefaultFile());
        ::chmod(dir.path().c_str(), 0755);
        ::chmod(path.c_str(), c.fileMode);
        ::chmod(folder.c_str(), c.folderMode);
        const auto got = test::AsPlainUser(dir.path(), [&] { return SettingsWriteRefusal(path); });
        ::chmod(folder.c_str(), 0755);
        if (!got) GTEST_SKIP() << "no other user to run as";
        EXPECT_EQ(*got, c.refusal);
    }
}

// What stands in the settings file's place and is no file that could be
// read or written is told apart from a missing file: the defaults for the
// run, why, and the exit leaves it as it is. A link that leads nowhere into
// a folder that is there is where the exit will make the file: a missing
// file, nothing to tell.
TEST_F(SettingsFile, WhatStandsInTheFilesPlaceIsToldFromAMissingFile) {
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        SettingsStatus status;
        std::string reason;  // "<dir>" stands for the folder of the test
    } cases[] = {
        {"a folder", [](const std::string& p) { fs::create_directory(p); },
         SettingsStatus::Unreadable, "同じ名前のフォルダーがあります。"},
        {"a pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         SettingsStatus::Unreadable, "通常のファイルではありません。"},
        {"a link to a device", [](const std::string& p) { fs::create_symlink("/dev/null", p); },
         SettingsStatus::Unreadable, "通常のファイルではありません。"},
        {"links in a circle",
         [](const std::string& p) {
             fs::create_symlink(p + ".other", p);
             fs::create_symlink(p, p + ".other");
         },
         SettingsStatus::Unreadable, "シンボリックリンクが多すぎるか、循環しています。"},
        {"a link into a folder that is not there",
         [](const std::string& p) { fs::create_symlink("gone/Talvo-SI.ini", p); },
         SettingsStatus::Unreadable, "リンク先 <dir>/gone/Talvo-SI.ini のフォルダーがありません。"},
        {"a link through a second link into a folder that is not there",
         [](const std::string& p) {
             fs::create_symlink(p + ".next", p);
             fs::create_symlink("gone/deeper/Talvo-SI.ini", p + ".next");
         },
         SettingsStatus::Unreadable,
         "リンク先 <dir>/gone/deeper/Talvo-SI.ini のフォルダーがありません。"},
        {"a link into a folder that is there",
         [](const std::string& p) { fs::create_symlink("Talvo-SI-target.ini", p); },
         SettingsStatus::Missing, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir / "Talvo-SI.ini";
        c.make(path);
        std::string reason = c.reason;
        if (const std::size_t at = reason.find("<dir>"); at != std::string::npos)
            reason.replace(at, 5, dir.path());
        SetEditedState();
        std::string got = "unset";
        EXPECT_EQ(LoadSettings(path, kScreenW, kScreenH, nullptr, &got), c.status);
        EXPECT_EQ(got, reason);
        EXPECT_EQ(SettingsLeftAsIs(path), c.status == SettingsStatus::Unreadable);
        EXPECT_EQ(WinWidth, 9600);
        EXPECT_EQ(RebarSpecTable[0].Name, "D10");
        EXPECT_EQ(RecentCount, 0);
    }
}

// A link that leads nowhere, in the settings file's place, says where the
// engineer wants the file: the save makes it there (through a second link
// as well) and the link stays a link. A link whose target's folder is not
// there fails with its reason and stays as it was.
TEST_F(SettingsFile, LinkThatLeadsNowhereIsWrittenAtItsTarget) {
    TempDir dir;
    fs::create_directory(dir / "real");
    SetEditedState();
    const std::string bytes = SerializeSettings();
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link, what it points at
        std::string made;                                        // "" : the save fails
    } cases[] = {
        {"to a file in another folder", {{"a.ini", "real/a-target.ini"}}, "real/a-target.ini"},
        {"absolute", {{"b.ini", dir / "real/b-target.ini"}}, "real/b-target.ini"},
        {"through a second link",
         {{"c.ini", "c-next.ini"}, {"c-next.ini", "real/c-target.ini"}},
         "real/c-target.ini"},
        {"into a folder that is not there", {{"d.ini", "gone/d-target.ini"}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [link, to] : c.links) fs::create_symlink(to, dir / link);
        const std::string path = dir / c.links[0].first;
        std::string error;
        const bool saved = SaveSettings(path, &error);
        EXPECT_EQ(saved, !c.made.empty()) << error;
        for (const auto& [link, to] : c.links) {
            EXPECT_TRUE(fs::is_symlink(dir / link));
            EXPECT_EQ(fs::read_symlink(dir / link), to);
        }
        if (saved) {
            EXPECT_EQ(ReadBytes(dir / c.made), bytes);
            EXPECT_EQ(ReadBytes(path), bytes);
            SetEmptyState();
            EXPECT_EQ(LoadSettings(path, kScreenW, kScreenH), SettingsStatus::Loaded);
            EXPECT_EQ(SerializeSettings(), bytes);
        } else {
            EXPECT_EQ(error, path +
                                 " に設定を保存できません。\n一時ファイルを作成できません: "
                                 "ファイルまたはフォルダーが見つかりません。");
        }
    }
}

// The parts of the file, by their first and last line.
enum Part {
    Window,
    Recent,
    Bars,
    UnitWeights,
    Stresses,
    Stirrups,
    Snow,
    RebarCount,
    Spans,
    Plate,
    Steel,
    PullOut,
    kPartCount
};
constexpr int kFirst[kPartCount] = {2, 6, 11, 23, 43, 67, 74, 79, 109, 129, 134, 139};
constexpr int kLast[kPartCount] = {5, 10, 22, 42, 66, 73, 78, 108, 128, 133, 138, 148};
const char* const kPartName[kPartCount] = {"window",     "recent list", "bars",  "unit weights",
                                           "stresses",   "stirrups",    "snow",  "rebar count",
                                           "span coefs", "plate",       "steel", "pull-out"};

struct Edit {
    enum Kind { Replace, Erase, InsertAfter, EndAfter } kind;
    int line;
    std::string text;
};

// A file damaged by `edits`, and the parts that are rebuilt from their
// defaults on reading it.
struct DamageCase {
    const char* name;
    std::vector<Edit> edits;
    std::set<Part> broken;
};

const std::vector<DamageCase>& DamagedFileCases() {
    static const std::vector<DamageCase> cases = {
        {"file ends after line 10",
         {{Edit::EndAfter, 10, ""}},
         {Bars, UnitWeights, Stresses, Stirrups, Snow, RebarCount, Spans, Plate, Steel, PullOut}},
        {"file ends after line 30",
         {{Edit::EndAfter, 30, ""}},
         {UnitWeights, Stresses, Stirrups, Snow, RebarCount, Spans, Plate, Steel, PullOut}},
        {"file ends inside the last line", {{Edit::Replace, 148, "\"安全14\",\"1"}}, {PullOut}},
        {"zero denominator", {{Edit::Replace, 110, "0"}}, {Spans}},
        {"numerator 100", {{Edit::Replace, 127, "100"}}, {Spans}},
        {"fractional coefficient", {{Edit::Replace, 109, "1.5"}}, {Spans}},
        {"negative bar area", {{Edit::Replace, 11, "\"E0\",.5,10.25,-.125,3.5"}}, {Bars}},
        {"bar perimeter 0", {{Edit::Replace, 22, "\"E11\",11.5,21.25,11.125,0"}}, {Bars}},
        {"word for a unit mass", {{Edit::Replace, 12, "\"E1\",abc,11.25,1.125,4.5"}}, {Bars}},
        {"number with trailing letters",
         {{Edit::Replace, 12, "\"E1\",1.5kg,11.25,1.125,4.5"}},
         {Bars}},
        {"bar line missing an item", {{Edit::Replace, 13, "\"E2\",2.5,12.25,2.125"}}, {Bars}},
        {"word for the window width", {{Edit::Replace, 4, "wide"}}, {Window}},
        {"window height 0", {{Edit::Replace, 5, "0"}}, {Window}},
        {"window beyond 16 bits", {{Edit::Replace, 2, "40000"}}, {Window}},
        {"word for the recent count", {{Edit::Replace, 6, "two"}}, {Recent}},
        {"recent path without quotes", {{Edit::Replace, 7, "/home/a.kvd"}}, {Recent}},
        {"quoted text for a spacing", {{Edit::Replace, 67, "\"120\""}}, {Stirrups}},
        {"minimum above maximum", {{Edit::Replace, 67, "300"}}, {Stirrups}},
        {"stirrup bar index 12", {{Edit::Replace, 73, "12"}}, {Stirrups}},
        {"rounding unit 101", {{Edit::Replace, 69, "101"}}, {Stirrups}},
        {"half-depth flag 2", {{Edit::Replace, 71, "2"}}, {Stirrups}},
        {"any shear formula value", {{Edit::Replace, 72, "7"}}, {}},
        {"word for a gradient limit", {{Edit::Replace, 74, "\"steep\""}}, {Snow}},
        {"empty percentage", {{Edit::Replace, 76, "\"\""}}, {Snow}},
        {"percentage 101", {{Edit::Replace, 78, "\"101\""}}, {Snow}},
        {"width class bound 100", {{Edit::Replace, 83, "\"100\""}}, {RebarCount}},
        {"word for a cover", {{Edit::Replace, 82, "\"thick\""}}, {RebarCount}},
        {"unclosed quote in a catalogue", {{Edit::Replace, 129, "\"板0,\"10\""}}, {Plate}},
        {"text after a closing quote", {{Edit::Replace, 134, "\"SS0\"x,\"90\",\"190\""}}, {Steel}},
        {"extra item", {{Edit::Replace, 23, "\"重さ0\",\"0.5\",\"1\""}}, {UnitWeights}},
        {"empty line for a stress row", {{Edit::Replace, 45, ""}}, {Stresses}},
        {"missing bar line", {{Edit::Erase, 15, ""}}, {Bars}},
        {"missing unit-weight line", {{Edit::Erase, 30, ""}}, {UnitWeights}},
        {"missing stress line", {{Edit::Erase, 50, ""}}, {Stresses}},
        {"missing coefficient line", {{Edit::Erase, 120, ""}}, {Spans}},
        {"missing plate line", {{Edit::Erase, 131, ""}}, {Plate}},
        // Snow and count conditions are one run of one-text lines: a lost line
        // there cannot be placed, so both are rebuilt.
        {"missing count-condition line", {{Edit::Erase, 90, ""}}, {Snow, RebarCount}},
        {"missing window line", {{Edit::Erase, 3, ""}}, {Window, Recent}},
        {"extra unit-weight line", {{Edit::InsertAfter, 25, "\"x\",\"1\""}}, {UnitWeights}},
        {"two tables damaged",
         {{Edit::Replace, 12, "\"E1\",0,11.25,1.125,4.5"}, {Edit::Erase, 131, ""}},
         {Bars, Plate}},
        {"lines added after the last", {{Edit::InsertAfter, 148, "1"}}, {}},
    };
    return cases;
}

// The parts of a set as the reader names them, in file order; the window's
// rectangle it names to nobody.
std::vector<SettingsPart> PartsOf(const std::set<Part>& parts) {
    std::vector<SettingsPart> out;
    for (const Part p : parts)
        if (p != Window) out.push_back(static_cast<SettingsPart>(p - 1));
    return out;
}

// The lines of a file after the edits of a case; its lines are numbered from 1.
std::vector<std::string> Damaged(std::vector<std::string> lines, const std::vector<Edit>& edits) {
    // Edits are applied from the end so that the line numbers hold.
    for (auto it = edits.rbegin(); it != edits.rend(); ++it) {
        const auto at = lines.begin() + (it->line - 1);
        switch (it->kind) {
            case Edit::Replace:
                *at = it->text;
                break;
            case Edit::Erase:
                lines.erase(at);
                break;
            case Edit::InsertAfter:
                lines.insert(at + 1, it->text);
                break;
            case Edit::EndAfter:
                lines.erase(at + 1, lines.end());
                break;
        }
    }
    return lines;
}

TEST_F(SettingsFile, DamagedTableGetsItsDefaultsAndNoOtherDoes) {
    SetEditedState();
    const std::vector<std::string> edited = CrLfLines(SerializeSettings());
    const std::vector<std::string> defaults = RebuiltLines();
    for (const auto& c : DamagedFileCases()) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> lines = Damaged(edited, c.edits);
        SetEmptyState();
        StirrupDefaults.ScFormula = 1;
        std::vector<SettingsPart> unread;
        EXPECT_EQ(LoadSettingsFromBytes(JoinCrLf(lines), kScreenW, kScreenH, &unread),
                  SettingsStatus::Loaded);
        // The parts rebuilt are the parts named, in file order.
        EXPECT_EQ(unread, PartsOf(c.broken));
        const std::vector<std::string> out = CrLfLines(SerializeSettings());
        ASSERT_EQ(out.size(), 148u);
        // A line replaced in a part that is read is read as it now stands.
        std::vector<std::string> read = edited;
        for (const auto& e : c.edits)
            if (e.kind == Edit::Replace) read[e.line - 1] = e.text;
        for (int p = 0; p < kPartCount; ++p) {
            const bool broken = c.broken.count(static_cast<Part>(p)) != 0;
            const auto& want = broken ? defaults : read;
            for (int l = kFirst[p]; l <= kLast[p]; ++l)
                EXPECT_EQ(out[l - 1], want[l - 1])
                    << kPartName[p] << (broken ? " rebuilt" : " read") << ", line " << l;
        }
    }
}

// The lines after the signature line of a file's bytes, split as the reader
// splits them: after a UTF-8 byte-order mark, at CR LF, a lone LF or a lone CR.
std::vector<std::string> BodyLines(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        lines.emplace_back(bytes.substr(start, end - start));
        start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
}

// The reader works its line-up out only over the band of line pairs that a
// least-cost path can take. Held here against every pair worked out: the same
// file lines must be read as the same layout lines, over every damaged file
// of the tests above, the fuzz seeds and the file of the layout, and over
// runs of lines lost, doubled or spoilt at every place of the layout.
TEST_F(SettingsFile, BandOfLinePairsReadsWhatTheFullTableReads) {
    struct Body {
        std::string name;
        std::vector<std::string> shapes;
    };
    auto shapesOf = [](const std::vector<std::string>& lines) {
        std::vector<std::string> shapes;
        for (const auto& l : lines) shapes.push_back(settings_detail::LineShape(l));
        return shapes;
    };
    std::vector<Body> bodies;

    // The damaged files of the tests above, on a file of edited tables.
    SetEditedState();
    const std::vector<std::string> edited = CrLfLines(SerializeSettings());
    for (const auto& c : DamagedFileCases()) {
        std::vector<std::string> lines = Damaged(edited, c.edits);
        lines.erase(lines.begin());
        bodies.push_back({c.name, shapesOf(lines)});
    }
    // The fuzz seeds and the file of the layout.
    const fs::path data(TALVO_TEST_DATA);
    std::vector<fs::path> files{data / "settings" / "default.ini"};
    for (const auto& e : fs::directory_iterator(data / ".." / "fuzz" / "seeds" / "settings"))
        files.push_back(e.path());
    ASSERT_GE(files.size(), 2u);
    for (const auto& f : files)
        bodies.push_back({f.filename().string(), shapesOf(BodyLines(ReadBytes(f.string())))});

    // A run of `length` layout lines from `at` lost, doubled, or each turned
    // into a line the layout does not know: short runs at every place, where
    // a path lies closest to the edge of the band, longer ones every few
    // lines.
    const std::vector<std::string>& layout = settings_detail::LayoutShapes();
    const int n = static_cast<int>(layout.size());
    auto run = [&](int at, int length) {
        return std::vector<std::string>(layout.begin() + at, layout.begin() + at + length);
    };
    for (int length : {1, 2, 3, 7, 30, 80}) {
        for (int at = 0; at + length <= n; at += length <= 2 ? 1 : 5) {
            const std::string where =
                " " + std::to_string(length) + " from layout line " + std::to_string(at);
            std::vector<std::string> lost = layout, doubled = layout, spoilt = layout;
            lost.erase(lost.begin() + at, lost.begin() + at + length);
            const auto copy = run(at, length);
            doubled.insert(doubled.begin() + at, copy.begin(), copy.end());
            std::fill(spoilt.begin() + at, spoilt.begin() + at + length, "QX");
            bodies.push_back({"lost" + where, lost});
            bodies.push_back({"doubled" + where, doubled});
            bodies.push_back({"spoilt" + where, spoilt});
        }
    }
    // A file written three times over, its first line spoilt, and one of
    // bare numbers as long as a file may be: more added lines than the layout
    // has.
    std::vector<std::string> thrice = layout;
    for (int k = 0; k < 2; ++k) thrice.insert(thrice.end(), layout.begin(), layout.end());
    thrice[0] = "QX";
    bodies.push_back({"written three times", thrice});
    bodies.push_back({"600 numbers", std::vector<std::string>(600, "B")});
    // Random damage in one to four places.
    std::mt19937 rng(20261211);
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> shapes = layout;
        std::string name = "round " + std::to_string(round) + ":";
        for (int k = 0, edits = 1 + static_cast<int>(rng() % 4); k < edits; ++k) {
            const int length = 1 + static_cast<int>(rng() % (rng() % 2 ? 3 : 40));
            const int at = static_cast<int>(rng() % (shapes.size() + 1));
            const int end = std::min(at + length, static_cast<int>(shapes.size()));
            switch (rng() % 3) {
                case 0:
                    shapes.erase(shapes.begin() + at, shapes.begin() + end);
                    name += " lost";
                    break;
                case 1:
                    shapes.insert(shapes.begin() + at, static_cast<std::size_t>(length),
                                  std::string(rng() % 2 ? "B" : "QX"));
                    name += " added";
                    break;
                default:
                    std::fill(shapes.begin() + at, shapes.begin() + end, "QQ");
                    name += " spoilt";
                    break;
            }
            name += " " + std::to_string(length) + "@" + std::to_string(at);
        }
        bodies.push_back({name, shapes});
    }

    int differing = 0;
    for (const auto& b : bodies) {
        const std::vector<std::string_view> shapes(b.shapes.begin(), b.shapes.end());
        const auto band = settings_detail::LineUpShapes(shapes);
        const auto full = FullTableLineUp(shapes);
        if (band == full) continue;
        const auto i = std::mismatch(band.begin(), band.end(), full.begin()).first - band.begin();
        auto from = [](int j) {
            return j < 0 ? std::string("nothing") : "file line " + std::to_string(j + 2);
        };
        ADD_FAILURE() << b.name << ": layout line " << i + 2 << " is read from " << from(band[i])
                      << " and not from " << from(full[i]);
        if (++differing == 5) return;
    }
}

// A line far longer than any line of the layout (a bar name of 10 MB) is
// damage of its own line: its table is named and rebuilt, and every part
// after it is read, however far past the first MiB it lies. A file that is
// also cut short loses the parts it no longer holds whole, and no other.
TEST_F(SettingsFile, LongLineDamagesItsOwnTableAloneWhateverTheFileLength) {
    SetEditedState();
    const std::vector<std::string> edited = CrLfLines(SerializeSettings());
    const std::vector<std::string> defaults = RebuiltLines();
    const std::string tenMegabytes(10u << 20, 'x');
    const DamageCase cases[] = {
        {"bar name of 10 MB",
         {{Edit::Replace, 11, "\"" + tenMegabytes + "\",.5,10.25,.125,3.5"}},
         {Bars}},
        {"unit-weight line of 65 KiB",
         {{Edit::Replace, 23, "\"" + std::string(65u << 10, 'y') + "\",\"0.5\""}},
         {UnitWeights}},
        {"signature line of 10 MB",
         {{Edit::Replace, 1, edited[0] + ",\"" + tenMegabytes + "\""}},
         {}},
        {"10 MB without a line break in the stresses, file cut inside the stirrups",
         {{Edit::Replace, 44, tenMegabytes}, {Edit::EndAfter, 70, ""}},
         {Stresses, Stirrups, Snow, RebarCount, Spans, Plate, Steel, PullOut}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir / "Talvo-SI.ini";
        WriteBytes(path, JoinCrLf(Damaged(edited, c.edits)));
        SetEmptyState();
        StirrupDefaults.ScFormula = 1;
        std::vector<SettingsPart> unread;
        EXPECT_EQ(LoadSettings(path, kScreenW, kScreenH, &unread), SettingsStatus::Loaded);
        EXPECT_EQ(unread, PartsOf(c.broken));
        const std::vector<std::string> out = CrLfLines(SerializeSettings());
        ASSERT_EQ(out.size(), 148u);
        // A line replaced in a part that is read is read as it now stands.
        std::vector<std::string> read = edited;
        for (const auto& e : c.edits)
            if (e.kind == Edit::Replace) read[e.line - 1] = e.text;
        for (int p = 0; p < kPartCount; ++p) {
            const bool broken = c.broken.count(static_cast<Part>(p)) != 0;
            const auto& want = broken ? defaults : read;
            for (int l = kFirst[p]; l <= kLast[p]; ++l)
                EXPECT_EQ(out[l - 1], want[l - 1])
                    << kPartName[p] << (broken ? " rebuilt" : " read") << ", line " << l;
        }
    }
}

// A foreign first line may be the engineer's file with its first line
// damaged: a file that holds anything names every part as not read; one that
// holds nothing, like a missing one, names none.
TEST_F(SettingsFile, ForeignFileThatHoldsSomethingNamesEveryPart) {
    std::vector<SettingsPart> unread;
    SetEditedState();
    std::string bytes = SerializeSettings();
    bytes[5] = '?';
    EXPECT_EQ(LoadSettingsFromBytes(bytes, kScreenW, kScreenH, &unread), SettingsStatus::Foreign);
    EXPECT_EQ(unread.size(), static_cast<std::size_t>(kPartCount - 1));
    EXPECT_EQ(unread.front(), SettingsPart::RecentFiles);
    EXPECT_EQ(unread.back(), SettingsPart::PullOutSafety);
    EXPECT_EQ(LoadSettingsFromBytes("\r\n", kScreenW, kScreenH, &unread), SettingsStatus::Empty);
    EXPECT_TRUE(unread.empty());
    TempDir dir;
    EXPECT_EQ(LoadSettings(dir / "Talvo-SI.ini", kScreenW, kScreenH, &unread),
              SettingsStatus::Missing);
    EXPECT_TRUE(unread.empty());
}

// A file that holds nothing, no byte but blanks and line ends after the
// byte-order mark, is told apart from another program's: it names no part,
// and it gets the defaults and the window of a foreign file. One byte more
// of anything makes it foreign, every part named.
TEST_F(SettingsFile, AFileThatHoldsNothingIsToldApart) {
    const std::string mark = "\xEF\xBB\xBF";
    const struct {
        const char* name;
        std::string bytes;
        SettingsStatus status;
    } cases[] = {
        {"0 bytes", "", SettingsStatus::Empty},
        {"line ends", "\r\n\r\n\n\r", SettingsStatus::Empty},
        {"blanks", "  \t \r\n ", SettingsStatus::Empty},
        {"the mark", mark, SettingsStatus::Empty},
        {"the mark and line ends", mark + "\r\n\r\n", SettingsStatus::Empty},
        {"a letter among line ends", "\r\n\r\nx\r\n", SettingsStatus::Foreign},
        {"the mark twice", mark + mark, SettingsStatus::Foreign},
        {"zero bytes of a file a crash left", std::string(3, '\0'), SettingsStatus::Foreign},
    };
    const std::size_t every = static_cast<std::size_t>(kPartCount - 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetEditedState();
        std::vector<SettingsPart> unread;
        EXPECT_EQ(LoadSettingsFromBytes(c.bytes, kScreenW, kScreenH, &unread), c.status);
        EXPECT_EQ(unread.size(), c.status == SettingsStatus::Empty ? 0u : every);
        EXPECT_EQ(WinWidth, 9585);
        EXPECT_EQ(WinHeight, 5910);
        EXPECT_EQ(StirrupDefaults.ScFormula, 0);
    }
}

// A start's wait for the turn to copy, as the program's box waits, without
// the box: asks every 10 ms until the turn comes or the time is out.
bool WaitForTurn(const std::function<bool()>& turnCame, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!turnCame()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The names of the copies of `dir`'s "Talvo-SI.ini" that stand under a
// copy's name (hidden temporary files left out).
std::vector<std::string> CopiesIn(const TempDir& dir) {
    std::vector<std::string> copies;
    for (const std::string& name : dir.Names())
        if (name.rfind("Talvo-SI.ini.", 0) == 0 && name.size() > 4 &&
            name.compare(name.size() - 4, 4, ".bak") == 0)
            copies.push_back(dir / name);
    return copies;
}

// The damaged file is kept byte for byte beside itself, under a name of its
// own, once for one content: a later start on the same bytes names the
// copy that stands, a file damaged otherwise gets a copy of its own, which
// never takes an earlier copy's place.
TEST_F(SettingsFile, DamagedFileIsKeptOnceForOneContent) {
    TempDir dir;
    const std::string path = dir / "Talvo-SI.ini";
    const std::string bytes = "\"damaged\"\r\n" + std::string(3u << 20, 'z');
    WriteBytes(path, bytes);
    const DamagedCopy first = KeepDamagedSettings(path, WaitForTurn);
    ASSERT_FALSE(first.path.empty()) << first.error;
    EXPECT_FALSE(first.earlier);
    EXPECT_EQ(first.path.rfind(path + ".", 0), 0u) << first.path;
    EXPECT_EQ(first.path.substr(first.path.size() - 4), ".bak");
    EXPECT_EQ(ReadBytes(first.path), bytes);

    // The same bytes again: the copy that stands.
    const DamagedCopy again = KeepDamagedSettings(path, WaitForTurn);
    EXPECT_EQ(again.path, first.path);
    EXPECT_TRUE(again.earlier);
    EXPECT_EQ(dir.Names().size(), 2u);

    // Other bytes of the same length, then other bytes altogether: a copy
    // each, and the first stays as it was.
    std::string other = bytes;
    other.back() = 'y';
    std::vector<std::string> made;
    for (const std::string& damaged : {other, std::string("\"cut")}) {
        WriteBytes(path, damaged);
        const DamagedCopy copy = KeepDamagedSettings(path, WaitForTurn);
        ASSERT_FALSE(copy.path.empty()) << copy.error;
        EXPECT_FALSE(copy.earlier);
        EXPECT_EQ(ReadBytes(copy.path), damaged);
        made.push_back(copy.path);
    }
    EXPECT_NE(made[0], first.path);
    EXPECT_NE(made[1], made[0]);
    EXPECT_EQ(ReadBytes(first.path), bytes);
    EXPECT_EQ(CopiesIn(dir).size(), 3u);
    EXPECT_EQ(dir.Names().size(), 4u);

    // A folder where nothing can be made: no copy, and why.
    const DamagedCopy none = KeepDamagedSettings(dir / "no-such-folder/Talvo-SI.ini", WaitForTurn);
    EXPECT_EQ(none.path, "");
    EXPECT_EQ(none.error, "ファイルまたはフォルダーが見つかりません。");
}

// A start killed while it copies a large damaged file leaves no copy cut
// short under a copy's name: the copy takes its name only when it is whole.
// The kills fall at many moments of the copy, and once at the last moment
// before the name is given.
TEST_F(SettingsFile, CopyKilledHalfWayLeavesNoCutCopy) {
    TempDir dir;
    const std::string path = dir / "Talvo-SI.ini";
    std::string bytes = "\"damaged\"\r\n";
    for (int i = 0; bytes.size() < (48u << 20); ++i) bytes += std::to_string(i) + "\r\n";
    WriteBytes(path, bytes);

    int cut = 0;  // rounds whose kill left something unfinished behind
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE(round);
        const bool atRename = round == 0;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (atRename) {
                testhooks::SetReplaceHook([](testhooks::ReplaceMoment moment, const std::string&) {
                    if (moment == testhooks::ReplaceMoment::BeforeRename) ::raise(SIGKILL);
                });
            }
            KeepDamagedSettings(path, WaitForTurn);
            ::_exit(0);
        }
        if (!atRename) {
            const struct timespec pause { 0, (round % 8) * 15 * 1000 * 1000 + 2 * 1000 * 1000 };
            ::nanosleep(&pause, nullptr);
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status)) ++cut;
        // Whatever stands under a copy's name is the whole file.
        for (const std::string& copy : CopiesIn(dir))
            ASSERT_EQ(ReadBytes(copy).size(), bytes.size()) << copy;
        for (const std::string& copy : CopiesIn(dir)) fs::remove(copy);
    }
    EXPECT_GE(cut, 1);
    // The next start removes what the killed ones left, whatever the file
    // holds now, and a copy then stands whole.
    RemoveLeftoverSettingsCopies(path);
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"Talvo-SI.ini"}));
    const DamagedCopy copy = KeepDamagedSettings(path, WaitForTurn);
    ASSERT_FALSE(copy.path.empty()) << copy.error;
    EXPECT_EQ(ReadBytes(copy.path), bytes);
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"Talvo-SI.ini", fs::path(copy.path).filename()}));
}

// Two starts on a damaged file in the same second, one after the other or
// the second while the first copies: one copy per content, each start
// naming the copy that holds what it found, none written over another.
TEST_F(SettingsFile, TwoStartsInOneSecondKeepOneCopyPerContent) {
    const std::string first = "\"first damage\"\r\n";
    const std::string second = "\"other damage\"\r\n";
    for (const bool meanwhile : {false, true}) {
        for (const bool same : {true, false}) {
            SCOPED_TRACE(std::string(meanwhile ? "while the first copies" : "one after the other") +
                         (same ? ", same bytes" : ", other bytes"));
            TempDir dir;
            const std::string path = dir / "Talvo-SI.ini";
            const std::string later = same ? first : second;
            WriteBytes(path, first);
            // Another start is another process: the program's saves take
            // a temporary of their own process for one that is not in use.
            DamagedCopy other;
            auto secondStart = [&] {
                int fds[2];
                ASSERT_EQ(::pipe(fds), 0);
                const pid_t child = ::fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    WriteBytes(path, later);
                    const DamagedCopy kept = KeepDamagedSettings(path, WaitForTurn);
                    const std::string said = (kept.earlier ? "1" : "0") + kept.path;
                    if (::write(fds[1], said.data(), said.size()) < 0) ::_exit(1);
                    ::_exit(0);
                }
                ::close(fds[1]);
                std::string said;
                char buf[4096];
                for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) said.append(buf, n);
                ::close(fds[0]);
                ::waitpid(child, nullptr, 0);
                ASSERT_FALSE(said.empty());
                other.earlier = said[0] == '1';
                other.path = said.substr(1);
            };
            // The second start begins within the first one's copy, after its
            // name was chosen and before it is taken, and has time to look
            // for a copy before the first one goes on.
            bool ran = false;
            std::thread second;
            testhooks::SetReplaceHook([&](testhooks::ReplaceMoment moment, const std::string&) {
                if (!meanwhile || ran || moment != testhooks::ReplaceMoment::BeforeRename) return;
                ran = true;
                second = std::thread(secondStart);
                const struct timespec pause { 0, 300 * 1000 * 1000 };
                ::nanosleep(&pause, nullptr);
            });
            const DamagedCopy one = KeepDamagedSettings(path, WaitForTurn);
            testhooks::SetReplaceHook(nullptr);
            if (second.joinable()) second.join();
            if (!meanwhile) secondStart();
            ASSERT_FALSE(one.path.empty()) << one.error;
            ASSERT_FALSE(other.path.empty()) << other.error;
            EXPECT_EQ(ReadBytes(one.path), first);
            EXPECT_EQ(ReadBytes(other.path), later);
            EXPECT_EQ(CopiesIn(dir).size(), same ? 1u : 2u);
            EXPECT_EQ(one.path == other.path, same);
            EXPECT_EQ(one.earlier || other.earlier, same);
        }
    }
}

// Two starts a second apart on one large damaged file, the second looking
// while the first still writes its copy: one copy, which both starts name.
TEST_F(SettingsFile, AStartWhileAnotherCopiesTheSameFileKeepsNoSecondCopy) {
    TempDir dir;
    const std::string path = dir / "Talvo-SI.ini";
    std::string bytes = "\"damaged\"\r\n";
    for (int i = 0; bytes.size() < (8u << 20); ++i) bytes += std::to_string(i) + "\r\n";
    WriteBytes(path, bytes);
    // A start in a process of its own: what it kept comes back through a pipe
    // as the path after "1" for a copy it found, "0" for one it made.
    struct Start {
        pid_t pid = -1;
        int said = -1;
    };
    auto start = [&path](const std::function<void()>& before) {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        Start s;
        s.pid = ::fork();
        if (s.pid == 0) {
            ::close(fds[0]);
            before();
            const DamagedCopy kept = KeepDamagedSettings(path, WaitForTurn);
            const std::string said = (kept.earlier ? "1" : "0") + kept.path;
            if (::write(fds[1], said.data(), said.size()) < 0) ::_exit(1);
            ::_exit(0);
        }
        ::close(fds[1]);
        s.said = fds[0];
        return s;
    };
    auto result = [](const Start& s) {
        std::string said;
        char buf[4096];
        for (ssize_t n; (n = ::read(s.said, buf, sizeof buf)) > 0;) said.append(buf, n);
        ::close(s.said);
        ::waitpid(s.pid, nullptr, 0);
        return said;
    };
    // The first start stops once its copy is written, before the copy takes
    // its name, until it is let go on.
    int copying[2], goOn[2];
    ASSERT_EQ(::pipe(copying), 0);
    ASSERT_EQ(::pipe(goOn), 0);
    const Start first = start([&] {
        testhooks::SetReplaceHook([&](testhooks::ReplaceMoment moment, const std::string&) {
            if (moment != testhooks::ReplaceMoment::BeforeRename) return;
            char c = 'c';
            if (::write(copying[1], &c, 1) != 1 || ::read(goOn[0], &c, 1) != 1) ::_exit(2);
        });
    });
    char c = 0;
    ASSERT_EQ(::read(copying[0], &c, 1), 1);
    // The second start a second later by the clock that names the copies,
    // given time to look and copy before the first goes on.
    const std::time_t then = std::time(nullptr);
    while (std::time(nullptr) == then) {
        const struct timespec pause { 0, 20 * 1000 * 1000 };
        ::nanosleep(&pause, nullptr);
    }
    const Start second = start([] {});
    const struct timespec look { 0, 500 * 1000 * 1000 };
    ::nanosleep(&look, nullptr);
    ASSERT_EQ(::write(goOn[1], "g", 1), 1);
    const std::string one = result(first);
    const std::string other = result(second);
    for (const int fd : {copying[0], copying[1], goOn[0], goOn[1]}) ::close(fd);
    ASSERT_EQ(CopiesIn(dir).size(), 1u) << one << "\n" << other;
    const std::string copy = CopiesIn(dir)[0];
    EXPECT_EQ(one, "0" + copy);
    EXPECT_EQ(other, "1" + copy);
    EXPECT_TRUE(ReadBytes(copy) == bytes);
    EXPECT_EQ(dir.Names().size(), 2u);
}

// A start whose turn to copy is held by another start that does not go on
// (stopped half way, or hanging) waits for it through the program's wait,
// which is asked at once; should the turn not come, the copy is made all the
// same and the message says that the other start may leave a copy of the
// same content beside it. A turn that comes makes no such copy, and a turn
// nobody holds is no wait at all.
TEST_F(SettingsFile, ACopyTurnThatDoesNotComeIsWaitedForAndItsCopyNamed) {
    for (const std::string turn : {"held to the end", "let go of", "free"}) {
        SCOPED_TRACE(turn);
        TempDir dir;
        const std::string path = dir / "Talvo-SI.ini";
        const std::string bytes = "\"damaged\"\r\n";
        WriteBytes(path, bytes);
        std::optional<SaveLock> other;
        if (turn != "free") other.emplace(path + ".bak", 0);
        int asked = 0;
        const DamagedCopy kept =
            KeepDamagedSettings(path, [&](const std::function<bool()>& turnCame, int timeoutMs) {
                ++asked;
                EXPECT_EQ(timeoutMs, kCopyTurnWaitMs);
                EXPECT_FALSE(turnCame());
                if (turn == "held to the end") return false;
                other.reset();
                return turnCame();
            });
        EXPECT_EQ(asked, turn == "free" ? 0 : 1);
        ASSERT_FALSE(kept.path.empty()) << kept.error;
        EXPECT_EQ(ReadBytes(kept.path), bytes);
        EXPECT_EQ(kept.madeWhileAnotherCopied, turn == "held to the end");
        const std::string told = UnreadSettingsMessage(path, {SettingsPart::RebarSpec}, &kept);
        EXPECT_EQ(told.find("同じ内容の写しがもう一つ残ることがあります。") != std::string::npos,
                  turn == "held to the end")
            << told;
    }
}

// The turn to copy that a start killed while it held it left behind goes
// at the next start; one that a running start holds stays.
TEST_F(SettingsFile, TheNextStartRemovesTheTurnOfAKilledStartOnly) {
    TempDir dir;
    const std::string path = dir / "Talvo-SI.ini";
    WriteBytes(path, "\"damaged\"\r\n");
    const std::string lock = dir / ".Talvo-SI.ini.bak.lock";
    int held[2];
    ASSERT_EQ(::pipe(held), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const SaveLock turn(path + ".bak", 0);
        if (::write(held[1], turn.Held() ? "h" : "-", 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(held[0], &c, 1), 1);
    ASSERT_EQ(c, 'h');
    RemoveLeftoverSettingsCopies(path);
    EXPECT_TRUE(fs::exists(lock)) << "the turn of a running start was taken";
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(held[0]);
    ::close(held[1]);
    ASSERT_TRUE(fs::exists(lock));
    RemoveLeftoverSettingsCopies(path);
    EXPECT_FALSE(fs::exists(lock)) << "the killed start's turn is left";
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"Talvo-SI.ini"}));
}

// A recent file's path comes back from the settings file as the very path,
// whatever characters it holds: the wave dash a Linux input method types,
// characters code page 932 has no form for, a comma. The file is then kept
// in UTF-8, and the tables' texts come back as ever.
TEST_F(SettingsFile, RecentPathsComeBackAsTheyAre) {
    const std::string paths[] = {
        "/home/技師/第1〜3工区.kvd",
        "/home/技師/𠮷田の現場.kvd",
        "/d/Ⅻ工区,北.kvd",
        "/d/現場😀.kvd",
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(SettingsKeepPath(path));
        SetEditedState();
        RecentCount = 2;
        RecentFile[1] = path;
        const std::string bytes = SerializeSettings();
        EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), 0u);
        SetEmptyState();
        ASSERT_EQ(LoadSettingsFromBytes(bytes, kScreenW, kScreenH), SettingsStatus::Loaded);
        EXPECT_EQ(RecentCount, 2);
        EXPECT_EQ(RecentFile[1], path);
        EXPECT_EQ(RecentFile[2], "/tmp/b.kvd");
        EXPECT_EQ(UnitWeightTable[3][4].Name, "重さ34");
    }
    // What the file cannot give back as it stands. Such a path (from a
    // damaged file: the program never offers one) is written as a text is,
    // and what comes back is written alike.
    EXPECT_FALSE(SettingsKeepPath("/d/\xFF.kvd"));  // no UTF-8
    for (const std::string path : {"/d/say \"hi\"〜.kvd", "/d/two\nlines〜.kvd"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(SettingsKeepPath(path));
        SetEditedState();
        RecentFile[1] = path;
        const std::string once = SerializeSettings();
        SetEmptyState();
        ASSERT_EQ(LoadSettingsFromBytes(once, kScreenW, kScreenH), SettingsStatus::Loaded);
        EXPECT_EQ(SerializeSettings(), once);
    }
}

TEST_F(SettingsFile, FileCutShortKeepsEveryPartItHoldsWhole) {
    SetEditedState();
    UnitWeightTable[3][4].Value = "27.0";  // line 42; its default is "26.0"
    const std::string file = SerializeSettings();
    const std::vector<std::string> edited = CrLfLines(file);
    const std::vector<std::string> defaults = RebuiltLines();
    ASSERT_EQ(edited.size(), 148u);
    for (int p = 0; p < kPartCount; ++p) {
        bool differs = false;
        for (int l = kFirst[p]; l <= kLast[p]; ++l) differs |= edited[l - 1] != defaults[l - 1];
        ASSERT_TRUE(differs) << kPartName[p] << " must differ from its defaults";
    }
    // ends[k]: the byte just past line k's CR LF.
    std::vector<std::size_t> ends{0};
    for (const auto& l : edited) ends.push_back(ends.back() + l.size() + 2);

    // Every cut from just after the first line to just before the end: at each
    // line break, and at every byte inside each line and its line break.
    int failedCuts = 0;
    for (std::size_t n = ends[1]; n < file.size(); ++n) {
        int whole =
            static_cast<int>(std::upper_bound(ends.begin(), ends.end(), n) - ends.begin()) - 1;
        const std::string where =
            n == ends[whole] ? "after line " + std::to_string(whole)
                             : "inside line " + std::to_string(whole + 1) + " (byte " +
                                   std::to_string(n - ends[whole]) + " of " +
                                   std::to_string(edited[whole].size() + 2) + " with CR LF)";
        // A cut between CR and LF leaves the line ended by its CR, as a file
        // of lone CRs ends it: the line is whole.
        if (n == ends[whole + 1] - 1) ++whole;
        // The last line ends in a closing quote: cut after it, only its line
        // break is lost.
        if (whole == 147 && n >= ends[147] + edited[147].size()) whole = 148;

        SetEmptyState();
        StirrupDefaults.ScFormula = 1;
        ASSERT_EQ(LoadSettingsFromBytes(file.substr(0, n), kScreenW, kScreenH),
                  SettingsStatus::Loaded)
            << "cut " << where;
        const std::vector<std::string> out = CrLfLines(SerializeSettings());
        ASSERT_EQ(out.size(), 148u);
        bool failed = false;
        for (int p = 0; p < kPartCount; ++p) {
            const bool kept = kLast[p] <= whole;
            const auto& want = kept ? edited : defaults;
            for (int l = kFirst[p]; l <= kLast[p]; ++l) {
                if (out[l - 1] == want[l - 1]) continue;
                ADD_FAILURE() << "file cut " << where << ": " << kPartName[p] << " should be "
                              << (kept ? "read" : "rebuilt") << ", but line " << l << " is "
                              << cp932::ToUtf8(out[l - 1]) << " instead of "
                              << cp932::ToUtf8(want[l - 1]);
                failed = true;
                break;
            }
        }
        if (failed && ++failedCuts == 5) return;
    }
}

TEST_F(SettingsFile, NumbersInOtherPlainFormsAndLoneLineFeedsAreRead) {
    SetEditedState();
    std::vector<std::string> lines = CrLfLines(SerializeSettings());
    lines[10] = "\"E0\", 0.50 ,+10.250,1.25E-1,3.5";
    lines[66] = "120.0";
    std::string lf;
    for (const auto& l : lines) lf += l + "\n";
    SetEmptyState();
    ASSERT_EQ(LoadSettingsFromBytes(lf, kScreenW, kScreenH), SettingsStatus::Loaded);
    EXPECT_DOUBLE_EQ(RebarSpecTable[0].UnitMass, 0.5);
    EXPECT_DOUBLE_EQ(RebarSpecTable[0].Diameter, 10.25);
    EXPECT_DOUBLE_EQ(RebarSpecTable[0].Area, 0.125);
    EXPECT_EQ(StirrupDefaults.MinSpacing, 120);
    EXPECT_EQ(WinWidth, 8000);
    EXPECT_EQ(PullOutSafetyTable[1][4].Name, "安全14");
}

// A file of the program whose lines end with a lone CR, or whose first line
// has damage after the signature, is no foreign file: every table it holds
// is read.
TEST_F(SettingsFile, LineEndsAndDamageAfterTheSignatureKeepTheTables) {
    SetEditedState();
    const std::string written = SerializeSettings();
    const std::vector<std::string> lines = CrLfLines(written);
    auto joined = [&lines](const std::string& first, const char* end) {
        std::string out = first + end;
        for (std::size_t k = 1; k < lines.size(); ++k) out += lines[k] + end;
        return out;
    };
    const std::string sig = '"' + kSettingsSignature + '"';
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"CR LF", written},
        {"lone LF", joined(sig, "\n")},
        {"lone CR", joined(sig, "\r")},
        {"text after the closing quote", joined(sig + "xyz", "\r\n")},
        {"more items after the signature", joined(sig + ",1,\"b\"", "\r\n")},
        {"control bytes after it", joined(sig + std::string("\0\x1A", 2), "\r")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetEmptyState();
        EXPECT_EQ(LoadSettingsFromBytes(c.bytes, kScreenW, kScreenH), SettingsStatus::Loaded);
        EXPECT_EQ(SerializeSettings(), written);
    }
}

TEST_F(SettingsFile, RecentCountIsBoundedAndMatchesThePaths) {
    const struct {
        const char* count;
        std::array<const char*, 4> files;
        int wantCount;
    } cases[] = {
        {"2", {"\"/a\"", "\"/b\"", "\"/c\"", "\"/d\""}, 2},
        {"4", {"\"/a\"", "\"/b\"", "\"/c\"", "\"/d\""}, 4},
        {"9", {"\"/a\"", "\"/b\"", "\"/c\"", "\"/d\""}, 4},
        {"32767", {"\"/a\"", "\"/b\"", "\"/c\"", "\"/d\""}, 4},
        {"-3", {"\"/a\"", "\"/b\"", "\"/c\"", "\"/d\""}, 0},
        {"4", {"\"/a\"", "\"\"", "\"/c\"", "\"/d\""}, 1},  // no empty entry inside the list
        {"3", {"\"\"", "\"/b\"", "\"/c\"", "\"\""}, 0},
    };
    const char* const paths[] = {"/a", "/b", "/c", "/d"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("count ") + c.count);
        SetEditedState();
        std::vector<std::string> lines = CrLfLines(SerializeSettings());
        lines[5] = c.count;
        for (int n = 0; n < 4; ++n) lines[6 + n] = c.files[n];
        SetEmptyState();
        LoadSettingsFromBytes(JoinCrLf(lines), kScreenW, kScreenH);
        EXPECT_EQ(RecentCount, c.wantCount);
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(RecentFile[n], n <= c.wantCount ? paths[n - 1] : "") << "entry " << n;
        EXPECT_EQ(WinWidth, 8000);  // the window is read on its own
    }
}

// Texts come back as IniTextForm promises. A file whose texts code page 932
// holds stays in that form, which every older file has and every reader
// knows; one with a character code page 932 has no form for (a name typed or
// read from a UTF-8 file) is written in UTF-8 after its mark, so that the
// name is kept rather than turned into "?".
TEST_F(SettingsFile, TextsReadBackAsTheWriterPromises) {
    const struct {
        std::string text;
        std::string readBack;
        bool utf8 = false;  // the file is written in UTF-8
    } cases[] = {
        {"C:\\設計\\現場,第1工区.kvd", "C:\\設計\\現場,第1工区.kvd"},
        {",", ","},
        {"", ""},
        {"  両端に空白  ", "  両端に空白  "},
        {"say \"hi\", then", "say ”hi”, then"},
        {"\"", "”"},
        {"two\r\nlines\tand a tab", "two  lines and a tab"},
        // The wave dash comes back as the full-width tilde, its code-page-932 form.
        {"永久アンカー（地震時）①ｸﾞﾗｳﾝﾄﾞ〜", "永久アンカー（地震時）①ｸﾞﾗｳﾝﾄﾞ～"},
        {"emoji 😀", "emoji 😀", true},
        {"𠮷野家の〜\"表\"", "𠮷野家の～”表”", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IniTextForm(c.text), c.readBack);
        SetEditedState();
        // (A recent file's path comes back as it is: RecentPathsComeBackAsTheyAre.)
        RecentCount = 1;
        RecentFile[1] = "x";
        UnitWeightTable[0][0] = {c.text, "after"};
        StandardName[3] = c.text;
        AllowableStressTable[3][4] = {c.text, c.text, "1", c.text, "2"};
        SteelStressTable[4] = {"a", c.text, "b"};
        const std::string bytes = SerializeSettings();
        EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF\"" + kSettingsSignature + "\"\r\n", 0) == 0, c.utf8);
        if (!c.utf8) {
            EXPECT_EQ(bytes.rfind("\"" + kSettingsSignature + "\"\r\n", 0), 0u);
        }
        SetEmptyState();
        ASSERT_EQ(LoadSettingsFromBytes(bytes, kScreenW, kScreenH), SettingsStatus::Loaded);
        EXPECT_EQ(UnitWeightTable[0][0].Name, c.readBack);
        EXPECT_EQ(UnitWeightTable[0][0].Value, "after");
        EXPECT_EQ(StandardName[3], c.readBack);
        EXPECT_EQ(AllowableStressTable[3][4].TauOa, c.readBack);
        EXPECT_EQ(AllowableStressTable[3][4].SigmaSa, "2");
        EXPECT_EQ(SteelStressTable[4].SigmaSa, "b");
        // The rest of the file is not shifted.
        EXPECT_EQ(PullOutSafetyTable[1][4].Name, "安全14");
        // A text that has been through the file once comes back unchanged.
        EXPECT_EQ(IniTextForm(c.readBack), c.readBack);
    }
}

// Invariants that the calculations and the main window rely on, whatever the file.
void ExpectUsableState() {
    EXPECT_GE(RecentCount, 0);
    EXPECT_LE(RecentCount, 4);
    for (int n = 1; n <= RecentCount; ++n) EXPECT_FALSE(RecentFile[n].empty());
    EXPECT_GT(WinWidth, 0);
    EXPECT_GT(WinHeight, 0);
    for (const auto& bar : RebarSpecTable) {
        EXPECT_GT(bar.Area, 0);
        EXPECT_GT(bar.Diameter, 0);
        EXPECT_GT(bar.UnitMass, 0);
        EXPECT_GT(bar.Perimeter, 0);
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_GE(SpanCoefficients.MmaxDen[i], 1);
        EXPECT_GE(SpanCoefficients.SmaxDen[i], 1);
    }
    EXPECT_GE(StirrupDefaults.BarIndex, 0);
    EXPECT_LE(StirrupDefaults.BarIndex, 11);
    EXPECT_GE(StirrupDefaults.SpacingStep, 1);
    EXPECT_LE(StirrupDefaults.MinSpacing, StirrupDefaults.MaxSpacing);
    EXPECT_NE(NumVal(RebarCountRule.WidthClassMax[5]), 0);
}

TEST_F(SettingsFile, DamagedInputNeverCrashes) {
    SetEditedState();
    const std::string file = SerializeSettings();

    // Every truncation of a good file.
    for (std::size_t n = 0; n <= file.size(); ++n) {
        SCOPED_TRACE(n);
        const auto status = LoadSettingsFromBytes(file.substr(0, n), kScreenW, kScreenH);
        EXPECT_EQ(status, n >= 75  ? SettingsStatus::Loaded
                          : n == 0 ? SettingsStatus::Empty
                                   : SettingsStatus::Foreign);
        ExpectUsableState();
        if (HasFailure()) return;
    }

    // Random damage with a fixed seed: bytes overwritten, lines dropped or
    // doubled, and pure noise behind a good first line. What is read once
    // reads back the same after a write.
    std::mt19937 rng(20261209);
    const std::string head = file.substr(0, file.find("\r\n") + 2);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        std::string bytes;
        if (round % 4 == 3) {
            bytes = head;
            const std::size_t len = rng() % 3000;
            for (std::size_t i = 0; i < len; ++i) bytes += static_cast<char>(rng() % 256);
        } else if (round % 4 == 2) {
            std::vector<std::string> lines = CrLfLines(file);
            for (int k = 0; k < 3; ++k) {
                const std::size_t at = 1 + rng() % (lines.size() - 1);
                if (rng() % 2) {
                    lines.erase(lines.begin() + at);
                } else {
                    lines.insert(lines.begin() + at, lines[at]);
                }
            }
            bytes = JoinCrLf(lines);
        } else {
            bytes = file;
            const int flips = 1 + rng() % 20;
            for (int k = 0; k < flips; ++k) {
                const std::size_t at = head.size() + rng() % (bytes.size() - head.size());
                const char pick[] = {'"', ',', '\r', '\n', '-', '0', '.', 'E', '\x82', '\0'};
                bytes[at] = rng() % 2 ? pick[rng() % sizeof pick] : static_cast<char>(rng());
            }
        }
        ASSERT_EQ(LoadSettingsFromBytes(bytes, kScreenW, kScreenH), SettingsStatus::Loaded);
        ExpectUsableState();
        const std::string once = SerializeSettings();
        LoadSettingsFromBytes(once, kScreenW, kScreenH);
        EXPECT_EQ(SerializeSettings(), once);
        if (HasFailure()) return;
    }
}

TEST_F(SettingsFile, FailedWriteKeepsTheOldFileAndSaysWhy) {
    TempDir dir;
    const std::string path = dir / "Talvo-SI.ini";
    InitAllTables();
    std::string error;
    ASSERT_TRUE(SaveSettings(path, &error)) << error;
    const std::string old = ReadBytes(path);

    // A file-size limit below the file's size fails the write half-way, as a
    // full disk would.
    SetEditedState();
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved1 = SaveSettings(path, &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved1);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(
        error,
        path + " に設定を保存できません。\nファイルに書き込めません: ファイルが大きすぎます。");
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(dir.Names(), std::set<std::string>{"Talvo-SI.ini"});

    error.clear();
    const std::string nowhere = dir / "no-such-folder/Talvo-SI.ini";
    EXPECT_FALSE(SaveSettings(nowhere, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error,
              nowhere +
                  " に設定を保存できません。\n"
                  "一時ファイルを作成できません: ファイルまたはフォルダーが見つかりません。");
    EXPECT_FALSE(SaveSettings(dir / "no-such-folder/Talvo-SI.ini"));  // no reason wanted

    const std::string folder = dir / "folder.ini";
    fs::create_directory(folder);
    EXPECT_FALSE(SaveSettings(folder, &error));
    EXPECT_EQ(error, folder +
                         " に設定を保存できません。\n"
                         "ファイルを置き換えられません: 同じ名前のフォルダーがあります。");
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"Talvo-SI.ini", "folder.ini"}));

    // A settings file made read-only is left as it is (root may write any file).
    if (::geteuid() != 0) {
        ::chmod(path.c_str(), 0444);
        EXPECT_FALSE(SaveSettings(path, &error));
        EXPECT_EQ(error, path +
                             " に設定を保存できません。\n"
                             "ファイルに書き込めません: アクセスが拒否されました。");
        EXPECT_EQ(ReadBytes(path), old);
    }
}

// Points XDG_CONFIG_HOME at `config` for as long as it lives.
class ConfigHome {
public:
    explicit ConfigHome(const std::string& config) {
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) old_ = old;
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    }
    ~ConfigHome() {
        if (old_) {
            ::setenv("XDG_CONFIG_HOME", old_->c_str(), 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
    }

private:
    std::optional<std::string> old_;
};

// Where the design program keeps its settings, after a start read the file
// SettingsFileToRead gives and found it `read` (whole, damaged or missing).
struct Kept {
    std::string file;
    std::string outOfReach;
    std::string reason;
    bool nothingKept = false;
    std::string notMade;
};
Kept KeepPlace(const std::string& program, FileFound read = FileFound::Whole) {
    const SettingsPlace place = SettingsFileToRead(program);
    SettingsRead got;
    got.status = read == FileFound::Missing ? SettingsStatus::Missing : SettingsStatus::Loaded;
    if (read == FileFound::Damaged) got.unread = {SettingsPart::RebarSpec};
    const StartFound found = FindStartSettings(place, got, true);
    return Kept{found.file, place.outOfReach, place.reason,
                PlanStart(found).keeps == Keeps::Nothing, found.notMade};
}

unsigned ModeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 01000000;
}

// An installed program whose folder its user may not write keeps the
// settings in the user's own file, made as a copy of the installed one in a
// folder that is the user's alone (it lists the recent designs), whatever
// the user's umask leaves to others.
TEST(SettingsPlace, UsersOwnFolderIsMadeForTheUserAlone) {
    TempDir dir;
    const std::string program = dir / "program";
    fs::create_directory(program);
    InitAllTables();
    const std::string installed = SerializeSettings();
    WriteBytes(program + "/Talvo-SI.ini", installed);
    ::chmod(program.c_str(), 0555);
    ::chmod(dir.path().c_str(), 0755);
    const ConfigHome home(dir / "config");
    const mode_t oldMask = ::umask(022);
    const auto got = test::AsPlainUser(dir.path(), [&] {
        const std::string kept = KeepPlace(program).file;
        return kept + "\n" + std::to_string(ModeOf(dir / "config/Talvo-SI"));
    });
    ::umask(oldMask);
    ::chmod(program.c_str(), 0755);
    if (!got) GTEST_SKIP() << "no other user to run as";
    EXPECT_EQ(*got, dir / "config/Talvo-SI/Talvo-SI.ini" + "\n" + std::to_string(0700));
    EXPECT_EQ(ReadBytes(dir / "config/Talvo-SI/Talvo-SI.ini"), installed);
}

// A folder of the user's that is there (made by hand, or by another tool)
// and holds no settings file yet takes the copy of the installed file and
// keeps its permissions: they are the engineer's.
TEST(SettingsPlace, UsersFolderThatIsThereKeepsItsPermissions) {
    TempDir dir;
    const std::string program = dir / "program";
    fs::create_directory(program);
    const std::string installed = "\"installed\"\r\n";
    WriteBytes(program + "/Talvo-SI.ini", installed);
    fs::create_directories(dir / "config/Talvo-SI");
    ::chmod(program.c_str(), 0555);
    ::chmod(dir.path().c_str(), 0755);
    ::chmod((dir / "config/Talvo-SI").c_str(), 0750);
    const ConfigHome home(dir / "config");
    const auto got = test::AsPlainUser(dir / "config", [&] {
        return KeepPlace(program).file + "|" + KeepPlace(program).outOfReach;
    });
    ::chmod(program.c_str(), 0755);
    if (!got) GTEST_SKIP() << "no other user to run as";
    EXPECT_EQ(*got, dir / "config/Talvo-SI/Talvo-SI.ini|");
    EXPECT_EQ(ModeOf(dir / "config/Talvo-SI"), 0750u);
    EXPECT_EQ(ReadBytes(dir / "config/Talvo-SI/Talvo-SI.ini"), installed);
}

// The user's own settings file that cannot be looked at is no missing file:
// its folder, or the one above, lost its search permission (a restore with
// wrong modes, chmod -R 644 ~/.config), or it is another user's folder (one
// run under sudo makes it root's, mode 700). Whether the program folder may
// be written or not, both programs take the program folder's file in its
// place and name the user's file and the folder that could not be opened;
// nothing is made, copied or written there or in the program folder, and
// no folder's permissions change.
TEST(SettingsPlace, UsersFileOutOfSightIsNeitherReplacedNorPassedOver) {
    const struct {
        const char* name;
        unsigned configMode;  // the folder above the user's settings folder
        unsigned folderMode;  // the user's settings folder
        bool anotherUsers;    // the settings folder and its file are root's
        bool programWritable;
        const char* closed;  // the folder that cannot be opened
    } cases[] = {
        {"folder 644", 0755, 0644, false, false, "config/Talvo-SI"},
        {"folder 600", 0755, 0600, false, false, "config/Talvo-SI"},
        {"folder 000", 0755, 0000, false, false, "config/Talvo-SI"},
        {"the folder above 644 as well", 0644, 0644, false, false, "config"},
        {"another user's folder", 0755, 0700, true, false, "config/Talvo-SI"},
        {"folder 644, a program folder the user may write", 0755, 0644, false, true,
         "config/Talvo-SI"},
        {"another user's folder, a program folder the user may write", 0755, 0700, true, true,
         "config/Talvo-SI"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only root can leave a folder of another user's.
        if (c.anotherUsers && ::geteuid() != 0) continue;
        TempDir dir;
        const std::string program = dir / "program";
        const std::string config = dir / "config";
        const std::string folder = config + "/Talvo-SI";
        const std::string user = folder + "/Talvo-SI.ini";
        fs::create_directory(program);
        fs::create_directories(folder);
        fs::create_directory(dir / "nothing");
        InitAllTables();
        StirrupDefaults.MaxSpacing = 260;
        const std::string installed = SerializeSettings();
        StirrupDefaults.MaxSpacing = 240;
        const std::string own = SerializeSettings();
        InitAllTables();
        WriteBytes(program + "/Talvo-SI.ini", installed);
        WriteBytes(user, own);
        ::chmod(user.c_str(), 0600);
        ::chmod(dir.path().c_str(), 0755);
        // Root's own folders are no user's to write; a plain user's are made
        // read-only for an installed program.
        ::chmod(program.c_str(), c.programWritable ? 0777 : (::geteuid() == 0 ? 0755 : 0555));
        ::chmod(folder.c_str(), c.folderMode);
        ::chmod(config.c_str(), c.configMode);
        const ConfigHome home(config);
        const auto got = test::AsPlainUser(c.anotherUsers ? dir / "nothing" : config, [&] {
            std::string said;
            const Kept kept = KeepPlace(program);
            said += kept.file + "|" + kept.outOfReach + "|" + kept.reason + "\n";
            const SettingsPlace place = SettingsFileToRead(program);
            said += place.file + "|" + place.outOfReach + "|" + place.reason + "\n";
            return said;
        });
        if (!got) GTEST_SKIP() << "no other user to run as";
        const std::string expected = program + "/Talvo-SI.ini|" + user + "|フォルダー " +
                                     dir / c.closed + " を開けません。アクセスが拒否されました。\n";
        EXPECT_EQ(*got, expected + expected);
        EXPECT_EQ(ModeOf(config), c.configMode);
        EXPECT_EQ(ModeOf(folder), c.folderMode);
        ::chmod(config.c_str(), 0755);
        ::chmod(folder.c_str(), 0700);
        ::chmod(program.c_str(), 0755);
        EXPECT_TRUE(ReadBytes(user) == own) << "the user's file changed";
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename());
        EXPECT_EQ(names, std::set<std::string>{"Talvo-SI.ini"});
        names.clear();
        for (const auto& e : fs::directory_iterator(program)) names.insert(e.path().filename());
        EXPECT_EQ(names, std::set<std::string>{"Talvo-SI.ini"});
        EXPECT_TRUE(ReadBytes(program + "/Talvo-SI.ini") == installed)
            << "the installed file changed";
    }
}

// The installed file reaches the user's own folder whole, however large
// (beyond 64 MiB here: a long line of damage, or lines added after the last):
// every table of it is read there as it was in the installed one.
TEST(SettingsPlace, LargeInstalledFileIsCopiedWhole) {
    TempDir dir;
    const std::string program = dir / "program";
    fs::create_directory(program);
    InitAllTables();
    StirrupDefaults.MaxSpacing = 260;
    PullOutSafetyTable[1][4] = {"自前の安全率", "2.5"};
    std::string installed = SerializeSettings();
    for (int i = 0; installed.size() <= (65u << 20); ++i)
        installed += "\"added " + std::to_string(i) + std::string(1000, '.') + "\"\r\n";
    WriteBytes(program + "/Talvo-SI.ini", installed);
    ::chmod(program.c_str(), 0555);
    ::chmod(dir.path().c_str(), 0755);
    const ConfigHome home(dir / "config");
    fs::create_directory(dir / "config");
    const auto got = test::AsPlainUser(dir / "config", [&] { return KeepPlace(program).file; });
    ::chmod(program.c_str(), 0755);
    InitAllTables();
    if (!got) GTEST_SKIP() << "no other user to run as";
    const std::string user = dir / "config/Talvo-SI/Talvo-SI.ini";
    EXPECT_EQ(*got, user);
    EXPECT_TRUE(ReadBytes(user) == installed) << "the copy differs";
    std::vector<SettingsPart> unread;
    ASSERT_EQ(LoadSettings(user, 0, 0, &unread), SettingsStatus::Loaded);
    EXPECT_TRUE(unread.empty());
    EXPECT_EQ(StirrupDefaults.MaxSpacing, 260);
    EXPECT_EQ(PullOutSafetyTable[1][4].Name, "自前の安全率");
    InitAllTables();
}

// An installed program whose user has no settings file yet makes none of a
// standard file that could not be read whole (the office's, to be mended
// where it stands and read again at the next start), nor when the copy
// cannot be made (a full drive, here a file size limit): the run keeps
// nothing, says why, and leaves no folder it made on the way. Without a
// standard file the user's file is made to be written at exit.
TEST(SettingsPlace, NoUsersFileOfAStandardFileNotReadWholeOrNotCopied) {
    const struct {
        const char* name;
        FileFound standard;
        bool installedFile;
        bool configThere;  // the folder above the user's settings folder
        bool sizeLimit;    // no file of more than 1 KiB can be written
        bool userFileMade;
    } cases[] = {
        {"damaged", FileFound::Damaged, true, false, false, false},
        {"damaged, the folder above there", FileFound::Damaged, true, true, false, false},
        {"whole, no room for the copy", FileFound::Whole, true, false, true, false},
        {"whole, no room, the folder above there", FileFound::Whole, true, true, true, false},
        {"no standard file", FileFound::Missing, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string program = dir / "program";
        const std::string installed = program + "/Talvo-SI.ini";
        fs::create_directory(program);
        if (c.installedFile) {
            InitAllTables();
            WriteBytes(installed, SerializeSettings());
        }
        if (c.configThere) fs::create_directory(dir / "config");
        ::chmod(program.c_str(), 0555);
        ::chmod(dir.path().c_str(), 0777);
        const ConfigHome home(dir / "config");
        const auto got = test::AsPlainUser(dir.path(), [&] {
            rlimit old{};
            ::getrlimit(RLIMIT_FSIZE, &old);
            if (c.sizeLimit) {
                ::signal(SIGXFSZ, SIG_IGN);
                rlimit small = old;
                small.rlim_cur = 1024;
                ::setrlimit(RLIMIT_FSIZE, &small);
            }
            const Kept place = KeepPlace(program, c.standard);
            ::setrlimit(RLIMIT_FSIZE, &old);
            ::signal(SIGXFSZ, SIG_DFL);
            return place.file + "|" + (place.nothingKept ? "nothing kept" : "kept") + "|" +
                   place.notMade;
        });
        ::chmod(program.c_str(), 0755);
        if (!got) GTEST_SKIP() << "no other user to run as";
        const std::string user = dir / "config/Talvo-SI/Talvo-SI.ini";
        if (c.userFileMade) {
            EXPECT_EQ(*got, user + "|kept|");
            EXPECT_TRUE(fs::is_directory(dir / "config/Talvo-SI"));
            continue;
        }
        EXPECT_EQ(*got, installed + "|nothing kept|" + (c.sizeLimit ? SystemReason(EFBIG) : ""));
        EXPECT_EQ(fs::exists(dir / "config"), c.configThere);
        EXPECT_FALSE(fs::exists(dir / "config/Talvo-SI"));
    }
    InitAllTables();
}

// The standard file of an installed program that holds nothing, in each of
// its forms, is read as one none of whose tables could be read: every part
// is named (the office's tables are gone from it). The same file in a
// program folder its user may write is the user's own and names none.
TEST(SettingsPlace, AnInstalledStandardFileThatHoldsNothingNamesEveryPart) {
    TempDir dir;
    const std::string program = dir / "program";
    fs::create_directory(program);
    ::chmod(dir.path().c_str(), 0777);
    const ConfigHome home(dir / "config");
    for (const std::string& bytes : {std::string(), std::string("\r\n\r\n\n"),
                                     std::string(" \t  \r\n "), std::string("\xEF\xBB\xBF")}) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        ::chmod(program.c_str(), 0755);
        WriteBytes(program + "/Talvo-SI.ini", bytes);
        const auto got = test::AsPlainUser(dir.path(), [&] {
            std::string said;
            for (const unsigned mode : {0555u, 0755u}) {
                ::chmod(program.c_str(), mode);
                const SettingsPlace place = SettingsFileToRead(program);
                const SettingsRead read = ReadStartSettings(place, kScreenW, kScreenH);
                const StartFound found = FindStartSettings(place, read, false);
                const StartPlan plan = PlanStart(found);
                said += std::string(read.status == SettingsStatus::Empty ? "empty" : "other") +
                        (plan.says == StartSays::Unread ? " named " : " silent ") +
                        std::to_string(found.unread.size()) + ";";
            }
            return said;
        });
        ::chmod(program.c_str(), 0755);
        if (!got) GTEST_SKIP() << "no other user to run as";
        const std::string every = std::to_string(kPartCount - 1);
        EXPECT_EQ(*got, "empty named " + every + ";empty silent " + every + ";");
    }
    InitAllTables();
}

// A user's own settings file that holds nothing is passed over by an
// installed program, which reads the office's file in its place; a file the
// reader finds anything in, or cannot read, stays the user's. Whether it
// holds nothing is what the reader makes of the same bytes, however long
// the blanks run before anything stands. A program folder the user may
// write keeps the user's file the one, whatever it holds.
TEST(SettingsPlace, AnInstalledUsersFileThatHoldsNothingIsPassedOver) {
    const std::string mark = "\xEF\xBB\xBF";
    const std::string blanks(200000, '\n');
    const struct {
        const char* name;
        std::string bytes;
        unsigned mode;
    } cases[] = {
        {"0 bytes", "", 0644},
        {"line ends", "\r\n\r\n\n", 0644},
        {"blanks and tabs", " \t \r\n", 0644},
        {"the mark", mark, 0644},
        {"the mark and line ends", mark + "\r\n", 0644},
        {"line ends beyond a block", blanks + "\r\n", 0644},
        {"a letter after line ends beyond a block", blanks + "x", 0644},
        {"the mark twice", mark + mark, 0644},
        {"the mark cut", mark.substr(0, 2), 0644},
        {"a letter", "x", 0644},
        {"0 bytes at mode 000", "", 0000},
    };
    TempDir dir;
    const std::string program = dir / "program";
    const std::string folder = dir / "config/Talvo-SI";
    const std::string user = folder + "/Talvo-SI.ini";
    fs::create_directories(program);
    fs::create_directories(folder);
    WriteBytes(program + "/Talvo-SI.ini", "office");
    ::chmod(dir.path().c_str(), 0755);
    const ConfigHome home(dir / "config");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::chmod(user.c_str(), 0644);
        WriteBytes(user, c.bytes);
        // The second road: what the reader finds in the same bytes.
        const bool nothing = LoadSettingsFromBytes(c.bytes, 0, 0) == SettingsStatus::Empty;
        const bool passedOver = nothing && c.mode != 0000;
        ::chmod(user.c_str(), c.mode);
        std::string got;
        for (const bool writable : {false, true}) {
            // The program folder stays root's under root: one the user may
            // not write, or one open to all.
            ::chmod(program.c_str(), writable ? 0777 : ::geteuid() == 0 ? 0755 : 0555);
            const auto place = test::AsPlainUser(dir / "config", [&] {
                const SettingsPlace place = SettingsFileToRead(program);
                return place.file + (place.standard ? " standard" : "") + "\n";
            });
            ::chmod(program.c_str(), 0755);
            if (!place) GTEST_SKIP() << "no other user to run as";
            got += *place;
        }
        EXPECT_EQ(got,
                  (passedOver ? program + "/Talvo-SI.ini standard\n" : user + "\n") + user + "\n");
        ::chmod(user.c_str(), 0644);
        EXPECT_TRUE(ReadBytes(user) == c.bytes) << "the user's file changed";
    }
    InitAllTables();
}

// What a start finds of the settings files, each state made on disk and
// read as the design program's start reads it, by a plain user of an
// installed program (a program folder the user may not write): the user's
// own file and the program folder's, each missing, holding nothing (0 bytes,
// line ends, the mark), cut, whole, at mode 000, a folder in its place, or
// out of reach; whether the user's own file could be made (its folder there
// but one that takes no file) and whether the file kept can be written. A
// user's file that holds nothing, beside the office's whole file, is found
// as none: the copy is made in its place.
TEST(StartSettings, EachStateOfTheFilesIsFoundAsItStandsOnDisk) {
    InitAllTables();
    const std::string whole = SerializeSettings();
    const std::string denied = SystemReason(EACCES);
    enum Put { Bytes, Folder };
    constexpr unsigned kNoFolder = 01000;
    const struct {
        const char* name;
        bool users;           // the file put is the user's own, else the program folder's
        Put put;              // what is put in the file's place
        std::string bytes;    // the file's
        unsigned mode;        // the file's
        unsigned folderMode;  // the user's settings folder's; kNoFolder when it is not there
        std::string found;    // user|program|installed|notMade|refused
    } cases[] = {
        {"user's file of 0 bytes", true, Bytes, "", 0644, 0700, "Missing|Whole|installed||"},
        {"user's file of line ends", true, Bytes, "\r\n\r\n", 0644, 0700,
         "Missing|Whole|installed||"},
        {"user's file of the mark", true, Bytes, "\xEF\xBB\xBF", 0644, 0700,
         "Missing|Whole|installed||"},
        {"user's file cut", true, Bytes, whole.substr(0, whole.size() / 2), 0644, 0700,
         "Damaged|Missing|||"},
        {"user's file whole", true, Bytes, whole, 0644, 0700, "Whole|Missing|||"},
        {"user's file 000", true, Bytes, whole, 0000, 0700, "Unreadable|Missing|||"},
        {"a folder in the user's file's place", true, Folder, "", 0755, 0700,
         "Unreadable|Missing|||"},
        {"user's file read-only", true, Bytes, whole, 0444, 0700, "Whole|Missing|||" + denied},
        {"user's folder 000", true, Bytes, whole, 0644, 0000, "OutOfReach|Whole|||"},
        {"program's file of 0 bytes", false, Bytes, "", 0644, kNoFolder,
         "Missing|Empty|installed||"},
        {"program's file of line ends", false, Bytes, "\r\n\n", 0644, kNoFolder,
         "Missing|Empty|installed||"},
        {"program's file of the mark", false, Bytes, "\xEF\xBB\xBF", 0644, kNoFolder,
         "Missing|Empty|installed||"},
        {"program's file cut", false, Bytes, whole.substr(0, whole.size() / 2), 0644, kNoFolder,
         "Missing|Damaged|installed||"},
        {"program's file whole", false, Bytes, whole, 0644, kNoFolder, "Missing|Whole|installed||"},
        {"program's file 000", false, Bytes, whole, 0000, kNoFolder,
         "Missing|Unreadable|installed||"},
        {"a folder in the program's file's place", false, Folder, "", 0755, kNoFolder,
         "Missing|Unreadable|installed||"},
        {"no program's file", false, Folder, "", 0, kNoFolder, "Missing|Missing|installed||"},
        {"no program's file, the user's folder 555", false, Folder, "", 0, 0555,
         "Missing|Missing|installed|" + denied + "|"},
        {"program's file whole, the user's folder 555", false, Bytes, whole, 0644, 0555,
         "Missing|Whole|installed|" + denied + "|"},
    };
    auto name = [](FileFound f) {
        switch (f) {
            case FileFound::Missing:
                return "Missing";
            case FileFound::Empty:
                return "Empty";
            case FileFound::Whole:
                return "Whole";
            case FileFound::Damaged:
                return "Damaged";
            case FileFound::Unreadable:
                return "Unreadable";
            case FileFound::OutOfReach:
                return "OutOfReach";
        }
        return "?";
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string program = dir / "program";
        const std::string config = dir / "config";
        const std::string folder = config + "/Talvo-SI";
        fs::create_directories(program);
        fs::create_directories(config);
        if (c.folderMode != kNoFolder) fs::create_directories(folder);
        // The user's own file stands in a folder of the user's; the program
        // folder's is the office's, root's when the test runs as root.
        const std::string file = c.users ? folder + "/Talvo-SI.ini" : program + "/Talvo-SI.ini";
        if (c.put == Folder && c.mode != 0) fs::create_directories(file);
        if (c.put == Bytes) WriteBytes(file, c.bytes);
        if (c.users) WriteBytes(program + "/Talvo-SI.ini", whole);
        if (c.put == Bytes) ::chmod(file.c_str(), c.mode);
        ::chmod(dir.path().c_str(), 0755);
        ::chmod(program.c_str(), ::geteuid() == 0 ? 0755 : 0555);
        const ConfigHome home(config);
        const auto got = test::AsPlainUser(config, [&] {
            if (c.folderMode != kNoFolder) ::chmod(folder.c_str(), c.folderMode);
            const SettingsPlace place = SettingsFileToRead(program);
            const SettingsRead read = ReadStartSettings(place, kScreenW, kScreenH);
            const StartFound found = FindStartSettings(place, read, true);
            return std::string(name(found.user)) + "|" + name(found.program) + "|" +
                   (found.installed ? "installed" : "") + "|" + found.notMade + "|" + found.refusal;
        });
        ::chmod(program.c_str(), 0755);
        if (c.folderMode != kNoFolder) ::chmod(folder.c_str(), 0755);
        if (!got) GTEST_SKIP() << "no other user to run as";
        EXPECT_EQ(*got, c.found);
    }
    InitAllTables();
}

// The table from what a start found to what the run does, once for each
// row that differs in outcome: which tables the run has, which file its exit
// writes, whether the user's own file is made (a copy of the office's file,
// or to be written at exit), whether a damaged file is copied first, what
// the start says and whether the run's file is its own.
TEST(StartSettings, TheTableSaysWhatEachFindingMakesOfTheRun) {
    using F = FileFound;
    const struct {
        const char* name;
        F user, program;
        bool installed;
        const char* notMade;
        const char* refusal;
        // tables kept made copied said (", standard named") (", own")
        const char* plan;
        bool nothingRead = false;  // no table of the file read was read
    } rows[] = {
        {"the user's file whole", F::Whole, F::Missing, false, "", "",
         "user user - - nothing, own"},
        {"the user's file holding nothing", F::Empty, F::Missing, false, "", "",
         "defaults user - - nothing, own"},
        {"the user's file damaged", F::Damaged, F::Missing, false, "", "",
         "user user - copied unread, own"},
        {"the user's file damaged, not to be written", F::Damaged, F::Missing, false, "", "no",
         "user nothing - - unread, own"},
        {"the user's file whole, not to be written", F::Whole, F::Missing, false, "", "no",
         "user nothing - - not kept, own"},
        {"the user's file unreadable", F::Unreadable, F::Missing, false, "", "",
         "defaults nothing - - unreadable, own"},
        {"the user's file out of reach, the office's whole", F::OutOfReach, F::Whole, false, "", "",
         "program nothing - - out of reach"},
        {"the user's file out of reach, the office's damaged", F::OutOfReach, F::Damaged, false, "",
         "", "program nothing - - out of reach, standard named"},
        {"the user's file out of reach, another program's file in the office's place",
         F::OutOfReach, F::Damaged, false, "", "",
         "defaults nothing - - out of reach, standard named", true},
        {"the user's file out of reach, the office's holding nothing", F::OutOfReach, F::Empty,
         false, "", "", "defaults nothing - - out of reach, standard named"},
        {"the user's file out of reach, no office's file", F::OutOfReach, F::Missing, false, "", "",
         "defaults nothing - - out of reach"},
        {"a program folder the user writes, no file", F::Missing, F::Missing, false, "", "",
         "defaults program - - nothing, own"},
        {"a program folder the user writes, its file damaged", F::Missing, F::Damaged, false, "",
         "", "program program - copied unread, own"},
        {"a program folder the user writes, its file holding nothing", F::Missing, F::Empty, false,
         "", "", "defaults program - - nothing, own"},
        {"installed, the office's file whole", F::Missing, F::Whole, true, "", "",
         "user user copy - nothing, own"},
        {"installed, the office's file whole, no copy made", F::Missing, F::Whole, true, "full", "",
         "program nothing copy - not made"},
        {"installed, no office's file", F::Missing, F::Missing, true, "", "",
         "defaults user to write - nothing, own"},
        {"installed, no office's file, the user's folder takes none", F::Missing, F::Missing, true,
         "denied", "", "defaults nothing to write - not made"},
        {"installed, the office's file damaged", F::Missing, F::Damaged, true, "", "",
         "program nothing - - unread"},
        {"installed, the office's file holding nothing", F::Missing, F::Empty, true, "", "",
         "defaults nothing - - unread"},
        {"installed, the office's file unreadable", F::Missing, F::Unreadable, true, "", "",
         "defaults nothing - - unreadable"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        StartFound found;
        found.user = r.user;
        found.program = r.program;
        found.installed = r.installed;
        found.notMade = r.notMade;
        found.refusal = r.refusal;
        if (r.nothingRead) found.unread = EverySettingsPart();
        const StartPlan plan = PlanStart(found);
        const char* tables[] = {"user", "program", "defaults"};
        const char* keeps[] = {"user", "program", "nothing"};
        const char* makes[] = {"-", "copy", "to write"};
        const char* says[] = {"nothing", "out of reach", "unreadable",
                              "unread",  "not made",     "not kept"};
        const std::string got =
            std::string(tables[static_cast<int>(plan.tables)]) + " " +
            keeps[static_cast<int>(plan.keeps)] + " " + makes[static_cast<int>(plan.makes)] + " " +
            (plan.copiesDamage ? "copied" : "-") + " " + says[static_cast<int>(plan.says)] +
            (plan.namesStandard ? ", standard named" : "") + (plan.ownFile ? ", own" : "");
        EXPECT_EQ(got, r.plan);
    }
}

// Where the settings live is decided without making anything in the program
// folder (the companion never writes, and a probe file would change the
// folder under an administrator's eyes at every start), and once the user's
// own file exists both programs keep to it, whether or not the program
// folder can be written on this run.
TEST(SettingsPlace, DecidedWithoutWritingAndTheUsersFileKeptOnceItExists) {
    TempDir dir;
    const std::string program = dir / "program";
    fs::create_directory(program);
    const std::string own = program + "/Talvo-SI.ini";
    WriteBytes(own, "own");
    const ConfigHome home(dir / "config");
    const std::string user = dir / "config/Talvo-SI/Talvo-SI.ini";
    // A folder time of long ago: any file made and removed in it moves it.
    const struct timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, program.c_str(), longAgo, 0), 0);
    auto modified = [&program] {
        struct stat st {};
        ::stat(program.c_str(), &st);
        return st.st_mtim.tv_sec;
    };

    EXPECT_EQ(SettingsFileToRead(program).file, own);
    EXPECT_EQ(KeepPlace(program).file, own);
    EXPECT_EQ(modified(), 1000000000);
    EXPECT_FALSE(fs::exists(dir / "config"));

    fs::create_directories(dir / "config/Talvo-SI");
    WriteBytes(user, "user");
    EXPECT_EQ(SettingsFileToRead(program).file, user);
    EXPECT_EQ(KeepPlace(program).file, user);
    EXPECT_EQ(modified(), 1000000000);
    EXPECT_EQ(ReadBytes(own), "own");
    EXPECT_EQ(ReadBytes(user), "user");
}

TEST(SettingsFileName, FoundWithoutRegardToCase) {
    const struct {
        std::vector<std::string> files;
        std::vector<std::string> folders;
        std::string found;
    } cases[] = {
        {{}, {}, "Talvo-SI.ini"},
        {{"talvo-si.ini"}, {}, "talvo-si.ini"},
        {{"TALVO-SI.INI", "other.ini"}, {}, "TALVO-SI.INI"},
        {{"talvo-si.ini", "Talvo-SI.ini"}, {}, "Talvo-SI.ini"},
        {{"Talvo-SI.ini.bak", "XTalvo-SI.ini"}, {}, "Talvo-SI.ini"},
        {{}, {"talvo-si.ini"}, "Talvo-SI.ini"},  // a folder is no settings file
    };
    for (const auto& c : cases) {
        TempDir dir;
        for (const auto& f : c.files) WriteBytes(dir / f, "x");
        for (const auto& f : c.folders) fs::create_directory(dir / f);
        EXPECT_EQ(FindSettingsFile(dir.path()), dir / c.found);
        EXPECT_EQ(FindSettingsFile(dir.path() + "/"), dir / c.found);
    }
}

}  // namespace
}  // namespace talvo
