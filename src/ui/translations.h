#pragma once

class QCoreApplication;

// Qt's own texts (the standard buttons, the file and print dialogs, the edits' context
// menus) in Italian, whatever language the system speaks.
namespace Translations {
// Loads Qt's Italian catalogues from Qt's translations folder into `app`; false when none
// could be loaded (the package with Qt's translations is missing).
bool install(QCoreApplication& app);
// Before the application object exists: Qt's file dialogs write dates in the words of the
// system's time locale, which becomes Italian for this process.
void useItalianDates();
} // namespace Translations
