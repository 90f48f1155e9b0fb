#pragma once
// A QR code of a text, painted square by square at any size on white with
// its quiet zone, so that a phone's camera reads it off the screen.

#include <vector>

#include <QWidget>

class QrCode : public QWidget
{
    Q_OBJECT
public:
    explicit QrCode(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    // The modules on a side; 0 when the text could not be encoded.
    int modules() const { return m_width; }
    bool dark(int x, int y) const { return m_dark[std::size_t(y * m_width + x)]; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    int m_width = 0;
    std::vector<bool> m_dark;
};
