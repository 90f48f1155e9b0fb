#pragma once
// The style's own icons (the menu bar's button for menus that do not fit, the
// message boxes' signs) read when first drawn, not when a control is made:
// reading one loads every image plugin to find its format, which a window
// that never shows the icon would pay at every start.

#include <QProxyStyle>

class DeferredIconsStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
