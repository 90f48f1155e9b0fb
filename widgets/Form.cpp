#include "Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include "Accessibility.h"

void keepLookWhileDisabled(QWidget *control)
{
    QPalette colours = control->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto each = static_cast<QPalette::ColorRole>(role);
        colours.setBrush(QPalette::Disabled, each, colours.brush(QPalette::Active, each));
    }
    control->setPalette(colours);
}

QPalette fullySet(const QPalette &palette)
{
    QPalette colours;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            colours.setBrush(group, static_cast<QPalette::ColorRole>(role),
                             palette.brush(group, static_cast<QPalette::ColorRole>(role)));
    return colours;
}

Form::Form(const QString &name, const QString &caption, const QSize &clientSize, const QFont &font,
           const QColor &colour)
{
    // Before the window makes any control: a screen reader may already be
    // asking about them.
    accessibility::install();
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(clientSize);
    setFont(font);
    if (colour.isValid()) {
        QPalette colours = palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            colours.setColor(group, QPalette::Window, colour);
        setPalette(colours);
        setAutoFillBackground(true);
    }
}

void Form::setDefaultButton(QPushButton *button)
{
    m_defaultButton = button;
    button->setDefault(true);
}

void Form::setFormEnabled(bool enabled)
{
    if (enabled == isEnabled())
        return;
    if (!enabled) {
        m_focusWhileDisabled = focusWidget();
        setEnabled(false);
        return;
    }
    setEnabled(true);
    if (m_focusWhileDisabled && m_focusWhileDisabled->isVisible())
        m_focusWhileDisabled->setFocus(Qt::OtherFocusReason);
}

void Form::centreOnScreen()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void Form::placeAt(const QPoint &topLeft)
{
    move(topLeft);
    m_placed = true;
}

void Form::showForm()
{
    if (!m_placed) {
        centreOnScreen();
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

void Form::stayInFrontOf(Form *owner)
{
    // The window system hears of the owner (on X11, WM_TRANSIENT_FOR) only
    // for a window of the dialog type, which a Form is unless it says
    // otherwise.
    winId();
    owner->winId();
    windowHandle()->setTransientParent(owner->windowHandle());
    m_owner = owner;
    owner->m_inFront.append(this);
}

void Form::closeForm()
{
    if (FormClose())
        hide();
}

void Form::showEvent(QShowEvent *event)
{
    // Restoring a minimised window is no new showing.
    if (!event->spontaneous()) {
        if (m_owner) {
            m_owner->m_inFront.removeAll(this);
            m_owner->m_inFront.append(this);
        }
        FormShow();
    }
    QWidget::showEvent(event);
    if (!event->spontaneous())
        emit shownOrHidden();
}

void Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        emit shownOrHidden();
}

void Form::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain) {
        auto *focused = qobject_cast<QPushButton *>(focusWidget());
        QPushButton *target = focused ? focused : m_defaultButton.data();
        if (target && target->isVisible() && target->isEnabled())
            target->click();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

void Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !isEnabled())
        passActivationOn();
    if (event->type() == QEvent::LanguageChange) {
        for (const std::function<void()> &setTexts : m_translated)
            setTexts();
        retranslate();
    }
}

void Form::keepTranslated(std::function<void()> setTexts)
{
    setTexts();
    m_translated.push_back(std::move(setTexts));
}

void Form::passActivationOn()
{
    // A window manager activates a window that is clicked, disabled or not,
    // and the keys would go with it: the window that keeps this one disabled
    // takes the activation back, as the owner of a dialog does on a desktop.
    // The one shown last is the one that asks; but a message box that holds
    // up every window asks first.
    if (QWidget *box = QApplication::activeModalWidget()) {
        box->activateWindow();
        return;
    }
    if (Form *front = frontmost(); front != this)
        front->activateWindow();
}

Form *Form::frontmost()
{
    for (auto front = m_inFront.crbegin(); front != m_inFront.crend(); ++front)
        if (*front && (*front)->isVisible())
            return (*front)->frontmost();
    return this;
}
