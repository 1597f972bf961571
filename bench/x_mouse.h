// Clicks as a player's mouse makes them, through the X server's test extension, and the wait
// until what they changed is painted and in the server's hands: a press seen from outside.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

class XMouse final : public QObject {
  public:
    XMouse() : x_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(x_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
        QCoreApplication::instance()->installEventFilter(this);
        ok_ = true;
    }
    ~XMouse() override { xcb_disconnect(x_); }
    XMouse(const XMouse&) = delete;
    XMouse& operator=(const XMouse&) = delete;
    bool ok() const { return ok_; }

    // Moves to the point of the widget and clicks there; returns once the release has reached
    // the program.
    void click(QWidget* widget, QPoint at) {
        const QPoint global = widget->mapToGlobal(at);
        xcb_test_fake_input(x_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                            static_cast<int16_t>(global.x()), static_cast<int16_t>(global.y()), 0);
        xcb_test_fake_input(x_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, root_, 0, 0, 0);
        xcb_test_fake_input(x_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root_, 0, 0, 0);
        sync(x_);
        const int before = releases_;
        QElapsedTimer clock;
        clock.start();
        while (releases_ == before && clock.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }

    // Runs the program until nothing has been painted for a while; the time of the last paint
    // flushed to the server, on the clock given.
    double settled(const QElapsedTimer& clock) {
        double last = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < 10 && clock.elapsed() < 1000) {
            const int before = paints_;
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            if (paints_ == before) {
                QThread::usleep(100);
                continue;
            }
            sync(program());
            last = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            quiet.restart();
        }
        return last;
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease)
            ++releases_;
        else if (event->type() == QEvent::Paint)
            ++paints_;
        return false;
    }

  private:
    static xcb_connection_t* program() {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        return x11 ? x11->connection() : nullptr;
    }
    // A round trip: the server has dealt with everything sent before it.
    static void sync(xcb_connection_t* x) {
        if (x)
            std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    }

    xcb_connection_t* x_;
    xcb_window_t root_ = 0;
    bool ok_ = false;
    int releases_ = 0;
    int paints_ = 0;
};
