// The settings file "Talvo-SI.ini": 148 positional lines of comma-separated
// items in code page 932, CR LF after every line. Holds the main window's
// rectangle, the recent-file list and every standard table. A file holding a
// text that code page 932 cannot hold is written in UTF-8 after a byte-order
// mark instead; both programs read either form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/fileio.h"

namespace talvo {

// The settings file's first line (the design-file signature followed by "a").
extern const std::string kSettingsSignature;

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
// The settings file both programs read: the user's own file once it exists,
// else the program folder's.
std::string SettingsFileToRead(const std::string& programFolder);
// The settings file the design program reads at start and writes at exit:
// that of SettingsFileToRead, except that for a program folder that cannot
// be written the user's own file is made when it does not exist yet (its
// folder with it, mode 0700), as a copy of the program folder's file when
// there is one. Should the user's file be out of reach as well, the program
// folder's file (its save at exit then fails with its message).
std::string SettingsFileToKeep(const std::string& programFolder);

enum class SettingsStatus { Loaded, Missing, Foreign };

// The parts of the settings file that are read each as a whole, in file
// order: one that cannot be read gets its defaults, and no other does. The
// window's rectangle is read so too, but a damaged one costs the engineer
// nothing (the window opens centred) and is named to nobody.
enum class SettingsPart {
    RecentFiles,
    RebarSpec,
    UnitWeight,
    AllowableStress,
    Stirrup,
    SnowRule,
    RebarCount,
    SpanCoefficients,
    PlateStress,
    SteelStress,
    PullOutSafety,
};
// The name the engineer knows a part by: its settings dialog's or menu's.
std::string SettingsPartName(SettingsPart part);

// Reads the settings into the window geometry, the recent-file list and the
// tables. A missing or unreadable file gives every table its defaults and a
// centred window of 9600 x 6600 twips; a foreign first line the same with
// 9585 x 5910 (screen size in twips). Otherwise each table is checked as a
// whole: one that is not read completely, holds an item of the wrong type or
// a value outside the range its settings dialog allows gets its defaults, and
// no other table does. A file that ends early is read as far as it goes: the
// tables it holds whole keep their values, and a last line without its line
// break counts as cut. A damaged window rectangle gives the 9600 x 6600
// default; a damaged recent list an empty one. RecentCount is kept within 0 to
// 4 and ends before the first empty path. A UTF-8 byte-order mark before the
// signature (an editor's) is skipped, and the bytes after it are read as UTF-8
// when they are that.
// A line too long to be one of the file's (more than 64 KiB) is damage of
// that line alone; the lines after it are read as ever, whatever the file's
// length.
// `unread`, when given, receives the parts of a file of the program that
// could not be read and got their defaults, in file order: for a foreign
// file that holds anything, every part (it may be the engineer's file with a
// damaged first line); none for a missing one.
// SettingsFileSeen is taken of the file before it is read.
SettingsStatus LoadSettings(const std::string& path, int screenWidthTwips, int screenHeightTwips,
                            std::vector<SettingsPart>* unread = nullptr);

// The same on the bytes of a settings file in memory (never Missing).
SettingsStatus LoadSettingsFromBytes(std::string_view bytes, int screenWidthTwips,
                                     int screenHeightTwips,
                                     std::vector<SettingsPart>* unread = nullptr);

// Keeps the settings file at `path`, which could not be read whole, beside
// it before a save replaces it: a byte-for-byte copy named path +
// ".YYYYMMDD-HHMMSS.bak" (the moment of the copy; "-2" and on before ".bak"
// when that name is taken). Returns the copy's path, or "" with the reason
// in `error` when no copy could be made.
std::string KeepDamagedSettings(const std::string& path, std::string* error = nullptr);
// The message at start about a settings file that could not be read whole:
// the file, that the parts listed could not be read and now hold their
// defaults, one part a line. `keeps`: the program writes the file at exit,
// and the message says where the damaged file was kept (`copy`) or, when no
// copy could be made, why (`copyError`) and that the exit replaces it.
std::string UnreadSettingsMessage(const std::string& path, const std::vector<SettingsPart>& unread,
                                  const std::string& copy, const std::string& copyError,
                                  bool keeps);

// Writes all 148 lines through a temporary file renamed over `path`, and
// takes SettingsFileSeen from the bytes written.
// Returns false when the file could not be written, with the message for the
// engineer in `error`: the path, " に設定を保存できません。", a line break, the
// step that failed and the reason. The old file then stays whole. What is no
// ordinary file (a pipe, a socket, a device, a link to one, a loop of links)
// is not written at all: the path, " に設定を保存できません。", a line break
// and "通常のファイルではありません。".
bool SaveSettings(const std::string& path, std::string* error = nullptr);
// The same, once it is known whether another program has written the file:
// Written, Failed (with `error` as SaveSettings gives it) or, when
// `checkFirst` and another run of the program has changed the file since
// this one read or wrote it (SettingsFileSeen; a file where there was none
// counts), or holds the save lock of the file for the whole wait, or
// something other than a lock file stands under the lock's name, AskFirst:
// nothing is written. The look and the write run under the file's SaveLock.
enum class SettingsSave { Written, Failed, AskFirst };
SettingsSave SaveSettingsChecked(const std::string& path, bool checkFirst,
                                 std::string* error = nullptr, int waitMs = kSaveLockWaitMs);
// Whether the settings file at `path` is no longer what this program last
// read or wrote there (false for a path it never read nor wrote, and for a
// file removed since or that is no ordinary file now: the write says what
// it meets).
bool SettingsChangedByAnotherWriter(const std::string& path);
// The bytes that SaveSettings writes.
std::string SerializeSettings();

// What a text reads back as after a write and a read of the settings file.
// Texts are written between double quotes without escaping, so the writer
// replaces a double quote by the full-width "”" and every control character
// (line breaks included) by a blank; a character that code page 932 holds
// comes back in its code-page-932 form (the wave dash "〜" as "～"), one it
// cannot hold as it is (the file is then in UTF-8). Commas are kept: the
// quotes hold them.
std::string IniTextForm(std::string_view text);

// Whether the settings file gives a recent file's path back as the very
// path: any path of well-formed UTF-8 without a double quote or a control
// character (a character that code page 932 cannot hold, or holds only as a
// look-alike such as "〜", makes the file UTF-8).
bool SettingsKeepPath(std::string_view path);

// The settings file's own number form: 0.56 as ".56", -0.5 as "-.5", 3.0 as "3".
std::string IniNumStr(double value);

}  // namespace talvo
