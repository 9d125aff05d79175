// What each calculation of the design's chain reads and what it writes,
// stated once, beside the calculations: for every value the chain works out
// and keeps in the design, the fields of the design it is worked out from,
// with the design's options and input modes as they stand. A field read may
// be an entry of a step or another worked value; the rows stand in the order
// the chain works them out, so a value is listed after every value it reads.
//
// From this one account follow which worked values rest on an entry not
// given (results/requiredentries.h), what every surface shows for them, and
// what the file keeps of them.
#pragma once

#include <string>
#include <vector>

#include "shell/design.h"

namespace talvo {

using FieldList = std::vector<const std::string*>;

// One step of a calculation: the worked values it writes, each from every
// field it reads. The lists are filled for the design `d` as it stands (a
// field the options leave unread is not listed), and point into `d`.
struct WorkedFrom {
    const char* calc;  // the procedure, as the code names it
    void (*reads)(const DesignData& d, FieldList& out);
    void (*writes)(const DesignData& d, FieldList& out);
    // For a value the file keeps beside the entries and the steps show, the
    // name the pages give the written field `field` ("Ｌy", "0.60Tus"): the
    // open names it when it works it out anew. Null for a result, which is
    // worked out anew whenever it is shown.
    std::string (*named)(const DesignData& d, const std::string* field) = nullptr;
    // The reads among `reads` that only guard the calculation: a count that
    // chooses a branch, a divisor checked for 0, a value without which the
    // calculation stops. Such a read is no term of the values: not given, it
    // leaves them unworked all the same, but two numbers of it give two
    // values only where they choose two branches. Null: every read is a term
    // of the values.
    void (*guards)(const DesignData& d, FieldList& out) = nullptr;
};

// The name of the value the design `d` keeps at `field` when a calculation
// of its chain writes it and names it (WorkedFrom::named); empty otherwise.
std::string WrittenValueName(const DesignData& d, const std::string* field);

// Every row of the account that the chain of the design `d` runs (its work
// type, its input of Pt), in the order the chain works them out; none for a
// work type outside 0 to 4.
std::vector<const WorkedFrom*> ChainCalculations(const DesignData& d);

// The fields the results of a result set (0 the vertical frame, 1 the
// horizontal frame or the one shared set) are checked with: the set's design
// moment and shear, its section and the allowable stresses.
// They are added to `out`.
void ResultSetReads(const DesignData& d, int set, FieldList& out);

// The fields the chain of the design `d` reads that none of its
// calculations writes: what the design must be given. They are what its
// calculations read (ChainCalculations), what the results of each of its
// result sets are checked with (ResultSetReads), and the conditions every
// report prints, with the design's options and input modes as they stand; a
// value that follows from others (the derived one of n and θ0, the anchor
// layout under "全格子点に配置", the two wedge values the input pattern does
// not take) is worked out, never given. Each field once, added to `out`.
void ChainInputs(const DesignData& d, FieldList& out);

}  // namespace talvo
