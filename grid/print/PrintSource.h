// What a window offers to its printout beyond its caption: the grid a print of it
// prints, a caption line printed above that grid (a tab's, a heading panel's), and
// the picture boxes of its diagrams.
#pragma once

#include <QString>

#include <vector>

class GridModel;
class QWidget;

class PrintSource {
public:
    virtual ~PrintSource() = default;
    // The grid a print of the window prints; null when it prints none.
    [[nodiscard]] virtual GridModel* PrintedGrid() = 0;
    [[nodiscard]] virtual QString PrintedGridCaption() const { return {}; }
    // The picture boxes whose drawings the printout shows, in the window's order.
    [[nodiscard]] virtual std::vector<QWidget*> PrintedPictures() const { return {}; }
};
