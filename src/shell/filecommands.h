// The text rules of the design-file commands: captions, file names, the
// recent list. The commands themselves touch the main window and are
// declared in windows/FileCommands.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/design.h"
#include "shell/designfile.h"
#include "shell/fileio.h"

namespace talvo {

inline constexpr const char* kDesignFilter = "Talvo-SI FILE (*.kvd)|*.kvd|All Files (*.*)|*.*|";
inline constexpr const char* kDesignExt = "kvd";

// "タルヴォ－ＳＩ  ［file］": no step chain open.
std::string PlainCaption(const std::string& file);
// "タルヴォ－ＳＩ（type）  ［file］": the step chain of `workType` is open.
std::string ChainCaption(int workType, const std::string& file);

// The bare file name of a chosen path (the part after its last "/").
std::string BareFileName(const std::string& path);
// A name without "." of more than 4 characters is refused by the file dialog.
bool FileNameRefused(const std::string& path);

// Where a dialog that saves the open design (or its report) opens, and the
// name it proposes.
struct DialogPlace {
    std::string folder;
    std::string fileName;
};
// For the design `currentFile` (CurrentFile): a design with a file opens in
// that file's folder and proposes its name, with its extension replaced by
// `ext` when one is given ("pdf" for its report). An untitled design
// proposes no name and opens in the last folder used: that of the newest
// recent file (the last one opened or saved, in this run or an earlier
// one); else in `documentsFolder`, where the engineer keeps documents (never
// the program's own folder, which is no place for designs). A folder that
// is no longer there is passed over.
DialogPlace DesignDialogPlace(const std::string& currentFile, const std::string& documentsFolder,
                              const std::string& ext = "");

// Puts `path` at the top of RecentFile[1..4], absolute and without "." or
// ".." steps: an entry naming the same file (compared through links and ".."
// steps; the case of letters counts) moves up, a new one pushes the oldest
// out of a full list. A path the settings file cannot give back as it is
// (SettingsKeepPath: one with a double quote or a control character) is
// left out.
void PushRecentFile(const std::string& path);
// RecentCount bounded to 0..4 (a damaged settings file may hold anything).
int RecentEntries();
// Caption of recent-file tool n: "&n path".
std::string RecentCaption(int n, const std::string& path);

// Whether writing the open design over its own file `path` must ask first:
// DesignFileStamp is of that file, and another program has changed it since
// this program last read or wrote it (its size, time or bytes differ). A file
// removed since is written without a question, as is one never stamped or
// something that is no ordinary file now (the write says what it meets).
bool ChangedByAnotherWriter(const std::string& path);
// The question before such a file is written over: the path, a line break and
// whether to write over it.
std::string ChangedFileQuestion(const std::string& path);
// The question when another save of the file is still under way after the
// first wait: the path, that another program is saving it, and whether to
// wait for that save to end and then write over it.
std::string SavingNowQuestion(const std::string& path);
// The text of the wait box while a save waits for another save of `path`.
std::string SaveWaitText(const std::string& path);
// The question when something other than a lock file stands under the name
// of the save lock (NoLockMessage), whether to save all the same.
std::string NoLockQuestion(const std::string& lockPath);

// The same three at exit, for the settings file: what No (or Cancel) keeps
// and what it drops is said, since the run's edits of the standard tables,
// its recent files and its window are then lost.
std::string ChangedSettingsQuestion(const std::string& path);
std::string SettingsSavingNowQuestion(const std::string& path);
std::string SettingsWaitText(const std::string& path);

// The message of a save whose temporary file the folder of `path` refused
// (errno `err`): the file, the folder that takes no new file and why, for a
// file that is there that this keeps even a save over it from happening, and
// that 名前を付けて保存 into another folder saves the design.
std::string FolderTakesNoFileMessage(const std::string& path, int err);

// What the engineer is told once when a design just opened had values that
// follow from its entries worked out anew (`names`, as the pages name
// them): which they are, and that the design now differs from its file, so
// that the question to save at closing is understood.
std::string WorkedAnewMessage(const std::vector<std::string>& names);

// Writes `design` to `path` (WriteDesignFile); a write that succeeds makes
// its stamp DesignFileStamp. The caller holds the file's save lock. A folder
// that takes no new file gives FolderTakesNoFileMessage as the error.
DesignWriteResult WriteDesignStamped(const std::string& path, const DesignData& design);

}  // namespace talvo
