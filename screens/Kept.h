#pragma once
// What the program keeps from one run to the next besides the games: the
// port the live feed was last served on and whether the scoring pad with it, whether the audience display was
// open and on which screen, the competition of the last game set up, where the main screen stood, and whether
// its window may be resized. Kept with Qt's
// settings, as the desktop keeps a program's settings, in
// $XDG_CONFIG_HOME/cuetally/cuetally.conf (~/.config/cuetally/cuetally.conf
// when XDG_CONFIG_HOME is not set), and written as each changes.

#include <optional>

#include <QPoint>
#include <QString>

namespace kept {

// The file the settings are kept in.
QString file();

std::optional<quint16> feedPort();
void keepFeedPort(quint16 port);
// Whether the scoring pad is served with the feed, on the feed's port.
bool padOn();
void keepPadOn(bool on);
// The pad's pairing code, kept while the pad is on so that the phones paired
// with it stay paired from one run to the next; empty when none is kept. It
// is a secret: before it is written, the file is made readable and writable
// by its owner alone (mode 0600), and every later write keeps that mode.
// False when the file could not be made so, and nothing was written.
QString padCode();
bool keepPadCode(const QString &code);
void forgetPadCode();

struct Audience
{
    bool open = false;
    QString screen; // the name of the screen it was on, if it was shown
};
Audience audience();
void keepAudience(const Audience &audience);

// The competition the last game set up was played in; empty for none.
QString competition();
void keepCompetition(const QString &name);

// The top left corner of the main screen's window, its frame included.
std::optional<QPoint> mainPlace();
void keepMainPlace(const QPoint &topLeft);
// Whether the main screen's window may be resized and maximised, its board
// scaled to it; off unless the operator turned it on.
bool resizableMain();
void keepResizableMain(bool resizable);

// The league's broker Collect Results last collected from, as typed, with
// the user and the file of certificates: never the password.
struct LeagueBroker
{
    QString address;
    QString user;
    QString caFile;
};
LeagueBroker leagueBroker();
void keepLeagueBroker(const LeagueBroker &broker);

// The language chosen in View > Language, by its code; English until one is.
QString language();
void keepLanguage(const QString &code);

} // namespace kept
