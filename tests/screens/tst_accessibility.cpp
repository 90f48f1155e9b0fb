// What a screen reader or UI automation finds on the scoreboard: every
// ball, button, entry and figure by a name that says what it is, and its
// value read back.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include "Scoreboard.h"

namespace {

QAccessibleInterface *accessible(const QString &window, const QString &control)
{
    return QAccessible::queryAccessibleInterface(Scoreboard::control(window, control));
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init() { m_board.emplace(); }
    void cleanup() { m_board.reset(); }

    void everyControlSaysWhatItIs_data();
    void everyControlSaysWhatItIs();
    void figuresReadTheirValues();
    void aBallCanBePressedByAutomation();

private:
    std::optional<Scoreboard> m_board;
};

void TestAccessibility::everyControlSaysWhatItIs_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");

    const auto row = [](const char *window, const char *control, const char *name, QAccessible::Role role) {
        QTest::addRow("%s %s", window, control) << window << control << name << role;
    };
    row("MainScreen", "pinkball", "Pink ball", QAccessible::Button);
    row("MainScreen", "yellowball", "Yellow ball", QAccessible::Button);
    row("MainScreen", "redball", "Red ball", QAccessible::Button);
    row("MainScreen", "Shape1", "", QAccessible::Graphic);
    row("MainScreen", "endofbreakbutton", "End of Break", QAccessible::Button);
    row("MainScreen", "freeballbutton", "Freeball Potted", QAccessible::Button);
    row("MainScreen", "p1name", "Player 1 score", QAccessible::StaticText);
    row("MainScreen", "p2name", "Player 2 score", QAccessible::StaticText);
    row("MainScreen", "TopPanel", "Frames won", QAccessible::StaticText);
    row("MainScreen", "RedsLabel", "Reds left", QAccessible::StaticText);
    row("MainScreen", "tcurrentbreak", "Player 2 current break", QAccessible::StaticText);
    row("MainScreen", "oframehighestbreak", "Player 1 frame highest break", QAccessible::StaticText);
    row("MainScreen", "tgamefouls", "Player 2 game fouls", QAccessible::StaticText);
    row("MainScreen", "Label15", "Player 1 lead", QAccessible::StaticText);
    row("MainScreen", "Label19", "Player 2 points remaining", QAccessible::StaticText);
    row("MainScreen", "Label20", "Player 2 possible break", QAccessible::StaticText);
    row("MainScreen", "Panel2", "Ball on", QAccessible::StaticText);
    row("MainScreen", "bottompanel", "Time and date", QAccessible::StaticText);
    row("SetupForm", "p1nameeditbox", "Player 1 name", QAccessible::EditableText);
    row("SetupForm", "firsttoeditbox", "Frames to win", QAccessible::EditableText);
    row("SetupForm", "redsontableeditbox", "Reds on table", QAccessible::EditableText);
    row("SetupForm", "BitBtn1", "OK", QAccessible::Button);
    row("Form3", "Edit1", "Foul points", QAccessible::EditableText);
    row("Form2", "Edit2", "Player 2 score", QAccessible::EditableText);
    row("Form1", "Label1", "", QAccessible::StaticText);
    row("Form4", "Button1", "Exit", QAccessible::Button);
}

void TestAccessibility::everyControlSaysWhatItIs()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QAccessibleInterface *found = accessible(window, control);
    QVERIFY(found);
    QCOMPARE(found->role(), role);
    if (!name.isEmpty())
        QCOMPARE(found->text(QAccessible::Name), name);
}

void TestAccessibility::figuresReadTheirValues()
{
    m_board->startGame({{"p1nameeditbox", "Ann"}});
    Scoreboard::press("redball");
    QCOMPARE(accessible("MainScreen", "p1name")->text(QAccessible::Value), QStringLiteral("1 - Ann"));
    QCOMPARE(accessible("MainScreen", "Panel2")->text(QAccessible::Value), QStringLiteral("Colour"));
    QCOMPARE(accessible("MainScreen", "Label16")->text(QAccessible::Value), QStringLiteral("146 remaining"));
}

void TestAccessibility::aBallCanBePressedByAutomation()
{
    QAccessibleActionInterface *black = accessible("MainScreen", "blackball")->actionInterface();
    QVERIFY(black);
    // Not while the setup window is open.
    QVERIFY(black->actionNames().isEmpty());

    m_board->startGame();
    QAccessibleActionInterface *red = accessible("MainScreen", "redball")->actionInterface();
    QCOMPARE(red->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    red->doAction(QAccessibleActionInterface::pressAction());
    black->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("8 - Player 1"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
