// Input kept from a disabled form, its look left as it is.
#include "form_enabling.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QWidget>
#include <QWindow>

namespace {

// What a player does to a window: the pointer, the keys and what they lead to.
bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::ContextMenu:
    case QEvent::ToolTip:
    case QEvent::WhatsThis:
    case QEvent::StatusTip:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

FormEnabling::FormEnabling(QWidget* form) : form_(form) {}

FormEnabling::~FormEnabling() {
    if (!enabled_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void FormEnabling::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    // Only a disabled form needs every event looked at.
    if (enabled)
        QCoreApplication::instance()->removeEventFilter(this);
    else
        QCoreApplication::instance()->installEventFilter(this);
    emit enabledChanged(enabled);
}

bool FormEnabling::eventFilter(QObject* watched, QEvent* event) {
    return isInput(event->type()) && belongsToForm(watched);
}

// The form, its native window, its controls, its actions and its menus; not a window of its
// own that has the form for a parent, such as a message box.
bool FormEnabling::belongsToForm(const QObject* object) const {
    if (!form_)
        return false;
    if (object == form_->windowHandle())
        return true;
    for (const QObject* o = object; o; o = o->parent()) {
        if (o == form_)
            return true;
        const auto* widget = qobject_cast<const QWidget*>(o);
        if (widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget))
            return false;
    }
    return false;
}
