/*
 * Builds the pieces drawn in the member-force formula windows and the choice between a beam's span
 * part and overhang part. AddFraction stacks a numerator label, a one-pixel bar and a denominator
 * label at fixed twip offsets, while AddTitleBar and AddMaxPanel are coloured labels. Every
 * ShowWorkedValue and ShowChainValue call ends in ShowWorkedText, which shows the formatted value
 * in black or the 算出不可 mark in red. PartChoice pairs two radio options with two "最大" panels;
 * ChooseOnActivation resets both options and then selects the governing part, whose toggled signal
 * calls onPart to fill the window's formula.
 */
#include "calc/windows/ForceFormula.h"

#include "calc/forceparts.h"
#include "platform/mdichild.h"
#include "results/requiredentries.h"
#include "results/resulttable.h"
#include "shell/numtext.h"

namespace talvo {

QFrame* AddBar(QWidget* parent, int left, int top, int width) {
    auto* bar = new QFrame(parent);
    bar->setFrameShape(QFrame::NoFrame);
    bar->setAutoFillBackground(true);
    SetBackColor(bar, Qt::black);
    PlaceTwips(bar, left, top, width, 15);
    // The placement gives the bar a 15-twip slot, but its height is pinned to one pixel so that it
    // draws as a thin line.
    bar->setFixedHeight(1);
    return bar;
}

Fraction AddFraction(QWidget* parent, const QString& num, const QString& den, int left, int top,
                     int width, int lineHeight) {
    Fraction f;
    f.num = AddLabel(parent, num, left, top, width, lineHeight, Qt::AlignHCenter | Qt::AlignBottom);
    // With top 0 and lineHeight 240, the numerator fills 0 to 240, the bar sits at 255 and the
    // denominator starts at 285, just clear of the bar.
    f.bar = AddBar(parent, left, top + lineHeight + 15, width);
    f.den = AddLabel(parent, den, left, top + lineHeight + 45, width, lineHeight,
                     Qt::AlignHCenter | Qt::AlignTop);
    return f;
}

QLabel* AddTitleBar(QWidget* parent, const QString& text, int left, int top, int width,
                    int height) {
    QLabel* label = AddLabel(parent, text, left, top, width, height, Qt::AlignCenter);
    SetLabelColors(label, kTitleBarColor, Qt::white);
    return label;
}

QLabel* AddMaxPanel(QWidget* parent, const QString& name, int left, int top, int width,
                    int height) {
    QLabel* label = AddLabel(parent, "最大", left, top, width, height, Qt::AlignCenter);
    label->setObjectName(name);
    SetLabelColors(label, kMaxPanelColor, Qt::white);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Raised);
    return label;
}

void ShowWorkedValue(QLabel* label, const std::string& value, bool unworked, int places,
                     int decimals) {
    ShowWorkedText(label, NumText(value, places, decimals), unworked);
}

void ShowWorkedValue(QLabel* label, const Judgement& judged, DesignField field, int places,
                     int decimals) {
    const std::string* f = field.Of(judged.design, "ShowWorkedValue");
    // A field the design does not have for its work type comes back null and shows as unworked
    // with no text, never as an empty value.
    ShowWorkedValue(label, f ? *f : std::string(), !f || judged.NotWorkedOut(*f), places, decimals);
}

void ShowChainValue(QLabel* label, const Judgement& judged, DesignField field, int places,
                    int decimals) {
    const std::string* f = field.Of(judged.design, "ShowChainValue");
    // This differs from ShowWorkedValue only in the judge: Unworked also counts a value holding no
    // number as not worked out.
    ShowWorkedValue(label, f ? *f : std::string(), !f || judged.Unworked(*f), places, decimals);
}

void ShowWorkedText(QLabel* label, const QString& text, bool unworked) {
    // One judge for every value: resting on an entry not given is 算出不可,
    // whether the calculation then gave a number or stopped short of one.
    // The mark shows whole, in whatever font the window is shown.
    if (unworked) MakeRoomFor(label, {QStr(kNotWorkedOut)});
    SetLabelForeColor(label, unworked ? kRedText : kBlackText);
    label->setText(unworked ? QStr(kNotWorkedOut) : text);
}

// ---- PartChoice ----

namespace {
constexpr int kPanelWidth = 600;
constexpr int kRowHeight = 300;

// A part's value rests on an entry not given or out of its box's range: the
// frame's force, the larger of the two, is not worked out.
bool PartNotWorkedOut(const Judgement& judged, DesignField span, DesignField overhang) {
    // If either part is not worked out, the governing part cannot be chosen, so both parts are
    // treated as unknown.
    return judged.NotWorkedOut(span) || judged.NotWorkedOut(overhang);
}
}  // namespace

PartChoice::PartChoice(QWidget* parent, int left, int top, int rowGap,
                       std::function<void(int)> onPart)
    : QObject(parent), onPart_(std::move(onPart)) {
    SSPanel1 = AddMaxPanel(parent, "SSPanel1", left, top, kPanelWidth, kRowHeight);
    SSPanel2 = AddMaxPanel(parent, "SSPanel2", left, top + rowGap, kPanelWidth, kRowHeight);
    SSOption1 = new QRadioButton("スパン部", parent);
    SSOption1->setObjectName("SSOption1");
    SSOption2 = new QRadioButton("張出し部", parent);
    SSOption2->setObjectName("SSOption2");
    PlaceTwips(SSOption1, left + kPanelWidth + 90, top, 1400, kRowHeight);
    PlaceTwips(SSOption2, left + kPanelWidth + 90, top + rowGap, 1400, kRowHeight);
    // The two parts are one stop of the Tab key; the arrow keys choose.
    OneTabStop({SSOption1, SSOption2});
    // No part is marked before the window has looked at the values.
    SSPanel1->hide();
    SSPanel2->hide();
    // toggled fires both when an option is switched on and when it is switched off; only the
    // switch-on calls onPart, so changing parts fills the formula once.
    connect(SSOption1, &QRadioButton::toggled, this, [this](bool on) {
        if (on && onPart_) onPart_(0);
    });
    connect(SSOption2, &QRadioButton::toggled, this, [this](bool on) {
        if (on && onPart_) onPart_(1);
    });
}

void PartChoice::Select(int part) {
    QRadioButton* option = part == 1 ? SSOption2 : SSOption1;
    // setChecked on an option that is already checked emits no toggled signal, so the handler is
    // called directly; either way onPart runs exactly once.
    if (option->isChecked()) {
        if (onPart_) onPart_(part);
    } else {
        option->setChecked(true);
    }
}

int PartChoice::Selected() const {
    if (SSOption1->isChecked()) return 0;
    if (SSOption2->isChecked()) return 1;
    // Both options read unchecked after ChooseOnActivation has cleared them and selected nothing.
    return -1;
}

void PartChoice::ShowMark(int part) {
    SSPanel1->setVisible(part == 0);
    SSPanel2->setVisible(part == 1);
}

void PartChoice::ChooseOnActivation(const Judgement& judged, bool offered, const std::string& span,
                                    const std::string& overhang,
                                    const std::function<void()>& clearFormula) {
    // An exclusive option cannot be switched off on its own.
    for (QRadioButton* option : {SSOption1, SSOption2}) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
        // The options stay disabled until the values show which parts apply.
        option->setEnabled(false);
    }
    if (clearFormula) clearFormula();
    // Returning here leaves both options off and disabled and no mark shown.
    if (!offered || PartNotWorkedOut(judged, span, overhang)) {
        SSPanel1->hide();
        SSPanel2->hide();
        return;
    }
    // An option is enabled only while its part holds a number, so a frame without an overhang
    // cannot select it.
    SSOption1->setEnabled(HoldsNumber(span));
    SSOption2->setEnabled(HoldsNumber(overhang));
    const int part = GoverningPart(span, overhang);
    QRadioButton* option = part == 1 ? SSOption2 : SSOption1;
    if (!option->isEnabled()) return;
    // Select fills the formula through onPart before the mark is moved.
    Select(part);
    ShowMark(part);
}

void PartChoice::ShowUnworked(QLabel* value, const Judgement& judged, DesignField span,
                              DesignField overhang) const {
    // Runs only when no part was selected; the value label then gets the red mark in place of
    // text.
    if (Selected() < 0 && PartNotWorkedOut(judged, span, overhang))
        ShowWorkedText(value, QString(), true);
}

void PartChoice::MarkMax(bool offered, const std::string& span, const std::string& overhang) {
    if (!offered) {
        SSPanel1->hide();
        SSPanel2->hide();
        return;
    }
    const int part = GoverningPart(span, overhang);
    QRadioButton* option = part == 1 ? SSOption2 : SSOption1;
    // Only the panels change here; a governing part whose option is disabled leaves the mark where
    // it was.
    if (option->isEnabled()) ShowMark(part);
}

}  // namespace talvo
