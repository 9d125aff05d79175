// A text that holds no number is no entry, whatever it holds: for every
// calculation of the chain and every entry it reads, such a text gives the
// design the empty text gives, field for field. The expected side is the
// design worked out with that entry emptied, a second road to the same
// answer, not what the code under test says of the text itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "calc/workedfrom.h"
#include "results/checked_designs.h"
#include "results/designchecks.h"
#include "results/rebuild.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "steps/entrytable.h"
#include "steps/following.h"
#include "support/judged.h"

namespace talvo::test {
namespace {

const char* const kNoNumber[] = {"abc", "nan", "+5", "３ｓ", "  ", "＋０．１５"};

// The design `d` with `field` (found by its place in Design) holding `text`,
// opened and taken to the results: what the file would then hold, the
// results line and the colours of the grid.
struct Worked {
    std::vector<std::string> stored;
    std::string line;
    decltype(ResultColor) colors;
    bool operator==(const Worked&) const = default;
};

Worked WorkWith(const DesignData& d, std::size_t offset, const char* text) {
    Design = d;
    auto& field = *reinterpret_cast<std::string*>(reinterpret_cast<char*>(&Design) + offset);
    field = text;
    ResultColor = {};
    SetAllRecalc(true);
    test::RunResults();
    // The entry itself aside: it keeps what was typed.
    field.clear();
    return {StoredTexts(Design), FailedChecksLine(test::Judged()), ResultColor};
}

TEST(NotWorked, ATextWithoutANumberWorksOutAsTheEmptyText) {
    for (std::int16_t type = 0; type <= 4; ++type) {
        PassingDesign(type);
        const DesignData base = Design;
        // Every field the calculations of this design read that is an entry
        // of its chain, each once.
        std::set<const std::string*> entries;
        for (const ChainEntry& c : ChainEntries(base)) entries.insert(&c.entry->Value(base));
        std::set<const std::string*> read;
        for (const WorkedFrom* calc : ChainCalculations(base)) {
            FieldList fields;
            calc->reads(base, fields);
            for (const std::string* f : fields)
                if (entries.count(f)) read.insert(f);
        }
        ASSERT_FALSE(read.empty());
        for (const std::string* f : read) {
            const auto offset = static_cast<std::size_t>(reinterpret_cast<const char*>(f) -
                                                         reinterpret_cast<const char*>(&base));
            const Worked emptied = WorkWith(base, offset, "");
            for (const char* text : kNoNumber) {
                SCOPED_TRACE("work type " + std::to_string(type) + ", field at " +
                             std::to_string(offset) + " holding '" + text + "'");
                const Worked worked = WorkWith(base, offset, text);
                EXPECT_EQ(worked.stored, emptied.stored);
                EXPECT_EQ(worked.line, emptied.line);
                EXPECT_TRUE(worked.colors == emptied.colors);
            }
        }
    }
    ResetCalcState();
}

}  // namespace
}  // namespace talvo::test
