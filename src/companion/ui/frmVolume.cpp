/*
 * Lists the five reference unit weights of one material group and writes the chosen one into the
 * conditions. UnitWeightGroup picks the title, the rows of UnitWeightTable and the condition box
 * involved: 0 frame, 1 infill, 3 surface soil mass. The table opens on the row matching the box's
 * current text. Return, a double-click and OK all end in OkClick, which stores the value, copies
 * it into the box and closes.
 */
#include "companion/ui/frmVolume.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "companion/checks.h"
#include "companion/study.h"
#include "companion/ui/frmCondition.h"
#include "platform/formkit.h"
#include "platform/grid.h"
#include "shell/message.h"
#include "shell/numtext.h"
#include "shell/tables.h"
#include "standards/catalogues.h"

namespace talvo::companion {

FrmVolume::FrmVolume(FrmCondition* condition, QWidget* parent)
    : ReferenceDialog(condition, parent) {
    setObjectName(QStringLiteral("frmVolume"));
    const int g = UnitWeightGroup;
    setWindowTitle(g == 0   ? QStringLiteral("のり枠の単位体積重量")
                   : g == 1 ? QStringLiteral("中詰め材の単位体積重量")
                   : g == 3 ? QStringLiteral("表層土塊の単位体積重量")
                            : QStringLiteral("参考値"));
    sprVolume = new Grid(5, 2, this);
    sprVolume->setObjectName(QStringLiteral("sprVolume"));
    sprVolume->setHorizontalHeaderLabels(
        {QStringLiteral("材料名"), QStringLiteral("単位体積重量\nkN/m3")});
    sprVolume->verticalHeader()->setVisible(false);
    sprVolume->setColumnWidth(0, 200);
    sprVolume->setColumnWidth(1, 120);
    sprVolume->setMinimumSize(330, 220);
    // Groups outside 0 to 3 leave the table empty; OkClick then finds no value in any row.
    if (g >= 0 && g <= 3) {
        for (int r = 0; r < 5; ++r) {
            sprVolume->SetText(1, r + 1, QStr(UnitWeightTable[g][r].Name));
            sprVolume->SetText(2, r + 1, QStr(FormatKeta(UnitWeightTable[g][r].Value, 13, 1)));
            sprVolume->item(r, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // One Tab stop whose row is chosen by the arrow keys, opening on the row
    // of the weight the conditions hold (the first row when none holds it).
    sprVolume->setTabKeyNavigation(false);
    QLineEdit* inUse = nullptr;
    if (condition_)
        inUse = g == 0   ? condition_->box[FrmCondition::Frame]
                : g == 1 ? condition_->box[FrmCondition::Pack]
                : g == 3 ? condition_->box[FrmCondition::Mass]
                         : nullptr;
    // WeightRowOf gives a row counted from 1, with 0 for no match; both 0 and a missing box fall
    // to the first row.
    const int row = inUse ? WeightRowOf(g, inUse->text().toStdString()) : 0;
    sprVolume->setCurrentCell(row > 0 ? row - 1 : 0, 0);
    sprVolume->setFocus(Qt::OtherFocusReason);
    PickOnEnter(sprVolume);
    auto* all = new QVBoxLayout(this);
    all->addWidget(sprVolume);
    all->addLayout(AddButtons());
    // A double-click on a data row picks it (the heading row is no row).
    connect(sprVolume, &QTableWidget::cellDoubleClicked, this, [this] { OkClick(); });
}

void FrmVolume::OkClick() {
    // With no current row, currentRow is -1, which max turns into 0, so the first row is read.
    const int row = std::max(0, sprVolume->currentRow()) + 1;
    const std::string cell = sprVolume->TextAt(2, row).toStdString();
    if (TrimBlanks(cell).empty()) {
        // The dialog stays open on the row, for another to be chosen.
        MsgBox(standards::kNoValueInRow, MsgButtons::Ok, MsgIcon::Exclamation, 0, kTitle);
        return;
    }
    // The cell, formatted with 13 and 1 in the constructor, is formatted again with 6 and 1 for
    // both the stored value and the box.
    const std::string value = FormatKeta(cell, 6, 1);
    QLineEdit* target = nullptr;
    // Group 2 and any other group store nothing and set no box; the dialog still closes.
    switch (UnitWeightGroup) {
        case 0:
            EditFrameWeight = value;
            if (condition_) target = condition_->box[FrmCondition::Frame];
            break;
        case 1:
            EditInfillWeight = value;
            if (condition_) target = condition_->box[FrmCondition::Pack];
            break;
        case 3:
            EditSoilWeight = value;
            if (condition_) target = condition_->box[FrmCondition::Mass];
            break;
        default:
            break;
    }
    if (target) target->setText(QStr(value));
    accept();
}

}  // namespace talvo::companion
