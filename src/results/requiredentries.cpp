#include "results/requiredentries.h"

#include <algorithm>
#include <array>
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
EntryJudgement Judge(const DesignData& d);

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
struct JudgementKey {
    static constexpr std::size_t kOptions = 16;
    const DesignData* design = nullptr;
    std::array<std::int16_t, kOptions> options{};
    FieldList fields;  // the chain's entries in the design, and their texts
    std::vector<std::string> entries;
};

std::array<std::int16_t, JudgementKey::kOptions> OptionsOf(const DesignData& d) {
    const int t = d.WorkType >= 0 && d.WorkType < 5 ? d.WorkType : 0;
    return {d.WorkType,        d.PtDirect,
            d.SameSection,     d.SlopeInputMode,
            d.KusabiInputMode, d.FrictionInputMode,
            d.UseInfill,       d.UseSnow,
            d.AllGridPoints,   d.Staggered,
            d.RestraintMode,   d.UsePlanFs,
            d.TateShareMode,   d.YokoShareMode,
            d.ToubunpuMode,    d.ShearXMode[static_cast<std::size_t>(t)]};
}

// Whether the design `d` stands as it stood when `key` was taken; compared
// in place, entry by entry, so that the common unchanged design costs no
// copy.
// The options hold the work type and the input of Pt, hence the chain.
bool Unchanged(const JudgementKey& key, const DesignData& d) {
    if (key.design != &d || key.options != OptionsOf(d)) return false;
    for (std::size_t i = 0; i < key.fields.size(); ++i)
        if (*key.fields[i] != key.entries[i]) return false;
    return true;
}

// The judgement of the design `d`, made again only when it changed.
const EntryJudgement& Judged(const DesignData& d) {
    static JudgementKey key;
    static EntryJudgement last;
    if (!Unchanged(key, d)) {
        last = Judge(d);
        const std::vector<ChainEntry>& chain = ChainOf(d);
        key.design = &d;
        key.options = OptionsOf(d);
        key.fields.clear();
        for (const ChainEntry& c : chain) key.fields.push_back(&c.entry->Value(d));
        key.entries.resize(chain.size());
        for (std::size_t i = 0; i < chain.size(); ++i) key.entries[i] = *key.fields[i];
    }
    return last;
}

EntryJudgement Judge(const DesignData& d) {
    EntryJudgement judged;
    FieldList& out = judged.notGiven;
    for (const ChainEntry& c : RequiredEntries()) {
        judged.required.push_back(&c.entry->Value(d));
        if (JudgeStoredEntry(*c.entry, d) != EntryState::Given) out.push_back(&c.entry->Value(d));
    }
    if (out.empty()) return judged;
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
    return judged;
}

// The judgement of the current scope (JudgedEntries), if any.
const EntryJudgement* g_judged = nullptr;

// The judgement of the design (Design) as it stands: made once per scope
// where one is open, else the last one of an unchanged design (Judged).
const EntryJudgement& JudgedNow() {
    if (g_judged) return *g_judged;
    return Judged(Design);
}
const FieldList& NotGivenNow() {
    return JudgedNow().notGiven;
}
bool Among(const FieldList& list, const std::string* field) {
    return std::find(list.begin(), list.end(), field) != list.end();
}

}  // namespace

// The judgement of an unchanged design stays where Judged keeps it while
// the scope lives: inside it nothing asks Judged again.
JudgedEntries::JudgedEntries() : outer_(g_judged) {
    if (!g_judged) g_judged = &Judged(Design);
}

JudgedEntries::~JudgedEntries() {
    g_judged = outer_;
}

bool RestsOnMissingEntry(WorkedValues values) {
    const FieldList& notGiven = NotGivenNow();
    if (notGiven.empty()) return false;
    for (const std::string* f : ShownValues(values))
        if (std::find(notGiven.begin(), notGiven.end(), f) != notGiven.end()) return true;
    return false;
}

bool RestsOnEntryNotGiven(const std::string& field) {
    const FieldList& notGiven = NotGivenNow();
    return std::find(notGiven.begin(), notGiven.end(), &field) != notGiven.end();
}

bool NotWorkedOut(const std::string& field) {
    const EntryJudgement& judged = JudgedNow();
    return Among(judged.notGiven, &field) && !Among(judged.required, &field);
}

std::string WorkedValueOrEmpty(const std::string& field) {
    return NotWorkedOut(field) ? std::string() : field;
}

bool ResultSetRestsOnEntryNotGiven(int set) {
    if (set != 0 && set != 1) return false;
    const FieldList& notGiven = NotGivenNow();
    if (notGiven.empty()) return false;
    static FieldList reads;
    reads.clear();
    ResultSetReads(Design, set, reads);
    for (const std::string* f : reads)
        if (std::find(notGiven.begin(), notGiven.end(), f) != notGiven.end()) return true;
    return false;
}

void ClearValuesNotWorkedOut() {
    const EntryJudgement& judged = JudgedNow();
    // The entries stay as the engineer left them; only what the chain
    // wrote from them goes.
    for (const std::string* f : judged.notGiven)
        if (!Among(judged.required, f)) const_cast<std::string*>(f)->clear();
}

std::vector<ChainEntry> RequiredEntries() {
    const DesignData& d = Design;
    FieldList inputs;
    ChainInputs(d, inputs);
    std::vector<ChainEntry> required;
    for (const ChainEntry& c : ChainEntries(d)) {
        const StepEntry& e = *c.entry;
        if (e.checkOnly || !Among(inputs, &e.Value(d))) continue;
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
