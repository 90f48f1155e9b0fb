// The style's own icons are read when first drawn: a menu bar made and
// painted loads no image plugin, and each icon, once drawn, is the style's
// own picture.

#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTest>

#include "DeferredIcons.h"

namespace {

// Reads the process's memory map; a file mapped from an imageformats directory is an image plugin
// loaded, and a map that cannot be opened gives false.
bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

class TestDeferredIcons : public QObject
{
    Q_OBJECT

private slots:
    // Set once, before any window of the test case is made.
    void initTestCase() { QApplication::setStyle(new DeferredIconsStyle); }

    // First: any icon drawn before it would load the plugins for good.
    void aMenuBarMadeAndPaintedLoadsNoImagePlugin()
    {
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("&New"));
        window.menuBar()->addMenu(QStringLiteral("&View"));
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        (void)window.grab();
        // grab paints the whole window, every icon in the menu bar included, before the map is
        // read.
        QVERIFY(!imagePluginLoaded());
    }

    void eachIconIsTheStylesOwn_data()
    {
        QTest::addColumn<QStyle::StandardPixmap>("which");
        QTest::addColumn<int>("size");
        QTest::newRow("the menu bar's button for menus that do not fit")
            << QStyle::SP_ToolBarHorizontalExtensionButton << 16;
        QTest::newRow("a warning's sign") << QStyle::SP_MessageBoxWarning << 32;
        QTest::newRow("a question's sign, larger than drawn") << QStyle::SP_MessageBoxQuestion << 64;
    }
    void eachIconIsTheStylesOwn()
    {
        QFETCH(QStyle::StandardPixmap, which);
        QFETCH(int, size);
        // Fusion is the plain style whose icons are compared with the deferred ones; unique_ptr
        // deletes it at the end.
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("fusion")));
        const QIcon deferred = QApplication::style()->standardIcon(which);
        const QIcon own = plain->standardIcon(which);
        QVERIFY(!deferred.isNull());
        // The same sizes offered, the same size chosen for the asked one, and the same pixels,
        // both normal and disabled.
        QCOMPARE(deferred.availableSizes(), own.availableSizes());
        QCOMPARE(deferred.actualSize(QSize(size, size)), own.actualSize(QSize(size, size)));
        QCOMPARE(deferred.pixmap(size).toImage(), own.pixmap(size).toImage());
        QCOMPARE(deferred.pixmap(size, QIcon::Disabled).toImage(), own.pixmap(size, QIcon::Disabled).toImage());
    }

    void aMessageBoxShowsItsSign()
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Cuetally"), QStringLiteral("Not written"));
        QVERIFY(!box.iconPixmap().isNull());
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("fusion")));
        // The size a message box draws its sign at; the Fusion icon is drawn at that size and the
        // box's device pixel ratio so the two images match.
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        QCOMPARE(box.iconPixmap().toImage(), plain->standardIcon(QStyle::SP_MessageBoxWarning)
                                                 .pixmap(QSize(size, size), box.devicePixelRatio())
                                                 .toImage());
    }
};

QTEST_MAIN(TestDeferredIcons)
#include "tst_deferredicons.moc"
