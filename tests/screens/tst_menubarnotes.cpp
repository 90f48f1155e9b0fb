// The notes at the right of a menu bar, on a bar as wide as the main
// screen's with its menus: short notes stand on one line beside the menus;
// notes too long for that stand one under another, the bar growing by them;
// either way every note shows whole, clear of the menus, and the bar comes
// back to its height once they are gone. Menus retitled in letters that
// need a taller line stay in view.

#include <QLabel>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "MenuBarNotes.h"

namespace {

// A note is whole when it has the room its text needs and lies within the
// bar, over none of the menus.
QString cut(QMenuBar *bar, QLabel *note)
{
    const QRect place(note->mapTo(bar, QPoint(0, 0)), note->size());
    if (note->width() < note->sizeHint().width())
        return QStringLiteral("narrower than its text");
    if (!bar->rect().contains(place))
        return QStringLiteral("beyond the bar");
    for (QAction *menu : bar->actions())
        if (bar->actionGeometry(menu).intersects(place))
            return QStringLiteral("over the menu ") + menu->text();
    return {};
}

} // namespace

class TestMenuBarNotes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_window.reset(); }

    void everyNoteShowsWhole_data();
    void everyNoteShowsWhole();
    void menusRetitledInTallerLettersStayInView();

private:
    std::unique_ptr<QWidget> m_window;
    QMenuBar *m_bar = nullptr;
    MenuBarNotes *m_notes = nullptr;
    QList<QLabel *> m_labels;
};

void TestMenuBarNotes::init()
{
    m_labels.clear();
    m_window = std::make_unique<QWidget>();
    m_bar = new QMenuBar(m_window.get());
    m_bar->setNativeMenuBar(false);
    for (const char *menu : {"&Game", "&Edit", "&Frame", "&View", "&League", "&Help"})
        m_bar->addMenu(QString::fromLatin1(menu));
    m_notes = new MenuBarNotes(m_bar);
    for (const char *name : {"feednote", "missesnote", "savingnote"})
        m_labels << m_notes->addNote(QString::fromLatin1(name), QStringLiteral("padding: 0 6px;"));
    // As the main screen places it.
    const auto place = [this](int height) { m_bar->setGeometry(0, 0, 625, height); };
    place(m_notes->barHeight());
    connect(m_notes, &MenuBarNotes::barHeightChanged, m_bar, place);
    m_window->resize(625, 300);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestMenuBarNotes::everyNoteShowsWhole_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("oneLine");
    QTest::newRow("one") << QStringList{"", "", "Not saved"} << true;
    QTest::newRow("two short") << QStringList{"Live feed at 127.0.0.1:8080", "", "Not saved"} << true;
    QTest::newRow("three long") << QStringList{"Live feed open to the network at 192.168.100.200:65535",
                                               "Ann Carter: 2 misses \u2014 a third loses the frame", "Not saved"}
                                << false;
    QTest::newRow("one longer than the room beside the menus")
        << QStringList{"Live feed open to the network at [fd00:1234:5678:9abc::2]:65535", "", ""} << false;
}

void TestMenuBarNotes::everyNoteShowsWhole()
{
    QFETCH(QStringList, texts);
    const int menusHeight = m_notes->barHeight();
    for (qsizetype note = 0; note < texts.size(); ++note)
        m_labels[note]->setText(texts[note]);
    // What is wrong with the notes shown: nothing, once they are fitted.
    const auto faults = [&] {
        QStringList found;
        for (qsizetype note = 0; note < texts.size(); ++note) {
            const QString fault = texts[note].isEmpty() ? (m_labels[note]->width() > 0 ? "takes room" : QString())
                                                        : cut(m_bar, m_labels[note]);
            if (!fault.isEmpty())
                found << m_labels[note]->objectName() + QStringLiteral(": ") + fault;
        }
        return found.join(QStringLiteral("; "));
    };
    QTRY_COMPARE(faults(), QString());
    QSet<int> lines;
    for (qsizetype note = 0; note < texts.size(); ++note)
        if (!texts[note].isEmpty())
            lines.insert(m_labels[note]->mapTo(m_bar, QPoint(0, 0)).y());
    QTEST(lines.size() == 1 && m_bar->height() == menusHeight, "oneLine");

    // Gone, they leave the bar as it was.
    for (QLabel *label : m_labels)
        label->clear();
    QTRY_COMPARE(m_bar->height(), menusHeight);
}

void TestMenuBarNotes::menusRetitledInTallerLettersStayInView()
{
    const int englishHeight = m_notes->barHeight();
    const QStringList english{"&Game", "&Edit", "&Frame", "&View", "&League", "&Help"};
    // Each menu within the bar, none put behind its "»".
    const auto hidden = [this] {
        QStringList found;
        for (QAction *menu : m_bar->actions())
            if (!m_bar->rect().contains(m_bar->actionGeometry(menu)))
                found << menu->text();
        return found;
    };
    m_labels[2]->setText(QStringLiteral("Not saved"));
    for (const QStringList &titles :
         {QStringList{"เกม(&G)", "แก้ไข(&E)", "เฟรม(&F)", "มุมมอง(&V)", "ลีก(&L)", "วิธีใช้(&H)"},
          QStringList{"比赛(&G)", "编辑(&E)", "局(&F)", "视图(&V)", "联赛(&L)", "帮助(&H)"}, english}) {
        for (qsizetype at = 0; at < titles.size(); ++at)
            m_bar->actions().at(at)->setText(titles[at]);
        QTRY_COMPARE(hidden(), QStringList());
        QTRY_COMPARE(cut(m_bar, m_labels[2]), QString());
    }
    // Back in English, the bar gives the height back.
    QTRY_COMPARE(m_notes->barHeight(), englishHeight);
}

QTEST_MAIN(TestMenuBarNotes)
#include "tst_menubarnotes.moc"
