// Announces that an event has begun.
#pragma once

#include "Prelude.h"

enum class EActivityOpenType { Activity, Match };

class UI_ActivityOpenDialog : public Layer {
public:
    static UI_ActivityOpenDialog* create(EActivityOpenType type) { return nullptr; }
};
