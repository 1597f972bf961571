// Form11, the message pop-up: the rules' refusals, in the words the opener gives.
#pragma once

#include "framed_popup.h"

class Form11 : public FramedPopup {
    Q_OBJECT
  public:
    Form11();

  protected:
    void Command1_Click() override;
};
