#include "companion/intake.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "calc/rebar.h"
#include "companion/checks.h"
#include "companion/study.h"
#include "shell/codec.h"
#include "shell/numtext.h"
#include "shell/settings.h"
#include "shell/tables.h"
#include "support/plain_user.h"

namespace talvo::companion {
namespace {

namespace fs = std::filesystem;

class IntakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("talvo1si_intake_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // The user's own settings are the test's: the machine's (the
        // home folder's, which a plain user may not even look into) would be
        // taken before the program folder's.
        ::setenv("XDG_CONFIG_HOME", (folder_ / "config-home").c_str(), 1);
        InitAllTables();
    }
    void TearDown() override {
        ::unsetenv("XDG_CONFIG_HOME");
        fs::remove_all(folder_);
        InitAllTables();
    }

    // Writes the settings file under `name`, with the lines edited by `edit`.
    void Write(const std::string& name,
               const std::function<void(std::vector<std::string>&)>& edit) {
        const std::string bytes = SerializeSettings();
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < bytes.size()) {
            const auto end = bytes.find("\r\n", start);
            lines.push_back(bytes.substr(start, end - start));
            start = end + 2;
        }
        edit(lines);
        std::ofstream out(folder_ / name, std::ios::binary);
        for (const auto& l : lines) out << l << "\r\n";
    }

    // Tables scribbled over, so that defaults can be told from leftovers.
    static void Scribble() {
        for (auto& bar : RebarSpecTable) {
            bar.Name = "X";
            bar.Area = 0;
        }
        RebarCountRule.WidthClassMax.fill("");
        UnitWeightTable[0][0].Value = "?";
    }

    static void ExpectDefaults() {
        EXPECT_EQ(RebarSpecTable[0].Name, "D10");
        EXPECT_DOUBLE_EQ(RebarSpecTable[0].Area, 0.7133);
        EXPECT_DOUBLE_EQ(RebarSpecTable[11].Diameter, 50.8);
        EXPECT_EQ(RebarCountRule.WidthClassMax[5], "1000");
        EXPECT_EQ(NumVal(RebarCountRule.ClearSpacing[3]), 40);
        EXPECT_EQ(NumVal(RebarCountRule.Cover[0]), 40);
        EXPECT_NE(UnitWeightTable[0][0].Value, "?");
    }

    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder_;
};

// A damaged file of the design program: the companion names, at its start,
// the tables of the study that could not be read and now hold their
// defaults (the design program's own tables it leaves to that program),
// reads every other one, a bar line of 10 MB notwithstanding, and neither
// writes nor makes anything in the program folder.
TEST_F(IntakeTest, DamagedTablesOfTheStudyAreNamedAndTheFolderLeftAlone) {
    const std::string config = (folder_ / "config").string();
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    UnitWeightTable[1][2].Value = "19.5";
    Write("Talvo-SI.ini", [](std::vector<std::string>& lines) {
        lines[10] = "\"D10" + std::string(10u << 20, ' ') + "\",.56,9.53,.7133,3";
        lines[88] = "\"thick\"";  // a box-out diameter of the count conditions
        lines[109] = "0";         // a span denominator: the design program's
    });
    const std::string path = (folder_ / "Talvo-SI.ini").string();
    const std::string before = ReadAll(path);
    const struct timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, folder_.c_str(), longAgo, 0), 0);
    Scribble();
    UnitWeightTable[1][2].Value.clear();

    std::string message;
    EXPECT_EQ(ReadCompanionSettings(folder_.string(), &message), SettingsStatus::Loaded);
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(message, path +
                           " の次の設定を読み取れなかったため、既定の値にしました。\r"
                           "\r・異形鉄筋の規格\r・主鉄筋本数の算出条件");
    ExpectDefaults();
    EXPECT_EQ(UnitWeightTable[1][2].Value, "19.5");
    struct stat st {};
    ASSERT_EQ(::stat(folder_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
    EXPECT_EQ(ReadAll(path), before);

    // A whole file names nothing.
    InitAllTables();
    Write("Talvo-SI.ini", [](std::vector<std::string>&) {});
    EXPECT_EQ(ReadCompanionSettings(folder_.string(), &message), SettingsStatus::Loaded);
    EXPECT_EQ(message, "");
}

TEST_F(IntakeTest, MissingFileGivesTheBuiltInTables) {
    Scribble();
    EXPECT_EQ(ReadCompanionSettings(folder_.string()), SettingsStatus::Missing);
    ExpectDefaults();
}

TEST_F(IntakeTest, ForeignFirstLineGivesTheBuiltInTables) {
    RebarSpecTable[0].Name = "Q10";
    Write("Talvo-SI.ini", [](auto& lines) { lines[0].back() = 'b'; });
    Scribble();
    EXPECT_EQ(ReadCompanionSettings(folder_.string()), SettingsStatus::Foreign);
    ExpectDefaults();
}

TEST_F(IntakeTest, EditedNamesFromAFileInAnyCase) {
    RebarSpecTable[2].Name = "K16";
    RebarSpecTable[2].Area = 2.5;
    RebarSpecTable[3].Name = "  K19 ";  // blanks kept in the file, dropped on reading
    StandardName[1] = "自前の基準";
    Write("tALVO-si.INI", [](auto&) {});
    InitAllTables();
    EXPECT_EQ(ReadCompanionSettings(folder_.string()), SettingsStatus::Loaded);
    EXPECT_EQ(RebarSpecTable[2].Name, "K16");
    EXPECT_EQ(RebarSpecTable[3].Name, "K19");
    EXPECT_DOUBLE_EQ(RebarSpecTable[2].Area, 2.5);
    EXPECT_EQ(StandardName[1], "自前の基準");
}

// A settings file that an editor saved in UTF-8 with a byte-order mark before
// the signature is the design program's all the same: its tables, with their
// Japanese names, not the built-in ones.
TEST_F(IntakeTest, ByteOrderMarkBeforeTheSignatureKeepsTheTables) {
    RebarSpecTable[2].Name = "K16";
    RebarSpecTable[2].Area = 2.5;
    StandardName[1] = "自前の基準";
    UnitWeightTable[0][0] = {"自前のモルタル", "22.5"};
    RebarCountRule.WidthClassMax[5] = "950";
    std::ofstream(folder_ / "Talvo-SI.ini", std::ios::binary)
        << "\xEF\xBB\xBF" + cp932::ToUtf8(SerializeSettings());
    Scribble();
    EXPECT_EQ(ReadCompanionSettings(folder_.string()), SettingsStatus::Loaded);
    EXPECT_EQ(RebarSpecTable[2].Name, "K16");
    EXPECT_DOUBLE_EQ(RebarSpecTable[2].Area, 2.5);
    EXPECT_EQ(StandardName[1], "自前の基準");
    EXPECT_EQ(UnitWeightTable[0][0].Name, "自前のモルタル");
    EXPECT_EQ(UnitWeightTable[0][0].Value, "22.5");
    EXPECT_EQ(RebarCountRule.WidthClassMax[5], "950");
}

// A name that code page 932 cannot hold makes the design program write its
// file in UTF-8 after the mark; the companion reads the name as it was, and
// so from the same file saved again without the mark (as an editor may),
// with no word at its start.
TEST_F(IntakeTest, ReadsTheDesignProgramsUtf8File) {
    RebarSpecTable[2].Name = "K16😀";
    RebarSpecTable[3].Name = "異形19";
    StandardName[1] = "𠮷の基準";
    const std::string bytes = SerializeSettings();
    ASSERT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), 0u);
    for (const std::string& file : {bytes, bytes.substr(3)}) {
        SCOPED_TRACE(file.size());
        std::ofstream(folder_ / "Talvo-SI.ini", std::ios::binary) << file;
        Scribble();
        std::string message = "?";
        EXPECT_EQ(ReadCompanionSettings(folder_.string(), &message), SettingsStatus::Loaded);
        EXPECT_EQ(message, "");
        EXPECT_EQ(RebarSpecTable[2].Name, "K16😀");
        EXPECT_EQ(RebarSpecTable[3].Name, "異形19");
        EXPECT_EQ(StandardName[1], "𠮷の基準");
    }
}

// A settings file that stands there but that its user may not read is no
// missing file: the companion starts on its built-in tables and says why,
// naming the file. Root reads any file, so this runs as a plain user.
TEST_F(IntakeTest, FileThatCannotBeReadIsNamed) {
    for (const unsigned mode : {0000u, 0200u}) {
        SCOPED_TRACE(mode);
        InitAllTables();
        RebarSpecTable[0].Name = "自前";
        Write("Talvo-SI.ini", [](std::vector<std::string>&) {});
        const std::string path = (folder_ / "Talvo-SI.ini").string();
        ::chmod(path.c_str(), mode);
        ::chmod(folder_.c_str(), 0755);
        const auto got = test::AsPlainUser(folder_.string(), [&] {
            Scribble();
            std::string message;
            const SettingsStatus status = ReadCompanionSettings(folder_.string(), &message);
            return std::to_string(status == SettingsStatus::Unreadable) + "|" + message + "|" +
                   RebarSpecTable[0].Name;
        });
        ::chmod(path.c_str(), 0644);
        if (!got) GTEST_SKIP() << "no other user to run as";
        EXPECT_EQ(*got, "1|" + path +
                            " を読み取れません。\rアクセスが拒否されました。\r\r"
                            "この実行では、すべての設定に既定の値を使います。|D10");
    }
}

// The engineer's own settings file that cannot be looked at (its folder lost
// its search permission, or it is another user's folder, as a run under
// sudo leaves it) is no missing file: the companion says so at its start,
// naming that file, the folder it could not open and the tables it uses in
// its place (the program folder's, or the built-in ones where it has none),
// and takes those. Root may look into any folder, so this runs as a plain
// user.
TEST_F(IntakeTest, UsersFileOutOfSightIsNamedWithTheTablesUsed) {
    const struct {
        const char* name;
        unsigned folderMode;  // the user's settings folder
        bool anotherUsers;    // the folder and its file are root's
        bool installedFile;   // the program folder has a settings file
    } cases[] = {
        {"folder 644", 0644, false, true},
        {"folder 600", 0600, false, true},
        {"folder 000", 0000, false, true},
        {"another user's folder", 0700, true, true},
        {"folder 000, no settings file in the program folder", 0000, false, false},
    };
    const fs::path config = folder_ / "config";
    const std::string settingsFolder = (config / "Talvo-SI").string();
    const std::string user = settingsFolder + "/Talvo-SI.ini";
    const std::string installed = (folder_ / "Talvo-SI.ini").string();
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::chmod(folder_.c_str(), 0755);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only root can leave a folder of another user's.
        if (c.anotherUsers && ::geteuid() != 0) continue;
        fs::remove_all(config);
        fs::remove(installed);
        fs::create_directories(settingsFolder);
        fs::create_directories(folder_ / "nothing");
        InitAllTables();
        RebarSpecTable[0].Name = "利用者の鉄筋";
        Write("config/Talvo-SI/Talvo-SI.ini", [](auto&) {});
        RebarSpecTable[0].Name = "据付の鉄筋";
        if (c.installedFile) Write("Talvo-SI.ini", [](auto&) {});
        ::chmod(user.c_str(), 0600);
        ::chmod(settingsFolder.c_str(), c.folderMode);
        const auto got =
            test::AsPlainUser((c.anotherUsers ? folder_ / "nothing" : config).string(), [&] {
                Scribble();
                std::string message;
                const SettingsStatus status = ReadCompanionSettings(folder_.string(), &message);
                return std::to_string(static_cast<int>(status)) + "|" + message + "|" +
                       RebarSpecTable[0].Name;
            });
        ::chmod(settingsFolder.c_str(), 0700);
        if (!got) GTEST_SKIP() << "no other user to run as";
        EXPECT_EQ(*got, std::to_string(static_cast<int>(
                            c.installedFile ? SettingsStatus::Loaded : SettingsStatus::Missing)) +
                            "|" + user + " を読み取れません。\rフォルダー " + settingsFolder +
                            " を開けません。アクセスが拒否されました。\r\rこの実行では、" +
                            (c.installedFile ? "代わりに " + installed + " の標準値を使います。"
                                             : std::string("すべての設定に既定の値を使います。")) +
                            "|" + (c.installedFile ? "据付の鉄筋" : "D10"));
    }
}

// A user's own settings file that holds nothing (0 bytes, line ends, the
// byte-order mark) is read as no file of his beside an installed program's
// file, whole, holding nothing, damaged or missing, in a settings folder the
// user may write or not: the companion says and reads what it does for the
// same user without a file (read first, the expectation), and leaves the
// file as it is. A program folder the user may write keeps the user's file
// the one: the defaults, silently.
TEST_F(IntakeTest, AUsersFileThatHoldsNothingIsReadAsNoFileOfHis) {
    enum Office { Whole, Nothing, Damaged, None };
    const struct {
        const char* name;
        Office office;
    } offices[] = {{"the office's file whole", Whole},
                   {"the office's file holding nothing", Nothing},
                   {"the office's file damaged", Damaged},
                   {"no office's file", None}};
    const char* const forms[] = {"", "\r\n\r\n", "\xEF\xBB\xBF"};
    const fs::path config = folder_ / "config";
    const std::string settingsFolder = (config / "Talvo-SI").string();
    const std::string user = settingsFolder + "/Talvo-SI.ini";
    const std::string installed = (folder_ / "Talvo-SI.ini").string();
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    // What the companion says and reads, the user's file holding `form`
    // (none for nullptr), and whether that file stayed as it was.
    auto read = [&](Office office, bool programWritable, bool folderTakesFiles,
                    const char* form) -> std::optional<std::string> {
        fs::remove_all(config);
        fs::remove(installed);
        fs::create_directories(settingsFolder);
        // The office changed a row of the bar table.
        InitAllTables();
        RebarSpecTable[0].Name = "事務所の鉄筋";
        if (office == Whole) Write("Talvo-SI.ini", [](auto&) {});
        if (office == Damaged)
            Write("Talvo-SI.ini", [](std::vector<std::string>& lines) { lines[11] = "\"D13\""; });
        if (office == Nothing) std::ofstream(installed, std::ios::binary);
        InitAllTables();
        if (form != nullptr) std::ofstream(user, std::ios::binary) << form;
        ::chmod(folder_.c_str(), programWritable ? 0777 : ::geteuid() == 0 ? 0755 : 0555);
        const auto got = test::AsPlainUser(config.string(), [&] {
            ::chmod(settingsFolder.c_str(), folderTakesFiles ? 0700 : 0555);
            Scribble();
            std::string message;
            const SettingsStatus status = ReadCompanionSettings(folder_.string(), &message);
            return std::to_string(static_cast<int>(status)) + "|" + message + "|" +
                   RebarSpecTable[0].Name + "|" + RebarSpecTable[1].Name;
        });
        ::chmod(folder_.c_str(), 0755);
        ::chmod(settingsFolder.c_str(), 0755);
        const bool asItWas =
            form != nullptr ? fs::exists(user) && ReadAll(user) == form : !fs::exists(user);
        if (!got) return std::nullopt;
        return *got + (asItWas ? "" : "|the user's file changed");
    };
    for (const auto& o : offices) {
        for (const bool folderTakesFiles : {true, false}) {
            SCOPED_TRACE(std::string(o.name) +
                         (folderTakesFiles ? "" : ", a settings folder that takes no file"));
            const auto noFile = read(o.office, false, folderTakesFiles, nullptr);
            if (!noFile) GTEST_SKIP() << "no other user to run as";
            for (const char* form : forms) {
                SCOPED_TRACE(testing::PrintToString(std::string(form)));
                EXPECT_EQ(read(o.office, false, folderTakesFiles, form), noFile);
            }
        }
    }
    for (const char* form : forms) {
        SCOPED_TRACE(testing::PrintToString(std::string(form)));
        EXPECT_EQ(read(Whole, true, true, form),
                  std::to_string(static_cast<int>(SettingsStatus::Empty)) + "||D10|D13");
    }
}

// What stands in the settings file's place and is no file that can be read
// (a folder, a pipe, links in a circle, a link into a folder that is not
// there) is named at the start, with why; the built-in tables are used.
TEST_F(IntakeTest, WhatStandsInTheFilesPlaceIsNamed) {
    const std::string path = (folder_ / "Talvo-SI.ini").string();
    const struct {
        const char* name;
        std::function<void()> make;
        std::string reason;
    } cases[] = {
        {"a folder", [&] { fs::create_directory(path); }, "同じ名前のフォルダーがあります。"},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
         "通常のファイルではありません。"},
        {"links in a circle",
         [&] {
             fs::create_symlink(path + ".2", path);
             fs::create_symlink(path, path + ".2");
         },
         "シンボリックリンクが多すぎるか、循環しています。"},
        {"a link into a folder that is not there",
         [&] { fs::create_symlink("gone/Talvo-SI.ini", path); },
         "リンク先 " + (folder_ / "gone/Talvo-SI.ini").string() + " のフォルダーがありません。"},
    };
    ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path);
        fs::remove(path + ".2");
        c.make();
        Scribble();
        std::string message;
        EXPECT_EQ(ReadCompanionSettings(folder_.string(), &message), SettingsStatus::Unreadable);
        EXPECT_EQ(message, path + " を読み取れません。\r" + c.reason +
                               "\r\rこの実行では、すべての設定に既定の値を使います。");
        ExpectDefaults();
        EXPECT_FALSE(fs::exists(folder_ / "gone"));
    }
    ::unsetenv("XDG_CONFIG_HOME");
}

// The companion reads the design program's file whose lines end with a lone
// CR, or whose first line has damage after the signature, as the design
// program does: its tables, not the built-in ones.
TEST_F(IntakeTest, LineEndsAndDamageAfterTheSignatureKeepTheTables) {
    const struct {
        const char* name;
        const char* end;
        const char* afterSignature;
    } cases[] = {
        {"lone CR", "\r", ""},
        {"lone LF", "\n", ""},
        {"text after the closing quote", "\r\n", "xyz"},
        {"more items", "\r", ",1,2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InitAllTables();
        RebarSpecTable[2].Name = "K16";
        RebarSpecTable[2].Area = 2.5;
        StandardName[1] = "自前の基準";
        RebarCountRule.WidthClassMax[5] = "950";
        Write("Talvo-SI.ini", [](auto&) {});
        std::ifstream in(folder_ / "Talvo-SI.ini", std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        in.close();
        const std::string sig = '"' + kSettingsSignature + '"';
        ASSERT_EQ(bytes.compare(0, sig.size(), sig), 0);
        bytes.insert(sig.size(), c.afterSignature);
        std::string out;
        for (std::size_t at = 0, next; at < bytes.size(); at = next + 2) {
            next = bytes.find("\r\n", at);
            out += bytes.substr(at, next - at) + c.end;
        }
        std::ofstream(folder_ / "Talvo-SI.ini", std::ios::binary) << out;
        Scribble();
        EXPECT_EQ(ReadCompanionSettings(folder_.string()), SettingsStatus::Loaded);
        EXPECT_EQ(RebarSpecTable[2].Name, "K16");
        EXPECT_DOUBLE_EQ(RebarSpecTable[2].Area, 2.5);
        EXPECT_DOUBLE_EQ(RebarSpecTable[0].Area, 0.7133);
        EXPECT_EQ(StandardName[1], "自前の基準");
        EXPECT_EQ(RebarCountRule.WidthClassMax[5], "950");
    }
}

// A damaged value never leaves a zero area or an empty class bound behind:
// the table of the value takes its defaults, the others keep the file's.
TEST_F(IntakeTest, DamagedValuesGiveThatTableItsDefaults) {
    struct Case {
        const char* what;
        int line;  // 0-based line of the file
        std::string replace;
    };
    const Case cases[] = {
        {"bar area 0", 10, "\"D10\",.56,9.53,0,3"},
        {"bar area not a number", 11, "\"D13\",.995,12.7,abc,4"},
        {"bar line cut short", 12, "\"D16\",1.56"},
        {"empty width class bound", 82, ""},
    };
    for (const Case& c : cases) {
        InitAllTables();
        StandardName[0] = "FILE";
        Write("Talvo-SI.ini", [&](auto& lines) { lines.at(c.line) = c.replace; });
        Scribble();
        ReadCompanionSettings(folder_.string());
        EXPECT_DOUBLE_EQ(RebarSpecTable[0].Area, 0.7133) << c.what;
        EXPECT_GT(RebarSpecTable[1].Area, 0) << c.what;
        EXPECT_GT(RebarSpecTable[2].Area, 0) << c.what;
        EXPECT_EQ(StandardName[0], "FILE") << c.what;
        for (const auto& bound : RebarCountRule.WidthClassMax)
            EXPECT_FALSE(bound.empty()) << c.what;
        // The bar-fit check works on what was read.
        InitCompanion();
        EXPECT_TRUE(TekkinCheck(0)) << c.what;
    }
}

// The companion's own defaults name the two reference standards without
// "(参考)"; a file that holds names keeps them, "(参考)" or not.
TEST_F(IntakeTest, StandardNamesOfTheDefaultsAndOfTheFile) {
    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&)> edit;  // null: no file
        const char* name0;
        const char* name1;
    };
    const Case cases[] = {
        {"no file", nullptr, "全国特定法面保護協会", "フリーフレーム協会"},
        {"foreign file", [](auto& lines) { lines[0].back() = 'b'; }, "全国特定法面保護協会",
         "フリーフレーム協会"},
        {"standards table cut", [](auto& lines) { lines.at(43) = ""; }, "全国特定法面保護協会",
         "フリーフレーム協会"},
        {"names of the design program's defaults", [](auto&) {}, "(参考)全国特定法面保護協会",
         "(参考)フリーフレーム協会"},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        StandardName = {"(参考)全国特定法面保護協会", "(参考)フリーフレーム協会", "土木学会",
                        "日本道路協会"};
        if (c.edit) Write("Talvo-SI.ini", c.edit);
        StandardName.fill("X");
        ReadCompanionSettings(folder_.string());
        EXPECT_EQ(StandardName[0], c.name0) << c.what;
        EXPECT_EQ(StandardName[1], c.name1) << c.what;
        EXPECT_EQ(StandardName[2], "土木学会") << c.what;
        EXPECT_EQ(StandardName[3], "日本道路協会") << c.what;
    }
}

}  // namespace
}  // namespace talvo::companion
