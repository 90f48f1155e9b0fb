#pragma once
// A push button that keeps its look, and its font colour, while its window is
// disabled.

#include <QPushButton>

class Button : public QPushButton
{
    Q_OBJECT
public:
    Button(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption);

    void setFontColour(const QColor &colour);

    // A caption that is a player's name, shown as typed: cut short with "…"
    // when the button is too narrow for it, its tooltip then the whole name.
    // Screen readers read it whole.
    void setNameCaption(const QString &name);
    // The name as painted, whole or cut short.
    QString shownName() const;

    // The font the caption is painted in: the button's own, or a smaller
    // one down to a limit for a caption too long for the button, as a
    // longer language's may be. A caption too long even in the smallest is
    // cut short with "…" and shown whole in the tooltip.
    QFont captionFont() const;
    // The caption as painted, without its shortcut mark.
    QString shownCaption() const;
    // The width the caption may take.
    int captionRoom() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showWholeNameAsTip();

    QString m_name; // the name the caption shows, if it is one
};
