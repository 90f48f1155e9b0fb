// The main screen's sizes: the fixed window it has always been, scaled down
// only when it would not fit the screen; full screen; or a window the
// operator may resize and maximise. Whatever the size, the scoreboard under
// the bar is scaled in proportion, centred, with the window's colour round it.

#include "Main.h"

#include <algorithm>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "Kept.h"
#include "Scaler.h"

namespace {

// The scoreboard as it is drawn, under the menu bar.
constexpr QSize drawnBoard{625, 420};
// A resizable window shrinks the scoreboard as far as half its drawn size.
constexpr qreal smallestFactor = 0.5;

constexpr Qt::WindowFlags fixedFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

} // namespace

void TMainScreen::buildSizeMenu(QMenu *viewMenu)
{
    viewMenu->addSeparator();
    m_fullScreenAction = viewMenu->addAction(QString());
    keepTranslated([this] { m_fullScreenAction->setText(tr("F&ull Screen")); });
    m_fullScreenAction->setObjectName(QStringLiteral("actionFullScreen"));
    m_fullScreenAction->setCheckable(true);
    connect(m_fullScreenAction, &QAction::triggered, this, &TMainScreen::setFullScreen);
    m_resizableAction = viewMenu->addAction(QString());
    keepTranslated([this] { m_resizableAction->setText(tr("Resi&zable Window")); });
    m_resizableAction->setObjectName(QStringLiteral("actionResizableWindow"));
    m_resizableAction->setCheckable(true);
    m_resizableAction->setChecked(kept::resizableMain());
    connect(m_resizableAction, &QAction::triggered, this, [this](bool resizable) {
        kept::keepResizableMain(resizable);
        setResizable(resizable);
    });
    setWindowFlags(m_resizableAction->isChecked() ? fixedFrame | Qt::WindowMaximizeButtonHint : fixedFrame);
}

QSize TMainScreen::firstSize() const
{
    qreal factor = 1;
    if (const QScreen *shownOn = screen()) {
        // The frame round the window, once the window system has given it
        // one; a title bar's height until then.
        QSize frame = frameGeometry().size() - size();
        if (frame.isEmpty() && !isVisible())
            frame = QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight));
        const QSize room = shownOn->availableGeometry().size() - frame - QSize(0, m_barHeight);
        factor = std::min<qreal>(1, Scaler::fitting(drawnBoard, room));
    }
    return {Scaler::scaled(drawnBoard.width(), factor), Scaler::scaled(drawnBoard.height(), factor) + m_barHeight};
}

void TMainScreen::takeItsSizes()
{
    if (isFullScreen())
        return;
    const QSize first = firstSize();
    if (!m_resizableAction->isChecked()) {
        setFixedSize(first);
        return;
    }
    setMinimumSize(Scaler::scaled(drawnBoard.width(), smallestFactor),
                   Scaler::scaled(drawnBoard.height(), smallestFactor) + m_barHeight);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void TMainScreen::setFullScreen(bool full)
{
    m_fullScreenAction->setChecked(full);
    if (full == isFullScreen())
        return;
    // Given the whole screen, and its place back, by hand too, for a desktop
    // with no window manager to do it. A new geometry ends the full screen
    // state: the state is set after it.
    if (full) {
        m_normalPlace = geometry();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (screen())
            setGeometry(screen()->geometry());
        setWindowState(windowState() | Qt::WindowFullScreen);
        return;
    }
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    takeItsSizes();
    if (m_normalPlace.isValid())
        setGeometry(m_normalPlace);
}

void TMainScreen::setResizable(bool resizable)
{
    m_resizableAction->setChecked(resizable);
    // A new frame is a new window to the window system: shown again.
    const bool shown = isVisible();
    const bool full = isFullScreen();
    if (!resizable && isMaximized())
        showNormal();
    setWindowFlags(resizable ? fixedFrame | Qt::WindowMaximizeButtonHint : fixedFrame);
    takeItsSizes();
    if (!resizable && !full)
        resize(firstSize());
    if (shown)
        show();
}

void TMainScreen::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    fitTheBoard();
}

void TMainScreen::fitTheBoard()
{
    if (!m_menuBar)
        return;
    m_menuBar->setGeometry(0, 0, width(), m_barHeight);
    const QRect room(0, m_barHeight, width(), std::max(0, height() - m_barHeight));
    const qreal factor = Scaler::fitting(drawnBoard, room.size());
    QSize board = drawnBoard;
    if (m_scaler) {
        const bool scaledAgain = m_scaler->setFactor(factor);
        board = m_scaler->scaledSize();
        QRect place(QPoint(), board);
        place.moveCenter(room.center());
        m_client->setGeometry(place);
        // The names give way at the frames won where they stand now.
        if (scaledAgain)
            keepNamesOffTheFrames();
        return;
    }
    m_client->setGeometry(QRect(room.topLeft(), board));
}
