// Designs of examples/ as files may hold them though the program's steps
// never store them so: a layout that breaks the grid rule, a slope whose
// ratio and angle disagree in their last digit, total lengths older than the
// spans, numbers in short or full-width texts, one row of anchors. Each is
// left in Design, read as the program opens a file, for the tests that hold
// every road to the results and the reports to one design (Qt-free).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "shell/design.h"
#include "shell/designfile.h"
#include "support/filled_design.h"

namespace talvo::test {

// Made absolute as the tests start: the window tests' fixture moves into a
// temporary folder, and the source path may be relative.
inline const std::filesystem::path kStoredFormsExamples =
    std::filesystem::absolute(std::filesystem::path(__FILE__).parent_path() / "../../examples")
        .lexically_normal();

// Design holds the example `file` as the program reads it, the tables as
// built in.
inline bool ReadExample(const char* file) {
    ResetCalcState();
    return ReadDesignFile((kStoredFormsExamples / file).string(), Design) == DesignReadStatus::Ok;
}

// Every grid point ticked on a frame with no span down the slope: one row
// of anchors, the pitch between rows empty, each linked value the frame's.
inline void LayOneRowOnTheGrid(DesignData& d) {
    d.AllGridPoints = 1;
    d.SpanCountY = "  0";
    d.SpanY = "";
    d.AnchorCountY = "  1";
    d.PitchY = "";
    d.AnchorOverhangUpper = d.OverhangUpper;
    d.AnchorOverhangLower = d.OverhangLower;
    d.PitchX = d.SpanX;
    d.AnchorOverhangLeft = d.OverhangLeft;
    d.AnchorOverhangRight = d.OverhangRight;
}

struct StoredForm {
    const char* name;  // also a file name: letters, digits and '-'
    void (*make)();
};

inline const std::vector<StoredForm>& StoredForms() {
    static const std::vector<StoredForm> forms = {
        // Every grid point ticked, the anchors laid otherwise: four rows of
        // 3.000 with overhangs of 1.000, where the frame gives five rows.
        {"anchor-grid-rule-broken",
         [] {
             ReadExample("anchor.kvd");
             Design.AllGridPoints = 1;
             Design.AnchorCountY = "  4";
             Design.PitchY = "3.000";
             Design.AnchorOverhangUpper = "1.000";
             Design.AnchorOverhangLower = "1.000";
         }},
        // The slope entered by its ratio 1:1.2, whose angle is 39.81°, beside
        // the angle of another ratio (38.5° is 1:1.26).
        {"sample-ratio-and-angle-apart",
         [] {
             ReadExample("sample.kvd");
             Design.SlopeInputMode = 1;
             Design.SlopeN = "1.2";
             Design.SlopeAngle = "38.5";
         }},
        // Total lengths saved before the spans changed.
        {"anchor-stale-totals",
         [] {
             ReadExample("anchor.kvd");
             Design.TotalLengthY = "3.000";
             Design.TotalLengthX = "1.000";
         }},
        {"wedge-stale-totals",
         [] {
             ReadExample("wedge.kvd");
             Design.TotalLengthY = "3.000";
             Design.TotalLengthX = "1.000";
         }},
        // Numbers as short as they can be written, no padding, no closing
        // zeros.
        {"sample-short-texts",
         [] {
             ReadExample("sample.kvd");
             Design.SpanX = " 4";
             Design.OverhangUpper = ".8";
             Design.FrameGamma = "24";
             Design.SectionBy = "300";
         }},
        // Full-width digits, as a box takes them when they are typed.
        {"wedge-full-width-gamma",
         [] {
             ReadExample("wedge.kvd");
             Design.FrameGamma = "２４.５";
         }},
        {"anchor-full-width-slip-and-force",
         [] {
             ReadExample("anchor.kvd");
             Design.SlipAngle = "２８.０";
             Design.Pr = "6０.0";
         }},
        // One row of anchors: typed so, with the pitch between rows empty as
        // its step leaves it; and laid on every grid point of a frame with
        // no span down the slope.
        {"anchor-one-row",
         [] {
             ReadExample("anchor.kvd");
             Design.AllGridPoints = 0;
             Design.AnchorCountY = "  1";
             Design.PitchY = "";
         }},
        {"anchor-one-row-on-the-grid",
         [] {
             ReadExample("anchor.kvd");
             LayOneRowOnTheGrid(Design);
         }},
    };
    return forms;
}

}  // namespace talvo::test
