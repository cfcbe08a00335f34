// The keys of a focused horizontal scroll bar, which move it as its arrow buttons do:
// towards the left end (smaller values) or the right end (larger values).
#pragma once

#include <Qt>

enum class ScrollKeyStep { None, LineBack, LineOn, PageBack, PageOn, First, Last };

// Left and Up a line back, Right and Down a line on, Page Up and Page Down a page,
// Home and End to the ends, whatever modifiers are held; None for other keys.
[[nodiscard]] ScrollKeyStep ScrollKeyStepFor(int qtKey);
