// A batch of a list window: its kind, grid, functional tab and member entries (the
// station's individual list, the basic-settings calculation's parameters, or the
// trace list's rows), and the steps that make its progress bar full.
#pragma once

#include "app/transfer/BatchJob.h"

class ListWindow;

[[nodiscard]] BatchJob JobForWindow(TransferLink& link, BatchResults& results, BatchFrame& frame, ListWindow& window,
                                    bool writePresent);

// The functional list's selected tab (the index of the commands' grid); 0 otherwise.
[[nodiscard]] int SelectedTab(ListWindow& window);

// The definitions' record count; the auto-tuning list's rows.
[[nodiscard]] int BatchTotal(ListWindow& window);
