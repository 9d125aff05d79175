#include "companion/ui/frmCondition.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "companion/study.h"
#include "companion/ui/dialogKit.h"
#include "companion/ui/frmDeltaFs.h"
#include "companion/ui/frmPermission.h"
#include "companion/ui/frmResult.h"
#include "companion/ui/frmVolume.h"
#include "companion/ui/messageBox.h"
#include "platform/altkeys.h"
#include "platform/desktop.h"
#include "platform/formkit.h"
#include "platform/mdichild.h"

namespace talvo::companion {

namespace {

void SetBoxEnabled(QLineEdit* box, bool on) {
    box->setEnabled(on);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, on ? QApplication::palette().color(QPalette::Base)
                                    : QApplication::palette().color(QPalette::Button));
    box->setPalette(pal);
}

QLabel* Buddy(const QString& text, QWidget* box) {
    auto* label = new QLabel(text);
    label->setBuddy(box);
    return label;
}

// The gradient picture: a right triangle with the rise a, the base b and the
// foot angle θ.
QPixmap SlopeTriangle() {
    QPixmap pm(90, 60);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    const QPointF foot(10, 50), corner(70, 50), top(70, 10);
    p.drawPolygon(QPolygonF({foot, corner, top}));
    p.drawArc(QRectF(foot.x() - 16, foot.y() - 16, 32, 32), 0, 34 * 16);
    p.drawText(QPointF(75, 34), QStringLiteral("a"));
    p.drawText(QPointF(38, 60 - 1), QStringLiteral("b"));
    p.drawText(QPointF(28, 46), QStringLiteral("θ"));
    return pm;
}

}  // namespace

FrmCondition::FrmCondition(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCondition"));
    setWindowTitle(QStringLiteral("ミルダ－ＳＩ  ［条件設定］"));
    const char* const boxNames[kBoxes] = {"txtRatio",    "txtAngle",    "txtSafety",
                                          "txtDistance", "txtFrame",    "txtPack",
                                          "txtMass",     "txtConcrete", "txtIron"};
    for (int i = 0; i < kBoxes; ++i) {
        QLineEdit*& b = box[static_cast<std::size_t>(i)];
        b = new QLineEdit(this);
        b->setObjectName(QLatin1String(boxNames[i]));
        b->setAlignment(Qt::AlignRight);
        b->setFixedWidth(90);
        b->installEventFilter(this);
    }
    optSlope[0] = new QRadioButton(QStringLiteral(" 比率入力(&P)"), this);
    optSlope[1] = new QRadioButton(QStringLiteral(" 角度入力(&S)"), this);
    chkConsider = new QCheckBox(QStringLiteral("考慮する(&K)"), this);
    chkConsider->setChecked(true);
    cmdWeightReference[0] = Button(QStringLiteral("参考値(&C)..."), this);
    cmdWeightReference[1] = Button(QStringLiteral("参考値(&E)..."), this);
    cmdWeightReference[3] = Button(QStringLiteral("参考値(&G)..."), this);
    cmdGrapthReference = Button(QStringLiteral("参考値(&D)..."), this);
    cmdStressReference = Button(QStringLiteral("参考値(&Y)..."), this);
    Command1 = Button(QStringLiteral("OK"), this);
    Command2 = Button(QStringLiteral("キャンセル"), this);
    Command6 = Button(QStringLiteral("ヘルプ(&H)"), this);
    optSlope[0]->setObjectName(QStringLiteral("optSlope(0)"));
    optSlope[1]->setObjectName(QStringLiteral("optSlope(1)"));
    chkConsider->setObjectName(QStringLiteral("chkConsider"));
    for (int g : {0, 1, 3})
        cmdWeightReference[static_cast<std::size_t>(g)]->setObjectName(
            QStringLiteral("cmdWeightReference(%1)").arg(g));
    cmdGrapthReference->setObjectName(QStringLiteral("cmdGrapthReference"));
    cmdStressReference->setObjectName(QStringLiteral("cmdStressReference"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command6->setObjectName(QStringLiteral("Command6"));

    auto* frame1 = new QGroupBox(QStringLiteral("地形等"), this);
    auto* g1 = new QGridLayout(frame1);
    g1->addWidget(new QLabel(QStringLiteral("のり勾配")), 0, 0, 2, 1);
    g1->addWidget(optSlope[0], 0, 1);
    g1->addWidget(new QLabel(QStringLiteral("a：b")), 0, 2);
    g1->addWidget(new QLabel(QStringLiteral("1：")), 0, 3);
    g1->addWidget(box[Ratio], 0, 4);
    g1->addWidget(optSlope[1], 1, 1);
    g1->addWidget(new QLabel(QStringLiteral("θ")), 1, 2);
    g1->addWidget(box[Angle], 1, 4);
    g1->addWidget(UnitLabel(QStringLiteral("°"), frame1), 1, 5);
    auto* picSlope = new QLabel(frame1);
    picSlope->setPixmap(SlopeTriangle());
    picSlope->setObjectName(QStringLiteral("picSlope"));
    g1->addWidget(picSlope, 0, 6, 2, 1);
    g1->addWidget(Buddy(QStringLiteral("増加させる安全率(&F)"), box[Safety]), 2, 0, 1, 2);
    g1->addWidget(new QLabel(QStringLiteral("ΔFs")), 2, 2);
    g1->addWidget(box[Safety], 2, 4);
    g1->addWidget(cmdGrapthReference, 2, 6);
    g1->addWidget(Buddy(QStringLiteral("のり肩から崩壊円弧上端の距離(&L)"), box[Distance]), 3, 0, 1,
                  2);
    g1->addWidget(new QLabel(QStringLiteral("L<sub>3</sub>")), 3, 2);
    g1->addWidget(box[Distance], 3, 4);
    g1->addWidget(UnitLabel(QStringLiteral("m"), frame1), 3, 5);

    auto* frame2 = new QGroupBox(QStringLiteral("単位体積重量"), this);
    auto* g2 = new QGridLayout(frame2);
    const QString unitW = QStringLiteral("kN/m<sup>3</sup>");
    g2->addWidget(Buddy(QStringLiteral("のり枠(&W)"), box[Frame]), 0, 0);
    g2->addWidget(new QLabel(QStringLiteral("γ<sub>c</sub>")), 0, 2);
    g2->addWidget(box[Frame], 0, 3);
    g2->addWidget(UnitLabel(unitW, frame2), 0, 4);
    g2->addWidget(cmdWeightReference[0], 0, 5);
    g2->addWidget(Buddy(QStringLiteral("中詰め材(&Z)"), box[Pack]), 1, 0);
    g2->addWidget(chkConsider, 1, 1);
    g2->addWidget(new QLabel(QStringLiteral("γ<sub>e</sub>")), 1, 2);
    g2->addWidget(box[Pack], 1, 3);
    g2->addWidget(UnitLabel(unitW, frame2), 1, 4);
    g2->addWidget(cmdWeightReference[1], 1, 5);
    g2->addWidget(Buddy(QStringLiteral("移動土塊(&I)"), box[Mass]), 2, 0);
    g2->addWidget(new QLabel(QStringLiteral("γ<sub>t</sub>")), 2, 2);
    g2->addWidget(box[Mass], 2, 3);
    g2->addWidget(UnitLabel(unitW, frame2), 2, 4);
    g2->addWidget(cmdWeightReference[3], 2, 5);

    auto* frame3 = new QGroupBox(QStringLiteral("許容応力度"), this);
    auto* g3 = new QGridLayout(frame3);
    const QString unitS = QStringLiteral("N/mm<sup>2</sup>");
    g3->addWidget(Buddy(QStringLiteral("コンクリートの許容圧縮応力度(&A)"), box[Concrete]), 0, 0);
    g3->addWidget(new QLabel(QStringLiteral("σ<sub>ca</sub>")), 0, 1);
    g3->addWidget(box[Concrete], 0, 2);
    g3->addWidget(UnitLabel(unitS, frame3), 0, 3);
    g3->addWidget(cmdStressReference, 0, 4, 2, 1);
    g3->addWidget(Buddy(QStringLiteral("鉄筋の許容引張応力度(&T)"), box[Iron]), 1, 0);
    g3->addWidget(new QLabel(QStringLiteral("σ<sub>sa</sub>")), 1, 1);
    g3->addWidget(box[Iron], 1, 2);
    g3->addWidget(UnitLabel(unitS, frame3), 1, 3);

    auto* all = new QVBoxLayout(this);
    all->addWidget(frame1);
    all->addWidget(frame2);
    all->addWidget(frame3);
    all->addLayout(ButtonRow({Command1, Command2, Command6}));

    connect(optSlope[0], &QRadioButton::clicked, this, [this] { optSlopeClick(0); });
    connect(optSlope[1], &QRadioButton::clicked, this, [this] { optSlopeClick(1); });
    connect(chkConsider, &QCheckBox::clicked, this, [this] { chkConsiderClick(); });
    for (int g : {0, 1, 3})
        connect(cmdWeightReference[static_cast<std::size_t>(g)], &QPushButton::clicked, this,
                [this, g] { WeightReference(g); });
    connect(cmdGrapthReference, &QPushButton::clicked, this, [this] { GraphReference(); });
    connect(cmdStressReference, &QPushButton::clicked, this, [this] { StressReference(); });
    connect(Command1, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(Command2, &QPushButton::clicked, this, [this] { reject(); });
    connect(Command6, &QPushButton::clicked, this, [] { ShowHelpContents(HelpPath); });

    // Opening: 200 twips right of and below the results window, frame on
    // frame. The dialog is given its size first: sized only when it is
    // shown, a window manager takes the position for that of its inside
    // and puts the caption above the results window's.
    if (FrmResult* w = ResultWindow()) {
        adjustSize();
        move(w->frameGeometry().topLeft() + QPoint(TwipsToPixelsX(200), TwipsToPixelsY(200)));
    }
    OpenConditions();
    for (int i = 0; i < kBoxes; ++i)
        box[static_cast<std::size_t>(i)]->setText(QStr(ConditionShown(i, ConditionPending(i))));
    optSlope[SlopeInputMode == 1 ? 1 : 0]->setChecked(true);
    optSlopeClick(SlopeInputMode == 1 ? 1 : 0);
    chkConsider->setChecked(InfillMode != 0);
    chkConsiderClick();
    // The Tab key follows the screen: top to bottom, left to right, each
    // 参考値 button after the boxes it fills, 考慮する where it stands beside
    // the infill's box, and the dialog's buttons last. (Ahead of OK, the
    // last stop used to be 考慮する, where a Space meant for OK switched the
    // infill off.)
    SetTabChain({optSlope[0],
                 box[Ratio],
                 optSlope[1],
                 box[Angle],
                 box[Safety],
                 cmdGrapthReference,
                 box[Distance],
                 box[Frame],
                 cmdWeightReference[0],
                 chkConsider,
                 box[Pack],
                 cmdWeightReference[1],
                 box[Mass],
                 cmdWeightReference[3],
                 box[Concrete],
                 box[Iron],
                 cmdStressReference,
                 Command1,
                 Command2,
                 Command6});
    // The two slope options are one stop, entered at the one chosen; the
    // arrow keys choose between them.
    OneTabStop({optSlope[0], optSlope[1]});
    // Alt+P and Alt+S choose the slope's input and go on into its box, where
    // the digits typed next belong.
    MnemonicEntersBox(optSlope[0], box[Ratio]);
    MnemonicEntersBox(optSlope[1], box[Angle]);
    // No button is the default: Return in a box goes on to the next box
    // (ReturnTarget), and a button is pressed by its own key, Space or
    // Return while it holds the focus.
    PressButtonsOnReturn(this);
    // It opens in the slope box in use, not on the choice ahead of it.
    box[SlopeInputMode == 1 ? Angle : Ratio]->setFocus();
}

int FrmCondition::Run(QDialog& dlg) {
    return run_ ? run_(dlg) : dlg.exec();
}

void FrmCondition::optSlopeClick(int i) {
    optSlope[static_cast<std::size_t>(i)]->setChecked(true);
    optSlope[static_cast<std::size_t>(1 - i)]->setChecked(false);
    EditSlopeInputMode = static_cast<std::int16_t>(i);
    SetBoxEnabled(box[Angle], i == 1);
    SetBoxEnabled(box[Ratio], i == 0);
}

void FrmCondition::chkConsiderClick() {
    EditInfillMode = chkConsider->isChecked() ? 1 : 0;
    SetBoxEnabled(box[Pack], EditInfillMode == 1);
    cmdWeightReference[1]->setEnabled(EditInfillMode == 1);
}

bool FrmCondition::LeaveBox(int i) {
    if (checking_) return true;
    checking_ = true;
    QLineEdit* b = box[static_cast<std::size_t>(i)];
    const MessageBeside beside(b, b->rect());
    const ConditionLeft left = LeaveCondition(i, b->text().toStdString());
    if (left.otherEntry >= 0)
        box[static_cast<std::size_t>(left.otherEntry)]->setText(QStr(left.otherShown));
    b->setText(QStr(left.shown));
    refusedBox_ = left.accepted ? -1 : i;
    if (!left.accepted) {
        b->setFocus();
        // Selected whole, as entering a box selects it, once the box has
        // finished losing the focus (which drops a selection).
        QTimer::singleShot(0, b, [b] {
            if (b->hasFocus()) b->selectAll();
        });
    }
    checking_ = false;
    return left.accepted;
}

bool FrmCondition::eventFilter(QObject* watched, QEvent* event) {
    auto* b = qobject_cast<QLineEdit*>(watched);
    if (!b) return QDialog::eventFilter(watched, event);
    const int i = static_cast<int>(std::find(box.begin(), box.end(), b) - box.begin());
    if (event->type() == QEvent::FocusIn) {
        // Entering a box shows its text without leading blanks, all selected.
        if (!b->isReadOnly()) {
            b->setText(b->text().trimmed());
            b->selectAll();
        }
    } else if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // キャンセル drops every entry: a box refused and left as typed must
        // not hold the engineer in the dialog on the way to it.
        const bool toCancel = QApplication::focusWidget() == Command2;
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !toCancel)
            LeaveBox(i);
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The repeats of the Return that opened the dialog go nowhere.
        if (DropHeldReturn(key)) return true;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // Return goes on to the next box, leaving this one as any move
            // of the focus does: its check runs, and a refused entry keeps
            // the focus here. Pressed again, it checks the box again.
            if (QLineEdit* next = ReturnTarget(i)) next->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QLineEdit* FrmCondition::ReturnTarget(int i) const {
    const auto at = [this](int b) { return box[static_cast<std::size_t>(b)]; };
    switch (i) {
        case Ratio:
        case Angle:
            return at(Safety);
        case Safety:
            return at(Distance);
        case Distance:
            return at(Frame);
        case Frame:
            return at(Pack)->isEnabled() ? at(Pack) : at(Mass);
        case Pack:
            return at(Mass);
        case Mass:
            return at(Concrete);
        case Concrete:
            return at(Iron);
        case Iron:
            // Round to the slope box in use.
            return at(Ratio)->isEnabled() ? at(Ratio) : at(Angle);
        default:
            return nullptr;
    }
}

void FrmCondition::WeightReference(int group) {
    UnitWeightGroup = static_cast<std::int16_t>(group);
    FrmVolume dlg(this, this);
    Run(dlg);
}

void FrmCondition::GraphReference() {
    FrmDeltaFs dlg(this, this);
    Run(dlg);
}

void FrmCondition::StressReference() {
    FrmPermission dlg(this, this);
    Run(dlg);
}

void FrmCondition::OkClick() {
    // The box being left runs its check first; a refused entry stops OK.
    // A click on OK has already run it as the box lost the focus to the
    // button: a box just refused, and given the focus back unchanged, is
    // not refused a second time.
    for (int i = 0; i < kBoxes; ++i) {
        QLineEdit* b = box[static_cast<std::size_t>(i)];
        if (!b->hasFocus()) continue;
        if (i == refusedBox_ && !b->isModified()) return;
        if (!LeaveBox(i)) return;
    }
    CommitConditions();
    accept();
    if (FrmResult* w = ResultWindow()) w->ShowInfillRow(true);
}

void FrmCondition::keyPressEvent(QKeyEvent* event) {
    if (!DropEscape(event) && !DropHeldReturn(event)) QDialog::keyPressEvent(event);
}

}  // namespace talvo::companion
