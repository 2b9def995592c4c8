// Editable combo boxes, made as QComboBox::setEditable(true) makes them but without building at once
// what they use only later: the drop-down list's frame is built when the list first drops down (as
// for any combo box), and the typing completion, for a box that has one, when the box first takes the
// focus, a key or an input-method event.
#pragma once

class QComboBox;

namespace vantry {

enum class TypingCompletion {
    None, // what is typed stays as typed
    Inline, // Qt's own for an editable box: an entry that begins with the typed text completes it
};

// Makes a new, non-editable box editable. A box whose completer the program sets itself is made
// with None, so no completer of Qt's comes after it.
void makeEditable(QComboBox *box, TypingCompletion completion);

} // namespace vantry
