// A stage under the real host: the Java VM with its JNI checks on, the services and an off-screen GL context. The game
// is not started, so it gets no lifecycle callbacks unless the test calls host().startGame().
#pragma once

#include "host/shell/Host.h"
#include "support/StageTest.h"

class HostTest : public StageTest {
protected:
    explicit HostTest(std::vector<shell::Setting> hostSettings = {});
    // Fails the test when a JNI check has warned.
    ~HostTest() override;

    shell::Host& host() { return m_host; }
    JNIEnv* env() { return m_host.env(); }
    shell::Services& services() { return m_host.services(); }
    // The host calls since the last time: [{"method": ..., "args": [...]}].
    rapidjson::Document calls();

private:
    int m_earlierWarnings;
    shell::Host m_host;
};
