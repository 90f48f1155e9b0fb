/*
 * Builds tooltips that show outside text literally, wrapping only text Qt might take for markup,
 * while screen readers get the unwrapped text.
 */
#include "PlainText.h"

#include <QTextDocument>
#include <QWidget>

#include "Accessibility.h"

namespace plaintext {

QString toolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Escaped and set in pre-wrap, so tags and runs of blanks show as typed.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

void setToolTip(QWidget *control, const QString &text)
{
    const QString tip = toolTip(text);
    if (control->toolTip() != tip)
        control->setToolTip(tip);
    accessibility::describe(control, text);
}

} // namespace plaintext
