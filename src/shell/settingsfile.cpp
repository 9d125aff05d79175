#include "shell/settingsfile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <vector>

#include "shell/fileio.h"
#include "shell/settings.h"

namespace talvo {

std::string UserSettingsFile() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (config != nullptr && config[0] == '/') {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || home[0] != '/') return std::string();
        base = std::string(home) + "/.config";
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/Talvo-SI/" + kSettingsFileName;
}

bool FolderTakesFiles(const std::string& folder) {
    // W_OK and X_OK together: a file is made in a folder that may be written
    // and searched. The effective ids decide, as they do for the making; a
    // read-only mount answers EROFS.
    return ::faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK | X_OK, AT_EACCESS) ==
           0;
}

namespace {

// What a look at the user's own settings file finds.
enum class UserFile {
    None,        // nothing can stand there (no such file, or no such folder)
    There,       // something stands under its name (what is no file is the
                 // reader's and the writer's to name)
    OutOfReach,  // the look failed: whatever is there cannot be known
};

UserFile LookAtUserFile(const std::string& user, SettingsPlace& place) {
    if (user.empty()) return UserFile::None;
    struct stat st {};
    if (::lstat(user.c_str(), &st) == 0) return UserFile::There;
    const int err = errno;
    // A plain file where a folder of the path should be leaves no room for
    // the settings file either.
    if (err == ENOENT || err == ENOTDIR) return UserFile::None;
    place.outOfReach = user;
    place.reason = SystemReason(err);
    // The folder that could not be searched is the deepest one that could be
    // looked at: naming it tells the engineer what to mend (a folder whose
    // modes were spoilt, one that another user made).
    for (std::filesystem::path folder = std::filesystem::path(user).parent_path();
         folder.has_relative_path(); folder = folder.parent_path()) {
        if (::lstat(folder.c_str(), &st) == 0) {
            place.reason = "フォルダー " + folder.string() + " を開けません。" + place.reason;
            break;
        }
    }
    return UserFile::OutOfReach;
}

// Makes the user's own settings folder when it is not there, for the user
// alone (it lists the recent designs, whatever the umask leaves to others),
// with the folders above it that are not there either. A folder that is
// there is left as it is: its permissions are the engineer's. Returns 0 or
// the errno value of the failure; `made` receives the folders made, the
// deepest last, so that they can go again when the file cannot be made in
// them (a full drive).
int MakeUserFolder(const std::filesystem::path& folder, std::vector<std::string>& made) {
    std::vector<std::filesystem::path> missing;
    std::error_code ec;
    for (std::filesystem::path f = folder; f.has_relative_path(); f = f.parent_path()) {
        struct stat st {};
        if (::lstat(f.c_str(), &st) == 0) break;
        missing.push_back(f);
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        const bool own = it->string() == folder.string();
        if (::mkdir(it->c_str(), own ? 0700 : 0777) != 0) {
            const int err = errno;
            if (err == EEXIST && std::filesystem::is_directory(*it, ec)) continue;
            return err;
        }
        made.push_back(it->string());
        if (own) ::chmod(it->c_str(), 0700);
    }
    return std::filesystem::is_directory(folder, ec) ? 0 : ENOTDIR;
}

// Removes the folders MakeUserFolder made, the deepest first, as long as
// they are empty: nothing of the engineer's is removed with them.
void RemoveMadeFolders(const std::vector<std::string>& made) {
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        if (::rmdir(it->c_str()) != 0) break;
}

}  // namespace

SettingsPlace SettingsFileToRead(const std::string& programFolder) {
    SettingsPlace place;
    const std::string user = UserSettingsFile();
    const bool there = LookAtUserFile(user, place) == UserFile::There;
    const bool installed =
        place.outOfReach.empty() && !user.empty() && !FolderTakesFiles(programFolder);
    // The program never leaves a file of the user's that holds nothing (it
    // writes through a temporary file): one emptied from outside (a tool's
    // copy cut short) holds no settings of his, and an installed program
    // starts as for a user who has none yet.
    if (there && !(installed && SettingsFileHoldsNothing(user))) {
        place.file = user;
        return place;
    }
    place.file = FindSettingsFile(programFolder);
    place.standard = installed;
    return place;
}

std::string MakeUsersSettingsFile(const std::string& standardFile) {
    const std::string user = UserSettingsFile();
    const std::filesystem::path folder = std::filesystem::path(user).parent_path();
    std::vector<std::string> made;
    if (const int err = MakeUserFolder(folder, made)) {
        RemoveMadeFolders(made);
        return SystemReason(err);
    }
    if (standardFile.empty()) {
        // Written at exit: a folder that is there but takes no file (another
        // user's, its modes spoilt) is said now, not found out at the exit.
        if (!FolderTakesFiles(folder.string())) {
            const int err = errno;
            RemoveMadeFolders(made);
            return SystemReason(err);
        }
        return std::string();
    }
    // The copy is whole, however large the file: a copy cut short would be
    // a damaged file of the user's from the first start.
    ReplaceFailure failure;
    if (!CopyFileWhole(standardFile, user, &failure).empty()) {
        RemoveMadeFolders(made);
        return SystemReason(failure.err);
    }
    return std::string();
}

namespace {

// Whether `name` is that of a copy KeepDamagedSettings makes of the file
// named `base`: base, ".", eight digits, "-", six digits, optionally "-" and
// digits, ".bak".
bool IsCopyName(std::string_view name, std::string_view base) {
    auto digits = [](std::string_view s) {
        return !s.empty() &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (name.substr(0, base.size() + 1) != std::string(base) + ".") return false;
    name.remove_prefix(base.size() + 1);
    constexpr std::string_view kBak = ".bak";
    if (name.size() < 15 + kBak.size() || name.substr(name.size() - kBak.size()) != kBak)
        return false;
    name.remove_suffix(kBak.size());
    if (!digits(name.substr(0, 8)) || name[8] != '-' || !digits(name.substr(9, 6))) return false;
    name.remove_prefix(15);
    return name.empty() || (name.front() == '-' && digits(name.substr(1)));
}

// Removes the hidden temporary files of copies that a start killed half way
// left in `folder` (".<copy name>.tmp<pid>_<n>", the temporaries of
// CopyFileWhole), when the process that made one runs no more. Each copy has
// a name of its own, so no later copy's save finds them: left, each would
// hold a damaged file's size for good.
void RemoveLeftoverCopies(const std::string& folder, std::string_view base) {
    auto digits = [](std::string_view s) {
        return !s.empty() &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::string_view rest = name;
        if (rest.empty() || rest.front() != '.') continue;
        rest.remove_prefix(1);
        const std::size_t tmp = rest.rfind(".tmp");
        if (tmp == std::string_view::npos || !IsCopyName(rest.substr(0, tmp), base)) continue;
        const std::string_view owner = rest.substr(tmp + 4);
        const std::size_t underscore = owner.find('_');
        if (underscore == std::string_view::npos || !digits(owner.substr(0, underscore)) ||
            !digits(owner.substr(underscore + 1)) || underscore > 9)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(std::string(owner.substr(0, underscore))));
        // A process of another user counts as running (EPERM).
        if (pid > 0 && (::kill(pid, 0) == 0 || errno != ESRCH)) continue;
        std::error_code rec;
        if (it->is_regular_file(rec) && !it->is_symlink(rec))
            std::filesystem::remove(it->path(), rec);
    }
}

// Whether two ordinary files hold the same bytes, read block by block.
bool SameBytes(const std::string& a, const std::string& b) {
    const int fa = ::open(a.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    const int fb = fa < 0 ? -1 : ::open(b.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    bool same = fa >= 0 && fb >= 0;
    auto fill = [](int fd, char* buf, std::size_t size) {
        std::size_t got = 0;
        while (got < size) {
            const ssize_t n = ::read(fd, buf + got, size - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return static_cast<ssize_t>(-1);
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        return static_cast<ssize_t>(got);
    };
    std::vector<char> bufA(65536), bufB(65536);
    while (same) {
        const ssize_t na = fill(fa, bufA.data(), bufA.size());
        const ssize_t nb = fill(fb, bufB.data(), bufB.size());
        if (na < 0 || nb < 0 || na != nb ||
            !std::equal(bufA.data(), bufA.data() + na, bufB.data())) {
            same = false;
        } else if (na == 0) {
            break;
        }
    }
    if (fa >= 0) ::close(fa);
    if (fb >= 0) ::close(fb);
    return same;
}

// An earlier copy of the file at `path` that holds its very bytes, or "".
std::string EarlierCopy(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::string();
    const std::filesystem::path p(path);
    const std::string base = p.filename().string();
    std::error_code ec;
    // The names in order, so that of several alike the first made is named.
    std::vector<std::string> names;
    for (std::filesystem::directory_iterator it(p.has_parent_path() ? p.parent_path() : ".", ec),
         end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IsCopyName(name, base)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    const std::string folder = p.has_parent_path() ? p.parent_path().string() + "/" : "";
    for (const std::string& name : names) {
        const std::string copy = folder + name;
        struct stat cs {};
        // A copy is an ordinary file of its own, never a link.
        if (::lstat(copy.c_str(), &cs) != 0 || !S_ISREG(cs.st_mode) || cs.st_size != st.st_size)
            continue;
        if (SameBytes(path, copy)) return copy;
    }
    return std::string();
}

}  // namespace

void RemoveLeftoverSettingsCopies(const std::string& path) {
    const std::filesystem::path p(path);
    const std::string folder = p.has_parent_path() ? p.parent_path().string() : ".";
    RemoveLeftoverCopies(folder, p.filename().string());
    // The turn of a killed start (KeepDamagedSettings) goes as well: taken
    // over when nobody holds it and let go of at once, which removes it. A
    // start that is copying now keeps it.
    struct stat st {};
    if (::lstat((folder + "/." + p.filename().string() + ".bak.lock").c_str(), &st) == 0) {
        const SaveLock turn(path + ".bak", 0);
    }
}

DamagedCopy KeepDamagedSettings(const std::string& path, const CopyTurnWait& wait) {
    DamagedCopy kept;
    // A copy under way stands under a hidden temporary name until it is
    // whole, where no look for an earlier copy finds it: a second start
    // looking meanwhile would keep the same bytes once more (two copies of a
    // large file a second apart). The look and the copy are taken in turns,
    // so the later start finds the copy the earlier one made. A start that
    // was killed lets go of its turn; should the turn not come (a folder
    // where no lock can be made, a start that hangs), the copy is made
    // without it, a second copy being a small harm beside none, and the
    // engineer is told that another copy of the same bytes may stand beside.
    SaveLock turn(path + ".bak", 0);
    const bool waitedOut =
        turn.HeldByAnother() &&
        !wait([&turn] { return turn.Retry(0) || !turn.HeldByAnother(); }, kCopyTurnWaitMs);
    kept.path = EarlierCopy(path);
    if (!kept.path.empty()) {
        kept.earlier = true;
        return kept;
    }
    // Named by the moment of the start that found the damage, so that a copy
    // of an earlier start is never written over.
    char stamp[32] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // Byte for byte, however long: the copy is what the engineer may want
    // to mend by hand. Another start in the same second may be copying
    // as well, its own damaged content or this one: a name it took is never
    // written over, and a copy of the same bytes is named, not made twice.
    auto nameFor = [&path, &stamp](int n) {
        if (n >= 100) return std::string();
        return path + "." + stamp + (n > 1 ? "-" + std::to_string(n) : std::string()) + ".bak";
    };
    int first = 1;
    std::error_code ec;
    while (first < 100 &&
           std::filesystem::exists(std::filesystem::symlink_status(nameFor(first), ec)))
        ++first;
    ReplaceFailure failure{ReplaceStep::Rename, EEXIST};
    CopyName taken;
    if (first < 100 &&
        CopyFileUnderFreeName(
            path, [&nameFor, first](int n) { return nameFor(n + first - 1); }, &taken, &failure)
            .empty()) {
        kept.path = taken.path;
        kept.earlier = taken.sameThere;
        kept.madeWhileAnotherCopied = waitedOut && !taken.sameThere;
    } else {
        kept.error = SystemReason(failure.err);
    }
    return kept;
}

std::string FindSettingsFile(const std::string& folder) {
    auto lower = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return s;
    };
    const std::string want = lower(kSettingsFileName);
    std::string prefix = folder;
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';

    // The exact name wins; of other spellings the first in name order, so
    // that the choice does not depend on the order of the folder listing.
    std::string found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (lower(name) != want) continue;
        std::error_code fec;
        if (!it->is_regular_file(fec)) continue;
        if (name == kSettingsFileName) return prefix + name;
        if (found.empty() || name < found) found = name;
    }
    return prefix + (found.empty() ? std::string(kSettingsFileName) : found);
}

}  // namespace talvo
