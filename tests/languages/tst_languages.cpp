// The program in the language of the room: chosen in View > Language, at
// once in every open window, kept for the next run, and given for one run
// ahead of the one kept. A made-up language finds any text that never goes
// through the translations.

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include "Kept.h"
#include "Languages.h"
#include "Play.h"
#include "PseudoLanguage.h"
#include "Scoreboard.h"
#include "StartingLanguage.h"

using namespace play;

namespace {

// Each pair is a control's object name and the text typed into it when the game starts, so Max is
// player one and Ann player two; a foul by Max therefore scores for player two, as the Polish foul
// below shows with p2score 4.
const QList<QPair<QString, QString>> maxAndAnn{{"p1nameeditbox", "Max"}, {"p2nameeditbox", "Ann"}};
// Player names are not translated, so holdsEnglish is given them to keep "Max" and "Ann" from
// counting as English that escaped the translations.
const QStringList names{QStringLiteral("Max"), QStringLiteral("Ann")};

QMenuBar *menuBar()
{
    return Scoreboard::window(mainScreen)->findChild<QMenuBar *>(QStringLiteral("menuBar"));
}

// Every text a person reads in the menus, each with where it is; the
// languages' own names, the same in every language, left out.
QMap<QString, QString> menuTexts()
{
    QMap<QString, QString> texts;
    // The lambda is held in a std::function because it calls itself for each submenu; a menu's key
    // joins its object name and title.
    const std::function<void(QMenu *)> read = [&](QMenu *menu) {
        texts.insert(QStringLiteral("menu ") + menu->objectName() + menu->title(), menu->title());
        for (QAction *action : menu->actions()) {
            if (action->isSeparator() || action->objectName().startsWith(QLatin1String("actionLanguage_")))
                continue;
            if (action->menu())
                read(action->menu());
            else
                texts.insert(action->objectName(), action->text());
        }
    };
    // Each top-level action of the menu bar carries one of the menus, and every menu below it is
    // reached by the recursion.
    for (QAction *title : menuBar()->actions())
        read(title->menu());
    return texts;
}

// What the Foul window shows and tells a screen reader.
QMap<QString, QString> foulTexts()
{
    QWidget *window = Scoreboard::window(foul);
    // The points box and the miss box are read for their accessible name and description too, so
    // text spoken by a screen reader is checked as well as text shown.
    auto *points = Scoreboard::control(foul, QStringLiteral("Edit1"));
    auto *miss = qobject_cast<QCheckBox *>(Scoreboard::control(foul, QStringLiteral("missbox")));
    return {{"title", window->windowTitle()},
            {"question", Scoreboard::text(foul, QStringLiteral("Label1"))},
            {"cancel", Scoreboard::text(foul, QStringLiteral("Label2"))},
            {"ok", Scoreboard::text(foul, QStringLiteral("Button1"))},
            {"miss", miss->text()},
            {"miss description", miss->accessibleDescription()},
            {"points name", points->accessibleName()},
            {"points description", points->accessibleDescription()}};
}

// Chooses a language in View > Language as the operator does: the View
// menu opened by its Alt key, the submenu and the language clicked.
void chooseLanguage(Qt::Key viewKey, const QString &code)
{
    QWidget *main = Scoreboard::window(mainScreen);
    auto *languageMenu = main->findChild<QMenu *>(QStringLiteral("menuLanguage"));
    QVERIFY(languageMenu);
    // The View menu is found as the language menu's parent, so only the language menu's object
    // name has to be known.
    auto *viewMenu = qobject_cast<QMenu *>(languageMenu->parent());
    QVERIFY(viewMenu);
    // The Alt shortcut only reaches the menu bar while the main window has the focus, so the
    // window is activated first when some other window holds it.
    if (QGuiApplication::focusWindow() != main->windowHandle())
        Scoreboard::activateByWindowSystem(mainScreen);
    // viewKey is View's mnemonic in the language in use: V in English, A in German, as the calls
    // in the first test show.
    Scoreboard::key(mainScreen, viewKey, Qt::AltModifier);
    QTRY_VERIFY(viewMenu->isVisible());
    // The submenu opens only when its own entry in the View menu is clicked, so the click lands at
    // the centre of that entry's geometry.
    QTest::mouseClick(viewMenu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      viewMenu->actionGeometry(languageMenu->menuAction()).center());
    QTRY_VERIFY(languageMenu->isVisible());
    QAction *choice = main->findChild<QAction *>(QStringLiteral("actionLanguage_") + code);
    QVERIFY(choice);
    QTest::mouseClick(languageMenu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      languageMenu->actionGeometry(choice).center());
    // The View menu closing is the sign that the choice was taken.
    QTRY_VERIFY(!viewMenu->isVisible());
}

} // namespace

// Each test gets a fresh Scoreboard in init, and cleanup puts English back, so a language chosen
// in one test does not carry into the next.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theMenuSpeaksTheLanguageChosenAndKeepsIt();
    void aWindowOpenChangesAtOnce();
    void noTextEscapesTheTranslations();
    void theLanguageForOneRunGoesAheadOfTheOneKept_data();
    void theLanguageForOneRunGoesAheadOfTheOneKept();
    void theFileDialogFollows_data();
    void theFileDialogFollows();

private:
    std::optional<Scoreboard> m_board;
};

void TestLanguages::init()
{
    m_board.emplace();
}

void TestLanguages::cleanup()
{
    languages::use(languages::english());
    m_board.reset();
}

void TestLanguages::theMenuSpeaksTheLanguageChosenAndKeepsIt()
{
    m_board->startGame(maxAndAnn);
    const QMap<QString, QString> english = menuTexts();
    // Menu texts keep their ampersand mnemonics, so the expected strings include them.
    QCOMPARE(english.value("actionNewGame"), QStringLiteral("&New Game..."));
    QVERIFY(menuBar()->findChild<QAction *>(QStringLiteral("actionLanguage_en"))->isChecked());

    chooseLanguage(Qt::Key_V, QStringLiteral("de"));
    // The new language may reach the menus only after events are processed, so the check retries
    // until it appears.
    QTRY_COMPARE(menuTexts().value("actionNewGame"), QStringLiteral("&Neues Spiel..."));
    QCOMPARE(menuTexts().value("actionAwardFrame1"), QStringLiteral("Frame an Max vergeben"));
    QVERIFY(menuBar()->findChild<QAction *>(QStringLiteral("actionLanguage_de"))->isChecked());
    // The choice is kept in the INI file under view/language, where the next run reads it.
    QCOMPARE(QSettings(kept::file(), QSettings::IniFormat).value("view/language").toString(), QStringLiteral("de"));

    // Back in English, by the German menu's own key: every text as before.
    chooseLanguage(Qt::Key_A, QStringLiteral("en"));
    // The whole map must match: every menu and action is back to its English text, not just the
    // one checked above.
    QTRY_COMPARE(menuTexts(), english);
    QCOMPARE(kept::language(), QStringLiteral("en"));
}

void TestLanguages::aWindowOpenChangesAtOnce()
{
    m_board->startGame(maxAndAnn);
    Scoreboard::click(mainScreen, QStringLiteral("foulbutton"));
    QTRY_VERIFY(shown(foul));
    QCOMPARE(foulTexts().value("question"), QStringLiteral("Max has fouled. How many points is this foul worth?"));
    QVERIFY(languages::use(QStringLiteral("pl")));
    // The open Foul window is retranslated in place; it is not reopened.
    QTRY_COMPARE(foulTexts().value("question"), QStringLiteral("Faul: Max. Ile punktów jest wart ten faul?"));
    QCOMPARE(foulTexts().value("cancel"), QStringLiteral("(Wpisz 0, aby anulować faul)"));
    // The foul is still the one the window was opened for.
    Scoreboard::type(foul, QStringLiteral("Edit1"), QStringLiteral("4"));
    Scoreboard::key(foul, Qt::Key_Return);
    QTRY_VERIFY(!shown(foul));
    QCOMPARE(match().p2score, 4);
}

void TestLanguages::noTextEscapesTheTranslations()
{
    m_board->startGame(maxAndAnn);
    Scoreboard::click(mainScreen, QStringLiteral("foulbutton"));
    QTRY_VERIFY(shown(foul));
    const QMap<QString, QString> englishFoul = foulTexts();
    const QMap<QString, QString> englishMenus = menuTexts();

    PseudoLanguage pseudo;
    QCoreApplication::installTranslator(&pseudo);
    // Pseudo-language texts begin with the bracket mark, so seeing it on the OK button shows that
    // the translator has been applied before anything is checked.
    QTRY_VERIFY(foulTexts().value("ok").startsWith(QStringLiteral("⟦")));
    QMap<QString, QString> made = menuTexts();
    made.insert(foulTexts());
    for (auto text = made.cbegin(); text != made.cend(); ++text)
        QVERIFY2(!PseudoLanguage::holdsEnglish(text.value(), names),
                 qPrintable(text.key() + QStringLiteral(": ") + text.value()));
    // The player's name is put into the translated question once, neither lost nor repeated.
    QCOMPARE(foulTexts().value("question").count(QStringLiteral("Max")), 1);

    QCoreApplication::removeTranslator(&pseudo);
    // Removing the translator must bring every text back to exactly its English form.
    QTRY_COMPARE(foulTexts(), englishFoul);
    QCOMPARE(menuTexts(), englishMenus);
}

void TestLanguages::theLanguageForOneRunGoesAheadOfTheOneKept_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("forThisRun");
    QTest::addColumn<bool>("spoken");
    QTest::addColumn<QString>("inUse");
    // An empty kept language means nothing is written to the settings, and an empty one for this
    // run means none is given.
    QTest::newRow("none chosen") << QString() << QString() << true << "en";
    QTest::newRow("the one kept") << "de" << QString() << true << "de";
    QTest::newRow("this run's first") << "de"
                                      << "zh_CN" << true << "zh_CN";
    // A kept code that is not shipped is refused: speakStartingLanguage returns false and English
    // stays in use.
    QTest::newRow("a kept one not shipped") << "xx" << QString() << false << "en";
}

void TestLanguages::theLanguageForOneRunGoesAheadOfTheOneKept()
{
    QFETCH(QString, kept);
    QFETCH(QString, forThisRun);
    QFETCH(bool, spoken);
    QFETCH(QString, inUse);
    if (!kept.isEmpty())
        kept::keepLanguage(kept);
    QString chosen;
    // The test checks only the return value and the language in use afterwards; chosen is not
    // inspected.
    QCOMPARE(speakStartingLanguage(forThisRun, chosen), spoken);
    QCOMPARE(languages::inUse(), inUse);
}

void TestLanguages::theFileDialogFollows_data()
{
    QTest::addColumn<QString>("language");
    for (const char *code : {"de", "pl", "th", "zh_CN"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestLanguages::theFileDialogFollows()
{
    // The dialog a record is saved or opened in, as Qt draws it: Qt's own
    // translations lack some languages (Thai), which the program's fill.
    // Each of its captions differs from the English.
    QFETCH(QString, language);
    // The dialog is built anew on each call, so its captions come from whatever language is in use
    // at that moment.
    const auto captions = [] {
        QFileDialog dialog(nullptr, QStringLiteral("Ann v Bea"));
        // Qt's own dialog is forced so its labels and buttons exist as widgets that can be read.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QStringList texts;
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            if (!label->text().isEmpty())
                texts << label->text();
        for (const QAbstractButton *button : dialog.findChild<QDialogButtonBox *>()->buttons())
            texts << button->text();
        return texts;
    };
    const QStringList english = captions();
    // This confirms the English baseline is Qt's dialog before anything is compared.
    QVERIFY(english.contains(QStringLiteral("Look in:")));
    QVERIFY(languages::use(language));
    const QStringList translated = captions();
    QCOMPARE(translated.size(), english.size());
    // Captions are compared position by position, since both dialogs create their widgets in the
    // same order; any caption left in English fails and is reported.
    for (qsizetype i = 0; i < english.size(); ++i)
        QVERIFY2(translated[i] != english[i], qPrintable(english[i]));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
