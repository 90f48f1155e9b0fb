/*
 * Draws a QR code for a text. setText encodes the text as UTF-8 at error-correction level M, keeps
 * one dark-or-light flag per module in m_dark (m_width by m_width), and asks for a repaint.
 * paintEvent scales the modules to whole pixels and centres the code inside a white quiet zone. If
 * encoding fails, m_width stays 0 and only the white square is drawn.
 */
#include "QrCode.h"

#include <QPainter>

#include <qrencode.h>

namespace {

// The white border a reader needs round the code, in modules.
constexpr int quietZone = 4;

} // namespace

QrCode::QrCode(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(200, 200);
}

void QrCode::setText(const QString &text)
{
    m_text = text;
    m_width = 0;
    m_dark.clear();
    const QByteArray bytes = text.toUtf8();
    // Version 0 lets the encoder pick the smallest version that fits. The lowest bit of each data
    // byte marks a dark module.
    if (QRcode *code = QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1)) {
        m_width = code->width;
        m_dark.resize(std::size_t(m_width * m_width));
        for (std::size_t i = 0; i < m_dark.size(); ++i)
            m_dark[i] = (code->data[i] & 1) != 0;
        QRcode_free(code);
    }
    update();
}

void QrCode::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int side = std::min(width(), height());
    const int modules = m_width + 2 * quietZone;
    // Whole pixels per module, so that every module is as large as the next.
    const int module = std::max(1, side / modules);
    const QPoint origin((width() - module * modules) / 2, (height() - module * modules) / 2);
    painter.fillRect(QRect(origin, QSize(module * modules, module * modules)), Qt::white);
    for (int y = 0; y < m_width; ++y)
        for (int x = 0; x < m_width; ++x)
            if (dark(x, y))
                painter.fillRect(origin.x() + (x + quietZone) * module, origin.y() + (y + quietZone) * module, module,
                                 module, Qt::black);
}
