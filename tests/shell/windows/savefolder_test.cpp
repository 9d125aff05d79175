// Saving a design over its own file in a folder that takes no new file: a
// save makes its new file beside the old one and renames it over it, so the
// folder refuses the save although the file itself could be written.
#include <cerrno>
#include <filesystem>

#include "shell/filecommands.h"
#include "shell/fileio_testhooks.h"
#include "shell/windows/shell_fixture.h"

namespace talvo::test {
namespace {

// The folder's refusal is made through the test seam of the temporary file:
// the tests run as root in a container, and root may write any folder.
class TempFileRefused {
public:
    explicit TempFileRefused(int err) { testhooks::SetTempFileFailure(err); }
    ~TempFileRefused() { testhooks::SetTempFileFailure(0); }
};

// 上書き保存 names the folder, says that it takes no new file and that
// 名前を付けて保存 into another folder saves the design, which then does.
TEST_F(ShellTest, SaveInAFolderThatTakesNoNewFileNamesTheFolderAndTheWayOut) {
    const struct {
        int err;
        const char* reason;
    } cases[] = {
        {EACCES, "アクセスが拒否されました"},
        {EROFS, "読み取り専用のドライブです"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        std::filesystem::create_directory(Path("site"));
        const std::string own = SaveFile("site/x.kvd", Sample(1, "元"));
        const std::string before = ReadAll(own);
        Open();
        dialogs.Expect(1, own);
        Click("ID_ファイルを開く");
        Select()->txtGenba[0]->setText(QString::fromUtf8("変更後の地区"));
        Design.DistrictName = "変更後の地区";
        ASSERT_EQ(DataChanged, 1);

        {
            const TempFileRefused refused(c.err);
            messages.Expect(own + " に書き込めません。\rフォルダー " + Path("site") +
                                " には新しいファイルを作成できません（" + c.reason +
                                "）。\r保存では同じフォルダーに新しいファイルを作成してから置き換"
                                "えるため、ファイル自体は書き込めても、このフォルダーには保存で"
                                "きません。\r「名前を付けて保存」で別のフォルダーを選ぶと、設計デ"
                                "ータを保存できます。",
                            MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
            Click("ID_上書き保存");
        }
        EXPECT_TRUE(messages.AllShown());
        EXPECT_EQ(ReadAll(own), before);
        EXPECT_EQ(CurrentFile, own);
        EXPECT_EQ(DataChanged, 1);
        // A new file in that folder: the folder and the way out.
        {
            const TempFileRefused refused(c.err);
            messages.Expect(Path("site/new.kvd") + " に書き込めません。\rフォルダー " +
                                Path("site") + " には新しいファイルを作成できません（" + c.reason +
                                "）。\r「名前を付けて保存」で別のフォルダーを選ぶと、設計データ"
                                "を保存できます。",
                            MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
            dialogs.Expect(2, Path("site/new.kvd"));
            Click("ID_名前を付けて保存");
        }
        EXPECT_TRUE(messages.AllShown());
        EXPECT_FALSE(std::filesystem::exists(Path("site/new.kvd")));
        EXPECT_EQ(CurrentFile, own);

        std::filesystem::create_directory(Path("elsewhere"));
        dialogs.Expect(2, Path("elsewhere/x.kvd"));
        Click("ID_名前を付けて保存");
        EXPECT_EQ(CurrentFile, Path("elsewhere/x.kvd"));
        EXPECT_EQ(DataChanged, 0);
        DesignData back;
        ASSERT_EQ(ReadDesignFile(Path("elsewhere/x.kvd"), back), DesignReadStatus::Ok);
        EXPECT_EQ(back.DistrictName, "変更後の地区");
        main.reset();
        Pump();
        std::filesystem::remove_all(Path("site"));
        std::filesystem::remove_all(Path("elsewhere"));
    }
}

}  // namespace
}  // namespace talvo::test
