#pragma once
// A framed group with its caption set into the top edge, painted in its own
// colours whether its window is enabled or not.

#include <QGroupBox>

class GroupBox : public QGroupBox
{
    Q_OBJECT
public:
    // The title as painted: whole, or cut short with "…" to fit the box.
    QString shownTitle() const { return m_shownTitle; }

    struct Look
    {
        QColor colour; // invalid: the window's face shows through
        QFont font;
        QColor fontColour; // the caption's, and the text of the boxes inside
    };

    GroupBox(QWidget *parent, const QString &name, const QRect &geometry, const Look &look, const QString &title);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Look m_look;
    // The caption's width, measured again only when the caption changes.
    QString m_captionTitle;
    QString m_shownTitle; // whole, or cut short to fit the box
    int m_captionWidth = 0;
};
