// The windows at 100, 125, 150 and 200 per cent: the dialogs' texts grow
// with the scale, and the marks of the main screen stay clean.
//
// A scale factor holds for a whole process, so the test runs this program
// again at each scale it needs, with CUETALLY_SHOTS naming a folder: that run
// plays one game through every dialog and saves pictures of the windows'
// texts and of the main screen there, and the test compares the pictures.

#include <algorithm>
#include <map>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ColourLabel.h"
#include "MainScreen.h"
#include "Play.h"
#include "Scoreboard.h"
#include "colours.h"

using namespace play;

namespace {

const char *const shotsVariable = "CUETALLY_SHOTS";
const QString mainScreenShot = QStringLiteral("MainScreen.png");

// The width the words of a picture take: the columns with dark ink in them,
// away from the control's frame, with the gaps between the letters of a word
// closed. Letters spread apart at their unscaled size take no more than they
// did at 100 per cent.
int wordsWidth(const QImage &picture, qreal scale)
{
    const int margin = qCeil(2 * scale);
    const int letterGap = qRound(2 * scale);
    int width = 0;
    int lastInk = -1;
    for (int x = margin; x < picture.width() - margin; ++x) {
        bool ink = false;
        for (int y = margin; y < picture.height() - margin && !ink; ++y)
            ink = qGray(picture.pixel(x, y)) < 128;
        if (!ink)
            continue;
        width += lastInk >= 0 && x - lastInk - 1 <= letterGap ? x - lastInk : 1;
        lastInk = x;
    }
    return width;
}

// The screen's pixels whose middles lie in the given area of the window.
template <typename Check>
void forPixelsIn(const QImage &screen, qreal scale, const QRectF &area, Check check)
{
    const QRect pixels = QRectF(area.topLeft() * scale, area.size() * scale).toAlignedRect() & screen.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QPointF middle((x + 0.5) / scale, (y + 0.5) / scale);
            if (area.contains(middle))
                check(middle, screen.pixelColor(x, y));
        }
}

QString describe(QPointF where, const QColor &colour)
{
    return QStringLiteral("%1,%2 is %3").arg(where.x()).arg(where.y()).arg(colour.name());
}

} // namespace

// The run at one scale: the pictures alone.
class Shots : public QObject
{
    Q_OBJECT
public:
    explicit Shots(const QString &folder) : m_folder(folder) {}

private slots:
    void shootEveryWindow();

private:
    void shootTexts(const QString &window, const QString &prefix);

    QString m_folder;
};

void Shots::shootTexts(const QString &window, const QString &prefix)
{
    QWidget *form = Scoreboard::window(window);
    QVERIFY(form->isVisible());
    // No selection or blinking cursor among the letters.
    if (auto *entry = qobject_cast<QLineEdit *>(form->focusWidget())) {
        entry->deselect();
        entry->clearFocus();
    }
    const QList<QWidget *> controls = form->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        const bool hasText = qobject_cast<ColourLabel *>(control) || qobject_cast<QPushButton *>(control)
                          || qobject_cast<QLineEdit *>(control);
        if (hasText && control->isVisible())
            QVERIFY(control->grab().save(m_folder + "/" + prefix + "-" + control->objectName() + ".png"));
    }
}

void Shots::shootEveryWindow()
{
    Scoreboard board;
    Scoreboard::click(setup, "Button1"); // "More..."
    board.startGame({{"firsttoeditbox", "2"}});
    // The scoreboard, under the menu bar.
    QVERIFY(Scoreboard::clientArea()->grab().save(m_folder + "/" + mainScreenShot));

    // Numbers of a few digits in the entries: a single narrow digit says
    // more about the face than about the scale.
    Scoreboard::click(mainScreen, "foulbutton");
    Scoreboard::type(foul, "Edit1", "250");
    shootTexts(foul, "Foul");
    Scoreboard::key(foul, Qt::Key_Return);
    Scoreboard::click(mainScreen, "changescoresbutton");
    Scoreboard::type(changeScores, "Edit1", "2048");
    Scoreboard::type(changeScores, "Edit2", "3072");
    Scoreboard::type(changeScores, "Edit3", "20");
    shootTexts(changeScores, "ChangeScores");
    Scoreboard::key(changeScores, Qt::Key_Return);
    // Player 2 wins a frame, then the drawn frame and the game.
    actions({"endframebutton"});
    shootTexts(endOfFrame, "FrameWon");
    Scoreboard::click(endOfFrame, "Button3");
    actions({"endframebutton"});
    shootTexts(endOfFrame, "FrameDrawn");
    Scoreboard::click(endOfFrame, "Button2");
    shootTexts(endOfGame, "EndOfGame");
}

class TestScales : public QObject
{
    Q_OBJECT

private slots:
    void dialogTextsGrowWithTheScale_data();
    void dialogTextsGrowWithTheScale();
    void theMarksAreCleanAtEveryScale_data();
    void theMarksAreCleanAtEveryScale();

private:
    // The folder of the pictures taken at a scale, taken once; none when the
    // run failed.
    QString shotsAt(qreal scale);

    std::map<qreal, std::unique_ptr<QTemporaryDir>> m_shots;
};

QString TestScales::shotsAt(qreal scale)
{
    auto &folder = m_shots[scale];
    if (folder)
        return folder->path();
    folder = std::make_unique<QTemporaryDir>();
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    environment.insert(QString::fromLatin1(shotsVariable), folder->path());
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {});
    const bool done = run.waitForFinished(60000);
    if (!done || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        qWarning("the run at %g failed:\n%s", scale, run.readAll().constData());
        return {};
    }
    return folder->path();
}

void TestScales::dialogTextsGrowWithTheScale_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("125 per cent") << 1.25;
    QTest::newRow("150 per cent") << 1.5;
    QTest::newRow("200 per cent") << 2.0;
}

void TestScales::dialogTextsGrowWithTheScale()
{
    QFETCH(qreal, scale);
    const QString unscaledShots = shotsAt(1.0);
    const QString scaledShots = shotsAt(scale);
    QVERIFY(!unscaledShots.isEmpty() && !scaledShots.isEmpty());
    const QDir unscaled(unscaledShots);
    const QDir scaled(scaledShots);
    const QStringList texts = unscaled.entryList({"*-*.png"});
    QVERIFY(!texts.isEmpty());
    QStringList wrong;
    for (const QString &text : texts) {
        const QImage at100(unscaled.filePath(text));
        const QImage atScale(scaled.filePath(text));
        QVERIFY2(!atScale.isNull(), qPrintable(text));
        const int before = wordsWidth(at100, 1.0);
        const int after = wordsWidth(atScale, scale);
        const qreal growth = before ? after / (before * scale) : 0;
        if (qAbs(growth - 1) > 0.15)
            wrong << QStringLiteral("%1: words %2 pixels wide, %3 at 100 per cent").arg(text).arg(after).arg(before);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
}

void TestScales::theMarksAreCleanAtEveryScale_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("100 per cent") << 1.0;
    QTest::newRow("125 per cent") << 1.25;
    QTest::newRow("150 per cent") << 1.5;
    QTest::newRow("200 per cent") << 2.0;
}

void TestScales::theMarksAreCleanAtEveryScale()
{
    QFETCH(qreal, scale);
    const QString shots = shotsAt(scale);
    QVERIFY(!shots.isEmpty());
    const QImage screen(shots + "/" + mainScreenShot);
    QCOMPARE(screen.size(), (QSizeF(625, 420) * scale).toSize());

    // Below the baulk line the D's circle is covered: table green all across
    // its span, but for the balls on the line.
    const QRectF belowTheLine(270, 114, 81, 36);
    const QRectF balls[] = {{261, 102, 19, 19}, {301, 103, 19, 19}, {341, 103, 19, 19}};
    QStringList wrong;
    forPixelsIn(screen, scale, belowTheLine, [&](QPointF where, const QColor &colour) {
        const bool onABall =
            std::any_of(std::begin(balls), std::end(balls), [&](const QRectF &ball) { return ball.contains(where); });
        if (!onABall && colour != colours::green)
            wrong << describe(where, colour);
    });
    QVERIFY2(wrong.isEmpty(), qPrintable("below the baulk line: " + wrong.mid(0, 5).join("; ")));

    // The ball-on panel's black frame meets the window's black: no red of
    // the panel shows beyond it.
    const QRectF ballOn(200, 330, 217, 26);
    forPixelsIn(screen, scale, ballOn.adjusted(-1, -1, 1, 1), [&](QPointF where, const QColor &colour) {
        const bool framing = !ballOn.adjusted(1, 1, -1, -1).contains(where);
        if (framing && colour != colours::black)
            wrong << describe(where, colour);
    });
    QVERIFY2(wrong.isEmpty(), qPrintable("round the ball-on panel: " + wrong.mid(0, 5).join("; ")));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    const QString folder = qEnvironmentVariable(shotsVariable);
    if (!folder.isEmpty()) {
        Shots shots(folder);
        return QTest::qExec(&shots);
    }
    TestScales test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scales.moc"
