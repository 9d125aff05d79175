#include "shell/startsettings.h"

namespace talvo {

SettingsRead ReadStartSettings(const SettingsPlace& place, int screenWidthTwips,
                               int screenHeightTwips) {
    SettingsRead read;
    read.status =
        LoadSettings(place.file, screenWidthTwips, screenHeightTwips, &read.unread, &read.reason);
    return read;
}

namespace {

FileFound FoundOf(const SettingsRead& read) {
    switch (read.status) {
        case SettingsStatus::Missing:
            return FileFound::Missing;
        case SettingsStatus::Empty:
            return FileFound::Empty;
        case SettingsStatus::Unreadable:
            return FileFound::Unreadable;
        case SettingsStatus::Loaded:
        case SettingsStatus::Foreign:
            break;
    }
    return read.unread.empty() ? FileFound::Whole : FileFound::Damaged;
}

// Whether a file found so holds tables the run reads.
bool Holds(FileFound found) {
    return found == FileFound::Whole || found == FileFound::Damaged;
}

// The run's own file, read as `found`: its tables are the run's, and the
// exit writes it unless it cannot be written; a damaged one is copied
// first.
StartPlan OwnFile(FileFound found, TablesFrom file, Keeps keeps, const std::string& refusal) {
    StartPlan plan;
    plan.ownFile = true;
    if (found == FileFound::Missing) {
        plan.keeps = keeps;
        return plan;
    }
    if (found == FileFound::Unreadable) {
        // The engineer's settings may be there: the defaults are said, and
        // the exit leaves the file as it is.
        plan.says = StartSays::Unreadable;
        return plan;
    }
    // A file of the run's own that holds nothing lost nothing: it takes the
    // defaults silently and is written at exit.
    plan.tables = found == FileFound::Empty ? TablesFrom::Defaults : file;
    plan.keeps = refusal.empty() ? keeps : Keeps::Nothing;
    plan.copiesDamage = found == FileFound::Damaged && refusal.empty();
    plan.says = found == FileFound::Damaged ? StartSays::Unread
                : !refusal.empty()          ? StartSays::NotKept
                                            : StartSays::Nothing;
    return plan;
}

}  // namespace

StartPlan PlanStart(const StartFound& found) {
    StartPlan plan;
    switch (found.user) {
        case FileFound::OutOfReach:
            // The engineer's own settings may be there, unread: the run takes
            // the program folder's tables and keeps nothing anywhere; a
            // standard file not read whole is named as well.
            // A file of another program has no table of ours to take: the
            // run has the defaults, said as such.
            plan.tables = Holds(found.program) && found.unread.size() < EverySettingsPart().size()
                              ? TablesFrom::ProgramFile
                              : TablesFrom::Defaults;
            plan.says = StartSays::OutOfReach;
            plan.namesStandard =
                found.program == FileFound::Damaged || found.program == FileFound::Empty;
            return plan;
        case FileFound::Empty:
            // Only where the program folder takes files: an installed
            // program reads the office's file in its place (SettingsFileToRead).
        case FileFound::Whole:
        case FileFound::Damaged:
        case FileFound::Unreadable:
            return OwnFile(found.user, TablesFrom::UserFile, Keeps::UserFile, found.refusal);
        case FileFound::Missing:
            break;
    }
    if (!found.installed)
        return OwnFile(found.program, TablesFrom::ProgramFile, Keeps::ProgramFile, found.refusal);
    // An installed program whose user has no file of his own yet, or one that
    // holds nothing: it is made of the office's standard file read whole, or
    // to be written at exit when there is none. A standard file that is not
    // read whole is the office's, to be mended where it stands: no user's
    // file is made of it, nor of the defaults in its place, and it is named
    // at every start.
    const TablesFrom standard =
        Holds(found.program) ? TablesFrom::ProgramFile : TablesFrom::Defaults;
    switch (found.program) {
        case FileFound::Whole:
        case FileFound::Missing: {
            const MakesUsers makes =
                found.program == FileFound::Whole ? MakesUsers::Copy : MakesUsers::ToWrite;
            if (!found.notMade.empty()) {
                plan.tables = standard;
                plan.says = StartSays::NotMade;
            } else {
                plan = OwnFile(found.program, TablesFrom::UserFile, Keeps::UserFile, found.refusal);
            }
            plan.makes = makes;
            return plan;
        }
        case FileFound::Empty:
        case FileFound::Damaged:
            plan.tables = standard;
            plan.says = StartSays::Unread;
            return plan;
        case FileFound::Unreadable:
        case FileFound::OutOfReach:
            plan.says = StartSays::Unreadable;
            return plan;
    }
    return plan;
}

StartFound FindStartSettings(const SettingsPlace& place, const SettingsRead& read, bool makes) {
    StartFound found;
    found.file = place.file;
    found.unread = read.status == SettingsStatus::Empty ? EverySettingsPart() : read.unread;
    const bool usersFile = place.outOfReach.empty() && place.file == UserSettingsFile();
    if (!place.outOfReach.empty()) {
        found.user = FileFound::OutOfReach;
        found.program = FoundOf(read);
    } else if (usersFile) {
        found.user = FoundOf(read);
    } else {
        found.program = FoundOf(read);
        found.installed = place.standard;
    }
    if (!makes) return found;
    const StartPlan plan = PlanStart(found);
    if (plan.makes != MakesUsers::Nothing) {
        found.notMade =
            MakeUsersSettingsFile(plan.makes == MakesUsers::Copy ? place.file : std::string());
        if (found.notMade.empty()) found.file = UserSettingsFile();
    }
    // What is read but cannot be written is found now as well: the
    // engineer would otherwise change a table for nothing. A file not there
    // yet is the exit's to make.
    const FileFound kept = found.user != FileFound::Missing ? found.user : found.program;
    if (found.notMade.empty() && PlanStart(found).keeps != Keeps::Nothing &&
        kept != FileFound::Missing)
        found.refusal = SettingsWriteRefusal(found.file);
    return found;
}

std::vector<std::string> StartSettingsMessages(const StartFound& found, const StartPlan& plan,
                                               const SettingsPlace& place, const SettingsRead& read,
                                               const DamagedCopy* kept) {
    const std::string& file = found.file;
    std::vector<std::string> said;
    switch (plan.says) {
        case StartSays::Nothing:
            break;
        case StartSays::OutOfReach:
            said.push_back(OutOfReachSettingsMessage(
                place.outOfReach, place.reason,
                plan.tables == TablesFrom::ProgramFile ? file : std::string(), true));
            // Nothing is written, so no copy is kept.
            if (plan.namesStandard)
                said.push_back(UnreadSettingsMessage(file, found.unread, nullptr));
            break;
        case StartSays::Unreadable:
            // The office's standard file is not the run's to leave as it is:
            // what the run changes goes with it.
            said.push_back(found.user == FileFound::Missing && found.installed
                               ? UnreadableSettingsMessage(file, read.reason, false) + "\r" +
                                     kChangesNotKept
                               : UnreadableSettingsMessage(file, read.reason, true));
            break;
        case StartSays::Unread:
            if (found.user == FileFound::Missing && found.installed) {
                said.push_back(UnreadSettingsMessage(file, found.unread, nullptr) + "\r\r" +
                               kChangesNotKept);
            } else if (!found.refusal.empty()) {
                DamagedCopy none;
                none.error = found.refusal;
                none.notWritable = true;
                said.push_back(UnreadSettingsMessage(file, found.unread, &none));
            } else {
                said.push_back(UnreadSettingsMessage(file, found.unread, kept));
            }
            break;
        case StartSays::NotMade:
            said.push_back(NotMadeSettingsMessage(
                UserSettingsFile(), found.notMade,
                plan.tables == TablesFrom::ProgramFile ? file : std::string()));
            break;
        case StartSays::NotKept:
            said.push_back(NotKeptSettingsMessage(file, found.refusal));
            break;
    }
    return said;
}

}  // namespace talvo
