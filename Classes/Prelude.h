// What every file of the game starts from; precompiled.
#pragma once

#include <rapidjson/document.h>

#include "engine/Engine.h"
#include "sdk/Sdk.h"

using namespace engine;
