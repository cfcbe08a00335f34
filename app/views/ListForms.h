// The parameter list windows by window kind, as the main window opens them.
#pragma once

#include "app/views/ListFormBase.h"

#include <memory>

// The list window of a window kind: 1 the all list, 2 the functional list, 3 and 4 the
// individual lists 1 and 2; null for every other kind.
[[nodiscard]] std::unique_ptr<ListFormBase> CreateListForm(int kind, ListFormContext context);
