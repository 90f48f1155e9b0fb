// The record's windows and sheets in the language of the room: the audience
// display, the report, Past Games, Players, a player's page, the league
// table and its collector, opened in English and changed at once as another
// language is chosen; in a made-up language no English word is left in them,
// and in German, the longest, no text is cut short without an ellipsis and a
// tooltip. The PDFs of a game, a league and a player are written in the
// language in use, every word translated and every letter in some face.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QRawFont>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextLayout>

#include "FitLabel.h"
#include "Game.h"
#include "Languages.h"
#include "LeagueExports.h"
#include "Leagues.h"
#include "Pages.h"
#include "Painted.h"
#include "PdfLines.h"
#include "PdfRecord.h"
#include "Play.h"
#include "PseudoLanguage.h"
#include "SeededLeague.h"

using namespace play;

namespace {

const QString audience = QStringLiteral("AudienceScreen");
const QString reportWindow = QStringLiteral("ReportScreen");
const QString pastGames = QStringLiteral("PastGamesScreen");
const QString players = QStringLiteral("PlayersScreen");
const QString playerPage = QStringLiteral("PlayerPage");
const QString leagueWindow = QStringLiteral("LeagueScreen");
const QString collectResults = QStringLiteral("CollectResultsScreen");
const QString winter = QStringLiteral("Winter League");

using Entries = QList<QPair<QString, QString>>;
const Entries annAndBea{{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}};

// What is not English though written in Latin letters: the players'
// names, the competition's, the program's own; and the days and months of
// the desktop's dates, which the windows keep while the program is not
// told of a language of its own.
QStringList notEnglish()
{
    QStringList kept{"Ann Carter", "Bea Lindqvist", "Cara Dunne", "A. Carter", "Ann", "Bea", "The Cuetally", winter};
    const QLocale desktop;
    for (int day = 1; day <= 7; ++day)
        kept << desktop.dayName(day) << desktop.dayName(day, QLocale::ShortFormat);
    for (int month = 1; month <= 12; ++month)
        kept << desktop.monthName(month) << desktop.monthName(month, QLocale::ShortFormat);
    // Longest first, so that a short name never breaks up a long one.
    std::sort(kept.begin(), kept.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return kept;
}

// Every text a person reads or hears of a window, each with where it is.
QMap<QString, QString> textsOf(QWidget *window)
{
    QMap<QString, QString> texts{{"title", window->windowTitle()}};
    const auto add = [&](const QString &where, const QString &text) {
        if (!text.isEmpty())
            texts.insert(where, text);
    };
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(window))
            continue;
        const QString name = control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                             : control->objectName();
        add(name + QStringLiteral(" accessible name"), control->accessibleName());
        add(name + QStringLiteral(" description"), control->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(control))
            add(name + QStringLiteral(" ") + QString::number(quintptr(label)), label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            add(name, button->text());
        else if (auto *fit = qobject_cast<FitLabel *>(control))
            add(name, fit->text());
        else if (auto *line = qobject_cast<QLineEdit *>(control); line && !qobject_cast<QComboBox *>(line->parent()))
            add(name + QStringLiteral(" placeholder"), line->placeholderText());
        // A table's headers are read with its cells.
        auto *view = qobject_cast<QAbstractItemView *>(control);
        if (!view || !view->model() || qobject_cast<QHeaderView *>(view))
            continue;
        const QAbstractItemModel *model = view->model();
        for (int column = 0; column < model->columnCount(); ++column) {
            add(QStringLiteral("%1 header %2").arg(name).arg(column),
                model->headerData(column, Qt::Horizontal).toString());
            for (int row = 0; row < model->rowCount(); ++row)
                add(QStringLiteral("%1 %2,%3").arg(name).arg(row).arg(column),
                    model->index(row, column).data().toString());
        }
    }
    return texts;
}

// What is cut short of a window's texts without an ellipsis and a tooltip
// to read it whole by: a label or button narrower than its text, a column
// narrower than its header, a cell narrower than its text with no tooltip.
QStringList cutIn(QWidget *window)
{
    QStringList cut;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(window))
            continue;
        auto *label = qobject_cast<QLabel *>(control);
        const bool wraps = label && label->wordWrap();
        if ((label && !wraps) || qobject_cast<QAbstractButton *>(control)) {
            if (control->width() < control->sizeHint().width())
                cut << control->objectName() + QStringLiteral(": ") + control->property("text").toString();
            continue;
        }
        auto *view = qobject_cast<QAbstractItemView *>(control);
        if (!view || !view->model())
            continue;
        const QAbstractItemModel *model = view->model();
        auto *header = view->findChild<QHeaderView *>();
        for (int column = 0; column < model->columnCount(); ++column) {
            if (!header || header->isSectionHidden(column) || header->orientation() != Qt::Horizontal)
                continue;
            const QString title = model->headerData(column, Qt::Horizontal).toString();
            if (header->sectionSize(column) < header->fontMetrics().horizontalAdvance(title))
                cut << QStringLiteral("%1's header %2").arg(view->objectName(), title);
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex cell = model->index(row, column);
                const QString text = cell.data().toString();
                const bool whole = view->fontMetrics().horizontalAdvance(text) <= view->visualRect(cell).width();
                if (!whole && cell.data(Qt::ToolTipRole).toString().isEmpty())
                    cut << QStringLiteral("%1's cell %2 with no tooltip").arg(view->objectName(), text);
            }
        }
    }
    return cut;
}

// What is wrong with how the audience display shows its texts: any hidden,
// covered or out of the window; and any cut short, or, where names may give
// way, any cut short other than with an ellipsis.
QStringList audienceFaults(bool namesMayGiveWay)
{
    QWidget *display = Scoreboard::window(audience);
    QStringList faults;
    const Painted painted(display);
    for (FitLabel *label : display->findChildren<FitLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const bool cut = label->shownText() != label->text();
        if (cut && (!namesMayGiveWay || !label->shownText().contains(QChar(0x2026))))
            faults << label->objectName() + QStringLiteral(" cut to ") + label->shownText();
        faults << painted.seenWhole(label->objectName(), QStringLiteral("the audience display"));
    }
    return faults;
}

// Told of another language: the window has had its LanguageChange, which
// reaches it a turn of the event loop after the translation is put in place.
class Told : public QObject
{
public:
    explicit Told(QWidget *window) { window->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            told = true;
        return false;
    }
    bool told = false;
};

void openFromGameMenu(const char *action, Qt::Key letter, const QString &window)
{
    fromGameMenu(action, letter);
    QTRY_VERIFY(Scoreboard::findWindow(window) && shown(window));
}

// The game on record of the seeded three frames, as the PDF is written
// from it.
record::Game threeFramesOnRecord()
{
    QString error;
    std::optional<record::Game> read =
        Scoreboard::game().onRecord().read(seeded::inCompetition(seeded::threeFrames(), winter), error);
    if (!read)
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    return read.value_or(record::Game{});
}

// The glyphs of the text as laid out in the face on a page: the faces of
// those drawn as a box, for a letter the face and its stand-ins lack.
QStringList missingLetters(const QString &text, const QFont &face, QPaintDevice *page)
{
    QTextLayout layout(text, face, page);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList missing;
    for (const QGlyphRun &run : layout.glyphRuns())
        if (run.glyphIndexes().contains(0))
            missing << run.rawFont().familyName();
    return missing;
}

} // namespace

class TestRecordLanguages : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_board.emplace(); }
    void cleanup()
    {
        QCoreApplication::removeTranslator(&m_pseudo);
        languages::use(languages::english());
        m_board.reset();
    }

    void theAudienceDisplayChangesAtOnce();
    void noEnglishLeftInTheMadeUpLanguage_data() { windows(); }
    void noEnglishLeftInTheMadeUpLanguage();
    void germanFitsEveryWindow_data() { windows(); }
    void germanFitsEveryWindow();
    void thePdfsAreInTheLanguageInUse_data();
    void thePdfsAreInTheLanguageInUse();

private:
    static void windows();
    // Opens the window named in the state given, filled with games on
    // record and with the game in play.
    void open(const QString &window, const QStringList &play);

    std::optional<Scoreboard> m_board;
    PseudoLanguage m_pseudo;
};

// clang-format off
void TestRecordLanguages::windows()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("play");
    QTest::newRow("the audience display, warning of misses and snookers")
        << audience << QStringList{"scores 0 200", "miss 4", "again", "miss 4"};
    QTest::newRow("the audience display, three misses") << audience
        << QStringList{"miss 4", "again", "miss 4", "again", "miss 4", "again"};
    QTest::newRow("the audience display, a frame won") << audience << QStringList{"red", "blackball", "endframebutton"};
    QTest::newRow("the audience display, a frame level") << audience << QStringList{"endframebutton"};
    QTest::newRow("the report of a game in play") << reportWindow << QStringList{"red", "blackball", "foul 4"};
    QTest::newRow("Past Games") << pastGames << QStringList{"red"};
    QTest::newRow("Players") << players << QStringList{};
    QTest::newRow("a player's page") << playerPage << QStringList{};
    QTest::newRow("the league table") << leagueWindow << QStringList{};
    QTest::newRow("collecting the league's results") << collectResults << QStringList{};
}
// clang-format on

void TestRecordLanguages::open(const QString &window, const QStringList &play)
{
    m_board->startGame(annAndBea);
    seeded::inCompetition(seeded::threeFrames(), winter);
    seeded::inCompetition(seeded::beaBeatsCara(), winter);
    seeded::onRecord(seeded::fiftyBreak());
    if (window == audience) {
        Scoreboard::key(mainScreen, Qt::Key_F2);
        QTRY_VERIFY(Scoreboard::findWindow(audience) && shown(audience));
    }
    actions(play);
    if (window == reportWindow) {
        openFromGameMenu("actionReport", Qt::Key_R, reportWindow);
    } else if (window == pastGames) {
        openFromGameMenu("actionPastGames", Qt::Key_P, pastGames);
    } else if (window == players || window == playerPage) {
        openFromGameMenu("actionPlayers", Qt::Key_L, players);
        if (window == playerPage) {
            Scoreboard::click(players, QStringLiteral("openPlayerButton"));
            QTRY_VERIFY(Scoreboard::findWindow(playerPage) && shown(playerPage));
        }
    } else if (window == leagueWindow) {
        openFromGameMenu("actionLeagueTable", Qt::Key_T, leagueWindow);
        QCOMPARE(Scoreboard::findWindow<QWidget>(leagueWindow)->findChild<QComboBox *>()->currentText(), winter);
    } else if (window == collectResults) {
        fromMenu(Qt::Key_L, "actionCollectResults", Qt::Key_C);
        QTRY_VERIFY(Scoreboard::findWindow(collectResults) && shown(collectResults));
    }
}

void TestRecordLanguages::theAudienceDisplayChangesAtOnce()
{
    open(audience, {"red"});
    const auto shows = [](const char *label) { return Scoreboard::text(audience, QString::fromLatin1(label)); };
    const QMap<QString, QString> english = textsOf(Scoreboard::window(audience));
    QCOMPARE(english.value("audienceballon"), QStringLiteral("Colour"));
    const QString remaining = english.value("audienceremaining").section(QLatin1Char(' '), 0, 0);
    QCOMPARE(english.value("audienceremaining"), remaining + QStringLiteral(" remaining"));

    QVERIFY(languages::use(QStringLiteral("de")));
    QTRY_COMPARE(shows("audienceballon"), QStringLiteral("Farbe"));
    QCOMPARE(shows("audienceremaining"), QStringLiteral("Noch %1 Punkte").arg(remaining));
    QCOMPARE(Scoreboard::window(audience)->windowTitle(), QStringLiteral("The Cuetally - Zuschauer"));
    // It goes on following the game in the language chosen.
    actions({"blackball"});
    QCOMPARE(shows("audienceballon"), QStringLiteral("Rot"));
    actions({"endframebutton"});
    QCOMPARE(shows("audienceresult"), QStringLiteral("Ann gewinnt den Frame 8\u20130"));

    QVERIFY(languages::use(QStringLiteral("zh_CN")));
    QTRY_COMPARE(shows("audienceresult"), QStringLiteral("Ann \u4ee5 8\u20130 \u8d62\u5f97\u672c\u5c40"));

    QVERIFY(languages::use(languages::english()));
    QTRY_COMPARE(shows("audienceresult"), QStringLiteral("Ann wins the frame 8\u20130"));
    QCOMPARE(Scoreboard::window(audience)->windowTitle(), english.value("title"));
}

void TestRecordLanguages::noEnglishLeftInTheMadeUpLanguage()
{
    QFETCH(QString, window);
    QFETCH(QStringList, play);
    open(window, play);
    QWidget *shownWindow = Scoreboard::window(window);
    const QMap<QString, QString> english = textsOf(shownWindow);

    Told madeUp(shownWindow);
    QCoreApplication::installTranslator(&m_pseudo);
    QTRY_VERIFY(madeUp.told);
    const QMap<QString, QString> made = textsOf(shownWindow);
    QCOMPARE(made.keys(), english.keys());
    const QStringList names = notEnglish();
    for (auto text = made.cbegin(); text != made.cend(); ++text)
        QVERIFY2(!PseudoLanguage::holdsEnglish(text.value(), names),
                 qPrintable(text.key() + QStringLiteral(": ") + text.value()));
    // Made 40 % longer than English, a name may give way where the words
    // would not fit.
    if (window == audience) {
        const QStringList faults = audienceFaults(true);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Back in English, every text as it was.
    Told backInEnglish(shownWindow);
    QCoreApplication::removeTranslator(&m_pseudo);
    QTRY_VERIFY(backInEnglish.told);
    QCOMPARE(textsOf(shownWindow), english);
}

void TestRecordLanguages::germanFitsEveryWindow()
{
    QFETCH(QString, window);
    QFETCH(QStringList, play);
    open(window, play);
    QWidget *shownWindow = Scoreboard::window(window);
    Told german(shownWindow);
    QVERIFY(languages::use(QStringLiteral("de")));
    QTRY_VERIFY(german.told);
    if (window == audience) {
        const QStringList faults = audienceFaults(false);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        return;
    }
    // The window within its screen, every text whole.
    const QRect screen = shownWindow->screen()->availableGeometry();
    QVERIFY2(screen.contains(shownWindow->frameGeometry()),
             qPrintable(QStringLiteral("%1 is out of the screen").arg(window)));
    // Laid out again once the new words are in.
    QTRY_VERIFY2(cutIn(shownWindow).isEmpty(), qPrintable(cutIn(shownWindow).join(QLatin1Char('\n'))));
}

void TestRecordLanguages::thePdfsAreInTheLanguageInUse_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("words");
    for (const char *document : {"game", "league", "player"}) {
        const QString kind = QString::fromLatin1(document);
        const QStringList german = kind == QLatin1String("game")   ? QStringList{"Spielbericht", "Gewonnene Frames"}
                                 : kind == QLatin1String("league") ? QStringList{"Ligatabelle", "Tabelle"}
                                                                   : QStringList{"Bilanz des Spielers", "Zahlen"};
        const QStringList chinese = kind == QLatin1String("game")   ? QStringList{"比赛记录", "赢局数"}
                                  : kind == QLatin1String("league") ? QStringList{"联赛积分榜", "积分榜"}
                                                                    : QStringList{"球员记录", "数据"};
        QTest::addRow("the %s's in German", document) << kind << "de" << (german + QStringList{"Seite 1 von"});
        QTest::addRow("the %s's in Chinese", document) << kind << "zh_CN" << (chinese + QStringList{"第 1 页，共"});
    }
}

void TestRecordLanguages::thePdfsAreInTheLanguageInUse()
{
    QFETCH(QString, document);
    QFETCH(QString, language);
    QFETCH(QStringList, words);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed (scripts/setup.sh installs it)");
    m_board->startGame(annAndBea);
    const record::Game game = threeFramesOnRecord();
    QVERIFY(languages::use(language));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("record.pdf"));
    QString error;
    Leagues &leagues = Scoreboard::game().leagues();
    if (document == QLatin1String("game")) {
        QVERIFY2(report::writePdf(game, file, error), qPrintable(error));
    } else if (document == QLatin1String("league")) {
        const std::optional<league::Table> table = leagues.table(winter, QDate(), QDate(), error);
        QVERIFY2(table, qPrintable(error));
        QVERIFY2(report::writeLeaguePdf(*table, file, error), qPrintable(error));
    } else {
        const std::vector<league::PlayerRecord> all = leagues.players(error);
        QVERIFY(!all.empty());
        const std::optional<league::PlayerPage> page = leagues.player(all.front().key, error);
        QVERIFY2(page, qPrintable(error));
        QVERIFY2(report::writePlayerPdf(*page, file, error), qPrintable(error));
    }
    const QStringList lines = pdflines::of(file);
    // Chinese words are read letter by letter, with or without a gap.
    const QString whole = lines.join(QLatin1Char('\n'));
    const auto unspaced = [](QString text) { return text.remove(QLatin1Char(' ')); };
    // pdftotext gives the compatibility forms of wide punctuation: "，" as ",".
    for (const QString &word : words)
        QVERIFY2(unspaced(whole).contains(unspaced(word.normalized(QString::NormalizationForm_KC))),
                 qPrintable(word + QStringLiteral(" not in\n") + whole));
    // Chinese is written in letters no English word has: a Latin word in it
    // is one left untranslated.
    if (language == QLatin1String("zh_CN"))
        for (const QString &line : lines)
            QVERIFY2(!PseudoLanguage::holdsEnglish(line, notEnglish()), qPrintable(line));
    // Laid out on a page as the document was: every letter in some face.
    QPdfWriter page(folder.filePath(QStringLiteral("page.pdf")));
    for (const QString &line : lines)
        QVERIFY2(missingLetters(line, report::pageFonts().body, &page).isEmpty(), qPrintable(line));
}

QTEST_MAIN(TestRecordLanguages)
#include "tst_recordlanguages.moc"
