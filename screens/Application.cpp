#include "Application.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace application {

namespace {
std::function<void(const QString &)> failureHook;
std::function<void(const QString &)> noticeHook;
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
    box.exec();
    // The keys go back to the window that was refused, with or without a
    // window manager to hand them back.
    if (over)
        over->activateWindow();
}

void notify(QWidget *over, const QString &message)
{
    const QString text = message + QLatin1Char('.');
    if (noticeHook) {
        noticeHook(text);
        return;
    }
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, over);
    box->setObjectName(QStringLiteral("NoticeMessage"));
    box->setModal(false);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->show();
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

void setEndHook(std::function<void(int)> hook)
{
    endHook = std::move(hook);
}

} // namespace application
