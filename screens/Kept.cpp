/*
 * Reads and writes the program's settings in one INI file, each getter and setter opening its own
 * QSettings on file(), so nothing is held between calls. Values that are missing or unreadable
 * fall back to a default: the port and the main window's place to none, the flags to false, the
 * strings to empty, and the language to "en". Only the pad's code goes through ownersAlone first,
 * which creates the file if needed and restricts its mode before the secret is written; if that
 * fails, the code is not written.
 */
#include "Kept.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace kept {

namespace {

// Each look-up reads the file and each change writes it at once: they are
// few, and a run that ends in a crash keeps them all the same.
QSettings settings()
{
    // Returned by value, so each caller's changes are written when its temporary or local
    // QSettings is destroyed at the end of the call.
    return QSettings(file(), QSettings::IniFormat);
}

const QString feedPortKey = QStringLiteral("feed/port");
const QString padOnKey = QStringLiteral("pad/on");
const QString padCodeKey = QStringLiteral("pad/code");
const QString audienceOpenKey = QStringLiteral("audience/open");
const QString audienceScreenKey = QStringLiteral("audience/screen");
const QString competitionKey = QStringLiteral("setup/competition");
const QString mainPlaceKey = QStringLiteral("main/place");
const QString resizableMainKey = QStringLiteral("main/resizable");
const QString languageKey = QStringLiteral("view/language");
const QString leagueBrokerKey = QStringLiteral("collect/broker");
const QString leagueUserKey = QStringLiteral("collect/user");
const QString leagueCaKey = QStringLiteral("collect/ca");

// The file made, or left, readable and writable by its owner alone. Qt
// writes the settings to a new file that takes the old one's mode before
// anything goes in, and puts it in the old one's place.
bool ownersAlone()
{
    constexpr QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile kept(file());
    if (!kept.exists()) {
        // A missing file is created, along with its folder, empty and with only the owner's read
        // and write bits, so the secret is never written into a file that others can read.
        if (!QDir().mkpath(QFileInfo(kept).absolutePath()) || !kept.open(QIODevice::WriteOnly, owner))
            return false;
        kept.close();
    }
    constexpr QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                              | QFileDevice::ReadOther | QFileDevice::WriteOther
                                              | QFileDevice::ExeOther;
    // The bits are read back after being set. If the file system leaves any group or other bit in
    // place, this returns false and keepPadCode writes nothing.
    return kept.setPermissions(owner) && !(kept.permissions() & others);
}

} // namespace

QString file()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
         + QStringLiteral("/cuetally/cuetally.conf");
}

std::optional<quint16> feedPort()
{
    bool read = false;
    // toUInt fails on a missing or non-numeric value, and a read of 0 or 70000 is also dropped, so
    // only 1 to 65535 is returned, for example 8080.
    const uint port = settings().value(feedPortKey).toUInt(&read);
    return read && port >= 1 && port <= 65535 ? std::optional<quint16>(quint16(port)) : std::nullopt;
}

void keepFeedPort(quint16 port)
{
    settings().setValue(feedPortKey, port);
}

bool padOn()
{
    return settings().value(padOnKey, false).toBool();
}

void keepPadOn(bool on)
{
    settings().setValue(padOnKey, on);
}

QString padCode()
{
    return settings().value(padCodeKey).toString();
}

bool keepPadCode(const QString &code)
{
    if (!ownersAlone())
        return false;
    settings().setValue(padCodeKey, code);
    return true;
}

void forgetPadCode()
{
    settings().remove(padCodeKey);
}

QString competition()
{
    return settings().value(competitionKey).toString();
}

void keepCompetition(const QString &name)
{
    settings().setValue(competitionKey, name);
}

LeagueBroker leagueBroker()
{
    // One QSettings serves all three keys, so they come from a single read of the file.
    const QSettings kept = settings();
    return {kept.value(leagueBrokerKey).toString(), kept.value(leagueUserKey).toString(),
            kept.value(leagueCaKey).toString()};
}

void keepLeagueBroker(const LeagueBroker &broker)
{
    // The three values go through one QSettings, so they are written together when it is
    // destroyed.
    QSettings kept = settings();
    kept.setValue(leagueBrokerKey, broker.address);
    kept.setValue(leagueUserKey, broker.user);
    kept.setValue(leagueCaKey, broker.caFile);
}

Audience audience()
{
    const QSettings kept = settings();
    return {kept.value(audienceOpenKey, false).toBool(), kept.value(audienceScreenKey).toString()};
}

void keepAudience(const Audience &audience)
{
    QSettings kept = settings();
    kept.setValue(audienceOpenKey, audience.open);
    kept.setValue(audienceScreenKey, audience.screen);
}

std::optional<QPoint> mainPlace()
{
    const QVariant place = settings().value(mainPlaceKey);
    // A key that was never written gives an invalid QVariant, so this returns nullopt until
    // keepMainPlace has run.
    return place.canConvert<QPoint>() && place.isValid() ? std::optional<QPoint>(place.toPoint()) : std::nullopt;
}

void keepMainPlace(const QPoint &topLeft)
{
    settings().setValue(mainPlaceKey, topLeft);
}

bool resizableMain()
{
    return settings().value(resizableMainKey, false).toBool();
}

void keepResizableMain(bool resizable)
{
    settings().setValue(resizableMainKey, resizable);
}

QString language()
{
    return settings().value(languageKey, QStringLiteral("en")).toString();
}

void keepLanguage(const QString &code)
{
    settings().setValue(languageKey, code);
}

} // namespace kept
