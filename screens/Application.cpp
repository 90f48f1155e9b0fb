#include "Application.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

#include "ApplicationTesting.h"
#include "Form.h"

namespace application {

namespace {
std::function<void(const QString &)> failureHook;
std::function<void(const QString &)> noticeHook;
std::function<std::optional<int>(const QString &)> questionHook;
std::function<std::optional<QString>(const QString &)> textHook;
std::function<std::optional<QString>(const QString &)> fileHook;
std::function<bool(const QString &)> confirmHook;
std::function<void(int)> endHook;

// A box is shown over the window in front of the one it is about: the setup
// window or a dialog in front of the main screen, say. It stands in front of
// it, and the keys go back to it.
QWidget *inFront(QWidget *over)
{
    auto *form = qobject_cast<Form *>(over);
    return form ? form->frontmost() : over;
}

// Once a box is answered, the keys go back to the window it was over, with
// or without a window manager to hand them back.
void keysBackTo(QWidget *window)
{
    if (window && window->isVisible())
        window->activateWindow();
}
} // namespace

void reportFailure(QWidget *over, const QString &message)
{
    //: A message with its full stop, as the language ends a sentence
    const QString text = QCoreApplication::translate("Application", "%1.").arg(message);
    if (failureHook) {
        failureHook(text);
        return;
    }
    QWidget *front = inFront(over);
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, front);
    box.setObjectName(QStringLiteral("FailureMessage"));
    // Names and files come into messages as they are: never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    keysBackTo(front);
}

void notify(QWidget *over, const QString &message, Notice kind)
{
    //: A message with its full stop, as the language ends a sentence
    const QString text = QCoreApplication::translate("Application", "%1.").arg(message);
    if (noticeHook) {
        noticeHook(text);
        return;
    }
    QWidget *front = inFront(over);
    const QMessageBox::Icon icon = kind == Notice::information ? QMessageBox::Information : QMessageBox::Warning;
    auto *box = new QMessageBox(icon, title, text, QMessageBox::Ok, front);
    box->setObjectName(QStringLiteral("NoticeMessage"));
    box->setTextFormat(Qt::PlainText);
    // The caller goes on, but the keys are the notice's until it is closed:
    // Enter, meant for it, must not reach the window behind.
    box->setWindowModality(Qt::ApplicationModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QDialog::finished, [front = QPointer<QWidget>(front)] { keysBackTo(front); });
    box->show();
    box->raise();
    box->activateWindow();
}

std::optional<int> askNumber(QWidget *over, const QString &heading, const QString &question, int offered, int lowest,
                             int highest)
{
    if (questionHook)
        return questionHook(question);
    bool answered = false;
    QWidget *front = inFront(over);
    const int number = QInputDialog::getInt(front, heading, question, offered, lowest, highest, 1, &answered);
    keysBackTo(front);
    return answered ? std::optional<int>(number) : std::nullopt;
}

std::optional<QString> askFileToOpen(QWidget *over, const QString &caption, const QString &filter)
{
    if (fileHook)
        return fileHook(caption);
    QWidget *front = inFront(over);
    const QString file = QFileDialog::getOpenFileName(front, caption, QString(), filter);
    keysBackTo(front);
    return file.isEmpty() ? std::nullopt : std::optional<QString>(file);
}

std::optional<QString> askFileToSave(QWidget *over, const QString &caption, const QString &filter,
                                     const QString &offered)
{
    if (fileHook)
        return fileHook(caption);
    QWidget *front = inFront(over);
    const QString file = QFileDialog::getSaveFileName(front, caption, offered, filter);
    keysBackTo(front);
    return file.isEmpty() ? std::nullopt : std::optional<QString>(file);
}

std::optional<int> askChoice(QWidget *over, const QString &heading, const QString &question, const QStringList &choices)
{
    if (questionHook)
        return questionHook(question);
    bool answered = false;
    QWidget *front = inFront(over);
    const QString chosen = QInputDialog::getItem(front, heading, question, choices, 0, false, &answered);
    keysBackTo(front);
    const auto place = choices.indexOf(chosen);
    return answered && place >= 0 ? std::optional<int>(int(place)) : std::nullopt;
}

std::optional<QString> askText(QWidget *over, const QString &heading, const QString &question, const QString &offered)
{
    if (textHook)
        return textHook(question);
    bool answered = false;
    QWidget *front = inFront(over);
    const QString text = QInputDialog::getText(front, heading, question, QLineEdit::Normal, offered, &answered);
    keysBackTo(front);
    return answered ? std::optional<QString>(text) : std::nullopt;
}

std::optional<QString> askName(QWidget *over, const QString &heading, const QString &question,
                               const QStringList &choices)
{
    if (textHook)
        return textHook(question);
    bool answered = false;
    QWidget *front = inFront(over);
    const QString name = QInputDialog::getItem(front, heading, question, choices, 0, true, &answered);
    keysBackTo(front);
    return answered ? std::optional<QString>(name) : std::nullopt;
}

bool confirm(QWidget *over, const QString &question)
{
    if (confirmHook)
        return confirmHook(question);
    QWidget *front = inFront(over);
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, front);
    box.setObjectName(QStringLiteral("ConfirmMessage"));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    const bool yes = box.exec() == QMessageBox::Yes;
    keysBackTo(front);
    return yes;
}

void end(int exitCode)
{
    if (endHook) {
        endHook(exitCode);
        return;
    }
    QCoreApplication::exit(exitCode);
}

void setFailureHook(std::function<void(const QString &)> hook)
{
    failureHook = std::move(hook);
}

void setNoticeHook(std::function<void(const QString &)> hook)
{
    noticeHook = std::move(hook);
}

void setQuestionHook(std::function<std::optional<int>(const QString &)> hook)
{
    questionHook = std::move(hook);
}

void setTextHook(std::function<std::optional<QString>(const QString &)> hook)
{
    textHook = std::move(hook);
}

void setFileHook(std::function<std::optional<QString>(const QString &)> hook)
{
    fileHook = std::move(hook);
}

void setConfirmHook(std::function<bool(const QString &)> hook)
{
    confirmHook = std::move(hook);
}

void setEndHook(std::function<void(int)> hook)
{
    endHook = std::move(hook);
}

} // namespace application
