// The settings file "Talvo-SI.ini": 148 positional lines of comma-separated
// items in code page 932, CR LF after every line. Holds the main window's
// rectangle, the recent-file list and every standard table. A file holding a
// text that code page 932 cannot hold is written in UTF-8 after a byte-order
// mark instead; both programs read either form, with or without the mark
// (LoadSettings). Where the file lies is settingsfile.h's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/fileio.h"
#include "shell/settingsfile.h"

namespace talvo {

// The settings file's first line (the design-file signature followed by "a").
extern const std::string kSettingsSignature;

// Empty: a file that holds nothing, no byte but blanks and line ends after
// the byte-order mark. Unreadable: a file stands there that this user may
// not read.
enum class SettingsStatus { Loaded, Missing, Foreign, Empty, Unreadable };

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
// Every part, in file order: those of a file none of which could be read.
std::vector<SettingsPart> EverySettingsPart();

// Reads the settings into the window geometry, the recent-file list and the
// tables. A missing file (a link that leads nowhere included) gives every
// table its defaults and a centred window of 9600 x 6600 twips; a foreign
// first line the same with 9585 x 5910 (screen size in twips), and so does a
// file that holds nothing (Empty). A file that
// stands there but cannot be opened (its permissions), what is no ordinary
// file (a folder, a pipe, a socket, a device, links that lead round in a
// circle) and a link that leads into a folder that is not there give the
// same as a missing one and Unreadable, with why in `reason` (SystemReason
// of the failure, or a sentence of its own); the run must not write the file
// then (SettingsLeftAsIs). Otherwise each part is
// checked as a whole: one that is not read completely, holds an item of the
// wrong type, a text that is no text of the file's form or a value outside
// the range its settings dialog allows gets its defaults, and no other part
// does. A file that ends early is read as far as it goes: the tables it
// holds whole keep their values, and a last line without its line break
// counts as cut. A damaged window rectangle gives the 9600 x 6600 default; a
// damaged recent list an empty one. RecentCount is kept within 0 to 4 and
// ends before the first empty path.
// The file's texts are code page 932 or UTF-8, with or without a byte-order
// mark before the signature: a file of well-formed UTF-8 that holds anything
// beyond ASCII (or has the mark) is read as UTF-8, any other as code page
// 932; a file that is not well-formed UTF-8 and mostly UTF-8 beyond ASCII as
// UTF-8, its texts that are not well-formed then damage of their parts. In a
// code-page-932 file, a line that is well-formed UTF-8 holding characters of
// three bytes, every one of which code page 932 holds, is read as UTF-8 (a
// line edited with a tool that writes UTF-8).
// A line too long to be one of the file's (more than 64 KiB) is damage of
// that line alone; the lines after it are read as ever, whatever the file's
// length.
// `unread`, when given, receives the parts of a file of the program that
// could not be read and got their defaults, in file order: for a foreign
// file that holds anything, every part (it may be the engineer's file with a
// damaged first line); none for a missing, empty or unreadable one.
// SettingsFileSeen is taken of the file before it is read.
SettingsStatus LoadSettings(const std::string& path, int screenWidthTwips, int screenHeightTwips,
                            std::vector<SettingsPart>* unread = nullptr,
                            std::string* reason = nullptr);

// The same on the bytes of a settings file in memory (never Missing).
SettingsStatus LoadSettingsFromBytes(std::string_view bytes, int screenWidthTwips,
                                     int screenHeightTwips,
                                     std::vector<SettingsPart>* unread = nullptr);

// Whether the file at `path` is one LoadSettings would find Empty: an
// ordinary file, read to its end, that holds nothing. Nothing is changed.
bool SettingsFileHoldsNothing(const std::string& path);

// The message at start about a settings file that could not be read whole:
// the file, that the parts listed could not be read and now hold their
// defaults, one part a line. `kept`: where the program that writes the file
// at exit kept the damaged file (an earlier start's copy of the same bytes,
// or one made now) or, when no copy could be made or the file cannot be
// written, why, and that the exit writes nothing there; null for a program
// that never writes the file.
std::string UnreadSettingsMessage(const std::string& path, const std::vector<SettingsPart>& unread,
                                  const DamagedCopy* kept);
// The message at start about a settings file that stands there but cannot
// be read: the file, the reason, and that this run uses the defaults of
// every setting; `keeps`, for the program that writes the file at exit:
// that nothing is written to it then.
std::string UnreadableSettingsMessage(const std::string& path, const std::string& reason,
                                      bool keeps);
// The message at start about the user's own settings file that could not be
// looked at (SettingsPlace::outOfReach): that file, why, the settings the
// run uses in its place (those read from `standardFile`, or the defaults of
// every setting when it is "") and, for the program that writes the file at
// exit (`keeps`), that what this run changes is not kept.
std::string OutOfReachSettingsMessage(const std::string& userFile, const std::string& reason,
                                      const std::string& standardFile, bool keeps);
// The line that tells the engineer that what this run changes in the
// settings is not kept at exit.
inline constexpr const char* kChangesNotKept = "この実行で変えた設定は終了時に保存されません。";
// The message at start about the user's own settings file that could not be
// made (a full drive): the file, the reason, the settings the run uses (those
// read from `standardFile`, or the defaults of every setting when it is "")
// and that what this run changes is not kept.
std::string NotMadeSettingsMessage(const std::string& userFile, const std::string& reason,
                                   const std::string& standardFile);
// Why the exit could not write the settings file at `path` (the file this
// user may not write, a read-only drive, a folder that takes no new file),
// as SystemReason gives it; "" when a look finds nothing in the way.
std::string SettingsWriteRefusal(const std::string& path);
// The message at start about a settings file that was read but cannot be
// written: the file, the reason, and that what this run changes is not kept.
std::string NotKeptSettingsMessage(const std::string& path, const std::string& reason);
// Takes the file at `path` as the one the run read (SettingsFileSeen): the
// user's own file a start made in place of the file it read.
void SeeSettingsFile(const std::string& path);
// Marks the settings file at `path` as one the exit leaves as it is (the
// start said so).
void LeaveSettingsAsIs(const std::string& path);
// Whether the exit leaves the settings file at `path` as it is: it stood
// there at start but could not be read (LoadSettings gave Unreadable), or
// the start found it could not be written, or kept no copy of its damage.
bool SettingsLeftAsIs(const std::string& path);

// Writes all 148 lines through a temporary file renamed over `path`, and
// takes SettingsFileSeen from the bytes written.
// Returns false when the file could not be written, with the message for the
// engineer in `error`: the path, " に設定を保存できません。", a line break, the
// step that failed and the reason. The old file then stays whole. What is no
// ordinary file (a pipe, a socket, a device, a link to one, a loop of links)
// is not written at all: the path, " に設定を保存できません。", a line break
// and "通常のファイルではありません。". A link that leads nowhere is left a link:
// the file is made where it points (through further links).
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
