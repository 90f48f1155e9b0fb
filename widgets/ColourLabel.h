#pragma once
// A label that paints its own font colour and background, whatever the state
// of its window: a disabled scoreboard looks exactly like an enabled one.
// Writing the text, colour or weight it already has changes nothing and
// repaints nothing. A label that sizes itself to its text keeps its left edge,
// or its right edge when its text is right-aligned.

#include <QColor>
#include <QWidget>

class ColourLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    struct Look {
        QFont font;
        QColor colour;
        QColor background;              // invalid: the container shows through
        Qt::Alignment alignment = Qt::AlignLeft;
        bool wordWrap = false;
        bool autoSize = true;
    };

    ColourLabel(QWidget *parent, const QString &name, const QRect &geometry, const Look &look,
                const QString &text);

    QString text() const { return m_text; }
    void setText(const QString &text);

    QColor colour() const { return m_look.colour; }
    void setColour(const QColor &colour);

    bool bold() const { return m_look.font.bold(); }
    void setBold(bool bold);

    // Repaints since creation, for the refresh's benchmark.
    int paints() const { return m_paints; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToText();

    Look m_look;
    QString m_text;
    int m_paints = 0;
};
