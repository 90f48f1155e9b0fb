// The main screen, the audience display and the first page of the game's
// PDF in every language shipped, a frame under way (a break running, one
// player ahead, the ball on), drawn into the build folder for the README
// (the language_pictures target copies them into docs/screenshots/). No
// letter of any text painted or printed may be drawn as an empty box, as it
// is when neither the face it is set in nor any face standing in has it: a
// machine without the Thai or the Chinese face fails here. The clock and the
// names are fixed, so that the pictures are the same run after run.

#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "Game.h"
#include "Glyphs.h"
#include "Languages.h"
#include "PdfLines.h"
#include "PdfRecord.h"
#include "Play.h"
#include "Scoreboard.h"
#include "record.h"

using namespace play;

namespace {

const QString pictures = QStringLiteral(PICTURES);
const QString ann = QStringLiteral("Ann Carter");
const QString bea = QStringLiteral("Bea Lindqvist");

bool saved(QWidget *window, const QString &file)
{
    return window->grab().save(pictures + QLatin1Char('/') + file);
}

// A face with no Thai and none standing in for it.
QFont withoutStandIns()
{
    QFont face(QStringLiteral("DejaVu Sans"), 14);
    face.setStyleStrategy(QFont::NoFontMerging);
    return face;
}

const QString thai = QStringLiteral("จบเฟรม");

} // namespace

class TestLanguagePictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void theChecksFindABox();
    void everyLanguage_data();
    void everyLanguage();

private:
    std::optional<Scoreboard> m_board;
};

void TestLanguagePictures::initTestCase()
{
    QVERIFY(QDir().mkpath(pictures));
}

void TestLanguagePictures::cleanup()
{
    languages::use(languages::english());
    m_board.reset();
}

void TestLanguagePictures::theChecksFindABox()
{
    // A Thai text in a face that lacks Thai, with no stand-in: boxes in a
    // window and on a page; the same face with its stand-ins draws none.
    QLabel boxed(thai);
    boxed.setFont(withoutStandIns());
    boxed.resize(300, 40);
    QVERIFY(!glyphs::boxesIn(&boxed).isEmpty());
    QLabel drawn(thai);
    drawn.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    drawn.resize(300, 40);
    QCOMPARE(glyphs::boxesIn(&drawn), QStringList());

    QTemporaryDir folder;
    const auto page = [&](const QFont &face) {
        const QString file = folder.filePath(face.family() + QString::number(face.styleStrategy()) + ".pdf");
        QPdfWriter pdf(file);
        QPainter painter(&pdf);
        painter.setFont(face);
        painter.drawText(200, 400, QStringLiteral("Frame ") + thai);
        painter.end();
        QString error;
        const int boxes = glyphs::boxesInPdf(file, error);
        if (boxes < 0)
            qWarning() << error;
        return boxes;
    };
    QCOMPARE(page(withoutStandIns()), int(thai.size()));
    QCOMPARE(page(QFont(QStringLiteral("DejaVu Sans"), 14)), 0);
}

void TestLanguagePictures::everyLanguage_data()
{
    QTest::addColumn<QString>("code");
    for (const languages::Language &language : languages::shipped())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

void TestLanguagePictures::everyLanguage()
{
    QFETCH(QString, code);
    m_board.emplace();
    QVERIFY(languages::use(code));
    m_board->startGame({{"p1nameeditbox", ann}, {"p2nameeditbox", bea}});
    // A red, the black, a red, the pink, a red: a break of 16 running, a
    // colour on.
    actions({"red", "blackball", "red", "pinkball", "red"});
    QCOMPARE(match().p1score, 16);

    QWidget *main = Scoreboard::window(mainScreen);
    QCOMPARE(glyphs::boxesIn(main), QStringList());
    QVERIFY(saved(main, QStringLiteral("main-%1.png").arg(code)));

    Scoreboard::key(mainScreen, Qt::Key_F2);
    QWidget *audience = Scoreboard::findWindow(QStringLiteral("AudienceScreen"));
    QVERIFY(audience);
    QVERIFY(QTest::qWaitForWindowExposed(audience));
    QCOMPARE(glyphs::boxesIn(audience), QStringList());
    QVERIFY(saved(audience, QStringLiteral("audience-%1.png").arg(code)));

    // The game's PDF as the report window saves it, in the language in use.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm is not installed (scripts/setup.sh installs it)");
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("game.pdf"));
    QString error;
    QVERIFY2(report::writePdf(record::read(Scoreboard::game().history().done()), pdf, error), qPrintable(error));
    QCOMPARE(glyphs::boxesInPdf(pdf, error), 0);
    const QString lines = pdflines::of(pdf).join(QLatin1Char('\n'));
    QVERIFY2(lines.contains(ann) && lines.contains(bea), qPrintable(lines));
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {"-png", "-r", "50", "-f", "1", "-l", "1", "-singlefile", pdf,
                                                pictures + QStringLiteral("/pdf-") + code});
    QVERIFY(pdftoppm.waitForFinished(30'000));
    QCOMPARE(pdftoppm.exitCode(), 0);
}

QTEST_MAIN(TestLanguagePictures)
#include "tst_languagepictures.moc"
