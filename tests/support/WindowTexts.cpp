#include "WindowTexts.h"

#include <algorithm>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTranslator>

#include "Application.h"
#include "Button.h"
#include "ColourLabel.h"
#include "FitLabel.h"
#include "GroupBox.h"
#include "Painted.h"
#include "Panel.h"
#include "PseudoLanguage.h"
#include "Seen.h"

namespace windowtexts {

namespace {

constexpr QChar ellipsis(0x2026);

// The main screen's controls whose text is not the program's words: the web
// address at its foot, and the clock, figures in the forms of the language
// in use (the made-up one has none of its own).
bool notWords(const QWidget *control)
{
    return control->window()->objectName() == QLatin1String("MainScreen")
        && (control->objectName() == QLatin1String("Label2") || control->objectName() == QLatin1String("bottompanel"));
}

} // namespace

QMap<QString, QString> textsOf(QWidget *window)
{
    QMap<QString, QString> texts;
    // The program's name is its own in every language.
    if (window->windowTitle() != application::title)
        texts.insert(QStringLiteral("title"), window->windowTitle());
    const auto add = [&](const QWidget *control, const QString &what, const QString &text) {
        if (!text.isEmpty())
            texts.insert(control->objectName() + QLatin1Char(' ') + what, text);
    };
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(window) || notWords(control))
            continue;
        if (auto *label = qobject_cast<ColourLabel *>(control))
            add(control, QStringLiteral("text"), label->text());
        else if (auto *fit = qobject_cast<FitLabel *>(control))
            add(control, QStringLiteral("text"), fit->text());
        else if (auto *panel = qobject_cast<Panel *>(control))
            add(control, QStringLiteral("text"), panel->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            add(control, QStringLiteral("text"), button->text());
        else if (auto *box = qobject_cast<QGroupBox *>(control))
            add(control, QStringLiteral("title"), box->title());
        else if (auto *label = qobject_cast<QLabel *>(control))
            add(control, QStringLiteral("text"), seen::label(label));
        if (auto *choice = qobject_cast<QComboBox *>(control))
            for (int i = 0; i < choice->count(); ++i)
                add(control, QStringLiteral("choice %1").arg(i), choice->itemText(i));
        add(control, QStringLiteral("tooltip"), seen::asRead(control->toolTip()));
        add(control, QStringLiteral("spoken"), control->accessibleName());
        add(control, QStringLiteral("description"), control->accessibleDescription());
    }
    return texts;
}

QStringList english(const QMap<QString, QString> &texts, const QStringList &players)
{
    // The program's name is its own in every language.
    const QStringList names = players + QStringList{application::title};
    // Web addresses are in no language; and a long name may be shown only
    // in part, where a text is held to its longest: a word of a name's is
    // the name's.
    static const QRegularExpression address(QStringLiteral(R"(\b(https?|wss?)://\S+)"));
    const auto ofAName = [&](const QString &word) {
        return std::any_of(names.cbegin(), names.cend(), [&](const QString &name) { return name.contains(word); });
    };
    QStringList found;
    for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
        const QString rest = QString(text.value()).remove(address);
        if (!PseudoLanguage::holdsEnglish(rest, names))
            continue;
        for (const QRegularExpressionMatch &word : PseudoLanguage::englishWords().globalMatch(rest)) {
            if (!ofAName(word.captured())) {
                found << text.key() + QStringLiteral(": ") + text.value();
                break;
            }
        }
    }
    return found;
}

QStringList faultsOfLayout(QWidget *window, const QString &view)
{
    QStringList faults;
    const Painted painted(window);
    const auto cut = [&](const QString &name, const QString &shown) {
        faults << view + QStringLiteral("'s %1 is cut with no \"…\" or tooltip: %2").arg(name, shown);
    };
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const QString name = control->objectName();
        if (!control->isVisibleTo(window) || name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        QString text;
        if (auto *label = qobject_cast<ColourLabel *>(control)) {
            text = label->text();
            const QString shown = label->shownText();
            if (shown != text && !(shown.contains(ellipsis) && label->toolTip() == text))
                cut(name, shown);
        } else if (auto *fit = qobject_cast<FitLabel *>(control)) {
            // The audience display's figures give way only in the names
            // they hold, with "…".
            text = fit->text();
            if (fit->shownText() != text && !fit->shownText().contains(ellipsis))
                cut(name, fit->shownText());
        } else if (auto *button = qobject_cast<Button *>(control)) {
            // Painted in the font it fits, or cut with "…" and whole in its
            // tooltip.
            text = seen::withoutShortcut(button->text());
            const QString shown = button->shownCaption();
            if (QFontMetrics(button->captionFont()).horizontalAdvance(shown) > button->captionRoom())
                faults << view + QStringLiteral("'s %1 is too narrow for \"%2\"").arg(name, shown);
            if (shown != text && !(shown.endsWith(ellipsis) && button->toolTip().contains(text)))
                cut(name, text);
        } else if (auto *box = qobject_cast<GroupBox *>(control)) {
            if (box->shownTitle() != box->title() && box->toolTip() != box->title())
                faults << view + QStringLiteral("'s %1 cuts its title \"%2\" with no tooltip").arg(name, box->title());
            continue;
        } else if (qobject_cast<Panel *>(control)) {
            text = control->property("text").toString();
        } else {
            continue;
        }
        if (!text.trimmed().isEmpty() && !notWords(control))
            faults << painted.seenWhole(name, view);
    }
    return faults;
}

void install(QTranslator *translation)
{
    QCoreApplication::installTranslator(translation);
    // Posted to every window, and sent on to its controls as it arrives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void remove(QTranslator *translation)
{
    QCoreApplication::removeTranslator(translation);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace windowtexts
