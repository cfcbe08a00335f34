// What every list command checks first and holds while it runs: whether there is
// anything listed to work on, and the list-busy flag.
#pragma once

class ListWindow;

// True when the window's grid has no rows or no parameter definitions are loaded:
// every list command then ends without a question, a message or a drive request.
[[nodiscard]] bool NothingListed(ListWindow& window);

// ListBusy -1 for the scope's life, 0 after it.
class ListBusyScope {
public:
    ListBusyScope();
    ~ListBusyScope();
    ListBusyScope(const ListBusyScope&) = delete;
    ListBusyScope& operator=(const ListBusyScope&) = delete;
};
