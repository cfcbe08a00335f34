// The two pictures of the Basic Settings 1 window, each drawn in its own logical
// units mapped onto its pixel size: the drive diagram picYoto (3960 x 2520) with the
// model, motor, supply, brake-unit and application labels and pictures, and the
// speed graph picGrf (3936 x 1476) with the maximum speed and the two times.
#pragma once

#include "app/params/BasicSettingsDisplay.h"

#include <QWidget>

#include <map>

// A picture with labels at fixed logical positions; a click hands the focus on.
class LogicalPicture : public QWidget {
    Q_OBJECT
public:
    LogicalPicture(QSizeF logical, QWidget* parent);

    void SetLabel(BasicLabel label, const QString& text);
    [[nodiscard]] QString Label(BasicLabel label) const;
    [[nodiscard]] QSizeF Logical() const { return logical_; }

signals:
    // The picture got the focus; the window hands it to its grid.
    void FocusTaken();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Draws the picture in logical units.
    virtual void Draw(QPainter& painter) = 0;
    // Writes a label's text with its top left at (x, y) in logical units, moved in
    // from the picture's edges as far as the whole text needs.
    void Text(QPainter& painter, BasicLabel label, double x, double y) const;

private:
    QSizeF logical_;
    std::map<BasicLabel, QString> labels_;
};

// picYoto: drive picture, model and motor labels, brake unit and application.
class BasicDiagram : public LogicalPicture {
    Q_OBJECT
public:
    explicit BasicDiagram(QWidget* parent = nullptr);

    void SetModelText(const QString& text);
    [[nodiscard]] QString ModelText() const { return model_; }
    void SetMotorText(const QString& text);
    void SetPicture(int index);
    [[nodiscard]] int Picture() const { return picture_; }
    void ShowUnit(bool shown);
    [[nodiscard]] bool UnitShown() const { return unit_; }
    // 0 hides the application picture.
    void SetApplicationPicture(int number);
    [[nodiscard]] int ApplicationPicture() const { return application_; }

protected:
    void Draw(QPainter& painter) override;

private:
    QString model_;
    QString motor_;
    int picture_ = 0;
    bool unit_ = false;
    int application_ = 0;
};

// picGrf: the speed over time, rising in ta and falling in td.
class SpeedGraph : public LogicalPicture {
    Q_OBJECT
public:
    explicit SpeedGraph(QWidget* parent = nullptr);

protected:
    void Draw(QPainter& painter) override;
};
