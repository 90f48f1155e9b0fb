/*
 * The window takes the league's broker address, user, password and certificate file, checks them
 * in start, and hands them with the games file's folder to results::Collecting, which m_collecting
 * owns. Collecting's signals then drive the screen: arrived adds a row to the top of the list and
 * counts it filed or refused, broker records whether the broker has been reached or why not, and
 * stopped ends the run through stop. showState rewrites the button, the enabled settings, the note
 * and the counts from that shared state, so each change calls it last. collecting() is true
 * exactly while m_collecting holds an object.
 */
#include "CollectResults.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Application.h"
#include "Clock.h"
#include "Collecting.h"
#include "Game.h"
#include "GameTexts.h"
#include "Kept.h"
#include "RecordWindows.h"
#include "VenueOptions.h"

namespace {

// The list keeps the latest arrivals: a league night is thousands of
// games, all of them in Past Games.
constexpr int rowsKept = 1000;

// columns comes last, so it is the count of the others: it sets the table's column count and the
// size of the cells array in arrived.
enum Column { arrivedColumn, placeColumn, gameColumn, filedColumn, columns };

QString text(const std::string &said)
{
    return QString::fromStdString(said);
}

// HOST:PORT, an IPv6 address in brackets.
QString placeOf(const mqtt::Broker &broker)
{
    const QString host = text(broker.host);
    // Any colon in the host means brackets: host "::1" on port 8883 gives "[::1]:8883", while
    // "league.example.org" on 1883 gives "league.example.org:1883".
    return (host.contains(u':') ? u'[' + host + u']' : host) + u':' + QString::number(broker.port);
}

QString gameOf(const results::Filer::Outcome &outcome)
{
    // An outcome that was not filed shows no game, so its Game cell is empty.
    if (!outcome.filed())
        return {};
    const QString game = gametexts::players(outcome.players[0], outcome.players[1]) + QStringLiteral(", ")
                       + gametexts::pair(outcome.frames[0], outcome.frames[1]);
    //: A game collected from a venue's table before its end: "Ann v Bea, 2–1, unfinished".
    return outcome.finished ? game : TCollectResultsScreen::tr("%1, unfinished").arg(game);
}

QString whatWasDone(const results::Filer::Outcome &outcome)
{
    using Kind = results::Filer::Outcome::Kind;
    switch (outcome.kind) {
    case Kind::refused:
        //: %1 is the reason, in the system's words.
        return TCollectResultsScreen::tr("Refused: %1").arg(text(outcome.why));
    case Kind::notWritten:
        //: %1 is the reason, in the system's words.
        return TCollectResultsScreen::tr("Not written: %1").arg(text(outcome.why));
    case Kind::filed:
        break;
    }
    // Only a filed outcome gets here, since the first switch returns for the other two kinds; it
    // is then told apart by how it was collected, and any other value reads plainly "Filed".
    switch (outcome.how) {
    case journal::Collected::replaced:
        return TCollectResultsScreen::tr("Filed, in the place of an earlier version");
    case journal::Collected::kept:
        return TCollectResultsScreen::tr("On record already");
    default:
        return TCollectResultsScreen::tr("Filed");
    }
}

} // namespace

TCollectResultsScreen::TCollectResultsScreen(Game &game) : m_play(game)
{
    recordwindows::makeWindow(this, "CollectResultsScreen", QT_TRANSLATE_NOOP("RecordWindows", "Collect Results"));

    // Each edit is parented to the window, so Qt deletes it with the window.
    const auto edit = [this](const char *name) {
        auto *made = new QLineEdit(this);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    m_broker = edit("brokerEdit");
    m_user = edit("userEdit");
    m_password = edit("passwordEdit");
    m_password->setEchoMode(QLineEdit::Password);
    m_certificates = edit("certificatesEdit");
    m_browse = recordwindows::button(this, "browseButton", QString());
    connect(m_browse, &QPushButton::clicked, this, &TCollectResultsScreen::chooseCertificates);
    // The last address, user and certificate file that started collecting are filled in; the
    // password is not among what keepLeagueBroker is given, so it is typed again.
    const kept::LeagueBroker last = kept::leagueBroker();
    m_broker->setText(last.address);
    m_user->setText(last.user);
    m_certificates->setText(last.caFile);

    auto *certificates = new QHBoxLayout;
    certificates->addWidget(m_certificates, 1);
    certificates->addWidget(m_browse);
    auto *form = new QFormLayout;
    std::array<QLabel *, 4> labels{};
    for (QLabel *&label : labels)
        label = new QLabel(this);
    form->addRow(labels[0], m_broker);
    form->addRow(labels[1], m_user);
    form->addRow(labels[2], m_password);
    form->addRow(labels[3], certificates);
    // The buddies let each label's & key move the focus to its field.
    labels[0]->setBuddy(m_broker);
    labels[1]->setBuddy(m_user);
    labels[2]->setBuddy(m_password);
    labels[3]->setBuddy(m_certificates);

    // It may say why the broker refused, or what is wrong with the games
    // file, a path in it.
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("collectnote"));
    m_note->setTextFormat(Qt::PlainText);
    m_note->setWordWrap(true);
    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("collectcounts"));
    m_arrivals = recordwindows::table(this, "arrivalsTable", {});
    m_arrivals->setColumnCount(columns);
    // The Filed column takes the spare width, as it holds the refusal reasons.
    m_arrivals->horizontalHeader()->setSectionResizeMode(filedColumn, QHeaderView::Stretch);

    m_startStop = recordwindows::button(this, "collectButton", QString());
    m_startStop->setDefault(true);
    connect(m_startStop, &QPushButton::clicked, this, &TCollectResultsScreen::startOrStop);
    auto *close = recordwindows::button(this, "closeButton", QString());
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_startStop);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_note);
    layout->addWidget(m_counts);
    layout->addWidget(m_arrivals, 1);
    layout->addLayout(buttons);
    resize(820, 520);

    // Every visible word is written here, not at construction, and showState is called too, so the
    // button and note follow a change of language.
    recordwindows::keepTranslated(this, [this, labels, close] {
        labels[0]->setText(tr("League's &broker"));
        labels[1]->setText(tr("&User"));
        labels[2]->setText(tr("&Password"));
        labels[3]->setText(tr("&Certificates"));
        //: An example of the league's broker's address; example.org is a name kept for examples.
        m_broker->setPlaceholderText(tr("mqtts://league.example.org"));
        m_certificates->setPlaceholderText(tr("The system's, unless a file is chosen"));
        m_browse->setText(tr("Bro&wse…"));
        close->setText(tr("Close"));
        m_arrivals->setHorizontalHeaderLabels({tr("Arrived"), tr("Played at"), tr("Game"), tr("Filed")});
        showState();
    });
}

TCollectResultsScreen::~TCollectResultsScreen() = default;

void TCollectResultsScreen::open(QWidget *over)
{
    // m_over is a QPointer, so if that window is destroyed it reads null and closeEvent passes it
    // by.
    m_over = over;
    recordwindows::bringToFront(this, over);
    (collecting() ? static_cast<QWidget *>(m_startStop) : m_broker)->setFocus();
}

void TCollectResultsScreen::closeEvent(QCloseEvent *event)
{
    // Closing only hides the window: m_collecting is left alone, so collecting carries on.
    event->accept();
    if (m_over && m_over->isVisible())
        m_over->activateWindow();
}

void TCollectResultsScreen::startOrStop()
{
    if (collecting())
        stop({});
    else
        start();
}

void TCollectResultsScreen::start()
{
    // Checked as the command line checks --collect's, and said before
    // anything starts.
    std::string error;
    // On failure readBroker returns nothing and says why in error; nothing has been started yet.
    const std::optional<mqtt::Broker> broker = mqtt::readBroker(m_broker->text().trimmed().toStdString(), error);
    if (!broker) {
        application::reportFailure(this, tr("The league's broker cannot be read: %1").arg(text(error)));
        m_broker->setFocus();
        return;
    }
    mqtt::Settings league;
    league.broker = *broker;
    league.user = m_user->text().toStdString();
    // Without a user there is no name to check, and the password is read only with a user, so a
    // password typed alone is dropped.
    if (const std::string problem = league.user.empty() ? std::string() : mqtt::userNameProblem(league.user);
        !problem.empty()) {
        application::reportFailure(this, text(problem));
        m_user->setFocus();
        return;
    }
    if (!league.user.empty())
        league.password = m_password->text().toStdString();
    const QString certificates = m_certificates->text().trimmed();
    // A certificate file must be readable and needs a TLS broker; left empty, no caFile is set.
    if (!certificates.isEmpty()) {
        if (const std::string problem = mqtt::unreadableFileProblem(certificates.toStdString()); !problem.empty()) {
            application::reportFailure(this, text(problem));
            m_certificates->setFocus();
            return;
        }
        if (!league.broker.tls) {
            application::reportFailure(this,
                                       tr("Certificates go with a broker in TLS, whose address begins with mqtts://"));
            m_broker->setFocus();
            return;
        }
        league.broker.caFile = certificates.toStdString();
    }
    // Collecting writes into the games file's folder, so it cannot start while games are not being
    // saved.
    if (!m_play.saved() || m_play.gamesFile().isEmpty()) {
        application::reportFailure(
            this, tr("Games are not being saved, so none can be collected: %1").arg(m_play.notSavedBecause()));
        return;
    }
    QString why;
    // A null result means the start failed, with the reason in why.
    m_collecting = results::Collecting::start(QFileInfo(m_play.gamesFile()).absolutePath(), league, why);
    if (!m_collecting) {
        application::reportFailure(this, tr("The league's broker cannot be reached: %1").arg(why));
        return;
    }
    // The settings are remembered only after a successful start, so a failed attempt leaves the
    // last good ones.
    kept::keepLeagueBroker({m_broker->text().trimmed(), m_user->text(), certificates});
    connect(m_collecting.get(), &results::Collecting::arrived, this, &TCollectResultsScreen::arrived);
    connect(m_collecting.get(), &results::Collecting::broker, this, [this](const QString &problem) {
        // The command line's advice on its options is not for this window.
        static const QRegularExpression optionsAdvice(QStringLiteral(" \\(check --[^)]*\\)$"));
        // The trailing " (check --…)" is cut: "refused (check --broker)" becomes "refused". An
        // empty problem means the broker has been reached.
        m_problem = QString(problem).remove(optionsAdvice);
        m_reached = problem.isEmpty();
        showState();
    });
    // Stopped by itself once this run's last word has been heard; never
    // the word of a run stopped and started again since.
    connect(m_collecting.get(), &results::Collecting::stopped, this, [this, run = ++m_runs](const QString &why) {
        // The run number and the queued call keep a late stopped from an earlier run from ending a
        // later one, and stop, which destroys m_collecting, runs from the event loop rather than
        // inside Collecting's own signal.
        QMetaObject::invokeMethod(
            this,
            [this, run, why] {
                if (run == m_runs && collecting())
                    stop(why);
            },
            Qt::QueuedConnection);
    });
    // State for the new run; the counts and the rows are not reset, so they add up over every run
    // while the window lives.
    m_brokerPlace = placeOf(league.broker);
    m_problem.clear();
    m_reached = false;
    m_stoppedBecause.clear();
    showState();
    emit collectingChanged(true);
}

void TCollectResultsScreen::stop(const QString &why)
{
    // Destroying Collecting ends collecting, and its connections go with it. A stop asked for by
    // the button passes an empty why, so the note reads "Not collecting".
    m_collecting.reset();
    m_stoppedBecause = why;
    showState();
    emit collectingChanged(false);
}

void TCollectResultsScreen::chooseCertificates()
{
    // Cancelling leaves the field as it was.
    const std::optional<QString> file = application::askFileToOpen(this, tr("The league's certificates"),
                                                                   tr("Certificates (*.pem *.crt);;All files (*)"));
    if (file)
        m_certificates->setText(*file);
}

void TCollectResultsScreen::arrived(const results::Filer::Outcome &outcome)
{
    (outcome.filed() ? m_filed : m_refused) += 1;
    // A record with no place gets an empty cell.
    const QString place = outcome.place ? gametexts::playedAt(outcome.place->venue, outcome.place->table) : QString();
    // The newest arrival goes on top, so the trimming below drops the oldest.
    m_arrivals->insertRow(0);
    // The time shown is when the record reached this program, read from the wall clock now, not
    // when the game was played.
    const QString cells[columns] = {gametexts::dateAndTime(wallclock::msecsNow()), place, gameOf(outcome),
                                    whatWasDone(outcome)};
    for (int column = 0; column < columns; ++column) {
        auto *cell = new QTableWidgetItem(cells[column]);
        cell->setToolTip(cells[column]);
        m_arrivals->setItem(0, column, cell);
    }
    // With rowsKept at 1000, the 1001st arrival pushes the bottom row out.
    if (m_arrivals->rowCount() > rowsKept)
        m_arrivals->setRowCount(rowsKept);
    // The columns fitted to the first arrival, once: measured at every one,
    // a burst of thousands after the collector was away would measure the
    // whole list each time.
    if (m_arrivals->rowCount() == 1)
        m_arrivals->resizeColumnsToContents();
    // Refreshes the counts just changed above.
    showState();
}

void TCollectResultsScreen::showState()
{
    const bool on = collecting();
    m_startStop->setText(on ? tr("&Stop Collecting") : tr("&Start Collecting"));
    // The settings cannot be edited while collecting, as the run uses the values read at start.
    for (QWidget *setting :
         {static_cast<QWidget *>(m_broker), static_cast<QWidget *>(m_user), static_cast<QWidget *>(m_password),
          static_cast<QWidget *>(m_certificates), static_cast<QWidget *>(m_browse)})
        setting->setEnabled(!on);
    // Reaching the broker outranks a kept problem, which outranks "reaching"; a stop reason shows
    // only once collecting has ended.
    if (on && m_reached)
        m_note->setText(tr("Collecting from the league's broker at %1").arg(m_brokerPlace));
    else if (on && !m_problem.isEmpty())
        //: %2 is the reason, in the system's words.
        m_note->setText(
            tr("The league's broker at %1: %2; trying again from time to time").arg(m_brokerPlace, m_problem));
    else if (on)
        m_note->setText(tr("Reaching the league's broker at %1…").arg(m_brokerPlace));
    else if (!m_stoppedBecause.isEmpty())
        //: %1 is the reason, in the system's words; the broker keeps what was not filed.
        m_note->setText(tr("Collecting stopped: %1. The broker keeps the records not filed for the next start")
                            .arg(m_stoppedBecause));
    else
        m_note->setText(tr("Not collecting"));
    // The counts cover every arrival since the window was made.
    m_counts->setText(tr("Filed: %1    Refused: %2").arg(m_filed).arg(m_refused));
}
