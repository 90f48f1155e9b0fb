#include "Boxes.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>

#include "Seen.h"

namespace {

// Long enough for a loaded machine; a box that never comes fails the test
// that waits for it.
constexpr int patienceMs = 10'000;

} // namespace

BoxAnswers::BoxAnswers(QList<Keys> answers) : m_answers(std::move(answers))
{
    m_poll.setInterval(10);
    connect(&m_poll, &QTimer::timeout, this, &BoxAnswers::look);
    m_since.start();
    if (!m_answers.isEmpty())
        m_poll.start();
}

void BoxAnswers::look()
{
    QWidget *box = QApplication::activeModalWidget();
    const bool hasTheKeys = box && box != m_last && QGuiApplication::focusWindow() == box->windowHandle();
    if (!hasTheKeys) {
        if (m_since.elapsed() > patienceMs)
            m_poll.stop();
        return;
    }
    m_last = box;
    const auto *question = qobject_cast<QInputDialog *>(box);
    const auto *message = qobject_cast<QMessageBox *>(box);
    const QString text = question ? question->labelText() : message ? message->text() : QString();
    m_answered.append({box->objectName(), text,
                       message ? seen::asRead(text, message->textFormat()) : seen::asRead(text),
                       box->windowHandle()->transientParent()});
    // Each key to the window that has the keys when it is typed: the box,
    // and after the key that closes it, the one it gave them back to.
    for (const QKeyCombination key : m_answers.takeFirst())
        if (QWindow *focus = QGuiApplication::focusWindow())
            QTest::keyClick(focus, key.key(), key.keyboardModifiers());
    if (m_answers.isEmpty())
        m_poll.stop();
}
