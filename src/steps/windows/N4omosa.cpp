/*
 * Builds the weights step: four stacked panels (frame material, infill, snow, moving soil), each
 * with a name box, a unit-weight box and a reference button, plus a thickness or depth row and a
 * "consider" checkbox for infill and snow. OnLoad fills the boxes from the design and enables each
 * panel by its checkbox and the work type. OnActivate and OnDeactivate switch the reference
 * buttons and refresh the frame heights from the section step's boxes. The checkboxes enable their
 * panel and record the choice in Design. The reference dialog writes into the design, which the
 * panel then shows again.
 */
#include "steps/windows/N4omosa.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "platform/formkit.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/message.h"
#include "shell/numtext.h"
#include "shell/windows/StepManager.h"
#include "standards/catalogues.h"
#include "standards/windows/Catalogues.h"
#include "steps/weights.h"

namespace talvo {

namespace {

// Registering as a side effect of initialising this constant lets the step manager build the
// window by the name "N4omosa"; the factory returns a new N4omosa on each call.
const bool kRegistered = [] {
    RegisterStepWindow("N4omosa", [] { return new N4omosa; });
    return true;
}();

// Both messages are in Japanese text: the first goes to every name box as its length warning, the
// second to thickWarning_ when the infill is too thick.
const char* const kNameMessage = "文字数は半角で２０文字までです。";
const char* const kThickMessage = "中詰め材の厚さがのり枠高（厚さ）を超えています。";

// Geometry, twips: four panels one below the other; in each, the first row
// holds the name and the unit weight, the second the thickness or the
// frame heights. A panel's caption takes the top 300 twips of it, so the
// rows (and the reference button, a little taller than a row) start below
// that, and each panel ends below its last row.
constexpr int kPanelLeft = 120;
constexpr int kPanelWidth = 9060;
// Panels stand 30 twips apart: 60 + 1035 = 1095, and the next one starts at 1125.
constexpr int kPanelTop[4] = {60, 1125, 2190, 3255};
// The moving-soil panel has only the first row (330 + 300 = 630 < 690), so it is shorter than the
// others.
constexpr int kPanelHeight[4] = {1035, 1035, 1035, 690};
constexpr int kRow1 = 330;
constexpr int kRow2 = 660;
constexpr int kRowHeight = 300;
// Columns.
constexpr int kCheckLeft = 150;
constexpr int kNameLabelLeft = 1350;
constexpr int kNameLeft = 2150;
constexpr int kNameWidth = 1900;
constexpr int kValueLabelLeft = 4150;
constexpr int kSymbolLeft = 6400;
constexpr int kValueLeft = 6820;
constexpr int kValueWidth = 760;
constexpr int kUnitLeft = 7620;
constexpr int kReferLeft = 8200;

}  // namespace

N4omosa::N4omosa(QWidget* parent) : StepForm(QStringLiteral("N4omosa"), kNavAll, parent) {
    (void)kRegistered;

    const QString captions[4] = {QStringLiteral("のり枠"), QStringLiteral("中詰め材"),
                                 QStringLiteral("積雪"), QStringLiteral("移動土塊")};
    const QString nameLabels[4] = {QStringLiteral("材料名"), QStringLiteral("材料名"),
                                   QStringLiteral("備 考"), QStringLiteral("土 質")};
    const QString weightLabels[4] = {
        QStringLiteral("のり枠の単位体積重量"), QStringLiteral("中詰め材の単位体積重量"),
        QStringLiteral("積雪の単位体積重量"), QStringLiteral("移動土塊の単位体積重量")};
    const QString gamma[4] = {QStringLiteral("γ<sub>c</sub> ="), QStringLiteral("γ<sub>e</sub> ="),
                              QStringLiteral("γ<sub>s</sub> ="), QStringLiteral("γ<sub>t</sub> =")};
    for (int i = 0; i < 4; ++i) {
        QGroupBox* g =
            AddPanel(this, captions[i], kPanelLeft, kPanelTop[i], kPanelWidth, kPanelHeight[i]);
        g->setObjectName(QStringLiteral("fraGroup(%1)").arg(i));
        fraGroup[i] = g;
        // The width of 2150 − 1350 − 60 = 740 leaves a 60-twip gap before the name box.
        AddLabel(g, nameLabels[i], kNameLabelLeft, kRow1, kNameLeft - kNameLabelLeft - 60,
                 kRowHeight);
        txtName[i] = AddEntryBox(g, QStringLiteral("txtName(%1)").arg(i), kNameLeft, kRow1,
                                 kNameWidth, kRowHeight);
        AddLabel(g, weightLabels[i], kValueLabelLeft, kRow1, kSymbolLeft - kValueLabelLeft,
                 kRowHeight);
        AddLabel(g, gamma[i], kSymbolLeft, kRow1, kValueLeft - kSymbolLeft, kRowHeight);
        AddLabel(g, QStringLiteral("kN/m³"), kUnitLeft, kRow1, kReferLeft - kUnitLeft, kRowHeight);
        cmdRefer[i] = new QPushButton(QStringLiteral("参考値..."), g);
        cmdRefer[i]->setObjectName(QStringLiteral("cmdRefer(%1)").arg(i));
        cmdRefer[i]->setAutoDefault(false);
        // A top of 330 − 15 = 315 and a height of 330 make the button overhang its row by 15 twips
        // above and below.
        PlaceTwips(cmdRefer[i], kReferLeft, kRow1 - 15, 800, kRowHeight + 30);
        // Starts disabled; EnableRefer and OnLoad decide when a button may be used.
        cmdRefer[i]->setEnabled(false);
        // i is captured by value, so each button opens the dialog for its own group.
        connect(cmdRefer[i], &QPushButton::clicked, this, [this, i] { ReferClick(i); });
        Entries()->HoldAfterRefusal(cmdRefer[i]);
    }

    // Both checkboxes sit in the left column of the first row of their own panel (infill, snow).
    chkMaterial = new QCheckBox(QStringLiteral("考慮する"), fraGroup[1]);
    chkMaterial->setObjectName(QStringLiteral("chkMaterial"));
    PlaceTwips(chkMaterial, kCheckLeft, kRow1, 1150, kRowHeight);
    chkSnow = new QCheckBox(QStringLiteral("考慮する"), fraGroup[2]);
    chkSnow->setObjectName(QStringLiteral("chkSnow"));
    PlaceTwips(chkSnow, kCheckLeft, kRow1, 1150, kRowHeight);

    // Frame heights of the section step, shown only.
    QGroupBox* frame = fraGroup[0];
    AddLabel(frame, QStringLiteral("のり枠高(厚さ)"), kNameLabelLeft, kRow2, 1700, kRowHeight);
    const QString dir[2] = {QStringLiteral("縦枠"), QStringLiteral("横枠")};
    const QString h[2] = {QStringLiteral("h<sub>y</sub> ="), QStringLiteral("h<sub>x</sub> =")};
    for (int k = 0; k < 2; ++k) {
        // The vertical height block starts at 3150 and the horizontal one at 5500; within a block,
        // the symbol, value and unit sit 560, 980 and 1740 twips further right.
        const int left = 3150 + k * 2350;
        AddLabel(frame, dir[k], left, kRow2, 560, kRowHeight);
        AddLabel(frame, h[k], left + 560, kRow2, 420, kRowHeight);
        // Left empty here; OnActivate fills it with the text of the section step's height box.
        lblFrame[k] = AddLabel(frame, QString(), left + 980, kRow2, 700, kRowHeight);
        lblFrame[k]->setObjectName(QStringLiteral("lblFrame(%1)").arg(k));
        lblFrame[k]->setFrameShape(QFrame::Panel);
        lblFrame[k]->setFrameShadow(QFrame::Sunken);
        AddLabel(frame, QStringLiteral("mm"), left + 1740, kRow2, 400, kRowHeight);
    }

    // The infill thickness and the snow depth, below their group's weight.
    const QString thickLabel[2] = {QStringLiteral("中詰め材の厚さ"), QStringLiteral("積雪深")};
    const QString thickSymbol[2] = {QStringLiteral("h<sub>e</sub> ="),
                                    QStringLiteral("h<sub>s</sub> =")};
    // The infill thickness is in mm while the snow depth is in m.
    const QString thickUnit[2] = {QStringLiteral("mm"), QStringLiteral("m")};
    for (int j = 0; j < 2; ++j) {
        QGroupBox* g = fraGroup[j + 1];
        AddLabel(g, thickLabel[j], kValueLabelLeft, kRow2, kSymbolLeft - kValueLabelLeft,
                 kRowHeight);
        AddLabel(g, thickSymbol[j], kSymbolLeft, kRow2, kValueLeft - kSymbolLeft, kRowHeight);
        AddLabel(g, thickUnit[j], kUnitLeft, kRow2, 500, kRowHeight);
    }

    // The numbers of each group: its unit weight, and the thickness of the
    // infill or the depth of the snow.
    EntryGroup* entries = Entries();
    // The tables are added to their own group boxes, so the positions are relative to each panel.
    // The frame and moving-soil panels hold a weight only.
    const std::vector<NumEntry> frameTable = {
        PlaceEntry("N4omosa", "txtWeight(0)", kValueLeft, kRow1, kValueWidth, kRowHeight),
    };
    const std::vector<NumEntry> infillTable = {
        PlaceEntry("N4omosa", "txtWeight(1)", kValueLeft, kRow1, kValueWidth, kRowHeight),
        PlaceEntry("N4omosa", "txtThick(0)", kValueLeft, kRow2, kValueWidth, kRowHeight),
    };
    const std::vector<NumEntry> snowTable = {
        PlaceEntry("N4omosa", "txtWeight(2)", kValueLeft, kRow1, kValueWidth, kRowHeight),
        PlaceEntry("N4omosa", "txtThick(1)", kValueLeft, kRow2, kValueWidth, kRowHeight),
    };
    const std::vector<NumEntry> soilTable = {
        PlaceEntry("N4omosa", "txtWeight(3)", kValueLeft, kRow1, kValueWidth, kRowHeight),
    };
    // The [0] takes the single box made from a one-entry table.
    txtWeight[0] = entries->AddNumbers(fraGroup[0], frameTable)[0];
    const std::vector<QLineEdit*> infill = entries->AddNumbers(fraGroup[1], infillTable);
    const std::vector<QLineEdit*> snow = entries->AddNumbers(fraGroup[2], snowTable);
    txtWeight[3] = entries->AddNumbers(fraGroup[3], soilTable)[0];
    txtWeight[1] = infill[0];
    txtThick[0] = infill[1];
    txtWeight[2] = snow[0];
    txtThick[1] = snow[1];
    // Only the infill thickness is compared with the frame heights when accepted; the snow depth
    // has no such check.
    entries->Rule(txtThick[0])->onAccepted = [this] { ThickAccepted(); };

    // Each name box is bound to its group's name field, is limited to kNameBytes, and warns with
    // kNameMessage.
    for (int i = 0; i < 4; ++i) {
        NameBox name;
        name.maxBytes = kNameBytes;
        name.message = kNameMessage;
        name.field = &standards::WeightNameField(i);
        name.refocusOnCut = true;
        name.anyChangeRaisesDataChanged = false;
        name.unchangedLeftAlone = true;
        entries->AddName(txtName[i], name);
    }

    // Everything starts enabled; OnLoad then disables the panels that are switched off.
    for (QLineEdit* b : {txtName[0], txtName[1], txtName[2], txtName[3], txtWeight[0], txtWeight[1],
                         txtWeight[2], txtWeight[3], txtThick[0], txtThick[1]})
        SetTextEnabled(b, true);

    connect(chkMaterial, &QCheckBox::toggled, this, &N4omosa::MaterialClick);
    connect(chkSnow, &QCheckBox::toggled, this, &N4omosa::SnowClick);
    Entries()->HoldAfterRefusal(chkMaterial);
    Entries()->HoldAfterRefusal(chkSnow);

    SetTabWrapTarget(txtName[0]);
    SetTabChain({txtName[0],  txtWeight[0], cmdRefer[0],  chkMaterial, txtName[1],   txtWeight[1],
                 cmdRefer[1], txtThick[0],  chkSnow,      txtName[2],  txtWeight[2], cmdRefer[2],
                 txtThick[1], txtName[3],   txtWeight[3], cmdRefer[3], cmdBegin,     cmdBack,
                 cmdIndicate, cmdNext,      cmdResult,    FocusSink});
}

void N4omosa::OnLoad() {
    Entries()->ShowAllStored();
    // Names are shown from the standards' name fields rather than through ShowAllStored.
    for (int i = 0; i < 4; ++i) txtName[i]->setText(QStr(standards::WeightNameField(i)));
    // Equal to the record, so the click handling raises no flag.
    chkMaterial->setChecked(Design.UseInfill != 0);
    chkSnow->setChecked(Design.UseSnow != 0);
    // OnLoad enables the boxes itself because setChecked emits toggled only when the state
    // changes. A box already in the stored state (for example, unchecked with UseInfill 0) never
    // reaches MaterialClick.
    const bool infill = chkMaterial->isChecked();
    for (QLineEdit* b : {txtName[1], txtWeight[1], txtThick[0]}) SetTextEnabled(b, infill);
    cmdRefer[1]->setEnabled(infill && kUnitWeightDialog);
    const bool snow = chkSnow->isChecked();
    for (QLineEdit* b : {txtName[2], txtWeight[2], txtThick[1]}) SetTextEnabled(b, snow);
    cmdRefer[2]->setEnabled(snow && kUnitWeightDialog);
    // The moving-soil panel is switched off for work types where it does not apply. Nothing here
    // re-enables it otherwise; it keeps the constructor's enabling.
    if (!MovingSoilApplies(Design.WorkType)) {
        cmdRefer[3]->setEnabled(false);
        SetTextEnabled(txtName[3], false);
        SetTextEnabled(txtWeight[3], false);
    }
}

void N4omosa::EnableRefer() {
    // The frame-material button depends only on kUnitWeightDialog; the others also follow their
    // checkbox or the work type.
    cmdRefer[0]->setEnabled(kUnitWeightDialog);
    cmdRefer[1]->setEnabled(chkMaterial->isChecked() && kUnitWeightDialog);
    cmdRefer[2]->setEnabled(chkSnow->isChecked() && kUnitWeightDialog);
    cmdRefer[3]->setEnabled(MovingSoilApplies(Design.WorkType) && kUnitWeightDialog);
}

void N4omosa::DisableRefer() {
    for (QPushButton* b : cmdRefer) b->setEnabled(false);
}

void N4omosa::OnActivate() {
    EnableRefer();
    ColorThick();
    // The heights are the text of the section step's boxes, so they show as typed there. The
    // recolouring above reflects heights changed on that step.
    lblFrame[0]->setText(EntryText("N2danmen", "txtHeight(0)"));
    lblFrame[1]->setText(EntryText("N2danmen", "txtHeight(1)"));
}

void N4omosa::OnDeactivate() {
    DisableRefer();
}

// A minimised window has its reference buttons turned off; restoring it applies EnableRefer's
// rules again.
void N4omosa::OnResized(bool minimised) {
    if (minimised)
        DisableRefer();
    else
        EnableRefer();
}

bool N4omosa::ColorThick() {
    // The infill thickness is compared with both frame heights from the design; the box turns red
    // when it is thicker.
    const bool tooThick =
        InfillThickerThanFrame(Design.InfillThick, Design.SectionHy, Design.SectionHx);
    SetForeColor(txtThick[0], tooThick ? kRedText : kBlackText);
    return tooThick;
}

void N4omosa::ThickAccepted() {
    // ColorThick recolours the box and picks the message; an empty message is passed when the
    // thickness fits.
    thickWarning_.Judge(ColorThick() ? kThickMessage : "",
                        {Design.InfillThick, Design.SectionHy, Design.SectionHx});
}

void N4omosa::MaterialClick(bool checked) {
    for (QLineEdit* b : {txtName[1], txtWeight[1], txtThick[0]}) SetTextEnabled(b, checked);
    // Only checking recolours the box; unchecking leaves the colour as it was, on a disabled box.
    if (checked) ColorThick();
    cmdRefer[1]->setEnabled(checked && kUnitWeightDialog);
    // Records the checkbox state in the design's UseInfill field; the snow handler does the same
    // for UseSnow.
    SetConsidered(Design.UseInfill, checked);
}

void N4omosa::SnowClick(bool checked) {
    for (QLineEdit* b : {txtName[2], txtThick[1], txtWeight[2]}) SetTextEnabled(b, checked);
    cmdRefer[2]->setEnabled(checked && kUnitWeightDialog);
    SetConsidered(Design.UseSnow, checked);
}

void N4omosa::ReferClick(int i) {
    // The unit-weight dialog reads the group and writes its pick into the
    // design itself; the panel's boxes then show what was stored, so that
    // leaving them later finds no change.
    UnitWeightGroup = static_cast<std::int16_t>(i);
    // The dialog is modal. If it is cancelled, the return leaves both boxes untouched.
    FJyuuryo dialog(this);
    if (dialog.exec() != QDialog::Accepted) return;
    // Both the weight and the name are refreshed from the design; the other boxes of the panel are
    // not.
    Entries()->ShowStored(txtWeight[i]);
    txtName[i]->setText(QStr(standards::WeightNameField(i)));
}

}  // namespace talvo
