// Full-width digits in every box of the step entry table: each entry of each
// chain typed in full-width digits, point and minus, with every decimal its
// box takes and a last digit that is not 0, and left by Tab, stores the
// number its half-width reading is, every digit kept.
#include <QLineEdit>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "results/checked_designs.h"
#include "results/windows/NNkekka.h"
#include "shell/numtext.h"
#include "steps/entrytable.h"
#include "steps/windows/walk_fixture.h"
#include "support/any_answer.h"

namespace talvo::test {
namespace {

std::string Fixed(double v, int decimals) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

// A number the entry takes other than what it holds: one step of its last
// decimal from its value (or from inside its range), that last digit not 0,
// and no rule with another entry broken. Empty when there is none.
std::string ValueToType(const StepEntry& e) {
    const double unit = std::pow(10.0, -e.decimals);
    const std::string& stored = e.Value(Design);
    double from = NumVal(TrimBlanks(stored));
    if (TrimBlanks(stored).empty() || from < e.min || from > e.max)
        from = e.min + (e.max - e.min) * 0.37;
    from = std::round(from / unit) * unit;
    for (int k : {1, -1, 2, -2, 3, -3, 4, -4, 11, -11}) {
        const double v = from + k * unit;
        if (v < e.min || v > e.max) continue;
        const std::string text = Fixed(v, e.decimals);
        if (text.back() == '0' || NumVal(text) == NumVal(TrimBlanks(stored))) continue;
        if (e.pair && !e.pair(Design, text).empty()) continue;
        return text;
    }
    return {};
}

// The same text in full-width digits, point and minus.
QString FullWidth(const std::string& text) {
    QString out;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            out += QChar(0xFF10 + (c - '0'));
        else if (c == '.')
            out += QChar(0xFF0E);
        else if (c == '-')
            out += QChar(0xFF0D);
        else
            out += QChar(c);
    }
    return out;
}

// The boxes a design shows hang on its choices: the other choice of each
// (snow considered, the slope by its angle, the friction by tanφ, the shear
// at an entered x) shows the boxes the filled designs hide.
void OtherChoices(DesignData& d) {
    d.UseSnow = 1;
    d.SlopeInputMode = 0;
    d.FrictionInputMode = 1;
    d.ShearXMode.fill(0);
    d.ShearXInput.fill(" 0.100");
}

struct Chain {
    int workType;
    int ptDirect;
    bool otherChoices = false;
    int wedgePattern = 0;
};

class FullWidthEntries : public ChainWalkTest {
protected:
    // Walks the chain from its first step by the next buttons, typing every
    // shown entry of each step; notes each step/box typed.
    void TypeEveryEntry(const Chain& chain, std::set<std::string>& typed) {
        SetAllRecalc(true);
        host->OpenChain(chain.workType, chain.ptDirect);
        host->manager->ShowStep(1);
        PumpEvents();
        for (int step = CurStep;; step = CurStep) {
            StepForm* w = host->manager->Step(step);
            if (!w || dynamic_cast<NNkekka*>(w)) break;
            const std::string name = w->ClassName().toStdString();
            // A value in range may still draw a warning (a plate wider than
            // the frame): answered, and the value looked at all the same.
            AnyAnswer warnings;
            for (const StepEntry& e : StepEntries(name)) {
                auto* box = w->findChild<QLineEdit*>(QString::fromUtf8(e.box));
                if (!box || !box->isVisibleTo(w) || !box->isEnabled() || box->isReadOnly())
                    continue;
                const std::string half = ValueToType(e);
                if (half.empty()) continue;
                SCOPED_TRACE(name + "/" + e.box + " " + half);
                Key(box, FullWidth(half));
                TabOut(box);
                EXPECT_EQ(NumVal(TrimBlanks(e.Value(Design))), NumVal(half))
                    << "stored " << e.Value(Design);
                typed.insert(name + "/" + e.box);
            }
            QTest::mouseClick(w->cmdNext, Qt::LeftButton);
            PumpEvents();
            if (CurStep != step + 1) {
                ADD_FAILURE() << "the next button of " << name << " stayed";
                break;
            }
        }
        host->manager->CloseSteps();
        PumpEvents();
    }
};

TEST_F(FullWidthEntries, EveryBoxOfEveryChainKeepsEachFullWidthDigit) {
    std::vector<Chain> chains;
    for (bool other : {false, true}) {
        for (const Chain& c :
             {Chain{0, 0}, Chain{1, 0}, Chain{2, 0}, Chain{3, 0}, Chain{4, 0}, Chain{4, 1}})
            chains.push_back({c.workType, c.ptDirect, other});
    }
    // Each pair of the wedge's values entered.
    for (int pattern = 1; pattern <= 4; ++pattern) chains.push_back({0, 0, false, pattern});
    std::set<std::string> all, typed;
    for (const Chain& chain : chains) {
        SCOPED_TRACE("work type " + std::to_string(chain.workType) +
                     (chain.ptDirect ? " Pt entered" : "") +
                     (chain.otherChoices ? " other choices" : "") + " wedge pattern " +
                     std::to_string(chain.wedgePattern));
        PassingDesign(static_cast<std::int16_t>(chain.workType));
        if (chain.otherChoices) OtherChoices(Design);
        Design.KusabiInputMode = static_cast<std::int16_t>(chain.wedgePattern);
        Design.PtDirect = static_cast<std::int16_t>(chain.ptDirect);
        if (chain.ptDirect != 0) Design.PtInput = "  30.0";
        for (const ChainEntry& c : ChainEntries(Design))
            all.insert(std::string(c.step) + "/" + c.entry->box);
        TypeEveryEntry(chain, typed);
    }
    // No entry of the table is left untyped.
    for (const std::string& entry : all) EXPECT_TRUE(typed.count(entry)) << entry << " not typed";
}

}  // namespace
}  // namespace talvo::test
