#pragma once
// What a person reads in a window, and whether it is shown as it should be,
// for the tests of the windows in other languages: every text with where it
// is (titles, captions, choices, tooltips, what a screen reader says), the
// texts that hold English words, and the texts shown badly: cut short with
// no "…" and tooltip, pushed over another control, out of the window or off
// the screen.

#include <QMap>
#include <QStringList>

class QTranslator;
class QWidget;

namespace windowtexts {

// Every text of the window, keyed by the control and what of it is read.
// The main screen's web address and clock are left out: they are an address
// and figures, in no language.
QMap<QString, QString> textsOf(QWidget *window);

// Each text that holds English, "where: text"; the players' names, the
// program's and web addresses are not English.
QStringList english(const QMap<QString, QString> &texts, const QStringList &players);

// What is wrong with how the window shows its texts. Where names may give
// way, a text holding one may be cut with "…" and whole in its tooltip.
QStringList faultsOfLayout(QWidget *window, const QString &view);

// Puts a translation in place, or takes it away, and lets every window have
// its LanguageChange before returning.
void install(QTranslator *translation);
void remove(QTranslator *translation);

} // namespace windowtexts
