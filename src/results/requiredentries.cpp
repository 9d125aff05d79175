#include "results/requiredentries.h"

#include <algorithm>
#include <string>
#include <vector>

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

// The steps whose entries a group of worked values reads, and the entries of
// those steps it does not read.
struct WorkedFrom {
    std::vector<std::string> steps;
    std::vector<std::string> unread;
};

const WorkedFrom& SourcesOf(WorkedValues values) {
    // The effective depths d serve the bar checks alone; the failure load
    // takes the frame down the slope and the span across it, and no snow;
    // the horizontal beam carries no soil; the anchored frame's load comes
    // out of the restraint it must give or of the load entered.
    static const WorkedFrom failure = {
        {"N2danmen", "N3supan", "N4omosa", "N5koubai", "N6kusabi", "N7enko", "NCtatemoment"},
        {"dy", "dx", "横枠スパン数", "ℓa", "ℓb", "γs", "hs"}};
    static const WorkedFrom horizontalLoad = {{"N2danmen", "N3supan", "N4omosa", "N5koubai"},
                                              {"dy", "dx", "γt"}};
    static const WorkedFrom horizontalShear = {
        {"N2danmen", "N3supan", "N4omosa", "N5koubai", "NFyokosendan"}, {"dy", "dx", "γt"}};
    static const WorkedFrom anchored = {
        {"N2danmen", "N3haiti", "N4omosa", "N5koubai", "N8yokusi", "NJrocktb"}, {"dy", "dx"}};
    static const WorkedFrom anchoredShear = {
        {"N2danmen", "N3haiti", "N4omosa", "N5koubai", "N8yokusi", "NJrocktb", "NLrocksendan"},
        {"dy", "dx"}};
    switch (values) {
        case WorkedValues::FailureForces:
            return failure;
        case WorkedValues::HorizontalLoad:
            return horizontalLoad;
        case WorkedValues::HorizontalShear:
            return horizontalShear;
        case WorkedValues::AnchoredForces:
            return anchored;
        case WorkedValues::AnchoredShear:
            break;
    }
    return anchoredShear;
}

bool Among(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

bool RestsOnMissingEntry(WorkedValues values) {
    const WorkedFrom& from = SourcesOf(values);
    for (const ChainEntry& c : RequiredEntries()) {
        if (!Among(from.steps, c.step) || Among(from.unread, c.entry->name)) continue;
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
