#include "steps/groundanchor.h"

#include "shell/numtext.h"
#include "steps/rockbolt.h"

namespace talvo {

int AnchorKindInUse(int kind) {
    return kind >= 0 && kind < kAnchorKindCount ? kind : 0;
}

std::string TendonRequired(const std::string& ptShown, const std::string& factor) {
    const double f = NumVal(factor);
    if (f == 0) return std::string();
    return FormatNum(NumStr(NumVal(ptShown) / f), 5, 1);
}

std::string TendonLoadsMessage(const std::string& tus, const std::string& tys) {
    if (!HoldsNumber(tus) || !HoldsNumber(tys)) return std::string();
    if (NumVal(tys) <= NumVal(tus)) return std::string();
    return "降伏荷重が引張荷重を超えています。\r降伏荷重 Tys（" + TrimBlanks(tys) +
           "）を引張荷重 Tus（" + TrimBlanks(tus) + "）以下に変更してください。";
}

TendonMark TendonMarkOf(Verdict verdict) {
    if (verdict == Verdict::Holds) return {"≧", "ok", false};
    if (verdict == Verdict::Fails) return {"＜", "out", true};
    return {};
}

namespace {

// The standard range of the anchorage length, 3 to 10 m inclusive.
LengthVerdict LaRange(double la) {
    return la < 3 || la > 10 ? LengthVerdict::OutsideRange : LengthVerdict::Ok;
}

}  // namespace

LengthVerdict JudgeAnchorLa(const std::string& la, bool anchorageHolds) {
    if (AnchorageLengthShort(la, anchorageHolds)) return LengthVerdict::BelowBond;
    return HoldsNumber(la) ? LaRange(NumVal(la)) : LengthVerdict::Ok;
}

LengthVerdict JudgeAnchorLf(const std::string& lf) {
    if (!HoldsNumber(lf)) return LengthVerdict::Ok;
    const double v = NumVal(lf);
    return v < 4 || v > 30 ? LengthVerdict::OutsideRange : LengthVerdict::Ok;
}

namespace {

// A length as its label or box shows it, without the blanks of its places.
std::string Metres(const std::string& text) {
    return TrimBlanks(FormatNum(text, 5, 1));
}

}  // namespace

std::string LaMessage(LengthVerdict v, const std::string& la, const std::string& la1Up,
                      const std::string& la2Up) {
    const std::string laPart = "定着長 La＝" + Metres(la) + " m";
    if (v == LengthVerdict::OutsideRange) return std::string(kLaRangeMessage) + "\r" + laPart;
    if (v != LengthVerdict::BelowBond) return std::string();
    const struct {
        const char* name;
        const std::string& value;
    } bonds[] = {{"La1", la1Up}, {"La2", la2Up}};
    // La against each bond length by the anchorage check's own comparison: a
    // bond length not worked out cannot be compared and is named as such,
    // never as a length La falls short of.
    std::string unworked, shortOf;
    for (const auto& b : bonds) {
        switch (CompareNumbers(ReadNumber(la), ReadNumber(b.value), Relation::AtLeast)) {
            case Verdict::NotMade:
                unworked +=
                    (unworked.empty() ? "必要付着長 " : "、") + std::string(b.name) + "＝算出不可";
                break;
            case Verdict::Fails:
                shortOf += (shortOf.empty() ? "必要付着長 " : "、") + std::string(b.name) + "＝" +
                           Metres(b.value) + " m";
                break;
            case Verdict::Holds:
                break;
        }
    }
    if (!unworked.empty())
        return "必要付着長が算出できないため、定着長を確かめられません。\r" + laPart + "、" +
               unworked;
    return std::string(kBelowBondMessage) + "\r" + laPart + " ＜ " + shortOf;
}

std::string LfMessage(LengthVerdict v) {
    return v == LengthVerdict::Ok ? std::string() : std::string(kLfRangeMessage);
}

}  // namespace talvo
