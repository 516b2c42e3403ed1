// The whole platform library.
#pragma once

#include "sdk/AppConfig.h"
#include "sdk/AppItem.h"
#include "sdk/Clock.h"
#include "sdk/DeviceInfoManager.h"
#include "sdk/FileManager.h"
#include "sdk/HttpClient.h"
#include "sdk/IPServer.h"
#include "sdk/JsonUtil.h"
#include "sdk/Singleton.h"
#include "sdk/Sta.h"
#include "sdk/StringUtil.h"
#include "sdk/TimeServer.h"
#include "sdk/ZembraGameShow.h"
#include "sdk/ZembraSta.h"
