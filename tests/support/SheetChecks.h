// Checks shared by the window tests of the sheet files: what a blank sheet leaves on the window.
#pragma once

namespace vantry {
class frmMain;
}

namespace vantry::test {

// Every field of the sheet that an open fills is empty (QVERIFY-style: a failure ends the check).
void checkBlankSheet(const frmMain &w);

} // namespace vantry::test
