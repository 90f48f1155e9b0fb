#pragma once
// A one-line entry whose whole text is selected whenever it takes the focus
// other than by a click in it, so a typed number replaces the one shown.

#include <QLineEdit>

class EditBox : public QLineEdit {
    Q_OBJECT
public:
    EditBox(QWidget *parent, const QString &name, const QRect &geometry, const QString &text);

    // The text as the program reads it: at most its first 255 characters.
    std::string typed() const;

protected:
    void focusInEvent(QFocusEvent *event) override;
};
