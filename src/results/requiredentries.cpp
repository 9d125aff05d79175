#include "results/requiredentries.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "calc/workedfrom.h"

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

// The worked values of each group the steps show.
FieldList ShownValues(WorkedValues values) {
    const DesignData& d = Design;
    const int t = d.WorkType;
    if (t < 0 || t > 4) return {};
    const auto k = static_cast<std::size_t>(t);
    switch (values) {
        case WorkedValues::FailureForces:
            return {&d.TateMmax[k], &d.TateSmax[k]};
        case WorkedValues::HorizontalLoad:
            return {&d.YokoQ, &d.YokoMmax[k]};
        case WorkedValues::HorizontalShear:
            return {&d.YokoSmax[k]};
        case WorkedValues::AnchorBar:
            return {&d.AncBarTauS};
        case WorkedValues::AnchoredForces:
            return {&d.TateMmax[k], &d.YokoMmax[k]};
        case WorkedValues::AnchoredShear:
            return {&d.TateSmax[k], &d.YokoSmax[k]};
        case WorkedValues::AnchorLoad:
            return {&d.Pt, &d.RockS, &d.RockTau, &d.RockSigma, &d.PlateM};
        case WorkedValues::GroundBond:
            return {&d.BondLa1Up};
        case WorkedValues::SteelBond:
            return {&d.BondLa2Up};
        case WorkedValues::Bearing:
            return {&d.SigmaB};
        case WorkedValues::Plate:
            return {&d.PlateTReq};
    }
    return {};
}

// The fields that hold no value for the calculations: the required entries
// not given or out of range, then every worked value resting on one of them
// by the account of what each calculation reads (calc/workedfrom.h), in the
// order of the chain. None while every required entry is given: the common
// case costs one judging of the entries.
FieldList FieldsNotGiven(const DesignData& d) {
    FieldList out;
    for (const ChainEntry& c : RequiredEntries())
        if (JudgeStoredEntry(*c.entry, d) != EntryState::Given) out.push_back(&c.entry->Value(d));
    if (out.empty()) return out;
    const auto among = [&out](const std::string* f) {
        return std::find(out.begin(), out.end(), f) != out.end();
    };
    FieldList reads;
    FieldList writes;
    for (const WorkedFrom* calc : ChainCalculations(d)) {
        reads.clear();
        calc->reads(d, reads);
        if (std::none_of(reads.begin(), reads.end(), among)) continue;
        writes.clear();
        calc->writes(d, writes);
        for (const std::string* w : writes)
            if (!among(w)) out.push_back(w);
    }
    return out;
}

}  // namespace

bool RestsOnMissingEntry(WorkedValues values) {
    const FieldList notGiven = FieldsNotGiven(Design);
    if (notGiven.empty()) return false;
    for (const std::string* f : ShownValues(values))
        if (std::find(notGiven.begin(), notGiven.end(), f) != notGiven.end()) return true;
    return false;
}

bool RestsOnEntryNotGiven(const std::string& field) {
    const FieldList notGiven = FieldsNotGiven(Design);
    return std::find(notGiven.begin(), notGiven.end(), &field) != notGiven.end();
}

bool NotWorkedOut(const std::string& field) {
    const FieldList notGiven = FieldsNotGiven(Design);
    if (std::find(notGiven.begin(), notGiven.end(), &field) == notGiven.end()) return false;
    for (const ChainEntry& c : RequiredEntries())
        if (&c.entry->Value(Design) == &field) return false;
    return true;
}

bool ResultSetRestsOnEntryNotGiven(int set) {
    if (set != 0 && set != 1) return false;
    const FieldList notGiven = FieldsNotGiven(Design);
    if (notGiven.empty()) return false;
    for (const std::string* f : ResultSetReads(Design, set))
        if (std::find(notGiven.begin(), notGiven.end(), f) != notGiven.end()) return true;
    return false;
}

void ClearValuesNotWorkedOut() {
    DesignData& d = Design;
    const FieldList notGiven = FieldsNotGiven(d);
    if (notGiven.empty()) return;
    // The entries stay as the engineer left them; only what the chain
    // wrote from them goes.
    std::vector<const std::string*> entries;
    for (const ChainEntry& c : RequiredEntries()) entries.push_back(&c.entry->Value(d));
    for (const std::string* f : notGiven) {
        if (std::find(entries.begin(), entries.end(), f) != entries.end()) continue;
        const_cast<std::string*>(f)->clear();
    }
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
