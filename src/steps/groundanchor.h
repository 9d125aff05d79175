// The rules of the two ground-anchor steps (work type 4).
//
// The tendon step: the anchor kind fixes a factor on the tendon's tensile
// load Tus and one on its yield load Tys; each allowable load (factor × load)
// is held against the design load Pt per anchor by the design's tendon check
// (results/designchecks.h), whose verdict the step marks, and the load the
// tendon would need is Pt ÷ factor. The anchorage-length step: the anchorage
// length La by the design's anchorage check and against its standard range,
// and the free length Lf against its own. A tie passes.
#pragma once

#include <cstddef>
#include <string>

#include "calc/workedfrom.h"

namespace talvo {

// ---- The tendon ----

// The two tendon names are kept within 28 bytes of code page 932.
inline constexpr std::size_t kTendonNameBytes = 28;
inline constexpr const char* kTendonNameMessage = "文字数は半角で２８文字までです。";

// The kinds of anchor, as their option captions (index = DesignData.AnchorKind).
inline constexpr int kAnchorKindCount = 3;
inline constexpr const char* kAnchorKindCaption[kAnchorKindCount] = {
    "仮設アンカー", "永久アンカー（常時）", "永久アンカー（地震時）"};

// A stored kind as the window can show it: 0 to 2 as it stands, anything
// else (which only a damaged record holds) the kind of a new design, 0.
int AnchorKindInUse(int kind);

// The load the tendon needs for Pt as shown: Pt ÷ factor with 5 integer
// places and one decimal ("  153.8"); 0 for an empty Pt. A factor of 0 would
// need no finite load: the result is then empty.
std::string TendonRequired(const std::string& ptShown, const std::string& factor);

// The yield load may not stand above the tensile load: the message that
// refuses the pair, naming both loads, or "" when it stands (also while
// either load is empty).
std::string TendonLoadsMessage(const std::string& tus, const std::string& tys);

// The mark of one row: the relation sign and the verdict.
struct TendonMark {
    std::string sign;     // "≧", "＜" or "" (no verdict)
    std::string verdict;  // "ok", "out" or ""
    bool out = false;     // the verdict is "out" (red)
};
// The mark of a row's verdict as the results judge it; none for a check not
// made.
TendonMark TendonMarkOf(Verdict verdict);

// ---- The anchorage and free lengths ----

inline constexpr const char* kBelowBondMessage = "定着長が付着長を下回っています。";
inline constexpr const char* kLaRangeMessage = "標準の入力範囲は、3～10です。";
inline constexpr const char* kLfRangeMessage = "標準の入力範囲は、4～30です。";

enum class LengthVerdict {
    Ok,
    BelowBond,     // La shorter than a raised bond length, or none to compare with
    OutsideRange,  // outside the standard range (La 3 to 10 m, Lf 4 to 30 m)
};

// The anchorage length La as its step marks it: short of the bond lengths
// first, wherever the design's anchorage check (`anchorageHolds`, the one the
// results line and the pages read) does not hold (AnchorageLengthShort,
// steps/rockbolt.h), then against its standard range 3 to 10 m. An empty La
// is Ok.
LengthVerdict JudgeAnchorLa(const std::string& la, bool anchorageHolds);
// The free length Lf against 4 to 30 m; an empty Lf is Ok.
LengthVerdict JudgeAnchorLf(const std::string& lf);

// The warning of a La verdict, naming the lengths it is about, as the step
// shows them (one decimal): below the bond lengths, La and each raised bond
// length it falls short of ("定着長 La＝3.0 m ＜ 必要付着長 La2＝3.2 m"), or,
// while a bond length is not worked out (an entry it rests on not given,
// passed as the empty text), La and that length as 算出不可; outside its
// range, the range and La. The text changes exactly when a value it names
// does, so a step tells it again only then. Empty for Ok.
std::string LaMessage(LengthVerdict v, const std::string& la, const std::string& la1Up,
                      const std::string& la2Up);
std::string LfMessage(LengthVerdict v);

}  // namespace talvo
