#include "calc/windows/NKrockmoment.h"

#include "calc/forceparts.h"
#include "calc/recalc.h"
#include "calc/windows/ForceFormula.h"
#include "shell/design.h"
#include "shell/numtext.h"
#include "shell/windows/StepManager.h"

namespace talvo {

namespace {

const bool kRegistered = [] {
    RegisterStepWindow("NKrockmoment", [] { return new NKrockmoment; });
    return true;
}();

// A direction whose frame has a part (spans between its anchors unless it
// has one row of them, an overhang that is not 0) but whose activation chose
// none, because the chain could not work that part out with every entry given
// (anchors too crowded to leave a length to spread the load over): its value
// reads 算出不可 in red as the pages print it, never an empty box. A part the
// frame has not leaves the box empty, as the pages print "―" for it.
void ShowUnworkedWithoutPart(RockForceBlock* block, int direction) {
    if (!HasAnchors(direction) || block->Parts->Selected() >= 0) return;
    const DesignData& d = Design;
    const bool vertical = direction == 0;
    const bool hasSpan = NumVal(vertical ? d.AnchorCountY : d.AnchorCountX) != 1;
    const bool hasOverhang = NumVal(vertical ? d.AnchorOverhangUpper : d.AnchorOverhangLeft) != 0 ||
                             NumVal(vertical ? d.AnchorOverhangLower : d.AnchorOverhangRight) != 0;
    if ((hasSpan && !HoldsNumber(block->Stored(0))) ||
        (hasOverhang && !HoldsNumber(block->Stored(1))))
        ShowWorkedText(block->Value, QString(), true);
}

}  // namespace

NKrockmoment::NKrockmoment(QWidget* parent) : StepForm("NKrockmoment", kNavAll, parent) {
    (void)kRegistered;
    setObjectName("NKrockmoment");

    Label5 = AddTitleBar(this, "最大曲げモーメントMmax(kN･m)の算出式", 240, 150, 8835, 330);
    Label5->setObjectName("Label5");
    Tate = new RockForceBlock(
        this, false, 0,
        {"SSOption1", "SSOption2", "SSPanel1", "SSPanel2", "Label6", "Label7", "Label24", "Label3"},
        240, 600, 8835, 1650);
    Yoko = new RockForceBlock(this, false, 1,
                              {"SSOption3", "SSOption4", "SSPanel5", "SSPanel6", "Label9",
                               "Label10", "Label14", "Label4"},
                              240, 2400, 8835, 1650);

    Text1 = FocusSink;
    setTabOrder(Tate->SpanOption, Tate->OverhangOption);
    setTabOrder(Tate->OverhangOption, Yoko->SpanOption);
    setTabOrder(Yoko->SpanOption, Yoko->OverhangOption);
    setTabOrder(Yoko->OverhangOption, cmdBegin);
    // The sink sends the Tab key round to the first choice.
    SetTabWrapTarget(Tate->SpanOption);
}

void NKrockmoment::OnActivate() {
    RunRockOnActivation();
    Tate->Activate(false);
    Yoko->Activate(false);
    ShowUnworkedWithoutPart(Tate, 0);
    ShowUnworkedWithoutPart(Yoko, 1);
}

}  // namespace talvo
