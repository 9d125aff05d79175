#include "report/pages/anchordesign.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/engine/headings.h"
#include "report/pages/fill.h"
#include "report/pages/results.h"
#include "results/designchecks.h"
#include "results/requiredentries.h"
#include "results/resulttable.h"
#include "shell/design.h"
#include "shell/numtext.h"
#include "shell/tables.h"

namespace talvo::report {

namespace {

constexpr const char* kAnchorageUnchecked = "定着長を照査できない。・・・ ＯＵＴ";
constexpr const char* kPlateUnchecked = "プレートの厚さを照査できない。・・・ ＯＵＴ";
constexpr const char* kRockBarUnchecked = "ロックボルトの鋼材を照査できない。・・・ ＯＵＴ";
constexpr const char* kBearingUnchecked = "支圧応力度を照査できない。・・・ ＯＵＴ";

// The sign and verdict of one line, the verdict's colour on the verdict and
// on `coloured`.
// A line whose values rest on an entry not given was never judged: no sign,
// and kNotWorkedOut for its verdict.
bool Judge(LayoutForm& form, bool ok, const char* okSign, const char* outSign,
           std::string_view sign, std::string_view verdict, std::string_view coloured,
           bool notGiven) {
    if (notGiven) {
        Put(form, sign, "");
        Put(form, verdict, kNotWorkedOut);
        SetColor(form, verdict, true);
        SetColor(form, coloured, true);
        return false;
    }
    Put(form, sign, ok ? okSign : outSign);
    Put(form, verdict, ok ? "ＯＫ" : "ＯＵＴ");
    SetColor(form, verdict, !ok);
    SetColor(form, coloured, !ok);
    return ok;
}

// Check line "value ≦ allowable ・・・ ＯＫ".
bool CheckLine(LayoutForm& form, bool ok, std::string_view sign, std::string_view verdict,
               std::string_view coloured, bool notGiven = false) {
    return Judge(form, ok, "≦", "＞", sign, verdict, coloured, notGiven);
}

// Capacity line "capacity ≧ load ・・・ ＯＫ".
bool CapacityLine(LayoutForm& form, bool ok, std::string_view sign, std::string_view verdict,
                  std::string_view coloured, bool notGiven = false) {
    return Judge(form, ok, "≧", "＜", sign, verdict, coloured, notGiven);
}

// A length in m as millimetres: its value × 1000 in plain number text,
// padded to 4 places. A length that has not been computed prints the empty
// text, or, with `emptyAsZero`, a 0 (its value read as a number).
std::string Millimetres(const std::string& metres, bool emptyAsZero) {
    if (!HoldsNumber(metres) && !emptyAsZero) return std::string();
    return PadDecimal(NumStr(NumVal(metres) * 1000), 4);
}

// A bond length in mm (label `mm`) and, after its unit, rounded up in m:
// one not worked out prints kNotWorkedOut in the place of the millimetres
// and nothing after their unit.
void BondLength(const Judgement& judged, LayoutForm& form, std::string_view mm, std::string_view m,
                const std::string& length, const std::string& roundedUp, bool emptyAsZero) {
    if (judged.NotWorkedOut(length) || judged.NotWorkedOut(roundedUp)) {
        Put(form, mm, kNotWorkedOut);
        KeepUnitOnly(form, mm);
        return;
    }
    Put(form, mm, Millimetres(length, emptyAsZero));
    PutNum(form, judged, m, roundedUp, 1);
}

// The factor of the anchor kind; a kind outside the list has none.
std::string KindFactor(const std::array<std::string, 3>& factors, int kind) {
    if (kind < 0 || kind >= static_cast<int>(factors.size())) return std::string();
    return factors[static_cast<std::size_t>(kind)];
}

// Where the anchorage length is adopted, from the row of the label
// `adoption` down, unless it fails against the bond lengths: then the
// adoption is left out and the red line takes its row, La against the longer
// bond length it falls below, or, with no La or a bond length that could not
// be computed, that it was not checked.
void AnchorageOutLine(const Judgement& judged, LayoutForm& form, DesignField la,
                      std::string_view adoption) {
    const AnchorageVerdict v = JudgeAnchorage(judged);
    if (v.holds) return;
    const int top = Need(form, adoption).top;
    ClearRows(form, top, Need(form, "LabOut(0)").top);
    MoveOutLineTo(form, top);
    // A check resting on an entry not given was never made: it names no bond
    // length, and page 1 reads 算出不可 for it too.
    if (v.governing.empty()) {
        PutOutLine(form, {UncheckedLine(kAnchorageUnchecked, v.notGiven)});
        return;
    }
    PutOutLine(form, {"L", "a", "＝", PadEntry(judged, la, 1), "(m)", "＜",
                      PadDecimal(v.governing, 1), "(m)", "・・・", "ＯＵＴ"});
}

// The bond lengths of the ground anchor, shared by both length forms; they
// differ in the width of Pt in the second formula, in what an uncomputed
// grout–tendon length prints and in the first row of the adoption (the
// rule's form quotes the rule before it adopts).
void AnchorBondLengths(const Judgement& judged, LayoutForm& form, int secondPtWidth,
                       bool emptyLa2AsZero, std::string_view adoption) {
    const DesignData& d = Design;
    Put(form, "Label13", SectionTitle(kSectionAnchorLength));
    PutDesignLoad(form, judged, "Label1", 4);
    PutNum(form, judged, "Label5", d.AnchorDa, 3);
    PutNum(form, judged, "Label6", d.AnchorTauG, 1);
    PutNum(form, judged, "Label9", d.AnchorFs, 1);
    BondLength(judged, form, "Label10", "Label11", d.BondLa1, d.BondLa1Up, true);
    PutDesignLoad(form, judged, "Label12", secondPtWidth);
    PutNum(form, judged, "Label14", d.AnchorDs, 3);
    PutNum(form, judged, "Label16", d.AnchorTauB, 1);
    BondLength(judged, form, "Label17", "Label18", d.BondLa2, d.BondLa2Up, emptyLa2AsZero);
    PutNum(form, judged, "Label19", d.AnchorLa, 1);
    AnchorageOutLine(judged, form, d.AnchorLa, adoption);
}

// The length page of the ground anchor or the rock bolt: the free length
// and the anchorage length, their sum, and the free length once more in
// Label26.
void TotalLength(const Judgement& judged, LayoutForm& form, DesignField lf, DesignField la,
                 DesignField length) {
    PutNum(form, judged, "Label22", lf, 2);
    PutNum(form, judged, "Label23", la, 2);
    PutNum(form, judged, "Label25", length, 2);
    PutNum(form, judged, "Label26", lf, 2);
}

}  // namespace

void SetInsAnchorKouzai(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    Put(form, "Label1", ChapterTitle("アンカーの検討"));
    Put(form, "Label13", SectionTitle(kSectionTendon));
    Put(form, "Label6", d.TendonName);
    Put(form, "Label9", d.TendonStandard);
    const std::string tusCoef = KindFactor(d.TusCoef, d.AnchorKind);
    const std::string tysCoef = KindFactor(d.TysCoef, d.AnchorKind);
    Put(form, "Label11", PadDecimal(tusCoef, 1));
    Put(form, "Label14", PadDecimal(tusCoef, 1));
    Put(form, "Label12", PadDecimal(tysCoef, 1));
    Put(form, "Label15", PadDecimal(tysCoef, 1));
    PutNum(form, judged, "Label16", d.Tus, 4);
    PutNum(form, judged, "Label17", d.Tys, 4);
    PutNum(form, judged, "Label18", d.TusAllow, 4);
    PutNum(form, judged, "Label20", d.TysAllow, 4);
    PutDesignLoad(form, judged, "Label23", 4);
    PutDesignLoad(form, judged, "Label24", 4);

    const bool ptNotGiven = judged.NotWorkedOut(d.Pt);
    const bool tensileUnmade = ptNotGiven || judged.RestsOnEntryNotGiven(d.TusAllow);
    const bool yieldUnmade = ptNotGiven || judged.RestsOnEntryNotGiven(d.TysAllow);
    const bool tensile = CapacityLine(form, TendonTensileHolds(judged), "Label21", "Label33",
                                      "Label18", tensileUnmade);
    const bool yield =
        CapacityLine(form, TendonYieldHolds(judged), "Label22", "Label34", "Label20", yieldUnmade);

    PutNum(form, judged, "Label3", d.Tus, 4);
    PutNum(form, judged, "Label7", d.Tys, 4);

    // The closing sentence states what both checks found: a check that was
    // made and failed makes the tendon unsafe; one never made (its values
    // rest on an entry not given) shows nothing either way.
    const bool failed = (!tensileUnmade && !tensile) || (!yieldUnmade && !yield);
    const bool safe = tensile && yield;
    Put(form, "Label10(2)",
        safe ? "以上より、このテンドンは、設計アンカー力に対して安全である。"
        : failed ? "以上より、このテンドンは、設計アンカー力に対して安全ではない。"
                 : "以上より、このテンドンの設計アンカー力に対する照査はできない。");
    SetColor(form, "Label10(2)", !safe);
}

void SetInsAnchorTyou(LayoutForm& form, const Judgement& judged) {
    AnchorBondLengths(judged, form, 4, false, "Label147");
}

void SetInsAnchorTeityaku(LayoutForm& form, const Judgement& judged) {
    AnchorBondLengths(judged, form, 3, true, "Label2(2)");
}

void SetInsAnchorNagasa(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    TotalLength(judged, form, d.AnchorLf, d.AnchorLa, d.AnchorLength);
}

void SetInsRockTyou(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    Put(form, "Label27", ChapterTitle("ロックボルトの検討"));
    Put(form, "Label13(0)", SectionTitle(kSectionRockSteel));
    Put(form, "Label13(1)", SectionTitle(kSectionRockLength));

    const RebarSpec* bar = Bar(d.RockBarIndex);
    const std::string area = bar ? NumStr(bar->Area * 100) : std::string();
    const std::string diameter = bar ? NumStr(bar->Diameter) : std::string();
    // The bar and its area come from the bar table, not from an entry.
    Put(form, "Lab17", PadDecimal(bar ? bar->Name : std::string(), 3));
    Put(form, "Lab38", PadDecimal(area, 4));
    Put(form, "Lab22", PadDecimal(area, 4));
    PutWorked(form, judged, "Lab23", d.RockS, 4);
    PutNum(form, judged, "Lab59", d.RockTau, 3);
    PutNum(form, judged, "Lab29", d.RockTauSa, 3);
    // A stress or an allowable resting on an entry not given (or one out
    // of its box's range) leaves its check not made.
    const bool shearUnmade =
        judged.NotWorkedOut(d.RockTau) || judged.RestsOnEntryNotGiven(d.RockTauSa);
    const bool shear =
        CheckLine(form, RockShearHolds(judged), "Lab28", "Lab31", "Lab59", shearUnmade);

    Put(form, "Lab24", PadDecimal(area, 4));
    PutDesignLoad(form, judged, "Lab25", 4);
    PutNum(form, judged, "Lab60", d.RockSigma, 3);
    PutNum(form, judged, "Lab56", d.RockSigmaSa, 3);
    const bool tensileUnmade =
        judged.NotWorkedOut(d.RockSigma) || judged.RestsOnEntryNotGiven(d.RockSigmaSa);
    const bool tensile =
        CheckLine(form, RockTensileHolds(judged), "Lab55", "Lab58", "Lab60", tensileUnmade);

    // A bar that fails a stress check below is no bar to use: its row of
    // adoption is left out, and the red check lines say why. One whose
    // checks could not all be made, none failing, is not known to be
    // usable either: its row says so.
    if (!shear || !tensile) {
        ClearRowOf(form, "Lab17");
        const bool failed = (!shearUnmade && !shear) || (!tensileUnmade && !tensile);
        if (!failed) {
            Put(form, "Lab17", UncheckedLine(kRockBarUnchecked, true));
            SetColor(form, "Lab17", true);
        }
    }

    PutDesignLoad(form, judged, "Label1", 4);
    PutNum(form, judged, "Label5", d.RockDa, 3);
    PutNum(form, judged, "Label6", d.RockTauG, 1);
    PutNum(form, judged, "Label9", d.RockFs, 1);
    BondLength(judged, form, "Label10", "Label11", d.BondLa1, d.BondLa1Up, false);
    PutDesignLoad(form, judged, "Label12", 4);
    Put(form, "Label14", PadDecimal(diameter, 3));
    PutNum(form, judged, "Label16", d.RockTauB, 1);
    BondLength(judged, form, "Label17", "Label18", d.BondLa2, d.BondLa2Up, false);
    PutNum(form, judged, "Label19", d.RockLa, 1);
    AnchorageOutLine(judged, form, d.RockLa, "Label195");
}

void SetInsRockNagasa(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    TotalLength(judged, form, d.RockLf, d.RockLa, d.RockLength);
}

void SetInsSiatu(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    Put(form, "Label27", ChapterTitle(kSectionBearing));
    Put(form, "Label13", SectionTitle("許容支圧応力度"));
    Put(form, "Label23", SectionTitle("支圧応力度"));

    PutNum(form, judged, "Label2", d.SigmaCk, 4);
    PutNum(form, judged, "Label3", d.PlateU, 4);
    PutNum(form, judged, "Label5", d.BoxOutD, 4);
    PutNum(form, judged, "Label6", d.SiatuFrameB, 4);
    PutNum(form, judged, "Label10", d.SiatuFrameB, 4);
    PutNum(form, judged, "Label8", d.SiatuA, 6);
    PutNum(form, judged, "Label12", d.PlateU, 4);
    PutNum(form, judged, "Label14", d.BoxOutD, 4);
    PutNum(form, judged, "Label9", d.Ap, 6);
    PutNum(form, judged, "Label16", d.SiatuA, 6);
    PutNum(form, judged, "Label17", d.Ap, 6);
    PutNum(form, judged, "Label18", d.SigmaCk, 3);
    PutNum(form, judged, "Label19", d.SigmaBa1, 2);
    PutNum(form, judged, "Label21", d.SigmaCk, 3);
    PutNum(form, judged, "Label20", d.SigmaBa2, 2);
    PutNum(form, judged, "Label22", d.SigmaBa, 2);
    PutDesignLoad(form, judged, "Label28", 3);
    PutNum(form, judged, "Label25", d.Ap, 6);
    PutNum(form, judged, "Label29", d.SigmaBa, 2);
    PutNum(form, judged, "Label30", d.SigmaB, 2);

    // A value not computed (a box-out wider than the plate leaves no bearing
    // area, and nothing follows from it) leaves out every row that would
    // show it, and the check stands as a red line that it could not be made.
    // One resting on an entry not given keeps its row and its formula, and
    // prints 算出不可 for itself.
    const auto missing = [&judged](const std::string& text) {
        return !HoldsNumber(text) && !judged.NotWorkedOut(text);
    };
    if (missing(d.SiatuA)) ClearRowOf(form, "Label8");
    if (missing(d.Ap)) ClearRowOf(form, "Label9");
    if (missing(d.SiatuA) || missing(d.Ap))
        ClearRows(form, Need(form, "Label16").top, Need(form, "Label17").top + kRowHeight);
    if (missing(d.SigmaBa1)) ClearRowOf(form, "Label19");
    if (missing(d.SigmaBa2)) ClearRowOf(form, "Label20");
    if (missing(d.SigmaBa))
        ClearRows(form, Need(form, "Label198").top, Need(form, "Label22").top + kRowHeight);
    if (missing(d.Pt) || missing(d.Ap))
        ClearRows(form, Need(form, "Label28").top - kSuperscriptRise,
                  Need(form, "Label25").top + kRowHeight, Need(form, "Label217").left);
    // The comparison's row takes the red line of a check not made.
    const bool notGiven = judged.CheckNotMade(kSectionBearing);
    if (!HoldsNumber(d.SigmaB) || !HoldsNumber(d.SigmaBa) || notGiven) {
        ClearRowOf(form, "Label30");
        PutOutLine(form, {UncheckedLine(kBearingUnchecked, notGiven)});
        return;
    }
    CheckLine(form, BearingHolds(judged), "Label32", "Label31", "Label30",
              judged.CheckNotMade(kSectionBearing));
}

void SetInsPrate(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    Put(form, "Label27", ChapterTitle(kSectionPlate));
    Put(form, "Label13", SectionTitle("曲げモーメント"));
    Put(form, "Label11", SectionTitle("プレートの厚さ"));

    PutNum(form, judged, "Label2", d.PlateSigma, 4);
    PutNum(form, judged, "Label3", d.PlateU, 4);
    PutNum(form, judged, "Label5", d.BoxOutD, 4);
    PutDesignLoad(form, judged, "Label28", 3);
    PutWorked(form, judged, "Label30", d.PlateHalfPt, 6);
    PutWorked(form, judged, "Label8", d.PlateHalfPt, 6);
    PutNum(form, judged, "Label9", d.BoxOutD, 4);
    PutWorked(form, judged, "Label10", d.PlateM, 7);
    PutWorked(form, judged, "Label12", d.PlateM, 7);
    PutNum(form, judged, "Label16", d.PlateU, 4);
    PutNum(form, judged, "Label14", d.PlateSigma, 3);
    PutNum(form, judged, "Label17", d.PlateTReq, 3);
    PutNum(form, judged, "Label18", d.PlateT, 3);

    // A plate thinner than it must be is no adopted plate: the adoption is
    // left out and a red line in its row says so, in the numbers printed
    // above it. Without a required thickness its row goes too, and the line
    // says the thickness could not be checked; one resting on an entry not
    // given keeps its row, reading 算出不可 in its place.
    const bool notGiven = judged.CheckNotMade(kSectionPlate);
    if (PlateThickEnough(judged) && !notGiven) return;
    const std::vector<std::string> line =
        !HoldsNumber(d.PlateT) || !HoldsNumber(d.PlateTReq) || notGiven
            ? std::vector<std::string>{UncheckedLine(kPlateUnchecked, notGiven)}
            : std::vector<std::string>{"t",    "＝",     Caption(form, "Label18"),
                                       "(mm)", "＜",     Caption(form, "Label17"),
                                       "(mm)", "・・・", "ＯＵＴ"};
    const bool required = HoldsNumber(d.PlateTReq) || judged.NotWorkedOut(d.PlateTReq);
    const int top = Need(form, required ? "Label162" : "Label17").top;
    ClearRows(form, top, Need(form, "LabOut(0)").top);
    MoveOutLineTo(form, top);
    PutOutLine(form, line);
}

}  // namespace talvo::report
