#pragma once
// A one-line entry whose whole text is selected whenever it takes the focus
// other than by a click in it, so a typed number replaces the one shown. The
// numeric keypad types its digits in it with NumLock on or off.

#include <QLineEdit>
#include <QPointer>

class EditBox : public QLineEdit
{
    Q_OBJECT
public:
    EditBox(QWidget *parent, const QString &name, const QRect &geometry, const QString &text);

    // The text as the program reads it: at most its first 255 characters.
    std::string typed() const;

    // For a box that holds a name shown on one line: every line break, tab
    // and other control character typed or pasted becomes a blank, so the
    // text is what the box shows.
    void blankControlCharacters();

    // The label beside the box: screen readers hear the box labelled by it,
    // and named by it when the box has no name of its own.
    void setLabel(QWidget *label) { m_label = label; }
    QWidget *label() const { return m_label; }

    // Where a character of the text stands, in the box's coordinates.
    QRect characterRect(int offset) const;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPointer<QWidget> m_label;
};
