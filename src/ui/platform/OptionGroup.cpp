/*
 * Exclusivity rests on the toggled handlers, since Qt's own would not let the last checked button
 * be cleared. Checking a button, by click or code, unchecks the others and then emits clicked;
 * m_updating mutes the handlers during the group's own changes.
 */
#include "ui/platform/OptionGroup.h"

namespace vantry {

OptionGroup::OptionGroup(QObject *parent) : QObject(parent) { }

void OptionGroup::add(QRadioButton *button)
{
    const int index = int(m_buttons.size());
    button->setAutoExclusive(false);
    m_buttons.push_back(button);
    connect(button, &QAbstractButton::toggled, this, [this, index](bool on) {
        if (m_updating)
            return;
        if (!on)
            return;
        m_updating = true;
        for (int i = 0; i < int(m_buttons.size()); ++i)
            if (i != index)
                m_buttons[i]->setChecked(false);
        m_updating = false;
        emit clicked(index);
    });
    // A selected option stays selected when the user clicks it again.
    connect(button, &QAbstractButton::clicked, this, [this, button, index](bool on) {
        // The click has already unchecked the button, so it is checked again under the guard and
        // clicked(index) is not emitted.
        if (on)
            return;
        m_updating = true;
        button->setChecked(true);
        m_updating = false;
        emit clickedAgain(index);
    });
}

QRadioButton *OptionGroup::button(int index) const
{
    return index >= 0 && index < int(m_buttons.size()) ? m_buttons[index] : nullptr;
}

int OptionGroup::selected() const
{
    for (int i = 0; i < int(m_buttons.size()); ++i)
        if (m_buttons[i]->isChecked())
            return i;
    return -1;
}

void OptionGroup::select(int index)
{
    if (index < 0) {
        m_updating = true;
        for (auto *b : m_buttons)
            b->setChecked(false);
        m_updating = false;
        return;
    }
    // An index past the end does nothing; neither does the option already selected, as its state
    // does not toggle.
    if (auto *b = button(index))
        b->setChecked(true);
}

} // namespace vantry
