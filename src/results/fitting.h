// Main-bar fitting and the re-check of a result row.
//
// The fitting chooses the bar count by the row's checks (results/rowchecks.h);
// the colours of the judged cells, the count among them, follow from the
// same checks whenever a row is shown (KekkaRowCells).
#pragma once

namespace talvo {

struct Judgement;

// Fits the row anew: from 0 bars of the row's bar size it adds one bar at a
// time and checks the section (SikiKekka) until As, σs, σc and τo all hold
// or no more bars fit across the frame; τc over τca is answered by stirrups,
// never by bars, and a stress the check could not work out does not hold,
// so it asks for one more bar too. The marks of columns 1 to 11 of the row
// are reset first (a stepped blue mark goes). A size that does not fit runs
// no check: the row keeps count "0", which fails its check, and area "0.0",
// and every other result of it is emptied. A row whose results rest on an entry not
// given by `judged` keeps no result either (EmptyRowResults).
void Sikikekkacolor(const Judgement& judged, int set, int row);

// Re-checks a row with its bar count as it stands (after the engineer
// stepped it): As from the bar size and count and the section check; the
// marks of columns 1, 2, 8 and 9 stay. Used for the rows of the result grid
// and for the print row alike.
void chgkekkacolor(const Judgement& judged, int set, int row);

}  // namespace talvo
