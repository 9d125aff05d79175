#include "results/rowchecks.h"

#include <iterator>
#include <optional>
#include <string>

#include "results/sectioncheck.h"
#include "shell/design.h"
#include "shell/numtext.h"
#include "shell/tables.h"

namespace talvo {

namespace {

constexpr std::array<RowCheckRule, kRowCheckCount> kRules = {{
    {RowCheck::BarCount, ColBarCount, false, true},
    {RowCheck::Area, ColAs, true, true},
    {RowCheck::SigmaS, ColSigmaS, true, true},
    {RowCheck::SigmaC, ColSigmaC, true, true},
    {RowCheck::TauC, ColTauC, false, false},
    {RowCheck::TauO, ColTauO, true, true},
    {RowCheck::Pitch, ColPitch, false, true},
    {RowCheck::PitchReq, ColPitchReq, false, false},
}};

constexpr bool InCheckOrder() {
    for (std::size_t i = 0; i < kRowCheckCount; ++i)
        if (kRules[i].check != static_cast<RowCheck>(i)) return false;
    return true;
}
static_assert(InCheckOrder(),
              "the rules stand in the order of RowCheck, which indexes RowVerdicts");

// `value` against the limit `limitOf()` gives, by the design's one
// comparison (CompareNumbers); the limit is read only for a value that holds
// a number.
template <class LimitOf>
RowVerdict Compare(const std::string& value, const LimitOf& limitOf, Relation relation) {
    const std::optional<double> read = ReadNumber(value);
    const std::optional<double> limit = read ? std::optional<double>(limitOf()) : std::nullopt;
    const Verdict verdict = CompareNumbers(read, limit, relation);
    return {verdict, verdict == Verdict::Holds && *read == *limit};
}

RowVerdict Holds() {
    return {Verdict::Holds, false};
}

RowVerdict Fails() {
    return {Verdict::Fails, false};
}

// The allowable stresses of σs, σc, τc and τo, in the order of RowCheck and
// of RowLimits::allowables.
constexpr std::string DesignData::*kAllowables[] = {&DesignData::SigmaSa, &DesignData::SigmaCa,
                                                    &DesignData::TauCa, &DesignData::TauOa};

// The limits a check reads: those read once for the set, or, without them,
// each read from the design when a value is held against it (a check
// judged on its own: the section check's choice of stirrups once per try
// of the fitting, the row of a bar that does not fit).
class Limits {
public:
    Limits(int set, const RowLimits* known) : set_(set), known_(known) {}
    double RequiredAs() const { return known_ ? known_->requiredAs : SetRequiredAs(set_); }
    std::optional<double> Allowable(std::size_t i) const {
        return known_ ? known_->allowables[i] : ReadNumber(Design.*kAllowables[i]);
    }
    double MinSpacing() const { return known_ ? known_->minSpacing : StirrupDefaults.MinSpacing; }
    double SpacingCap() const {
        return known_ ? known_->spacingCap : StirrupSpacingCapOf(SetDepth(set_));
    }

private:
    int set_;
    const RowLimits* known_;
};

RowVerdict Judge(RowCheck check, int set, int row, const Limits& limits) {
    if (!ValidResultRow(set, row)) return {};
    const DesignData& d = Design;
    const auto k = static_cast<std::size_t>(row);
    const auto requiredAs = [&] { return limits.RequiredAs(); };
    const auto minSpacing = [&] { return limits.MinSpacing(); };
    const auto spacingCap = [&] { return limits.SpacingCap(); };
    // σs, σc, τc and τo stand in the order of their allowables.
    const auto allowable = [&] {
        return limits.Allowable(static_cast<std::size_t>(check) -
                                static_cast<std::size_t>(RowCheck::SigmaS));
    };
    switch (check) {
        case RowCheck::BarCount: {
            const auto fit = [&] { return static_cast<double>(BarsThatFit(set, row)); };
            const RowVerdict v = Compare(d.KekkaBarCount[k], fit, Relation::AtMost);
            // 0 bars carry nothing and hold nothing.
            if (v.verdict == Verdict::Holds && NumVal(d.KekkaBarCount[k]) < 1) return Fails();
            return v;
        }
        case RowCheck::Area:
            return Compare(d.KekkaAs[k], requiredAs, Relation::AtLeast);
        case RowCheck::SigmaS:
            return Compare(d.KekkaSigmaS[k], allowable, Relation::AtMost);
        case RowCheck::SigmaC:
            return Compare(d.KekkaSigmaC[k], allowable, Relation::AtMost);
        case RowCheck::TauC:
            return Compare(d.KekkaTauC[k], allowable, Relation::AtMost);
        case RowCheck::TauO:
            return Compare(d.KekkaTauO[k], allowable, Relation::AtMost);
        case RowCheck::Pitch: {
            const std::string& pitch = d.KekkaStirrupPitch[k];
            if (pitch.empty()) return Holds();
            const RowVerdict v = Compare(pitch, minSpacing, Relation::AtLeast);
            // "Err": the bars and stirrups do not fit the section.
            return v.verdict == Verdict::NotMade ? Fails() : v;
        }
        case RowCheck::PitchReq: {
            if (d.KekkaStirrupBar[k] == kNoStirrup) return Holds();
            const std::string& required = d.KekkaStirrupPitchReq[k];
            const RowVerdict low = Compare(required, minSpacing, Relation::AtLeast);
            // "***", "Err" or none: no spacing within the settings.
            if (low.verdict == Verdict::NotMade) return Fails();
            if (low.verdict != Verdict::Holds) return low;
            const RowVerdict high = Compare(required, spacingCap, Relation::AtMost);
            return {high.verdict, low.atLimit || high.atLimit};
        }
    }
    return {};
}

}  // namespace

const std::array<RowCheckRule, kRowCheckCount>& RowCheckTable() {
    return kRules;
}

RowLimits RowLimitsOf(int set) {
    RowLimits l;
    l.requiredAs = SetRequiredAs(set);
    for (std::size_t i = 0; i < std::size(kAllowables); ++i)
        l.allowables[i] = ReadNumber(Design.*kAllowables[i]);
    l.minSpacing = StirrupDefaults.MinSpacing;
    l.spacingCap = StirrupSpacingCapOf(SetDepth(set));
    return l;
}

int BarsThatFit(int set, int row) {
    if (!ValidResultRow(set, row)) return 0;
    const int bar = Design.KekkaBar[static_cast<std::size_t>(row)];
    const auto& fit = set == 0 ? Design.TateBarFit : Design.YokoBarFit;
    if (bar < 0 || bar >= static_cast<int>(fit.size())) return 0;
    return fit[static_cast<std::size_t>(bar)];
}

RowVerdict JudgeRowCheck(RowCheck check, int set, int row, const RowLimits& limits) {
    return Judge(check, set, row, Limits(set, &limits));
}

RowVerdict JudgeRowCheck(RowCheck check, int set, int row) {
    return Judge(check, set, row, Limits(set, nullptr));
}

RowVerdicts JudgeRow(int set, int row) {
    const RowLimits limits = RowLimitsOf(set);
    RowVerdicts out{};
    for (std::size_t i = 0; i < kRowCheckCount; ++i)
        out[i] = JudgeRowCheck(kRules[i].check, set, row, limits).verdict;
    return out;
}

}  // namespace talvo
