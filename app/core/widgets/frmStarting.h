// The splash window shown while the program reads its data at start.
#pragma once

class QWidget;

// Shows the splash window non-modally (once).
void ShowSplash();

// Closes the splash window if it is shown; does nothing otherwise.
void UnloadSplash();

// The splash window while it is shown, else nullptr.
[[nodiscard]] QWidget* SplashWindow();
