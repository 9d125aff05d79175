// Start-up of the companion without windows: the standard tables it needs
// from the design program's settings file, and the texts of its help warning.
#pragma once

#include <string>
#include <string_view>

#include "shell/settings.h"

namespace talvo::companion {

inline constexpr const char* kHelpFileName = "Talvo1SI.HLP";
// The warning shown when the help file is found nowhere; it names the file
// that was sought.
inline constexpr const char* kHelpMissingText =
    "PATH 環境変数で指定されたディレクトリには Talvo1SI.HLP が見つかりません。\r\n"
    "ヘルプ機能は利用できません。";
inline constexpr const char* kHelpMissingTitle = "ミルダ－ＳＩ ヘルプが見つかりません。";

// Reads the design program's settings file, read-only, where that program
// keeps it (SettingsFileToRead: the user's own file once it exists, else the
// program folder's, its name matched without regard to case, and so for an
// installed program whose user's file holds nothing; nothing is made to
// find out), as the design program reads it (either of its forms, with or
// without the byte-order mark). A missing or foreign file gives the built-in
// tables, and so does one that holds nothing (the standard file of an
// installed program that holds nothing is named as one whose tables could
// not be read, as the design program names it, startsettings.h); in a file
// of the design program every value is validated and a table with a missing
// or bad value gets its defaults, so no bar has a zero area and no width
// class an empty bound. Bar names lose their surrounding blanks. A standards
// table built from defaults takes the companion's own names, the two
// reference standards without the "(参考)" that the design program gives
// them; names read from the file stay as they are.
// `unreadMessage`, when given, receives the message that names the tables of
// the study that could not be read from a file of the design program and now
// hold their defaults (UnreadSettingsMessage; the companion writes nothing,
// so keeps no copy), or, for a file that stands there but cannot be read,
// the message that names it (UnreadableSettingsMessage); empty when every
// table was read or there is no file. A user's own file that could not be
// looked at (SettingsPlace::outOfReach) is no missing file: the tables are
// the program folder's (or the built-in ones) and the message names the
// user's file and says so (OutOfReachSettingsMessage), followed by the
// tables of the program folder's file that could not be read.
SettingsStatus ReadCompanionSettings(const std::string& programFolder,
                                     std::string* unreadMessage = nullptr);
// The same on the bytes of a settings file in memory (never Missing).
SettingsStatus TakeCompanionSettings(std::string_view bytes);

}  // namespace talvo::companion
