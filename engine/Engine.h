// The whole public face of the 2D layer.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Standard.h"

#include "engine/actions/Actions.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"
#include "engine/storage/Saved.h"
