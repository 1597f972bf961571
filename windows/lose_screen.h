// Form8, the lose screen: her affection has gone, or the month has.
#pragma once

#include "framed_popup.h"

class Form8 : public FramedPopup {
    Q_OBJECT
  public:
    Form8(); // the load step: her sigh

  protected:
    void Command1_Click() override;
};
