#include "fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include "StandIns.h"

namespace fonts {

namespace {

// Debian's fonts-wine ships free Tahoma and System faces outside
// fontconfig's folders; they are taken from there when the system has none.
void registerFaces()
{
    static const bool registered = [] {
        const QStringList installed = QFontDatabase::families();
        const struct
        {
            const char *family;
            const char *files[2];
        } faces[] = {
            {"Tahoma", {"tahoma.ttf", "tahomabd.ttf"}},
            {"System", {"system.ttf", nullptr}},
        };
        for (const auto &face : faces) {
            if (installed.contains(QString::fromLatin1(face.family)))
                continue;
            for (const char *file : face.files)
                if (file)
                    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/")
                                                      + QString::fromLatin1(file));
        }
        return true;
    }();
    (void)registered;
}

// Where a face lacks a letter, as the scoreboard's faces do beyond the Latin,
// Cyrillic and Arabic alphabets, the stand-ins take its place, before
// whatever the system would pick: names typed in any script show whole.
QStringList withFallbacks(QStringList families)
{
    return names::withStandIns(std::move(families));
}

// The System face is a bitmap of one size, 13 pixels high, that every size
// asked of it shows at. Scaled, its letters would keep their size and only
// their places would spread, so at any scale but 1 a bold Arial of that size
// stands in for it: its letters are a little narrower, so every text still
// fits the box drawn for it.
constexpr int systemPixels = 13;

bool atNativeScale()
{
    return qFuzzyCompare(qGuiApp->devicePixelRatio(), 1.0);
}

QFont sized(QFont font, int pixels, bool bold)
{
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

void readConfiguration()
{
    // Qt reads the same configuration at its first text; once read, that
    // costs nothing.
    FcInit();
}

void addFaces()
{
    registerFaces();
}

QFont tahoma(int pixels, bool bold)
{
    registerFaces();
    QFont font(QStringLiteral("Tahoma"));
    font.setFamilies(withFallbacks({QStringLiteral("Tahoma")}));
    font.setStyleHint(QFont::SansSerif);
    return sized(font, pixels, bold);
}

QFont arial(int pixels)
{
    // Arial where the system has it, else its stand-in of the same widths:
    // a face asked for first that is missing costs a search of every face on
    // the system for each size.
    static const QString face =
        QFontDatabase::hasFamily(QStringLiteral("Arial")) ? QStringLiteral("Arial") : QStringLiteral("Liberation Sans");
    QFont font(face);
    font.setFamilies(withFallbacks({face}));
    font.setStyleHint(QFont::SansSerif);
    return sized(font, pixels, false);
}

QFont system(int pixels)
{
    if (!atNativeScale())
        return sized(arial(systemPixels), systemPixels, true);
    registerFaces();
    QFont font(QStringLiteral("System"));
    font.setFamilies(withFallbacks({QStringLiteral("System"), QStringLiteral("Tahoma")}));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

QFont board(int pixels, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setFamilies(withFallbacks({QStringLiteral("DejaVu Sans")}));
    font.setStyleHint(QFont::SansSerif);
    return sized(font, pixels, bold);
}

QFont arrows(int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    return sized(font, pixels, false);
}

} // namespace fonts
