#include "companion/intake.h"

#include "companion/checks.h"
#include "shell/numtext.h"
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
    const std::string& path = place.file;
    std::vector<SettingsPart> unread;
    std::string reason;
    const SettingsStatus status = LoadSettingsOf(place, 0, 0, &unread, &reason);
    TrimBarNames();
    if (unreadMessage == nullptr) return status;
    unreadMessage->clear();
    // The engineer's own file could not be looked at: the study runs on the
    // program folder's standard tables (or the built-in ones), which may not
    // be the engineer's, and says so.
    const bool outOfReach = !place.outOfReach.empty();
    if (outOfReach) {
        *unreadMessage = OutOfReachSettingsMessage(
            place.outOfReach, place.reason, status == SettingsStatus::Loaded ? path : std::string(),
            false);
    }
    if (status == SettingsStatus::Unreadable) {
        // The program folder's file in place of the engineer's is told of
        // above; its reason would only add to it.
        if (!outOfReach) *unreadMessage = UnreadableSettingsMessage(path, reason, false);
        return status;
    }
    if (status != SettingsStatus::Loaded && outOfReach) return status;
    // Only the tables the study uses: the rest are the design program's,
    // which names them at its own start.
    std::vector<SettingsPart> used;
    for (const SettingsPart part : unread) {
        if (part == SettingsPart::RebarSpec || part == SettingsPart::UnitWeight ||
            part == SettingsPart::AllowableStress || part == SettingsPart::RebarCount)
            used.push_back(part);
    }
    if (!used.empty()) {
        if (!unreadMessage->empty()) *unreadMessage += "\r\r";
        *unreadMessage += UnreadSettingsMessage(path, used, nullptr);
    }
    return status;
}

SettingsStatus TakeCompanionSettings(std::string_view bytes) {
    const SettingsStatus status = LoadSettingsFromBytes(bytes, 0, 0);
    TrimBarNames();
    return status;
}

}  // namespace talvo::companion
