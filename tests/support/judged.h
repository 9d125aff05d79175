// The judgement a test hands to what it drives, made by the test itself as
// the program makes it where the design's entries change or settle: of the
// design the program holds (Design) as it stands at the call. No surface of
// the program judges the design for itself.
#pragma once

#include "results/rebuild.h"
#include "results/requiredentries.h"
#include "shell/design.h"

namespace talvo::test {

inline Judgement Judged() {
    return JudgeDesign(Design);
}

// The results as the results window brings them up when it is activated,
// with a judgement of the test's own; whether they were rebuilt.
inline bool RunResults() {
    Judgement judged;
    return RunResultsActivation(judged);
}

}  // namespace talvo::test
