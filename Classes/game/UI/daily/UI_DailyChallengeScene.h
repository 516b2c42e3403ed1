// The hall's page with the calendar of daily challenges.
#pragma once

#include "common/TabView.h"

class UI_DailyChallengeScene : public CustomPageNode {};
