#include "shell/filecommands.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "shell/designfile.h"
#include "shell/globals.h"
#include "shell/settings.h"

namespace talvo {

namespace {
constexpr const char* kProgramTitle = "タルヴォ－ＳＩ";

// Characters of a UTF-8 text (a full-width character counts once, as the
// dialog's name rule counts characters, not bytes).
std::size_t CharCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}
}  // namespace

std::string PlainCaption(const std::string& file) {
    return std::string(kProgramTitle) + "  ［" + file + "］";
}

std::string ChainCaption(int workType, const std::string& file) {
    const std::string type = workType >= 0 && workType < static_cast<int>(TypeCaption.size())
                                 ? TypeCaption[workType]
                                 : std::string();
    return std::string(kProgramTitle) + type + "  ［" + file + "］";
}

std::string BareFileName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool FileNameRefused(const std::string& path) {
    const std::string name = BareFileName(path);
    return name.find('.') == std::string::npos && CharCount(name) > 4;
}

namespace {

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

}  // namespace

DialogPlace DesignDialogPlace(const std::string& currentFile, const std::string& documentsFolder,
                              const std::string& ext) {
    DialogPlace place;
    const bool named = !currentFile.empty() && currentFile != kUntitled && currentFile != kNoFile;
    std::vector<std::string> folders;
    if (named) {
        const std::filesystem::path file(currentFile);
        std::filesystem::path name = file.filename();
        if (!ext.empty()) name.replace_extension(ext);
        place.fileName = name.string();
        folders.push_back(file.parent_path().string());
    }
    if (RecentEntries() > 0)
        folders.push_back(std::filesystem::path(RecentFile[1]).parent_path().string());
    folders.push_back(documentsFolder);
    for (const std::string& folder : folders)
        if (IsFolder(folder)) {
            place.folder = folder;
            break;
        }
    return place;
}

int RecentEntries() {
    if (RecentCount < 0) return 0;
    return RecentCount > 4 ? 4 : RecentCount;
}

namespace {

// The form a recent entry is kept in: absolute, without "." and ".."
// steps, as the engineer would type the path.
std::string PlainPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) return path;
    std::string plain = absolute.lexically_normal().string();
    // A folder's path keeps no separator at its end.
    while (plain.size() > 1 && plain.back() == '/') plain.pop_back();
    return plain;
}

// The file a path names, through links and ".." steps, for comparing
// entries; the plain form when the system cannot tell (a folder gone).
std::string FileOf(const std::string& path) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? PlainPath(path) : canonical.string();
}

}  // namespace

void PushRecentFile(const std::string& path) {
    // A path the settings file would give back as another path is not
    // offered again.
    if (!SettingsKeepPath(path)) return;
    const std::string entry = PlainPath(path);
    const std::string file = FileOf(path);
    int n = RecentEntries();
    int found = 0;
    for (int k = 1; k <= n; ++k) {
        if (RecentFile[k] == entry || FileOf(RecentFile[k]) == file) {
            found = k;
            break;
        }
    }
    if (found == 0) {
        if (n < 4) ++n;
        found = n;
    }
    for (int j = found; j >= 2; --j) RecentFile[j] = RecentFile[j - 1];
    RecentFile[1] = entry;
    RecentCount = static_cast<std::int16_t>(n);
}

std::string RecentCaption(int n, const std::string& path) {
    return "&" + std::to_string(n) + " " + path;
}

bool ChangedByAnotherWriter(const std::string& path) {
    return DesignFileStamp.path == path &&
           CompareWithStamp(DesignFileStamp) == StampComparison::Changed;
}

std::string ChangedFileQuestion(const std::string& path) {
    return path + " は、読み込んだ後にほかのプログラムで変更されています。\r上書きしますか？";
}

namespace {
constexpr const char* kSavingNow = " は、ほかのプログラムが保存している途中です。";
constexpr const char* kWaitAndWrite = "\r保存が終わるのを待って上書きしますか？";
constexpr const char* kWaiting = "\r保存が終わるのを待っています。";
// What No keeps and what it drops, at exit.
constexpr const char* kSettingsNo =
    "\r\r[いいえ] を選ぶと、ほかのプログラムが保存した設定をそのまま残し、この実行で変更した"
    "標準値、最近使ったファイルの一覧とウィンドウの位置は保存しません。";
}  // namespace

std::string SavingNowQuestion(const std::string& path) {
    return path + kSavingNow + kWaitAndWrite;
}

std::string SaveWaitText(const std::string& path) {
    return path + kSavingNow + kWaiting + "[キャンセル] を押すと、保存せずに戻ります。";
}

std::string NoLockQuestion(const std::string& lockPath) {
    return NoLockMessage(lockPath) + "\rこのまま保存しますか？";
}

std::string ChangedSettingsQuestion(const std::string& path) {
    return ChangedFileQuestion(path) + kSettingsNo;
}

std::string SettingsSavingNowQuestion(const std::string& path) {
    return SavingNowQuestion(path) + kSettingsNo;
}

std::string SettingsWaitText(const std::string& path) {
    return path + kSavingNow + kWaiting +
           "[キャンセル] を押すと、この実行の設定を保存せずに終了します。";
}

std::string FolderTakesNoFileMessage(const std::string& path, int err) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    std::string reason = SystemReason(err);
    const std::string period = "。";
    if (reason.size() >= period.size() &&
        reason.compare(reason.size() - period.size(), period.size(), period) == 0)
        reason.resize(reason.size() - period.size());
    std::string text = path + " に書き込めません。\rフォルダー " + folder +
                       " には新しいファイルを作成できません（" + reason + "）。\r";
    // Over a file that is there, why the file's own permission does not help.
    std::error_code ec;
    if (std::filesystem::exists(path, ec))
        text +=
            "保存では同じフォルダーに新しいファイルを作成してから置き換えるため、"
            "ファイル自体は書き込めても、このフォルダーには保存できません。\r";
    return text + "「名前を付けて保存」で別のフォルダーを選ぶと、設計データを保存できます。";
}

std::string WorkedAnewMessage(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : "、") + name;
    return "次の値は入力値と合っていなかったため、入力値から計算し直しました。\r\r　" + list +
           "\r\r計算し直した値は、保存するとファイルに書き込まれます。";
}

DesignWriteResult WriteDesignStamped(const std::string& path, const DesignData& design) {
    DesignWriteResult result = WriteDesignFile(path, design);
    // A folder that takes no new file refuses the temporary file of every
    // save, also over a file that could itself be written: the message names
    // the folder and the way out, rather than only the file.
    if (!result.ok && result.failure.step == ReplaceStep::CreateTemp &&
        (result.failure.err == EACCES || result.failure.err == EPERM ||
         result.failure.err == EROFS))
        result.error = FolderTakesNoFileMessage(path, result.failure.err);
    // The stamp of the bytes the writer wrote, not of a reading of the file
    // afterwards (a write of another program in between must not become
    // this stamp) nor of the record serialized once more.
    if (result.ok) DesignFileStamp = result.stamp;
    return result;
}

}  // namespace talvo
