/*
 * Maps each load-sharing choice to its mode field in Design and applies a new pick: it stores the
 * pick, raises DataChanged and RecalcResult, then reruns RecalcRock. ApplySingleRowRule sets ℓ1 to
 * option 0 through that same path.
 */
#include "steps/loadsharing.h"

#include <cstdint>

#include "calc/anchorload.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/numtext.h"

namespace talvo {

namespace {

// Every choice other than the two lengths, that is LoadPattern, is stored in ToubunpuMode.
std::int16_t& StoredField(ShareChoice choice) {
    switch (choice) {
        case ShareChoice::TateLength:
            return Design.TateShareMode;
        case ShareChoice::YokoLength:
            return Design.YokoShareMode;
        default:
            return Design.ToubunpuMode;
    }
}

}  // namespace

ShareOptionTexts ShareOptionTextsFor(int workType) {
    if (workType == 4) {
        return {{"= 縦枠の全長÷アンカー数", "= アンカー縦ピッチ"},
                {"= 横枠の全長÷アンカー数", "= アンカー横ピッチ"}};
    }
    return {{"= 縦枠の全長÷ロックボルト数", "= ロックボルト縦ピッチ"},
            {"= 横枠の全長÷ロックボルト数", "= ロックボルト横ピッチ"}};
}

int StoredShareOption(ShareChoice choice) {
    return StoredField(choice);
}

bool ChooseShareOption(ShareChoice choice, int index) {
    std::int16_t& stored = StoredField(choice);
    if (index == stored) return false;
    stored = static_cast<std::int16_t>(index);
    DataChanged = 1;
    RecalcResult = 1;
    RecalcRock();
    return true;
}

bool ApplySingleRowRule() {
    if (!SingleAnchor(Design.AnchorCountY)) return false;
    // True even when ℓ1 already was 0; the call then changes nothing.
    ChooseShareOption(ShareChoice::TateLength, 0);
    return true;
}

std::string ShareLoadText(const std::string& stored) {
    return FormatNum(stored, 5, 1);
}

}  // namespace talvo
