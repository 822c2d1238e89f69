#pragma once

#include "core/photo.h"
#include "ui/appcontext.h"

#include <QDialog>

class ImageView;

// The card photo as large as the screen allows, proportions kept; a click on the photo or
// around it closes the window.
class ZoomWindow : public QDialog {
    Q_OBJECT
public:
    ZoomWindow(const AppContext& context, QWidget* parent);

    // The photo, decoded to fill the window's photo area.
    void setPhoto(const Photo& photo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppContext m_context;
    QWidget* m_panContainer;
    ImageView* m_imgFoto;
};
