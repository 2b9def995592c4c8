#include "ui/platform/ComboBoxes.h"

#include "ui/platform/TextBoxes.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace vantry {

namespace {

// QComboBox::setLineEdit gives a line edit without a completer a new one of its own. A line edit
// that holds this one while it is handed over keeps none.
QCompleter *handOverCompleter()
{
    static QPointer<QCompleter> completer;
    if (!completer)
        completer = new QCompleter(QCoreApplication::instance());
    return completer;
}

// Gives the box the completer QComboBox::setLineEdit would have given it, on the first event that
// can use one, then leaves.
class CompleterOnFirstUse : public QObject
{
public:
    CompleterOnFirstUse(QComboBox *box, QLineEdit *edit)
        : QObject(edit)
        , m_box(box)
        , m_edit(edit)
    {
        box->installEventFilter(this);
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
            giveCompleter();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void giveCompleter()
    {
        m_box->removeEventFilter(this);
        m_edit->removeEventFilter(this);
        if (m_box->lineEdit() == m_edit && !m_edit->completer()) {
            auto *completer = new QCompleter(m_box->model(), m_edit);
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            completer->setCompletionMode(QCompleter::InlineCompletion);
            completer->setCompletionColumn(m_box->modelColumn());
            m_box->setCompleter(completer);
        }
        deleteLater();
    }

    QComboBox *m_box;
    QLineEdit *m_edit;
};

} // namespace

void makeEditable(QComboBox *box, TypingCompletion completion)
{
    if (box->isEditable())
        return;
    auto *edit = new QLineEdit(box);
    makeTextBox(edit);
    edit->setPalette(box->palette());
    edit->setCompleter(handOverCompleter());
    box->setLineEdit(edit);
    edit->setCompleter(nullptr);
    if (completion == TypingCompletion::Inline)
        new CompleterOnFirstUse(box, edit);
    if (!box->testAttribute(Qt::WA_Resized))
        box->adjustSize();
}

} // namespace vantry
