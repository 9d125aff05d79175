/*
 * Builds the step window for the horizontal frame's shear: where the shear is checked (three
 * position rows, the first with an entered distance x) and the Smax formula for the span part or
 * the overhang part. Editing x reruns the horizontal shear calculation, and picking a row goes
 * through ChangeShearPosition. After either, the value of the part remembered in shownPart_ and
 * the "最大" mark are redrawn from the new shears. OnLoad restores the stored x and position, and
 * OnActivate reruns the force chain before the PartChoice picks a part.
 */
#include "calc/windows/NFyokosendan.h"

#include "calc/calcfield.h"
#include "calc/forceparts.h"
#include "calc/recalc.h"
#include "platform/formkit.h"
#include "results/requiredentries.h"
#include "shell/design.h"
#include "shell/tables.h"
#include "shell/windows/StepManager.h"

namespace talvo {

namespace {

constexpr int kRowHeight = 330;

const bool kRegistered = [] {
    RegisterStepWindow("NFyokosendan", [] { return new NFyokosendan; });
    return true;
}();

}  // namespace

NFyokosendan::NFyokosendan(QWidget* parent) : StepForm("NFyokosendan", kNavAll, parent) {
    (void)kRegistered;
    setObjectName("NFyokosendan");

    // ---- Check position ----
    Frame1 = AddPanel(this, "せん断力の照査位置", 120, 30, 9100, 2250);
    Frame1->setObjectName("Frame1");
    ShearPositionLayout layout;
    layout.rowTop = {420, 1080, 1740};
    layout.areaHeight = 630;
    layout.focusFrameHeight = 570;
    layout.figure = QRect(4500, 300, 4480, 1860);
    layout.areaNames = {"Label7", "Label10", "Label11"};
    // Rows reports each position choice to PositionClick as m, from 0 to 2.
    Rows = new ShearPositionRows(
        Frame1, Entries(), layout, ShearPositionRows::ClickOrder::SelectThenFocus,
        ShearPositionRows::Reclick::Ignored, [this](int m) { PositionClick(m); });
    Text1 = Rows->Text1;
    NumBox* x = Entries()->Rule(Text1);
    // The recalculation runs first so that the Smax shown and the mark both read the new shears.
    x->onChanged = [this] {
        RunShearCalculation(ShearBeams::Horizontal);
        ShowSmax(JudgeDesign(Design));
        MarkMax();
    };
    // A refused entry reruns nothing; only the mark is redrawn.
    x->onRefused = [this] { MarkMax(); };

    // ---- The Smax formula ----
    Frame2 = AddPanel(this, QString(), 120, 2330, 9100, 1820);
    Frame2->setObjectName("Frame2");
    AddTitleBar(Frame2, "最大せん断力Ｓmax(kN)の算出式", 120, 210, 8860, kRowHeight);
    Parts = new PartChoice(Frame2, 300, 750, 540, [this](int part) { PartClick(part); });
    SSOption1 = Parts->SSOption1;
    SSOption2 = Parts->SSOption2;
    SSPanel1 = Parts->SSPanel1;
    SSPanel2 = Parts->SSPanel2;
    constexpr int kLine = 870;
    AddLabel(Frame2, "Ｓmax = ", 2500, kLine, 950, kRowHeight);
    const Fraction coefficient = AddFraction(Frame2, QString(), QString(), 3450, 640, 450, 300);
    Label6 = coefficient.num;
    Label6->setObjectName("Label6");
    Label5 = coefficient.den;
    Label5->setObjectName("Label5");
    AddLabel(Frame2, "・w・", 3950, kLine, 600, kRowHeight, Qt::AlignCenter);
    Label21 = AddLabel(Frame2, QString(), 4550, kLine, 900, kRowHeight, Qt::AlignCenter);
    Label21->setObjectName("Label21");
    AddLabel(Frame2, "- w・x ", 5450, kLine, 850, kRowHeight, Qt::AlignCenter);
    AddLabel(Frame2, "=", 6300, kLine, 200, kRowHeight);
    Label12 = AddValueLabel(Frame2, "Label12", 6550, kLine, 1300, kRowHeight);
    AddLabel(Frame2, "(kN)", 7950, kLine, 700, kRowHeight);

    UseFocusSink("Text2");
    Text2 = FocusSink;
    // Reached with the Tab key, the sink hands the focus round to the first
    // choice.
    const std::array<QRadioButton*, 3>& positions = Rows->Options;
    SetTabWrapTarget(positions[0]);
    // Tab order runs from the first position to the x box, then the other two positions, both part
    // options and finally cmdBegin.
    setTabOrder(positions[0], Text1);
    setTabOrder(Text1, positions[1]);
    setTabOrder(positions[1], positions[2]);
    setTabOrder(positions[2], SSOption1);
    setTabOrder(SSOption1, SSOption2);
    setTabOrder(SSOption2, cmdBegin);
}

void NFyokosendan::OnLoad() {
    Entries()->ShowStored(Text1);
    // The stored mode is kept per work type and may be absent; only 0 to 2 match a row, so any
    // other value leaves the rows as they are.
    const std::int16_t* mode = calcfield::OfWorkType(Design.ShearXMode);
    if (mode && *mode >= 0 && *mode <= 2) Rows->Select(*mode);
}

void NFyokosendan::OnActivate() {
    RunForceOnActivation();
    const Judgement judged = JudgeDesign(Design);
    // Both stored parts of Design.Smax[1] and FrameWidthOffered() decide the part; the callback
    // empties the coefficient and value labels.
    Parts->ChooseOnActivation(judged, FrameWidthOffered(), Design.Smax[1][0], Design.Smax[1][1],
                              [this] {
                                  Label6->clear();
                                  Label5->clear();
                                  Label12->clear();
                              });
    Parts->ShowUnworked(Label12, judged, Design.Smax[1][0], Design.Smax[1][1]);
}

void NFyokosendan::PartClick(int part) {
    // Stored before ShowSmax, which reads Design.Smax[1] at this index.
    shownPart_ = part;
    const int row = FrameCoefficientRow(part);
    Label21->setText(part == 0 ? "スパン長" : "張出し長");
    // The span part's coefficients follow the span count: 算出不可 while it is
    // not given or out of its box's range.
    const Judgement judged = JudgeDesign(Design);
    const bool unworked = part == 0 && judged.RestsOnEntryNotGiven(Design.SpanCountX);
    ShowWorkedText(Label6, NumText(std::to_string(SpanCoefficients.SmaxNum[row]), 2, 0), unworked);
    ShowWorkedText(Label5, NumText(std::to_string(SpanCoefficients.SmaxDen[row]), 2, 0), unworked);
    ShowSmax(judged);
}

void NFyokosendan::ShowSmax(const Judgement& judged) {
    ShowWorkedValue(Label12, judged, Design.Smax[1][static_cast<std::size_t>(shownPart_)]);
}

void NFyokosendan::MarkMax() {
    Parts->MarkMax(FrameWidthOffered(), Design.Smax[1][0], Design.Smax[1][1]);
}

void NFyokosendan::PositionClick(int m) {
    // The value is redrawn only when ChangeShearPosition reports true; the row display and the
    // mark are redrawn either way.
    if (ChangeShearPosition(ShearBeams::Horizontal, m)) ShowSmax(JudgeDesign(Design));
    Rows->ShowPosition(m);
    MarkMax();
}

}  // namespace talvo
