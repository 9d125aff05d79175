/*
 * Shows the six standard frame sections as a read-only table and assigns the chosen row to pattern
 * 1 or 2 of the results window. The constructor fills the table from the Std tables, finds which
 * pattern the results grid's active column names, makes that pattern's button the default and
 * opens on the row that pattern already holds. Return in the table or either pattern button ends
 * in AssignRow, which reads the row through RowAt, hands it to AssignStandardRow, has the results
 * window redraw the pattern and closes the dialog.
 */
#include "companion/ui/frmStandardSpan.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "companion/checks.h"
#include "companion/study.h"
#include "companion/ui/dialogKit.h"
#include "companion/ui/frmResult.h"
#include "platform/desktop.h"
#include "platform/formkit.h"
#include "platform/grid.h"
#include "shell/numtext.h"

namespace talvo::companion {

FrmStandardSpan::FrmStandardSpan(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmStandardSpan"));
    setWindowTitle(QStringLiteral("標準枠スパン(フリーフレーム工法)"));
    // SetText and TextAt count columns and rows from 1, while Qt's own calls below
    // (setCurrentCell, currentRow) count from 0.
    sprFrameSpan = new Grid(6, 7, this);
    sprFrameSpan->setObjectName(QStringLiteral("sprFrameSpan"));
    sprFrameSpan->SetEditMode(false);
    sprFrameSpan->setHorizontalHeaderLabels(
        {QStringLiteral("枠断面(mm)\n枠幅"), QStringLiteral("枠断面(mm)\n枠高"),
         QStringLiteral("枠断面(mm)\n有効高"), QStringLiteral("スパン長(m)\n横枠"),
         QStringLiteral("スパン長(m)\n縦枠"), QStringLiteral("鉄  筋"),
         QStringLiteral("備     考")});
    sprFrameSpan->verticalHeader()->setVisible(false);
    const int widths[] = {84, 84, 84, 90, 90, 90, 150};
    int total = 0;
    for (int c = 0; c < 7; ++c) {
        sprFrameSpan->setColumnWidth(c, widths[c]);
        total += widths[c];
    }
    // The width is the seven column widths, 672, plus 4; the height allows 30 for each of the six
    // rows plus 50, 230 in all.
    sprFrameSpan->setMinimumSize(total + 4, 6 * 30 + 50);
    // Bar index and count for each table row, read by RowAt at index r-1; only the first six
    // entries are ever reached.
    barIndex_ = {0, 0, 1, 2, 2, 4, 0};
    barCount_ = {"1", "2", "2", "2", "4", "4", ""};
    for (int r = 0; r < 6; ++r) {
        // Width and height both come from StdSection and both spans from StdSpan, so each standard
        // row shows one value in each pair of columns.
        const std::string* cols[7] = {&StdSection[r], &StdSection[r], &StdEffHeight[r], &StdSpan[r],
                                      &StdSpan[r],    &StdRebar[r],   &StdRemark[r]};
        for (int c = 0; c < 7; ++c) sprFrameSpan->SetText(c + 1, r + 1, QStr(*cols[c]));
    }
    // One Tab stop whose row is chosen by the arrow keys: a Tab that walked
    // the cells would carry the row chosen with it on its way to the buttons.
    sprFrameSpan->setTabKeyNavigation(false);
    chkSame = new QCheckBox(QStringLiteral("中詰め材厚さを枠高と同一にする"), this);
    cmdPattern[0] = DefaultingButton(QStringLiteral("パターン1に代入"), this);
    cmdPattern[1] = DefaultingButton(QStringLiteral("パターン2に代入"), this);
    cmdCancel = DefaultingButton(QStringLiteral("キャンセル"), this);
    cmdHelp = DefaultingButton(QStringLiteral("ヘルプ(&H)"), this);
    chkSame->setObjectName(QStringLiteral("chkSame"));
    cmdPattern[0]->setObjectName(QStringLiteral("cmdPattern(0)"));
    cmdPattern[1]->setObjectName(QStringLiteral("cmdPattern(1)"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    auto* all = new QVBoxLayout(this);
    all->addWidget(sprFrameSpan);
    all->addWidget(chkSame);
    all->addLayout(ButtonRow({cmdPattern[0], cmdPattern[1], cmdCancel, cmdHelp}));
    connect(cmdPattern[0], &QPushButton::clicked, this, [this] { AssignRow(0); });
    connect(cmdPattern[1], &QPushButton::clicked, this, [this] { AssignRow(1); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { ShowHelpContents(HelpPath); });
    // The dialog opens on the row the pattern in use holds, with the table
    // holding the focus so that the arrow keys choose at once; Return there
    // presses that pattern's button, framed as the default so that the
    // engineer sees which pattern the row goes to.
    if (FrmResult* w = ResultWindow())
        if (w->sprFrame && w->sprFrame->currentColumn() == 1) patternInUse_ = 1;
    cmdPattern[static_cast<std::size_t>(patternInUse_)]->setDefault(true);
    PressButtonsOnReturn(this);
    // RowInUse counts from 1, the table's current row from 0.
    sprFrameSpan->setCurrentCell(RowInUse() - 1, 0);
    sprFrameSpan->installEventFilter(this);
    sprFrameSpan->setFocus(Qt::OtherFocusReason);
}

StandardRow FrmStandardSpan::RowAt(int r) const {
    auto cellText = [this, r](int c) {
        return TrimBlanks(sprFrameSpan->TextAt(c, r).toStdString());
    };
    StandardRow row;
    row.width = cellText(1);
    row.height = cellText(2);
    row.effHeight = cellText(3);
    row.spanYoko = cellText(4);
    row.spanTate = cellText(5);
    // Row 3, for example, takes barIndex_[2] = 1 and barCount_[2] = "2".
    row.barIndex = barIndex_[static_cast<std::size_t>(r - 1)];
    row.barCount = barCount_[static_cast<std::size_t>(r - 1)];
    return row;
}

int FrmStandardSpan::RowInUse() const {
    // Rows are tried top down, and the first one that PatternHoldsRow accepts wins.
    for (int r = 1; r <= 6; ++r)
        if (PatternHoldsRow(patternInUse_, RowAt(r))) return r;
    return 1;
}

bool FrmStandardSpan::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sprFrameSpan && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // A held key assigns once: the dialog is gone after the first.
            if (!key->isAutoRepeat())
                for (QPushButton* b : cmdPattern)
                    if (b->isDefault()) b->click();
            // The key is consumed even when held, so neither the table nor the dialog acts on it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmStandardSpan::AssignRow(int p) {
    // With no current row, currentRow gives -1, so r is 0 and the guard below returns without
    // assigning.
    const int r = sprFrameSpan->currentRow() + 1;  // 1..6
    if (r < 1 || r > 6 || p < 0 || p > 1) return;
    const StandardRow row = RowAt(r);
    AssignStandardRow(p, row, chkSame->isChecked());
    // The same check state goes to the results window so that it redraws the infill thickness the
    // way the assignment set it.
    if (FrmResult* w = ResultWindow()) w->ShowAssignedPattern(p, chkSame->isChecked());
    accept();
}

}  // namespace talvo::companion
