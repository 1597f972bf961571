// Form6: he has found a hundred dollars.
#pragma once

#include "event_popup.h"

class Form6 : public EventPopup {
    Q_OBJECT
  public:
    Form6();

  protected:
    void Command1_Click() override;
};
