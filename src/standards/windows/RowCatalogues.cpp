// The catalogues whose grid holds the edits: steel allowable stresses,
// pull-out safety factors, plate bending stresses and unit weights.
#include <QHeaderView>

#include "calc/conditions.h"
#include "platform/formkit.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "standards/windows/Catalogues.h"
#include "standards/windows/DialogGrid.h"

namespace talvo {

using namespace standards;

namespace {

constexpr int kRowHeight = 330;
constexpr int kHeaderHeight = 620;
constexpr int kButtonWidth = 1300;
constexpr int kButtonHeight = 420;

// Each catalogue grid has kCatalogueRows rows and one column per entry of widths; the headers name
// those columns in order.
Grid* CatalogueGridOf(QWidget* parent, const QString& name, std::initializer_list<int> widths,
                      const QStringList& headers) {
    Grid* grid = AddDialogGrid(parent, name, kCatalogueRows, static_cast<int>(widths.size()), 240,
                               240, widths, kRowHeight, true, kHeaderHeight, 400);
    grid->setHorizontalHeaderLabels(headers);
    return grid;
}

}  // namespace

// The steel catalogue passes group 0. It has three columns where the others have two, so it uses a
// wider dialog and a wider button row.
FKouzai::FKouzai(QWidget* parent)
    : RowCatalogue("FKouzai", QStr("鋼材の許容応力度"), 6900, 3600, CatalogueKind::Steel, 0,
                   parent) {
    sprSteel = CatalogueGridOf(
        this, "sprSteel", {2000, 1900, 1900},
        {QStr("鋼材"), QStr("許容せん断応力度\nτsa(N/mm²)"), QStr("許容引張応力度\nσsa(N/mm²)")});
    SetGrid(sprSteel);
    AddButtons(600, 2400, 4200, 2750, kButtonWidth, kButtonHeight);
    SetHelpContextID(4010);
    // Open comes last, once the grid, buttons and help topic are in place.
    Open();
}

// The pull-out group follows the design's work type, and the help topic differs between rock-bolt
// designs and the others.
FHikiAnzen::FHikiAnzen(QWidget* parent)
    : RowCatalogue("FHikiAnzen", QStr("引き抜きに対する安全率"), 5400, 3600, CatalogueKind::PullOut,
                   PullOutGroup(Design.WorkType), parent) {
    sprSafety = CatalogueGridOf(this, "sprSafety", {2900, 1400}, {QStr("備考"), QStr("安全率")});
    SetGrid(sprSafety);
    AddButtons(240, 1800, 3360, 2750, kButtonWidth, kButtonHeight);
    SetHelpContextID(RockBolts(Design) ? 4012 : 4013);
    Open();
}

// The plate catalogue passes group 0 and uses the same two-column layout and button placement as
// the pull-out one.
Fmage::Fmage(QWidget* parent)
    : RowCatalogue("Fmage", QStr("プレートの許容曲げ応力度"), 5400, 3600, CatalogueKind::Plate, 0,
                   parent) {
    sprBend = CatalogueGridOf(this, "sprBend", {2500, 1800},
                              {QStr("名称"), QStr("許容曲げ応力度σoa\n(N/mm²)")});
    SetGrid(sprBend);
    AddButtons(240, 1800, 3360, 2750, kButtonWidth, kButtonHeight);
    SetHelpContextID(4011);
    Open();
}

// Both the caption and the group come from UnitWeightGroup. The first heading reads group_ in the
// body, after the RowCatalogue base has been built.
FJyuuryo::FJyuuryo(QWidget* parent)
    : RowCatalogue("FJyuuryo", QStr(WeightCaption(UnitWeightGroup)), 5400, 3600,
                   CatalogueKind::UnitWeight, WeightGroup(UnitWeightGroup), parent) {
    sprWeight = CatalogueGridOf(this, "sprWeight", {2700, 1600},
                                {QStr(WeightNameHeading(group_)), QStr("単位体積重量\n(kN/m³)")});
    SetGrid(sprWeight);
    AddButtons(240, 1800, 3360, 2750, kButtonWidth, kButtonHeight);
    SetHelpContextID(4001);
    Open();
}

// The row index is not used: PickUnitWeight takes the picked cells of columns 1 and 2 for group_.
void FJyuuryo::Picked(int row) {
    (void)row;
    PickUnitWeight(group_, PickedCell(1), PickedCell(2));
}

}  // namespace talvo
