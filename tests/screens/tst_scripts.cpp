// Names in the scripts a club's players write them in, in every face the
// program shows and prints them in: no letter is missing from all of a
// face's stand-ins (none drawn as an empty box), the marks that set a name
// apart take no room and show nothing, and a PDF's text holds the name. A
// machine set up without a Thai face fails it, as Thai names then show as
// boxes and vanish from the PDFs.

#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include "Glyphs.h"
#include "Isolated.h"
#include "Pages.h"
#include "PdfLines.h"
#include "fonts.h"

namespace {

QString isolatedAlways(const QString &name)
{
    return names::firstStrongIsolate + name + names::popDirectionalIsolate;
}

using glyphs::laidOut;
using glyphs::missingIn;

struct Face
{
    const char *what;
    QFont font;
};

// Every face a name is shown in, on the screen and on paper.
QList<Face> faces()
{
    return {{"the top bar's", fonts::tahoma(24, true)},
            {"the lead's", fonts::arial(15)},
            {"the setup's", fonts::tahoma(15)},
            {"the dialogs'", fonts::system(13)},
            {"the audience display's", fonts::board(90, true)},
            {"the printed pages'", report::pageFonts().body}};
}

} // namespace

class TestScripts : public QObject
{
    Q_OBJECT

private slots:
    void inEveryFace_data() { names(); }
    void inEveryFace();
    void inAPdf();

private:
    static void names();
    static QList<QPair<QString, QString>> all();
};

QList<QPair<QString, QString>> TestScripts::all()
{
    return {{"Thai", QStringLiteral("สมชาย ใจดี")},       {"Chinese", QStringLiteral("王小明")},
            {"Japanese", QStringLiteral("山田 はなこ")}, {"Korean", QStringLiteral("김민준")},
            {"Arabic", QStringLiteral("محمد علي")},      {"Hebrew", QStringLiteral("דוד לוי")}};
}

void TestScripts::names()
{
    QTest::addColumn<QString>("name");
    for (const auto &[script, name] : all())
        QTest::newRow(qPrintable(script)) << name;
}

void TestScripts::inEveryFace()
{
    QFETCH(QString, name);
    for (const Face &face : faces()) {
        const QString missing = missingIn(laidOut(name, face.font));
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("%1 face: a letter missing from %2").arg(face.what, missing)));
        // Set apart among figures, the name takes the room it takes alone.
        const QString plain = QStringLiteral("8 - ") + name + QStringLiteral(" - 8");
        const QString setApart = QStringLiteral("8 - ") + isolatedAlways(name) + QStringLiteral(" - 8");
        QVERIFY2(missingIn(laidOut(setApart, face.font)).isEmpty(), face.what);
        const QFontMetricsF metrics(face.font);
        QCOMPARE(metrics.horizontalAdvance(setApart), metrics.horizontalAdvance(plain));
    }
}

void TestScripts::inAPdf()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed (scripts/setup.sh installs it)");
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("names.pdf"));
    QString error;
    const report::PageFonts font = report::pageFonts();
    QVERIFY2(report::writePagedPdf(
                 QStringLiteral("Names"), QStringLiteral("Names"),
                 [&](report::Pages &pages) {
                     for (const auto &[script, name] : all())
                         pages.paragraph(name, font.body);
                     pages.finish();
                 },
                 file, error),
             qPrintable(error));
    // Laid out on a page as the document was: every letter in some face.
    QPdfWriter page(folder.filePath(QStringLiteral("page.pdf")));
    const QStringList lines = pdflines::of(file);
    for (const auto &[script, name] : all()) {
        const QString missing = missingIn(laidOut(name, font.body, &page));
        QVERIFY2(missing.isEmpty(), qPrintable(script + QStringLiteral(": a letter missing from ") + missing));
        QString seen = name;
        if (pdflines::writtenRightToLeft(name))
            std::reverse(seen.begin(), seen.end());
        QVERIFY2(lines.contains(seen),
                 qPrintable(script + QStringLiteral(" not in\n") + lines.join(QLatin1Char('\n'))));
    }
}

QTEST_MAIN(TestScripts)
#include "tst_scripts.moc"
