// The program's line boxes (the sheet's fields, the combat panels' boxes, the edit areas of the
// editable combo boxes ...). A box holds whatever text it is given, of any length: a value that a
// sheet file gives comes back whole when the sheet is saved again. And text that code puts into a
// box, emptying it included, leaves nothing to undo or redo there: Ctrl+Z never brings back what a
// blank sheet, an open or an import replaced. The user's own typing, pasting, cutting and undoing
// keep their undo steps as usual.
//
// Qt's QLineEdit::setText already forgets the undo steps, but QLineEdit::clear(),
// QComboBox::clearEditText() and the like do not; a box made here forgets them after any change
// that was not the user's, however code made it. Code that sets a box with its signals blocked
// uses setText. The notes and the other multi-line boxes are set with setPlainText or emptied with
// clear(), which forget their undo steps themselves.
#pragma once

class QLineEdit;

namespace vantry {

// Makes a new line box one of the program's boxes (above). Call it once, when the box is made.
void makeTextBox(QLineEdit *box);

} // namespace vantry
