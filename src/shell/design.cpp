#include "shell/design.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "shell/designinits.h"
#include "shell/globals.h"
#include "shell/message.h"
#include "shell/numtext.h"

namespace talvo {

DesignData Design;
std::array<std::array<std::array<std::int32_t, 6>, 11>, 2> ResultColor{};
std::uint64_t DesignInits = 0;

void InitDesignData() {
    // Every field's new-design value is its member initialiser. TateShearX and
    // BoxOutD are cleared as well, so that nothing of a closed design survives.
    Design = DesignData{};
    ++DesignInits;
    for (auto& set : ResultColor)
        for (auto& col : set) col.fill(0);
    // The stirrup pages of a result row may not follow a check of a design
    // before this one.
    for (auto& set : StirrupNeeded) set.fill(false);
    SetAllRecalc(false);
}

bool StrayFieldsEndTheRun = true;

namespace {
bool g_strayFieldTold = false;
}  // namespace

void GoOnPastStrayFields() {
    StrayFieldsEndTheRun = false;
    g_strayFieldTold = false;
}

const std::string* DesignField::Of(const DesignData* d, const char* call) const {
    // The record's bytes, compared as addresses of one order (std::less
    // orders pointers into different objects too).
    const std::less<const void*> before;
    if (d && !before(field_, d) && before(field_, d + 1)) return field_;
    std::fprintf(stderr, "%s:%u: %s: handed a text that is not a field of the design judged\n",
                 fromFile_, fromLine_, call);
    if (StrayFieldsEndTheRun) std::abort();
    // The value reads 算出不可 on what the engineer signs: told once a run,
    // before the box can bring the next refusal round.
    if (!g_strayFieldTold) {
        g_strayFieldTold = true;
        MsgBox(std::string("プログラム内部の誤りにより、算出できなかった値があります。\r"
                           "その値は「") +
                   kNotWorkedOut +
                   "」と表示・印刷されます。このままの計算書に署名・押印しないでください。",
               MsgButtons::Ok, MsgIcon::Exclamation);
    }
    return nullptr;
}

}  // namespace talvo
