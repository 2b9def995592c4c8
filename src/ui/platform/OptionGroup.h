// An option-button array of which at most one is selected and which may have none selected (the
// program clears its health levels and page options from code). Selecting one from code or by the
// user clears the others; each button's toggled(true) is its Click.
#pragma once

#include <QObject>
#include <QRadioButton>
#include <vector>

namespace vantry {

class OptionGroup : public QObject
{
    Q_OBJECT
public:
    explicit OptionGroup(QObject *parent = nullptr);
    void add(QRadioButton *button); // index = order of adding
    QRadioButton *button(int index) const;
    int size() const { return int(m_buttons.size()); }
    int selected() const; // -1 when none
    void select(int index); // -1 clears; fires the chosen button's Click
    void clear() { select(-1); }

signals:
    void clicked(int index); // an option became selected (by the user or by code)
    void clickedAgain(int index); // the user clicked the option that was selected already

private:
    std::vector<QRadioButton *> m_buttons;
    bool m_updating = false;
};

} // namespace vantry
