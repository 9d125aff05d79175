/*
 * Works out which entries a design needs, and marks everything that rests on one not given.
 * JudgeDesign records the options and the chain's entries with their texts. It marks the required
 * entries that are missing or out of range, then carries that mark forward through the
 * calculations, the checks and the per-set values whose reads touch a marked field. JudgeAgain
 * keeps a judgement only while MadeFrom still holds. ClearValuesNotWorkedOut empties the marked
 * worked values. Fields are compared by address, so a copied design matches none of them.
 */
#include "results/requiredentries.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/workedfrom.h"
#include "shell/numtext.h"

namespace talvo {

namespace {

// Pointers are compared, not texts: a field counts only when it is the very string object held in
// the design.
bool Among(const FieldList& list, const std::string* field) {
    return std::find(list.begin(), list.end(), field) != list.end();
}

// Keeps the chain order and drops the entries the chain does not read under the current options
// and input modes.
std::vector<ChainEntry> RequiredOf(const DesignData& d, const std::vector<ChainEntry>& chain) {
    FieldList inputs;
    ChainInputs(d, inputs);
    std::vector<ChainEntry> required;
    for (const ChainEntry& c : chain)
        if (Among(inputs, &c.entry->Value(d))) required.push_back(c);
    return required;
}

void AddName(std::vector<std::string>& names, const char* name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
}

// The options that choose what the chain reads; with the chain's entries
// they are all a judgement rests on.
std::vector<std::int16_t> OptionsOf(const DesignData& d) {
    // A WorkType outside 0 to 4 indexes ShearXMode[0], which keeps the index in bounds. The raw
    // WorkType still goes into the list, so a change to it is still noticed.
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

// `judged` was made from `d` as it stands.
bool MadeFrom(const Judgement& judged, const DesignData& d) {
    if (judged.design != &d || judged.options != OptionsOf(d)) return false;
    // Texts are read through the stored pointers, so an entry edited in place since the judgement
    // was made makes it stale.
    for (std::size_t i = 0; i < judged.entries.size(); ++i)
        if (*judged.entries[i] != judged.texts[i]) return false;
    return true;
}

}  // namespace

bool Judgement::RestsOnEntryNotGiven(DesignField field) const {
    const std::string* f = field.Of(design, "Judgement::RestsOnEntryNotGiven");
    return !f || Among(notGiven, f);
}

bool Judgement::NotWorkedOut(DesignField field) const {
    const std::string* f = field.Of(design, "Judgement::NotWorkedOut");
    // Required entries are in notGiven too, so leaving out `required` keeps only the worked
    // values.
    return !f || (Among(notGiven, f) && !Among(required, f));
}

bool Judgement::Unworked(DesignField field) const {
    const std::string* f = field.Of(design, "Judgement::Unworked");
    return !f || NotWorkedOut(*f) || !HoldsNumber(*f);
}

bool Judgement::CheckNotMade(std::string_view title) const {
    return std::any_of(checksNotMade.begin(), checksNotMade.end(),
                       [title](const char* t) { return title == t; });
}

bool Judgement::SetValueNotWorkedOut(int set, SetValue value) const {
    if (set != 0 && set != 1) return false;
    return setValues[static_cast<std::size_t>(set)][static_cast<std::size_t>(value)];
}

Judgement JudgeDesign(const DesignData& d) {
    Judgement judged;
    judged.design = &d;
    judged.options = OptionsOf(d);
    const std::vector<ChainEntry> chain = ChainEntries(d);
    for (const ChainEntry& c : chain) {
        judged.entries.push_back(&c.entry->Value(d));
        judged.texts.push_back(c.entry->Value(d));
    }
    FieldList& out = judged.notGiven;
    for (const ChainEntry& c : RequiredOf(d, chain)) {
        judged.required.push_back(&c.entry->Value(d));
        const EntryState state = JudgeStoredEntry(*c.entry, d);
        if (state == EntryState::Given) continue;
        out.push_back(&c.entry->Value(d));
        AddName(state == EntryState::Missing ? judged.missing : judged.outOfRange, c.entry->name);
    }
    // The common case costs one judging of the entries.
    if (out.empty()) return judged;
    // One pass in chain order: a calculation that reads a marked field adds its writes to `out` at
    // once. Later calculations that read those writes are then caught in turn, which makes the
    // order of ChainCalculations matter.
    const auto among = [&out](const std::string* f) { return Among(out, f); };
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
    for (const CheckedFrom& c : ChainChecks(d)) {
        reads.clear();
        c.compares(d, reads);
        // A check is not made once any field it compares is marked.
        if (std::any_of(reads.begin(), reads.end(), among)) judged.checksNotMade.push_back(c.title);
    }
    for (int set = 0; set < 2; ++set) {
        for (SetValue v : {SetValue::Mmax, SetValue::Smax, SetValue::RequiredAs, SetValue::Rows}) {
            reads.clear();
            SetValueReads(d, set, v, reads);
            // True for a set and value when any field that value reads is marked.
            judged.setValues[static_cast<std::size_t>(set)][static_cast<std::size_t>(v)] =
                std::any_of(reads.begin(), reads.end(), among);
        }
    }
    return judged;
}

void JudgeAgain(Judgement& judged, const DesignData& d) {
    if (!MadeFrom(judged, d)) judged = JudgeDesign(d);
}

void ClearValuesNotWorkedOut(const Judgement& judged) {
    // The entries stay as the engineer left them; only what the chain
    // wrote from them goes.
    for (const std::string* f : judged.notGiven)
        if (!Among(judged.required, f)) const_cast<std::string*>(f)->clear();
}

}  // namespace talvo
