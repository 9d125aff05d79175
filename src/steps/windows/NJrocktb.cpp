/*
 * Lays out and drives the rock-bolt share step: two option groups pick the vertical and horizontal
 * frame lengths that one bolt or anchor carries, a third picks one of four uniform-load patterns,
 * and the design load Pt is shown either computed or as a typed entry. Each Group bundles its
 * radio buttons, grey focus frames and click areas (covers and ℓ pictures over the option text)
 * under one QButtonGroup. Clicks on a button arrive through idClicked, and clicks on the text
 * arrive through eventFilter and SelectByText; both paths commit any pending Pt before storing the
 * index with ChooseShareOption. OnActivate restores the stored choices and applies the single-row
 * rule.
 */
#include "steps/windows/NJrocktb.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

#include "calc/conditions.h"
#include "calc/recalc.h"
#include "calc/windows/ForceFormula.h"
#include "platform/formkit.h"
#include "results/requiredentries.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/windows/StepManager.h"
#include "steps/windows/FrameSketch.h"
#include "steps/windows/SlopeFigure.h"

namespace talvo {

namespace {

// Runs at static initialisation so the step factory can build this window by name; the constructor
// references the flag.
const bool kRegistered = [] {
    RegisterStepWindow("NJrocktb", [] { return new NJrocktb; });
    return true;
}();

// All geometry is in twips, placed by PlaceTwips; kLine is the height of one text row.
constexpr int kLine = 300;
// The script ℓ and the subscript after it.
constexpr int kEllWidth = 195;
constexpr int kEllHeight = 285;
constexpr int kSubWidth = 165;
// An ℓ with its subscript spans 195 + 165 = 360 twips; this width is used to centre an ℓ term
// under a fraction bar.
constexpr int kEllTermWidth = kEllWidth + kSubWidth;

// The two length groups across the top, the load patterns below.
constexpr int kGroupTop = 60;
constexpr int kGroupWidth = 4350;
constexpr int kGroupHeight = 1380;
constexpr int kOptionTop[2] = {510, 930};
constexpr int kPatternFrameTop = 1500;
constexpr int kPatternFrameHeight = 2580;
// Cells of the load patterns inside their frame: 0 top left, 1 bottom left,
// 2 top right, 3 bottom right.
constexpr int kCellLeft[2] = {30, 4410};
constexpr int kCellTop[2] = {450, 1470};

// The grey plain box marks the option holding the focus. It starts hidden and is shown or hidden
// only by eventFilter and SelectByText.
QFrame* AddFocusFrame(QWidget* parent, const QString& name, int left, int top, int width,
                      int height) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Plain);
    QPalette pal = f->palette();
    pal.setColor(QPalette::WindowText, QColor(128, 128, 128));
    f->setPalette(pal);
    PlaceTwips(f, left, top, width, height);
    f->hide();
    return f;
}

// A sunken box with its heading placed 45 twips in from the top left corner; headingWidth lets the
// heading span most of the frame.
QFrame* AddGroupFrame(QWidget* parent, const QString& name, const QString& heading, int left,
                      int top, int width, int height, int headingWidth) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Sunken);
    PlaceTwips(f, left, top, width, height);
    AddHeaderLabel(f, heading, 45, 45, headingWidth, kLine);
    return f;
}

// The script ℓ as a small picture with its subscript; returns the picture.
QWidget* AddEll(QWidget* parent, const QString& name, const QString& sub, int left, int top,
                QLabel** subLabel = nullptr) {
    auto* ell = new ScriptEllPicture(parent);
    ell->setObjectName(name);
    PlaceTwips(ell, left, top, kEllWidth, kEllHeight);
    // The subscript is lowered by 105 twips in a smaller label, so it sits beside the foot of the
    // ℓ.
    QLabel* s = AddSmallLabel(parent, sub, left + kEllWidth, top + 105, kSubWidth, 195);
    if (subLabel) *subLabel = s;
    return ell;
}

// A click area over an option's text: no frame, no ground, no focus of its
// own (the option button takes it).
QLabel* AddCover(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    // Translucent so the wording beneath shows through; with the event filter installed by
    // ConnectGroup, a click on the wording becomes a choice.
    QLabel* l = AddLabel(parent, QString(), left, top, width, height);
    l->setObjectName(name);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// A fraction whose denominator is laid out from pictures and labels of its
// own: the fraction's empty denominator label is not needed.
void AddNumeratorOverBar(QWidget* parent, const QString& num, int left, int top, int width) {
    // Deleting the unused denominator label removes it from its parent and leaves only the
    // numerator and the bar; the ℓ pictures placed on the denominator row stand below the bar
    // instead.
    Fraction f = AddFraction(parent, num, QString(), left, top, width, kLine);
    delete f.den;
}

QRadioButton* AddOption(QWidget* parent, const QString& name, int left, int top) {
    auto* o = new QRadioButton(parent);
    o->setObjectName(name);
    // StrongFocus lets the option take the focus by click and by Tab, and the focus frames follow
    // that focus.
    o->setFocusPolicy(Qt::StrongFocus);
    PlaceTwips(o, left, top, 300, kLine);
    return o;
}

}  // namespace

NJrocktb::NJrocktb(QWidget* parent) : StepForm(QStringLiteral("NJrocktb"), kNavAll, parent) {
    (void)kRegistered;
    SetPicture(AnchorPicture());
    Text1 = FocusSink;
    // Each group's choice names the stored option it reads and writes; groups_[0] keeps its
    // initial value.
    groups_[1].choice = ShareChoice::YokoLength;
    groups_[2].choice = ShareChoice::LoadPattern;

    MakeLengthGroup(groups_[0], true, 240);
    MakeLengthGroup(groups_[1], false, 240 + kGroupWidth + 135);

    QFrame* fraPattern =
        AddGroupFrame(this, QStringLiteral("fraToubunpu"), QStringLiteral("等分布荷重"), 240,
                      kPatternFrameTop, 8835, kPatternFrameHeight, 3900);
    AddLabel(fraPattern, QStringLiteral("設計荷重　Ｐt ="), 4050, 45, 1770, kLine,
             Qt::AlignRight | Qt::AlignVCenter);
    // lblPt and txtPt occupy the same place; OnLoad shows exactly one of them.
    lblPt = AddValueLabel(fraPattern, QStringLiteral("lblPt"), 5880, 45, 1260, kLine);
    const std::vector<NumEntry> ptTable = {PlaceEntry("NJrocktb", "txtPt", 5880, 45, 1260, kLine)};
    txtPt = Entries()->AddNumbers(fraPattern, ptTable)[0];
    AddLabel(fraPattern, QStringLiteral("(kN/本)"), 7200, 45, 1000, kLine);
    MakePatterns(fraPattern);

    // This must come after all three groups are filled, because ConnectGroup wires every option
    // and click area that the Make functions gathered into g.
    for (Group& g : groups_) ConnectGroup(g);

    // Each choice is one stop of the Tab key; the arrow keys choose.
    OneTabStop({SSOption1[0], SSOption1[1]});
    OneTabStop({SSOption2[0], SSOption2[1]});
    OneTabStop({SSOption3[0], SSOption3[1], SSOption3[2], SSOption3[3]});
    SetTabChain({SSOption1[0], SSOption1[1], SSOption2[0], SSOption2[1], txtPt, SSOption3[0],
                 SSOption3[1], SSOption3[2], SSOption3[3], cmdBegin, cmdBack, cmdIndicate, cmdNext,
                 cmdResult, FocusSink});
    // The sink sends the Tab key round to the first choice.
    SetTabWrapTarget(SSOption1[0]);
}

// Builds one length group of two options, each with a focus frame, an ℓ picture with subscript 1
// (vertical) or 2 (horizontal), a wording label and a cover. The widgets go both into the named
// member arrays and into g.
void NJrocktb::MakeLengthGroup(Group& g, bool vertical, int left) {
    QFrame* frame =
        AddGroupFrame(this, vertical ? QStringLiteral("fraTate") : QStringLiteral("fraYoko"),
                      vertical ? QStringLiteral("1本あたりの荷重を分担する縦枠長さ")
                               : QStringLiteral("1本あたりの荷重を分担する横枠長さ"),
                      left, kGroupTop, kGroupWidth, kGroupHeight, kGroupWidth - 90);
    auto& options = vertical ? SSOption1 : SSOption2;
    auto& covers = vertical ? lblOption1 : lblOption2;
    auto& pictures = vertical ? Picture1 : Picture2;
    auto& frames = vertical ? Shp1 : Shp2;
    auto& texts = vertical ? Label7 : Label8;
    const QString prefix = vertical ? QStringLiteral("1") : QStringLiteral("2");
    for (int i = 0; i < 2; ++i) {
        const int top = kOptionTop[i];
        frames[i] = AddFocusFrame(frame, QStringLiteral("Shp%1(%2)").arg(prefix).arg(i), 480,
                                  top - 45, 3780, kLine + 90);
        options[i] =
            AddOption(frame, QStringLiteral("SSOption%1(%2)").arg(prefix).arg(i), 150, top);
        QLabel* sub = nullptr;
        pictures[i] = AddEll(frame, QStringLiteral("Picture%1(%2)").arg(prefix).arg(i), prefix, 540,
                             top, &sub);
        // The subscript of the second vertical ℓ is kept so that OnActivate can colour it red,
        // together with its wording, when there is a single row.
        if (vertical && i == 1) {
            Label18_17 = sub;
            Label18_17->setObjectName(QStringLiteral("Label18(17)"));
        }
        // Wording labels are filled from index 1, so option i writes texts[i + 1]. Each label
        // starts 540 + 360 + 30 twips in, just past the ℓ term.
        texts[i + 1] = AddLabel(frame, QString(), 540 + kEllTermWidth + 30, top, 3330, kLine);
        texts[i + 1]->setObjectName(QStringLiteral("Label%1(%2)").arg(vertical ? 7 : 8).arg(i + 1));
        covers[i] = AddCover(frame, QStringLiteral("lblOption%1(%2)").arg(prefix).arg(i),
                             540 + kEllWidth, top, 3525, kLine);
        // Raised above widgets added later so that a click on the ℓ reaches the picture, which
        // maps to the same index as the cover.
        pictures[i]->raise();
        g.options.push_back(options[i]);
        g.frames.push_back(frames[i]);
        g.clickAreas.push_back({covers[i], i});
        g.clickAreas.push_back({pictures[i], i});
    }
    // The texts name rock bolts or anchors; until the load gives them, the
    // rock-bolt wording stands.
    const ShareOptionTexts t = ShareOptionTextsFor(3);
    const auto& words = vertical ? t.tate : t.yoko;
    for (int i = 0; i < 2; ++i) texts[i + 1]->setText(QStr(words[i]));
}

void NJrocktb::MakePatterns(QWidget* frame) {
    Group& g = groups_[2];
    for (int i = 0; i < 4; ++i) {
        // Cell i sits in column i / 2 and row i % 2, so cells 0 and 1 fill the left column from
        // top to bottom and cells 2 and 3 fill the right.
        const int x = kCellLeft[i / 2];
        const int y = kCellTop[i % 2];
        // The fraction's numerator at `num`, its bar below, the denominator
        // row at `den`; the texts beside the bar centred on it.
        const int num = y + 90;
        // Worked for cell 0 (y = 450): num = 540, den = 540 + 300 + 45 = 885, and beside = 540 +
        // 150 + 15 = 705, where the option and the w = label stand.
        const int den = num + kLine + 45;
        const int beside = num + kLine / 2 + 15;
        Shape1[i] = AddFocusFrame(frame, QStringLiteral("Shape1(%1)").arg(i), x + 450, y, 3870,
                                  2 * kLine + 210);
        SSOption3[i] = AddOption(frame, QStringLiteral("SSOption3(%1)").arg(i), x + 120, beside);
        // The cover spans both rows of the formula; it is raised after the formula labels are
        // added so that clicks on them reach it.
        lblOption3[i] = AddCover(frame, QStringLiteral("lblOption3(%1)").arg(i), x + 510, num, 3750,
                                 2 * kLine + 45);
        const QString first = QStringLiteral("Picture3(%1)").arg(i);
        const QString second = QStringLiteral("Picture4(%1)").arg(i);
        switch (i) {
            case 0:
                // w = Pt / (ℓ1 + ℓ2)
                AddLabel(frame, QStringLiteral("w ="), x + 540, beside, 600, kLine);
                AddNumeratorOverBar(frame, QStringLiteral("Ｐt"), x + 1200, num, 1200);
                Picture3[i] = AddEll(frame, first, QStringLiteral("1"), x + 1290, den);
                AddLabel(frame, QStringLiteral("+"), x + 1650, den, 300, kLine, Qt::AlignCenter);
                Picture4[i] = AddEll(frame, second, QStringLiteral("2"), x + 1950, den);
                break;
            case 1:
                // w = Pt / ((ℓ1 + ℓ2) − b)
                AddLabel(frame, QStringLiteral("w ="), x + 540, beside, 600, kLine);
                AddNumeratorOverBar(frame, QStringLiteral("Ｐt"), x + 1200, num, 1800);
                AddLabel(frame, QStringLiteral("("), x + 1260, den, 120, kLine, Qt::AlignCenter);
                Picture3[i] = AddEll(frame, first, QStringLiteral("1"), x + 1380, den);
                AddLabel(frame, QStringLiteral("+"), x + 1740, den, 300, kLine, Qt::AlignCenter);
                Picture4[i] = AddEll(frame, second, QStringLiteral("2"), x + 2040, den);
                AddLabel(frame, QStringLiteral(")"), x + 2400, den, 120, kLine, Qt::AlignCenter);
                AddLabel(frame, QStringLiteral("- b"), x + 2580, den, 450, kLine);
                break;
            default: {
                // w_y = Pt / ℓ1 and w_x = Pt / ℓ2; pattern 3 halves Pt.
                const QString pt = i == 2 ? QStringLiteral("Ｐt") : QStringLiteral("Ｐt／２");
                // Pattern 3's Pt／２ needs the wider bar. The ℓ is centred under it, so bar 600 puts
                // it (600 − 360) / 2 = 120 twips in and bar 840 puts it 240 twips in.
                const int bar = i == 2 ? 600 : 840;
                const int secondX = x + 1200 + bar + 300;
                AddLabel(frame, QStringLiteral("w<sub>y</sub> ="), x + 540, beside, 600, kLine);
                AddNumeratorOverBar(frame, pt, x + 1200, num, bar);
                Picture3[i] = AddEll(frame, first, QStringLiteral("1"),
                                     x + 1200 + (bar - kEllTermWidth) / 2, den);
                AddLabel(frame, QStringLiteral("w<sub>x</sub> ="), secondX, beside, 600, kLine);
                AddNumeratorOverBar(frame, pt, secondX + 660, num, bar);
                Picture4[i] = AddEll(frame, second, QStringLiteral("2"),
                                     secondX + 660 + (bar - kEllTermWidth) / 2, den);
                break;
            }
        }
        // The cover goes above the formula text and both ℓ pictures go above the cover; all three
        // map to index i.
        lblOption3[i]->raise();
        Picture3[i]->raise();
        Picture4[i]->raise();
        g.options.push_back(SSOption3[i]);
        g.frames.push_back(Shape1[i]);
        g.clickAreas.push_back({lblOption3[i], i});
        g.clickAreas.push_back({Picture3[i], i});
        g.clickAreas.push_back({Picture4[i], i});
    }
}

// Makes the group's buttons exclusive, with ids equal to their index, so idClicked reports the
// same index the click areas carry. The lambda holds g by reference, which stays valid because
// groups_ is a member array.
void NJrocktb::ConnectGroup(Group& g) {
    g.buttons = new QButtonGroup(this);
    g.buttons->setExclusive(true);
    for (int i = 0; i < static_cast<int>(g.options.size()); ++i) {
        g.buttons->addButton(g.options[i], i);
        g.options[i]->installEventFilter(this);
    }
    for (const auto& [w, i] : g.clickAreas) w->installEventFilter(this);
    connect(g.buttons, &QButtonGroup::idClicked, this, [this, &g](int i) {
        // A press that took the focus from a refused Pt selects nothing.
        if (!Entries()->CommitPending(g.options[i])) {
            // Qt has already moved the check to the pressed option, so it is put back on the
            // stored one.
            SelectStored(g);
            return;
        }
        OptionClick(g, i);
    });
}

// Texts that depend on the work type are set only when AnchoredFrame holds; otherwise the
// rock-bolt wording set at construction stays.
void NJrocktb::OnLoad() {
    if (AnchoredFrame(Design)) {
        const ShareOptionTexts t = ShareOptionTextsFor(Design.WorkType);
        for (int i = 0; i < 2; ++i) {
            Label7[i + 1]->setText(QStr(t.tate[i]));
            Label8[i + 1]->setText(QStr(t.yoko[i]));
        }
    }
    // The directly entered Pt lies over the computed one.
    const bool direct = PtEntered(Design);
    txtPt->setVisible(direct);
    lblPt->setVisible(!direct);
    if (direct) Entries()->ShowStored(txtPt);
}

void NJrocktb::OnActivate() {
    // Each activation re-checks the stored choices. setChecked emits no idClicked, so this step
    // stores nothing.
    for (Group& g : groups_) SelectStored(g);
    RunRockOnActivation();
    // The computed Pt is refreshed on every activation; JudgeDesign tells ShowWorkedText whether
    // it counts as not worked out.
    ShowWorkedText(lblPt, QStr(ShareLoadText(Design.PtCalc)),
                   JudgeDesign(Design).NotWorkedOut(Design.PtCalc));

    // With one bolt or anchor down the slope there is no vertical pitch.
    const bool single = SingleAnchor(Design.AnchorCountY);
    // The second vertical option is disabled and its wording turns red, and SelectByText also
    // ignores clicks on its text.
    SSOption1[1]->setEnabled(!single);
    SetLabelForeColor(Label7[2], single ? kRedText : kBlackText);
    SetLabelForeColor(Label18_17, single ? kRedText : kBlackText);
    if (single) {
        // The first option is forced. Since setChecked emits no click, OptionClick does not run
        // here, and ApplySingleRowRule follows instead.
        SSOption1[0]->setChecked(true);
        ApplySingleRowRule();
    }
}

void NJrocktb::SelectStored(Group& g) {
    const int stored = StoredShareOption(g.choice);
    // A stored index out of range, such as a negative one, leaves the buttons as they are.
    if (stored >= 0 && stored < static_cast<int>(g.options.size()))
        g.options[stored]->setChecked(true);
}

void NJrocktb::HideFrames(Group& g) {
    for (QFrame* f : g.frames) f->hide();
}

// In this file, a choice reaches ChooseShareOption only through here, from idClicked or
// SelectByText.
void NJrocktb::OptionClick(Group& g, int index) {
    ChooseShareOption(g.choice, index);
}

// Treats a click on an option's text or ℓ picture as a click on the option itself.
void NJrocktb::SelectByText(Group& g, int index) {
    if (!g.options[index]->isEnabled()) return;
    // The Pt being typed is taken first, as leaving its box would; a refused
    // one does not hold the choice back.
    Entries()->CommitPending();
    // Frames are hidden before the chosen one is shown, so only one frame of the group is lit.
    // setChecked emits no idClicked, so OptionClick is called directly.
    HideFrames(g);
    g.frames[index]->show();
    g.options[index]->setChecked(true);
    OptionClick(g, index);
    // The focus is set last, so its FocusIn finds the frame already shown.
    g.options[index]->setFocus(Qt::MouseFocusReason);
}

bool NJrocktb::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if ((t == QEvent::FocusIn || t == QEvent::FocusOut) && !Unloading()) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // When the focus moves because the window was activated or a popup opened, the frames are
        // left as they stand, so a frame survives a switch of windows.
        const bool switching =
            reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        for (Group& g : groups_) {
            for (int i = 0; i < static_cast<int>(g.options.size()); ++i) {
                if (watched != g.options[i] || switching) continue;
                // Whichever order the toolkit moves the focus and clicks in,
                // only the option holding the focus is framed.
                if (t == QEvent::FocusIn)
                    g.frames[i]->show();
                else
                    HideFrames(g);
            }
        }
    } else if (t == QEvent::MouseButtonRelease && !Unloading()) {
        // A left release over a click area is consumed whether or not it selects. A release
        // outside the area, as when the pointer is dragged off, chooses nothing.
        const auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::LeftButton) {
            for (Group& g : groups_) {
                for (const auto& [w, i] : g.clickAreas) {
                    if (watched != w) continue;
                    if (static_cast<QWidget*>(w)->rect().contains(me->position().toPoint()))
                        SelectByText(g, i);
                    return true;
                }
            }
        }
    }
    // Everything else, including clicks with other buttons and any event during unloading, goes on
    // to StepForm.
    return StepForm::eventFilter(watched, event);
}

}  // namespace talvo
