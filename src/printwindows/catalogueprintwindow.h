#pragma once

#include "printwindows/printwindow.h"

class QCheckBox;

// Asks how a whole catalogue goes out, before the print dialog or the save dialog: with the
// index of its items at the end or without (with it by default for more than one page).
// exec() returns Accepted when the user pressed the action button.
class CataloguePrintWindow : public PrintWindow {
    Q_OBJECT
public:
    enum class Output { Print, Pdf };

    CataloguePrintWindow(const AppContext& context, QWidget* owner, Output output, int pages);

    bool withIndex() const;

protected:
    // The action button only closes the window: its opener reads the choice and does the work,
    // so the print dialog and the progress belong to the opener's window.
    void btnStampaClick() override {}

private:
    QCheckBox* m_chkIndice;
};
