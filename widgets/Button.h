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

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showWholeNameAsTip();

    QString m_name; // the name the caption shows, if it is one
};
