#pragma once
// Short notes at the right of a menu bar ("Not saved", where the live feed
// listens), each always shown whole and clear of the menus. While they fit
// beside the menus they stand on the menus' line; when they do not, one
// under another below it, and the bar needs more height: its owner hears of
// it and moves what lies under the bar. A note with no text takes no room.
// Menus retitled (in another language, say) are measured again: the bar
// takes the height their letters need, and gives it back.

#include <QList>
#include <QWidget>

class QBoxLayout;
class QLabel;
class QMenuBar;

class MenuBarNotes : public QWidget
{
    Q_OBJECT
public:
    // Made on the bar once its menus are in it.
    explicit MenuBarNotes(QMenuBar *bar);

    // A note, empty until its text is set; the style sheet gives its look.
    QLabel *addNote(const QString &objectName, const QString &styleSheet);

    // The height the bar needs for its menus and every note.
    int barHeight() const { return m_barHeight; }

signals:
    void barHeightChanged(int height);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void measureMenus();
    void fit();
    int menusWidth() const;

    QMenuBar *m_bar;
    QBoxLayout *m_lines;
    QList<QLabel *> m_notes;
    int m_menusHeight = 0;
    int m_barHeight = 0;
    bool m_measureDue = false; // the menus changed: measured once the bar has them
};
