// One pop-up of the queue that runs after a game.
#pragma once

#include "Prelude.h"

class UITaskBase {
public:
    virtual ~UITaskBase() = default;

    virtual bool bShowPopTaskUI() = 0;
    virtual void ShowTaskUI() = 0;
    // The dialog has closed: the queue goes on.
    virtual void TaskUIEnd();

protected:
    // A dialog that could not be made must not hold the queue up.
    void present(Node* dialog);
};
