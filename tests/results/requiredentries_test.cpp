// The entries a design must have, found by what its calculations read: from
// each worked design of examples/ and variants of its options and input
// modes, every text the design file stores is emptied in turn and the design
// recomputed as an open of its file does. Whatever the design then computes
// or judges differently, a stored value, a result row, a colour of the grid
// or a check beside it, was read from that field: its entry must be named as
// missing; and an entry named must be one whose emptying changed something.
// A stored text its box would refuse is named too.
#include "results/requiredentries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calc/recalc.h"
#include "results/designchecks.h"
#include "results/rebuild.h"
#include "results/snowbound_greening.h"
#include "shell/design.h"
#include "shell/designfile.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "shell/storedfields.h"
#include "shell/tables.h"
#include "support/filled_design.h"
#include "support/judged.h"
#include "support/stored_forms.h"
#include "support/stored_record.h"

namespace talvo::test {
namespace {

// Everything the design computes or judges: the record as saved, the
// computed values kept beside it, the results grid with its colours, and the
// verdicts of the checks beside the grid.
NamedValues Computed(const DesignData& d) {
    NamedValues v = RecordAndComputed(d);
    // A design whose load per anchor is entered leaves out the steps that
    // work it out, choose the steel or tendon and size the length: what the
    // chain still works out of their values is shown nowhere.
    if ((d.WorkType == 3 || d.WorkType == 4) && d.PtDirect != 0) {
        std::erase_if(v, [](const auto& value) {
            for (const char* name : {"PtCalc", "HorizSpacing", "TusAllow", "TysAllow", "RockTau",
                                     "RockSigma", "RockLength", "AnchorLength", "(shown) BondLa1",
                                     "(shown) BondLa2", "(shown) DeltaPr"})
                if (value.first == name) return true;
            return false;
        });
    }
    for (std::size_t set = 0; set < 2; ++set)
        for (std::size_t column = 0; column < 11; ++column)
            for (std::size_t row = 0; row < 6; ++row)
                v.emplace_back("colour " + std::to_string(set) + "," + std::to_string(column + 1) +
                                   "," + std::to_string(row),
                               std::to_string(ResultColor[set][column][row]));
    std::string failed;
    for (const std::string& name : FailedCheckNames(test::Judged())) failed += name + " ";
    v.emplace_back("failed checks", failed);
    return v;
}

// The design `d` saved, opened again and taken to the results as an open
// does: every flag raised, then the results window's activation. Design is
// left holding it.
void OpenAsSaved(const DesignData& d) {
    DesignData opened;
    ASSERT_EQ(ParseDesignBytes(SerializeDesign(d), opened), DesignReadStatus::Ok);
    Design = opened;
    ResultColor = {};
    SetAllRecalc(true);
    test::RunResults();
}

bool Named(const std::vector<std::string>& names, const char* name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// ---- The designs ----

struct Variant {
    const char* what;
    std::function<void(DesignData&)> change;
    bool (*applies)(const DesignData&);
};

bool Any(const DesignData&) {
    return true;
}
bool TwoSetTypes(const DesignData& d) {
    return d.WorkType != 2;
}
bool Wedge(const DesignData& d) {
    return d.WorkType == 0;
}
bool AnchoredType(const DesignData& d) {
    return d.WorkType == 3 || d.WorkType == 4;
}
bool FrameOnly(const DesignData& d) {
    return d.WorkType >= 0 && d.WorkType <= 2;
}

void Give(std::string& field, const char* value) {
    if (field.find_first_not_of(' ') == std::string::npos) field = value;
}

std::vector<Variant> Variants() {
    std::vector<Variant> v = {
        {"as worked", [](DesignData&) {}, Any},
        {"one section", [](DesignData& d) { d.SameSection = 1; }, TwoSetTypes},
        {"a section per frame", [](DesignData& d) { d.SameSection = 0; }, TwoSetTypes},
        {"slope by its ratio", [](DesignData& d) { d.SlopeInputMode = 1; }, Any},
        {"slope by its angle", [](DesignData& d) { d.SlopeInputMode = 0; }, Any},
        // No span down the slope: its box empties, the overhangs make the
        // vertical beam, long enough to hold the failure.
        {"no span down the slope",
         [](DesignData& d) {
             d.SpanCountY = "  0";
             d.SpanY = "";
             d.OverhangUpper = " 5.000";
             d.OverhangLower = " 5.000";
             d.AllGridPoints = 0;
         },
         Any},
        {"snow",
         [](DesignData& d) {
             d.UseSnow = 1;
             Give(d.SnowGamma, " 3.0");
             Give(d.SnowDepth, "1.000");
         },
         Any},
        {"no snow", [](DesignData& d) { d.UseSnow = 0; }, Any},
        {"infill",
         [](DesignData& d) {
             d.UseInfill = 1;
             Give(d.InfillGamma, "18.0");
             Give(d.InfillThick, " 100");
         },
         Any},
        {"no infill", [](DesignData& d) { d.UseInfill = 0; }, Any},
        {"the shears at an entered x",
         [](DesignData& d) {
             d.ShearXMode = {0, 0, 0, 0, 0};
             for (std::string& x : d.ShearXInput) x = "0.300";
         },
         Any},
        {"φ entered", [](DesignData& d) { d.FrictionInputMode = 0; }, AnchoredType},
        {"tan φ entered", [](DesignData& d) { d.FrictionInputMode = 1; }, AnchoredType},
        {"Pt computed",
         [](DesignData& d) {
             d.PtDirect = 0;
             Give(d.PlanFs, " 1.20");
             Give(d.Pr, "  60.0");
             Give(d.SlipAngle, " 28.00");
             Give(d.RowCount, "    2");
             Give(d.InstallAngle, " 20.00");
             Give(d.FrictionAngle, " 30.00");
             Give(d.TanPhi, "0.57735");
         },
         AnchoredType},
        // One row of anchors: the pitch between rows is left empty by its
        // step, typed so or laid on a frame with no span down the slope.
        {"one anchor row",
         [](DesignData& d) {
             d.AllGridPoints = 0;
             d.AnchorCountY = "  1";
             d.PitchY = "";
         },
         AnchoredType},
        {"one anchor row on every grid point", LayOneRowOnTheGrid, AnchoredType},
        {"Pt entered",
         [](DesignData& d) {
             d.PtDirect = 1;
             Give(d.PtInput, "   30.0");
         },
         AnchoredType},
    };
    for (std::int16_t p = 0; p < 5; ++p) {
        static const char* const kPatterns[5] = {"wedge by L1 and L2", "wedge by L1 and α",
                                                 "wedge by L2 and H", "wedge by H and α",
                                                 "wedge by L2 and α"};
        v.push_back({kPatterns[p],
                     [p](DesignData& d) {
                         d.KusabiInputMode = p;
                         Give(d.KusabiL1, " 5.000");
                         Give(d.KusabiL2, " 2.000");
                         Give(d.KusabiH, " 3.536");
                         Give(d.KusabiAlpha, "32.57");
                     },
                     Wedge});
    }
    (void)FrameOnly;
    return v;
}

const char* const kExamples[] = {"sample.kvd",   "wedge.kvd",  "arc.kvd",          "greening.kvd",
                                 "rockbolt.kvd", "anchor.kvd", "anchor-direct.kvd"};

// ---- The stored fields ----

// The name the line gives the entry that fills each stored field; null for a
// field nobody enters (a name, a remark, a value the chain works out). One
// name stands for two fields only where no work type's chain holds both.
const char* EntryName(const std::string& field) {
    static const std::map<std::string, const char*> names = {
        {"SectionBx", "bx"},
        {"SectionHx", "hx"},
        {"SectionDx", "dx"},
        {"SectionBy", "by"},
        {"SectionHy", "hy"},
        {"SectionDy", "dy"},
        {"SpanCountY", "縦枠スパン数"},
        {"SpanCountX", "横枠スパン数"},
        {"SpanY", "ℓy"},
        {"SpanX", "ℓx"},
        {"OverhangUpper", "ℓc"},
        {"OverhangLower", "ℓd"},
        {"OverhangLeft", "ℓa"},
        {"OverhangRight", "ℓb"},
        {"AnchorCountY", "ny"},
        {"AnchorCountX", "nx"},
        {"PitchY", "ℓpy"},
        {"PitchX", "ℓpx"},
        {"AnchorOverhangUpper", "ℓpc"},
        {"AnchorOverhangLower", "ℓpd"},
        {"AnchorOverhangLeft", "ℓpa"},
        {"AnchorOverhangRight", "ℓpb"},
        {"SoilGamma", "γt"},
        {"SnowDepth", "hs"},
        {"SnowGamma", "γs"},
        {"InfillThick", "he"},
        {"InfillGamma", "γe"},
        {"FrameGamma", "γc"},
        {"SlopeN", "n"},
        {"SlopeAngle", "θ0"},
        {"PlanFs", "PFs"},
        {"Pr", "Pr"},
        {"SlipAngle", "θ"},
        {"RowCount", "施工段数"},
        {"InstallAngle", "α"},
        {"FrictionAngle", "φ"},
        {"TanPhi", "tanφ"},
        {"KusabiL1", "L1"},
        {"KusabiL2", "L2"},
        {"KusabiH", "H"},
        {"KusabiAlpha", "α"},
        {"EnkoL1", "L1"},
        {"EnkoL2", "L2"},
        {"EnkoL3", "L3"},
        {"DeltaFs", "ΔFs"},
        {"ShearXInput[0]", "x"},
        {"ShearXInput[1]", "x"},
        {"ShearXInput[2]", "x"},
        {"ShearXInput[3]", "x"},
        {"ShearXInput[4]", "x"},
        {"SigmaCk", "σck"},
        {"SigmaCa", "σca"},
        {"TauCa", "τca"},
        {"TauOa", "τoa"},
        {"SigmaSa", "σsa"},
        {"AncBarTauSa", "τsa"},
        {"AncBarFs", "Fs"},
        {"RockTauSa", "τsa"},
        {"RockSigmaSa", "σsa"},
        {"RockDa", "da"},
        {"RockTauG", "τ"},
        {"RockTauB", "τb"},
        {"RockFs", "Fs"},
        {"RockLa", "La"},
        {"RockLf", "Lf"},
        {"Tus", "Tus"},
        {"Tys", "Tys"},
        {"AnchorDs", "ds"},
        {"AnchorDa", "da"},
        {"AnchorTauG", "τ"},
        {"AnchorTauB", "τb"},
        {"AnchorFs", "Fs"},
        {"AnchorLa", "La"},
        {"AnchorLf", "Lf"},
        {"PlateU", "u"},
        {"PlateSigma", "σpa"},
        {"PlateT", "t"},
        {"PtInput", "Pt"},
    };
    const auto it = names.find(field);
    return it == names.end() ? nullptr : it->second;
}

// What the report prints among the conditions though no calculation of the
// design may read it: named when empty, whether or not anything changes.
// σck always; and where the load per anchor is entered, the frame, the
// sections and the unit weights the conditions table prints, which no load
// is worked out of then.
bool PrintedCondition(const DesignData& d, const std::string& field) {
    if (field == "SigmaCk") return true;
    if ((d.WorkType != 3 && d.WorkType != 4) || d.PtDirect == 0) return false;
    return field.rfind("Section", 0) == 0 || field.rfind("Span", 0) == 0 ||
           field.rfind("Overhang", 0) == 0 || field == "FrameGamma" ||
           (field == "InfillGamma" && d.UseInfill == 1) || (field == "SnowGamma" && d.UseSnow == 1);
}

bool NoNumber(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

// The fields a step's own zero rule leaves empty, which are never missing:
// the span down the slope where there is none, the pitch of the anchor rows
// where there is one row.
bool EmptiedByZeroRule(const DesignData& d, const std::string& field) {
    if (field == "SpanY") return TrimBlanks(d.SpanCountY) == "0";
    if (field == "PitchY")
        return (d.WorkType == 3 || d.WorkType == 4) && TrimBlanks(d.AnchorCountY) == "1";
    return false;
}

// The stored texts of the design by their names, in file order.
std::vector<std::pair<std::string, std::string*>> StoredTexts(DesignData& d) {
    struct Visitor {
        std::vector<std::pair<std::string, std::string*>> texts;
        void Int(std::int16_t, int, int, const StoredName&) {}
        void Text(std::string& t, const StoredName& n) { texts.emplace_back(n.Text(), &t); }
    } visitor;
    VisitStored(d, visitor);
    return visitor.texts;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : "、") + n;
    return out;
}

// Both ways, from the fields the design file stores, for every worked design
// and its variants: each stored text is emptied in turn and the design opened
// as saved. (i) A field whose emptying changes anything the design computes
// or judges must be named by the line, unless a step's zero rule leaves it
// empty; an allowable that only a check compares is no exception. (ii) A name on the line
// must stand for a field that was emptied and changed something, or for a
// condition the report prints; the complete design names nothing, and a
// design with one field emptied names that field's entry alone.
TEST(RequiredEntries, AFieldIsNamedWhenEmptyExactlyWhenTheDesignReadsIt) {
    ResetCalcState();
    for (const char* file : kExamples) {
        DesignData worked;
        ASSERT_EQ(ReadDesignFile((ExamplesFolder() / file).string(), worked), DesignReadStatus::Ok)
            << file;
        for (const Variant& variant : Variants()) {
            if (!variant.applies(worked)) continue;
            SCOPED_TRACE(std::string(file) + ", " + variant.what);
            DesignData start = worked;
            variant.change(start);
            OpenAsSaved(start);
            const DesignData base = Design;
            const NamedValues before = Computed(base);
            EXPECT_EQ(Joined(test::Judged().missing), "") << "named in the complete design";

            DesignData scratch = base;
            for (const auto& [field, text] : StoredTexts(scratch)) {
                if (NoNumber(*text)) continue;
                const std::string kept = *text;
                DesignData emptied = base;
                for (const auto& [f, t] : StoredTexts(emptied))
                    if (f == field) *t = "";
                OpenAsSaved(emptied);
                const std::vector<std::string> missing = test::Judged().missing;
                // The field's own text aside, which the chain may give back
                // (a value that follows from the others) in the form it
                // works out.
                DesignData after = Design;
                for (const auto& [f, t] : StoredTexts(after))
                    if (f == field && (NoNumber(*t) || SameValue(*t, kept))) *t = kept;
                const std::string changed = Differences(before, Computed(after), "emptied");

                const char* name = EntryName(field);
                const bool named = name != nullptr && Named(missing, name);
                // An empty text counts 0 for the calculations: a field that
                // holds 0, or whose 0 happens to give what its number gives
                // (a count of beams), shows by other numbers whether it is
                // read.
                bool read = !changed.empty();
                for (const char* probe : {"1", "3", "7"}) {
                    if (!named || read) break;
                    DesignData other = base;
                    for (const auto& [f, t] : StoredTexts(other))
                        if (f == field) *t = probe;
                    OpenAsSaved(other);
                    DesignData probed = Design;
                    for (const auto& [f, t] : StoredTexts(probed))
                        if (f == field) *t = kept;
                    read = !Differences(before, Computed(probed), probe).empty();
                }
                if (!changed.empty() && !EmptiedByZeroRule(base, field)) {
                    EXPECT_TRUE(named) << field << " (" << (name ? name : "no entry")
                                       << ") emptied is read, but the line names "
                                       << (missing.empty() ? "nothing" : Joined(missing)) << ":\n"
                                       << changed;
                }
                if (named && !read && !PrintedCondition(base, field)) {
                    ADD_FAILURE() << field << " (" << name
                                  << ") emptied is named, but nothing reads it";
                }
                // Nothing else is named: a value that follows from the
                // emptied field (an anchor value under the grid rule, the
                // derived one of n and θ0) is no entry of its own. Only a
                // field a zero rule emptied is named again when the count
                // that emptied it is gone.
                for (const std::string& other : missing) {
                    const bool zeroRule = (other == "ℓy" && EmptiedByZeroRule(base, "SpanY")) ||
                                          (other == "ℓpy" && EmptiedByZeroRule(base, "PitchY"));
                    if ((name == nullptr || other != name) && !zeroRule)
                        ADD_FAILURE() << field << " (" << (name ? name : "no entry")
                                      << ") emptied, the line names " << other << " too";
                }
            }
        }
    }
}

// None of the worked designs lacks an entry or holds one out of range.
TEST(RequiredEntries, TheWorkedDesignsLackNothing) {
    ResetCalcState();
    for (const char* file : kExamples) {
        SCOPED_TRACE(file);
        ASSERT_EQ(ReadDesignFile((ExamplesFolder() / file).string(), Design), DesignReadStatus::Ok);
        EXPECT_EQ(MissingEntriesLine(test::Judged()), "");
        EXPECT_TRUE(test::Judged().missing.empty());
        EXPECT_TRUE(test::Judged().outOfRange.empty());
    }
}

// A file's text is judged as the box judges a typed one: a text that is no
// number was never entered; a number the box would refuse (range, decimals,
// the yield load above the tensile one) is out of range. The file is read
// as it stands.
TEST(RequiredEntries, AStoredTextTheBoxWouldRefuseIsNamed) {
    ResetCalcState();
    struct Case {
        const char* what;
        const char* file;
        std::function<void(DesignData&)> change;
        const char* line;
    };
    const Case cases[] = {
        {"γs of a minus", "greening.kvd", [](DesignData& d) { d.SnowGamma = "-"; }, "未入力：γs"},
        {"γc of a point", "wedge.kvd", [](DesignData& d) { d.FrameGamma = "."; }, "未入力：γc"},
        {"γc of letters", "wedge.kvd", [](DesignData& d) { d.FrameGamma = "24.5kN"; },
         "未入力：γc"},
        // Read as every calculation reads it: blanks about a number and
        // full-width digits leave its number; an exponent leaves none.
        {"γc after a TAB", "wedge.kvd", [](DesignData& d) { d.FrameGamma = "\t24.5"; }, ""},
        {"γc in full-width digits", "wedge.kvd", [](DesignData& d) { d.FrameGamma = "２４．５"; },
         ""},
        {"γc with an exponent", "wedge.kvd", [](DesignData& d) { d.FrameGamma = "2.45e1"; },
         "未入力：γc"},
        {"Tys above Tus", "anchor.kvd",
         [](DesignData& d) {
             d.Tus = "   400";
             d.Tys = "   500";
         },
         "範囲外：Tus、Tys"},
        {"Tys equal to Tus", "anchor.kvd",
         [](DesignData& d) {
             d.Tus = "   400";
             d.Tys = "   400";
         },
         ""},
        {"Tus of a decimal in whole kN", "anchor.kvd",
         [](DesignData& d) {
             d.Tus = "  50.6";
             d.Tys = "  45";
         },
         "範囲外：Tus"},
        {"closing zeros are no decimals", "anchor.kvd", [](DesignData& d) { d.Tus = " 500.00"; },
         ""},
        {"above the range", "wedge.kvd", [](DesignData& d) { d.SpanX = "10.001"; }, "範囲外：ℓx"},
        {"below the range", "wedge.kvd", [](DesignData& d) { d.SpanCountX = "  0"; },
         "範囲外：横枠スパン数"},
        {"0 where 0 is an entry", "arc.kvd", [](DesignData& d) { d.EnkoL3 = "0.000"; }, ""},
        {"missing before out of range", "arc.kvd",
         [](DesignData& d) {
             d.DeltaFs = "1.5";
             d.EnkoL3 = "";
         },
         "未入力：L3　範囲外：ΔFs"},
        // Of n and θ0 only the one the input mode takes is judged: an angle
        // of 3° gives a ratio of 19.08, beyond the ratio's box, which is no
        // entry then; entered as the ratio, the same 19.08 is out of range.
        {"a steep ratio by its angle", "wedge.kvd",
         [](DesignData& d) {
             d.SlopeInputMode = 0;
             d.SlopeAngle = " 3.00";
             d.SlopeN = "19.08";
         },
         ""},
        {"a ratio out of range by itself", "wedge.kvd",
         [](DesignData& d) {
             d.SlopeInputMode = 1;
             d.SlopeN = "19.08";
             d.SlopeAngle = " 3.00";
         },
         "範囲外：n"},
        // An entry nothing reads is not judged.
        {"a snow depth with no snow", "wedge.kvd",
         [](DesignData& d) {
             d.UseSnow = 0;
             d.SnowDepth = "x";
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignData d;
        ASSERT_EQ(ReadDesignFile((ExamplesFolder() / c.file).string(), d), DesignReadStatus::Ok);
        c.change(d);
        // Through the file: the reader keeps every text as it stands.
        DesignData opened;
        ASSERT_EQ(ParseDesignBytes(SerializeDesign(d), opened), DesignReadStatus::Ok);
        Design = opened;
        EXPECT_EQ(MissingEntriesLine(test::Judged()), c.line);
    }
}

// The worked values a step shows, each judged by itself (NotWorkedOut).
struct ShownGroup {
    const char* what;
    bool (*applies)(const DesignData&);
    FieldList (*shown)(const DesignData&);
};

std::vector<std::string> TextsOf(const FieldList& fields) {
    std::vector<std::string> texts;
    for (const std::string* f : fields) texts.push_back(*f);
    return texts;
}
// Whether a value the group shows in the program's design is not worked out.
bool ShowsNotWorkedOut(const ShownGroup& g) {
    const FieldList shown = g.shown(Design);
    const Judgement judged = JudgeDesign(Design);
    return std::any_of(shown.begin(), shown.end(),
                       [&judged](const std::string* f) { return judged.NotWorkedOut(*f); });
}

FieldList FailureForcesOf(const DesignData& d) {
    const auto t = static_cast<std::size_t>(d.WorkType);
    return {&d.TateMmax[t], &d.TateSmax[t]};
}
FieldList HorizontalLoadOf(const DesignData& d) {
    return {&d.YokoW, &d.YokoQ, &d.YokoLoadW, &d.Mmax[1][0], &d.Mmax[1][1]};
}
FieldList HorizontalShearOf(const DesignData& d) {
    return {&d.Smax[1][0], &d.Smax[1][1]};
}
FieldList AnchorBarOf(const DesignData& d) {
    return {&d.AncBarTauS};
}
FieldList AnchoredForcesOf(const DesignData& d) {
    return {&d.Mmax[0][0], &d.Mmax[0][1], &d.Mmax[1][0], &d.Mmax[1][1]};
}
FieldList AnchoredShearOf(const DesignData& d) {
    return {&d.Smax[0][0], &d.Smax[0][1], &d.Smax[1][0], &d.Smax[1][1]};
}
FieldList AnchorLoadOf(const DesignData& d) {
    return {&d.RockS, &d.DeltaPr, &d.Pt, &d.RockTau, &d.RockSigma, &d.PlateM};
}
FieldList GroundBondOf(const DesignData& d) {
    return {&d.BondLa1Up};
}
FieldList SteelBondOf(const DesignData& d) {
    return {&d.BondLa2Up};
}
FieldList BearingOf(const DesignData& d) {
    return {&d.SigmaB};
}
FieldList PlateOf(const DesignData& d) {
    return {&d.PlateTReq};
}
bool FailureType(const DesignData& d) {
    return d.WorkType == 0 || d.WorkType == 1;
}
// The steps that work the load out, and the steel and length steps after
// them, are left out of the chain where the load is entered.
bool LoadWorkedOut(const DesignData& d) {
    return AnchoredType(d) && d.PtDirect == 0;
}
bool GroundAnchor(const DesignData& d) {
    return d.WorkType == 4;
}

const ShownGroup kShownGroups[] = {
    {"failure forces", FailureType, FailureForcesOf},
    {"horizontal load", FrameOnly, HorizontalLoadOf},
    {"horizontal shear", FrameOnly, HorizontalShearOf},
    {"anchor bar", FrameOnly, AnchorBarOf},
    {"anchored forces", AnchoredType, AnchoredForcesOf},
    {"anchored shear", AnchoredType, AnchoredShearOf},
    {"load per anchor", LoadWorkedOut, AnchorLoadOf},
    {"ground bond", LoadWorkedOut, GroundBondOf},
    {"steel bond", LoadWorkedOut, SteelBondOf},
    {"bearing stress", GroundAnchor, BearingOf},
    {"plate", GroundAnchor, PlateOf},
};

// Both ways, from the calculations: each stored text of the worked designs
// and their variants is emptied in turn and the design opened as saved.
// (i) Where the values a step shows change, they rest on the emptied entry
// and the judge must say so, or a step shows a number worked out of an entry
// read as 0. (ii) An entry the judge lets a group rest on must be read by it
// (emptied or given another number, the values change) in some design of
// the work type, or a step shows sound values as not worked out. Whether it
// is read may hang on the values (a beam the failure does not reach), so
// (ii) is asked of the work type, not of each design. ℓd only bounds the
// wedge (it must lie on the frame), which no design here reaches: its least
// value gives what its emptying gives.
TEST(RequiredEntries, AStepsValuesRestOnTheMissingEntriesTheirCalculationReads) {
    ResetCalcState();
    // Work type, group, field: whether it was marked, and whether read.
    std::map<std::string, std::pair<bool, bool>> marks;
    for (const char* file : kExamples) {
        DesignData worked;
        ASSERT_EQ(ReadDesignFile((ExamplesFolder() / file).string(), worked), DesignReadStatus::Ok)
            << file;
        for (const Variant& variant : Variants()) {
            if (!variant.applies(worked)) continue;
            SCOPED_TRACE(std::string(file) + ", " + variant.what);
            DesignData start = worked;
            variant.change(start);
            OpenAsSaved(start);
            const DesignData base = Design;
            for (const ShownGroup& g : kShownGroups) {
                if (g.applies(base)) {
                    EXPECT_FALSE(ShowsNotWorkedOut(g)) << g.what;
                }
            }

            DesignData scratch = base;
            for (const auto& [field, text] : StoredTexts(scratch)) {
                if (NoNumber(*text) || EmptiedByZeroRule(base, field)) continue;
                DesignData emptied = base;
                for (const auto& [f, t] : StoredTexts(emptied))
                    if (f == field) *t = "";
                OpenAsSaved(emptied);
                const DesignData after = Design;
                for (const ShownGroup& g : kShownGroups) {
                    if (!g.applies(base)) continue;
                    Design = after;
                    const bool rests = ShowsNotWorkedOut(g);
                    bool reads = TextsOf(g.shown(after)) != TextsOf(g.shown(base));
                    EXPECT_TRUE(rests || !reads) << field << " emptied changes the " << g.what
                                                 << ", which are not marked as resting on it";
                    if (!rests) continue;
                    // An entry holding 0, or one whose 0 gives what its
                    // number gives, shows by other numbers whether it is read.
                    for (const char* probe : {"1", "3", "7"}) {
                        if (reads) break;
                        DesignData other = base;
                        for (const auto& [f, t] : StoredTexts(other))
                            if (f == field) *t = probe;
                        OpenAsSaved(other);
                        reads = TextsOf(g.shown(Design)) != TextsOf(g.shown(base));
                    }
                    auto& [marked, read] =
                        marks[std::to_string(base.WorkType) + ", " + g.what + ", " + field];
                    marked = true;
                    read = read || reads;
                }
            }
        }
    }
    // What is worked out of the load per anchor rests on whatever the load
    // rests on, though a rounding up to the next tenth may hide a change.
    auto readThroughTheLoad = [&marks](const std::string& what) {
        for (const char* group :
             {", ground bond, ", ", steel bond, ", ", bearing stress, ", ", plate, "}) {
            const std::size_t at = what.find(group);
            if (at == std::string::npos) continue;
            const std::string load =
                what.substr(0, at) + ", load per anchor, " + what.substr(at + std::strlen(group));
            return marks.count(load) != 0 && marks.at(load).second;
        }
        return false;
    };
    for (const auto& [what, mark] : marks) {
        if (what == "0, failure forces, OverhangLower") continue;
        EXPECT_TRUE(mark.second || readThroughTheLoad(what))
            << what << ": marked as rested on, never read";
    }
}

}  // namespace
}  // namespace talvo::test
