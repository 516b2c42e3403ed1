/*
 * Puts process-wide state as on a first run before a test, and clears it or puts it back after.
 * The constructor points the file layer at a new folder before it resets the singletons, so that
 * the settings cached later come from that folder and not from an earlier test's.
 */
#include "support/FreshDevice.h"

#include <cstdlib>
#include <filesystem>

#include "Prelude.h"
#include "analytics/TAData.h"

FreshDevice::FreshDevice()
    : m_home(std::filesystem::temp_directory_path() / "varnisk-test-XXXXXX"), m_packageRoot(Files::packageRoot()) {
    if (!mkdtemp(m_home.data())) throw std::runtime_error("cannot make a temporary folder");
    // Added only now, as mkdtemp replaces the X's in place and needs them at the very end.
    m_home += '/';
    Files::setWritableFolder(m_home);
    Files::setSearchPaths({});
    TAData::destroyInstance();
    Store::shared().reset();
    setClock(2026, 12, 16);
    AppConfig::getInstance()->cacheAppConfigInner();
    plinvo::DeviceInfoManager::getInstance()->setLocale("en-US");
    *plinvo::TimeServer::getInstance() = {};
}

FreshDevice::~FreshDevice() {
    plinvo::ZembraSta::getInstance()->setListener(nullptr);
    TAData::destroyInstance();
    Store::shared().reset();
    if (!m_packageRoot.empty()) Files::setPackageRoot(m_packageRoot);
    std::filesystem::remove_all(m_home);
}

void FreshDevice::setClock(int year, int month, int day, int hour, int minute, int second) {
    plinvo::Clock::set(static_cast<double>(plinvo::Clock::localTime(year, month, day, hour, minute, second)));
}

void FreshDevice::setRemoteSettings(std::string_view json) {
    Files::write(AppConfig::kFileName, json);
    AppConfig::getInstance()->cacheAppConfigInner();
}
