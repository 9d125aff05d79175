// Every step of a design shows each worked value and each verdict as the
// results window does. The design of each work type is walked step by step
// with its next button, once as given and then with one entry not given,
// above its box's range or below it, each entry in turn: a value that moves when the
// entry takes another number in its range reads 算出不可, every other value
// reads as with the entry given, no verdict place of a check not made reads
// ok, and a verdict place reads out exactly where the results window's line
// names its check after ＯＵＴ. Every number and verdict reads in the colour
// the results window shows its like in (算出不可 in red everywhere), a check
// not made reads 算出不可 on its verdict place, and a force step that can
// choose no part for the entry reads 算出不可 rather than a formula, which
// stays empty. What a value rests on is read off the same design worked
// with two numbers of the entry, never off the program's account of what it
// reads.
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "calc/workedfrom.h"
#include "platform/grid.h"
#include "report/chapters/sequencer.h"
#include "report/engine/recorder.h"
#include "report/failing_designs.h"
#include "report/printcommand.h"
#include "results/checked_designs.h"
#include "results/requiredentries.h"
#include "results/windows/NNkekka.h"
#include "steps/anchorbar.h"
#include "steps/entrytable.h"
#include "steps/windows/N0select.h"
#include "steps/windows/walk_fixture.h"
#include "support/any_answer.h"
#include "support/judged.h"

namespace talvo::test {
namespace {

// The entries of the design's chain (Design) that its judgement holds
// required, in the chain's order.
std::vector<ChainEntry> RequiredEntriesOfDesign() {
    const Judgement judged = JudgeDesign(Design);
    std::vector<ChainEntry> required;
    for (const ChainEntry& c : ChainEntries(Design))
        if (std::find(judged.required.begin(), judged.required.end(), &c.entry->Value(Design)) !=
            judged.required.end())
            required.push_back(c);
    return required;
}

const std::string kUnworked = "算出不可";

// A verdict place of a step: its label, the check whose comparison it shows,
// the labels of the values it compares on the same step and the entry it
// compares them with, if any. The value compared must be at most its limit:
// the first label against the entry, or against the second label; with
// `limitFirst` the first label is the limit of the second.
struct VerdictPlace {
    const char* step;
    const char* label;
    const char* sign;  // the relation sign before the allowable, if any
    const char* check;
    std::vector<const char*> compared;
    std::string DesignData::*allowable;
    bool limitFirst = false;
    // The entry whose absence the place names in its own words instead of
    // 算出不可, and those words.
    std::string DesignData::*named = nullptr;
    const char* absent = nullptr;
};

const std::vector<VerdictPlace>& Places() {
    static const std::vector<VerdictPlace> places = {
        {"NHanchor",
         "Label20",
         "",
         kSectionAnchorBar,
         {"Label11"},
         &DesignData::AncBarTauSa,
         false,
         &DesignData::AncBarFs,
         kNoFs},
        {"NArock1", "Label25", "", kSectionRockSteel, {"Label23"}, &DesignData::RockTauSa},
        {"NArock1", "Label26", "", kSectionRockSteel, {"Label24"}, &DesignData::RockSigmaSa},
        {"NAgrand1",
         "Label25",
         "Label17",
         kSectionTendon,
         {"lblAncTus", "lblPtTus"},
         nullptr,
         true},
        {"NAgrand1",
         "Label26",
         "Label18",
         kSectionTendon,
         {"lblAncTys", "lblPtTys"},
         nullptr,
         true},
        {"NMsiatu", "Label20", "Label22", kSectionBearing, {"Label8", "Label9"}, nullptr},
    };
    return places;
}

bool IsPlace(const std::string& step, const std::string& label) {
    for (const VerdictPlace& p : Places())
        if (step == p.step && (label == p.label || label == p.sign)) return true;
    return false;
}

// The colour a label's text is drawn in: that of its foreground role.
QColor Drawn(const QLabel* l) {
    return l->palette().color(l->foregroundRole());
}

std::string ColourName(const QColor& c) {
    return c.name().toStdString();
}

std::string Where(const std::string& step, const std::string& label) {
    return step + "/" + label;
}

std::string Trimmed(std::string s) {
    const auto blank = [](char c) { return c == ' '; };
    while (!s.empty() && blank(s.back())) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && blank(s[i])) ++i;
    return s.substr(i);
}

// A verdict as its words: "ok", "out", 算出不可 or why it is missing, with the
// leader "･･･" some steps print before it dropped, and what a mark has beside
// it after a full-width blank (why nothing was compared).
std::string VerdictWords(std::string text) {
    const std::string leader = "･･･";
    if (text.rfind(leader, 0) == 0) text = text.substr(leader.size());
    const std::string blank = "　";
    const std::size_t beside = text.find(blank);
    if (beside != std::string::npos && beside > 0) text = text.substr(0, beside);
    return Trimmed(text);
}

// A force step shows the formula of the part of a beam it chose beside the
// two part options: the labels there compare with the same part's alone.
// The part shown by the options beside the label ("@span", "@overhang" or
// "@none"); nothing for a label with no options beside it.
std::string PartShown(const QLabel* l) {
    const QRadioButton* span = nullptr;
    const QRadioButton* overhang = nullptr;
    for (const QRadioButton* b :
         l->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (b->text() == QStringLiteral("スパン部")) span = b;
        if (b->text() == QStringLiteral("張出し部")) overhang = b;
    }
    if (!span || !overhang) return "";
    return span->isChecked() ? "@span" : overhang->isChecked() ? "@overhang" : "@none";
}

// What one walk through the steps saw.
struct Walk {
    std::map<std::string, std::string> values;     // step/label → text
    std::map<std::string, std::string> verdicts;   // step/label → words
    std::vector<std::string> out;                  // the checks the line names after ＯＵＴ：
    std::set<std::string> red;                     // step/label of the values in red
    std::map<std::string, QColor> verdictColours;  // step/label → the colour drawn
    std::string line;
    QColor lineColour;                            // the results window's line
    std::map<std::string, std::string> results;   // the results window's grid/col,row → text
    std::map<std::string, QColor> resultColours;  // grid/col,row → the colour drawn
    bool thinPlate = false;                       // the plate step's thickness box is red
    // The anchorage length's box on its step ("NBrock2" or "NBgrand2"; none
    // where the chain has neither): its text, and whether it is red.
    std::string laStep;
    std::string la;
    bool laRed = false;
};

class ShownValues : public ChainWalkTest {
protected:
    // The design as it stands walked from its first step to the results
    // window by the next buttons, every flag raised as after opening it.
    Walk WalkSteps(int workType, int ptDirect) {
        SetAllRecalc(true);
        DataChanged = 0;
        host->OpenChain(workType, ptDirect);
        return WalkOpenChain();
    }

    // The chain open as it stands walked from its first step to the results
    // window by the next buttons.
    Walk WalkOpenChain() {
        Walk walk;
        host->manager->ShowStep(1);
        PumpEvents();
        int step = CurStep;
        for (;;) {
            StepForm* w = host->manager->Step(step);
            if (!w) break;
            if (auto* results = dynamic_cast<NNkekka*>(w)) {
                walk.line = results->lblOut->isVisible() ? Str(results->lblOut->text()) : "";
                walk.lineColour = Drawn(results->lblOut);
                // The cells are numbered from 1, as the grid addresses them.
                for (Grid* g : results->findChildren<Grid*>())
                    for (int row = 1; row <= g->rowCount(); ++row)
                        for (int col = 1; col <= g->columnCount(); ++col) {
                            const std::string cell = g->objectName().toStdString() + "/" +
                                                     std::to_string(col) + "," +
                                                     std::to_string(row);
                            walk.results[cell] = Str(g->TextAt(col, row));
                            walk.resultColours[cell] = FromWinColor(g->ForeColorAt(col, row));
                        }
                break;
            }
            const std::string name = w->ClassName().toStdString();
            for (QLabel* l : w->findChildren<QLabel*>()) {
                std::string label = l->objectName().toStdString();
                if (label.empty() || !l->isVisibleTo(w)) continue;
                label += PartShown(l);
                if (IsPlace(name, label)) {
                    walk.verdicts[Where(name, label)] = VerdictWords(Str(l->text()));
                    walk.verdictColours[Where(name, label)] = Drawn(l);
                } else {
                    walk.values[Where(name, label)] = Str(l->text());
                    if (Drawn(l) == kRed) walk.red.insert(Where(name, label));
                }
            }
            // The plate step marks its check by the colour of the box alone.
            if (const auto* t = w->findChild<QLineEdit*>(QStringLiteral("txtPlateThick")))
                walk.thinPlate = t->palette().color(QPalette::Text) == kRed;
            // So do the anchorage-length steps.
            const char* laBox = name == "NBrock2" ? "Text5" : name == "NBgrand2" ? "txtLa" : "";
            if (const auto* t = *laBox ? w->findChild<QLineEdit*>(laBox) : nullptr) {
                walk.laStep = name;
                walk.la = Str(t->text());
                walk.laRed = t->palette().color(QPalette::Text) == kRed;
            }
            QTest::mouseClick(w->cmdNext, Qt::LeftButton);
            PumpEvents();
            if (CurStep != step + 1) {
                ADD_FAILURE() << "the next button of " << name << " stayed";
                break;
            }
            step = CurStep;
        }
        host->manager->CloseSteps();
        PumpEvents();
        // "ＯＵＴ：" and the names after it, parted by "、", to the end.
        std::string line = walk.line;
        for (const char* mark : {"\n", "<br>"}) {
            for (std::size_t at; (at = line.find(mark)) != std::string::npos;)
                line.erase(at, std::string(mark).size());
        }
        const std::string head = "ＯＵＴ：";
        const std::size_t at = line.find(head);
        if (at != std::string::npos) {
            std::string rest = line.substr(at + head.size());
            for (std::size_t comma; (comma = rest.find("、")) != std::string::npos;) {
                walk.out.push_back(rest.substr(0, comma));
                rest = rest.substr(comma + std::string("、").size());
            }
            walk.out.push_back(rest);
        }
        return walk;
    }

    static bool Names(const Walk& w, const std::string& check) {
        for (const std::string& c : w.out)
            if (c == check) return true;
        return false;
    }

    // The line names the entry `name` among those refused (after 範囲外：,
    // up to the next part).
    static bool NamesRefused(const Walk& w, const std::string& name) {
        std::string line = w.line;
        for (const char* mark : {"\n", "<br>"}) {
            for (std::size_t at; (at = line.find(mark)) != std::string::npos;)
                line.erase(at, std::string(mark).size());
        }
        const std::string head = "範囲外：";
        std::size_t at = line.find(head);
        if (at == std::string::npos) return false;
        std::string part = line.substr(at + head.size());
        part = part.substr(0, part.find("　"));
        return ("、" + part + "、").find("、" + name + "、") != std::string::npos;
    }

    // The title of the anchorage check of the walk's anchorage-length step.
    static const char* AnchorageTitle(const Walk& w) {
        return w.laStep == "NBrock2" ? kSectionRockLength : kSectionAnchorLength;
    }

    // The anchorage length's box is red exactly where an entered La does not
    // pass the anchorage check as the line tells it: named after ＯＵＴ, or
    // not made for what it rests on (a bond length the step shows reads
    // 算出不可, or La itself is named among the entries refused); on the
    // ground anchor's step also for a La outside 3 to 10 m.
    static void ExpectAnchorageLengthAsTheLine(const Walk& w) {
        if (w.laStep.empty()) return;
        const auto shows = [&w](const char* label) {
            const auto v = w.values.find(Where(w.laStep, label));
            return v == w.values.end() ? std::string() : v->second;
        };
        const bool rock = w.laStep == "NBrock2";
        const bool bondUnworked = shows(rock ? "Label15" : "lblLa1") == kUnworked ||
                                  shows(rock ? "Label16" : "lblLa2") == kUnworked;
        const bool given = HoldsNumber(w.la);
        const bool fails =
            given && (Names(w, AnchorageTitle(w)) || bondUnworked || NamesRefused(w, "La"));
        const bool outside = !rock && given && (NumVal(w.la) < 3 || NumVal(w.la) > 10);
        EXPECT_EQ(w.laRed, fails || outside) << w.laStep << " La \"" << w.la << "\"; " << w.line;
    }

    // Whether the place's comparison holds by the texts the step shows and
    // the entry the design holds: false when a side shows no number.
    static bool HoldsAsShown(const Walk& w, const VerdictPlace& p) {
        std::vector<std::string> sides;
        for (const char* label : p.compared) {
            const auto v = w.values.find(Where(p.step, label));
            sides.push_back(v == w.values.end() ? std::string() : v->second);
        }
        if (p.allowable) sides.push_back(Design.*p.allowable);
        if (sides.size() != 2) return false;
        for (const std::string& s : sides)
            if (!HoldsNumber(s)) return false;
        const double value = NumVal(sides[p.limitFirst ? 1 : 0]);
        const double limit = NumVal(sides[p.limitFirst ? 0 : 1]);
        return value <= limit;
    }

    // Every number and verdict of a walk in the colour the results window
    // shows its like in: 算出不可 in red, as the results window's cells of a
    // value not worked out (a black one reads like a result); a design
    // force, the area it requires, in the colour of the same number under
    // the results window's grid; a number in red (a box's mark) only where
    // the results window's line names something wrong; out in the colour of
    // the results window's line that names the failed check; ok in black;
    // 算出不可 or what is missing on a verdict place in red.
    static void ExpectColoursAsTheResultsWindow(const Walk& w) {
        std::map<double, QColor> forces;  // a number under the grid → its colour
        for (const auto& [cell, text] : w.results) {
            if (text == kUnworked) {
                EXPECT_EQ(w.resultColours.at(cell), kRed) << "the results window's " << cell;
            } else if (HoldsNumber(text) &&
                       (cell.starts_with("sprResult3/1,") || cell == "sprResult2/1,1")) {
                forces[NumVal(text)] = w.resultColours.at(cell);
            }
        }
        for (const auto& [key, text] : w.values) {
            if (text == kUnworked) {
                EXPECT_EQ(w.red.count(key), 1u) << key << " reads 算出不可 in black";
            } else if (HoldsNumber(text)) {
                const auto same = forces.find(NumVal(text));
                if (same != forces.end()) {
                    EXPECT_EQ(w.red.count(key) == 1, same->second == kRed)
                        << key << " reads \"" << text << "\" in another colour than the results "
                        << "window's " << ColourName(same->second);
                }
                if (w.red.count(key) == 1) {
                    EXPECT_NE(w.line, "") << key << " reads \"" << text << "\" in red";
                }
            }
        }
        for (const VerdictPlace& p : Places()) {
            const std::string key = Where(p.step, p.label);
            const auto it = w.verdicts.find(key);
            if (it == w.verdicts.end()) continue;
            const std::string& words = it->second;
            const QColor& drawn = w.verdictColours.at(key);
            if (words == "out") {
                EXPECT_EQ(drawn, w.lineColour) << key << " reads out in " << ColourName(drawn);
            } else if (words == "ok") {
                EXPECT_EQ(drawn, kBlack) << key << " reads ok in " << ColourName(drawn);
            } else if (!words.empty()) {
                EXPECT_EQ(drawn, kRed) << key << " reads " << words << " in " << ColourName(drawn);
            }
        }
    }

    // A force step that chooses no part of its beam shows no formula of
    // nothing: each label of its part's formula is empty or reads 算出不可.
    // The "最大" marks keep their state.
    static void ExpectNoPartShowsNothing(const Walk& w) {
        for (const auto& [key, text] : w.values) {
            if (key.ends_with("@none") && key.find("/SSPanel") == std::string::npos) {
                EXPECT_TRUE(Trimmed(text).empty() || text == kUnworked)
                    << key << " shows \"" << text << "\" with no part";
            }
        }
    }

    // A force step that chose a part of its beam as given and chooses none
    // now reads 算出不可 on a label of its part, never blanks alone where the
    // pages print 算出不可 for the frame's force.
    static void ExpectNoPartReadsUnworked(const Walk& given, const Walk& now) {
        const std::string none = "@none";
        std::map<std::string, bool> unworkedShown;  // step → some label reads 算出不可
        for (const auto& [key, text] : now.values) {
            if (!key.ends_with(none)) continue;
            const std::string step = key.substr(0, key.find('/') + 1);
            const bool choseAPart =
                std::any_of(given.values.begin(), given.values.end(), [&step](const auto& shown) {
                    return shown.first.starts_with(step) &&
                           (shown.first.ends_with("@span") || shown.first.ends_with("@overhang"));
                });
            if (!choseAPart) continue;
            unworkedShown[step] = unworkedShown[step] || text == kUnworked;
        }
        for (const auto& [step, shown] : unworkedShown) {
            EXPECT_TRUE(shown) << step << " chooses no part and reads no 算出不可";
        }
    }

    // Each of the step/label places shown by the walk reads 算出不可 in red.
    static void ExpectUnworkedInRed(const Walk& w, const std::vector<const char*>& places) {
        for (const char* at : places) {
            ASSERT_EQ(w.values.count(at), 1u) << at;
            EXPECT_EQ(w.values.at(at), kUnworked) << at;
            EXPECT_EQ(w.red.count(at), 1u) << at << " is not red";
        }
    }

    // Each verdict place against the line of its own walk, with the design
    // walked still in place: out exactly where the line names its check
    // after ＯＵＴ and the place's own comparison does not hold as shown
    // (nothing to compare included), ok where it does; never out for a
    // check the line does not name; and a check named there out on some
    // place. Every number and verdict in its colour, and no force step
    // showing a formula of no part.
    static void ExpectVerdictsAsTheLine(const Walk& w) {
        std::map<std::string, bool> someOut;
        for (const VerdictPlace& p : Places()) {
            const std::string key = Where(p.step, p.label);
            const auto it = w.verdicts.find(key);
            if (it == w.verdicts.end()) continue;
            someOut[p.check] = someOut[p.check] || it->second == "out";
            if (Names(w, p.check)) {
                EXPECT_EQ(it->second, HoldsAsShown(w, p) ? "ok" : "out")
                    << key << " beside the line " << w.line;
            } else {
                EXPECT_NE(it->second, "out") << key << " reads out; " << w.line;
            }
        }
        ExpectColoursAsTheResultsWindow(w);
        ExpectNoPartShowsNothing(w);
        // The plate's thickness box is red exactly where the line names it.
        EXPECT_EQ(w.thinPlate, Names(w, kSectionPlate)) << w.line;
        ExpectAnchorageLengthAsTheLine(w);
        for (const auto& [check, out] : someOut) {
            if (Names(w, check)) {
                EXPECT_TRUE(out) << check << " is out on the line alone";
            }
        }
    }
};

// A number of the entry's decimals.
std::string NumberText(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The entry's text judged as its box would judge it, in the design as it
// stands.
EntryState Judged(const StepEntry& e, const std::string& text) {
    std::string& field = e.field(Design);
    const std::string kept = field;
    field = text;
    const EntryState state = JudgeStoredEntry(e, Design);
    field = kept;
    return state;
}

// Another number in the entry's range, well apart from the given one; none
// when the box takes none (a pair rule that holds it to one number).
std::string OtherNumber(const StepEntry& e, const std::string& given) {
    const double step = std::pow(10.0, -e.decimals);
    const double v = HoldsNumber(given) ? NumVal(given) : e.min;
    const double apart = std::max(step, std::round(std::fabs(v) * 0.2 / step) * step);
    for (double other : {v + apart, v - apart, e.max, e.min, (e.min + e.max) / 2}) {
        const std::string text = NumberText(other, e.decimals);
        if (NumVal(text) != v && Judged(e, text) == EntryState::Given) return text;
    }
    return {};
}

// The numbers the box refuses for its range, one step above its maximum and
// one below its minimum, each where the entry's form can hold it: a value
// resting on a negative overhang can go wrong where one above the range does
// not.
std::vector<std::string> OutOfRangeNumbers(const StepEntry& e) {
    const double step = std::pow(10.0, -e.decimals);
    std::vector<std::string> texts;
    for (double v : {e.max + step, e.min - step}) {
        const std::string text = NumberText(v, e.decimals);
        if (Judged(e, text) == EntryState::OutOfRange) texts.push_back(text);
    }
    return texts;
}

struct Chain {
    int workType;
    int ptDirect;
};

// The steps of each chain with an entry the passing design must be given.
// Each step's entries are taken in turn by a test of their own: a chain's
// walks for all of its entries together take too long on a busy machine.
struct EntryStep {
    Chain chain;
    const char* step;
};
const EntryStep kEntrySteps[] = {
    {{0, 0}, "N2danmen"},  {{0, 0}, "N3supan"},      {{0, 0}, "N4omosa"},   {{0, 0}, "N5koubai"},
    {{0, 0}, "N6kusabi"},  {{0, 0}, "NCtatemoment"}, {{0, 0}, "NGouryoku"}, {{0, 0}, "NHanchor"},
    {{1, 0}, "N2danmen"},  {{1, 0}, "N3supan"},      {{1, 0}, "N4omosa"},   {{1, 0}, "N5koubai"},
    {{1, 0}, "N7enko"},    {{1, 0}, "NCtatemoment"}, {{1, 0}, "NGouryoku"}, {{1, 0}, "NHanchor"},
    {{2, 0}, "N2danmen"},  {{2, 0}, "N3supan"},      {{2, 0}, "N4omosa"},   {{2, 0}, "N5koubai"},
    {{2, 0}, "NGouryoku"}, {{2, 0}, "NHanchor"},     {{3, 0}, "N2danmen"},  {{3, 0}, "N3haiti"},
    {{3, 0}, "N4omosa"},   {{3, 0}, "N5koubai"},     {{3, 0}, "N8yokusi"},  {{3, 0}, "NArock1"},
    {{3, 0}, "NBrock2"},   {{3, 0}, "NGouryoku"},    {{4, 0}, "N2danmen"},  {{4, 0}, "N3haiti"},
    {{4, 0}, "N4omosa"},   {{4, 0}, "N5koubai"},     {{4, 0}, "N8yokusi"},  {{4, 0}, "NAgrand1"},
    {{4, 0}, "NBgrand2"},  {{4, 0}, "NGouryoku"},    {{4, 0}, "NMsiatu"},   {{4, 0}, "NMprate"},
    {{4, 1}, "N2danmen"},  {{4, 1}, "N3haiti"},      {{4, 1}, "N4omosa"},   {{4, 1}, "N5koubai"},
    {{4, 1}, "NJrocktb"},  {{4, 1}, "NGouryoku"},    {{4, 1}, "NMsiatu"},   {{4, 1}, "NMprate"},
};

// The passing design of the chain, worked out as opened.
void PassingDesignOf(const Chain& chain) {
    PassingDesign(static_cast<std::int16_t>(chain.workType));
    Design.PtDirect = static_cast<std::int16_t>(chain.ptDirect);
    if (chain.ptDirect != 0) {
        Design.PtInput = "  30.0";
        test::RunResults();
    }
}

std::string ChainName(const Chain& chain) {
    return "Type" + std::to_string(chain.workType) + (chain.ptDirect ? "PtEntered" : "");
}

class EveryChain : public ShownValues, public ::testing::WithParamInterface<Chain> {};

// The passing design of every chain passes every check as given, and each
// step with an entry it must be given has its entries taken in turn below.
TEST_P(EveryChain, PassesEveryCheckAsGivenAndHasEachEntryTakenInTurn) {
    const Chain chain = GetParam();
    PassingDesignOf(chain);
    std::set<std::string> steps;
    for (const ChainEntry& c : RequiredEntriesOfDesign()) steps.insert(c.step);
    std::set<std::string> taken;
    for (const EntryStep& s : kEntrySteps)
        if (s.chain.workType == chain.workType && s.chain.ptDirect == chain.ptDirect)
            taken.insert(s.step);
    EXPECT_EQ(taken, steps);

    const Walk given = WalkSteps(chain.workType, chain.ptDirect);
    ASSERT_FALSE(given.values.empty());
    // Every check holds as given: the line is empty, and every verdict
    // place of the chain reads ok.
    EXPECT_EQ(given.line, "");
    ExpectVerdictsAsTheLine(given);
    std::size_t places = 0;
    for (const VerdictPlace& p : Places()) {
        const auto it = given.verdicts.find(Where(p.step, p.label));
        if (it == given.verdicts.end()) continue;
        ++places;
        EXPECT_EQ(it->second, "ok") << Where(p.step, p.label);
    }
    const std::size_t expected = chain.workType <= 2   ? 1u
                                 : chain.workType == 3 ? (chain.ptDirect == 0 ? 2u : 0u)
                                                       : (chain.ptDirect == 0 ? 3u : 1u);
    EXPECT_EQ(places, expected);
}

class EveryEntryInTurn : public ShownValues, public ::testing::WithParamInterface<EntryStep> {};

TEST_P(EveryEntryInTurn, EachValueAndVerdictOfEveryStepAsTheResultsWindowShowsThem) {
    const Chain chain = GetParam().chain;
    PassingDesignOf(chain);
    const DesignData base = Design;
    const Walk given = WalkSteps(chain.workType, chain.ptDirect);
    ASSERT_FALSE(given.values.empty());

    Design = base;
    std::vector<ChainEntry> entries;
    for (const ChainEntry& c : RequiredEntriesOfDesign())
        if (std::string(c.step) == GetParam().step) entries.push_back(c);
    ASSERT_FALSE(entries.empty());
    for (const ChainEntry& c : entries) {
        const StepEntry& e = *c.entry;
        Design = base;
        const std::string* field = &e.field(Design);
        const std::string givenText = *field;
        const std::string other = OtherNumber(e, givenText);

        Walk moved;
        if (!other.empty()) {
            Design = base;
            e.field(Design) = other;
            moved = WalkSteps(chain.workType, chain.ptDirect);
        }
        std::vector<std::string> refusals = {""};
        for (const std::string& refused : OutOfRangeNumbers(e)) refusals.push_back(refused);
        for (const std::string& refused : refusals) {
            SCOPED_TRACE(std::string(c.step) + " " + e.name + " \"" + refused + "\"");
            Design = base;
            e.field(Design) = refused;
            const Walk now = WalkSteps(chain.workType, chain.ptDirect);
            ExpectVerdictsAsTheLine(now);
            ExpectNoPartReadsUnworked(given, now);
            for (const auto& [key, text] : now.values) {
                const auto was = given.values.find(key);
                if (was == given.values.end()) continue;
                const auto alt = moved.values.find(key);
                const bool shown = alt != moved.values.end();
                // A caption or a note, which holds no number either way.
                if (!HoldsNumber(was->second) && !(shown && HoldsNumber(alt->second)) &&
                    !HoldsNumber(text))
                    continue;
                // The entry itself, shown as it stands.
                const bool entryShown =
                    HoldsNumber(was->second) && NumVal(was->second) == NumVal(givenText) && shown &&
                    HoldsNumber(alt->second) && NumVal(alt->second) == NumVal(other);
                if (entryShown) {
                    EXPECT_EQ(HoldsNumber(text) ? NumVal(text) : -1.0,
                              HoldsNumber(refused) ? NumVal(refused) : -1.0)
                        << key << " shows the entry as \"" << text << "\"";
                    continue;
                }
                if (shown && alt->second != was->second) {
                    EXPECT_EQ(text, kUnworked) << key << " moves with the entry (\"" << was->second
                                               << "\", \"" << alt->second << "\")";
                } else if (text != was->second) {
                    EXPECT_EQ(text, kUnworked) << key << " was \"" << was->second << "\"";
                }
            }
            for (const VerdictPlace& p : Places()) {
                const std::string key = Where(p.step, p.label);
                const auto it = now.verdicts.find(key);
                if (it == now.verdicts.end()) continue;
                const std::string& words = it->second;
                bool unmade = p.allowable && &(Design.*p.allowable) == field;
                bool asGiven = !unmade;
                // A compared value that moves with the entry, or reads
                // otherwise than as given, rests on it (or holds none): the
                // check is not made, whatever number the value shows.
                for (const char* label : p.compared) {
                    const std::string at = Where(p.step, label);
                    const auto v = now.values.find(at);
                    if (v == now.values.end()) continue;
                    const auto was = given.values.find(at);
                    const auto alt = moved.values.find(at);
                    const bool same = was != given.values.end() && v->second == was->second;
                    const bool moves = was != given.values.end() && alt != moved.values.end() &&
                                       alt->second != was->second;
                    unmade = unmade || !same || moves || Trimmed(v->second).empty();
                    asGiven = asGiven && same && !moves;
                }
                if (unmade && *p.sign) {
                    const auto sign = now.verdicts.find(Where(p.step, p.sign));
                    if (sign != now.verdicts.end()) {
                        EXPECT_EQ(sign->second, "") << key << " compares what was not made";
                    }
                }
                if (unmade) {
                    const bool absent = p.named && Trimmed(Design.*p.named).empty();
                    EXPECT_EQ(words, absent ? p.absent : kUnworked)
                        << key << " for a check not made";
                } else if (asGiven) {
                    EXPECT_EQ(words, given.verdicts.at(key)) << key;
                }
            }
        }
    }
}

// The anchored design as it stands with the restraint by holding (1) or by
// tightening (0) and the slip plane's and the anchor's angles, every entry
// given and in its box's range.
void NoDesignLoad(std::int16_t restraint, const char* theta, const char* alpha) {
    Design.RestraintMode = restraint;
    Design.SlipAngle = theta;
    Design.InstallAngle = alpha;
    ASSERT_TRUE(test::Judged().missing.empty());
    ASSERT_TRUE(test::Judged().outOfRange.empty());
}

// Designs whose check fails on one verdict place: the place reads out, the
// line names its check after ＯＵＴ, and every other place reads as the line.
// A check the design could not make with every entry given (a plate
// narrower than its box-out bears nothing, a bar of no area carries nothing)
// fails alike, and the values it could not work out read 算出不可 in red,
// never a blank.
TEST_F(ShownValues, AFailedCheckReadsOutWhereTheLineNamesIt) {
    struct Case {
        int workType, ptDirect;
        std::function<void()> breakIt;
        const char* step;
        const char* place;
        const char* check;
        std::vector<const char*> unworked = {};  // step/label
    };
    // The bearing area, the stress on it and its allowable of a plate that
    // bears nothing; the plate's required thickness with them.
    const std::vector<const char*> noBearing = {"NMsiatu/Label7", "NMsiatu/Label8",
                                                "NMsiatu/Label9", "NMprate/lblThick"};
    const std::vector<const char*> noBoltLoad = {"NIrockst/Label3", "NIrockst/Label21",
                                                 "NBrock2/Label15", "NBrock2/Label16",
                                                 "NArock1/Label23", "NArock1/Label24"};
    const std::vector<const char*> noAnchorLoad = {
        "NIrockpt/Label21",  "NBgrand2/lblLa1",     "NBgrand2/lblLa2",    "NAgrand1/lblPtTus",
        "NAgrand1/lblPtTys", "NAgrand1/lblNeedTus", "NAgrand1/lblNeedTys"};
    const Case cases[] = {
        {0, 0, [] { Design.AncBarTauSa = "   10"; }, "NHanchor", "Label20", kSectionAnchorBar},
        {3, 0, [] { Design.RockTauSa = "    5"; }, "NArock1", "Label25", kSectionRockSteel},
        {3, 0, [] { Design.RockSigmaSa = "    5"; }, "NArock1", "Label26", kSectionRockSteel},
        {4, 0,
         [] {
             Design.Tus = "    10";
             Design.Tys = "    10";
         },
         "NAgrand1", "Label25", kSectionTendon},
        {4, 1,
         [] {
             Design.PtInput = "  76.0";
             Design.PlateU = " 150";
         },
         "NMsiatu", "Label20", kSectionBearing},
        {4, 0, [] { NarrowPlateAnchor(); }, "NMsiatu", "Label20", kSectionBearing, noBearing},
        {4, 1,
         [] {
             Design.PtInput = "  30.0";
             Design.PlateU = " 149";
         },
         "NMsiatu", "Label20", kSectionBearing, noBearing},
        {0,
         0,
         [] { RebarSpecTable[static_cast<std::size_t>(Design.AncBarIndex)].Area = 0; },
         "NHanchor",
         "Label20",
         kSectionAnchorBar,
         {"NHanchor/Label11"}},
        {3,
         0,
         [] { RebarSpecTable[static_cast<std::size_t>(Design.RockBarIndex)].Area = 0; },
         "NArock1",
         "Label25",
         kSectionRockSteel,
         {"NArock1/Label23", "NArock1/Label24"}},
        // The slip plane and the anchor at a right angle to each other
        // (θ + α = 90°) hold nothing, and a slip plane along the anchor
        // (θ + α = 0°) tightens nothing: no design load, so neither the
        // bolt's shear S, its bond lengths and stresses, nor the anchor's
        // bond lengths and the loads its tendon needs.
        {3, 0, [] { NoDesignLoad(1, " 60.00", " 30.00"); }, "NArock1", "Label25", kSectionRockSteel,
         noBoltLoad},
        {3, 0, [] { NoDesignLoad(0, "-15.00", " 15.00"); }, "NArock1", "Label25", kSectionRockSteel,
         noBoltLoad},
        {4, 0, [] { NoDesignLoad(1, " 60.00", " 30.00"); }, "NAgrand1", "Label25", kSectionTendon,
         noAnchorLoad},
        {4, 0, [] { NoDesignLoad(0, "-15.00", " 15.00"); }, "NAgrand1", "Label25", kSectionTendon,
         noAnchorLoad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + "/" + c.place + " type " + std::to_string(c.workType) +
                     (c.ptDirect ? " Pt entered" : ""));
        PassingDesign(static_cast<std::int16_t>(c.workType));
        Design.PtDirect = static_cast<std::int16_t>(c.ptDirect);
        c.breakIt();
        const Walk now = WalkSteps(c.workType, c.ptDirect);
        EXPECT_EQ(now.verdicts.at(Where(c.step, c.place)), "out");
        EXPECT_TRUE(Names(now, c.check)) << now.line;
        ExpectVerdictsAsTheLine(now);
        ExpectUnworkedInRed(now, c.unworked);
    }
}

// A restraint that gives no design load (the slip plane at a right angle to
// the anchor holds nothing, one along it tightens nothing) leaves the
// anchorage check unmade with every entry given: the line names it after
// ＯＵＴ, and the anchorage length's box on its step is red, as the pages
// print it; so is a La short of its bond length.
TEST_F(ShownValues, TheAnchorageLengthIsRedWhereTheLineNamesItsCheck) {
    struct Case {
        int workType;
        std::function<void()> design;
    };
    const Case cases[] = {
        {3, [] { NoDesignLoad(0, "-15.00", " 15.00"); }},
        {3, [] { NoDesignLoad(1, " 60.00", " 30.00"); }},
        {4, [] { NoDesignLoad(1, " 60.00", " 30.00"); }},
        {4, [] { NoDesignLoad(0, "-15.00", " 15.00"); }},
        {3, [] { Design.RockLa = "    0.5"; }},
        {4, [] { Design.AnchorLa = "    0.5"; }},
    };
    for (const Case& c : cases) {
        PassingDesign(static_cast<std::int16_t>(c.workType));
        c.design();
        SCOPED_TRACE("type " + std::to_string(c.workType) + ", restraint " +
                     std::to_string(Design.RestraintMode) + ", θ " + Design.SlipAngle + ", α " +
                     Design.InstallAngle);
        const Walk now = WalkSteps(c.workType, 0);
        ASSERT_EQ(now.laStep, c.workType == 3 ? "NBrock2" : "NBgrand2");
        EXPECT_TRUE(Names(now, AnchorageTitle(now))) << now.line;
        EXPECT_TRUE(now.laRed) << now.la;
        ExpectVerdictsAsTheLine(now);
    }
}

// Designs with every entry given whose failure or loads the chain cannot work
// out: the values a step shows of them read 算出不可 in red, as the pages
// print them, never a blank that would read as a value that does not apply.
TEST_F(ShownValues, AValueNotWorkedOutWithEveryEntryGivenReadsUnworked) {
    struct Case {
        const char* what;
        int workType;
        std::function<void()> design;
        std::vector<const char*> unworked;  // step/label
    };
    const std::vector<const char*> noFrameForces = {"NCtatemoment/lblMmax", "NDtatesendan/Label5"};
    // The horizontal beam's forces, with no part of it chosen.
    const std::vector<const char*> noAnchoredForces = {"NKrockmoment/Label4@none",
                                                       "NLrocksendan/Label7@none"};
    const Case cases[] = {
        {"the wedge longer than its frame", 0, test::WedgeLongerThanFrame, noFrameForces},
        {"the arc longer than its frame", 1, test::ArcLongerThanFrame, noFrameForces},
        {"the arc deeper than half its chord", 1, test::ArcDeeperThanHalfItsChord, noFrameForces},
        {"the wedge steeper than the slope", 0, test::WedgeSteeperThanSlope, {"N6kusabi/Label2"}},
        {"the rock bolts crowded", 3, [] { test::CrowdedAnchorGrid(3); }, noAnchoredForces},
        {"the ground anchors crowded", 4, [] { test::CrowdedAnchorGrid(4); }, noAnchoredForces},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.design();
        const Walk now = WalkSteps(c.workType, 0);
        ExpectVerdictsAsTheLine(now);
        ExpectUnworkedInRed(now, c.unworked);
    }
}

// The texts of each page of the short (0) or the full (1) report of the
// design as it stands, with the first row of each set chosen for printing
// and every question before printing answered Yes.
std::vector<std::vector<std::string>> ReportTexts(int insFlg) {
    Design.KekkaPrintRow = {1, 1};
    AnyAnswer yes(true);
    EXPECT_TRUE(PreparePrint());
    report::RecordingOutput out;
    report::MakeChapterReport(Design.WorkType)->DrawReport(out, static_cast<std::int16_t>(insFlg));
    std::vector<std::vector<std::string>> pages;
    for (const report::RecordedPage& page : out.Document().pages) {
        pages.emplace_back();
        for (const report::DrawOp& op : page.ops)
            if (const auto* t = std::get_if<report::TextOp>(&op); t && !t->text.empty())
                pages.back().push_back(t->text);
    }
    return pages;
}

struct Switch {
    int from, to;
};

std::vector<Switch> EverySwitch() {
    std::vector<Switch> switches;
    for (int from = 0; from <= 4; ++from)
        for (int to = 0; to <= 4; ++to)
            if (to != from) switches.push_back({from, to});
    return switches;
}

class SwitchedWorkType : public ShownValues, public ::testing::WithParamInterface<Switch> {};

// A design worked out step by step under one work type, then switched to each
// other one on the selection step (its option clicked, then 検討開始), shows on
// every step of the new chain, in the results window and on every page of
// both reports what the same design shows opened as a design of the new type,
// whose loads and forces were never worked out for another frame: no value or
// verdict of the frame before, whose parts the new frame may lack (the
// vertical overhang of the anchored frames is no part of the wedge's or the
// arc's, the greening work has no vertical frame), nor a load of the chain
// before (the rock bolt's and the ground anchor's, the wedge's and the arc's,
// worked out from the same entries, differ). Every ordered pair of the five
// work types is switched.
TEST_P(SwitchedWorkType, ADesignSwitchedToAnotherWorkTypeShowsNothingOfTheFrameBefore) {
    const Switch c = GetParam();
    // The design of the new type as opened, holding the entries of the
    // type before too, so that the chain before works out its forces.
    PassingDesign(static_cast<std::int16_t>(c.from));
    DesignData before = Design;
    PassingDesign(static_cast<std::int16_t>(c.to));
    for (const ChainEntry& e : ChainEntries(before))
        e.entry->field(Design) = e.entry->field(before);
    SetAllRecalc(true);
    test::RunResults();
    const DesignData opened = Design;
    const Walk fresh = WalkSteps(c.to, 0);
    ASSERT_FALSE(fresh.values.empty());
    ASSERT_FALSE(fresh.results.empty());
    const auto freshShort = ReportTexts(0);
    const auto freshFull = ReportTexts(1);
    ASSERT_FALSE(freshFull.empty());

    Design = opened;
    Design.WorkType = static_cast<std::int16_t>(c.from);
    const Walk worked = WalkSteps(c.from, 0);
    ASSERT_FALSE(worked.values.empty());
    // The selection step, as the start screen shows it.
    auto* select = new N0select;
    QMdiSubWindow* sub = host->area->addSubWindow(select);
    select->Load();
    sub->show();
    host->area->setActiveSubWindow(sub);
    PumpEvents();
    Tick(select->Option3D1[static_cast<std::size_t>(c.to)]);
    QTest::mouseClick(select->cmdStart, Qt::LeftButton);
    PumpEvents();
    delete sub;
    ASSERT_EQ(Design.WorkType, c.to);
    ASSERT_NE(host->manager->Step(1), nullptr);
    const Walk switched = WalkOpenChain();

    EXPECT_EQ(switched.line, fresh.line);
    EXPECT_EQ(switched.results, fresh.results);
    for (const auto& [key, text] : fresh.values) {
        const auto it = switched.values.find(key);
        EXPECT_EQ(it == switched.values.end() ? "(not shown)" : it->second, text) << key;
    }
    for (const auto& [key, text] : switched.values) {
        EXPECT_EQ(fresh.values.count(key), 1u) << key << " shows \"" << text << "\"";
    }
    EXPECT_EQ(switched.verdicts, fresh.verdicts);
    EXPECT_EQ(switched.red, fresh.red);
    ExpectVerdictsAsTheLine(switched);
    EXPECT_EQ(ReportTexts(0), freshShort) << "the short report";
    EXPECT_EQ(ReportTexts(1), freshFull) << "the full report";
}

INSTANTIATE_TEST_SUITE_P(EveryPair, SwitchedWorkType, ::testing::ValuesIn(EverySwitch()),
                         [](const ::testing::TestParamInfo<Switch>& info) {
                             return "From" + std::to_string(info.param.from) + "To" +
                                    std::to_string(info.param.to);
                         });

// Designs opened with an entry their box refuses or without it, each step
// reached in its chain: the values and verdicts that rest on the entry read
// 算出不可, never a number worked out of it, a blank or an ok.
TEST_F(ShownValues, StepsOfDesignsWithAnEntryRefusedOrNotGiven) {
    struct Case {
        const char* what;
        int workType;
        std::function<void()> change;
        const char* step;
        std::vector<std::pair<const char*, const char*>> shown;  // label, text
    };
    const auto steps = [](int workType, const std::function<void()>& change) {
        PassingDesign(static_cast<std::int16_t>(workType));
        change();
    };
    const char* const unworked = "算出不可";
    const std::string notMade = "･･･" + std::string(unworked);
    const Case cases[] = {
        // σba would be 50.00 of σck 100, passing σb 0.66.
        {"σck 100",
         4,
         [] { Design.SigmaCk = "100"; },
         "NMsiatu",
         {{"Label9", unworked}, {"Label22", ""}, {"Label20", notMade.c_str()}}},
        {"σck not given",
         4,
         [] { Design.SigmaCk = ""; },
         "NMsiatu",
         {{"Label9", unworked}, {"Label20", notMade.c_str()}}},
        // Ap would be 982329 and σba 6.30 of u 1000.
        {"u 1000",
         4,
         [] { Design.PlateU = "1000"; },
         "NMsiatu",
         {{"Label7", unworked}, {"Label9", unworked}, {"Label20", notMade.c_str()}}},
        {"u not given",
         4,
         [] { Design.PlateU = ""; },
         "NMsiatu",
         {{"Label7", unworked}, {"Label9", unworked}, {"Label20", notMade.c_str()}}},
        // のり高 10.000 and n 0.00 of θ0 90.00.
        {"θ0 90.00",
         4,
         [] {
             Design.SlopeInputMode = 0;
             Design.SlopeAngle = "90.00";
         },
         "N5koubai",
         {{"Label3", unworked}, {"Label9", unworked}}},
        // La + Lf would be 107.0 and 103.5.
        {"La 100.0", 4, [] { Design.AnchorLa = "100.0"; }, "NBgrand2", {{"lblLanc", unworked}}},
        {"La not given", 4, [] { Design.AnchorLa = ""; }, "NBgrand2", {{"lblLanc", unworked}}},
        {"Lf not given", 4, [] { Design.AnchorLf = ""; }, "NBgrand2", {{"lblLanc", unworked}}},
        {"the bolt's Lf 100.0",
         3,
         [] { Design.RockLf = "100.0"; },
         "NBrock2",
         {{"Label17", unworked}}},
        {"the bolt's La not given",
         3,
         [] { Design.RockLa = ""; },
         "NBrock2",
         {{"Label17", unworked}}},
        {"Fs 10.0",
         0,
         [] { Design.AncBarFs = " 10.0"; },
         "NHanchor",
         {{"Label11", unworked}, {"Label20", unworked}}},
        // ΔPr reads no Pr: it stays.
        {"the bolt's load without Pr",
         3,
         [] { Design.Pr = ""; },
         "NIrockst",
         {{"Label16", "     2.2"}, {"Label3", unworked}, {"Label21", unworked}}},
        {"the anchor's load without Pr",
         4,
         [] { Design.Pr = ""; },
         "NIrockpt",
         {{"Label16", "     2.2"}, {"Label21", unworked}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        steps(c.workType, c.change);
        SetAllRecalc(true);
        DataChanged = 0;
        host->OpenChain(c.workType);
        StepForm* w = nullptr;
        for (int i = 1; host->manager->Step(i); ++i)
            if (host->manager->Step(i)->ClassName() == QString::fromLatin1(c.step)) {
                host->manager->ShowStep(i);
                PumpEvents();
                w = host->manager->Step(i);
            }
        ASSERT_NE(w, nullptr);
        for (const auto& [label, text] : c.shown) {
            auto* l = w->findChild<QLabel*>(QString::fromLatin1(label));
            ASSERT_NE(l, nullptr) << label;
            EXPECT_EQ(Str(l->text()), text) << label;
            if (std::string(text).find(unworked) != std::string::npos) {
                EXPECT_EQ(l->palette().color(QPalette::WindowText), kRed) << label;
            }
        }
        host->manager->CloseSteps();
        PumpEvents();
    }
}

// A box shows its stored number in its entry's own form, whatever road last
// wrote it: each step of a filled design, reached by its next buttons, then
// 計算結果 and back by the back buttons, shows every box as before.
TEST_F(ShownValues, EveryBoxReadsTheSameAfterAVisitToTheResults) {
    for (const int workType : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE("type " + std::to_string(workType));
        PassingDesign(static_cast<std::int16_t>(workType));
        // Every entry in a bare form, as a file may hold it: its own form is
        // the box's.
        for (const ChainEntry& c : RequiredEntriesOfDesign()) {
            std::string& text = c.entry->field(Design);
            while (!text.empty() && text.front() == ' ') text.erase(0, 1);
        }
        SetAllRecalc(true);
        DataChanged = 0;
        host->OpenChain(workType);
        host->manager->ShowStep(1);
        PumpEvents();
        for (int step = CurStep;; ++step) {
            StepForm* w = host->manager->Step(step);
            if (!w || dynamic_cast<NNkekka*>(w)) break;
            ASSERT_EQ(CurStep, step);
            const std::string name = w->ClassName().toStdString();
            const auto boxes = [w] {
                std::map<std::string, std::string> texts;
                for (QLineEdit* t : w->findChildren<QLineEdit*>())
                    if (t->isVisibleTo(w) && !t->objectName().isEmpty())
                        texts[t->objectName().toStdString()] = Str(t->text());
                return texts;
            };
            const std::map<std::string, std::string> before = boxes();
            QTest::mouseClick(w->cmdResult, Qt::LeftButton);
            PumpEvents();
            ASSERT_NE(dynamic_cast<NNkekka*>(host->manager->Step(CurStep)), nullptr) << name;
            while (CurStep > step) {
                const int at = CurStep;
                QTest::mouseClick(host->manager->Step(at)->cmdBack, Qt::LeftButton);
                PumpEvents();
                ASSERT_LT(CurStep, at) << "the back button of step " << at << " stayed";
            }
            ASSERT_EQ(CurStep, step);
            EXPECT_EQ(boxes(), before) << name;
            QTest::mouseClick(w->cmdNext, Qt::LeftButton);
            PumpEvents();
            ASSERT_EQ(CurStep, step + 1) << name;
        }
        host->manager->CloseSteps();
        PumpEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(WorkTypes, EveryChain,
                         ::testing::Values(Chain{0, 0}, Chain{1, 0}, Chain{2, 0}, Chain{3, 0},
                                           Chain{4, 0}, Chain{4, 1}),
                         [](const ::testing::TestParamInfo<Chain>& info) {
                             return ChainName(info.param);
                         });

INSTANTIATE_TEST_SUITE_P(WorkTypes, EveryEntryInTurn, ::testing::ValuesIn(kEntrySteps),
                         [](const ::testing::TestParamInfo<EntryStep>& info) {
                             return ChainName(info.param.chain) + "_" + info.param.step;
                         });

}  // namespace
}  // namespace talvo::test
