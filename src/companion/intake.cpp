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
    const std::string path = SettingsFileToRead(programFolder);
    std::vector<SettingsPart> unread;
    std::string reason;
    const SettingsStatus status = LoadSettings(path, 0, 0, &unread, &reason);
    TrimBarNames();
    if (unreadMessage != nullptr && status == SettingsStatus::Unreadable) {
        *unreadMessage = UnreadableSettingsMessage(path, reason, false);
    } else if (unreadMessage != nullptr) {
        // Only the tables the study uses: the rest are the design program's,
        // which names them at its own start.
        std::vector<SettingsPart> used;
        for (const SettingsPart part : unread) {
            if (part == SettingsPart::RebarSpec || part == SettingsPart::UnitWeight ||
                part == SettingsPart::AllowableStress || part == SettingsPart::RebarCount)
                used.push_back(part);
        }
        *unreadMessage = used.empty() ? std::string() : UnreadSettingsMessage(path, used, nullptr);
    }
    return status;
}

SettingsStatus TakeCompanionSettings(std::string_view bytes) {
    const SettingsStatus status = LoadSettingsFromBytes(bytes, 0, 0);
    TrimBarNames();
    return status;
}

}  // namespace talvo::companion
