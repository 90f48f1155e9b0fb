/*
 * Builds what the record windows share: window setup, buttons, tables, file saving and placement
 * on screen. keepTranslated sets texts at once and leaves a Retranslator child on the window to
 * rerun the same setter on each language change; makeWindow and saveButtons both rely on it. save
 * turns the name into a file name, asks through application where to write, and reports the
 * writer's error. bringToFront places a window only while it is hidden.
 */
#include "RecordWindows.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include "Application.h"
#include "PlainText.h"

namespace recordwindows {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("RecordWindows", text);
}

// Runs its setter as the window it watches is told of another language.
class Retranslator : public QObject
{
public:
    // As a child of the window it is destroyed with it, and its filter goes with it.
    Retranslator(QWidget *window, std::function<void()> setTexts) : QObject(window), m_setTexts(std::move(setTexts))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::LanguageChange)
            m_setTexts();
        // Returns false so the window still receives the LanguageChange itself and its own
        // changeEvent runs.
        return false;
    }

private:
    std::function<void()> m_setTexts;
};

} // namespace

QString title(const QString &what)
{
    //: A window's title: the program's name, then the window's.
    return QCoreApplication::translate("RecordWindows", "%1 - %2").arg(QStringLiteral("The Cuetally"), what);
}

void keepTranslated(QWidget *window, std::function<void()> setTexts)
{
    // Runs the setter once first, so the texts exist before any language change comes.
    setTexts();
    new Retranslator(window, std::move(setTexts));
}

void makeWindow(QWidget *window, const char *objectName, const char *title)
{
    window->setObjectName(QString::fromLatin1(objectName));
    window->setWindowFlag(Qt::Window);
    // A null title leaves the window to title itself. The lambda keeps the pointer, so it must
    // stay valid as long as the window does, as a string literal does.
    if (title)
        keepTranslated(window, [window, title] { window->setWindowTitle(recordwindows::title(translated(title))); });
    // Closing this window never ends the program, even when it is the last one open.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    auto *escape = new QAction(window);
    escape->setObjectName(QStringLiteral("closeOnEscape"));
    escape->setShortcut(Qt::Key_Escape);
    // The Escape action is added to the window, so Escape closes it from any child that has the
    // focus.
    QObject::connect(escape, &QAction::triggered, window, &QWidget::close);
    window->addAction(escape);
}

QPushButton *button(QWidget *parent, const char *objectName, const QString &caption)
{
    auto *made = new QPushButton(caption, parent);
    made->setObjectName(QString::fromLatin1(objectName));
    // Keeps the button from becoming the default one when it takes the focus.
    made->setAutoDefault(false);
    return made;
}

QHBoxLayout *saveButtons(QWidget *window, const std::function<void()> &savePdf, const std::function<void()> &saveCsv)
{
    // Captions start empty; the setter below fills them, now and again on each language change.
    QPushButton *pdf = button(window, "savePdfButton", QString());
    QPushButton *csv = button(window, "saveCsvButton", QString());
    QPushButton *close = button(window, "closebutton", QString());
    keepTranslated(window, [pdf, csv, close] {
        pdf->setText(QCoreApplication::translate("RecordWindows", "Save &PDF…"));
        csv->setText(QCoreApplication::translate("RecordWindows", "Save &CSV…"));
        close->setText(QCoreApplication::translate("RecordWindows", "&Close"));
    });
    // The window is the context, so these connections end when the window is destroyed.
    QObject::connect(pdf, &QPushButton::clicked, window, savePdf);
    QObject::connect(csv, &QPushButton::clicked, window, saveCsv);
    QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(pdf);
    buttons->addWidget(csv);
    buttons->addStretch(1);
    buttons->addWidget(close);
    return buttons;
}

QTableWidget *table(QWidget *parent, const char *objectName, const QStringList &headers)
{
    // Starts with no rows; fill sets the row count.
    auto *made = new QTableWidget(0, int(headers.size()), parent);
    made->setObjectName(QString::fromLatin1(objectName));
    made->setHorizontalHeaderLabels(headers);
    made->setEditTriggers(QAbstractItemView::NoEditTriggers);
    made->setSelectionBehavior(QAbstractItemView::SelectRows);
    made->setSelectionMode(QAbstractItemView::SingleSelection);
    made->setAlternatingRowColors(true);
    made->setWordWrap(false);
    made->verticalHeader()->hide();
    made->horizontalHeader()->setStretchLastSection(true);
    // Columns fitted to the rows in view and a hundred more, not to every
    // game of a long record: a column's cells are all alike in width.
    made->horizontalHeader()->setResizeContentsPrecision(100);
    return made;
}

void fill(QTableWidget *table, const std::vector<QStringList> &rows, int firstFigure)
{
    // Setting the count first means a refill with fewer rows drops the rest, and setItem replaces
    // any item already in a cell.
    table->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        const QStringList &cells = rows[std::size_t(row)];
        for (int column = 0; column < int(cells.size()); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            item->setToolTip(plaintext::toolTip(cells[column]));
            // With firstFigure 2, columns 0 and 1 align left and columns 2 onward align right.
            item->setTextAlignment((column >= firstFigure ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    }
    table->resizeColumnsToContents();
}

void save(QWidget *over, const Kind &kind, const QString &name, const Writer &write)
{
    // Offered as a file named after it, of letters, figures and dashes.
    QString offered;
    for (const QChar letter : name)
        offered += letter.isLetterOrNumber() ? letter : QChar(QLatin1Char('-'));
    const std::optional<QString> file = application::askFileToSave(
        over, translated(kind.caption), translated(kind.filter), offered + QString::fromLatin1(kind.extension));
    // A cancelled dialog writes nothing and reports nothing.
    if (!file)
        return;
    // The writer's reason names the file already ("FILE cannot be written:
    // ...").
    QString error;
    if (!write(*file, error))
        application::reportFailure(over, error);
}

namespace {

// The frame the window system gives a window, as it gave the one given; none
// before it has framed one.
QMargins frameOf(const QWidget *framed)
{
    if (!framed)
        return {};
    const QRect outer = framed->frameGeometry();
    const QRect inner = framed->geometry();
    // If the outer left edge is 100 and the inner one is 108, the left margin is 8. If the outer
    // top is 70 and the inner one is 101, the top margin is 31.
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void placeWithinTheScreen(QWidget *window, const QWidget *over)
{
    const QScreen *screen = over && over->screen() ? over->screen() : window->screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    // Uses the window's own frame once the window system has framed it, and otherwise the frame of
    // the window it was asked from.
    const QMargins frame = frameOf(window->isWindow() && window->frameGeometry() != window->geometry() ? window : over);
    const QSize room = free.size().shrunkBy(frame);
    // Shrinks to the free room but never below the minimum size, so a large minimum can still
    // overflow the room.
    window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
    QRect place(QPoint(), window->size().grownBy(frame));
    place.moveCenter(over ? over->frameGeometry().center() : free.center());
    // On a screen 1920 wide starting at 0, a 1200-wide place centred at left 900 is moved back to
    // 720 so that its right edge stays on screen.
    place.moveLeft(std::max(free.left(), std::min(place.left(), free.right() + 1 - place.width())));
    place.moveTop(std::max(free.top(), std::min(place.top(), free.bottom() + 1 - place.height())));
    window->move(place.topLeft());
}

} // namespace

void bringToFront(QWidget *window, const QWidget *over)
{
    // A window that is already visible keeps the place it was given.
    if (!window->isVisible())
        placeWithinTheScreen(window, over);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace recordwindows
