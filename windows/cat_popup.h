// Form4: he has stepped on her cat, which costs him her affection when he owns up with OK.
#pragma once

#include "event_popup.h"

class Form4 : public EventPopup {
    Q_OBJECT
  public:
    Form4();

  protected:
    void Command1_Click() override;
};
