// A window disabled as a form is on the desktop the game was designed for: it takes no input
// (no click, wheel, key, shortcut or tool tip reaches it or its menus) while its controls keep
// their look. Qt's own disabling greys every control and repaints the whole window, twice for
// each pop-up; this leaves the look alone.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

class FormEnabling final : public QObject {
    Q_OBJECT
  public:
    explicit FormEnabling(QWidget* form);
    ~FormEnabling() override;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

  signals:
    void enabledChanged(bool enabled);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool belongsToForm(const QObject* object) const;

    QPointer<QWidget> form_;
    bool enabled_ = true;
};
