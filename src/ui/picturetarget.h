#pragma once

#include <QObject>

#include <functional>

class PictureOffer;
class QAction;
class QWidget;

// Makes a picture control take pictures from outside: a file dropped on it from the file
// manager, or the clipboard pasted with Ctrl+V or with "Incolla immagine" from its menu.
// The control takes the keyboard focus when clicked, so that Ctrl+V reaches it, and shows
// a frame while it has it. What is offered goes to the window, which reads it as a chosen
// file.
class PictureTarget : public QObject {
    Q_OBJECT
public:
    static const QString PasteText;

    using Take = std::function<void(const PictureOffer&)>;

    // The target lives as long as `control`.
    static PictureTarget* install(QWidget* control, Take take);

    QAction* pasteAction() const { return m_paste; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PictureTarget(QWidget* control, Take take);
    void paste();

    QWidget* m_control;
    QWidget* m_mark;
    QAction* m_paste;
    Take m_take;
};
