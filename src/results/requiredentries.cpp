#include "results/requiredentries.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "steps/framelayout.h"

namespace talvo {

namespace {

std::vector<std::string> NamesIn(EntryState state) {
    std::vector<std::string> names;
    for (const ChainEntry& c : RequiredEntries()) {
        if (JudgeStoredEntry(*c.entry, Design) != state) continue;
        if (std::find(names.begin(), names.end(), c.entry->name) == names.end())
            names.push_back(c.entry->name);
    }
    return names;
}

bool Among(std::initializer_list<const char*> list, const std::string& item) {
    return std::any_of(list.begin(), list.end(), [&](const char* x) { return item == x; });
}

// The entries the load per anchor reads: worked out of the restraint the
// frame must give, its own weight, infill and snow over the frame down the
// slope and one span across it, and the spacing of the anchors across the
// slope (halved where staggered rows allow); or entered.
bool AnchorLoadReads(const DesignData& d, const std::string& step, const std::string& name) {
    if (d.PtDirect != 0) return step == "NJrocktb";
    if (step == "N3haiti") {
        if (name == "ℓpy") return d.Staggered == 1;
        return !Among({"横枠スパン数", "ℓa", "ℓb", "ny", "nx", "ℓpc", "ℓpd", "ℓpa", "ℓpb"}, name);
    }
    if (step == "N5koubai") return d.UseSnow == 1;
    return Among({"N2danmen", "N4omosa", "N8yokusi"}, step) && name != "dy" && name != "dx";
}

// Whether the calculation of `values` reads the entry `name` of `step` in
// the design `d`, with its options as they stand. The effective depths d
// serve the bar checks alone everywhere.
bool Reads(WorkedValues values, const DesignData& d, const std::string& step,
           const std::string& name) {
    if (name == "dy" || name == "dx") return false;
    switch (values) {
        case WorkedValues::FailureForces:
            // The failure load takes the frame down the slope and the span
            // across it, and no snow. The frame's own weight does not drive
            // the arc: its widths only place the beams and the infill.
            if (!Among({"N2danmen", "N3supan", "N4omosa", "N5koubai", "N6kusabi", "N7enko",
                        "NCtatemoment"},
                       step))
                return false;
            if (Among({"横枠スパン数", "ℓa", "ℓb", "γs", "hs"}, name)) return false;
            if (d.WorkType == 1 && Among({"hy", "hx", "γc"}, name)) return false;
            return !(d.WorkType == 1 && name == "bx" && d.UseInfill != 1);
        case WorkedValues::HorizontalLoad:
        case WorkedValues::HorizontalShear:
            // The horizontal beam carries no soil, and the frame down the
            // slope only by the width it takes: the span, or the upper
            // overhang where there is no span.
            if (step == "NFyokosendan") return values == WorkedValues::HorizontalShear;
            if (!Among({"N2danmen", "N3supan", "N4omosa", "N5koubai"}, step)) return false;
            if (name == "γt" || name == "ℓd") return false;
            return name != "ℓc" || NoVerticalSpan(d.SpanCountY);
        case WorkedValues::AnchorBar:
            // The bar takes the horizontal beam's load Q with its own
            // safety factor; the spans across the slope shape the moments
            // of the beam, not its load.
            if (step == "NHanchor") return name == "Fs";
            return Reads(WorkedValues::HorizontalLoad, d, step, name) &&
                   !Among({"横枠スパン数", "ℓa", "ℓb"}, name);
        case WorkedValues::AnchoredForces:
        case WorkedValues::AnchoredShear:
            // The load per anchor comes out of the restraint the frame must
            // give, with its own weight, infill and snow; or it is entered,
            // and then only the layout shares it (less the wider beam in one
            // pattern of sharing).
            if (step == "NLrocksendan") return values == WorkedValues::AnchoredShear;
            if (step == "N3haiti" || step == "NJrocktb") return true;
            if (d.PtDirect != 0) {
                // The check position of the shear lies half a beam's width
                // (and half its height) from the crossing.
                const int at =
                    values == WorkedValues::AnchoredShear && d.WorkType >= 0 && d.WorkType < 5
                        ? d.ShearXMode[static_cast<std::size_t>(d.WorkType)]
                        : 0;
                if (step != "N2danmen") return false;
                if (name == "bx" || name == "by") return d.ToubunpuMode == 1 || at == 1 || at == 2;
                return at == 2;
            }
            if (step == "N5koubai") return d.UseSnow == 1;
            return Among({"N2danmen", "N4omosa", "N8yokusi"}, step);
        case WorkedValues::AnchorLoad:
            return AnchorLoadReads(d, step, name);
        case WorkedValues::GroundBond:
            // The ground holds the grout with its safety factor.
            return AnchorLoadReads(d, step, name) ||
                   ((step == "NBrock2" || step == "NBgrand2") && Among({"da", "τ", "Fs"}, name));
        case WorkedValues::SteelBond:
            // The grout holds the bar or tendon, of its own diameter.
            return AnchorLoadReads(d, step, name) ||
                   ((step == "NBrock2" || step == "NBgrand2") && Among({"ds", "τb"}, name));
        case WorkedValues::Bearing:
            return AnchorLoadReads(d, step, name) || step == "NMsiatu";
        case WorkedValues::Plate:
            return AnchorLoadReads(d, step, name) || step == "NMsiatu" || step == "NMprate";
    }
    return false;
}

}  // namespace

bool RestsOnMissingEntry(WorkedValues values) {
    for (const ChainEntry& c : RequiredEntries()) {
        if (!Reads(values, Design, c.step, c.entry->name)) continue;
        if (JudgeStoredEntry(*c.entry, Design) == EntryState::Missing) return true;
    }
    return false;
}

std::vector<ChainEntry> RequiredEntries() {
    const DesignData& d = Design;
    std::vector<ChainEntry> required;
    for (const ChainEntry& c : ChainEntries(d)) {
        const StepEntry& e = *c.entry;
        if (e.checkOnly || (e.read && !e.read(d))) continue;
        required.push_back(c);
    }
    return required;
}

std::vector<std::string> MissingEntryNames() {
    return NamesIn(EntryState::Missing);
}

std::vector<std::string> OutOfRangeEntryNames() {
    return NamesIn(EntryState::OutOfRange);
}

}  // namespace talvo
