#include "results/requiredentries.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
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
FieldList JudgeFieldsNotGiven(const DesignData& d);

// The entries of the chain of a work type and an input of Pt, made once.
const std::vector<ChainEntry>& ChainOf(const DesignData& d) {
    static std::map<std::pair<int, int>, std::vector<ChainEntry>> chains;
    const std::pair<int, int> key{d.WorkType, d.PtDirect};
    auto at = chains.find(key);
    if (at == chains.end()) at = chains.emplace(key, ChainEntries(d)).first;
    return at->second;
}

// What the judgement below rests on: every entry of the chain as it stands
// and the options that choose what is read. The same key gives the same
// judgement, so an unchanged design is not judged again.
std::string JudgementKey(const DesignData& d) {
    std::string key;
    key.reserve(512);
    for (const ChainEntry& c : ChainOf(d)) {
        key += c.entry->Value(d);
        key += '\x1f';
    }
    const int t = d.WorkType >= 0 && d.WorkType < 5 ? d.WorkType : 0;
    const std::int16_t options[] = {d.WorkType,        d.PtDirect,
                                    d.SameSection,     d.SlopeInputMode,
                                    d.KusabiInputMode, d.FrictionInputMode,
                                    d.UseInfill,       d.UseSnow,
                                    d.AllGridPoints,   d.Staggered,
                                    d.RestraintMode,   d.UsePlanFs,
                                    d.TateShareMode,   d.YokoShareMode,
                                    d.ToubunpuMode,    d.ShearXMode[static_cast<std::size_t>(t)]};
    key.append(reinterpret_cast<const char*>(options), sizeof options);
    return key;
}

FieldList FieldsNotGiven(const DesignData& d) {
    static const DesignData* lastDesign = nullptr;
    static std::string lastKey;
    static FieldList last;
    std::string key = JudgementKey(d);
    if (&d != lastDesign || key != lastKey) {
        last = JudgeFieldsNotGiven(d);
        lastDesign = &d;
        lastKey = std::move(key);
    }
    return last;
}

FieldList JudgeFieldsNotGiven(const DesignData& d) {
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

// The judgement of the current scope (JudgedEntries), if any.
const FieldList* g_judged = nullptr;

// The fields not given of the design (Design) as they stand: judged once
// per scope where one is open, else judged now into `storage`.
const FieldList& NotGivenNow(FieldList& storage) {
    if (g_judged) return *g_judged;
    storage = FieldsNotGiven(Design);
    return storage;
}

}  // namespace

JudgedEntries::JudgedEntries() : outer_(g_judged), judged_(FieldsNotGiven(Design)) {
    g_judged = &judged_;
}

JudgedEntries::~JudgedEntries() {
    g_judged = outer_;
}

bool RestsOnMissingEntry(WorkedValues values) {
    FieldList storage;
    const FieldList& notGiven = NotGivenNow(storage);
    if (notGiven.empty()) return false;
    for (const std::string* f : ShownValues(values))
        if (std::find(notGiven.begin(), notGiven.end(), f) != notGiven.end()) return true;
    return false;
}

bool RestsOnEntryNotGiven(const std::string& field) {
    FieldList storage;
    const FieldList& notGiven = NotGivenNow(storage);
    return std::find(notGiven.begin(), notGiven.end(), &field) != notGiven.end();
}

bool NotWorkedOut(const std::string& field) {
    FieldList storage;
    const FieldList& notGiven = NotGivenNow(storage);
    if (std::find(notGiven.begin(), notGiven.end(), &field) == notGiven.end()) return false;
    for (const ChainEntry& c : RequiredEntries())
        if (&c.entry->Value(Design) == &field) return false;
    return true;
}

bool ResultSetRestsOnEntryNotGiven(int set) {
    if (set != 0 && set != 1) return false;
    FieldList storage;
    const FieldList& notGiven = NotGivenNow(storage);
    if (notGiven.empty()) return false;
    for (const std::string* f : ResultSetReads(Design, set))
        if (std::find(notGiven.begin(), notGiven.end(), f) != notGiven.end()) return true;
    return false;
}

void ClearValuesNotWorkedOut() {
    DesignData& d = Design;
    FieldList storage;
    const FieldList& notGiven = NotGivenNow(storage);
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
