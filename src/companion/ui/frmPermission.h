// The allowable-stress reference of the conditions: the design strengths
// and allowable stresses of the four standards.
#pragma once

#include <string>

#include "companion/ui/referenceDialog.h"

class QComboBox;

namespace talvo {
class Grid;
}

namespace talvo::companion {

class FrmPermission : public ReferenceDialog {
    Q_OBJECT
public:
    explicit FrmPermission(FrmCondition* condition, QWidget* parent = nullptr);
    QComboBox* cmbAssociation = nullptr;
    Grid* sprStress = nullptr;
    // Fills the table with standard s and makes it the standard chosen.
    void SelectStandard(int s);
    void OkClick() override;

private:
    // The stresses of the conditions as the dialog opened on them.
    std::string sigmaCaInUse_;
    std::string sigmaSaInUse_;
};

}  // namespace talvo::companion
