// Every place of a step that can read 算出不可 or a verdict shows it whole:
// each step of every work type is walked with a new design (nothing typed,
// so the values and checks read 算出不可), with the passing design and with
// designs that fail a check or cannot work a value out, and every label seen
// holding one of those texts must hold the longest of them whole, in the
// font it is shown in, on every walk it was seen on, and lie inside the
// panels that hold it; in the desktop's font and in a larger one.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "report/failing_designs.h"
#include "results/checked_designs.h"
#include "steps/windows/walk_fixture.h"

namespace talvo::test {
namespace {

const QString kUnworkedText = QStringLiteral("算出不可");

// A text a verdict or a value not worked out reads: 算出不可, ok or out,
// after the leader "･･･" some steps print before it.
bool VerdictOrUnworked(QString text) {
    const QString leader = QStringLiteral("･･･");
    if (text.startsWith(leader)) text = text.mid(leader.size());
    return text == kUnworkedText || text == QLatin1String("ok") || text == QLatin1String("out");
}

// The width the label draws its text in, as the toolkit lays it out: its
// contents less its margin on both sides and the indent a framed label
// keeps on the side its text is aligned to.
int TextRoom(const QLabel* l) {
    int room = l->contentsRect().width() - 2 * l->margin();
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0)
        indent = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - l->margin();
    if (indent > 0 && (l->alignment() & (Qt::AlignLeft | Qt::AlignRight))) room -= indent;
    return room;
}

// Whether the label lies inside every widget that holds it, up to `top`: a
// part outside one is cut off.
bool InsideItsPanels(const QLabel* l, const QWidget* top) {
    for (const QWidget* w = l; w && w != top; w = w->parentWidget())
        if (!w->parentWidget()->rect().contains(w->geometry())) return false;
    return true;
}

struct Place {
    int room = 1 << 30;                  // the narrowest it was seen
    std::map<std::string, int> advance;  // each text seen → its width in the label's font
    bool inside = true;
};

class WholeText : public ChainWalkTest {
protected:
    // The chain of the design as it stands walked by the next buttons to
    // the results window, every label holding a verdict or 算出不可 noted.
    void Walk(int workType, int ptDirect, const std::string& name) {
        Design.PtDirect = static_cast<std::int16_t>(ptDirect);
        SetAllRecalc(true);
        DataChanged = 0;
        host->OpenChain(workType, ptDirect);
        host->manager->ShowStep(1);
        PumpEvents();
        for (int step = CurStep;; step = CurStep) {
            StepForm* w = host->manager->Step(step);
            if (!w || !w->cmdNext) break;
            for (QLabel* l : w->findChildren<QLabel*>()) {
                if (!l->isVisibleTo(w) || !VerdictOrUnworked(l->text())) continue;
                Place& p =
                    places[w->ClassName().toStdString() + "/" + l->objectName().toStdString()];
                p.room = std::min(p.room, TextRoom(l));
                p.advance[l->text().toStdString()] = l->fontMetrics().horizontalAdvance(l->text());
                p.inside = p.inside && InsideItsPanels(l, w);
            }
            SaveShot(w, QString::fromStdString(name + " " + w->ClassName().toStdString()));
            QTest::mouseClick(w->cmdNext, Qt::LeftButton);
            PumpEvents();
            if (CurStep != step + 1) {
                ADD_FAILURE() << name << ": the next button of step " << step << " stayed";
                break;
            }
        }
        host->manager->CloseSteps();
        PumpEvents();
    }

    std::map<std::string, Place> places;  // step/label → what was seen of it
};

TEST_F(WholeText, EveryVerdictAndUnworkedPlaceHoldsItsLongestText) {
    struct Design {
        const char* name;
        int workType, ptDirect;
        std::function<void()> make;
    };
    std::vector<Design> designs;
    for (const auto& [type, pt] : {std::pair{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}}) {
        designs.push_back({"new", type, pt, [] { InitDesignData(); }});
        designs.push_back({"passing", type, pt, [t = type] { PassingDesign(t); }});
    }
    designs.push_back({"bar overstressed", 0, 0, [] { WedgeBarOverstressed(); }});
    designs.push_back({"bolt overstressed", 3, 0, [] { RockBoltOverstressed(); }});
    designs.push_back({"weak tendon", 4, 0, [] { WeakTendonAnchor(); }});
    designs.push_back({"narrow plate", 4, 0, [] { NarrowPlateAnchor(); }});
    designs.push_back({"no bar fits", 2, 0, [] { NoBarFitsTheFrame(2); }});
    designs.push_back({"one row", 3, 0, [] { OneRowWithoutOverhangs(3); }});
    designs.push_back({"crowded grid", 4, 0, [] { CrowdedAnchorGrid(4); }});
    // In the desktop's font, and in one half as large again (a desktop set
    // to larger text): the layout's places are no measure of either.
    const QFont desktop = QApplication::font();
    QFont larger = desktop;
    larger.setPointSizeF(desktop.pointSizeF() * 1.5);
    struct FontBack {
        QFont font;
        ~FontBack() { QApplication::setFont(font); }
    } back{desktop};
    for (const QFont& font : {desktop, larger}) {
        SCOPED_TRACE("font of " + std::to_string(font.pointSizeF()) + " pt");
        QApplication::setFont(font);
        places.clear();
        for (const Design& d : designs) {
            d.make();
            Walk(d.workType, d.ptDirect,
                 std::string(d.name) + " of type " + std::to_string(d.workType));
        }
        // The walks reach the verdict places of every anchored work type
        // and a new design's 算出不可 on each of them.
        for (const char* at : {"NHanchor/Label20", "NArock1/Label25", "NArock1/Label26",
                               "NAgrand1/Label25", "NAgrand1/Label26", "NMsiatu/Label20"}) {
            ASSERT_EQ(places.count(at), 1u) << at;
            const auto& seen = places.at(at).advance;
            EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                                    [](const auto& t) { return t.first.ends_with("算出不可"); }))
                << at << " never read 算出不可";
        }
        for (const auto& [at, p] : places) {
            EXPECT_TRUE(p.inside) << at << " runs out of its panel";
            for (const auto& [text, advance] : p.advance) {
                EXPECT_GE(p.room, advance) << at << " cuts \"" << text << "\" (" << advance
                                           << " px) to " << p.room << " px";
            }
        }
    }
}

}  // namespace
}  // namespace talvo::test
