// Qt's own file dialog in the language of the windows throughout: its texts come from
// Qt's translations (see platform/qt/QtTranslations), and its file list shows dates
// and sizes in the default locale (Qt's model takes the system's), with a side bar and
// columns wide enough for their texts.
#pragma once

class QFileDialog;

// Sets up `dialog`, before anything else is set on it, to follow the language.
void FollowLanguage(QFileDialog& dialog);
