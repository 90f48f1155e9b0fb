// What a screen reader or UI automation finds on the scoreboard, as Qt hands
// it to the desktop's accessibility bridge: every window, ball, button,
// entry and figure by a name and role that say what it is, labels named by
// their own text, entries by their labels, figures read as text and as
// numbers, which balls are on, and none of the table's marks.
// (tests/process/screen_reader.sh reads the same over the real bus.)

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include "Scoreboard.h"

namespace {

// Asks Qt for the accessibility interface of a control found through Scoreboard::control; only
// everyControlSaysWhatItIs checks the result for null, and the other tests call through it
// directly.
QAccessibleInterface *accessible(const QString &window, const QString &control)
{
    return QAccessible::queryAccessibleInterface(Scoreboard::control(window, control));
}

// The interface of a whole window, whose role and description tell a screen reader what kind of
// window opened and what it asks.
QAccessibleInterface *windowOf(const QString &window)
{
    return QAccessible::queryAccessibleInterface(Scoreboard::window(window));
}

// The Name text, which a screen reader announces first; for a ball it also carries whether the
// ball is on.
QString nameOf(const QString &window, const QString &control)
{
    return accessible(window, control)->text(QAccessible::Name);
}

// Reads the whole text through the text interface, from offset 0 to its character count; with no
// text interface it gives "(no text)", which matches none of the expected figures, so such a
// control fails by comparison.
QString textOf(QAccessibleInterface *figure)
{
    QAccessibleTextInterface *text = figure->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("(no text)");
}

// Object names of the accessible children in the order the interface hands them out, used to see
// which of the board's controls are exposed and which are left out.
QStringList childNames(QAccessibleInterface *parent)
{
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i)
        names << parent->child(i)->object()->objectName();
    return names;
}

// Presses a ball through its accessibility action, as automation would, rather than with a mouse
// click.
void press(const QString &ball)
{
    accessible("MainScreen", ball)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before each test function and each data row, so every row gets a fresh
    // Scoreboard and no game started or ball pressed in one leaks into the next; cleanup destroys
    // it afterwards.
    void init() { m_board.emplace(); }
    void cleanup() { m_board.reset(); }

    void everyControlSaysWhatItIs_data();
    void everyControlSaysWhatItIs();
    void windowsAreFramesAndDialogs();
    void theTableIsNamedOnceAndItsMarksLeftOut();
    void entriesAreLabelledByTheirLabels();
    void figuresReadAsTextAndNumbers();
    void ballsSayWhetherTheyAreOn();
    void aBallCanBePressedByAutomation();
    void dialogsDescribeTheirQuestion();

private:
    // Held in std::optional so init and cleanup can build and destroy the board in place around
    // each test.
    std::optional<Scoreboard> m_board;
};

// One row per control, tagged "window control" so a failure names the control; the role column
// decides both the expected role and whether a text interface is expected.
void TestAccessibility::everyControlSaysWhatItIs_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");

    const auto row = [](const char *window, const char *control, const char *name, QAccessible::Role role) {
        QTest::addRow("%s %s", window, control) << window << control << name << role;
    };
    row("MainScreen", "clientArea", "Scoreboard", QAccessible::Pane);
    row("MainScreen", "pinkball", "Pink ball", QAccessible::Button);
    row("MainScreen", "yellowball", "Yellow ball", QAccessible::Button);
    row("MainScreen", "redball", "Red ball", QAccessible::Button);
    // The table and Label13 are pictures, role Graphic, so the test below expects neither of them
    // to offer a text interface even though Label13 is drawn with letters.
    row("MainScreen", "Shape1", "Snooker table", QAccessible::Graphic);
    row("MainScreen", "Label13", "Player 1 at the table", QAccessible::Graphic);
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
    row("MainScreen", "Label1", "The Cuetally scoreboard v3.0", QAccessible::StaticText);
    // A label in a group is named by its own text, not the group's title.
    row("SetupForm", "Label1", "Player 1 Name", QAccessible::StaticText);
    row("SetupForm", "Label4", "frames wins", QAccessible::StaticText);
    row("SetupForm", "Label9", "Reds on Table", QAccessible::StaticText);
    row("SetupForm", "p1nameeditbox", "Player 1 name", QAccessible::EditableText);
    row("SetupForm", "firsttoeditbox", "Frames to win", QAccessible::EditableText);
    row("SetupForm", "redsontableeditbox", "Reds on table", QAccessible::EditableText);
    row("SetupForm", "p2starteditbox", "Player 2 start", QAccessible::EditableText);
    row("SetupForm", "brokeofflabel", "Broke Off", QAccessible::StaticText);
    // Read by its choice, as a combo box is; its description says of what.
    row("SetupForm", "brokeoffbox", "Player 1", QAccessible::ComboBox);
    row("SetupForm", "BitBtn1", "OK", QAccessible::Button);
    row("Form3", "Edit1", "Foul points", QAccessible::EditableText);
    row("Form3", "Label2", "(Enter 0 to cancel foul)", QAccessible::StaticText);
    row("Form2", "Edit2", "Player 2 score", QAccessible::EditableText);
    row("Form4", "Label1", "End of Game", QAccessible::StaticText);
    row("Form4", "Button1", "Exit", QAccessible::Button);
}

// For each row the control must exist, have the given role and name, and offer a text interface
// exactly when its role is StaticText or EditableText.
void TestAccessibility::everyControlSaysWhatItIs()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QAccessibleInterface *found = accessible(window, control);
    QVERIFY(found);
    QCOMPARE(found->role(), role);
    QCOMPARE(found->text(QAccessible::Name), name);
    // A label reads its text; a picture drawn with letters does not.
    QCOMPARE(found->textInterface() != nullptr, role == QAccessible::StaticText || role == QAccessible::EditableText);
}

// The main screen is a Window titled by the program's name; every other window listed is a Dialog,
// and VERIFY2 names the dialog that fails.
void TestAccessibility::windowsAreFramesAndDialogs()
{
    QCOMPARE(windowOf("MainScreen")->role(), QAccessible::Window);
    QCOMPARE(windowOf("MainScreen")->text(QAccessible::Name), QStringLiteral("The Cuetally"));
    for (const char *dialog : {"SetupForm", "Form1", "Form2", "Form3", "Form4"})
        QVERIFY2(windowOf(dialog)->role() == QAccessible::Dialog, dialog);
    QCOMPARE(windowOf("Form2")->text(QAccessible::Description), QStringLiteral("Enter new scores"));
    QCOMPARE(windowOf("Form4")->text(QAccessible::Description), QStringLiteral("End of Game"));
    // Dialogs not yet opened carry no made-up texts.
    for (const char *label : {"Label2", "Label3"})
        QCOMPARE(nameOf("Form2", label), QString());
    // Form1's first button reads its own caption, Player 1, even before the dialog opens.
    QCOMPARE(nameOf("Form1", "Button1"), QStringLiteral("Player 1"));
}

// The board must expose the table once, as Shape1, and the balls, but not the marks drawn on the
// table.
void TestAccessibility::theTableIsNamedOnceAndItsMarksLeftOut()
{
    const QStringList children = childNames(accessible("MainScreen", "clientArea"));
    QVERIFY(children.contains(QStringLiteral("Shape1")));
    QVERIFY(children.contains(QStringLiteral("blackball")));
    for (const char *mark : {"Shape2", "Shape3", "Shape4", "Shape11", "Shape16"})
        QVERIFY2(!children.contains(QLatin1String(mark)), mark);
    // Every child found is where it says it is.
    QAccessibleInterface *board = accessible("MainScreen", "clientArea");
    // With marks left out, indexes no longer follow the widget children one for one, so each child
    // must be found back at the index it was handed out at, or navigation by index would land on
    // the wrong control.
    for (int i = 0; i < board->childCount(); ++i)
        QCOMPARE(board->indexOfChild(board->child(i)), i);
}

void TestAccessibility::entriesAreLabelledByTheirLabels()
{
    // The object name of the first control in the entry's Label relation, or an empty string when
    // it has none.
    const auto labelOf = [](const char *window, const char *entry) {
        const auto labels = accessible(window, entry)->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->object()->objectName();
    };
    QCOMPARE(labelOf("SetupForm", "p1nameeditbox"), QStringLiteral("Label1"));
    QCOMPARE(labelOf("SetupForm", "firsttoeditbox"), QStringLiteral("Label3"));
    QCOMPARE(labelOf("SetupForm", "redsontableeditbox"), QStringLiteral("Label9"));
    QCOMPARE(labelOf("SetupForm", "p1starteditbox"), QStringLiteral("p1startlabel"));
    // The combo box is checked by its description, which says what its choice is of, instead of by
    // a label relation.
    QCOMPARE(accessible("SetupForm", "brokeoffbox")->text(QAccessible::Description),
             QStringLiteral("Who broke off the frame the game starts in"));
    QCOMPARE(labelOf("Form2", "Edit1"), QStringLiteral("Label2"));
    QCOMPARE(labelOf("Form3", "Edit1"), QStringLiteral("Label1"));
    QCOMPARE(accessible("Form3", "Edit1")->text(QAccessible::Description), QStringLiteral("Enter 0 to cancel foul"));
}

// Ann pots a red then the black, 1 + 7, so both her current and highest breaks read 8 and one red
// fewer leaves 14; 14 reds with a black each, 112, plus the colours, 2 to 7 summing to 27, gives
// 139 remaining.
void TestAccessibility::figuresReadAsTextAndNumbers()
{
    m_board->startGame({{"p1nameeditbox", "Ann"}});
    press("redball");
    press("blackball");
    // A figure's number is empty when it must expose no value interface, as for the ball on, the
    // frames score and the fouls.
    struct Figure
    {
        const char *control;
        QString text;
        std::optional<int> number;
    };
    const Figure figures[] = {
        {"p1name", QStringLiteral("8 - Ann"), 8},
        {"ocurrentbreak", QStringLiteral("8"), 8},
        {"tcurrentbreak", QStringLiteral("-"), 0},
        {"oframehighestbreak", QStringLiteral("Highest Break: 8"), 8},
        {"ogamehighestbreak", QStringLiteral("Highest Break: 8"), 8},
        {"RedsLabel", QStringLiteral("14"), 14},
        {"Label16", QStringLiteral("139 remaining"), 139},
        {"Panel2", QStringLiteral("Red"), std::nullopt},
        {"TopPanel", QStringLiteral("0 (5) 0"), std::nullopt},
        {"oframefouls", QStringLiteral("Fouls: 0 (0)"), std::nullopt},
    };
    for (const Figure &figure : figures) {
        QAccessibleInterface *found = accessible("MainScreen", QLatin1String(figure.control));
        QCOMPARE(textOf(found), figure.text);
        // The Value text must equal the shown text too, so a reader gets the same words either
        // way.
        QCOMPARE(found->text(QAccessible::Value), figure.text);
        QAccessibleValueInterface *value = found->valueInterface();
        QCOMPARE(value != nullptr, figure.number.has_value());
        if (value)
            QCOMPARE(value->currentValue().toInt(), *figure.number);
    }
    // Read in pieces as a screen reader walks a text.
    QAccessibleTextInterface *score = accessible("MainScreen", "p1name")->textInterface();
    int start = 0;
    int end = 0;
    // In "8 - Ann" the name starts at offset 4, so a word asked for at offset 5 is "Ann".
    QCOMPARE(score->textAtOffset(5, QAccessible::WordBoundary, &start, &end), QStringLiteral("Ann"));
    QCOMPARE(score->text(4, -1), QStringLiteral("Ann"));
}

// The name gains ", on" for each ball the scoreboard marks as on, and is checked before the game,
// after it starts, after a red and after a colour.
void TestAccessibility::ballsSayWhetherTheyAreOn()
{
    // Before the game nothing is on.
    QCOMPARE(nameOf("MainScreen", "redball"), QStringLiteral("Red ball"));
    m_board->startGame();
    QCOMPARE(nameOf("MainScreen", "redball"), QStringLiteral("Red ball, on"));
    QCOMPARE(nameOf("MainScreen", "pinkball"), QStringLiteral("Pink ball"));
    press("redball");
    QCOMPARE(nameOf("MainScreen", "pinkball"), QStringLiteral("Pink ball, on"));
    QCOMPARE(nameOf("MainScreen", "redball"), QStringLiteral("Red ball, on"));
    press("pinkball");
    QCOMPARE(nameOf("MainScreen", "pinkball"), QStringLiteral("Pink ball"));
}

// The black ball offers no action while the setup window is open; once the game starts every ball
// offers press.
void TestAccessibility::aBallCanBePressedByAutomation()
{
    QAccessibleActionInterface *black = accessible("MainScreen", "blackball")->actionInterface();
    QVERIFY(black);
    // Not while the setup window is open.
    QVERIFY(black->actionNames().isEmpty());

    m_board->startGame();
    QAccessibleActionInterface *red = accessible("MainScreen", "redball")->actionInterface();
    QCOMPARE(red->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // A ball that is not on can be pressed, as it can be clicked, and does
    // nothing.
    QCOMPARE(black->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // Black is not on before a red, so pressing it leaves the score at 0, as a click would; after
    // a red, black scores 1 + 7 = 8.
    black->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("0 - Player 1"));
    red->doAction(QAccessibleActionInterface::pressAction());
    black->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("8 - Player 1"));
}

// The foul dialog's description and its Label1 both carry the question built from the player's
// name; entering 0 cancels the foul and closes it before the frame is ended.
void TestAccessibility::dialogsDescribeTheirQuestion()
{
    m_board->startGame({{"p1nameeditbox", "Ann"}});
    Scoreboard::click("MainScreen", "foulbutton");
    const QString question = QStringLiteral("Ann has fouled. How many points is this foul worth?");
    QCOMPARE(windowOf("Form3")->text(QAccessible::Description), question);
    QCOMPARE(nameOf("Form3", "Label1"), question);
    Scoreboard::type("Form3", "Edit1", "0");
    Scoreboard::click("Form3", "Button1");

    // Ending a frame at 0 to 0 makes it drawn, so Form1 opens asking for the winner, its second
    // button named by the default Player 2.
    Scoreboard::click("MainScreen", "endframebutton");
    const QString drawn =
        QStringLiteral("Frame was drawn, which means sudden death on black. Please select the winner:");
    QCOMPARE(windowOf("Form1")->text(QAccessible::Description), drawn);
    QCOMPARE(nameOf("Form1", "Button2"), QStringLiteral("Player 2"));
}

// QTEST_MAIN builds the application and runs every private slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
