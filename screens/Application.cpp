#include "Application.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace application {

namespace {
std::function<void(const QString &)> failureHook;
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

void setEndHook(std::function<void(int)> hook)
{
    endHook = std::move(hook);
}

} // namespace application
