/*
 * Lays out and drives one direction of an anchored frame's force step: a span/overhang PartChoice
 * and a formula line, "Ｍmax =" or "Ｓmax =", with a coefficient fraction, a length caption and a
 * tail, followed by the value and its unit. Whether the formula is on show is held by the widgets
 * themselves. The constructor hides expression_, ShowPart shows it, HideFormula hides it again,
 * and RefreshValue writes a value only while it is shown. ShowPart records shownPart_, which
 * Stored combines with direction_ and shear_ to pick the text in Design.Mmax or Design.Smax.
 * Activate and MarkMax can move the choice or the mark to the overhang.
 */
#include "calc/windows/RockForceBlock.h"

#include "calc/conditions.h"
#include "calc/forceparts.h"
#include "platform/formkit.h"
#include "results/requiredentries.h"
#include "shell/design.h"
#include "shell/numtext.h"
#include "shell/tables.h"

namespace talvo {

namespace {

constexpr int kRowHeight = 300;

}  // namespace

RockForceBlock::RockForceBlock(QWidget* parent, bool shear, int direction,
                               const RockBlockNames& names, int left, int top, int width,
                               int height)
    : QObject(parent), shear_(shear), direction_(direction) {
    Frame = AddPanel(parent, direction == 0 ? "縦枠" : "横枠", left, top, width, height);
    Frame->setObjectName(direction == 0 ? "fraTate" : "fraYoko");

    // The options' rows and the formula line, centred in the frame below its caption.
    const int rowTop = 200 + (height - 200 - 2 * kRowHeight - 30) / 2;
    const int rowGap = kRowHeight + 30;
    Parts = new PartChoice(Frame, 150, rowTop, rowGap, [this](int part) { ShowPart(part); });
    SpanOption = Parts->SSOption1;
    OverhangOption = Parts->SSOption2;
    SpanMark = Parts->SSPanel1;
    OverhangMark = Parts->SSPanel2;
    SpanOption->setObjectName(names.spanOption);
    OverhangOption->setObjectName(names.overhangOption);
    SpanMark->setObjectName(names.spanMark);
    OverhangMark->setObjectName(names.overhangMark);

    // The formula sits half a gap below the first row, between the two options: 610 + 165 = 775
    // for a 1650 frame.
    const int line = rowTop + rowGap / 2;
    int x = 2400;
    AddLabel(Frame, shear ? "Ｓmax =" : "Ｍmax =", x, line, 900, kRowHeight);
    x += 900;
    const Fraction f = AddFraction(Frame, QString(), QString(), x, line - 255, 420, 270);
    Numerator = f.num;
    Numerator->setObjectName(names.numerator);
    Denominator = f.den;
    Denominator->setObjectName(names.denominator);
    x += 420;
    QLabel* load = AddLabel(Frame, "・w・", x, line, 600, kRowHeight, Qt::AlignCenter);
    x += 600;
    const int lengthWidth = shear ? 900 : 1100;
    // The moment's square follows the length closely.
    Length = AddLabel(Frame, QString(), x, line, lengthWidth, kRowHeight,
                      shear ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
    Length->setObjectName(names.length);
    x += lengthWidth;
    QLabel* tail = nullptr;
    if (shear) {
        tail = AddLabel(Frame, "- w・x ", x, line, 850, kRowHeight, Qt::AlignCenter);
        x += 850;
    } else {
        tail = AddSmallLabel(Frame, "2", x, line - 60, 200, 240);
        x += 200;
    }
    QLabel* equals = AddLabel(Frame, "=", x + 50, line, 200, kRowHeight);
    x += 300;
    Value = AddValueLabel(Frame, names.value, x, line, 1300, kRowHeight);
    x += 1400;
    AddLabel(Frame, shear ? "(kN)" : "(kN･m)", x, line, 900, kRowHeight);

    // These widgets are shown and hidden as a unit; "Ｍmax =", the value and the unit are not among
    // them and stay visible.
    expression_ = {Numerator, f.bar, Denominator, load, Length, tail, equals};
    // Nothing is shown until the window has looked at the values.
    HideFormula();
}

const std::string& RockForceBlock::Stored(int part) const {
    const auto& values = shear_ ? Design.Smax : Design.Mmax;
    // Any part other than 1 reads the span's text.
    return values[static_cast<std::size_t>(direction_)][part == 1 ? 1 : 0];
}

void RockForceBlock::ShowPart(int part) {
    const int row = AnchorCoefficientRow(direction_, part);
    const std::size_t i = static_cast<std::size_t>(row);
    // Indexed [shear][direction][part]; the moment's captions carry parentheses and the shear's do
    // not. part must be 0 or 1.
    static const char* const kLength[2][2][2] = {
        {{"(縦ピッチ)", "(張出し長)"}, {"(横ピッチ)", "(張出し長)"}},
        {{"縦ピッチ", "張出し長"}, {"横ピッチ", "張出し長"}},
    };
    Length->setText(kLength[shear_ ? 1 : 0][direction_][part]);
    // Shown before RefreshValue, which writes nothing while Length is hidden.
    for (QWidget* w : expression_) w->show();
    const std::int16_t num = shear_ ? SpanCoefficients.SmaxNum[i] : SpanCoefficients.MmaxNum[i];
    const std::int16_t den = shear_ ? SpanCoefficients.SmaxDen[i] : SpanCoefficients.MmaxDen[i];
    // The span part's coefficients follow the direction's anchor count:
    // 算出不可 while it is not given or out of its box's range.
    const Judgement judged = JudgeDesign(Design);
    const bool unworked =
        part == 0 &&
        judged.RestsOnEntryNotGiven(direction_ == 0 ? Design.AnchorCountY : Design.AnchorCountX);
    ShowWorkedText(Numerator, NumText(std::to_string(num), 2, 0), unworked);
    ShowWorkedText(Denominator, NumText(std::to_string(den), 2, 0), unworked);
    // Set before RefreshValue so that Stored reads the part just shown.
    shownPart_ = part;
    RefreshValue(judged);
}

void RockForceBlock::RefreshValue(const Judgement& judged) {
    // Without a part on show there is no formula for a value to finish.
    if (!FormulaShown()) return;
    ShowWorkedValue(Value, judged, Stored(shownPart_));
}

bool RockForceBlock::FormulaShown() const {
    // Length is one of expression_, so its own hidden flag tells whether the formula is on show.
    return !Length->isHidden();
}

void RockForceBlock::HideFormula() {
    Value->clear();
    Numerator->clear();
    Denominator->clear();
    // The length keeps its text for the next part shown, but the operators
    // around it would read as a formula of nothing ("・w・²").
    for (QWidget* w : expression_) w->hide();
}

void RockForceBlock::Activate(bool overhangWhenSpanEmpty) {
    const Judgement judged = JudgeDesign(Design);
    Parts->ChooseOnActivation(judged, HasAnchors(direction_), Stored(0), Stored(1),
                              [this] { HideFormula(); });
    // Falls back to the overhang only when the chooser left nothing selected, the span option is
    // disabled and the overhang option is enabled; the marks are then switched by hand to match.
    if (overhangWhenSpanEmpty && HasAnchors(direction_) && Parts->Selected() < 0 &&
        !SpanOption->isEnabled() && OverhangOption->isEnabled()) {
        Parts->Select(1);
        SpanMark->hide();
        OverhangMark->show();
    }
    Parts->ShowUnworked(Value, judged, Stored(0), Stored(1));
}

void RockForceBlock::MarkMax(bool overhangWhenSpanEmpty) {
    Parts->MarkMax(HasAnchors(direction_), Stored(0), Stored(1));
    // The same fallback for the marks alone: a span that GoverningPart picks but that is not
    // offered passes the "最大" mark to an offered overhang.
    if (overhangWhenSpanEmpty && HasAnchors(direction_) &&
        GoverningPart(Stored(0), Stored(1)) == 0 && !SpanOption->isEnabled() &&
        OverhangOption->isEnabled()) {
        SpanMark->hide();
        OverhangMark->show();
    }
}

void RockForceBlock::ShowUnworkedWithoutPart() {
    // Does nothing when this direction has no anchors or once a part is selected.
    if (!HasAnchors(direction_) || Parts->Selected() >= 0) return;
    const DesignData& d = Design;
    const bool vertical = direction_ == 0;
    const bool hasSpan = !SingleAnchor(vertical ? d.AnchorCountY : d.AnchorCountX);
    // An overhang exists when either end's overhang reads non-zero.
    const bool hasOverhang = NumVal(vertical ? d.AnchorOverhangUpper : d.AnchorOverhangLeft) != 0 ||
                             NumVal(vertical ? d.AnchorOverhangLower : d.AnchorOverhangRight) != 0;
    // A part the frame has, but whose stored text holds no number, puts the value box into the
    // unworked state with no text.
    if ((hasSpan && !HoldsNumber(Stored(0))) || (hasOverhang && !HoldsNumber(Stored(1))))
        ShowWorkedText(Value, QString(), true);
}

}  // namespace talvo
