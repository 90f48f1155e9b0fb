#include "Languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QObject>
#include <QTranslator>

#include <memory>

namespace languages {

namespace {

// Says that another language is in use, once it is in place.
class Changes : public QObject
{
    Q_OBJECT
signals:
    void changed();
};

Changes &changes()
{
    static Changes announcer;
    return announcer;
}

// The program's translators, installed while a language other than English
// is in use: Qt's own first, then the program's, which is asked first.
// Installing or removing one sends the application a LanguageChange, which
// it passes to every window (once, however many come at a time).
struct Installed
{
    QString code = english();
    std::unique_ptr<QTranslator> qt;
    std::unique_ptr<QTranslator> program;
};

Installed &installed()
{
    static Installed state;
    return state;
}

void uninstall(Installed &state)
{
    if (state.program)
        QCoreApplication::removeTranslator(state.program.get());
    if (state.qt)
        QCoreApplication::removeTranslator(state.qt.get());
    state.program.reset();
    state.qt.reset();
}

} // namespace

const QString &english()
{
    static const QString code = QStringLiteral("en");
    return code;
}

const QList<Language> &shipped()
{
    static const QList<Language> languages{
        {english(), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("th"), QStringLiteral("ไทย")},
        {QStringLiteral("zh_CN"), QStringLiteral("中文")},
    };
    return languages;
}

const Language *find(const QString &code)
{
    for (const Language &language : shipped())
        if (language.code == code)
            return &language;
    return nullptr;
}

bool use(const QString &code)
{
    if (!find(code))
        return false;
    Installed &state = installed();
    if (code == state.code)
        return true;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    if (code != english()) {
        program = std::make_unique<QTranslator>();
        if (!program->load(QStringLiteral(":/i18n/cuetally_%1.qm").arg(code)))
            return false;
        // Qt's own texts, where the system has them; the program's own
        // translation carries the standard buttons for a language it lacks.
        qt = std::make_unique<QTranslator>();
        if (!qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qt.reset();
    }
    uninstall(state);
    state.code = code;
    state.qt = std::move(qt);
    state.program = std::move(program);
    if (state.qt)
        QCoreApplication::installTranslator(state.qt.get());
    if (state.program)
        QCoreApplication::installTranslator(state.program.get());
    emit changes().changed();
    return true;
}

QString inUse()
{
    return installed().code;
}

QMetaObject::Connection onChange(const QObject *context, std::function<void()> react)
{
    return QObject::connect(&changes(), &Changes::changed, context, std::move(react));
}

QLocale locale()
{
    const QString &code = installed().code;
    return code == english() ? QLocale::system() : QLocale(code);
}

} // namespace languages

#include "Languages.moc"
