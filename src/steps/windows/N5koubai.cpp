#include "steps/windows/N5koubai.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <string>

#include "calc/conditions.h"
#include "calc/windows/ForceFormula.h"
#include "platform/formkit.h"
#include "results/requiredentries.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "shell/windows/StepManager.h"
#include "steps/following.h"
#include "steps/framelayout.h"
#include "steps/gradient.h"
#include "steps/typedentry.h"
#include "steps/windows/SlopeFigure.h"

namespace talvo {

namespace {

const bool kRegistered = [] {
    RegisterStepWindow("N5koubai", [] { return new N5koubai; });
    return true;
}();

// Size of the value labels and the entry boxes over them, twips.
constexpr int kValueWidth = 855;
constexpr int kValueHeight = 330;

}  // namespace

N5koubai::N5koubai(QWidget* parent) : StepForm(QStringLiteral("N5koubai"), kNavAll, parent) {
    (void)kRegistered;
    SetPicture(GradientPicture());

    // ---- The input mode ----
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(Frame1, 300, 240, 2760, 1560);
    lblHeader = AddHeaderLabel(Frame1, QStringLiteral("のり勾配の指定方法"), 120, 240, 2520, 330);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    Option3D1 = new QRadioButton(QStringLiteral("比率入力"), Frame1);
    Option3D1->setObjectName(QStringLiteral("Option3D1"));
    PlaceTwips(Option3D1, 480, 690, 1800, 300);
    Option3D2 = new QRadioButton(QStringLiteral("角度入力"), Frame1);
    Option3D2->setObjectName(QStringLiteral("Option3D2"));
    PlaceTwips(Option3D2, 480, 1050, 1800, 300);
    // The engineer's choice arrives as a click of the group, after the
    // press has taken the focus from the box being edited: a refused entry
    // keeps its box and its mode, and the option in force stays.
    options_ = new QButtonGroup(this);
    options_->setExclusive(true);
    options_->addButton(Option3D1, 1);
    options_->addButton(Option3D2, 0);
    connect(options_, &QButtonGroup::idClicked, this, [this](int mode) {
        if (!Entries()->CommitPending(options_->button(mode))) {
            KeepModeInForce();
            return;
        }
        if (mode == Design.SlopeInputMode) return;
        ModeChosen(mode);
    });

    // ---- The triangle 1 : n ----
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    PlaceTwips(Frame2, 300, 1815, 2760, 2040);
    Triangle = new GradientTriangle(Frame2);
    PlaceTwips(Triangle, 0, 0, 2760, 2040);
    AddLabel(Frame2, QStringLiteral("1"), 2250, 800, 300, 300)
        ->setObjectName(QStringLiteral("Label2"));
    Label9 = AddValueLabel(Frame2, QStringLiteral("Label9"), 930, 1635, kValueWidth, kValueHeight,
                           ValueLook::Sunken);
    const std::vector<NumEntry> ratioTable = {
        PlaceEntry("N5koubai", "Text9", 930, 1635, kValueWidth, kValueHeight),
    };
    Text9 = Entries()->AddNumbers(Frame2, ratioTable)[0];

    // ---- The slope section ----
    Picture1 = new SlopeSectionFigure(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // A sketch only: the focus never rests where the engineer cannot see it.
    Picture1->setFocusPolicy(Qt::NoFocus);
    PlaceTwips(Picture1, 3240, 330, 5340, 3525);
    AddLabel(Picture1, QStringLiteral("のり長"), 1335, 1140, kValueWidth, 300);
    Label1 = AddValueLabel(Picture1, QStringLiteral("Label1"), 1335, 1440, kValueWidth,
                           kValueHeight, ValueLook::Sunken);
    AddLabel(Picture1, QStringLiteral("m"), 2220, 1440, 240, kValueHeight);
    AddLabel(Picture1, QStringLiteral("のり高"), 3555, 1800, kValueWidth, 300);
    Label3 = AddValueLabel(Picture1, QStringLiteral("Label3"), 3555, 2100, kValueWidth,
                           kValueHeight, ValueLook::Sunken);
    AddLabel(Picture1, QStringLiteral("m"), 4440, 2100, 240, kValueHeight);
    AddLabel(Picture1, QStringLiteral("θ<sub>0</sub> ="), 1725, 3000, 630, kValueHeight,
             Qt::AlignRight | Qt::AlignVCenter);
    Label6 = AddValueLabel(Picture1, QStringLiteral("Label6"), 2385, 3000, kValueWidth,
                           kValueHeight, ValueLook::Sunken);
    const std::vector<NumEntry> angleTable = {
        PlaceEntry("N5koubai", "Text6", 2385, 3000, kValueWidth, kValueHeight),
    };
    Text6 = Entries()->AddNumbers(Picture1, angleTable)[0];
    AddLabel(Picture1, QStringLiteral("°"), 3270, 3000, 240, kValueHeight);

    // Only the box of the current mode shows, over its label.
    Text9->hide();
    Text6->hide();
    Text9->raise();
    Text6->raise();

    // Focus: the options (one stop; the arrow keys choose), the box of the
    // mode, the buttons, then the sink, which sends the Tab key round to the
    // options. The step opens in the box of the mode (the first entry box).
    OneTabStop({Option3D1, Option3D2});
    SetTabChain(
        {Option3D1, Option3D2, Text9, Text6, cmdBegin, cmdBack, cmdIndicate, cmdNext, cmdResult});
    UseFocusSink(QStringLiteral("Text1"), 5790);
    QWidget::setTabOrder(cmdResult, FocusSink);
    SetTabWrapTarget(Option3D1);

    NumBox* ratio = Entries()->Rule(Text9);
    ratio->onChanged = [this] { RatioChanged(); };
    ratio->onAccepted = [this] { ShowWorkedText(Label9, Text9->text(), false); };
    // A refused entry selects its mode again, which shows its label's value.
    ratio->onRefused = [this] { SelectMode(1); };
    NumBox* angle = Entries()->Rule(Text6);
    angle->onChanged = [this] { AngleChanged(); };
    angle->onAccepted = [this] { ShowWorkedText(Label6, Text6->text(), false); };
    angle->onRefused = [this] { SelectMode(0); };
}

void N5koubai::OnLoad() {
    // The form the mode does not take shows as the results work it out from
    // the entered one, both in their boxes' form; loading stores neither.
    const Judgement judged = JudgeDesign(Design);
    ShowWorkedText(Label6, NumText(WorkedSlopeAngle(Design), 3, 2),
                   judged.NotWorkedOut(Design.SlopeAngle));
    ShowWorkedText(Label9, NumText(WorkedSlopeRatio(Design), 3, 2),
                   judged.NotWorkedOut(Design.SlopeN));
    // Selecting an option runs its click handling as the engineer's click.
    if (Design.SlopeInputMode == 0 || Design.SlopeInputMode == 1) SelectMode(Design.SlopeInputMode);
}

void N5koubai::KeepModeInForce() {
    if (Design.SlopeInputMode == 0 || Design.SlopeInputMode == 1) {
        options_->button(Design.SlopeInputMode)->setChecked(true);
        return;
    }
    // No mode chosen yet: neither option shows as chosen.
    options_->setExclusive(false);
    Option3D1->setChecked(false);
    Option3D2->setChecked(false);
    options_->setExclusive(true);
}

void N5koubai::SelectMode(int mode) {
    (mode == 1 ? Option3D1 : Option3D2)->setChecked(true);
    ModeChosen(mode);
}

void N5koubai::ModeChosen(int mode) {
    // A switch from the other form marks the design changed; what it does to
    // the entries is the core's (the form chosen becomes the entry, with the
    // value the other form gave it).
    if (Design.SlopeInputMode == 1 - mode) DataChanged = 1;
    EntryTyped(Design, Design.SlopeInputMode, static_cast<std::int16_t>(mode));
    QLineEdit* box = mode == 1 ? Text9 : Text6;
    box->show();
    (mode == 1 ? Text6 : Text9)->hide();
    Entries()->ShowStored(box);
    ShowWorkedText(mode == 1 ? Label9 : Label6, box->text(), false);
}

void N5koubai::RatioChanged() {
    ShowWorkedText(Label9, Text9->text(), false);
    EntryTyped(Design, Design.SlopeN, StdStr(Text9->text()));
    GradientEntered();
}

void N5koubai::AngleChanged() {
    ShowWorkedText(Label6, Text6->text(), false);
    EntryTyped(Design, Design.SlopeAngle, StdStr(Text6->text()));
    GradientEntered();
}

void N5koubai::GradientEntered() {
    GradientChanged(Design.WorkType);
    // The other form and the slope height are the chain's: the step stores
    // the entry alone and shows what follows from it.
    WorkOutFollowingValues();
    const bool byRatio = SlopeByRatio(Design);
    const std::string& derived = byRatio ? Design.SlopeAngle : Design.SlopeN;
    const Judgement judged = JudgeDesign(Design);
    ShowWorkedText(byRatio ? Label6 : Label9, QStr(derived), judged.NotWorkedOut(derived));
    ShowSlope(judged);
}

void N5koubai::ShowSlope(const Judgement& judged) {
    // Each as the results window and the pages show it: 算出不可 while it
    // rests on an entry not given or out of its box's range.
    ShowWorkedText(Label1, NumText(WorkedTotalY(Design), 3, 3),
                   judged.NotWorkedOut(Design.TotalLengthY));
    ShowWorkedText(Label3, QStr(WorkedSlopeHeight(Design)),
                   judged.NotWorkedOut(Design.SlopeHeight));
}

void N5koubai::OnActivate() {
    // The slope length and height as the results work them out from the
    // entries; showing the step stores neither.
    ShowSlope(JudgeDesign(Design));
}

}  // namespace talvo
