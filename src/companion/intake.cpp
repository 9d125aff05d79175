#include "companion/intake.h"

#include "companion/checks.h"
#include "shell/numtext.h"
#include "shell/startsettings.h"
#include "shell/tables.h"

namespace talvo::companion {
namespace {

// The bar names are shown in the pattern grid and the report without the
// blanks the design program may keep around them.
void TrimBarNames() {
    for (auto& bar : RebarSpecTable) bar.Name = TrimBlanks(bar.Name);
}

}  // namespace

SettingsStatus ReadCompanionSettings(const std::string& programFolder, std::string* unreadMessage) {
    // Set before the read: a missing or foreign file, and a damaged standards
    // table in a good one, are built from these.
    DefaultStandardName = {"全国特定法面保護協会", "フリーフレーム協会", "土木学会",
                           "日本道路協会"};
    // The window rectangle of the file belongs to the design program; the
    // screen size only matters to it.
    const SettingsPlace place = SettingsFileToRead(programFolder);
    const SettingsRead read = ReadStartSettings(place, 0, 0);
    TrimBarNames();
    if (unreadMessage == nullptr) return read.status;
    unreadMessage->clear();
    // The files are found as the design program finds them; the companion
    // makes, copies and writes nothing, and says only what it reads.
    const StartFound found = FindStartSettings(place, read, false);
    const StartPlan plan = PlanStart(found);
    // Only the tables the study uses: the rest are the design program's,
    // which names them at its own start.
    std::vector<SettingsPart> used;
    for (const SettingsPart part : found.unread) {
        if (part == SettingsPart::RebarSpec || part == SettingsPart::UnitWeight ||
            part == SettingsPart::AllowableStress || part == SettingsPart::RebarCount)
            used.push_back(part);
    }
    std::vector<std::string> said;
    switch (plan.says) {
        case StartSays::OutOfReach:
            // The engineer's own file could not be looked at: the study runs
            // on the program folder's standard tables (or the built-in ones),
            // which may not be the engineer's, and says so.
            said.push_back(OutOfReachSettingsMessage(
                place.outOfReach, place.reason,
                plan.tables == TablesFrom::ProgramFile ? place.file : std::string(), false));
            if (plan.namesStandard && !used.empty())
                said.push_back(UnreadSettingsMessage(place.file, used, nullptr));
            break;
        case StartSays::Unreadable:
            said.push_back(UnreadableSettingsMessage(place.file, read.reason, false));
            break;
        case StartSays::Unread:
            if (!used.empty()) said.push_back(UnreadSettingsMessage(place.file, used, nullptr));
            break;
        case StartSays::Nothing:
        case StartSays::NotMade:
        case StartSays::NotKept:
            break;
    }
    for (const std::string& text : said) {
        if (!unreadMessage->empty()) *unreadMessage += "\r\r";
        *unreadMessage += text;
    }
    return read.status;
}

SettingsStatus TakeCompanionSettings(std::string_view bytes) {
    const SettingsStatus status = LoadSettingsFromBytes(bytes, 0, 0);
    TrimBarNames();
    return status;
}

}  // namespace talvo::companion
