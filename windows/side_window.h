// The frame every side window shares: caption, no control box, centred, a single instance that
// its OK unloads, and a close by the system treated as that OK.
#pragma once

#include <QDialog>
#include <functional>

class QPushButton;

class SideWindow : public QDialog {
    Q_OBJECT
  public:
    explicit SideWindow(const QString& caption = QStringLiteral("Swooncraft"));
    ~SideWindow() override;

    // The window's Label1, where an opener writes its text; windows without one ignore it.
    virtual void setLabel1(const QString& text) { Q_UNUSED(text); }

    // Closes the window and forgets it: the next opening starts again from its design.
    void unload();
    bool isUnloading() const { return unloading_; }

    // Shown beside the main window rather than over it (the guide from the Help menu): when
    // another window closes, the keyboard goes back to the main window, not to this one.
    bool besideMain = false;

  protected:
    // What a close by the system (Alt+F4, the window manager, Escape) does: the window's own OK,
    // so the main window is never left disabled with no side window open.
    virtual void systemClose() = 0;

    // The client area in pixels; the window keeps it.
    void setClientSize(int width, int height);

    // One of the window's buttons. A second press while the window is already going (a double
    // click on OK) does nothing.
    QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                           std::function<void()> press);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

  private:
    bool unloading_ = false;
    bool centred_ = false;
};
