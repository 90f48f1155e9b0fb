/*
 * Builds the fixed End of Game strip: a caption, "Report..." and "Exit". Each button only emits
 * its signal, leaving the response to whatever connects to it.
 */
#include "EndOfGameDialog.h"

#include "Application.h"
#include "Button.h"
#include "ColourLabel.h"
#include "colours.h"
#include "fonts.h"

EndOfGameDialog::EndOfGameDialog()
    : Form(QStringLiteral("Form4"), application::title, {473, 44}, fonts::system(13), QColor())
{
    new ColourLabel(this, QStringLiteral("Label1"), {119, 5, 154, 33},
                    {fonts::tahoma(27), colours::black, QColor(), Qt::AlignLeft, false, true},
                    QStringLiteral("End of Game"));
    auto *exit = new Button(this, QStringLiteral("Button1"), {380, 5, 89, 33}, QStringLiteral("Exit"));
    connect(exit, &QPushButton::clicked, this, &EndOfGameDialog::exitAsked);
    // In the room between the caption and "Exit", moving neither.
    auto *report = new Button(this, QStringLiteral("reportbutton"), {284, 5, 89, 33}, QStringLiteral("Report..."));
    connect(report, &QPushButton::clicked, this, &EndOfGameDialog::reportAsked);
    // Tab goes from Exit to Report, and Exit is the default with the focus, so Enter asks to exit.
    setTabOrder(exit, report);
    setDefaultButton(exit);
    exit->setFocus();
    setAccessibleDescription(QStringLiteral("End of Game"));
}
