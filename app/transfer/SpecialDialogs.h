// The dialogs of the special parameters, opened from a list's button cell: the user
// initial-value list (199), the programmed-operation steps (201 to 230), the meter
// (900, 901), analog input (902 to 929) and motor temperature (925) calibrations.
#pragma once

class ListWindow;

// Shows the parameter's dialog modally over the list window; any other number does nothing.
void OpenSpecialDialog(int paramNo, ListWindow& window);
