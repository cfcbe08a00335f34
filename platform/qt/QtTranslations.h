// Qt's own texts (file dialogs, print dialogs, standard buttons) and the dates its
// dialogs show in the language of the program's windows, from the translations
// installed with Qt.
#pragma once

// Installs Qt's translations for Japanese (`japanese`) or English in place of any
// installed before, and makes that language's locale the default (the system's for
// English); English needs no translations. False when the Japanese translations are
// not installed or there is no application object yet: Qt's own texts then stay English.
bool LoadQtTranslations(bool japanese);
