#pragma once
// The lines of a PDF as a person reads them off its pages, left to right:
// the words pdftotext finds, with where each stands (-bbox), put in order
// on each line by their places, a blank between two only where the page
// leaves a gap. A score carried to the wrong side of a name written right to
// left reads there too, as it does on paper. Letters written right to left
// stand reversed, as they appear; Arabic letters in their plain forms, not
// the joined forms a PDF keeps.

#include <algorithm>
#include <map>

#include <QProcess>
#include <QStringList>
#include <QXmlStreamReader>

namespace pdflines {

inline bool writtenRightToLeft(const QString &word)
{
    return std::any_of(word.cbegin(), word.cend(), [](QChar letter) {
        return letter.direction() == QChar::DirR || letter.direction() == QChar::DirAL;
    });
}

// Every line of every page, top to bottom; empty when pdftotext cannot be
// run or cannot read the file.
inline QStringList of(const QString &file)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    pdftotext.waitForFinished(30'000);
    struct Word
    {
        double left, right;
        QString text;
    };
    QStringList lines;
    // Each page's words by the height of their middles, in tenths of a point.
    std::map<int, std::vector<Word>> page;
    const auto endPage = [&] {
        for (auto &[middle, words] : page) {
            std::sort(words.begin(), words.end(), [](const Word &a, const Word &b) { return a.left < b.left; });
            QString line;
            for (std::size_t at = 0; at < words.size(); ++at) {
                if (at > 0 && words[at].left - words[at - 1].right > 1.0)
                    line += QLatin1Char(' ');
                line += words[at].text;
            }
            lines << line;
        }
        page.clear();
    };
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("page"))
            endPage();
        if (!xml.isStartElement() || xml.name() != QLatin1String("word"))
            continue;
        const QXmlStreamAttributes place = xml.attributes();
        const double top = place.value(QLatin1String("yMin")).toDouble();
        const double bottom = place.value(QLatin1String("yMax")).toDouble();
        QString text = xml.readElementText().normalized(QString::NormalizationForm_KC);
        // pdftotext gives a word written right to left in the order it is read.
        if (writtenRightToLeft(text))
            std::reverse(text.begin(), text.end());
        const int middle = int((top + bottom) * 5);
        // Words whose middles lie within two points of one another share a line.
        auto line = page.lower_bound(middle - 20);
        if (line == page.end() || line->first > middle + 20)
            line = page.emplace(middle, std::vector<Word>{}).first;
        line->second.push_back(
            {place.value(QLatin1String("xMin")).toDouble(), place.value(QLatin1String("xMax")).toDouble(), text});
    }
    return lines;
}

} // namespace pdflines
