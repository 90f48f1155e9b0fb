#include "Application.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace application {

namespace {
std::function<void(const QString &)> failureHook;
std::function<void(const QString &)> noticeHook;
std::function<std::optional<int>(const QString &)> questionHook;
std::function<std::optional<QString>(const QString &)> fileHook;
std::function<bool(const QString &)> confirmHook;
std::function<void(int)> endHook;
} // namespace

void reportFailure(QWidget *over, const QString &message)
{
    const QString text = message + QLatin1Char('.');
    if (failureHook) {
        failureHook(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, over);
    box.setObjectName(QStringLiteral("FailureMessage"));
    // Names and files come into messages as they are: never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // The keys go back to the window that was refused, with or without a
    // window manager to hand them back.
    if (over)
        over->activateWindow();
}

void notify(QWidget *over, const QString &message, Notice kind)
{
    const QString text = message + QLatin1Char('.');
    if (noticeHook) {
        noticeHook(text);
        return;
    }
    const QMessageBox::Icon icon = kind == Notice::information ? QMessageBox::Information : QMessageBox::Warning;
    auto *box = new QMessageBox(icon, title, text, QMessageBox::Ok, over);
    box->setObjectName(QStringLiteral("NoticeMessage"));
    box->setTextFormat(Qt::PlainText);
    box->setModal(false);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->show();
}

std::optional<int> askNumber(QWidget *over, const QString &heading, const QString &question, int offered, int lowest,
                             int highest)
{
    if (questionHook)
        return questionHook(question);
    bool answered = false;
    const int number = QInputDialog::getInt(over, heading, question, offered, lowest, highest, 1, &answered);
    return answered ? std::optional<int>(number) : std::nullopt;
}

std::optional<QString> askFileToOpen(QWidget *over, const QString &caption, const QString &filter)
{
    if (fileHook)
        return fileHook(caption);
    const QString file = QFileDialog::getOpenFileName(over, caption, QString(), filter);
    return file.isEmpty() ? std::nullopt : std::optional<QString>(file);
}

bool confirm(QWidget *over, const QString &question)
{
    if (confirmHook)
        return confirmHook(question);
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, over);
    box.setObjectName(QStringLiteral("ConfirmMessage"));
    box.setDefaultButton(QMessageBox::No);
    const bool yes = box.exec() == QMessageBox::Yes;
    if (over)
        over->activateWindow();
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
