#include "EditBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

#include "Accessibility.h"
#include "Keypad.h"
#include "numbers.h"

namespace {

bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// A line edit runs its validator on every change, typed, pasted, dropped or
// set, and takes the text the validator hands back.
class ControlsAsBlanks : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &position) const override
    {
        QString blanked;
        blanked.reserve(input.size());
        int cursor = position;
        for (qsizetype i = 0; i < input.size(); ++i) {
            // A carriage return and line feed is one line break, one blank.
            if (input.at(i) == u'\r' && i + 1 < input.size() && input.at(i + 1) == u'\n') {
                if (i < position)
                    --cursor;
                continue;
            }
            blanked += isControl(input.at(i)) ? QChar(u' ') : input.at(i);
        }
        input = blanked;
        position = cursor;
        return Acceptable;
    }
};

} // namespace

EditBox::EditBox(QWidget *parent, const QString &name, const QRect &geometry, const QString &text)
    : QLineEdit(text, parent)
{
    setObjectName(name);
    setGeometry(geometry);
    accessibility::install();
}

QRect EditBox::characterRect(int offset) const
{
    const QString whole = text();
    if (offset < 0 || offset >= whole.size())
        return {};
    // One line, scrolled as the cursor needs: a character stands as far
    // from the cursor as the text between them is wide.
    const QFontMetrics metrics(font());
    const QRect cursor = cursorRect();
    const int left = cursor.center().x() + metrics.horizontalAdvance(whole.left(offset))
                   - metrics.horizontalAdvance(whole.left(cursorPosition()));
    return {left, cursor.top(), metrics.horizontalAdvance(whole.at(offset)), cursor.height()};
}

std::string EditBox::typed() const
{
    return scoring::cut255(text().toStdString());
}

void EditBox::blankControlCharacters()
{
    setValidator(new ControlsAsBlanks(this));
}

void EditBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

void EditBox::keyPressEvent(QKeyEvent *event)
{
    // The keypad with NumLock off sends End, Down, ... for its digits: the
    // digit is typed all the same.
    const std::optional<Qt::Key> digit = event->modifiers() == Qt::KeypadModifier
                                           ? keypad::withNumLockOn(static_cast<Qt::Key>(event->key()))
                                           : std::nullopt;
    if (!digit) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent typed(QEvent::KeyPress, *digit, Qt::KeypadModifier, QString(QChar(char16_t(*digit))),
                    event->isAutoRepeat(), event->count());
    QLineEdit::keyPressEvent(&typed);
    event->setAccepted(typed.isAccepted());
}
