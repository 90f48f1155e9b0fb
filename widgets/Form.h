#pragma once
// A top-level window of the scoreboard: a fixed client size, a title bar with
// no close, minimise or maximise box, Enter pressing the focused button (or
// the default button when the focus is elsewhere), and Escape doing nothing.
// A close request from the window system is refused: a window closes only
// through its own buttons. A window kept disabled while another stands in
// front of it passes its activation on to that window, so the keys stay where
// the operator is asked something.

#include <functional>
#include <vector>

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

// Gives a control the same colours disabled as enabled, for a window that
// must look the same while another window has its input.
void keepLookWhileDisabled(QWidget *control);

// The palette with every colour set, so that a control given it takes none
// from the window it stands in.
QPalette fullySet(const QPalette &palette);

class Form : public QWidget
{
    Q_OBJECT
public:
    Form(const QString &name, const QString &caption, const QSize &clientSize, const QFont &font, const QColor &colour);

    void setDefaultButton(QPushButton *button);
    QPushButton *defaultButton() const { return m_defaultButton; }

    // Enables or disables the whole window. A disabled window looks the same
    // and takes no input; enabled again, its focus is back where it was.
    void setFormEnabled(bool enabled);

    void centreOnScreen();
    // Puts the window's top left corner, its frame included, at the point.
    void placeAt(const QPoint &topLeft);

    // Shows the window: centred the first time unless it was placed, where it
    // was left afterwards.
    void showForm();

    // Makes this window stay in front of the given one: the window system
    // keeps it above the owner and minimises it with the owner, and the owner,
    // activated while disabled, passes the activation on to it.
    void stayInFrontOf(Form *owner);

    // The window in front: of the windows kept in front of this one and
    // shown, the one shown last (and so on in front of it); this one when
    // none is shown.
    Form *frontmost();

    // Closes the window as its own buttons do: the close handler runs, and
    // the window is hidden unless the handler keeps it open.
    void closeForm();

    // Sets texts in the language in use, now and again each time another
    // is chosen: the window's fixed words, written once where they are made.
    // The texts a window shows from the game are set again by retranslate().
    void keepTranslated(std::function<void()> setTexts);

signals:
    // The window came on the screen or left it.
    void shownOrHidden();

protected:
    // Runs each time the window is shown, before it is on the screen.
    virtual void FormShow() {}
    // Runs when the window's own buttons close it; false keeps it open.
    virtual bool FormClose() { return true; }
    // Runs when another language is chosen, after the texts kept translated
    // are set again: for the texts the window makes from what it shows.
    virtual void retranslate() {}

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void passActivationOn();

    QPointer<QPushButton> m_defaultButton;
    QPointer<QWidget> m_focusWhileDisabled;
    QPointer<Form> m_owner;
    // The windows that stay in front of this one, the one shown last at the end.
    QList<QPointer<Form>> m_inFront;
    bool m_placed = false;
    std::vector<std::function<void()>> m_translated;
};
