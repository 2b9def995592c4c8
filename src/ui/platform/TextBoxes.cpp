#include "ui/platform/TextBoxes.h"

#include <QLineEdit>
#include <QObject>
#include <QString>

#include <limits>

namespace vantry {

namespace {

// Watches a box's changes: a change that the user made (textEdited comes first, with the same
// text) keeps its undo steps; any other one leaves none.
class CodeTextForgetsUndo : public QObject
{
public:
    explicit CodeTextForgetsUndo(QLineEdit *box)
        : QObject(box)
        , m_box(box)
    {
        connect(box, &QLineEdit::textEdited, this, [this](const QString &text) {
            m_edited = text;
            m_byUser = true;
        });
        connect(box, &QLineEdit::textChanged, this, [this](const QString &text) { changed(text); });
    }

private:
    void changed(const QString &text)
    {
        if (m_byUser && text == m_edited) {
            m_byUser = false;
            m_edited.clear();
            return;
        }
        // Giving the box its own text again forgets the undo steps and changes nothing else: the
        // text is the same, so no change is reported.
        if (m_box->isUndoAvailable() || m_box->isRedoAvailable())
            m_box->setText(m_box->text());
    }

    QLineEdit *m_box;
    QString m_edited;
    bool m_byUser = false;
};

} // namespace

void makeTextBox(QLineEdit *box)
{
    box->setMaxLength(std::numeric_limits<int>::max());
    new CodeTextForgetsUndo(box);
}

} // namespace vantry
