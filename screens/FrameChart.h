#pragma once
// The chart of one frame's scores against the time, as the report window
// shows it: drawn anew only when the frame it shows has changed.

#include <array>
#include <string>

#include <QWidget>

#include "record.h"

class FrameChart : public QWidget
{
    Q_OBJECT
public:
    explicit FrameChart(QWidget *parent);

    void setFrame(const record::Frame &frame, const std::array<std::string, 2> &names);
    const record::Frame &frame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    record::Frame m_frame;
    std::array<std::string, 2> m_names;
};
