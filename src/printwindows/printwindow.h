#pragma once

#include "printwindows/reporthost.h"
#include "ui/appcontext.h"

#include <QDialog>

class QPushButton;

// The frame every print window shares: a small fixed window without title-bar buttons,
// centred on its owner, a steel-blue to white background, a white board for the window's
// explanatory pictures, and the buttons "Annulla" (closes) and the action button
// `btnStampa`, which runs the window's work and closes it.
class PrintWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr QSize ClientSize{364, 287};

protected:
    PrintWindow(const AppContext& context, QWidget* owner, const QString& caption, const QString& action);

    // The panel the pictures go on, in the window's own coordinates.
    QWidget* panel() const { return m_panel; }
    QWidget* owner() const { return m_owner; }
    const AppContext& context() const { return m_context; }
    // The print dialog and the preview window, belonging to this window.
    ReportHost reportHost() { return ReportHost(m_context.desktop, this); }

    virtual void btnStampaClick() = 0;

    void showEvent(QShowEvent* event) override;

private:
    AppContext m_context;
    QWidget* m_owner;
    QWidget* m_panel;
};
