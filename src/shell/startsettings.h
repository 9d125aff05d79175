// What a start of either program finds of the settings files, and what the
// design program makes of it: which tables the run has, which file its exit
// writes, whether the user's own file is made, whether a damaged file is
// copied first and what the start says. Where the files lie is
// settingsfile.h's, what they hold settings.h's.
#pragma once

#include <string>
#include <vector>

#include "shell/settings.h"
#include "shell/settingsfile.h"

namespace talvo {

// What a start finds of one settings file.
enum class FileFound {
    Missing,     // not there (for the user's own file: or no place for it, or,
                 // for an installed program, one that holds nothing)
    Empty,       // holds nothing: no byte but blanks and line ends after the mark
    Whole,       // every table read
    Damaged,     // not every table read (another program's file included)
    Unreadable,  // there, but it may not be read, or it is no file to read
    OutOfReach,  // the user's own file, which could not be looked at
};

// The one read of a start: LoadSettings of the file SettingsFileToRead gave.
struct SettingsRead {
    SettingsStatus status = SettingsStatus::Missing;
    std::vector<SettingsPart> unread;
    std::string reason;
};
SettingsRead ReadStartSettings(const SettingsPlace& place, int screenWidthTwips,
                               int screenHeightTwips);

// What the start found.
struct StartFound {
    // The user's own file.
    FileFound user = FileFound::Missing;
    // The program folder's file, read when the user's own file is not there
    // or out of reach; Missing when it was not read.
    FileFound program = FileFound::Missing;
    // The program folder takes no file and the user has a place for his own
    // file (SettingsPlace::standard): the program folder's file is the
    // office's standard tables, of which the user's own file is made.
    bool installed = false;
    // Why the user's own file, due to be made, could not be (SystemReason's
    // words); nothing made on the way is left.
    std::string notMade;
    // Why the file the run keeps cannot be written (SettingsWriteRefusal).
    std::string refusal;
    // The settings file of the run: the one read, or the user's own file
    // made now.
    std::string file;
    // The parts of the file read that could not be read: those of the read,
    // or every part of a file that holds nothing.
    std::vector<SettingsPart> unread;
};

// Where the run's tables come from.
enum class TablesFrom { UserFile, ProgramFile, Defaults };
// The file the exit writes.
enum class Keeps { UserFile, ProgramFile, Nothing };
// The user's own file made at this start.
enum class MakesUsers { Nothing, Copy, ToWrite };
// What the start says of the settings.
enum class StartSays {
    Nothing,
    OutOfReach,  // the user's own file could not be looked at
    Unreadable,  // the file read stands there but cannot be read
    Unread,      // the file read could not be read whole
    NotMade,     // the user's own file could not be made
    NotKept,     // the file read cannot be written
};
// What the design program does with what its start found.
struct StartPlan {
    TablesFrom tables = TablesFrom::Defaults;
    Keeps keeps = Keeps::Nothing;
    MakesUsers makes = MakesUsers::Nothing;
    // The damaged file is copied beside it before the exit writes over it.
    bool copiesDamage = false;
    StartSays says = StartSays::Nothing;
    // With OutOfReach: the program folder's file in its place could not be
    // read whole either, and is named as well.
    bool namesStandard = false;
    // The run's settings file is its own (the user's, or the program
    // folder's that the user may write), even when the exit leaves it as it
    // is: what copies cut short left beside it is cleared at start.
    bool ownFile = false;
};
// The table from what a start found to what the run does.
StartPlan PlanStart(const StartFound& found);

// Classifies the files a start read: `place` from SettingsFileToRead,
// `read` from ReadStartSettings. When `makes` (the design program), makes the
// user's own file the table asks for and says whether it could be made, and
// finds whether the file kept can be written; the companion makes nothing.
StartFound FindStartSettings(const SettingsPlace& place, const SettingsRead& read, bool makes);

// The design program's messages at start for `found` and its plan, in the
// order they are shown: `kept`, for StartSays::Unread with a copy made or
// tried, the copy (KeepDamagedSettings) or why there is none.
std::vector<std::string> StartSettingsMessages(const StartFound& found, const StartPlan& plan,
                                               const SettingsPlace& place, const SettingsRead& read,
                                               const DamagedCopy* kept);

}  // namespace talvo
