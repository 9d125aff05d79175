// The design-file commands and the window side of reading and writing a
// design file. Every message goes through the message interface; the file
// dialog is the main window's CMDialog1.
#include "shell/windows/FileCommands.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/waitbox.h"
#include "results/rebuild.h"
#include "shell/designfile.h"
#include "shell/globals.h"
#include "shell/message.h"
#include "shell/toolids.h"
#include "shell/windows/MainWindow.h"
#include "steps/following.h"

namespace talvo {

namespace {

const char* const kFileTools[] = {kToolClose, kToolSave, kToolSaveAs, kToolArrangeIcons};

MainFrame* Main() {
    return MainFrame::Instance();
}

void SetCaption(const std::string& caption) {
    if (Main()) Main()->SetCaption(caption);
}

bool HasOwnFile() {
    return CurrentFile != kUntitled && CurrentFile != kNoFile;
}

// Writes the open design to `path`; `ownFile`: over the design's own file,
// which asks first when another program (or another window of this one) has
// written there since this program last read or wrote it, or is saving it at
// this moment. No, the default, writes nothing, so that the design can still
// be saved under another name. Returns false (after its message) when the
// file was not written.
bool WriteDesignTo(const std::string& path, bool ownFile) {
    SaveLock lock(path, kSaveLockFirstWaitMs);
    SaveWords words;
    words.waiting = SaveWaitText(path);
    if (ownFile) {
        words.savingNow = SavingNowQuestion(path);
        words.changed = ChangedFileQuestion(path);
    }
    if (!ReadyToSave(lock, words, [&path] { return ChangedByAnotherWriter(path); })) return false;
    std::optional<MainFrame::Hourglass> busy;
    busy.emplace();
    // Whichever road saves, the file holds the design as its entries give
    // it now: every value that follows from them worked out by the one
    // procedure the open and the results run, and none from an entry not
    // given. A step that changed an entry and was closed before anything
    // reran leaves no older value behind.
    WorkOutDesign();
    const DesignWriteResult result = WriteDesignStamped(path, Design);
    lock.Release();
    if (!result.ok) {
        // Nothing of the design's name, caption or recent list moves: the
        // design still differs from every file it could belong to.
        busy.reset();
        MsgBox(result.error.empty() ? path + " に書き込めません。" : result.error, MsgButtons::Ok,
               MsgIcon::Exclamation);
        return false;
    }
    CurrentFile = path;
    AddRecentFile();
    SetCaption(StepMode == 0 ? PlainCaption(CurrentFile)
                             : ChainCaption(Design.WorkType, CurrentFile));
    busy.reset();
    DataChanged = 0;
    return true;
}

// The save question. `keptName`, when given, receives the name the design
// had just before the question gave it up, so that a command that goes on to
// a dialog the engineer cancels can give the design its name back.
bool ConfirmSaveKeeping(std::string* keptName) {
    if (keptName) *keptName = CurrentFile;
    if (DataChanged == 0) {
        CurrentFile = kNoFile;
        return true;
    }
    const MsgResult answer = MsgBox("データに変更があります。\r" + CurrentFile + "を保存しますか？",
                                    MsgButtons::YesNoCancel, MsgIcon::Exclamation);
    SaveAnswer = answer == MsgResult::Yes ? 6 : answer == MsgResult::No ? 7 : 2;
    if (answer == MsgResult::Cancel) return false;
    if (answer == MsgResult::Yes) {
        DlgAction = 2;
        const bool ownFile = HasOwnFile();
        if (ownFile) {
            TargetFile = CurrentFile;
        } else {
            AskFileName();
            if (DlgCancelled != 0) return false;
        }
        // A design that could not be written must not be given up.
        if (!WriteDesignTo(TargetFile, ownFile)) return false;
        if (keptName) *keptName = CurrentFile;
    }
    CurrentFile = kNoFile;
    return true;
}

}  // namespace

bool ReadyToSave(SaveLock& lock, const SaveWords& words,
                 const std::function<bool()>& changedSince) {
    auto wait = [&lock, &words](int timeoutMs) {
        return WaitWithBox(
            Main(), QString::fromStdString(words.waiting),
            [&lock] { return lock.Retry(0) || !lock.HeldByAnother(); }, timeoutMs);
    };
    // The lock first: while it is held nobody else writes the file, so the
    // look at the file and the write see the same file.
    bool check = !words.changed.empty();
    if (lock.HeldByAnother()) {
        // A save of ordinary length ends within the first wait; one that runs
        // on is asked about, and after Yes waited for to its end. The write
        // never runs while the other save holds the lock: its rename would
        // land after this one and undo it.
        const bool ask = !words.savingNow.empty();
        WaitOutcome waited = wait(ask ? kSaveLockWaitMs - kSaveLockFirstWaitMs : -1);
        if (waited == WaitOutcome::TimedOut) {
            if (MsgBox(words.savingNow, MsgButtons::YesNo, MsgIcon::Exclamation, 1) !=
                MsgResult::Yes)
                return false;
            // Yes chose this version over whatever that save writes.
            check = false;
            waited = lock.Retry(0) ? WaitOutcome::Done : wait(-1);
        }
        if (waited != WaitOutcome::Done) return false;
    }
    // Something that is no lock file under the lock's name is asked about
    // once, whenever it is met: Yes saves without a lock.
    bool withoutLock = false;
    auto mayGoOnBlocked = [&lock, &withoutLock] {
        if (lock.Blocked() && !withoutLock)
            withoutLock = MsgBox(NoLockQuestion(lock.LockPath()), MsgButtons::YesNo,
                                 MsgIcon::Exclamation, 1) == MsgResult::Yes;
        return !lock.Blocked() || withoutLock;
    };
    if (!mayGoOnBlocked()) return false;
    if (check && changedSince()) {
        // The lock is let go of while the question stands: the other
        // program's save must not wait for this engineer's answer.
        lock.Release();
        if (MsgBox(words.changed, MsgButtons::YesNo, MsgIcon::Exclamation, 1) != MsgResult::Yes)
            return false;
        if (!lock.Retry(kSaveLockFirstWaitMs) && lock.HeldByAnother() &&
            wait(-1) != WaitOutcome::Done)
            return false;
        // What came under the lock's name while the question stood.
        if (!mayGoOnBlocked()) return false;
    }
    return true;
}

std::string OpenFailureMessage(DesignReadStatus status, const std::string& path,
                               const std::string& reason) {
    switch (status) {
        case DesignReadStatus::Missing:
            return path + " ファイルが存在しません。";
        case DesignReadStatus::NotAFile:
            return path + " は、通常のファイルではありません。";
        case DesignReadStatus::Unopenable:
            return path + " ファイルが開けません。" + (reason.empty() ? "" : "\r" + reason);
        case DesignReadStatus::Foreign:
            return path + " は、Talvo-SI FILE ではありません。";
        case DesignReadStatus::Ok:
        case DesignReadStatus::Damaged:
            break;
    }
    return std::string();
}

std::string DamagedFileQuestion(const std::string& path) {
    return path + " は、壊れています。\r読み取れた部分を「" + std::string(kUntitled) +
           "」として開きますか？";
}

void AddRecentFile() {
    PushRecentFile(CurrentFile);
    if (Main()) Main()->ShowRecentTools();
}

void CloseDesign() {
    MainFrame::Hourglass busy;
    if (Main()) {
        if (StepMode == 0) {
            Main()->UnloadSelectStep();
        } else if (StepMode == 1) {
            Main()->CloseStepChain();
        }
        for (const char* id : kFileTools) Main()->SetToolEnabled(id, false);
    }
    InitDesignData();
    SetCaption(PlainCaption(CurrentFile));
    busy.Release();
    DataChanged = 0;
}

void ShowSelect() {
    if (Main()) Main()->ShowSelectStep();
    DataChanged = 0;
}

void AskFileName() {
    if (!Main()) {
        DlgCancelled = 1;
        return;
    }
    const FileChoice choice = Main()->RunFileDialog(DlgAction);
    if (!choice.chosen) {
        // A failing dialog counts as a cancelled one: the command that asked
        // must not go on with an earlier target.
        DlgCancelled = 1;
        return;
    }
    DlgCancelled = 0;
    if (FileNameRefused(choice.path)) {
        MsgBox("ファイル名が正しくありません。", MsgButtons::Ok, MsgIcon::None);
        DlgCancelled = 1;
        return;
    }
    TargetFile = choice.path;
}

bool ConfirmSave() {
    return ConfirmSaveKeeping(nullptr);
}

bool ReadDesign() {
    // The new file is read and checked before anything of the open design
    // goes: a file that cannot be opened leaves that design as it was.
    DesignData read;
    std::string reason;
    DesignReadStatus status;
    FileStamp stamp;
    {
        MainFrame::Hourglass busy;
        // Taken before the reading: should another program write in between,
        // the stamp is of the older bytes and the next save asks, where a
        // stamp taken after would vouch for bytes that were never read.
        stamp = TakeFileStamp(TargetFile);
        status = ReadDesignFile(TargetFile, read, &reason);
    }
    if (status != DesignReadStatus::Ok && status != DesignReadStatus::Damaged) {
        MsgBox(OpenFailureMessage(status, TargetFile, reason), MsgButtons::Ok,
               MsgIcon::Exclamation);
        return false;
    }
    // A damaged file is opened only when the engineer wants what can be
    // read of it, and then without its name: saving must not go over the
    // file, whose unread part may still be rescued, unless the engineer
    // chooses that name. No, the default, keeps the open design.
    const bool damaged = status == DesignReadStatus::Damaged;
    if (damaged && MsgBox(DamagedFileQuestion(TargetFile), MsgButtons::YesNo, MsgIcon::Exclamation,
                          1) != MsgResult::Yes) {
        return false;
    }
    MainFrame::Hourglass busy;
    CloseDesign();
    Design = read;
    SetAllRecalc(true);
    if (Main()) Main()->UnloadSelectStep();
    if (damaged) {
        CurrentFile = kUntitled;
    } else {
        CurrentFile = TargetFile;
        DesignFileStamp = stamp;
        AddRecentFile();
    }
    SetCaption(PlainCaption(CurrentFile));
    StepMode = 1;
    if (Main()) Main()->ShowSelectStep();
    // What was rescued of a damaged file is in no file yet: closing it asks.
    DataChanged = damaged ? 1 : 0;
    // What the file stored as worked out of its entries is worked out again
    // now, so that the design on screen, in the steps and in print is what
    // its entries give. A value brought into line marks the design changed.
    // Every calculation stays due, as for any design just read: a step
    // reruns its own when it comes up and finds the values it stores now.
    const std::vector<std::string> stored = StoredTexts(Design);
    WorkOutDesign();
    const std::vector<std::string> worked = WorkedAnew(stored, Design);
    if (!worked.empty()) DataChanged = 1;
    SetAllRecalc(true);
    // Said once, now: closing asks to save a design nobody has touched, and
    // this is why. What is rescued of a damaged file is worked out anew
    // wherever the file broke off, and the engineer knows that already.
    if (!worked.empty() && !damaged) {
        busy.Release();
        MsgBox(WorkedAnewMessage(worked), MsgButtons::Ok, MsgIcon::Information);
    }
    return true;
}

bool WriteDesign(const std::string& path) {
    return WriteDesignTo(path, false);
}

void NewDesign() {
    MainFrame::Hourglass busy;
    if (Main()) Main()->SetToolEnabled(kToolNew, false);
    if (ConfirmSave()) {
        CloseDesign();
        RecalcKusabi = RecalcLoad = RecalcForce = RecalcAnchorBar = 0;
        DataChanged = 0;
        StandardTab = 0;
        if (Main()) Main()->ResetStepPosition();
        CurrentFile = kUntitled;
        SetCaption(PlainCaption(CurrentFile));
        ShowSelect();
    }
    if (Main()) Main()->SetToolEnabled(kToolNew, true);
}

void OpenDesign() {
    DlgCancelled = 0;
    std::string kept;
    if (!ConfirmSaveKeeping(&kept)) return;
    DlgAction = 1;
    AskFileName();
    // A cancelled dialog or a file that does not open leaves the design
    // open: it keeps its name as well.
    if (DlgCancelled != 0 || !ReadDesign()) CurrentFile = kept;
}

void CloseCommand() {
    if (ConfirmSave()) CloseDesign();
}

void SaveDesign() {
    MainFrame::Hourglass busy;
    if (Main()) Main()->SetToolEnabled(kToolSave, false);
    DlgCancelled = 0;
    DlgAction = 2;
    if (HasOwnFile()) {
        TargetFile = CurrentFile;
        WriteDesignTo(TargetFile, true);
    } else {
        AskFileName();
        if (DlgCancelled == 0) WriteDesign(TargetFile);
    }
    if (Main()) Main()->SetToolEnabled(kToolSave, true);
}

void SaveDesignAs() {
    DlgAction = 2;
    AskFileName();
    if (DlgCancelled == 0) WriteDesign(TargetFile);
}

void OpenRecentFile(int n) {
    if (n < 1 || n > RecentEntries()) return;
    DlgCancelled = 0;
    std::string kept;
    if (!ConfirmSaveKeeping(&kept)) return;
    DlgAction = 1;
    TargetFile = RecentFile[n];
    if (!ReadDesign()) CurrentFile = kept;
}

}  // namespace talvo
