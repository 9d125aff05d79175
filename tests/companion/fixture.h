// A study with every condition entered: the defaults of the record plus a
// 1:1 slope and common unit weights and stresses.
#pragma once

#include "companion/study.h"
#include "shell/tables.h"

namespace talvo::companion::test {

// Every condition of the study entered, the infill's use left as it is.
inline void EnterConditions() {
    SoilWeight = "18.0";
    FrameWeight = "24.0";
    InfillWeight = "20.0";
    SlopeRatio = "1.00";
    SlopeAngle = "45.00";
    DeltaFs = "0.20";
    ArcTopDistance = "0.000";
    SigmaCa = "8.0";
    SigmaSa = "180";
}

// The program as it starts, whatever a test before left: the tables and the
// record, and what the record's initialiser leaves alone (the reference
// dialogs' choices, the conditions dialog's pending copies, the help file).
inline void StartAfresh() {
    InitAllTables();
    InitCompanion();
    UnitWeightGroup = 0;
    StandardChoice = 0;
    HelpPath.clear();
    EditSoilWeight.clear();
    EditFrameWeight.clear();
    EditInfillWeight.clear();
    EditSlopeRatio.clear();
    EditSlopeAngle.clear();
    EditDeltaFs.clear();
    EditArcTopDistance.clear();
    EditSigmaCa.clear();
    EditSigmaSa.clear();
    EditInfillMode = 1;
    EditSlopeInputMode = 0;
}

inline void SetUpStudy() {
    InitAllTables();
    InitCompanion();
    EnterConditions();
    InfillMode = 1;
}

}  // namespace talvo::companion::test
