// The texts a window paints, word by word or each with its box: the window rendered
// onto a device that keeps only its text items, as the screen would show them.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include <vector>

// A painted text and the box its line takes (its advance across, its ascent and
// descent down), in the device's pixels.
struct PaintedText {
    QString Text;
    QRectF Box;
};

class TextItemEngine : public QPaintEngine {
public:
    TextItemEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        const QRectF box(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        Texts.push_back({item.text(), painter()->combinedTransform().mapRect(box)});
    }
    [[nodiscard]] Type type() const override { return QPaintEngine::User; }

    std::vector<PaintedText> Texts;
};

class TextItemDevice : public QPaintDevice {
public:
    explicit TextItemDevice(QSize size) : size_(size) {}
    [[nodiscard]] QPaintEngine* paintEngine() const override { return &engine; }
    [[nodiscard]] int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

    mutable TextItemEngine engine;

private:
    QSize size_;
};

// Every text the window paints (its children included), in the window's pixels.
inline std::vector<PaintedText> PaintedTexts(QWidget& window)
{
    TextItemDevice device(window.size());
    window.render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return device.engine.Texts;
}

// Every word the window paints (its children included).
inline QStringList PaintedWords(QWidget& window)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList words;
    for (const PaintedText& text : PaintedTexts(window)) {
        words << text.Text.split(blanks, Qt::SkipEmptyParts);
    }
    return words;
}
