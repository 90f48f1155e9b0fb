#pragma once
// A panel: a coloured area with bevelled edges and a centred caption, which may
// hold other controls. It paints the same whether its window is enabled or not.

#include <QColor>
#include <QWidget>

class Panel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    enum class Bevel { none, raised, lowered };

    struct Look
    {
        QColor colour;
        QFont font;
        QColor fontColour;
        Bevel outer = Bevel::raised;
        Bevel inner = Bevel::none;
        bool singleBorder = false; // a one-pixel frame round the bevels
    };

    Panel(QWidget *parent, const QString &name, const QRect &geometry, const Look &look, const QString &text);

    QString text() const { return m_text; }
    void setText(const QString &text);

    QColor colour() const { return m_look.colour; }
    void setColour(const QColor &colour);

    // Where the caption's letters stand, in the panel's coordinates.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void markOpaqueIfSolid();
    // The area inside the border and bevels, in which the caption is centred.
    QRect captionArea() const;
    QRect measureCaption() const;

    Look m_look;
    QString m_text;
    // Measured when the caption, the font or the size changes (a hidden
    // panel resized hears of it only once shown).
    mutable QRect m_captionRect;
    mutable QSize m_measuredAt;
};
