/*
 * Shows the design strengths and allowable stresses of four standards, with one standard in the
 * table at a time. OK writes the concrete and steel stresses of the marked row into the conditions
 * dialog. The dialog opens on the standard and row that already hold the stresses in use.
 * SelectStandard both fills the table and sets StandardChoice, which the switching handler and
 * OkClick then read.
 */
#include "companion/ui/frmPermission.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "companion/checks.h"
#include "companion/study.h"
#include "companion/ui/dialogKit.h"
#include "companion/ui/frmCondition.h"
#include "platform/formkit.h"
#include "platform/grid.h"
#include "shell/message.h"
#include "shell/tables.h"
#include "standards/catalogues.h"

namespace talvo::companion {

FrmPermission::FrmPermission(FrmCondition* condition, QWidget* parent)
    : ReferenceDialog(condition, parent) {
    setObjectName(QStringLiteral("frmPermission"));
    setWindowTitle(QStringLiteral("設計基準強度および許容応力度"));
    cmbAssociation = new QComboBox(this);
    cmbAssociation->setObjectName(QStringLiteral("cmbAssociation"));
    auto* head = new QGridLayout;
    head->setSpacing(0);
    auto cell = [&](const QString& t, int r, int c, int rs = 1, int cs = 1) {
        auto* l = new QLabel(t, this);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setMinimumWidth(70 * cs);
        head->addWidget(l, r, c, rs, cs);
    };
    cell(QStringLiteral("コンクリート"), 0, 0, 1, 4);
    cell(QStringLiteral("鉄筋"), 0, 4);
    cell(QStringLiteral("設計基準強度"), 1, 0, 2, 1);
    cell(QStringLiteral("許容応力度"), 1, 1, 1, 3);
    cell(QStringLiteral("許容応力度"), 1, 4);
    cell(QStringLiteral("圧縮"), 2, 1);
    cell(QStringLiteral("せん断"), 2, 2);
    cell(QStringLiteral("付着"), 2, 3);
    cell(QStringLiteral("引張"), 2, 4);
    const char* syms[] = {"σｃｋ", "σｃａ", "τｃａ", "τｏａ", "σｓａ"};
    for (int c = 0; c < 5; ++c) cell(QString::fromUtf8(syms[c]), 3, c);
    sprStress = new Grid(5, 5, this);
    sprStress->setObjectName(QStringLiteral("sprStress"));
    sprStress->horizontalHeader()->setVisible(false);
    sprStress->verticalHeader()->setVisible(false);
    for (int c = 0; c < 5; ++c) sprStress->setColumnWidth(c, 70);
    sprStress->setFixedSize(352, 5 * 30 + 2);
    // One Tab stop whose row is chosen by the arrow keys.
    sprStress->setTabKeyNavigation(false);
    PickOnEnter(sprStress);
    auto* all = new QVBoxLayout(this);
    all->addWidget(cmbAssociation);
    all->addLayout(head);
    all->addWidget(sprStress);
    all->addWidget(UnitLabel(QStringLiteral("(単位 N/mm<sup>2</sup>)"), this));
    all->addLayout(AddButtons());
    for (int s = 0; s < 4; ++s) cmbAssociation->addItem(QStr(StandardName[s]));
    // The dialog opens on the standard and row of the stresses the
    // conditions hold, when a row holds them; else on the first standard.
    sigmaCaInUse_ =
        condition_ ? condition_->box[FrmCondition::Concrete]->text().toStdString() : EditSigmaCa;
    sigmaSaInUse_ =
        condition_ ? condition_->box[FrmCondition::Iron]->text().toStdString() : EditSigmaSa;
    const int standard = StressStandardOf(StandardChoice, sigmaCaInUse_, sigmaSaInUse_);
    // StressRowOf returns a 1-based row and a value of 0 or less when no row holds the pair.
    const int row = StressRowOf(standard, sigmaCaInUse_, sigmaSaInUse_);
    {
        // No index-change handler runs while the opening standard is set; the table is filled by
        // the explicit call below.
        const QSignalBlocker quiet(cmbAssociation);
        cmbAssociation->setCurrentIndex(row > 0 ? standard : 0);
    }
    SelectStandard(cmbAssociation->currentIndex());
    // The grid is 0-based, so row 3 marks grid row 2; when no row matched, the first row is
    // marked.
    sprStress->setCurrentCell(row > 0 ? row - 1 : 0, 0);
    // OK takes the row marked; with none marked there is nothing to take.
    connect(sprStress, &QTableWidget::currentCellChanged, this,
            [this](int r) { cmdOK->setEnabled(r >= 0); });
    // A row of one standard is no choice in another: switching marks the
    // row of the stresses in use in the new standard, or none, for the
    // engineer to choose.
    connect(cmbAssociation, &QComboBox::currentIndexChanged, this, [this](int s) {
        SelectStandard(s);
        // SelectStandard(s) has just set StandardChoice, so the lookup is made in the new
        // standard.
        const int inUse = StressRowOf(StandardChoice, sigmaCaInUse_, sigmaSaInUse_);
        if (inUse > 0) {
            sprStress->setCurrentCell(inUse - 1, 0);
        } else {
            // Clearing the current cell emits currentCellChanged with row -1, which greys OK.
            sprStress->setCurrentCell(-1, -1);
            sprStress->clearSelection();
        }
    });
    // The focus goes to the grid so that the arrow keys pick a row at once.
    sprStress->setFocus(Qt::OtherFocusReason);
    connect(sprStress, &QTableWidget::cellDoubleClicked, this, [this] { OkClick(); });
}

void FrmPermission::SelectStandard(int s) {
    // An index outside 0..3, such as -1 from an emptied combo box, leaves both the table and
    // StandardChoice unchanged.
    if (s < 0 || s > 3) return;
    for (int r = 0; r < 5; ++r) {
        const StressSet& row = AllowableStressTable[s][r];
        // SetText takes the column first and the row second, both 1-based, so row r of the table
        // fills grid row r+1 across the five stress columns.
        sprStress->SetText(1, r + 1, QStr(FormatKeta(row.SigmaCk, 8, 0)));
        sprStress->SetText(2, r + 1, QStr(FormatKeta(row.SigmaCa, 6, 1)));
        sprStress->SetText(3, r + 1, QStr(FormatKeta(row.TauCa, 6, 2)));
        sprStress->SetText(4, r + 1, QStr(FormatKeta(row.TauOa, 6, 1)));
        sprStress->SetText(5, r + 1, QStr(FormatKeta(row.SigmaSa, 8, 0)));
    }
    StandardChoice = static_cast<std::int16_t>(s);
}

void FrmPermission::OkClick() {
    if (sprStress->currentRow() < 0) return;  // no row marked: OK stands greyed
    // Clamped to grid row 4 and made 1-based, which gives 1..5; grid row 2, for example, becomes
    // row 3.
    const int row = std::min(sprStress->currentRow(), 4) + 1;
    const StressPick pick = PickStressRow(StandardChoice, row, EditSigmaCa, EditSigmaSa);
    if (!pick.holds) {
        // The dialog stays open on the row, for another to be chosen.
        MsgBox(standards::kNoValueInRow, MsgButtons::Ok, MsgIcon::Exclamation, 0, kTitle);
        return;
    }
    // The stored stresses change only after the pick holds a value.
    EditSigmaCa = pick.sigmaCa;
    EditSigmaSa = pick.sigmaSa;
    if (condition_) {
        // The concrete stress is written with one decimal and the steel stress with none, as the
        // table shows them.
        condition_->box[FrmCondition::Concrete]->setText(QStr(FormatKeta(EditSigmaCa, 6, 1)));
        condition_->box[FrmCondition::Iron]->setText(QStr(FormatKeta(EditSigmaSa, 6, 0)));
    }
    accept();
}

}  // namespace talvo::companion
