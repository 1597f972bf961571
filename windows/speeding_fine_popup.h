// Form7: he has been fined for speeding.
#pragma once

#include "event_popup.h"

class Form7 : public EventPopup {
    Q_OBJECT
  public:
    Form7();

  protected:
    void Command1_Click() override;
};
