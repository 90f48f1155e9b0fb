#pragma once
// Message boxes and questions answered as the operator answers them: keys
// typed on the keyboard once the box is up and has the keys. Armed before
// the press that raises a box, so that a box that holds up that press until
// it is answered is answered all the same. For a fixture started with real
// boxes (Scoreboard::Start::realBoxes).

#include <QElapsedTimer>
#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>

class BoxAnswers : public QObject
{
public:
    using Keys = QList<QKeyCombination>;
    // Each list of keys answers one box, in the order the boxes come up.
    explicit BoxAnswers(QList<Keys> answers);

    struct Box
    {
        QString name;           // the box's object name
        QString text;           // its message, or its question
        QString shown;          // that text as it reads on the screen, markup taken as Qt takes it
        QPointer<QWindow> over; // the window it stands in front of
    };
    // The boxes answered so far.
    const QList<Box> &answered() const { return m_answered; }
    bool allAnswered() const { return m_answers.isEmpty(); }

private:
    void look();

    QList<Keys> m_answers;
    QList<Box> m_answered;
    QPointer<QWidget> m_last;
    QTimer m_poll;
    QElapsedTimer m_since;
};
