// Where the settings file "Talvo-SI.ini" lies (the program folder, or the
// user's own file by the XDG convention) and the copy that is kept of a
// settings file that could not be read whole. What the file holds is
// settings.h's.
#pragma once

#include <functional>
#include <string>

namespace talvo {

inline constexpr const char* kSettingsFileName = "Talvo-SI.ini";

// The settings file of a program folder: an existing file whose name matches
// kSettingsFileName without regard to case, else folder + "/Talvo-SI.ini".
std::string FindSettingsFile(const std::string& folder);

// Where the settings are kept. The user's own file once it exists, by the
// XDG base directory convention: $XDG_CONFIG_HOME/Talvo-SI/Talvo-SI.ini, or
// ~/.config/Talvo-SI/Talvo-SI.ini when XDG_CONFIG_HOME is not set to an
// absolute path; "" when there is no such place (neither variable gives
// one). Until it exists, the program folder's file (a copied folder keeps
// its settings with it); an installed program whose folder its user may not
// write makes the user's file when it first keeps its settings. Once made,
// the user's file stays the one: a program folder writable on one run and
// not on the next never switches the engineer between two files.
std::string UserSettingsFile();
// Whether a file can be made in `folder`, as its permissions tell for this
// process (a read-only mount included). Nothing is made to find out.
bool FolderTakesFiles(const std::string& folder);
// Where a run takes its settings from.
struct SettingsPlace {
    // The settings file the run reads (and the design program writes at
    // exit, unless `outOfReach` is set).
    std::string file;
    // The user's own file when it could not be looked at: a folder on its way
    // that this user may not search (its permissions spoilt, or another
    // user's folder). It may well hold the engineer's settings, so it is no
    // missing file: `file` is then the program folder's file, whose standard
    // tables the run takes (or the defaults, when there is none), and the run
    // writes, makes and copies nothing, neither there nor in the program
    // folder. "" when the user's file was looked at.
    std::string outOfReach;
    // Why the user's file could not be looked at: the folder that could not
    // be opened and SystemReason's words.
    std::string reason;
    // `file` is the standard file of an installed program, the office's
    // tables: the program folder's, in a folder its user may not write, read
    // while the user's own file is not there yet or holds nothing (the design
    // program's start makes it of this one, startsettings.h).
    bool standard = false;
};
// The settings file both programs read: the user's own file once it exists
// (anything under its name, a link that leads nowhere included), else the
// program folder's. For an installed program a user's file that holds
// nothing (SettingsFileHoldsNothing) is as none: the program folder's is
// read, and a user's own file the start makes replaces the empty one.
// Nothing is made or changed.
SettingsPlace SettingsFileToRead(const std::string& programFolder);
// Makes the user's own settings file of an installed program (the folders
// that are not there with it, its own of mode 0700; a folder that is there
// keeps its permissions): a whole copy of the program folder's file
// `standardFile`, whatever its size (over a file of the user's that holds
// nothing), or, when `standardFile` is "", nothing yet, to be written at
// exit (the folder must then take it). Returns why it could not be made
// (SystemReason's words of the step that failed), with nothing made on the
// way left, or "".
std::string MakeUsersSettingsFile(const std::string& standardFile);

// The copy of a settings file that could not be read whole, kept beside it
// before the exit writes the file anew.
struct DamagedCopy {
    std::string path;      // the copy; "" when none could be made
    bool earlier = false;  // an earlier start had kept these very bytes
    std::string error;     // why no copy could be made (SystemReason)
    // No copy was made, as none is needed: the file cannot be written
    // (`error` says why), so the exit leaves it as it is.
    bool notWritable = false;
    // Another start was making a copy of this file and did not finish within
    // kCopyTurnWaitMs (or the engineer stopped waiting): this copy was made
    // regardless, and that one may yet stand beside it with the same content.
    bool madeWhileAnotherCopied = false;
};
// How a start waits for the turn to copy that another start holds: asks
// `turnCame` (which tries to take the turn at once) until it says yes or
// `timeoutMs` have gone by, and tells whether it came. The design program
// shows the engineer that it waits.
using CopyTurnWait = std::function<bool(const std::function<bool()>& turnCame, int timeoutMs)>;
// Keeps the settings file at `path` beside it: a byte-for-byte copy named
// path + ".YYYYMMDD-HHMMSS.bak" (the moment of the copy; "-2" and on before
// ".bak" when that name is taken), written as every file of the program is
// (under a temporary name until it is whole), so that a copy cut short never
// stands under a copy's name. A copy never takes the place of another: a
// name taken while the copy was written (another start in the same second)
// sends it to the next one. One copy of one content is enough: when a copy
// of an earlier start, or of one running at the same time, holds the same
// bytes, that copy is named and no other is kept. Starts that keep copies of
// one file take turns (a lock beside it, kCopyTurnWaitMs at most), so that a
// start never looks for a copy of its bytes while another one is still
// writing the copy it would find; a turn that is not had at once is waited
// for through `wait`.
DamagedCopy KeepDamagedSettings(const std::string& path, const CopyTurnWait& wait);
// How long a start waits for another start's copy of the same settings file
// to be made before it makes its own regardless.
inline constexpr int kCopyTurnWaitMs = 60000;
// Removes what copies of the settings file at `path` that were cut short
// (the process killed) left beside it: hidden temporary files of a copy's
// name form whose process runs no more, and the lock of the copies' turn
// that nobody holds any more; nothing else.
void RemoveLeftoverSettingsCopies(const std::string& path);

}  // namespace talvo
