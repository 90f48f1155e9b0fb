#pragma once
// The chart on a player's page: their highest break in each game against
// the day it was played, a dot per game joined in order, over a grid of
// points with the first and last day under it.

#include <cstdint>
#include <vector>

#include <QWidget>

class BreakChart : public QWidget
{
    Q_OBJECT
public:
    struct Point
    {
        std::int64_t time = 0; // ms since 1970
        int highestBreak = 0;
        bool operator==(const Point &) const = default;
    };

    explicit BreakChart(QWidget *parent);

    // The games' points, in any order: they are drawn oldest first.
    void setPoints(std::vector<Point> points);
    const std::vector<Point> &points() const { return m_points; }
    // Where each point is drawn, in the widget's coordinates, oldest first.
    std::vector<QPointF> placed() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF plotArea() const;
    int topOfScale() const;

    std::vector<Point> m_points;
};
