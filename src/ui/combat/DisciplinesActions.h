// The main window's side of the discipline windows: the action list rebuilt from the built-in
// actions and the powers and rituals the two windows show, and the "Necromancy Info" button.
#pragma once

namespace vantry {

class Program;
class frmMain;

// Empties the action list and fills it again: the built-in action names, then one entry for every
// shown power and listed ritual of both windows, each keeping its table row, in sorted place. Nothing
// is chosen afterwards and no handler of the list runs. Loads either window when it is not loaded.
void LoadActions(Program &P);

// Holds back the rebuild while several level boxes are set in one go (a sheet open, the blank sheet):
// each level change asks for it, and the list is rebuilt once, when the last hold ends. The list
// ends the same as when it is rebuilt after every change.
class ActionListHold
{
public:
    explicit ActionListHold(Program &P);
    ~ActionListHold();
    ActionListHold(const ActionListHold &) = delete;
    ActionListHold &operator=(const ActionListHold &) = delete;

private:
    Program &m_program;
};

// "Necromancy Info": shows the Necromancy window modally.
void cmdNecro_Click(frmMain &w);

} // namespace vantry
