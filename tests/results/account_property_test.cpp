// The account of what each calculation reads and each check compares
// (calc/workedfrom.h) against what the chain really does, on random designs
// of every work type. The expected side never comes from the account: an
// entry is set to another number its box takes, or emptied, the design is
// worked out both ways as the results window works it out, and the two are
// compared field by field.
//
// - Whatever changes when one entry changes (a worked value, a stored text,
//   the required area or the rows of a result set, the verdict of a check
//   beside them) must rest on that entry by the account, and a changed
//   worked value's own calculation must read the entry or a value that
//   changed too: a read the account leaves out fails.
// - What the account says a calculation reads must change each value it
//   writes, and what a value of a result set reads or a check compares with
//   that value or the verdict, for some two numbers of the entry in some
//   design of the run, unless the account marks the read as one that only
//   guards: a read listed for nothing fails, and so does one listed for a
//   value that does not read it beside one that does. The run takes, beside
//   its random designs, one built for every branch along which the account
//   lists its reads.
// - With the entry not given, what does not rest on it stays as with it, and
//   page 1 of the reports prints it as with it.
// - The checks beside the results grid that the account lists are those
//   whose steps the design's chain walks through: a check left out of the
//   account fails.
//
// Replay a failure with TALVO_ACCOUNT_SEED set to the seed it names: the
// run draws its designs from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/anchorload.h"
#include "calc/failureload.h"
#include "calc/workedfrom.h"
#include "calc/yoko.h"
#include "report/engine/layoutform.h"
#include "report/pages/results.h"
#include "results/checked_designs.h"
#include "results/designchecks.h"
#include "results/rebuild.h"
#include "results/requiredentries.h"
#include "results/resulttable.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "shell/stepchain.h"
#include "shell/storedfields.h"
#include "steps/entrytable.h"
#include "support/judged.h"

namespace talvo::test {
namespace {

// A field of the design record by its place in it, so that the same field
// is found in every copy of a design.
using Offset = std::size_t;

Offset OffsetOf(const DesignData& d, const std::string* field) {
    return static_cast<Offset>(reinterpret_cast<const char*>(field) -
                               reinterpret_cast<const char*>(&d));
}
const std::string& At(const DesignData& d, Offset at) {
    return *reinterpret_cast<const std::string*>(reinterpret_cast<const char*>(&d) + at);
}

// The stored texts of the design file by their places and names: every one
// of them the chain changes must be accounted for, not only those the
// account writes.
struct StoredPlaces {
    const DesignData& d;
    std::map<Offset, std::string> names;
    void Int(std::int16_t, int, int, const StoredName&) {}
    void Text(const std::string& text, const StoredName& name) {
        names[OffsetOf(d, &text)] = name.Text();
    }
};
const std::map<Offset, std::string>& StoredNames() {
    static const std::map<Offset, std::string> names = [] {
        const DesignData d;
        StoredPlaces places{d, {}};
        VisitStored(d, places);
        return places.names;
    }();
    return names;
}
// A worked value the file does not keep, by the calculation that writes it
// and its place among that calculation's values.
std::map<Offset, std::string>& WorkedNames() {
    static std::map<Offset, std::string> names;
    return names;
}
// The worked values the file does not keep, by the names the design record
// gives them, for the messages.
const std::map<Offset, std::string>& MemberNames() {
    static const std::map<Offset, std::string> names = [] {
        using D = DesignData;
        const D d;
        std::map<Offset, std::string> out;
        const std::pair<std::string D::*, const char*> plain[] = {
            {&D::YokoWc, "YokoWc"},
            {&D::YokoWe, "YokoWe"},
            {&D::YokoSnowDepth, "YokoSnowDepth"},
            {&D::YokoWs, "YokoWs"},
            {&D::YokoW, "YokoW"},
            {&D::YokoQ, "YokoQ"},
            {&D::YokoLoadW, "YokoLoadW"},
            {&D::AncBarTauS, "AncBarTauS"},
            {&D::HoukaiN, "HoukaiN"},
            {&D::HoukaiWcy, "HoukaiWcy"},
            {&D::HoukaiWcx, "HoukaiWcx"},
            {&D::HoukaiWc, "HoukaiWc"},
            {&D::HoukaiWe, "HoukaiWe"},
            {&D::HoukaiWt, "HoukaiWt"},
            {&D::HoukaiW, "HoukaiW"},
            {&D::HoukaiP, "HoukaiP"},
            {&D::HoukaiPr, "HoukaiPr"},
            {&D::EnkoRadius, "EnkoRadius"},
            {&D::EnkoAngle, "EnkoAngle"},
            {&D::HorizSpacing, "HorizSpacing"},
            {&D::TateCount, "TateCount"},
            {&D::YokoCount, "YokoCount"},
            {&D::SekkeiWcy, "SekkeiWcy"},
            {&D::SekkeiWcx, "SekkeiWcx"},
            {&D::SekkeiWc, "SekkeiWc"},
            {&D::SekkeiWe, "SekkeiWe"},
            {&D::SekkeiWs, "SekkeiWs"},
            {&D::SekkeiW, "SekkeiW"},
            {&D::DeltaPrCalc, "DeltaPrCalc"},
            {&D::DeltaPr, "DeltaPr"},
            {&D::RockS, "RockS"},
            {&D::RockTau, "RockTau"},
            {&D::PtCalc, "PtCalc"},
            {&D::Pt, "Pt"},
            {&D::RockSigma, "RockSigma"},
            {&D::TateShareL, "TateShareL"},
            {&D::YokoShareL, "YokoShareL"},
            {&D::TateToubunpu, "TateToubunpu"},
            {&D::YokoToubunpu, "YokoToubunpu"},
            {&D::BondLa1, "BondLa1"},
            {&D::BondLa1Up, "BondLa1Up"},
            {&D::BondLa2, "BondLa2"},
            {&D::BondLa2Up, "BondLa2Up"},
            {&D::RockLength, "RockLength"},
            {&D::AnchorLength, "AnchorLength"},
            {&D::SiatuFrameB, "SiatuFrameB"},
            {&D::BoxOutD, "BoxOutD"},
            {&D::SiatuA, "SiatuA"},
            {&D::Ap, "Ap"},
            {&D::SigmaBa1, "SigmaBa1"},
            {&D::SigmaBa2, "SigmaBa2"},
            {&D::SigmaBa, "SigmaBa"},
            {&D::SigmaB, "SigmaB"},
            {&D::PlateHalfPt, "PlateHalfPt"},
            {&D::PlateM, "PlateM"},
            {&D::PlateTReq, "PlateTReq"},
            {&D::TusAllow, "TusAllow"},
            {&D::TysAllow, "TysAllow"},
            {&D::DesignMmax, "DesignMmax"},
            {&D::DesignSmax, "DesignSmax"}};
        for (const auto& [member, name] : plain) out[OffsetOf(d, &(d.*member))] = name;
        const std::pair<const std::array<std::array<std::string, 2>, 2>*, const char*> parts[] = {
            {&d.Mmax, "Mmax"}, {&d.Smax, "Smax"}};
        const std::pair<const std::array<std::string, 5>*, const char*> ofTypes[] = {
            {&d.TateMmax, "TateMmax"},
            {&d.YokoMmax, "YokoMmax"},
            {&d.TateSmax, "TateSmax"},
            {&d.YokoSmax, "YokoSmax"}};
        for (const auto& [field, name] : ofTypes)
            for (std::size_t t = 0; t < 5; ++t)
                out[OffsetOf(d, &(*field)[t])] = std::string(name) + "[" + std::to_string(t) + "]";
        for (const auto& [field, name] : parts)
            for (std::size_t i = 0; i < 2; ++i)
                for (std::size_t k = 0; k < 2; ++k)
                    out[OffsetOf(d, &(*field)[i][k])] = std::string(name) + "[" +
                                                        std::to_string(i) + "][" +
                                                        std::to_string(k) + "]";
        return out;
    }();
    return names;
}
std::string NameOf(Offset at) {
    const std::map<Offset, std::string>& worked = WorkedNames();
    for (const auto* names : {&StoredNames(), &MemberNames(), &worked})
        if (const auto found = names->find(at); found != names->end()) return found->second;
    return "field at " + std::to_string(at);
}

// ---- The account of one design, as places ----

struct Row {
    const WorkedFrom* calc;
    std::vector<Offset> reads, guards, writes;
};

std::vector<Offset> Places(const DesignData& d, void (*list)(const DesignData&, FieldList&)) {
    FieldList fields;
    if (list) list(d, fields);
    std::vector<Offset> out;
    for (const std::string* f : fields) out.push_back(OffsetOf(d, f));
    return out;
}

std::vector<Row> AccountOf(const DesignData& d) {
    std::vector<Row> rows;
    for (const WorkedFrom* calc : ChainCalculations(d)) {
        rows.push_back(
            {calc, Places(d, calc->reads), Places(d, calc->guards), Places(d, calc->writes)});
        const std::vector<Offset>& writes = rows.back().writes;
        for (std::size_t k = 0; k < writes.size(); ++k)
            if (!StoredNames().count(writes[k]))
                WorkedNames().emplace(writes[k], std::string(calc->calc) + " value " +
                                                     std::to_string(k + 1) + " of " +
                                                     std::to_string(writes.size()));
    }
    return rows;
}

// The values shown for a result set that the property compares, each by its
// own reads: the design moment and shear, the required area, and the rows.
constexpr SetValue kSetValues[] = {SetValue::Mmax, SetValue::Smax, SetValue::RequiredAs,
                                   SetValue::Rows};
const char* SetValueName(SetValue value) {
    switch (value) {
        case SetValue::Mmax:
            return "moment";
        case SetValue::Smax:
            return "shear";
        case SetValue::RequiredAs:
            return "required area";
        case SetValue::Rows:
            break;
    }
    return "rows";
}

std::vector<Offset> SetReads(const DesignData& d, int set, SetValue value) {
    FieldList fields;
    SetValueReads(d, set, value, fields);
    std::vector<Offset> out;
    for (const std::string* f : fields) out.push_back(OffsetOf(d, f));
    return out;
}

bool Holds(const std::vector<Offset>& list, Offset at) {
    return std::find(list.begin(), list.end(), at) != list.end();
}
// Fields of the design marked by their places.
using Marks = std::vector<bool>;
bool Meets(const std::vector<Offset>& list, const Marks& among) {
    return std::any_of(list.begin(), list.end(), [&](Offset at) { return among[at]; });
}

// The entry `entry` and every value the account works out, directly or
// through other worked values, from it.
// Marked in `resting`, which may hold more already.
void RestingOn(const std::vector<Row>& rows, Offset entry, Marks& resting) {
    resting[entry] = true;
    for (const Row& row : rows)
        if (Meets(row.reads, resting))
            for (Offset at : row.writes) resting[at] = true;
}

// The worked values of two accounts and every stored text, each once.
std::vector<Offset> WorkedOf(const std::vector<Row>& rows, const std::vector<Row>& otherRows) {
    std::vector<Offset> worked;
    for (const auto& [at, name] : StoredNames()) worked.push_back(at);
    for (const auto* account : {&rows, &otherRows})
        for (const Row& row : *account)
            worked.insert(worked.end(), row.writes.begin(), row.writes.end());
    std::sort(worked.begin(), worked.end());
    worked.erase(std::unique(worked.begin(), worked.end()), worked.end());
    return worked;
}

// What a check beside the results grid compares, by the account of the
// design's checks. The row of the required entries compares every entry the
// chain must be given.
std::vector<Offset> CheckCompares(const DesignData& d, const std::string& title) {
    FieldList f;
    if (title == kMissingEntriesTitle)
        ChainInputs(d, f);
    else
        CheckComparesOf(d, title.c_str(), f);
    std::vector<Offset> out;
    for (const std::string* field : f) out.push_back(OffsetOf(d, field));
    return out;
}

// ---- A design worked out ----

// What the results window holds of one result set, by the value of the
// account each part is shown for: each row's numbers, bars, stirrups and
// colours, the set's design forces as the window shows them, and its
// required area.
using SetParts = std::map<SetValue, std::vector<std::string>>;
SetParts SetView(const DesignData& d, const Judgement& judged, int set) {
    const auto s = static_cast<std::size_t>(set);
    SetParts parts;
    const ResultDisplays shown = ResultDisplaysOf(judged, set);
    parts[SetValue::Mmax] = {SetMmax(set), shown.mmax};
    parts[SetValue::Smax] = {SetSmax(set), shown.smax};
    std::vector<std::string>& v = parts[SetValue::Rows];
    for (std::size_t k = 6 * s; k < 6 * s + 6; ++k) {
        for (const auto* column :
             {&d.KekkaBarCount, &d.KekkaAs, &d.KekkaSigmaS, &d.KekkaSigmaC, &d.KekkaTauC,
              &d.KekkaTauO, &d.KekkaStirrupCount, &d.KekkaStirrupPitch, &d.KekkaStirrupPitchReq,
              &d.KekkaSc, &d.KekkaSs, &d.KekkaP[s], &d.KekkaK[s], &d.KekkaJ[s], &d.KekkaM[s]})
            v.push_back((*column)[k]);
        v.push_back(std::to_string(d.KekkaStirrupBar[k]));
        v.push_back(std::to_string(set == 0 ? d.TateBarFit[k] : d.YokoBarFit[k]));
        v.push_back(StirrupNeeded[s][k - 6 * s] ? "stirrups" : "none");
        for (const auto& column : ResultColor[s]) v.push_back(std::to_string(column[k - 6 * s]));
    }
    parts[SetValue::RequiredAs] = {
        std::to_string(d.SameSection != 0 ? d.DesignAsReq : d.RequiredAs[s])};
    return parts;
}

// What page 1 of both reports prints of each result set, caption and colour,
// by the value of the account each label is shown for: the set's moment,
// shear and required area above the result table, and the printed row.
using PageLabels = std::vector<std::pair<int, SetValue>>;  // Lab1, Lab2, … by set and value
void PageOneOf(const char* form, void (*fill)(report::LayoutForm&, const Judgement&),
               const Judgement& judged, const PageLabels& labels, SetParts* parts) {
    const auto filled = report::LoadForm(form);
    fill(*filled, judged);
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const auto [set, value] = labels[k];
        const report::FormLabel* label = filled->Label("Lab" + std::to_string(k + 1));
        parts[set][value].push_back(label ? label->caption + " " + std::to_string(label->foreColor)
                                          : "no label");
    }
}
PageLabels Forces(int set) {
    return {{set, SetValue::Mmax}, {set, SetValue::Smax}, {set, SetValue::RequiredAs}};
}
PageLabels PrintedRow(int set) {
    return PageLabels(10, {set, SetValue::Rows});
}
PageLabels Joined(PageLabels a, const PageLabels& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Filled as the report fills it, with the judgement the report hands on.
void PageOne(const Judgement& judged, SetParts* parts) {
    PrintCaseTate = 0;
    PrintCaseYoko = 6;
    if (SingleSetMode()) {
        PageOneOf("InsOryuokuDokei", report::SetInsOryuokuDokei, judged, Forces(1), parts);
        PageOneOf("InsKekkaHyouDokei", report::SetInsKekkaHyouDokei, judged, PrintedRow(1), parts);
    } else {
        PageOneOf("InsOryuokuIkei", report::SetInsOryuokuIkei, judged, Joined(Forces(0), Forces(1)),
                  parts);
        PageOneOf("InsKekkaHyouIkei", report::SetInsKekkaHyouIkei, judged,
                  Joined(PrintedRow(0), PrintedRow(1)), parts);
    }
}

struct Worked {
    DesignData design;
    SetParts sets[2];
    // Page 1's texts of each result set, for the designs that print it.
    SetParts pageOne[2];
    std::map<std::string, std::string> checks;  // by title: shown, holds, not made
    // Every required entry is given and in range: while one is not, the
    // line names it in place of a stress check that could not be made.
    bool entriesGiven = true;
};

// The design `d`, with the entry `e` holding `text` where one is given,
// worked out as the results window works it out; with `printed`, page 1 of
// its reports filled too.
Worked WorkOut(const DesignData& d, const StepEntry* e = nullptr, const std::string& text = {},
               bool printed = false) {
    Design = d;
    if (e) e->field(Design) = text;
    ResultColor = {};
    SetAllRecalc(true);
    // One judgement of the entries, made where the results are worked out
    // and handed to what shows them, as the results window and the report do.
    Judgement judged;
    RunResultsActivation(judged);
    Worked w;
    for (int set = 0; set < 2; ++set) w.sets[set] = SetView(Design, judged, set);
    if (printed) PageOne(judged, w.pageOne);
    // A check the design does not print has no verdict.
    for (const DesignCheck& c : DesignCheckTable())
        w.checks[c.title] = !c.printed(judged)
                                ? "-"
                                : std::string(c.holds(judged) ? "holds" : "fails") +
                                      (CheckRestsOnEntryNotGiven(judged, c) ? ", not made" : "");
    w.entriesGiven = judged.EntriesGiven();
    // The next design is given whole: this one may leave.
    w.design = std::move(Design);
    return w;
}

// ---- Random designs ----

struct Rng {
    std::mt19937 gen;
    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(gen); }
    double Uniform(double from, double to) {
        return std::uniform_real_distribution<double>(from, to)(gen);
    }
};

std::string Text(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string t = buf;
    if (t.find_first_not_of("-0.") == std::string::npos)
        t = decimals ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
    return t;
}

double Clamp(const StepEntry& e, double v) {
    const double step = std::pow(10.0, -e.decimals);
    v = std::round(v / step) * step;
    return std::min(e.max, std::max(e.min, v));
}

// A number the box of `e` takes, anywhere in its range.
std::string AnyValue(const StepEntry& e, Rng& rng) {
    return Text(Clamp(e, rng.Uniform(e.min, e.max)), e.decimals);
}

// A number the box of `e` takes near the one it holds: within ±40 %, or a
// few steps of its last place for a small count.
std::string NearValue(const StepEntry& e, const std::string& now, Rng& rng) {
    if (!HoldsNumber(now)) return AnyValue(e, rng);
    const double v = NumVal(now);
    const double step = std::pow(10.0, -e.decimals);
    double next = v * rng.Uniform(0.6, 1.4);
    if (std::fabs(next - v) < 3 * step) next = v + step * rng.Pick(-3, 3);
    return Text(Clamp(e, next), e.decimals);
}

// The least or the greatest number the box of `e` takes.
std::string EndValue(const StepEntry& e, Rng& rng) {
    return Text(rng.Pick(0, 1) ? e.max : e.min, e.decimals);
}

// The number one step of its last place above or below the one `e` holds.
std::string NextValue(const StepEntry& e, const std::string& now, Rng& rng) {
    if (!HoldsNumber(now)) return AnyValue(e, rng);
    const double step = std::pow(10.0, -e.decimals);
    return Text(Clamp(e, NumVal(now) + (rng.Pick(0, 1) ? step : -step)), e.decimals);
}

// Gives the entry `e` of `d` the text `text` when its box takes it there.
bool TryEntry(DesignData& d, const StepEntry& e, const std::string& text) {
    std::string& field = e.field(d);
    const std::string old = field;
    field = text;
    if (JudgeStoredEntry(e, d) == EntryState::Given) return true;
    field = old;
    return false;
}

// The box-outs under the anchor heads, wider for a wider beam as an
// engineer's settings may have them, so that the beam the plate sits on
// counts in its moment (the built-in table has one box-out for all).
void BoxOutsByWidth() {
    RebarCountRule.BoxOutDia[1] = {"100", "130", "150", "180", "210", "250"};
}

// The design `d` as the chain leaves it: what it keeps of its worked values
// is of its own entries, not of the filled design's it was made from.
DesignData AsWorked(const DesignData& d) {
    BoxOutsByWidth();
    Design = d;
    SetAllRecalc(true);
    test::RunResults();
    return Design;
}

// A design of the work type with its options drawn at random and every
// entry of its chain near the filled design's (a blank one anywhere in its
// box's range), each one a number its box takes.
DesignData RandomDesign(std::int16_t type, Rng& rng) {
    PassingDesign(type);
    DesignData d = Design;
    const auto t = static_cast<std::size_t>(type);
    d.SameSection = static_cast<std::int16_t>(rng.Pick(0, 1));
    d.SlopeInputMode = static_cast<std::int16_t>(rng.Pick(0, 1));
    d.UseInfill = static_cast<std::int16_t>(rng.Pick(0, 1));
    d.UseSnow = static_cast<std::int16_t>(rng.Pick(0, 1));
    d.ShearStressMode = static_cast<std::int16_t>(rng.Pick(0, 1));
    d.ShearXMode[t] = static_cast<std::int16_t>(rng.Pick(0, 2));
    d.KusabiInputMode = static_cast<std::int16_t>(rng.Pick(0, 4));
    d.FrictionInputMode = static_cast<std::int16_t>(rng.Pick(0, 1));
    d.RestraintMode = static_cast<std::int16_t>(rng.Pick(0, 2));
    d.UsePlanFs = static_cast<std::int16_t>(rng.Pick(0, 1));
    d.Staggered = static_cast<std::int16_t>(rng.Pick(0, 1));
    d.AllGridPoints = static_cast<std::int16_t>(rng.Pick(0, 1));
    d.TateShareMode = static_cast<std::int16_t>(rng.Pick(0, 1));
    d.YokoShareMode = static_cast<std::int16_t>(rng.Pick(0, 1));
    d.ToubunpuMode = static_cast<std::int16_t>(rng.Pick(0, 3));
    d.AnchorKind = static_cast<std::int16_t>(rng.Pick(0, 2));
    d.PtDirect = static_cast<std::int16_t>(rng.Pick(0, 3) == 0);
    // Now and then an entry at an end of its range, where the branches of the
    // calculations turn.
    for (const ChainEntry& c : ChainEntries(d)) {
        const StepEntry& e = *c.entry;
        for (int tries = 0; tries < 8; ++tries)
            if (TryEntry(d, e,
                         rng.Pick(0, 3) == 0 ? EndValue(e, rng) : NearValue(e, e.Value(d), rng)))
                break;
    }
    return AsWorked(d);
}

// The filled failure design (work type 0 or 1) with no upper overhang, so
// that the first horizontal beam sits half the vertical beam's width below
// the top, and vertical spans that put the last beam the failure takes
// within a few centimetres of its foot: a wider or narrower vertical beam
// takes one beam more or less. Random designs seldom stand so near that
// edge.
DesignData EdgeDesign(std::int16_t type) {
    PassingDesign(type);
    DesignData d = Design;
    d.OverhangUpper = "0.000";
    // Wedge: (5.000 − 0.100) / 2.450 = 2; arc: (1.000 + 6.000 − 0.100) / 2.300 = 3.
    d.SpanY = type == 0 ? "2.450" : "2.300";
    return AsWorked(d);
}

// The passing design of a work type one option or one count away from it,
// for every branch along which the account lists what a calculation reads:
// each read is then turned in every run, whatever designs its seed draws.
void WedgeByAngle(DesignData& d, std::int16_t pattern) {
    d.KusabiInputMode = pattern;
    d.SlopeInputMode = 0;
}
struct Branch {
    const char* what;
    unsigned types;  // one bit per work type
    void (*change)(DesignData& d);
};
constexpr unsigned kWedge = 0b00001, kFrameOnly = 0b00111, kAnchored = 0b11000, kAll = 0b11111;
constexpr Branch kBranches[] = {
    {"as filled", kAll, [](DesignData&) {}},
    // The wedge by each pattern, on a slope entered by its angle, which the
    // wedge reads.
    {"wedge entered as L1 and α", kWedge, [](DesignData& d) { WedgeByAngle(d, 1); }},
    {"wedge entered as H and L2", kWedge, [](DesignData& d) { WedgeByAngle(d, 2); }},
    {"wedge entered as H and α", kWedge, [](DesignData& d) { WedgeByAngle(d, 3); }},
    {"wedge entered as L2 and α", kWedge, [](DesignData& d) { WedgeByAngle(d, 4); }},
    // The horizontal beams taller than the vertical one carry the crossings.
    {"horizontal beams the taller", kWedge | kAnchored,
     [](DesignData& d) { d.SectionHx = " 300"; }},
    {"slope by its angle", kAll, [](DesignData& d) { d.SlopeInputMode = 0; }},
    {"no infill", kAll, [](DesignData& d) { d.UseInfill = 0; }},
    {"snow", kAll, [](DesignData& d) { d.UseSnow = 1; }},
    {"two result sets", kAll, [](DesignData& d) { d.SameSection = 0; }},
    {"shear positions entered", kAll,
     [](DesignData& d) {
         const auto t = static_cast<std::size_t>(d.WorkType);
         d.ShearXMode[t] = 0;
         d.ShearXInput[t] = "0.100";
     }},
    {"shear positions at b/2 + h/2", kAll,
     [](DesignData& d) { d.ShearXMode[static_cast<std::size_t>(d.WorkType)] = 2; }},
    // One row of horizontal beams: the upper overhang is the strip, and the
    // anchors on the grid stand in one row.
    {"no vertical span", kAll,
     [](DesignData& d) {
         d.SpanCountY = " 0";
         d.SpanY.clear();
     }},
    // A strip of no height carries no snow.
    {"snow on a strip of no height", kFrameOnly,
     [](DesignData& d) {
         d.UseSnow = 1;
         d.SpanCountY = " 0";
         d.SpanY.clear();
         d.OverhangUpper = " 0.000";
     }},
    {"one span across", kFrameOnly, [](DesignData& d) { d.SpanCountX = " 1"; }},
    {"friction as tan φ", kAnchored,
     [](DesignData& d) {
         d.FrictionInputMode = 1;
         d.TanPhi = "0.57735";
     }},
    {"restraint by tightening", kAnchored, [](DesignData& d) { d.RestraintMode = 0; }},
    {"restraint both ways, over PFs", kAnchored,
     [](DesignData& d) {
         d.RestraintMode = 2;
         d.UsePlanFs = 1;
     }},
    // Two anchors each way span the frame (L_y 9.000, L_x 6.800): a single
    // span between them, the overhangs beyond.
    {"two anchors each way", kAnchored,
     [](DesignData& d) {
         d.AllGridPoints = 0;
         d.AnchorCountY = " 2";
         d.PitchY = " 8.000";
         d.AnchorCountX = " 2";
         d.PitchX = " 6.000";
     }},
    {"one anchor down the slope", kAnchored,
     [](DesignData& d) {
         d.AllGridPoints = 0;
         d.AnchorCountY = " 1";
         d.PitchY.clear();
         d.AnchorOverhangUpper = d.AnchorOverhangLower = " 4.500";
     }},
    // Anchors every second span both ways, staggered to half the pitch.
    {"staggered", kAnchored,
     [](DesignData& d) {
         d.AllGridPoints = 0;
         d.Staggered = 1;
         d.SpanCountX = " 4";
         d.AnchorCountY = " 3";
         d.PitchY = " 4.000";
         d.AnchorCountX = " 3";
         d.PitchX = " 4.000";
     }},
    {"shared by the pitches", kAnchored,
     [](DesignData& d) {
         d.TateShareMode = 1;
         d.YokoShareMode = 1;
     }},
    {"sharing pattern 1", kAnchored, [](DesignData& d) { d.ToubunpuMode = 1; }},
    {"sharing pattern 2", kAnchored, [](DesignData& d) { d.ToubunpuMode = 2; }},
    {"sharing pattern 3", kAnchored, [](DesignData& d) { d.ToubunpuMode = 3; }},
    {"tendon of the first kind", 0b10000, [](DesignData& d) { d.AnchorKind = 0; }},
    {"tendon of the third kind", 0b10000, [](DesignData& d) { d.AnchorKind = 2; }},
    {"Pt entered", kAnchored,
     [](DesignData& d) {
         d.PtDirect = 1;
         d.PtInput = "  76.0";
     }},
};

DesignData BranchDesign(std::int16_t type, const Branch& branch) {
    PassingDesign(type);
    DesignData d = Design;
    branch.change(d);
    return AsWorked(d);
}

// Whether the chain worked out the design forces of every set of the
// worked design `w`.
bool ForcesWorkedOut(const DesignData& w) {
    const auto t = static_cast<std::size_t>(w.WorkType);
    return HoldsNumber(w.YokoMmax[t]) && HoldsNumber(w.YokoSmax[t]) &&
           (w.WorkType == 2 || (HoldsNumber(w.TateMmax[t]) && HoldsNumber(w.TateSmax[t])));
}

// The options of a design as one line, for the message of a failure.
std::string OptionsOf(const DesignData& d) {
    const auto t = static_cast<std::size_t>(d.WorkType);
    const std::pair<const char*, int> options[] = {{"SameSection", d.SameSection},
                                                   {"SlopeInputMode", d.SlopeInputMode},
                                                   {"UseInfill", d.UseInfill},
                                                   {"UseSnow", d.UseSnow},
                                                   {"ShearStressMode", d.ShearStressMode},
                                                   {"ShearXMode", d.ShearXMode[t]},
                                                   {"KusabiInputMode", d.KusabiInputMode},
                                                   {"FrictionInputMode", d.FrictionInputMode},
                                                   {"RestraintMode", d.RestraintMode},
                                                   {"UsePlanFs", d.UsePlanFs},
                                                   {"Staggered", d.Staggered},
                                                   {"AllGridPoints", d.AllGridPoints},
                                                   {"TateShareMode", d.TateShareMode},
                                                   {"YokoShareMode", d.YokoShareMode},
                                                   {"ToubunpuMode", d.ToubunpuMode},
                                                   {"AnchorKind", d.AnchorKind},
                                                   {"PtDirect", d.PtDirect}};
    std::string line;
    for (const auto& [name, value] : options)
        line += std::string(name) + " " + std::to_string(value) + ", ";
    return line;
}

// ---- The properties ----

// A check row that stands for a check the design could not make at all
// (DesignCheck::unmade) is the line's only while every entry is given: with
// one missing or out of range, the line names the entry in its place.
bool WaitsForEntries(const std::string& title, const Worked& was, const Worked& now) {
    if (was.entriesGiven && now.entriesGiven) return false;
    for (const DesignCheck& c : DesignCheckTable())
        if (c.unmade && title == c.title) return true;
    return false;
}

// What the run found of each read of the account: (calculation, read, value
// written; 0 for a check or a value of a result set) → whether some two
// numbers of it gave two values.
using ReadKey = std::tuple<const void*, Offset, Offset>;
struct ReadsSeen {
    std::map<ReadKey, bool> changed;
    std::map<ReadKey, std::string> where;  // the calculation's name, for the message
};

std::string EntryName(const ChainEntry& c) {
    return std::string(c.step) + " " + c.entry->box + " (" + c.entry->name + ")";
}

// The first worked value that changed with the entry at `entry` against
// the account, as one message naming the calculation, the value and the read
// it leaves out; empty when every change is accounted for. A read left out
// shows first where its own calculation's value changed while nothing that
// calculation reads did: every value worked out from that one fails after
// it only for that, so the rows are taken in the chain's order and that
// value is named before any other.
std::string FirstUnaccounted(const std::vector<Row>& rows, const std::vector<Row>& otherRows,
                             const std::vector<Offset>& worked, Offset entry, const Marks& resting,
                             const std::function<bool(Offset)>& differs,
                             const std::function<std::string(Offset)>& change) {
    for (const auto* account : {&rows, &otherRows}) {
        for (const Row& row : *account) {
            const bool readChanged = std::any_of(row.reads.begin(), row.reads.end(), [&](Offset r) {
                return r == entry || differs(r);
            });
            if (readChanged) continue;
            for (Offset at : row.writes) {
                if (at == entry || !differs(at)) continue;
                // What changed that the calculation might read: the entry,
                // and the values worked out before this one that changed.
                std::string others;
                for (const Row& before : *account) {
                    if (&before == &row) break;
                    for (Offset w : before.writes)
                        if (w != entry && differs(w)) others += ", " + NameOf(w);
                }
                return std::string(row.calc->calc) + " leaves out its read of " +
                       (others.empty() ? NameOf(entry)
                                       : "one of " + NameOf(entry) + " (the entry)" + others) +
                       ": " + NameOf(at) + " " + change(at) +
                       ", and none of the reads the account lists for it changed";
            }
        }
    }
    for (Offset at : worked) {
        if (at == entry || !differs(at) || resting[at]) continue;
        for (const auto* account : {&rows, &otherRows})
            for (const Row& row : *account)
                if (Holds(row.writes, at))
                    return std::string(row.calc->calc) + " writes " + NameOf(at) + ", which " +
                           change(at) + ", but nothing it reads rests on " + NameOf(entry);
        return NameOf(at) + " " + change(at) + ", but no calculation of the account writes it";
    }
    return {};
}

// One entry of `base` set to `text`: whatever changes against `was` (the
// base worked out) rests on it by the account of either design. Then each
// read of the account that is this entry is marked changed where the values
// of its calculation changed. A worked value the account leaves unexplained
// gives one message, which names the read left out, and the comparison stops
// there: false.
bool CompareChanged(const DesignData& base, const Worked& was, const std::vector<Row>& rows,
                    const ChainEntry& c, const std::string& text, ReadsSeen& seen) {
    const Offset entry = OffsetOf(base, &c.entry->Value(base));
    const Worked now = WorkOut(base, c.entry, text);
    const DesignData& other = now.design;
    const std::vector<Row> otherRows = AccountOf(other);
    Marks resting(sizeof(DesignData));
    RestingOn(rows, entry, resting);
    RestingOn(otherRows, entry, resting);
    SCOPED_TRACE(EntryName(c) + " from '" + c.entry->Value(base) + "' to '" + text + "'");

    const std::vector<Offset> worked = WorkedOf(rows, otherRows);
    const auto differs = [&](Offset at) { return At(was.design, at) != At(now.design, at); };
    const auto change = [&](Offset at) {
        return "changed from '" + At(was.design, at) + "' to '" + At(now.design, at) + "' when " +
               EntryName(c) + " went from '" + c.entry->Value(base) + "' to '" + text + "'";
    };
    // Whatever changed rests on the entry, and by its own calculation:
    // something that calculation reads is the entry or changed too, so that
    // no read is left to a longer way round through other values.
    if (const std::string unaccounted =
            FirstUnaccounted(rows, otherRows, worked, entry, resting, differs, change);
        !unaccounted.empty()) {
        ADD_FAILURE() << unaccounted;
        return false;
    }
    for (int set = 0; set < 2; ++set) {
        for (SetValue value : kSetValues) {
            if (was.sets[set].at(value) == now.sets[set].at(value)) continue;
            std::vector<Offset> reads = SetReads(base, set, value);
            for (Offset at : SetReads(other, set, value)) reads.push_back(at);
            EXPECT_TRUE(Meets(reads, resting))
                << "the " << SetValueName(value) << " of set " << set << " changed";
        }
    }
    for (const auto& [title, verdict] : was.checks) {
        if (now.checks.at(title) == verdict || WaitsForEntries(title, was, now)) continue;
        std::vector<Offset> compares = CheckCompares(base, title);
        for (Offset at : CheckCompares(other, title)) compares.push_back(at);
        EXPECT_TRUE(Meets(compares, resting))
            << title << " went from '" << verdict << "' to '" << now.checks.at(title) << "'";
    }

    // The reads of the base's account that are this entry, each value they
    // are listed for.
    //
    // An entry the chain works out itself here (the anchor layout under the
    // grid rule) is a worked value: it may never change.
    for (const Row& row : rows)
        if (Holds(row.writes, entry)) return true;
    for (const Row& row : rows) {
        if (!Holds(row.reads, entry) || Holds(row.guards, entry)) continue;
        for (Offset value : row.writes) {
            const ReadKey key{row.calc, entry, value};
            seen.where[key] = std::string(row.calc->calc) + " writing " + NameOf(value);
            seen.changed[key] = seen.changed[key] || differs(value);
        }
    }
    // An entry a check compares with must turn its verdict for some two
    // numbers of it; a stress check compares with the rows of its set.
    for (const CheckedFrom& check : ChainChecks(base)) {
        if (!Holds(CheckCompares(base, check.title), entry)) continue;
        const std::string title = check.title;
        const int set = title == kSectionStressTate ? 0 : 1;
        const bool stress = title == kSectionStressTate || title == kSectionStressYoko ||
                            title == kSectionStressShared;
        const ReadKey key{check.title, entry, 0};
        seen.where[key] = "the check " + title;
        seen.changed[key] =
            seen.changed[key] ||
            (stress ? was.sets[set].at(SetValue::Rows) != now.sets[set].at(SetValue::Rows)
                    : was.checks.at(title) != now.checks.at(title));
    }
    // The vertical frame's set is checked only where its section is its own.
    for (int set = base.WorkType == 2 || base.SameSection != 0 ? 1 : 0; set < 2; ++set) {
        for (SetValue value : kSetValues) {
            if (!Holds(SetReads(base, set, value), entry)) continue;
            static const char resultSets[2][4] = {};
            const ReadKey key{&resultSets[set][static_cast<std::size_t>(value)], entry, 0};
            seen.where[key] =
                std::string("the ") + SetValueName(value) + " of set " + std::to_string(set);
            seen.changed[key] =
                seen.changed[key] || was.sets[set].at(value) != now.sets[set].at(value);
        }
    }
    return true;
}

// The entry of `base` emptied: every value that does not rest on it by the
// account stays as it is with the entry given.
bool CompareEmptied(const DesignData& base, const Worked& was, const std::vector<Row>& rows,
                    const ChainEntry& c, bool printed) {
    const Offset entry = OffsetOf(base, &c.entry->Value(base));
    const Worked now = WorkOut(base, c.entry, "", printed);
    const std::vector<Row> otherRows = AccountOf(now.design);
    Marks resting(sizeof(DesignData));
    RestingOn(rows, entry, resting);
    RestingOn(otherRows, entry, resting);
    SCOPED_TRACE(EntryName(c) + " emptied from '" + c.entry->Value(base) + "'");

    // The first value that stands otherwise leads, by the calculation that
    // writes it, in the chain's order; the comparison stops there.
    const auto stands = [&](Offset at) {
        return resting[at] || At(now.design, at) == At(was.design, at);
    };
    for (const auto* account : {&rows, &otherRows})
        for (const Row& row : *account)
            for (Offset at : row.writes)
                if (!stands(at)) {
                    ADD_FAILURE() << row.calc->calc << " leaves out a read resting on "
                                  << NameOf(entry) << ": " << NameOf(at) << " went from '"
                                  << At(was.design, at) << "' to '" << At(now.design, at)
                                  << "' with " << EntryName(c)
                                  << " emptied, and nothing the account lists for it rests on it";
                    return false;
                }
    for (Offset at : WorkedOf(rows, otherRows)) {
        if (stands(at)) continue;
        ADD_FAILURE() << NameOf(at) << " went from '" << At(was.design, at) << "' to '"
                      << At(now.design, at) << "' with " << EntryName(c)
                      << " emptied, but no calculation of the account writes it";
        return false;
    }
    for (int set = 0; set < 2; ++set) {
        for (SetValue value : kSetValues) {
            if (Meets(SetReads(base, set, value), resting)) continue;
            EXPECT_EQ(now.sets[set].at(value), was.sets[set].at(value))
                << "the " << SetValueName(value) << " of set " << set;
        }
    }
    // Page 1 prints each value of a set as it stands, or 算出不可 where it
    // rests on the entry.
    for (int set = 0; set < 2; ++set) {
        for (const auto& [value, texts] : was.pageOne[set]) {
            if (Meets(SetReads(base, set, value), resting)) continue;
            EXPECT_EQ(now.pageOne[set].at(value), texts)
                << "page 1 prints the " << SetValueName(value) << " of set " << set;
        }
    }
    for (const auto& [title, verdict] : was.checks) {
        if (Meets(CheckCompares(base, title), resting) || WaitsForEntries(title, was, now))
            continue;
        EXPECT_EQ(now.checks.at(title), verdict) << title;
    }
    return true;
}

// The checks beside the results grid, each made on a step of its own: the
// checks a design makes are those whose steps its chain walks through (the
// chain of the work type, short of the steps a Pt entered skips), whatever
// the account says.
std::set<std::string> ChecksOfTheSteps(const DesignData& d) {
    static const std::map<std::string, const char*> kStepOfCheck = {
        {"NHanchor", kSectionAnchorBar},    {"NArock1", kSectionRockSteel},
        {"NBrock2", kSectionRockLength},    {"NAgrand1", kSectionTendon},
        {"NBgrand2", kSectionAnchorLength}, {"NMsiatu", kSectionBearing},
        {"NMprate", kSectionPlate}};
    std::set<std::string> titles;
    for (const std::string& step : StepChain(d.WorkType, d.PtDirect))
        if (const auto found = kStepOfCheck.find(step); found != kStepOfCheck.end())
            titles.insert(found->second);
    return titles;
}
std::set<std::string> ChecksBesideTheGrid(const DesignData& d) {
    std::set<std::string> titles;
    for (const CheckedFrom& c : ChainChecks(d)) titles.insert(c.title);
    for (const char* stress : {kSectionStressTate, kSectionStressYoko, kSectionStressShared})
        titles.erase(stress);
    return titles;
}

unsigned SeedOfRun() {
    const char* given = std::getenv("TALVO_ACCOUNT_SEED");
    return given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : 20261213u;
}

// Whether the row of the account that writes `value` in the worked design
// `d` lists `read` among its reads.
bool Lists(const DesignData& d, const std::string& value, const std::string& read) {
    for (const WorkedFrom* calc : ChainCalculations(d)) {
        FieldList writes;
        calc->writes(d, writes);
        if (std::find(writes.begin(), writes.end(), &value) == writes.end()) continue;
        FieldList reads;
        calc->reads(d, reads);
        return std::find(reads.begin(), reads.end(), &read) != reads.end();
    }
    return false;
}

// On the edges of the conditions the calculations branch on, the row of a
// value lists a read exactly where two numbers of it give the calculation
// two values: the account takes the branch the calculation takes. The
// calculation is run by itself on the design the chain worked out, so that
// an edge the chain stops short of (an entry not given or refused) is
// reached all the same. Among the cases stand those where the account's
// conditions once differed from the calculation's: a strip whose length is
// not given (it carries no snow), a vertical beam a fraction of a
// millimetre lower than the horizontal ones (heights compared in whole
// millimetres), a count of anchors halfway between one and two (no single
// span between them).
void AnchorsDown(DesignData& d, const char* count) {
    d.AllGridPoints = 0;
    d.AnchorCountY = count;
    d.PitchY = " 8.000";
    d.AnchorOverhangLower = " 0.500";
}
TEST(Account, ListsAReadOnTheBranchTheCalculationTakes) {
    using Field = std::string& (*)(DesignData&);
    struct Case {
        const char* what;
        std::int16_t type;
        void (*change)(DesignData&);
        void (*calc)();
        Field value;
        Field read;
        const char* one;
        const char* other;
    };
    const Field yokoWs = [](DesignData& d) -> std::string& { return d.YokoWs; };
    const Field snowGamma = [](DesignData& d) -> std::string& { return d.SnowGamma; };
    const Field wedgeFrameY = [](DesignData& d) -> std::string& { return d.HoukaiWcy; };
    const Field stripFrameY = [](DesignData& d) -> std::string& { return d.SekkeiWcy; };
    const Field bx = [](DesignData& d) -> std::string& { return d.SectionBx; };
    const Field spanMoment = [](DesignData& d) -> std::string& { return d.Mmax[0][0]; };
    const Field upper = [](DesignData& d) -> std::string& { return d.AnchorOverhangUpper; };
    const auto snow = [](DesignData& d) { d.UseSnow = 1; };
    const auto fractionLower = [](DesignData& d) {
        d.SectionHy = "299.6";
        d.SectionHx = "300";
    };
    const auto wholeLower = [](DesignData& d) {
        d.SectionHy = "299";
        d.SectionHx = "300";
    };
    const Case cases[] = {
        {"snow on a strip", 0, snow, CalcYokoMmax, yokoWs, snowGamma, "10.0", "20.0"},
        {"snow on a strip whose span is not given", 0,
         [](DesignData& d) {
             d.UseSnow = 1;
             d.SpanY.clear();
         },
         CalcYokoMmax, yokoWs, snowGamma, "10.0", "20.0"},
        {"a wedge's vertical beam lower by a whole mm", 0, wholeLower, CalcHoukaiKusabi,
         wedgeFrameY, bx, "200", "300"},
        {"a wedge's vertical beam lower by a fraction of a mm", 0, fractionLower, CalcHoukaiKusabi,
         wedgeFrameY, bx, "200", "300"},
        {"a strip's vertical beam lower by a whole mm", 3, wholeLower, RecalcRock, stripFrameY, bx,
         "200", "300"},
        {"a strip's vertical beam lower by a fraction of a mm", 3, fractionLower, RecalcRock,
         stripFrameY, bx, "200", "300"},
        {"two anchors down the slope", 3, [](DesignData& d) { AnchorsDown(d, " 2"); }, RecalcRock,
         spanMoment, upper, " 0.500", " 1.000"},
        {"one and a half anchors down the slope", 3, [](DesignData& d) { AnchorsDown(d, "1.5"); },
         RecalcRock, spanMoment, upper, " 0.500", " 1.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PassingDesign(c.type);
        DesignData base = AsWorked(Design);
        c.change(base);
        std::string values[2];
        for (int k = 0; k < 2; ++k) {
            Design = base;
            c.read(Design) = k == 0 ? c.one : c.other;
            c.calc();
            values[k] = c.value(Design);
        }
        ASSERT_TRUE(HoldsNumber(values[0])) << "the calculation stops short of the value";
        EXPECT_EQ(Lists(Design, c.value(Design), c.read(Design)), values[0] != values[1])
            << "the value reads '" << values[0] << "' and '" << values[1] << "'";
    }
    ResetCalcState();
}

TEST(Account, StatesWhatEachValueRestsOnAndNothingMore) {
    // The run stops at its first failure; the state is reset however it ends.
    struct ResetAtEnd {
        ~ResetAtEnd() { ResetCalcState(); }
    } resetAtEnd;
    const unsigned seed = SeedOfRun();
    const int designsPerType = 12;
    ReadsSeen seen;
    constexpr int branches = static_cast<int>(std::size(kBranches));
    for (std::int16_t type = 0; type <= 4; ++type) {
        // The branches first, each built; then for the failure types the
        // edge design; then the random ones.
        for (int n = -branches - 1; n < designsPerType; ++n) {
            const Branch* branch = n < -1 ? &kBranches[n + branches + 1] : nullptr;
            if (branch && !(branch->types & (1u << type))) continue;
            if (n == -1 && type > 1) continue;
            std::seed_seq designSeed{seed, static_cast<unsigned>(type), static_cast<unsigned>(n)};
            SCOPED_TRACE("TALVO_ACCOUNT_SEED=" + std::to_string(seed) + ", work type " +
                         std::to_string(type) + ", design " +
                         (branch ? branch->what : std::to_string(n)));
            Rng rng{std::mt19937(designSeed)};
            DesignData base = branch  ? BranchDesign(type, *branch)
                              : n < 0 ? EdgeDesign(type)
                                      : RandomDesign(type, rng);
            // A design whose chain stops short shows little of the account:
            // past the first random one of a work type, one that works its
            // forces out is drawn where a few draws find one.
            for (int draw = 0; n > 0 && draw < 6 && !ForcesWorkedOut(base); ++draw)
                base = RandomDesign(type, rng);
            SCOPED_TRACE(OptionsOf(base));
            // Page 1 is filled for the first few random designs of a work
            // type.
            const bool printed = n >= -1 && n < 2;
            const Worked was = WorkOut(base, nullptr, {}, printed);
            // The account as the judgement takes it: of the design with the
            // values that follow from the entries worked out.
            const std::vector<Row> rows = AccountOf(was.design);
            // A read that only guards is a read all the same: unlisted, an
            // entry not given would leave the values standing.
            for (const Row& row : rows)
                for (Offset at : row.guards)
                    EXPECT_TRUE(Holds(row.reads, at))
                        << row.calc->calc << " guards on " << NameOf(at) << " but does not read it";
            EXPECT_EQ(ChecksBesideTheGrid(was.design), ChecksOfTheSteps(was.design));
            DesignData probe = base;
            for (const ChainEntry& c : ChainEntries(base)) {
                const StepEntry& e = *c.entry;
                const std::string now = e.Value(base);
                // A number near it, one anywhere in the box's range, both
                // ends of the range, where most verdicts turn, and the next
                // one up or down, which may move a value that rounds and
                // leave those it is worked out from as they are.
                for (int variant = 0; variant < 5; ++variant) {
                    for (int tries = 0; tries < 8; ++tries) {
                        const std::string text = variant == 0   ? NearValue(e, now, rng)
                                                 : variant == 1 ? AnyValue(e, rng)
                                                 : variant == 2 ? Text(e.min, e.decimals)
                                                 : variant == 3 ? Text(e.max, e.decimals)
                                                                : NextValue(e, now, rng);
                        if (SameValue(text, now) || !TryEntry(probe, e, text)) continue;
                        // The first failure of the run names what is wrong;
                        // what follows from it would only bury it.
                        if (!CompareChanged(base, was, rows, c, text, seen) || HasFailure()) return;
                        break;
                    }
                }
                e.field(probe) = now;
                if (!CompareEmptied(base, was, rows, c, printed) || HasFailure()) return;
            }
        }
    }
    for (const auto& [key, changed] : seen.changed)
        EXPECT_TRUE(changed) << seen.where[key] << " reads or compares " << NameOf(std::get<1>(key))
                             << " (seed " << seed << "), and no two numbers of it gave two values";
}

}  // namespace
}  // namespace talvo::test
