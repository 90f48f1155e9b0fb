#include "Setup.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include "Application.h"
#include "Button.h"
#include "Clock.h"
#include "ColourLabel.h"
#include "EditBox.h"
#include "GroupBox.h"
#include "Isolated.h"
#include "Kept.h"
#include "PlainText.h"
#include "PlayTexts.h"
#include "colours.h"
#include "fonts.h"
#include "gamesetup.h"
#include "numbers.h"

TSetupForm *SetupForm = nullptr;

namespace {

// The window shows just the "Setup" group until "More..." opens the rest.
constexpr int collapsedHeight = 108;
constexpr int expandedHeight = 277;
constexpr int formWidth = 510;
// The offer of a game on record stands in a strip under the groups.
constexpr int resumeStripHeight = 34;

// "Ann v Bea, frames 1-0, 23-40 in the frame, last played 12/12/26 2:03:00 pm"
// The date and time in the forms of the language in use, as the clock
// shows them.
QString describe(const journal::GameSummary &game)
{
    const wallclock::Formats &formats = wallclock::languageFormats();
    const QDateTime played = QDateTime::fromMSecsSinceEpoch(game.lastPlayed);
    //: A game on record: %1 v %2 the players, %3-%4 the frames won, %5-%6 the
    //: scores in the frame in play, %7 %8 the date and the time it was last played
    return TSetupForm::tr("%1 v %2, frames %3-%4, %5-%6 in the frame, last played %7 %8")
        .arg(names::isolated(game.player1), names::isolated(game.player2))
        .arg(game.p1frames)
        .arg(game.p2frames)
        .arg(game.p1score)
        .arg(game.p2score)
        .arg(formats.locale.toString(played.date(), formats.date),
             formats.locale.toString(played.time(), formats.time));
}

QIcon tick()
{
    QPixmap picture(18, 18);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({{3, 10}, {7, 14}, {15, 4}}));
    return QIcon(picture);
}

} // namespace

TSetupForm::TSetupForm()
    : Form(QStringLiteral("SetupForm"), application::title, {formWidth, expandedHeight}, fonts::tahoma(15), QColor())
{
    const GroupBox::Look groupLook{QColor(), fonts::tahoma(15), colours::blue};
    const ColourLabel::Look labelLook{fonts::tahoma(15), colours::black, QColor(), Qt::AlignLeft, false, true};
    // Each caption and spoken name kept in the language in use.
    const auto label = [&](QWidget *box, const char *name, QRect place, const char *caption) {
        auto *made = new ColourLabel(box, QString::fromLatin1(name), place, labelLook, QString());
        // A caption longer than the room before its entry, as a longer
        // language's may be, is cut short with "…" and whole in its tooltip.
        keepTranslated([made, caption] {
            const QString text = tr(caption);
            made->setText(text, {0, text.size()});
        });
        return made;
    };
    const auto edit = [this](QWidget *label, const char *name, QRect place, const char *initial, const char *spoken) {
        auto *entry =
            new EditBox(label->parentWidget(), QString::fromLatin1(name), place, QString::fromLatin1(initial));
        keepTranslated([entry, spoken] { entry->setAccessibleName(tr(spoken)); });
        entry->setLabel(label);
        // The caption before the entry reaches up to it and no further.
        if (auto *caption = qobject_cast<ColourLabel *>(label); caption && caption->x() < place.x())
            caption->setWidthLimit(place.x() - caption->x());
        entry->setTextMargins(0, -2, 0, -2);
        return entry;
    };

    auto *setup = new GroupBox(this, QStringLiteral("GroupBox1"), {4, 0, 409, 105}, groupLook, QString());
    auto *p1name = label(setup, "Label1", {12, 24, 96, 18}, QT_TR_NOOP("Player 1 Name"));
    auto *p2name = label(setup, "Label2", {12, 52, 96, 18}, QT_TR_NOOP("Player 2 Name"));
    auto *firstto = label(setup, "Label3", {12, 80, 45, 18}, QT_TR_NOOP("First to"));
    // Up to the Records button at the end of the row.
    label(setup, "Label4", {100, 80, 78, 18}, QT_TR_NOOP("frames wins"))->setWidthLimit(300 - 100);
    m_p1nameeditbox = edit(p1name, "p1nameeditbox", {111, 24, 261, 18}, "Player 1", QT_TR_NOOP("Player 1 name"));
    m_p2nameeditbox = edit(p2name, "p2nameeditbox", {112, 52, 261, 18}, "Player 2", QT_TR_NOOP("Player 2 name"));
    m_firsttoeditbox = edit(firstto, "firsttoeditbox", {60, 80, 37, 18}, "3", QT_TR_NOOP("Frames to win"));
    m_p1nameeditbox->blankControlCharacters();
    m_p2nameeditbox->blankControlCharacters();
    // In the free end of the group's last row, right of the frames to win.
    m_records = new QToolButton(setup);
    m_records->setObjectName(QStringLiteral("recordsbutton"));
    keepTranslated([this] {
        //: The button that offers the windows over the record of games
        m_records->setText(tr("Records"));
        m_records->setToolTip(tr("Past Games, Players, the League Table and Help (Alt+R)"));
        m_records->setAccessibleName(tr("Records"));
    });
    m_records->setFont(fonts::tahoma(12));
    m_records->setPopupMode(QToolButton::InstantPopup);
    m_records->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_records->setFocusPolicy(Qt::NoFocus);
    m_records->setGeometry(300, 78, 100, 22);
    m_records->hide();
    // It takes no focus, so as not to stand in the way of Tab between the
    // entries: Alt+R opens it from the keys.
    auto *openRecords = new QAction(this);
    openRecords->setObjectName(QStringLiteral("openRecords"));
    openRecords->setShortcut(QKeySequence(Qt::ALT | Qt::Key_R));
    connect(openRecords, &QAction::triggered, this, [this] {
        if (QMenu *menu = m_records->menu(); menu && m_records->isVisible())
            menu->popup(m_records->mapToGlobal(QPoint(0, m_records->height())));
    });
    addAction(openRecords);

    m_moreSettings = new GroupBox(this, QStringLiteral("GroupBox2"), {4, 108, 409, 165}, groupLook, QString());
    auto *p1score = label(m_moreSettings, "Label5", {8, 24, 93, 18}, QT_TR_NOOP("Player 1 Score"));
    auto *p2score = label(m_moreSettings, "Label6", {8, 52, 93, 18}, QT_TR_NOOP("Player 2 Score"));
    auto *p1frames = label(m_moreSettings, "Label7", {8, 80, 141, 18}, QT_TR_NOOP("Player 1 Frames Won"));
    auto *p2frames = label(m_moreSettings, "Label8", {8, 108, 141, 18}, QT_TR_NOOP("Player 2 Frames Won"));
    auto *reds = label(m_moreSettings, "Label9", {8, 136, 94, 18}, QT_TR_NOOP("Reds on Table"));
    m_p1scoreeditbox = edit(p1score, "p1scoreeditbox", {104, 24, 37, 18}, "0", QT_TR_NOOP("Player 1 score"));
    m_p2scoreeditbox = edit(p2score, "p2scoreeditbox", {104, 52, 37, 18}, "0", QT_TR_NOOP("Player 2 score"));
    m_p1frameswoneditbox =
        edit(p1frames, "p1frameswoneditbox", {152, 80, 37, 18}, "0", QT_TR_NOOP("Player 1 frames won"));
    m_p2frameswoneditbox =
        edit(p2frames, "p2frameswoneditbox", {152, 108, 37, 18}, "0", QT_TR_NOOP("Player 2 frames won"));
    m_redsontableeditbox = edit(reds, "redsontableeditbox", {104, 136, 37, 18}, "15", QT_TR_NOOP("Reds on table"));
    // The league or club competition the game counts for, if any, in the
    // group's free right-hand half: the window's size and every other box
    // stay where they are. The last one given is offered again.
    auto *competition = label(m_moreSettings, "competitionlabel", {208, 24, 190, 18}, QT_TR_NOOP("Competition"));
    competition->setWidthLimit(190);
    m_competitioneditbox = edit(competition, "competitioneditbox", {208, 52, 190, 18}, "", QT_TR_NOOP("Competition"));
    m_competitioneditbox->blankControlCharacters();
    m_competitioneditbox->setText(kept::competition());
    // A handicap, in the rows under the competition: the points each player
    // begins every later frame with, and who broke off the frame the game
    // starts in.
    auto *p1start = label(m_moreSettings, "p1startlabel", {208, 80, 93, 18}, QT_TR_NOOP("Player 1 Start"));
    auto *p2start = label(m_moreSettings, "p2startlabel", {208, 108, 93, 18}, QT_TR_NOOP("Player 2 Start"));
    auto *brokeOff = label(m_moreSettings, "brokeofflabel", {208, 136, 93, 18}, QT_TR_NOOP("Broke Off"));
    m_p1starteditbox = edit(p1start, "p1starteditbox", {304, 80, 37, 18}, "0", QT_TR_NOOP("Player 1 start"));
    m_p2starteditbox = edit(p2start, "p2starteditbox", {304, 108, 37, 18}, "0", QT_TR_NOOP("Player 2 start"));
    connect(m_p1starteditbox, &QLineEdit::textChanged, this, [this](const QString &text) { carryStart(1, text); });
    connect(m_p2starteditbox, &QLineEdit::textChanged, this, [this](const QString &text) { carryStart(2, text); });
    m_brokeoffbox = new QComboBox(m_moreSettings);
    m_brokeoffbox->setObjectName(QStringLiteral("brokeoffbox"));
    m_brokeoffbox->addItems({QString(), QString()});
    m_brokeoffbox->setFont(fonts::tahoma(12));
    m_brokeoffbox->setGeometry(304, 134, 94, 22);
    brokeOff->setWidthLimit(304 - 208);

    auto *ok = new Button(this, QStringLiteral("BitBtn1"), {416, 8, 81, 37}, QString());
    ok->setIcon(tick());
    connect(ok, &QPushButton::clicked, this, &TSetupForm::BitBtn1Click);
    setDefaultButton(ok);

    m_more = new Button(this, QStringLiteral("Button1"), {416, 80, 61, 25}, QString());
    m_more->setFontColour(colours::olive);
    connect(m_more, &QPushButton::clicked, this, &TSetupForm::Button1Click);

    // Only for a new game asked for during play, between "OK" and "More...".
    m_cancelButton = new Button(this, QStringLiteral("cancelbutton"), {416, 49, 81, 25}, QString());
    m_cancelButton->hide();
    connect(m_cancelButton, &QPushButton::clicked, this, &TSetupForm::cancelbuttonClick);

    m_resumeLine =
        new ColourLabel(this, QStringLiteral("resumelabel"), {8, 0, 400, 34},
                        {fonts::tahoma(12), colours::black, QColor(), Qt::AlignLeft, true, false}, QString());
    m_resumeButton = new Button(this, QStringLiteral("resumebutton"), {416, 0, 81, 25}, QString());
    m_resumeLine->hide();
    m_resumeButton->hide();
    connect(m_resumeButton, &QPushButton::clicked, this, &TSetupForm::resumebuttonClick);

    keepTranslated([this, setup, ok] {
        setup->setTitle(tr("Setup"));
        m_moreSettings->setTitle(tr("More Settings"));
        m_brokeoffbox->setItemText(0, tr("Player 1"));
        m_brokeoffbox->setItemText(1, tr("Player 2"));
        m_brokeoffbox->setAccessibleName(tr("Broke off"));
        // Where a combo box is read by its choice, this says what is chosen.
        m_brokeoffbox->setAccessibleDescription(tr("Who broke off the frame the game starts in"));
        ok->setText(tr("OK"));
        m_more->setText(tr("More..."));
        m_cancelButton->setText(tr("Cancel"));
        //: Takes up the unfinished game offered
        m_resumeButton->setText(tr("Resume"));
        // The names offered until the operator types others: in the
        // language in use.
        for (auto [entry, name] :
             {std::pair{m_p1nameeditbox, &m_offeredNames[0]}, {m_p2nameeditbox, &m_offeredNames[1]}}) {
            const QString offered = entry == m_p1nameeditbox ? tr("Player 1") : tr("Player 2");
            if (name->isNull() || entry->text() == *name)
                entry->setText(offered);
            *name = offered;
        }
    });
    m_p1nameeditbox->setFocus();
    // It opens collapsed, unless a competition is offered, which is then in
    // view rather than taken unseen; set before it is first placed, so that
    // it is centred at the height at which it appears.
    setExpanded(!m_competitioneditbox->text().isEmpty());
}

void TSetupForm::setExpanded(bool expanded)
{
    // The "More Settings" group is out of view, and out of the Tab order,
    // until it is opened; its boxes are read all the same.
    m_expanded = expanded;
    m_moreSettings->setVisible(expanded);
    m_more->setVisible(!expanded);
    layOut();
}

void TSetupForm::layOut()
{
    // The offer of a game on record goes under whatever is in view; the
    // window grows for it and nothing else moves.
    const int groups = m_expanded ? expandedHeight : collapsedHeight;
    const bool offer = m_offered != 0;
    m_resumeLine->move(8, groups);
    m_resumeButton->move(416, groups + 4);
    m_resumeLine->setVisible(offer);
    m_resumeButton->setVisible(offer);
    setFixedSize(formWidth, groups + (offer ? resumeStripHeight : 0));
}

void TSetupForm::carryStart(int player, const QString &start)
{
    // A new game with a start begins its first frame at it too, unless the
    // operator typed a score of their own for that frame.
    EditBox *score = player == 1 ? m_p1scoreeditbox : m_p2scoreeditbox;
    QString &put = m_scorePut[player - 1];
    if (score->text() != put)
        return;
    put = start;
    score->setText(start);
}

void TSetupForm::offerResume(const std::vector<journal::GameSummary> &unfinished)
{
    m_offered = unfinished.empty() ? 0 : unfinished.front().id;
    m_offeredGame = unfinished.empty() ? std::optional<journal::GameSummary>() : unfinished.front();
    showOffer();
    layOut();
}

void TSetupForm::showOffer()
{
    if (m_offeredGame) {
        const QString line = describe(*m_offeredGame);
        m_resumeLine->setText(line);
        plaintext::setToolTip(m_resumeLine, line);
        m_resumeButton->setAccessibleDescription(line);
    }
}

void TSetupForm::retranslate()
{
    showOffer();
}

void TSetupForm::offerNewGame(const scoring::MatchState &inPlay, const std::vector<journal::GameSummary> &unfinished)
{
    m_p1nameeditbox->setText(QString::fromStdString(inPlay.player1name));
    m_p2nameeditbox->setText(QString::fromStdString(inPlay.player2name));
    m_firsttoeditbox->setText(QString::fromStdString(scoring::inttostr(inPlay.firstto)));
    m_p1starteditbox->setText(QString::fromStdString(scoring::inttostr(inPlay.p1start)));
    m_p2starteditbox->setText(QString::fromStdString(scoring::inttostr(inPlay.p2start)));
    m_cancelButton->show();
    offerResume(unfinished);
    m_p1nameeditbox->setFocus(Qt::OtherFocusReason);
}

void TSetupForm::offerRecords(const QList<QAction *> &records)
{
    auto *menu = new QMenu(m_records);
    menu->setObjectName(QStringLiteral("recordsmenu"));
    menu->addActions(records);
    m_records->setMenu(menu);
    m_records->show();
}

void TSetupForm::resumebuttonClick()
{
    m_accepted.reset();
    m_resume = m_offered;
    hide();
}

void TSetupForm::cancelbuttonClick()
{
    m_accepted.reset();
    m_resume = 0;
    hide();
}

void TSetupForm::Button1Click()
{
    setExpanded(true);
}

void TSetupForm::BitBtn1Click()
{
    // Read in the order the game is started from: the starts, which the
    // scores may have been carried from, the scores, the frames to win, the
    // frames won, the reds.
    struct NumberBox
    {
        EditBox *box;
        std::int16_t scoring::GameSetup::*field;
    };
    const NumberBox numbers[] = {
        {m_p1starteditbox, &scoring::GameSetup::p1start},
        {m_p2starteditbox, &scoring::GameSetup::p2start},
        {m_p1scoreeditbox, &scoring::GameSetup::p1score},
        {m_p2scoreeditbox, &scoring::GameSetup::p2score},
        {m_firsttoeditbox, &scoring::GameSetup::firstto},
        {m_p1frameswoneditbox, &scoring::GameSetup::p1frameswon},
        {m_p2frameswoneditbox, &scoring::GameSetup::p2frameswon},
        {m_redsontableeditbox, &scoring::GameSetup::redsontable},
    };

    scoring::GameSetup setup;
    setup.player1name = m_p1nameeditbox->typed();
    setup.player2name = m_p2nameeditbox->typed();
    for (const NumberBox &number : numbers) {
        // A number must read, and make a game that can be played.
        const scoring::Reading<std::int16_t> reading =
            scoring::readsetupnumber(number.box->typed(), number.field, setup);
        if (!reading.ok()) {
            application::reportFailure(
                this, PlayTexts::refused(number.box->typed(), scoring::setuprange(number.field, setup)));
            if (number.box->parentWidget() == m_moreSettings)
                setExpanded(true);
            number.box->setFocus(Qt::OtherFocusReason);
            number.box->selectAll();
            return;
        }
        setup.*number.field = *reading.value;
    }
    setup.brokeoff = m_brokeoffbox->currentIndex() == 1 ? 2 : 1;
    m_competition = QString::fromStdString(m_competitioneditbox->typed()).simplified();
    kept::keepCompetition(m_competition);
    m_accepted = setup;
    m_resume = 0;
    hide();
}
