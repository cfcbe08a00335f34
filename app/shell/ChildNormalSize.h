// A child window's size outside the maximised state: given before it is first shown,
// and kept at least at its content's least size and inside the area each time it is
// restored.
#pragma once

class QMdiArea;
class QMdiSubWindow;

// Sizes `sub`, not shown yet, for its normal state in `area`: its content at the size
// its window was made at, within the area where the content's least size allows. A
// window shown maximised first comes back to this size when it is restored.
void GiveNormalSize(QMdiSubWindow& sub, const QMdiArea& area);

// From now on `sub`, restored from maximised or minimised, grows to what its content
// needs at least (a least size some windows set only once they are laid out) and moves
// into `area` as far as its size allows.
void KeepWholeWhenRestored(QMdiSubWindow& sub, const QMdiArea& area);
